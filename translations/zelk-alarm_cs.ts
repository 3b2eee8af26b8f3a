<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Cesta k programu je prázdná</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Složku nelze vytvořit</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Cesta k programu obsahuje řídicí znak (%1), který položka automatického spouštění nemůže obsahovat</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>Volba --snooze přijímá počet minut od %1 do %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>Volba „%1“ nepřijímá žádnou hodnotu.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Najednou lze použít jen jednu z voleb --%1.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>Volbu --json lze použít jen s --next nebo --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>Volba --minimized spouští program; nelze ji spojit s žádným požadavkem.</translation>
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
        <translation>Použití: zelk-alarm [VOLBA]
Malý budík: jednorázové denní budíky i opakované, ve zvolené dny v týdnu, se zvukem a zprávou
s obrázkem.

Spuštění programu:
  --minimized         Spustit minimalizovaně (do oznamovací oblasti, je-li tato volba zapnutá).

Dotazy na běžící program (u --next a --list na soubor nastavení, pokud program neběží):
  --next              Vypsat další zvonění: místní datum a čas (ISO 8601), tabulátor, celé sekundy
                      do něj, tabulátor, jeho zprávu. Pokud nic nenastává, nic nevypíše a skončí
                      s kódem 1.
  --list              Vypsat každý budík na samostatný řádek: číslo jeho sekce v současném souboru
                      nastavení (- u dosud neuloženého), on nebo off, tabulátor, jeho souhrn.
  --json              S --next nebo --list: totéž ve formátu JSON.
  --preferences       Zobrazit předvolby běžícího programu.
  --reset             Znovu nastavit aktuální budík (Resetovat budík).
  --snooze[=MINUTY]   Odložit budík, jehož okno je otevřené (o dobu z volby Odložení, není-li
                      zadána jiná, 1 až 120). Odmítnuto s kódem 1, dokud běží doba čekání.
  --dismiss           Zavřít otevřené okno budíku. Odmítnuto s kódem 1, dokud běží doba čekání.
  --quit              Ukončit běžící program; vše se uloží.

  -h, --help          Zobrazit tuto nápovědu.
  -v, --version       Zobrazit verzi.

