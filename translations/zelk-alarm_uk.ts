<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Шлях до програми порожній</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Не вдається створити теку</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Шлях до програми містить керівний символ (%1), неприпустимий у записі автозапуску</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze приймає кількість хвилин від %1 до %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>Параметр «%1» не приймає значення.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Одночасно можна задати лише один із параметрів --%1.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json використовується лише разом із --next або --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized запускає програму; його не можна поєднувати із запитом.</translation>
    </message>
    <message>
        <source>Usage: zelk-alarm [OPTION]
A small alarm clock: single daily alarms and repeating ones, on chosen weekdays, with a sound and a
message with a picture.

Starting the clock:
  --minimized         Start minimized (to the notification area when that option is on).

Asking the running clock (or, for --next and --list, the settings file when none runs):
  --next              Print the next ring: local date and time (ISO 8601), a tab, the whole seconds
                      until it, a tab, its message. Exit status 1, with no output, when nothing is due.
  --list              Print every alarm on a line: the number of its section in the settings file as
                      it stands (- for one not saved yet), on or off, a tab, its summary.
  --json              With --next or --list: the same as JSON.
  --preferences       Show the preferences of the running clock.
  --reset             Re-arm the current alarm (Reset Alarm).
  --snooze[=MINUTES]  Snooze the alarm whose dialog is open (for the Snooze option&apos;s length unless
                      given, 1 to 120). Refused, with status 1, while its wait time runs.
  --dismiss           Close the open alarm dialog. Refused, with status 1, while its wait time runs.
  --quit              End the running clock; everything is saved.

  -h, --help          Show this help.
  -v, --version       Show the version.

Exit status: 0 done; 1 nothing due, or the request was refused; 2 a wrong option, or the running
clock&apos;s answer was cut off; 3 a request for the running clock, and none runs.
</source>
        <extracomment>The options&apos; names and the exit statuses stay as they are.</extracomment>
        <translation>Використання: zelk-alarm [ПАРАМЕТР]
Невеликий будильник: поодинокі щоденні та повторювані сигнали у вибрані дні тижня, зі звуком
і повідомленням із зображенням.

Запуск годинника:
  --minimized         Запустити згорнутим (в область сповіщень, якщо це налаштування увімкнено).

Запит до запущеного годинника (або, для --next і --list, до файлу налаштувань, коли годинник
не запущено):
  --next              Вивести наступний сигнал: місцеві дату й час (ISO 8601), табуляцію, кількість
                      цілих секунд до нього, табуляцію, його повідомлення. Якщо нічого не
                      очікується, код виходу 1 і порожнє виведення.
  --list              Вивести кожен будильник окремим рядком: номер його розділу в поточному файлі
                      налаштувань (- для ще не збереженого), on або off, табуляцію, його опис.
  --json              Разом із --next або --list: те саме у форматі JSON.
  --preferences       Показати налаштування запущеного годинника.
  --reset             Перезапустити поточний будильник (Скинути будильник).
  --snooze[=ХВИЛИНИ]  Відкласти будильник, вікно якого відкрите (на час із налаштування «Відкласти»,
                      якщо не вказано інше, від 1 до 120). Відхиляється з кодом 1, поки триває час
                      очікування.
  --dismiss           Закрити відкрите вікно будильника. Відхиляється з кодом 1, поки триває час
                      очікування.
  --quit              Завершити роботу запущеного годинника; все буде збережено.

  -h, --help          Показати цю довідку.
  -v, --version       Показати версію.

