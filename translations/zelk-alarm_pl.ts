<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Ścieżka programu jest pusta</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Nie można utworzyć katalogu</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Ścieżka programu zawiera znak sterujący (%1), którego wpis autostartu nie może zawierać</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>Opcja --snooze przyjmuje liczbę minut od %1 do %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>Opcja „%1” nie przyjmuje wartości.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Naraz można użyć tylko jednej z opcji --%1.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>Opcji --json używa się razem z --next lub --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>Opcja --minimized uruchamia program; nie łączy się z żadnym poleceniem.</translation>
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
        <translation>Użycie: zelk-alarm [OPCJA]
Mały budzik: pojedyncze alarmy codzienne i powtarzane, w wybrane dni tygodnia, z dźwiękiem
i komunikatem z obrazem.

Uruchamianie zegara:
  --minimized         Uruchamia zminimalizowany (do obszaru powiadamiania, gdy ta opcja jest
                      włączona).

Polecenia dla działającego zegara (--next i --list czytają plik ustawień, gdy zegar nie działa):
  --next              Wypisuje następne dzwonienie: lokalną datę i godzinę (ISO 8601), tabulator,
                      pełne sekundy do niego, tabulator, jego komunikat. Gdy nic nie jest
                      zaplanowane, niczego nie wypisuje i kończy się kodem 1.
  --list              Wypisuje każdy alarm w osobnym wierszu: numer jego sekcji w obecnym pliku
                      ustawień (- dla jeszcze niezapisanego), on lub off, tabulator, jego opis.
  --json              Z --next lub --list: to samo w formacie JSON.
  --preferences       Pokazuje preferencje działającego zegara.
  --reset             Ponownie nastawia bieżący alarm (Zresetuj alarm).
  --snooze[=MINUTY]   Włącza drzemkę alarmu, którego okno jest otwarte (na czas z opcji Drzemka,
                      chyba że podano inny, od 1 do 120). Odrzucane z kodem 1, dopóki trwa czas
                      oczekiwania.
  --dismiss           Zamyka otwarte okno alarmu. Odrzucane z kodem 1, dopóki trwa czas
                      oczekiwania.
  --quit              Kończy działanie zegara; wszystko zostaje zapisane.

  -h, --help          Pokazuje tę pomoc.
  -v, --version       Pokazuje wersję.

