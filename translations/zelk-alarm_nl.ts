<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Het pad van het programma is leeg</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>De map kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Het pad van het programma bevat een stuurteken (%1), dat een autostartitem niet kan bevatten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze verwacht een aantal minuten van %1 tot %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>De optie &apos;%1&apos; neemt geen waarde.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Er kan maar één van --%1 tegelijk worden gevraagd.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json hoort bij --next of --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized start het programma; het gaat met geen enkel verzoek samen.</translation>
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
        <translation>Gebruik: zelk-alarm [OPTIE]
Een kleine wekker: enkele dagelijkse en herhalende alarmen, op gekozen weekdagen, met een geluid en
een bericht met een afbeelding.

De wekker starten:
  --minimized         Geminimaliseerd starten (naar het systeemvak als die optie aan staat).

De draaiende wekker vragen (of, voor --next en --list, het instellingenbestand als er geen draait):
  --next              Het volgende alarm tonen: lokale datum en tijd (ISO 8601), een tab, de hele
                      seconden tot dan, een tab, het bericht. Afsluitstatus 1, zonder uitvoer, als
                      er niets gepland is.
  --list              Elk alarm op een regel tonen: het nummer van zijn sectie in het
                      instellingenbestand zoals het nu is (- voor een nog niet opgeslagen alarm),
                      on of off, een tab, de samenvatting.
  --json              Met --next of --list: hetzelfde als JSON.
  --preferences       De voorkeuren van de draaiende wekker tonen.
  --reset             Het huidige alarm opnieuw instellen (Alarm opnieuw instellen).
  --snooze[=MINUTEN]  Het alarm waarvan het dialoogvenster open is laten sluimeren (zo lang als de
                      optie Sluimeren aangeeft, tenzij opgegeven; 1 tot 120). Geweigerd, met status
                      1, zolang de wachttijd loopt.
  --dismiss           Het open alarmvenster sluiten. Geweigerd, met status 1, zolang de wachttijd
                      loopt.
  --quit              De draaiende wekker afsluiten; alles wordt opgeslagen.

  -h, --help          Deze hulp tonen.
  -v, --version       De versie tonen.

