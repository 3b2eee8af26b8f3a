<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Der Pfad des Programms ist leer</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Der Pfad des Programms enthält ein Steuerzeichen (%1), das ein Autostart-Eintrag nicht enthalten kann</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze erwartet eine Anzahl Minuten von %1 bis %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>Die Option „%1“ nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Nur eine von --%1 ist auf einmal möglich.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json gehört zu --next oder --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized startet das Programm; es passt zu keiner Anfrage.</translation>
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
        <translation>Aufruf: zelk-alarm [OPTION]
Ein kleiner Wecker: einzelne tägliche und sich wiederholende Alarme an gewählten Wochentagen, mit
einem Ton und einer Nachricht mit Bild.

Den Wecker starten:
  --minimized         Minimiert starten (ins Benachrichtigungsfeld, wenn diese Option an ist).

Den laufenden Wecker fragen (oder bei --next und --list die Einstellungsdatei, wenn keiner läuft):
  --next              Das nächste Klingeln ausgeben: lokales Datum und Uhrzeit (ISO 8601), ein
                      Tabulator, die ganzen Sekunden bis dahin, ein Tabulator, seine Nachricht.
                      Exit-Status 1, ohne Ausgabe, wenn nichts fällig ist.
  --list              Jeden Alarm in einer Zeile ausgeben: die Nummer seines Abschnitts in der
                      Einstellungsdatei, wie sie gerade ist (- für einen noch nicht gespeicherten),
                      on oder off, ein Tabulator, seine Zusammenfassung.
  --json              Mit --next oder --list: dasselbe als JSON.
  --preferences       Die Einstellungen des laufenden Weckers anzeigen.
  --reset             Den aktuellen Alarm neu scharf schalten (Alarm zurücksetzen).
  --snooze[=MINUTEN]  Den Alarm, dessen Dialog offen ist, schlummern lassen (ohne Angabe so lange,
                      wie die Option Schlummern festlegt; 1 bis 120). Abgelehnt, mit Status 1,
                      solange seine Wartezeit läuft.
  --dismiss           Den offenen Alarmdialog schließen. Abgelehnt, mit Status 1, solange seine
                      Wartezeit läuft.
  --quit              Den laufenden Wecker beenden; alles wird gespeichert.

  -h, --help          Diese Hilfe anzeigen.
  -v, --version       Die Version anzeigen.

