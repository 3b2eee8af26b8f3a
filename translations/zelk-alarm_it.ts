<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Il percorso del programma è vuoto</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Il percorso del programma contiene un carattere di controllo (%1), che una voce di avvio automatico non può contenere</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze accetta un numero di minuti da %1 a %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>L&apos;opzione «%1» non accetta valori.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Si può chiedere solo una tra --%1 alla volta.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json va usato con --next o --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized avvia il programma; non va usato con altre richieste.</translation>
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
        <translation>Uso: zelk-alarm [OPZIONE]
Una piccola sveglia: allarmi giornalieri singoli e allarmi che si ripetono, nei giorni della
settimana scelti, con un suono e un messaggio con un&apos;immagine.

Avvio della sveglia:
  --minimized         Avvia minimizzato (nell&apos;area di notifica se quell&apos;opzione è attiva).

Domande alla sveglia in esecuzione (o, per --next e --list, al file delle impostazioni se non ce
n&apos;è una in esecuzione):
  --next              Stampa il prossimo allarme: data e ora locali (ISO 8601), una tabulazione, i
                      secondi interi che mancano, una tabulazione, il suo messaggio. Stato di
                      uscita 1, senza output, se non c&apos;è nessun allarme in programma.
  --list              Stampa ogni allarme su una riga: il numero della sua sezione nel file delle
                      impostazioni così com&apos;è (- per uno non ancora salvato), attivo o disattivo,
                      una tabulazione, il suo riepilogo.
  --json              Con --next o --list: lo stesso in JSON.
  --preferences       Mostra le preferenze della sveglia in esecuzione.
  --reset             Riarma l&apos;allarme attuale (Reimposta allarme).
  --snooze[=MINUTI]   Pospone l&apos;allarme la cui finestra è aperta (per la durata dell&apos;opzione Posponi
                      se non indicata, da 1 a 120). Rifiutato, con stato 1, mentre scorre il suo
                      tempo di attesa.
  --dismiss           Chiude la finestra dell&apos;allarme aperta. Rifiutato, con stato 1, mentre scorre
                      il suo tempo di attesa.
  --quit              Termina la sveglia in esecuzione; tutto viene salvato.

  -h, --help          Mostra questo aiuto.
  -v, --version       Mostra la versione.