Afsluitstatus: 0 gedaan; 1 niets gepland, of het verzoek is geweigerd; 2 een verkeerde optie,
of het antwoord van de draaiende wekker werd afgebroken; 3 een verzoek aan de draaiende wekker,
en er draait er geen.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ongeldig argument voor tijdcodering</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ongeldig argument voor datumcodering</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>De bibliotheek %1 kan niet worden geladen: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>De bibliotheek %1 heeft geen functie %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Onbekende bestandsextensie voor afbeeldingen (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>De afbeelding kan niet worden gelezen als %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Ongeldig metabestand: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>de afbeelding heeft geen oppervlak</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>de afbeelding is te groot (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>deze versie van libwmf kan geen rasterafbeeldingen maken</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>het bestand is geen EMF-afbeelding, of het is beschadigd</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>de EMF-afbeelding kan niet worden getekend</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>niet genoeg geheugen om de afbeelding te tekenen</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>de WMF-gegevens houden te vroeg op</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>het bestand is geen WMF-afbeelding, of het is beschadigd</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>er zijn geen lettertypen gevonden om WMF-afbeeldingen mee te tekenen</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>de WMF-afbeelding kan niet worden getekend</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: een ander exemplaar van Zelk Alarm houdt de instellingenmap bezet maar antwoordt niet, en is niet binnen %1 seconden gestopt.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm draait niet.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: het verzoek werd niet begrepen
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: Zelk Alarm is gevraagd te stoppen, maar is niet binnen %1 seconden gestopt.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Terwijl u weg was</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Geen geluid: er draait geen audioserver.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Geen geluid: er is geen audio-uitvoerapparaat.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Geen geluid: de geluidsuitvoer is gedempt.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Geen geluid: het volume van de geluidsuitvoer staat op nul.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Geen geluid: geen geluidsbestand, en het alarmgeluid van de desktop ontbreekt.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Geen alarm</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Sluimert: %1 om %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Volgend alarm over 1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Volgend alarm over %n minuut</numerusform>
            <numerusform>Volgend alarm over %n minuten</numerusform>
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
        <translation> (gesluimerd)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n keer sinds %1)</numerusform>
            <numerusform> (%n keer sinds %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Wachten %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Automatisch sluiten over %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Er is niet genoeg geheugen om het te lezen</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Het instellingenbestand &quot;%1&quot; is ingekort door een opslag die werd afgebroken. Zelk Alarm heeft het hele bestand teruggezet zoals het vóór die opslag was, uit de kopie die het had bewaard.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Het instellingenbestand &quot;%1&quot; is ingekort door een opslag die werd afgebroken, en de kopie van vóór die opslag kon niet worden teruggezet (%2). De kopie is &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 is een symbolische koppeling</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 is van een andere gebruiker (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 is open voor andere gebruikers (modus %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>het systeem noemt geen runtimemap</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>%1.lock kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>de map weigert het</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>%1.lock kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>geen veilige plek voor de vergrendeling die een tweede exemplaar tegenhoudt (%1); dit exemplaar draait zonder</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: het draaiende exemplaar antwoordde niet
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: het antwoord van het draaiende exemplaar werd afgebroken
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: het draaiende exemplaar maakte zijn antwoord niet op tijd af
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
            <numerusform>%n alarmen</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Het instellingenbestand noemt %1, maar de sectie %2 ontbreekt; dat alarm wordt overgeslagen.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Het instellingenbestand noemt %1, maar %2 van hun secties ontbreken (%3 en nog %4); die alarmen worden overgeslagen.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Het instellingenbestand noemt %1, maar de secties %2 ontbreken; die alarmen worden overgeslagen.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Het volume in sectie %1, sleutel &quot;SoundVolume&quot;, is %2; het kan %3 tot %4 procent zijn, dus dat alarm speelt op %5 procent.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>Het infaden in sectie %1, sleutel &quot;SoundFadeIn&quot;, is %2; het kan 0 tot %3 seconden zijn, dus het geluid van dat alarm zwelt in %4 seconden aan.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>De tijd voor automatisch sluiten in sectie %1, sleutel &quot;Dismiss&quot;, is %2 seconden; die kan 0 tot %3 zijn, dus dat alarm blijft staan tot het wordt gesloten.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (sectie %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (sectie %1, sleutel %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>Regel %1 van het instellingenbestand bevat een nulbyte%2; die regel wordt alleen tot daar gelezen.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>Regel %1 van het instellingenbestand bevat een nulbyte%2, en nog 1 regel ook; elke regel wordt alleen tot de eerste nulbyte gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>Regel %1 van het instellingenbestand bevat een nulbyte%2, en nog %n regel ook; elke regel wordt alleen tot de eerste nulbyte gelezen.</numerusform>
            <numerusform>Regel %1 van het instellingenbestand bevat een nulbyte%2, en nog %n regels ook; elke regel wordt alleen tot de eerste nulbyte gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Het instellingenbestand bevat %1 alarmen, maar er kunnen er hoogstens %2 worden bewaard; die na sectie %3 worden overgeslagen.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Tijd om je uit te rekken</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;nooit&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>Van %1 tot %2 op %3, &quot;%4&quot; om de %n minuut</numerusform>
            <numerusform>Van %1 tot %2 op %3, &quot;%4&quot; om de %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>Om %1 op %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (sectie &quot;%2&quot;, sleutel &quot;%3&quot; bevat %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Dat alarm begint nu op zijn standaardtijd, %1; corrigeer de waarde in het bestand, of bewerk het alarm.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Dat alarm eindigt nu op zijn standaardtijd, %1; corrigeer de waarde in het bestand, of bewerk het alarm.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm mag deze computer niet wekken: het mist de toestemming (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>De kernel van deze computer heeft geen wektimers.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm mag deze computer niet wekken: de sessie heeft geen systemd-gebruikersbeheerder.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm mag deze computer niet wekken: de systemd-versie (%1) is ouder dan %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm mag deze computer niet wekken: systemd heeft de wektimer geweigerd.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>De klok van deze computer kan hem niet wekken.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm heeft geen manier om deze computer te wekken.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm mag deze computer niet wekken: het wekprogramma is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm mag deze computer niet wekken: het wekprogramma werkt niet.</translation>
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
        <translation>Er is geen alarmvenster open.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Het instellingenbestand &quot;%1&quot; is door een ander programma gewijzigd terwijl Zelk Alarm eigen wijzigingen moest opslaan. Zelk Alarm heeft zijn instellingen in dat bestand opgeslagen en de andere versie ernaast bewaard als &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Uw wijzigingen blijven bewaard zolang Zelk Alarm draait, en het probeert het opnieuw.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>Het alarmvenster kan nog niet worden gesloten: de wachttijd loopt nog.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>De melding van gemiste alarmen kan niet sluimeren.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>Het alarm kan nog niet sluimeren: de wachttijd loopt nog.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Er wordt geen geluid afgespeeld.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>De sluimerende alarmen kunnen niet over een herstart worden bewaard: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>De sluimerende alarmen uit de vorige keer kunnen niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Wat er afging terwijl Zelk Alarm niet draaide, kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Wat er afgaat terwijl Zelk Alarm niet draait, kan niet worden bewaard: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm start met de standaardinstellingen en laat dat bestand bij het afsluiten zoals het is, dus niets wat u nu wijzigt wordt opgeslagen.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Het instellingenbestand is door een ander programma gewijzigd en kan nu niet worden gelezen. Zelk Alarm gaat verder met de instellingen die het had en laat dat bestand zoals het is, dus niets wat u nu wijzigt wordt opgeslagen tot het bestand weer kan worden gelezen.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Bitmapafbeeldingen</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Geluidsbestanden</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Wave-bestanden</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Dit alarm is verwijderd terwijl het werd bewerkt, dus het kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>Het alarm is niet opgeslagen: &quot;%1&quot; in %2 is geen tijd. Typ het als 7:30, 07:30, 730 of 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Het geluid afspelen</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarmdetails</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tijden</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Tijd waarop het alarm begint</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Herhalen om de zoveel minuten</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Tijd waarop het alarm stopt</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Herhalend</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>za</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>zo</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Zichtbare waarschuwing</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Automatisch sluiten</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Moet dit alarm zichzelf automatisch sluiten?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Alarmbericht</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Automatisch sluiten na zoveel seconden</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Voorbeeld van afbeelding</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Kies een afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Hoorbare waarschuwing</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Geluid afspelen</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Geluidsbestand</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Kies een geluidsbestand</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Geluid herhalen</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Het geluid steeds opnieuw afspelen tot er op het alarm wordt gereageerd</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume in procent</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Infaden</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>Infaden over zoveel seconden</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>In zoveel seconden van stilte naar het volume gaan (0: meteen)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Computer wekken</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>De computer een minuut voor dit alarm uit de slaapstand wekken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Terugdraaien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Het alarm laten zoals het was (Escape)</translation>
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
        <translation>Er is geen alarm om te tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>De afbeelding is leeg</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>De afbeelding &quot;%1&quot; van het alarm &quot;%2&quot; kan niet worden getoond: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Volgend alarm over %n minuut</numerusform>
            <numerusform>Volgend alarm over %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Sluimeren</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Gekozen alarm gaat weer af om %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Een alarm toevoegen (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Het gekozen alarm bewerken (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Het gekozen alarm verwijderen (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>T&amp;esten</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Het gekozen alarm over een halve seconde laten afgaan</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Meer opdrachten</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Terwijl u weg was</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Gemiste alarmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Alarm opnieuw instellen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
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
        <translation>&amp;Minimaliseren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>Alarm &amp;opnieuw instellen</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>Sluimeren &amp;annuleren</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>Geluid &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>Starten met de sess&amp;ie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>De bestandsnaam &quot;%1&quot; bevat een regeleinde, dat Zelk Alarm niet kan bewaren. Hernoem het bestand, of kies een ander.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Tijd van volgend alarm</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Tijd tot volgend alarm</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Venster</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Wat wordt er in het venster van Zelk Alarm getoond?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Taakbalk</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Wat wordt er op de taakbalk getoond voor Zelk Alarm?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Alarm op voorgrond</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>Dringt het alarm zich voor andere toepassingen?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Opdringerig</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Onderbreekt Zelk Alarm u opdringerig?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Moet Zelk Alarm naar het systeemvak minimaliseren in plaats van naar de taakbalk?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Wachttijd</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Voorkomt dat een alarm meteen wordt gesloten.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Wachttijd in seconden</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Hoe lang Sluimeren in een alarmvenster wacht voordat het alarm weer afgaat.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Sluimeren in minuten</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Desktop melden</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Elk alarm ook naar de meldingen van de desktop sturen.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>Bel&amp;duur</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Hoe lang een herhalend geluid speelt voordat het vanzelf stopt.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Belduur in minuten</translation>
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
        <translation>Voorkeuren van Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verlagen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Probeer &apos;zelk-alarm --help&apos; voor de opties.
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
        <translation>1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Het bestand is groter dan %1</translation>
    </message>
</context>
</TS>
