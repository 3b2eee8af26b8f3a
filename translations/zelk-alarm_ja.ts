<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>time and day</comment>
        <extracomment>A missed ring&apos;s time and, when it was not today, its day (&quot;7:00am, 02 Jun&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (snoozed)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>dd MMM</source>
        <comment>day and month</comment>
        <extracomment>A day of the month and its month, as QDate::toString() writes them (&quot;d&quot; the day, &quot;MMM&quot; the month&apos;s short name).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd MMM yyyy</source>
        <comment>whole date</comment>
        <extracomment>A date, as QDate::toString() writes it (&quot;yyyy&quot; the year).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core::AlarmClock</name>
    <message>
        <source>No alarm dialog is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qzFILE</name>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
