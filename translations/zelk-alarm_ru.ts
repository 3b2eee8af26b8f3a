<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Путь к программе пуст</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Не удаётся создать папку</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Путь к программе содержит управляющий символ (%1), недопустимый в записи автозапуска</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze принимает число минут от %1 до %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>Параметр «%1» не принимает значения.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Одновременно можно задать только один из параметров --%1.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json используется только вместе с --next или --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized запускает программу; его нельзя сочетать с запросом.</translation>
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
        <translation>Использование: zelk-alarm [ПАРАМЕТР]
Небольшой будильник: одиночные ежедневные и повторяющиеся сигналы в выбранные дни недели, со звуком
и сообщением с картинкой.

Запуск часов:
  --minimized         Запустить свёрнутыми (в область уведомлений, если включена эта настройка).

Запрос к работающим часам (или, для --next и --list, к файлу настроек, если часы не запущены):
  --next              Вывести следующий сигнал: местные дату и время (ISO 8601), табуляцию, число
                      целых секунд до него, табуляцию, его сообщение. Если ничего не ожидается,
                      код выхода 1 и пустой вывод.
  --list              Вывести каждый будильник отдельной строкой: номер его раздела в текущем файле
                      настроек (- для ещё не сохранённого), on или off, табуляцию, его описание.
  --json              Вместе с --next или --list: то же самое в формате JSON.
  --preferences       Показать настройки работающих часов.
  --reset             Перезапустить текущий будильник (Сбросить будильник).
  --snooze[=МИНУТЫ]   Отложить будильник, окно которого открыто (на время из настройки «Отложить»,
                      если не указано иное, от 1 до 120). Отклоняется с кодом 1, пока идёт время
                      ожидания.
  --dismiss           Закрыть открытое окно будильника. Отклоняется с кодом 1, пока идёт время
                      ожидания.
  --quit              Завершить работающие часы; всё будет сохранено.

  -h, --help          Показать эту справку.
  -v, --version       Показать версию.