Exit-Status: 0 erledigt; 1 nichts fällig oder die Anfrage wurde abgelehnt; 2 eine falsche Option
oder die Antwort des laufenden Weckers wurde abgeschnitten; 3 eine Anfrage an den laufenden
Wecker, aber keiner läuft.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für die Zeitkodierung</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>Die Bibliothek %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>Die Bibliothek %1 hat keine Funktion %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>Das Bild kann nicht als %1 gelesen werden</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Ungültige Metadatei: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>das Bild hat keine Fläche</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>diese Version von libwmf kann keine Rasterbilder erzeugen</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>die Datei ist kein EMF-Bild oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>das EMF-Bild kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>nicht genug Speicher, um das Bild zu zeichnen</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>die WMF-Daten enden zu früh</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>die Datei ist kein WMF-Bild oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>es wurden keine Schriften gefunden, um WMF-Bilder zu zeichnen</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>das WMF-Bild kann nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: Eine andere Instanz von Zelk Alarm belegt den Einstellungsordner, antwortet aber nicht und hat sich nicht innerhalb von %1 Sekunden beendet.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm läuft nicht.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: Die Anfrage wurde nicht verstanden
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: Zelk Alarm wurde gebeten, sich zu beenden, hat sich aber nicht innerhalb von %1 Sekunden beendet.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Während Ihrer Abwesenheit</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Kein Ton: Es läuft kein Audioserver.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Kein Ton: Es gibt kein Audio-Ausgabegerät.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Kein Ton: Die Tonausgabe ist stummgeschaltet.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Kein Ton: Die Lautstärke der Tonausgabe ist null.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Kein Ton: Keine Tondatei, und der Alarmton der Arbeitsumgebung fehlt.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Kein Alarm fällig</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Schlummert: %1 um %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Nächster Alarm in 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Nächster Alarm in %n Minute</numerusform>
            <numerusform>Nächster Alarm in %n Minuten</numerusform>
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
        <translation> (schlummert)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n-mal seit %1)</numerusform>
            <numerusform> (%n-mal seit %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Warten %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Automatisch schließen in %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Zum Lesen ist nicht genug Speicher vorhanden</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Die Einstellungsdatei „%1“ wurde durch ein abgebrochenes Speichern gekürzt. Zelk Alarm hat die ganze Datei aus der zuvor aufbewahrten Kopie so wiederhergestellt, wie sie vor diesem Speichern war.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Die Einstellungsdatei „%1“ wurde durch ein abgebrochenes Speichern gekürzt, und die vor diesem Speichern aufbewahrte Kopie konnte nicht zurückgespielt werden (%2). Die Kopie ist „%3“.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 gehört einem anderen Benutzer (UID %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 ist für andere Benutzer offen (Modus %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>das System nennt keinen Laufzeitordner</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>%1.lock kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>der Ordner lässt es nicht zu</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>%1.lock kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>kein sicherer Ort für die Sperre, die den Start einer zweiten Instanz verhindert (%1); diese Instanz läuft ohne sie</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: Die laufende Instanz hat nicht geantwortet
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: Die Antwort der laufenden Instanz wurde abgeschnitten
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: Die laufende Instanz hat ihre Antwort nicht rechtzeitig beendet
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 Alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Die Einstellungsdatei führt %1 auf, aber der Abschnitt %2 fehlt; dieser Alarm wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Die Einstellungsdatei führt %1 auf, aber %2 ihrer Abschnitte fehlen (%3 und %4 weitere); diese Alarme werden ausgelassen.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Die Einstellungsdatei führt %1 auf, aber die Abschnitte %2 fehlen; diese Alarme werden ausgelassen.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Die Lautstärke in Abschnitt %1, Schlüssel &quot;SoundVolume&quot;, ist %2; sie kann %3 bis %4 Prozent betragen, daher klingelt dieser Alarm mit %5 Prozent.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>Das Einblenden in Abschnitt %1, Schlüssel &quot;SoundFadeIn&quot;, ist %2; es kann 0 bis %3 Sekunden dauern, daher wird dieser Alarm über %4 Sekunden eingeblendet.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>Die Zeit für das automatische Schließen in Abschnitt %1, Schlüssel &quot;Dismiss&quot;, ist %2 Sekunden; sie kann 0 bis %3 betragen, daher bleibt dieser Alarm, bis er geschlossen wird.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (Abschnitt %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (Abschnitt %1, Schlüssel %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>Zeile %1 der Einstellungsdatei enthält ein Nullbyte%2; diese Zeile wird nur bis dorthin gelesen.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>Zeile %1 der Einstellungsdatei enthält ein Nullbyte%2, ebenso 1 weitere Zeile; jede wird nur bis zu ihrem ersten Nullbyte gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>Zeile %1 der Einstellungsdatei enthält ein Nullbyte%2, ebenso %n weitere Zeile; jede wird nur bis zu ihrem ersten Nullbyte gelesen.</numerusform>
            <numerusform>Zeile %1 der Einstellungsdatei enthält ein Nullbyte%2, ebenso %n weitere Zeilen; jede wird nur bis zu ihrem ersten Nullbyte gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Die Einstellungsdatei enthält %1 Alarme, aber höchstens %2 können behalten werden; die nach Abschnitt %3 werden ausgelassen.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Zeit, sich zu strecken</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;nie&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>Von %1 bis %2 Uhr, %3: &quot;%4&quot; im %n-Minuten-Takt</numerusform>
            <numerusform>Von %1 bis %2 Uhr, %3: &quot;%4&quot; im %n-Minuten-Takt</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>Um %1 Uhr am %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (Abschnitt &quot;%2&quot;, Schlüssel &quot;%3&quot; enthält %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Dieser Alarm beginnt jetzt zu seiner Standardzeit, %1; korrigieren Sie den Wert in der Datei oder bearbeiten Sie den Alarm.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Dieser Alarm endet jetzt zu seiner Standardzeit, %1; korrigieren Sie den Wert in der Datei oder bearbeiten Sie den Alarm.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm darf diesen Computer nicht aufwecken: Es fehlt die Berechtigung (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>Der Kernel dieses Computers hat keine Weck-Timer.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm darf diesen Computer nicht aufwecken: Die Sitzung hat keine systemd-Benutzerinstanz.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm darf diesen Computer nicht aufwecken: Das systemd (%1) ist älter als %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm darf diesen Computer nicht aufwecken: systemd hat den Weck-Timer abgelehnt.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>Die Uhr dieses Computers kann ihn nicht aufwecken.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm hat keine Möglichkeit, diesen Computer aufzuwecken.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm darf diesen Computer nicht aufwecken: Das Weckprogramm ist nicht installiert.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm darf diesen Computer nicht aufwecken: Das Weckprogramm funktioniert nicht.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>dd MMM</source>
        <comment>day and month</comment>
        <extracomment>A day of the month and its month, as QDate::toString() writes them (&quot;d&quot; the day, &quot;MMM&quot; the month&apos;s short name).</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>dd MMM yyyy</source>
        <comment>whole date</comment>
        <extracomment>A date, as QDate::toString() writes it (&quot;yyyy&quot; the year).</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>core::AlarmClock</name>
    <message>
        <source>No alarm dialog is open.</source>
        <translation>Es ist kein Alarmdialog geöffnet.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Die Einstellungsdatei „%1“ wurde von einem anderen Programm geändert, während Zelk Alarm eigene Änderungen zu speichern hatte. Zelk Alarm hat seine Einstellungen in dieser Datei gespeichert und die andere Fassung daneben als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Ihre Änderungen bleiben erhalten, solange Zelk Alarm läuft, und es wird erneut versucht.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>Der Alarmdialog kann noch nicht geschlossen werden: Seine Wartezeit läuft noch.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>Für den Hinweis auf verpasste Alarme gibt es kein Schlummern.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>Schlummern ist noch nicht möglich: Die Wartezeit des Alarms läuft noch.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Es wird kein Ton abgespielt.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Die schlummernden Alarme können nicht über einen Neustart hinweg behalten werden: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Die aus dem letzten Lauf behaltenen schlummernden Alarme können nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Was fällig wurde, während Zelk Alarm nicht lief, kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Was fällig wird, während Zelk Alarm nicht läuft, kann nicht behalten werden: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm startet mit seinen Standardeinstellungen und lässt diese Datei beim Beenden unverändert, daher wird nichts gespeichert, was Sie jetzt ändern.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Die Einstellungsdatei wurde von einem anderen Programm geändert und kann jetzt nicht gelesen werden. Zelk Alarm arbeitet mit seinen bisherigen Einstellungen weiter und lässt diese Datei unverändert, daher wird nichts gespeichert, was Sie jetzt ändern, bis die Datei wieder gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Bitmap-Bilder</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Tondateien</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Wave-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Dieser Alarm wurde während der Bearbeitung entfernt und kann daher nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>Der Alarm wurde nicht gespeichert: „%1“ in %2 ist keine Uhrzeit. Geben Sie sie als 7:30, 07:30, 730 oder 0730 ein</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Den Ton abspielen</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarmdetails</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Uhrzeit, zu der der Alarm beginnt</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Wiederholungsabstand in Minuten</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Uhrzeit, zu der der Alarm endet</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederholend</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Optischer Alarm</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Dialog anzeigen</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Automatisch schließen</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Soll sich dieser Alarm von selbst schließen?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Alarmnachricht</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Sekunden bis zum automatischen Schließen</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Auswählen ...</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Eine Bilddatei auswählen</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Akustischer Alarm</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Eine Tondatei auswählen</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Ton wiederholen</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Den Ton immer wieder abspielen, bis auf den Alarm reagiert wird</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Lautstärke in Prozent</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>Einblenddauer in Sekunden</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Sekunden, in denen der Ton aus der Stille auf die Lautstärke ansteigt (0: sofort)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Computer aufwecken</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Den Computer eine Minute vor diesem Alarm aus dem Bereitschaftsmodus aufwecken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Den Alarm so lassen, wie er war (Esc)</translation>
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
        <translation>Es gibt keinen Alarm zum Anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>Das Bild ist leer</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>Das Bild „%1“ des Alarms „%2“ kann nicht angezeigt werden: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Nächster Alarm in %n Minute</numerusform>
            <numerusform>Nächster Alarm in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%2, %1</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Nächstes Klingeln des gewählten Alarms: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Einen Alarm hinzufügen (Einfg, Strg+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Den gewählten Alarm bearbeiten (Eingabe, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Den gewählten Alarm entfernen (Entf)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Den gewählten Alarm in einer halben Sekunde klingeln lassen</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Während Ihrer Abwesenheit</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Alarm zurücksetzen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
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
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>Alarm &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>Schlummern &amp;abbrechen</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>Ton &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>Mit der Sitzung star&amp;ten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>Der Dateiname „%1“ enthält einen Zeilenumbruch, den Zelk Alarm nicht speichern kann. Benennen Sie die Datei um oder wählen Sie eine andere.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Uhrzeit des nächsten Alarms</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Zeit bis zum nächsten Alarm</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Was zeigt das Fenster von Zelk Alarm an?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Taskleiste</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Was zeigt die Taskleiste für Zelk Alarm an?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Alarm im Vordergrund</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>Drängt sich der Alarm vor andere Anwendungen?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Aufdringlich</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Unterbricht Zelk Alarm Sie aufdringlich?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Ins Benachrichtigungsfeld minimieren</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Soll Zelk Alarm ins Benachrichtigungsfeld statt in die Taskleiste minimiert werden?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Verhindert, dass ein Alarm sofort geschlossen wird.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Wartezeit in Sekunden</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Wie lange Schlummern in einem Alarmdialog wartet, bevor der Alarm erneut klingelt.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Schlummern in Minuten</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Desktop benachrichtigen</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Jeden Alarm auch an die Benachrichtigungen der Arbeitsumgebung senden.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>&amp;Klingeldauer</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Wie lange ein sich wiederholender Ton spielt, bevor er von selbst aufhört.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Klingeldauer in Minuten</translation>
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
        <translation>Einstellungen von Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
„zelk-alarm --help“ zeigt die Optionen.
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
        <translation>1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Die Datei ist größer als %1</translation>
    </message>
</context>
</TS>