Stato di uscita: 0 fatto; 1 nessun allarme in programma, o la richiesta è stata rifiutata;
2 un&apos;opzione errata, o la risposta della sveglia in esecuzione si è interrotta; 3 una richiesta
per la sveglia in esecuzione, e nessuna è in esecuzione.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argomento non valido per la codifica di un orario</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argomento non valido per la codifica di una data</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>Impossibile caricare la libreria %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>La libreria %1 non ha la funzione %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Estensione del file immagine sconosciuta (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>Impossibile leggere l&apos;immagine come %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Metafile non valido: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>l&apos;immagine non ha superficie</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>l&apos;immagine è troppo grande (%1 x %2 pixel)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>questa build di libwmf non può produrre immagini raster</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>il file non è un&apos;immagine EMF, o è danneggiato</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>impossibile disegnare l&apos;immagine EMF</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>memoria insufficiente per disegnare l&apos;immagine</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>i dati WMF terminano troppo presto</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>il file non è un&apos;immagine WMF, o è danneggiato</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>non è stato trovato alcun carattere con cui disegnare le immagini WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>impossibile disegnare l&apos;immagine WMF</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: un&apos;altra copia di Zelk Alarm occupa la cartella delle impostazioni ma non risponde, e non è terminata entro %1 secondi.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm non è in esecuzione.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: la richiesta non è stata compresa
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: è stato chiesto a Zelk Alarm di terminare, ma non è terminato entro %1 secondi.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Posponi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Mentre eri assente</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Nessun suono: nessun server audio è in esecuzione.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Nessun suono: non c&apos;è alcun dispositivo di uscita audio.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Nessun suono: l&apos;uscita audio è silenziata.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Nessun suono: l&apos;uscita audio ha il volume a zero.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Nessun suono: nessun file audio, e manca il suono d&apos;allarme del desktop.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Nessun allarme</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Posposto: %1 alle %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Prossimo allarme tra 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Prossimo allarme tra %n minuto</numerusform>
            <numerusform>Prossimo allarme tra %n minuti</numerusform>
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
        <translation> (posposto)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n volta dalle %1)</numerusform>
            <numerusform> (%n volte dalle %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Attendi %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Chiusura automatica tra %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Memoria insufficiente per leggerlo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; è rimasto incompleto per un salvataggio interrotto. Zelk Alarm ha ripristinato l&apos;intero file com&apos;era prima di quel salvataggio, dalla copia che aveva conservato.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; è rimasto incompleto per un salvataggio interrotto, e non è stato possibile ripristinare la copia conservata prima di quel salvataggio (%2). La copia è &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 appartiene a un altro utente (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 è accessibile ad altri utenti (modo %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>il sistema non indica alcuna cartella di runtime</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>impossibile creare %1.lock: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>la cartella non lo consente</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>impossibile creare %1.lock</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>nessun posto sicuro per il blocco che impedisce l&apos;avvio di una seconda copia (%1); questa copia funziona senza</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: la copia in esecuzione non ha risposto
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: la risposta della copia in esecuzione è stata troncata
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: la copia in esecuzione non ha completato la risposta in tempo
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 allarme</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n allarme</numerusform>
            <numerusform>%n allarmi</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Il file delle impostazioni elenca %1, ma la sezione %2 manca; quell&apos;allarme viene tralasciato.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Il file delle impostazioni elenca %1, ma mancano %2 delle loro sezioni (%3 e altre %4); quegli allarmi vengono tralasciati.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Il file delle impostazioni elenca %1, ma mancano le sezioni %2; quegli allarmi vengono tralasciati.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Il volume del suono nella sezione %1, chiave &quot;SoundVolume&quot;, è %2; può andare dal %3 al %4 percento, quindi quell&apos;allarme suona al %5 percento.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>La dissolvenza in entrata nella sezione %1, chiave &quot;SoundFadeIn&quot;, è %2; può andare da 0 a %3 secondi, quindi il suono di quell&apos;allarme sale in %4 secondi.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>Il tempo di chiusura automatica nella sezione %1, chiave &quot;Dismiss&quot;, è di %2 secondi; può andare da 0 a %3, quindi quell&apos;allarme resta finché non viene chiuso.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (sezione %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (sezione %1, chiave %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>La riga %1 del file delle impostazioni contiene un byte nullo%2; quella riga viene letta solo fino a esso.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>La riga %1 del file delle impostazioni contiene un byte nullo%2, e così un&apos;altra riga; ciascuna viene letta solo fino al suo primo byte nullo.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>La riga %1 del file delle impostazioni contiene un byte nullo%2, e così altre %n riga; ciascuna viene letta solo fino al suo primo byte nullo.</numerusform>
            <numerusform>La riga %1 del file delle impostazioni contiene un byte nullo%2, e così altre %n righe; ciascuna viene letta solo fino al suo primo byte nullo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Il file delle impostazioni contiene %1 allarmi, ma se ne possono conservare al massimo %2; quelli dopo la sezione %3 vengono tralasciati.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>È ora di sgranchirsi</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;mai&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>Dalle %1 alle %2, %3, &quot;%4&quot; ogni %n minuto</numerusform>
            <numerusform>Dalle %1 alle %2, %3, &quot;%4&quot; ogni %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (la sezione &quot;%2&quot;, chiave &quot;%3&quot;, contiene %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Quell&apos;allarme ora inizia al suo orario predefinito, %1; correggi il valore nel file o modifica l&apos;allarme.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Quell&apos;allarme ora termina al suo orario predefinito, %1; correggi il valore nel file o modifica l&apos;allarme.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm non può riattivare questo computer: manca il permesso (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>Il kernel di questo computer non ha timer di riattivazione.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm non può riattivare questo computer: la sessione non ha un gestore utente di systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm non può riattivare questo computer: il suo systemd (%1) è precedente alla versione %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm non può riattivare questo computer: systemd ha rifiutato il suo timer di riattivazione.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>L&apos;orologio di questo computer non può riattivarlo.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm non ha modo di riattivare questo computer.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm non può riattivare questo computer: il suo programma di riattivazione non è installato.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm non può riattivare questo computer: il suo programma di riattivazione non funziona.</translation>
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
        <translation>Nessuna finestra di allarme è aperta.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; è stato modificato da un altro programma mentre Zelk Alarm aveva modifiche proprie da salvare. Zelk Alarm ha salvato le sue impostazioni in quel file e ha conservato l&apos;altra versione accanto a esso come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Le tue modifiche vengono conservate finché Zelk Alarm è in esecuzione, e il salvataggio verrà ritentato.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>La finestra dell&apos;allarme non può ancora essere chiusa: il suo tempo di attesa sta ancora scorrendo.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>L&apos;avviso degli allarmi persi non può essere posposto.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>L&apos;allarme non può ancora essere posposto: il suo tempo di attesa sta ancora scorrendo.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Nessun suono in riproduzione.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Gli allarmi posposti non possono essere conservati dopo un riavvio: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Impossibile leggere gli allarmi posposti conservati dall&apos;ultima esecuzione: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Impossibile leggere ciò che è scaduto mentre Zelk Alarm non era in esecuzione: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Impossibile conservare ciò che scade mentre Zelk Alarm non è in esecuzione: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm si avvia con le impostazioni predefinite e lascia quel file com&apos;è quando termina, quindi nulla di ciò che modifichi ora viene salvato.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Il file delle impostazioni è stato modificato da un altro programma e ora non può essere letto. Zelk Alarm continua con le impostazioni che aveva e lascia quel file com&apos;è, quindi nulla di ciò che modifichi ora viene salvato finché il file non potrà essere letto di nuovo.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Immagini bitmap</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>File WAVE</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Questo allarme è stato rimosso mentre veniva modificato, quindi non può essere salvato</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>L&apos;allarme non è stato salvato: &quot;%1&quot; in %2 non è un orario. Scrivilo come 7:30, 07:30, 730 o 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Riproduci il suono</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Dettagli dell&apos;allarme</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Ora di inizio dei segnali dell&apos;allarme</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Ripeti ogni tanti minuti</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Ora di fine dei segnali dell&apos;allarme</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Ripetuto</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Avviso visivo</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Chiusura automatica</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Questo allarme deve chiudersi da solo?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Messaggio dell&apos;allarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Chiusura automatica dopo tanti secondi</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Scegli un file immagine</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Avviso sonoro</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Riproduci suono</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Scegli un file audio</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Ripeti suono</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Riproduci il suono più e più volte finché non si risponde all&apos;allarme</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume in percentuale</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>Dissolvenza in entrata in tanti secondi</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Passa dal silenzio al volume in tanti secondi (0: subito)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Riattiva il computer</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Riattiva il computer dalla sospensione un minuto prima di questo allarme</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Lascia l&apos;allarme com&apos;era (Esc)</translation>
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
        <translation>Nessun allarme da mostrare</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>L&apos;immagine è vuota</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>Impossibile mostrare l&apos;immagine &quot;%1&quot; dell&apos;allarme &quot;%2&quot;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Prossimo allarme tra %n minuto</numerusform>
            <numerusform>Prossimo allarme tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponi</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Prossimo squillo dell&apos;allarme selezionato: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Aggiungi un allarme (Ins, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Modifica l&apos;allarme selezionato (Invio, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Rimuovi l&apos;allarme selezionato (Canc)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Fai suonare l&apos;allarme selezionato tra mezzo secondo</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Altri comandi</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Mentre eri assente</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Allarmi persi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Reimposta allarme</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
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
        <translation>&amp;Minimizza</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>Re&amp;imposta allarme</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>&amp;Annulla posposizione</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>&amp;Ferma suono</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>Avvia con la &amp;sessione</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>Il nome del file &quot;%1&quot; contiene un a capo, che Zelk Alarm non può conservare. Rinomina il file o scegline un altro.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Ora del prossimo allarme</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Tempo al prossimo allarme</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Cosa viene mostrato nella finestra di Zelk Alarm?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Barra delle applicazioni</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Cosa mostra Zelk Alarm nella barra delle applicazioni?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Allarme in primo piano</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>L&apos;allarme si impone davanti alle altre applicazioni?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Insistente</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Zelk Alarm ti interrompe in modo insistente?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizza nel vassoio</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Zelk Alarm deve essere minimizzato nel vassoio di sistema invece che nella barra delle applicazioni?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Tempo di attesa</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Impedisce di chiudere subito un allarme.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Tempo di attesa in secondi</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Posponi</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Quanto attende «Posponi» in una finestra di allarme prima che l&apos;allarme suoni di nuovo.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Posponi, in minuti</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Notifica al desktop</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Invia ogni allarme anche alle notifiche del desktop.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>&amp;Durata suono</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Quanto suona un suono ripetuto prima di fermarsi da solo.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Durata suono, in minuti</translation>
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
        <translation>Preferenze di Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Prova «zelk-alarm --help» per le opzioni.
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
            <numerusform>%1 byte</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Il file è più grande di %1</translation>
    </message>
</context>
</TS>