Kody wyjścia: 0 wykonano; 1 nic nie jest zaplanowane lub polecenie odrzucono; 2 błędna opcja lub
odpowiedź działającego zegara została ucięta; 3 polecenie dla działającego zegara, a żaden nie
działa.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Nieprawidłowy argument kodowania czasu</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Nieprawidłowy argument kodowania daty</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>Nie można wczytać biblioteki %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>Biblioteka %1 nie zawiera funkcji %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Nieznane rozszerzenie pliku obrazu (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>Nie można odczytać obrazu jako %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Nieprawidłowy metaplik: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>obraz ma zerową powierzchnię</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>obraz jest za duży (%1 × %2 pikseli)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>ta wersja biblioteki libwmf nie potrafi tworzyć obrazów rastrowych</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>plik nie jest obrazem EMF lub jest uszkodzony</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>nie można narysować obrazu EMF</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>za mało pamięci, aby narysować obraz</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>dane WMF kończą się przedwcześnie</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>plik nie jest obrazem WMF lub jest uszkodzony</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>nie znaleziono czcionek do rysowania obrazów WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>nie można narysować obrazu WMF</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: inna kopia programu Zelk Alarm zajmuje katalog ustawień, ale nie odpowiada i nie zakończyła działania w ciągu %1 s.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: program Zelk Alarm nie jest uruchomiony.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: nie zrozumiano żądania
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: program Zelk Alarm poproszono o zakończenie, ale nie zakończył działania w ciągu %1 s.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Podczas nieobecności</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Brak dźwięku: nie działa żaden serwer dźwięku.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Brak dźwięku: nie ma urządzenia wyjściowego dźwięku.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Brak dźwięku: wyjście dźwięku jest wyciszone.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Brak dźwięku: głośność wyjścia dźwięku wynosi zero.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Brak dźwięku: nie ma pliku dźwiękowego ani dźwięku alarmu środowiska pulpitu.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Brak alarmów</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Drzemka: %1 do %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Następny alarm za minutę</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Następny alarm za %n minutę</numerusform>
            <numerusform>Następny alarm za %n minuty</numerusform>
            <numerusform>Następny alarm za %n minut</numerusform>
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
        <translation> (drzemka)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n raz od %1)</numerusform>
            <numerusform> (%n razy od %1)</numerusform>
            <numerusform> (%n razy od %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Czekaj %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Zamknie się za %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Za mało pamięci, aby go odczytać</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Plik ustawień „%1” został obcięty przez przerwany zapis. Zelk Alarm przywrócił z zachowanej kopii cały plik w stanie sprzed tego zapisu.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Plik ustawień „%1” został obcięty przez przerwany zapis, a kopii zachowanej przed tym zapisem nie udało się przywrócić (%2). Kopia to „%3”.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 należy do innego użytkownika (UID %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 jest dostępny dla innych użytkowników (uprawnienia %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>system nie wskazuje katalogu uruchomieniowego</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>nie można utworzyć %1.lock: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>katalog na to nie pozwala</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>nie można utworzyć %1.lock</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>brak bezpiecznego miejsca na blokadę, która nie pozwala uruchomić drugiej kopii (%1); ta kopia działa bez niej</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: działająca kopia nie odpowiedziała
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: odpowiedź działającej kopii została ucięta
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: działająca kopia nie dokończyła odpowiedzi na czas
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n alarm</numerusform>
            <numerusform>%n alarmy</numerusform>
            <numerusform>%n alarmów</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Plik ustawień wymienia %1, ale brakuje sekcji %2; ten alarm został pominięty.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Plik ustawień wymienia %1, ale brakuje %2 z ich sekcji (%3 i jeszcze %4); te alarmy zostały pominięte.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Plik ustawień wymienia %1, ale brakuje sekcji %2; te alarmy zostały pominięte.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Głośność w sekcji %1, klucz &quot;SoundVolume&quot;, wynosi %2; może wynosić od %3 do %4 procent, więc ten alarm gra z głośnością %5 procent.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>Narastanie dźwięku w sekcji %1, klucz &quot;SoundFadeIn&quot;, wynosi %2; może wynosić od 0 do %3 s, więc dźwięk tego alarmu narasta przez %4 s.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>Czas samoczynnego zamknięcia w sekcji %1, klucz &quot;Dismiss&quot;, wynosi %2 s; może wynosić od 0 do %3, więc ten alarm pozostaje, dopóki nie zostanie zamknięty.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (sekcja %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (sekcja %1, klucz %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>Wiersz %1 pliku ustawień zawiera bajt zerowy%2; ten wiersz jest odczytywany tylko do niego.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>Wiersz %1 pliku ustawień zawiera bajt zerowy%2, podobnie jak jeszcze jeden wiersz; każdy z nich jest odczytywany tylko do pierwszego bajtu zerowego.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>Wiersz %1 pliku ustawień zawiera bajt zerowy%2, podobnie jak %n inny wiersz; każdy z nich jest odczytywany tylko do pierwszego bajtu zerowego.</numerusform>
            <numerusform>Wiersz %1 pliku ustawień zawiera bajt zerowy%2, podobnie jak %n inne wiersze; każdy z nich jest odczytywany tylko do pierwszego bajtu zerowego.</numerusform>
            <numerusform>Wiersz %1 pliku ustawień zawiera bajt zerowy%2, podobnie jak %n innych wierszy; każdy z nich jest odczytywany tylko do pierwszego bajtu zerowego.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Liczba alarmów w pliku ustawień wynosi %1, ale można zachować najwyżej %2; alarmy po sekcji %3 zostały pominięte.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Czas na rozciąganie</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;nigdy&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>Od %1 do %2 (%3), „%4” co %n minutę</numerusform>
            <numerusform>Od %1 do %2 (%3), „%4” co %n minuty</numerusform>
            <numerusform>Od %1 do %2 (%3), „%4” co %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>O %1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (sekcja &quot;%2&quot;, klucz &quot;%3&quot; zawiera %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Ten alarm zaczyna się teraz o domyślnej godzinie, %1; popraw wartość w pliku lub edytuj alarm.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Ten alarm kończy się teraz o domyślnej godzinie, %1; popraw wartość w pliku lub edytuj alarm.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm nie może wybudzić tego komputera: brak mu uprawnienia (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>Jądro tego komputera nie ma liczników wybudzania.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm nie może wybudzić tego komputera: sesja nie ma menedżera użytkownika systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm nie może wybudzić tego komputera: jego systemd (%1) jest starszy niż %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm nie może wybudzić tego komputera: systemd odrzucił jego licznik wybudzania.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>Zegar tego komputera nie potrafi go wybudzić.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm nie ma sposobu, aby wybudzić ten komputer.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm nie może wybudzić tego komputera: jego program wybudzający nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm nie może wybudzić tego komputera: jego program wybudzający nie działa.</translation>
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
        <translation>Żadne okno alarmu nie jest otwarte.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Plik ustawień „%1” został zmieniony przez inny program, gdy Zelk Alarm miał własne zmiany do zapisania. Zelk Alarm zapisał swoje ustawienia w tym pliku, a tamtą wersję zachował obok jako „%2”.</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Zmiany są przechowywane, dopóki Zelk Alarm działa, a program spróbuje ponownie.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>Okna alarmu nie można jeszcze zamknąć: czas oczekiwania wciąż trwa.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>Dla powiadomienia o przegapionych alarmach nie można włączyć drzemki.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>Dla alarmu nie można jeszcze włączyć drzemki: czas oczekiwania wciąż trwa.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Żaden dźwięk nie jest odtwarzany.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Nie można zachować alarmów w drzemce na czas ponownego uruchomienia: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Nie można odczytać alarmów w drzemce zachowanych z poprzedniego uruchomienia: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Nie można odczytać alarmów, które przypadły, gdy Zelk Alarm nie działał: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Nie można zapamiętać alarmów, które przypadną, gdy Zelk Alarm nie będzie działał: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm uruchamia się z ustawieniami domyślnymi i po zakończeniu pozostawia ten plik bez zmian, więc nic, co teraz zmienisz, nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Plik ustawień został zmieniony przez inny program i nie można go teraz odczytać. Zelk Alarm działa dalej z dotychczasowymi ustawieniami i pozostawia ten plik bez zmian, więc nic, co teraz zmienisz, nie zostanie zapisane, dopóki pliku nie będzie można znów odczytać.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Wszystkie obrazy</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Obrazy BMP</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Pliki dźwiękowe</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Pliki WAVE</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Ten alarm został usunięty podczas edycji, więc nie można go zapisać</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>Nie zapisano alarmu: „%1” w polu %2 nie jest godziną. Wpisz ją jako 7:30, 07:30, 730 lub 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Odtwórz dźwięk</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Szczegóły alarmu</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Godzina rozpoczęcia sygnałów alarmu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Powtarzaj co</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Powtarzaj co tyle minut</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Godzina zakończenia sygnałów alarmu</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>Pon</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>Czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>Sob</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>Ndz</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Sygnał wizualny</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Zamykaj samoczynnie</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Czy okno tego alarmu ma się samoczynnie zamykać?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Komunikat alarmu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Zamknij samoczynnie po tylu sekundach</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Wybierz plik obrazu</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Odtwarzaj dźwięk</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Powtarzaj dźwięk</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Odtwarzaj dźwięk w kółko, dopóki alarm nie zostanie obsłużony</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Głośność w procentach</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Narastanie</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>Narastanie przez tyle sekund</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Narastanie od ciszy do ustawionej głośności przez tyle sekund (0: od razu)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Wybudź komputer</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Wybudź komputer z uśpienia minutę przed tym alarmem</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Pozostaw alarm bez zmian (Esc)</translation>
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
        <translation>Brak alarmu do wyświetlenia</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>Obraz jest pusty</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>Nie można wyświetlić obrazu „%1” alarmu „%2”: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Następny alarm za %n minutę</numerusform>
            <numerusform>Następny alarm za %n minuty</numerusform>
            <numerusform>Następny alarm za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Drzemka</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Następne dzwonienie wybranego alarmu: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Dodaj alarm (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Edytuj wybrany alarm (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Usuń wybrany alarm (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testuj</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Niech wybrany alarm zadzwoni za pół sekundy</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Więcej poleceń</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Podczas nieobecności</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Przegapione alarmy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Zresetuj</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Zresetuj alarm</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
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
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Przy&amp;wróć</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>Z&amp;resetuj alarm</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>&amp;Anuluj drzemkę</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>&amp;Zatrzymaj dźwięk</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>Uruchamiaj z &amp;sesją</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>Nazwa pliku „%1” zawiera znak nowego wiersza, którego Zelk Alarm nie może zachować. Zmień nazwę pliku lub wybierz inny.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Godzina następnego alarmu</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Czas do następnego alarmu</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Okno</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Co pokazuje okno programu Zelk Alarm?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Pasek zadań</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Co pokazuje pasek zadań dla programu Zelk Alarm?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Alarm na wierzchu</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>Czy alarm ma się wysuwać na wierzch, przed okna innych programów?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Natarczywy</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Czy Zelk Alarm ma natarczywie przerywać pracę?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimalizuj do obszaru powiadamiania</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Czy Zelk Alarm ma się minimalizować do obszaru powiadamiania zamiast na pasek zadań?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Czas oczekiwania</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Nie pozwala od razu zamknąć alarmu.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Czas oczekiwania w sekundach</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Jak długo trwa drzemka włączona w oknie alarmu, zanim alarm znowu zadzwoni.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Drzemka w minutach</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Wysyłaj powiadomienia</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Wysyłaj też każdy alarm do powiadomień środowiska pulpitu.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>Dzwoń &amp;przez</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Jak długo powtarzany dźwięk gra, zanim sam ucichnie.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Czas dzwonienia w minutach</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Ring For</comment>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>forms::TSettings</name>
    <message>
        <source>Zelk Alarm Preferences</source>
        <translation>Preferencje programu Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Polecenie „zelk-alarm --help” wyświetli listę opcji.
</translation>
    </message>
</context>
<context>
    <name>qzFILE</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 bajt</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Plik jest większy niż %1</translation>
    </message>
</context>
</TS>