Návratové kódy: 0 hotovo; 1 nic nenastává nebo byl požadavek odmítnut; 2 chybná volba nebo
odpověď běžícího programu byla useknuta; 3 požadavek pro běžící program, ale žádný neběží.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Neplatný argument pro zakódování času</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Neplatný argument pro zakódování data</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Nelze otevřít soubor „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nelze vytvořit soubor „%1“. %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>Knihovnu %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>neznámá chyba</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>Knihovna %1 nemá funkci %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Neznámá přípona souboru obrázku (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>Obrázek nelze přečíst jako %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Neplatný metasoubor: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>obrázek má nulovou plochu</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>obrázek je příliš velký (%1 × %2 pixelů)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>toto sestavení knihovny libwmf neumí vytvářet rastrové obrázky</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>soubor není obrázek EMF, nebo je poškozený</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>obrázek EMF nelze vykreslit</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>nedostatek paměti pro vykreslení obrázku</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>data WMF končí předčasně</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>soubor není obrázek WMF, nebo je poškozený</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>nebyla nalezena žádná písma pro vykreslení obrázků WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>obrázek WMF nelze vykreslit</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: jiná kopie programu Zelk Alarm drží složku nastavení, ale neodpovídá a neskončila do %1 s.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: program Zelk Alarm neběží.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: požadavku nebylo rozumět
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: program Zelk Alarm byl požádán o ukončení, ale neskončil do %1 s.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Odložit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Během vaší nepřítomnosti</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Bez zvuku: neběží žádný zvukový server.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Bez zvuku: není k dispozici žádné zvukové výstupní zařízení.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Bez zvuku: zvukový výstup je ztlumený.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Bez zvuku: zvukový výstup má nulovou hlasitost.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Bez zvuku: chybí zvukový soubor i zvuk budíku pracovního prostředí.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Žádný budík</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Odloženo: %1 na %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Další budík za minutu</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Další budík za %n minutu</numerusform>
            <numerusform>Další budík za %n minuty</numerusform>
            <numerusform>Další budík za %n minut</numerusform>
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
        <translation> (odloženo)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%nkrát od %1)</numerusform>
            <numerusform> (%nkrát od %1)</numerusform>
            <numerusform> (%nkrát od %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Počkejte %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Zavře se za %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Není dost paměti k jeho přečtení</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Soubor nastavení „%1“ zůstal po přerušeném ukládání zkrácený. Zelk Alarm z kopie, kterou si ponechal, obnovil celý soubor ve stavu před tímto uložením.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Soubor nastavení „%1“ zůstal po přerušeném ukládání zkrácený a kopii ponechanou před tímto uložením nebylo možné obnovit (%2). Kopie je „%3“.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 je symbolický odkaz</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 patří jinému uživateli (UID %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>K %1 mají přístup ostatní uživatelé (režim %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>systém neuvádí žádnou běhovou složku</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>%1.lock nelze vytvořit: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>složka to nepovoluje</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>%1.lock nelze vytvořit</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>není bezpečné místo pro zámek, který brání spuštění druhé kopie (%1); tato kopie běží bez něj</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: běžící kopie neodpověděla
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: odpověď běžící kopie byla useknuta
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: běžící kopie nedokončila odpověď včas
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 budík</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n budík</numerusform>
            <numerusform>%n budíky</numerusform>
            <numerusform>%n budíků</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Soubor nastavení uvádí %1, ale chybí sekce %2; tento budík je vynechán.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Soubor nastavení uvádí %1, ale z jejich sekcí chybí %2 (%3 a ještě %4); tyto budíky jsou vynechány.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Soubor nastavení uvádí %1, ale chybí sekce %2; tyto budíky jsou vynechány.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Hlasitost zvuku v sekci %1, klíč &quot;SoundVolume&quot;, je %2; může být %3 až %4 %, takže tento budík hraje na %5 %.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>Náběh zvuku v sekci %1, klíč &quot;SoundFadeIn&quot;, je %2; může být 0 až %3 s, takže zvuk tohoto budíku nabíhá %4 s.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>Doba automatického zavření v sekci %1, klíč &quot;Dismiss&quot;, je %2 s; může být 0 až %3, takže tento budík zůstane, dokud nebude zavřen.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (sekce %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (sekce %1, klíč %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>Řádek %1 souboru nastavení obsahuje nulový bajt%2; tento řádek se čte jen po něj.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>Řádek %1 souboru nastavení obsahuje nulový bajt%2, stejně jako ještě jeden řádek; každý se čte jen po svůj první nulový bajt.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>Řádek %1 souboru nastavení obsahuje nulový bajt%2, stejně jako %n další řádek; každý se čte jen po svůj první nulový bajt.</numerusform>
            <numerusform>Řádek %1 souboru nastavení obsahuje nulový bajt%2, stejně jako %n další řádky; každý se čte jen po svůj první nulový bajt.</numerusform>
            <numerusform>Řádek %1 souboru nastavení obsahuje nulový bajt%2, stejně jako %n dalších řádků; každý se čte jen po svůj první nulový bajt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Počet budíků v souboru nastavení je %1, ale uchovat lze nejvýše %2; budíky za sekcí %3 jsou vynechány.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Čas se protáhnout</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;nikdy&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>Od %1 do %2 (%3), „%4“ každou %n minutu</numerusform>
            <numerusform>Od %1 do %2 (%3), „%4“ každé %n minuty</numerusform>
            <numerusform>Od %1 do %2 (%3), „%4“ každých %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>V %1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (sekce &quot;%2&quot;, klíč &quot;%3&quot; obsahuje %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Tento budík teď začíná ve výchozí čas, %1; opravte hodnotu v souboru, nebo budík upravte.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Tento budík teď končí ve výchozí čas, %1; opravte hodnotu v souboru, nebo budík upravte.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm nemůže probudit tento počítač: chybí mu oprávnění (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>Jádro tohoto počítače nemá časovače probuzení.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm nemůže probudit tento počítač: relace nemá uživatelského správce systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm nemůže probudit tento počítač: jeho systemd (%1) je starší než %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm nemůže probudit tento počítač: systemd odmítl jeho časovač probuzení.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>Hodiny tohoto počítače ho nedokážou probudit.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm nemá žádný způsob, jak probudit tento počítač.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm nemůže probudit tento počítač: jeho program pro probouzení není nainstalován.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm nemůže probudit tento počítač: jeho program pro probouzení nefunguje.</translation>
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
        <translation>Není otevřeno žádné okno budíku.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Soubor nastavení „%1“ změnil jiný program, zatímco Zelk Alarm měl vlastní změny k uložení. Zelk Alarm uložil svá nastavení do tohoto souboru a druhou verzi ponechal vedle něj jako „%2“.</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Vaše změny zůstávají zachovány, dokud Zelk Alarm běží, a program to zkusí znovu.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>Okno budíku zatím nelze zavřít: doba čekání ještě běží.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>Oznámení o zmeškaných budících nelze odložit.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>Budík zatím nelze odložit: doba čekání ještě běží.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Nehraje žádný zvuk.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Odložené budíky nelze uchovat přes opětovné spuštění: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Odložené budíky uchované z minulého běhu nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Budíky, které nastaly, když Zelk Alarm neběžel, nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Budíky, které nastanou, když Zelk Alarm neběží, nelze uchovat: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm se spustí s výchozím nastavením a při ukončení ponechá tento soubor beze změny, takže nic, co teď změníte, se neuloží.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Soubor nastavení změnil jiný program a teď ho nelze přečíst. Zelk Alarm pokračuje s dosavadním nastavením a ponechá tento soubor beze změny, takže nic, co teď změníte, se neuloží, dokud soubor nepůjde znovu přečíst.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Všechny obrázky</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Obrázky JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Obrázky PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Obrázky BMP</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Zvukové soubory</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Soubory WAVE</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Tento budík byl během úprav odstraněn, takže ho nelze uložit</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>Budík nebyl uložen: „%1“ v poli %2 není čas. Zadejte ho jako 7:30, 07:30, 730 nebo 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Přehrát zvuk</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Podrobnosti budíku</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Čas začátku signálů budíku</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Opakovat po</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Opakovat po tolika minutách</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Čas konce signálů budíku</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>Út</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>St</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>Čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Vizuální upozornění</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Zobrazit okno</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Automaticky zavřít</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Má se okno tohoto budíku samo zavřít?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Zpráva budíku</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Automaticky zavřít po tolika sekundách</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Náhled obrázku</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Soubor obrázku</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Vybrat soubor obrázku</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Přehrávat zvuk</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Zvukový soubor</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Vybrat zvukový soubor</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Opakovat zvuk</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Přehrávat zvuk stále dokola, dokud se na budík nezareaguje</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Hlasitost v procentech</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Náběh</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>Náběh během tolika sekund</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Zesilovat z ticha na nastavenou hlasitost během tolika sekund (0: hned)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Probudit počítač</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Probudit počítač z uspání minutu před tímto budíkem</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Vrátit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Ponechat budík, jak byl (Esc)</translation>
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
        <translation>Není žádný budík k zobrazení</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Počkejte</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>Obrázek je prázdný</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>Obrázek „%1“ budíku „%2“ nelze zobrazit: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Další budík za %n minutu</numerusform>
            <numerusform>Další budík za %n minuty</numerusform>
            <numerusform>Další budík za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Odložit</translation>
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
        <translation>Další zvonění vybraného budíku: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Budíky</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Přidat budík (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Upravit vybraný budík (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Odebrat vybraný budík (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Vyzkoušet</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Nechat vybraný budík zazvonit za půl sekundy</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Další příkazy</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Během vaší nepřítomnosti</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Zmeškané budíky</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Resetovat budík</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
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
        <translation>&amp;Minimalizovat</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>&amp;Resetovat budík</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>&amp;Zrušit odložení</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>Zas&amp;tavit zvuk</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Předvolby</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>Spouštět s r&amp;elací</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončit</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>Název souboru „%1“ obsahuje zalomení řádku, které Zelk Alarm nedokáže uchovat. Soubor přejmenujte, nebo vyberte jiný.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Čas dalšího budíku</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Čas do dalšího budíku</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Okno</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Co zobrazuje okno programu Zelk Alarm?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Panel úloh</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Co zobrazuje panel úloh u programu Zelk Alarm?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Budík v popředí</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>Má se budík prosadit do popředí před okna ostatních aplikací?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Neodbytný</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Má vás Zelk Alarm neodbytně vyrušovat?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Má se Zelk Alarm minimalizovat do oznamovací oblasti místo na panel úloh?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Doba čekání</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Zabrání okamžitému zavření budíku.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Doba čekání v sekundách</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Odložení</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Jak dlouho tlačítko Odložit v okně budíku čeká, než budík znovu zazvoní.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Odložení v minutách</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Posílat oznámení</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Posílat každý budík také do oznámení pracovního prostředí.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>&amp;Zvonit po dobu</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Jak dlouho opakovaný zvuk hraje, než sám přestane.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Doba zvonění v minutách</translation>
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
        <translation>Předvolby programu Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Zvýšit</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Snížit</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Volby vypíše příkaz „zelk-alarm --help“.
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
            <numerusform>%1 bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Soubor je větší než %1</translation>
    </message>
</context>
</TS>