Коди виходу: 0 — виконано; 1 — нічого не очікується або запит відхилено; 2 — неправильний
параметр або відповідь запущеного годинника обірвалася; 3 — запит до запущеного годинника, але
його не запущено.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Неприпустимий аргумент для кодування часу</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Неприпустимий аргумент для кодування дати</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдається створити файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>Не вдається завантажити бібліотеку %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>У бібліотеці %1 немає функції %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Невідоме розширення файлу зображення (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>Не вдається прочитати зображення як %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Неприпустимий метафайл: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>зображення має нульову площу</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>зображення завелике (%1 × %2 пікс.)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>ця збірка libwmf не вміє створювати растрові зображення</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>файл не є зображенням EMF або пошкоджений</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>не вдається намалювати зображення EMF</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>недостатньо пам&apos;яті, щоб намалювати зображення</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>дані WMF закінчуються зарано</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>файл не є зображенням WMF або пошкоджений</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>не знайдено шрифтів для малювання зображень WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>не вдається намалювати зображення WMF</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: інша копія Zelk Alarm займає теку налаштувань, але не відповідає і не завершила роботу за %1 с.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm не запущено.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: запит не зрозуміло
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: Zelk Alarm попросили завершити роботу, але він не завершив її за %1 с.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Відкласти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Поки вас не було</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Немає звуку: звуковий сервер не запущено.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Немає звуку: немає пристрою виведення звуку.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Немає звуку: звук на виході вимкнено.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Немає звуку: гучність на виході дорівнює нулю.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Немає звуку: звуковий файл не задано, а системного звуку будильника немає.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Немає сигналів</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Відкладено: %1 о %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Наступний сигнал через 1 хвилину</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Наступний сигнал через %n хвилину</numerusform>
            <numerusform>Наступний сигнал через %n хвилини</numerusform>
            <numerusform>Наступний сигнал через %n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>time and day</comment>
        <extracomment>A missed ring&apos;s time and, when it was not today, its day (&quot;7:00am, 02 Jun&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source> (snoozed)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation> (відкладено)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n раз з %1)</numerusform>
            <numerusform> (%n рази з %1)</numerusform>
            <numerusform> (%n разів з %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Зачекайте %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Автозакриття через %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Недостатньо пам&apos;яті для читання</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Файл налаштувань «%1» залишився неповним через перерване збереження. Zelk Alarm відновив увесь файл у тому вигляді, яким він був до цього збереження, з резервної копії.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Файл налаштувань «%1» залишився неповним через перерване збереження, а резервну копію, зроблену перед ним, відновити не вдалося (%2). Копія: «%3».</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 — символічне посилання</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не тека</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 належить іншому користувачеві (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>доступ до %1 відкрито іншим користувачам (права %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>система не вказує теку часу виконання</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>не вдається створити %1.lock: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>тека цього не дозволяє</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>не вдається створити %1.lock</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>немає надійного місця для блокування, яке не дає запустити другу копію (%1); ця копія працює без нього</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: запущена копія не відповіла
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: відповідь запущеної копії обірвалася
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: запущена копія не завершила відповідь вчасно
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 будильник</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n будильник</numerusform>
            <numerusform>%n будильники</numerusform>
            <numerusform>%n будильників</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Файл налаштувань містить %1, але розділу %2 немає; цей будильник пропущено.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Файл налаштувань містить %1, але немає %2 з їхніх розділів (%3 і ще %4); ці будильники пропущено.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Файл налаштувань містить %1, але розділів %2 немає; ці будильники пропущено.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Гучність у розділі %1, ключ &quot;SoundVolume&quot;, дорівнює %2; допустимо від %3 до %4 %, тому цей будильник звучить із гучністю %5 %.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>Наростання звуку в розділі %1, ключ &quot;SoundFadeIn&quot;, дорівнює %2; допустимо від 0 до %3 с, тому звук цього будильника наростає за %4 с.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>Час автозакриття в розділі %1, ключ &quot;Dismiss&quot;, дорівнює %2 с; допустимо від 0 до %3, тому цей будильник залишається відкритим, доки його не закриють.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (розділ %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (розділ %1, ключ %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>Рядок %1 файлу налаштувань містить нульовий байт%2; цей рядок читається лише до нього.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>Рядок %1 файлу налаштувань містить нульовий байт%2, як і ще один рядок; кожен читається лише до першого нульового байта.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>Рядок %1 файлу налаштувань містить нульовий байт%2, як і ще %n рядок; кожен читається лише до першого нульового байта.</numerusform>
            <numerusform>Рядок %1 файлу налаштувань містить нульовий байт%2, як і ще %n рядки; кожен читається лише до першого нульового байта.</numerusform>
            <numerusform>Рядок %1 файлу налаштувань містить нульовий байт%2, як і ще %n рядків; кожен читається лише до першого нульового байта.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Файл налаштувань містить будильників: %1, але допускається не більше %2; будильники після розділу %3 пропущено.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Час розім&apos;ятися</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;ніколи&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>З %1 до %2, %3, «%4» кожну %n хвилину</numerusform>
            <numerusform>З %1 до %2, %3, «%4» кожні %n хвилини</numerusform>
            <numerusform>З %1 до %2, %3, «%4» кожні %n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>О %1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (розділ &quot;%2&quot;, ключ &quot;%3&quot; містить %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Тепер цей будильник починається в типовий час, %1; виправте значення у файлі або змініть будильник.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Тепер цей будильник закінчується в типовий час, %1; виправте значення у файлі або змініть будильник.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm не може будити цей комп&apos;ютер: бракує дозволу (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>У ядрі цього комп&apos;ютера немає таймерів пробудження.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm не може будити цей комп&apos;ютер: у сеансі немає користувацького менеджера systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm не може будити цей комп&apos;ютер: версія systemd (%1) старша за %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm не може будити цей комп&apos;ютер: systemd відхилив таймер пробудження.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>Годинник цього комп&apos;ютера не може його розбудити.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm не має способу розбудити цей комп&apos;ютер.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm не може будити цей комп&apos;ютер: програму пробудження не встановлено.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm не може будити цей комп&apos;ютер: програма пробудження не працює.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>dd MMM</source>
        <comment>day and month</comment>
        <extracomment>A day of the month and its month, as QDate::toString() writes them (&quot;d&quot; the day, &quot;MMM&quot; the month&apos;s short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>dd MMM yyyy</source>
        <comment>whole date</comment>
        <extracomment>A date, as QDate::toString() writes it (&quot;yyyy&quot; the year).</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>core::AlarmClock</name>
    <message>
        <source>No alarm dialog is open.</source>
        <translation>Вікно будильника не відкрите.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Файл налаштувань «%1» змінила інша програма, коли Zelk Alarm мав власні незбережені зміни. Zelk Alarm зберіг свої налаштування в цей файл, а іншу версію залишив поруч під назвою «%2».</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Ваші зміни зберігаються, поки Zelk Alarm працює, і він спробує ще раз.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>Вікно будильника ще не можна закрити: ще триває час очікування.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>Сповіщення про пропущені сигнали не можна відкласти.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>Будильник ще не можна відкласти: ще триває час очікування.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Звук не відтворюється.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Відкладені сигнали не вдається зберегти на випадок перезапуску: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Відкладені сигнали, збережені під час минулого запуску, не вдається прочитати: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Не вдається прочитати сигнали, що спрацювали, поки Zelk Alarm не був запущений: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Сигнали, які спрацюють, поки Zelk Alarm не запущено, не вдається зберегти: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm запускається з типовими налаштуваннями і після завершення залишить цей файл як є, тож нічого з того, що ви зараз зміните, не буде збережено.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Файл налаштувань змінила інша програма, і зараз його не вдається прочитати. Zelk Alarm працює далі з попередніми налаштуваннями і залишає цей файл як є, тож нічого з того, що ви зараз зміните, не буде збережено, доки файл знову не вдасться прочитати.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Усі зображення</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Зображення JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Зображення PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Зображення BMP</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Звукові файли</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Файли WAV</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Цей будильник було вилучено під час редагування, тому його не можна зберегти</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>Будильник не збережено: «%1» у полі «%2» — не час. Введіть час у вигляді 7:30, 07:30, 730 або 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Відтворити звук</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Властивості будильника</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Час початку сигналів</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Інтервал повторення у хвилинах</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Кінець</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Час закінчення сигналів</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Повторювати</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>Нд</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Оповіщення на екрані</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Показувати вікно</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Автозакриття</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Чи закривати цей будильник автоматично?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Повідомлення будильника</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Через скільки секунд закривати автоматично</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Попередній перегляд зображення</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Файл зображення</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Виберіть файл зображення</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Звукове оповіщення</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Відтворювати звук</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Звуковий файл</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Виберіть звуковий файл</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Повторювати звук</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Повторювати звук, доки на будильник не відповідять</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Гучність у відсотках</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Наростання</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>За скільки секунд наростає звук</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Скільки секунд звук наростає від тиші до заданої гучності (0: одразу)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Будити комп&apos;ютер</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Виводити комп&apos;ютер із режиму сну за хвилину до цього будильника</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Залишити будильник як був (Escape)</translation>
    </message>
</context>
<context>
    <name>forms::TAlarm_Form</name>
    <message>
        <source>Zelk Alarm</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Zelk Alarm</translation>
    </message>
    <message>
        <source>There is no alarm to show</source>
        <translation>Немає будильника для показу</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Зачекайте</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>Зображення порожнє</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>Зображення «%1» будильника «%2» не вдається показати: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Наступний сигнал через %n хвилину</numerusform>
            <numerusform>Наступний сигнал через %n хвилини</numerusform>
            <numerusform>Наступний сигнал через %n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Відкласти</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%2 о %1</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Наступний сигнал вибраного будильника: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Будильники</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Додати будильник (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Змінити</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Змінити вибраний будильник (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Вилучити</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Вилучити вибраний будильник (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Перевірити</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Запустити вибраний будильник через пів секунди</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Інші команди</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Поки вас не було</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Пропущені сигнали</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the heading, %2 the missed alarms, each after a semicolon</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between missed alarms</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>forms::TMain_Form</name>
    <message>
        <source>Reset</source>
        <extracomment>The clock window&apos;s button that resets the alarm (it shows the alarm&apos;s status instead)</extracomment>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Скинути будильник</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Zelk Alarm</source>
        <extracomment>The program&apos;s name
----------
The program&apos;s name, as the tray icon&apos;s tip until an alarm is set</extracomment>
        <translation>Zelk Alarm</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <extracomment>The clock window&apos;s menu: each item&apos;s &amp; letter differs from the others&apos;</extracomment>
        <translation>&amp;Згорнути</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>&amp;Скинути будильник</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>Ск&amp;асувати відкладений сигнал</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>Зупин&amp;ити звук</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>Запускати разом із с&amp;еансом</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>Назва файлу «%1» містить розрив рядка, який Zelk Alarm не може зберегти. Перейменуйте файл або виберіть інший.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Час наступного сигналу</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Час до наступного сигналу</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Що показувати у вікні Zelk Alarm?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Панель завдань</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Що показувати на панелі завдань для Zelk Alarm?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Сигнал над вікнами</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>Виводити сигнал над іншими програмами?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Наполегливо</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Чи має Zelk Alarm наполегливо відволікати вас?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Згортати в область сповіщень</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Згортати Zelk Alarm в область сповіщень, а не на панель завдань?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Очікування</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Не давати одразу закрити сигнал.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Час очікування в секундах</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Відкласти</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Через скільки часу після натискання «Відкласти» у вікні будильника сигнал пролунає знову.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>На скільки хвилин відкладати</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>хв</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Сповіщення стільниці</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Також надсилати кожен сигнал до сповіщень стільниці.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>Дзво&amp;нити</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Скільки звучить повторюваний звук, перш ніж сам зупиниться.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Скільки хвилин дзвонити</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Ring For</comment>
        <translation>хв</translation>
    </message>
</context>
<context>
    <name>forms::TSettings</name>
    <message>
        <source>Zelk Alarm Preferences</source>
        <translation>Налаштування Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Зменшити</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Список параметрів: «zelk-alarm --help».
</translation>
    </message>
</context>
<context>
    <name>qzFILE</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КіБ</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байти</numerusform>
            <numerusform>%1 байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Файл більший за %1</translation>
    </message>
</context>
</TS>