Коды выхода: 0 — выполнено; 1 — ничего не ожидается или запрос отклонён; 2 — неверный параметр
или ответ работающих часов оборвался; 3 — запрос к работающим часам, но они не запущены.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Недопустимый аргумент для кодирования времени</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Недопустимый аргумент для кодирования даты</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>Не удаётся загрузить библиотеку %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>В библиотеке %1 нет функции %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Неизвестное расширение файла изображения (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>Не удаётся прочитать изображение как %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Недопустимый метафайл: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>у изображения нулевая площадь</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>изображение слишком большое (%1 × %2 пикс.)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>эта сборка libwmf не умеет создавать растровые изображения</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>файл не является изображением EMF или повреждён</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>не удаётся нарисовать изображение EMF</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>недостаточно памяти, чтобы нарисовать изображение</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>данные WMF обрываются слишком рано</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>файл не является изображением WMF или повреждён</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>не найдены шрифты для рисования изображений WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>не удаётся нарисовать изображение WMF</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: другая копия Zelk Alarm занимает папку настроек, но не отвечает и не завершилась за %1 с.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm не запущен.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: запрос не понят
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: Zelk Alarm попросили завершиться, но он не завершился за %1 с.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Пока вас не было</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Нет звука: звуковой сервер не запущен.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Нет звука: нет устройства вывода звука.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Нет звука: звук на выходе выключен.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Нет звука: громкость на выходе равна нулю.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Нет звука: звуковой файл не задан, а системного звука будильника нет.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Нет сигналов</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Отложено: %1 в %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Следующий сигнал через 1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Следующий сигнал через %n минуту</numerusform>
            <numerusform>Следующий сигнал через %n минуты</numerusform>
            <numerusform>Следующий сигнал через %n минут</numerusform>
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
        <translation> (отложен)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n раз с %1)</numerusform>
            <numerusform> (%n раза с %1)</numerusform>
            <numerusform> (%n раз с %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Ждите %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Автозакрытие через %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Недостаточно памяти для чтения</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Файл настроек «%1» оказался неполным из-за прерванного сохранения. Zelk Alarm восстановил весь файл в том виде, каким он был до этого сохранения, из резервной копии.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Файл настроек «%1» оказался неполным из-за прерванного сохранения, а резервную копию, сделанную перед ним, восстановить не удалось (%2). Копия: «%3».</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 — символическая ссылка</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 принадлежит другому пользователю (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>доступ к %1 открыт другим пользователям (права %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>система не указывает папку времени выполнения</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>не удаётся создать %1.lock: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>папка этого не допускает</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>не удаётся создать %1.lock</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>нет надёжного места для блокировки, которая не даёт запустить вторую копию (%1); эта копия работает без неё</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: запущенная копия не ответила
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: ответ запущенной копии оборвался
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: запущенная копия не закончила ответ вовремя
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
            <numerusform>%n будильника</numerusform>
            <numerusform>%n будильников</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Файл настроек содержит %1, но раздела %2 нет; этот будильник пропущен.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Файл настроек содержит %1, но нет %2 из их разделов (%3 и ещё %4); эти будильники пропущены.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Файл настроек содержит %1, но разделов %2 нет; эти будильники пропущены.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Громкость в разделе %1, ключ &quot;SoundVolume&quot;, равна %2; допустимо от %3 до %4 %, поэтому этот будильник звучит с громкостью %5 %.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>Нарастание звука в разделе %1, ключ &quot;SoundFadeIn&quot;, равно %2; допустимо от 0 до %3 с, поэтому звук этого будильника нарастает за %4 с.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>Время автозакрытия в разделе %1, ключ &quot;Dismiss&quot;, равно %2 с; допустимо от 0 до %3, поэтому этот будильник остаётся открытым, пока его не закроют.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (раздел %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (раздел %1, ключ %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>Строка %1 файла настроек содержит нулевой байт%2; эта строка читается только до него.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>Строка %1 файла настроек содержит нулевой байт%2, как и ещё одна строка; каждая читается только до первого нулевого байта.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>Строка %1 файла настроек содержит нулевой байт%2, как и ещё %n строка; каждая читается только до первого нулевого байта.</numerusform>
            <numerusform>Строка %1 файла настроек содержит нулевой байт%2, как и ещё %n строки; каждая читается только до первого нулевого байта.</numerusform>
            <numerusform>Строка %1 файла настроек содержит нулевой байт%2, как и ещё %n строк; каждая читается только до первого нулевого байта.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Файл настроек содержит будильников: %1, но допускается не более %2; будильники после раздела %3 пропущены.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Пора размяться</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;никогда&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>С %1 до %2, %3, «%4» каждую %n минуту</numerusform>
            <numerusform>С %1 до %2, %3, «%4» каждые %n минуты</numerusform>
            <numerusform>С %1 до %2, %3, «%4» каждые %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>В %1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (раздел &quot;%2&quot;, ключ &quot;%3&quot; содержит %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Теперь этот будильник начинается во время по умолчанию, %1; исправьте значение в файле или измените будильник.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Теперь этот будильник заканчивается во время по умолчанию, %1; исправьте значение в файле или измените будильник.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm не может будить этот компьютер: нет разрешения (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>В ядре этого компьютера нет таймеров пробуждения.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm не может будить этот компьютер: в сеансе нет пользовательского менеджера systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm не может будить этот компьютер: версия systemd (%1) старее %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm не может будить этот компьютер: systemd отклонил таймер пробуждения.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>Часы этого компьютера не могут его разбудить.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>У Zelk Alarm нет способа разбудить этот компьютер.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm не может будить этот компьютер: программа пробуждения не установлена.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm не может будить этот компьютер: программа пробуждения не работает.</translation>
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
        <translation>Окно будильника не открыто.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Файл настроек «%1» был изменён другой программой, когда у Zelk Alarm были несохранённые изменения. Zelk Alarm сохранил свои настройки в этот файл, а другую версию оставил рядом под именем «%2».</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Ваши изменения хранятся, пока Zelk Alarm работает, и он попробует ещё раз.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>Окно будильника пока нельзя закрыть: ещё идёт время ожидания.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>Уведомление о пропущенных сигналах нельзя отложить.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>Будильник пока нельзя отложить: ещё идёт время ожидания.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Звук не воспроизводится.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Отложенные сигналы не удаётся сохранить на случай перезапуска: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Отложенные сигналы, сохранённые при прошлом запуске, не удаётся прочитать: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Не удаётся прочитать сигналы, сработавшие, пока Zelk Alarm не был запущен: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Сигналы, которые сработают, пока Zelk Alarm не запущен, не удаётся сохранить: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm запускается с настройками по умолчанию и при завершении оставит этот файл как есть, поэтому ничего из того, что вы сейчас измените, не сохранится.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Файл настроек был изменён другой программой, и сейчас его не удаётся прочитать. Zelk Alarm продолжает работать с прежними настройками и оставляет этот файл как есть, поэтому ничего из того, что вы сейчас измените, не сохранится, пока файл снова не станет читаемым.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Все изображения</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Изображения BMP</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Звуковые файлы</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Файлы WAV</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Этот будильник был удалён во время редактирования, поэтому его нельзя сохранить</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>Будильник не сохранён: «%1» в поле «%2» — не время. Введите время в виде 7:30, 07:30, 730 или 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Воспроизвести звук</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Свойства будильника</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Время начала сигналов</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Интервал повтора в минутах</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Время окончания сигналов</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Повторять</translation>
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
        <translation>Вс</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Оповещение на экране</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Показывать окно</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Автозакрытие</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Закрывать ли этот будильник автоматически?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Сообщение будильника</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Через сколько секунд закрывать автоматически</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Предпросмотр изображения</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Выберите файл изображения</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Воспроизводить звук</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Повторять звук</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Повторять звук, пока на будильник не ответят</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Громкость в процентах</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Нарастание</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>За сколько секунд нарастает звук</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Сколько секунд звук нарастает от тишины до заданной громкости (0: сразу)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Будить компьютер</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Выводить компьютер из ждущего режима за минуту до этого будильника</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Оставить будильник как был (Escape)</translation>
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
        <translation>Нет будильника для показа</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ждите</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>Изображение пустое</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>Изображение «%1» будильника «%2» не удаётся показать: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Следующий сигнал через %n минуту</numerusform>
            <numerusform>Следующий сигнал через %n минуты</numerusform>
            <numerusform>Следующий сигнал через %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Отложить</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%2 в %1</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Следующий сигнал выбранного будильника: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Будильники</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Добавить будильник (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Изменить выбранный будильник (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Удалить выбранный будильник (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Запустить выбранный будильник через полсекунды</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Другие команды</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Пока вас не было</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Пропущенные сигналы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Сбросить будильник</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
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
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>С&amp;бросить будильник</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>&amp;Отменить отложенный сигнал</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>Остановить &amp;звук</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>Запускать вместе с с&amp;еансом</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>Имя файла «%1» содержит перевод строки, который Zelk Alarm не может сохранить. Переименуйте файл или выберите другой.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Время следующего сигнала</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Время до следующего сигнала</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Окно</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Что показывать в окне Zelk Alarm?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Панель задач</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Что показывать на панели задач для Zelk Alarm?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Сигнал поверх окон</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>Выводить сигнал поверх других приложений?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Настойчиво</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Должен ли Zelk Alarm настойчиво отвлекать вас?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Сворачивать в область уведомлений</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Сворачивать Zelk Alarm в область уведомлений, а не на панель задач?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Не давать сразу закрыть сигнал.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Время ожидания в секундах</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Через сколько после нажатия «Отложить» в окне будильника сигнал прозвучит снова.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>На сколько минут откладывать</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>мин</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Уведомления рабочего стола</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Также отправлять каждый сигнал в уведомления рабочего стола.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>&amp;Звонить</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Сколько звучит повторяющийся звук, прежде чем сам остановится.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Сколько минут звонить</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Ring For</comment>
        <translation>мин</translation>
    </message>
</context>
<context>
    <name>forms::TSettings</name>
    <message>
        <source>Zelk Alarm Preferences</source>
        <translation>Настройки Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Список параметров: «zelk-alarm --help».
</translation>
    </message>
</context>
<context>
    <name>qzFILE</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Файл больше %1</translation>
    </message>
</context>
</TS>
