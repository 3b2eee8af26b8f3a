<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>Le chemin du programme est vide</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>Le chemin du programme contient un caractère de contrôle (%1), qu&apos;une entrée de démarrage automatique ne peut pas contenir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze attend un nombre de minutes de %1 à %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>L&apos;option «&#xa0;%1&#xa0;» ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Une seule des options --%1 peut être demandée à la fois.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json s&apos;utilise avec --next ou --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized démarre le programme&#xa0;; il ne s&apos;utilise avec aucune demande.</translation>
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
        <translation>Utilisation : zelk-alarm [OPTION]
Un petit réveil : alarmes quotidiennes simples ou répétées, les jours de la semaine choisis, avec un
son et un message accompagné d&apos;une image.

Démarrer le réveil :
  --minimized         Démarrer réduit (dans la zone de notification si cette option est activée).

Interroger le réveil lancé (pour --next et --list, le fichier de configuration s&apos;il ne tourne pas) :
  --next              Afficher la prochaine sonnerie : date et heure locales (ISO 8601), une
                      tabulation, les secondes entières jusqu&apos;à elle, une tabulation, son message.
                      Code de sortie 1, sans rien afficher, si rien n&apos;est prévu.
  --list              Afficher chaque alarme sur une ligne : le numéro de sa section dans le fichier
                      de configuration tel qu&apos;il est (- pour une alarme pas encore enregistrée),
                      on ou off, une tabulation, son résumé.
  --json              Avec --next ou --list : la même chose en JSON.
  --preferences       Afficher les préférences du réveil en cours.
  --reset             Réarmer l&apos;alarme actuelle (Réarmer l&apos;alarme).
  --snooze[=MINUTES]  Reporter l&apos;alarme dont la boîte de dialogue est ouverte (de la durée de
                      l&apos;option Rappel si rien n&apos;est indiqué, de 1 à 120). Refusé, avec le code 1,
                      tant que son temps d&apos;attente court.
  --dismiss           Fermer la boîte de dialogue d&apos;alarme ouverte. Refusé, avec le code 1, tant
                      que son temps d&apos;attente court.
  --quit              Arrêter le réveil en cours ; tout est enregistré.

  -h, --help          Afficher cette aide.
  -v, --version       Afficher la version.

Codes de sortie : 0 fait ; 1 rien n&apos;est prévu, ou la demande a été refusée ; 2 une option erronée,
ou la réponse du réveil en cours a été coupée ; 3 une demande pour le réveil en cours, et aucun ne
tourne.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour le codage de l&apos;heure</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour le codage de la date</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>La bibliothèque %1 ne peut pas être chargée&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>La bibliothèque %1 n&apos;a pas de fonction %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extension de fichier d&apos;image inconnue (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>L&apos;image ne peut pas être lue comme %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Métafichier non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>l&apos;image n&apos;a pas de surface</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>l&apos;image est trop grande (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>cette version de libwmf ne peut pas produire d&apos;images matricielles</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>le fichier n&apos;est pas une image EMF, ou il est endommagé</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>l&apos;image EMF ne peut pas être dessinée</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>pas assez de mémoire pour dessiner l&apos;image</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>les données WMF se terminent trop tôt</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>le fichier n&apos;est pas une image WMF, ou il est endommagé</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>aucune police n&apos;a été trouvée pour dessiner les images WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>l&apos;image WMF ne peut pas être dessinée</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm&#xa0;: une autre instance de Zelk Alarm occupe le dossier de configuration mais ne répond pas, et ne s&apos;est pas terminée en %1 secondes.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm : Zelk Alarm n&apos;est pas en cours d&apos;exécution.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm : la demande n&apos;a pas été comprise
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm : Zelk Alarm a reçu la demande de se terminer, mais ne s&apos;est pas terminé en %1 secondes.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Pendant votre absence</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Pas de son&#xa0;: aucun serveur audio n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Pas de son&#xa0;: il n&apos;y a aucun périphérique de sortie audio.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Pas de son&#xa0;: la sortie audio est coupée.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Pas de son&#xa0;: le volume de la sortie audio est à zéro.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Pas de son&#xa0;: aucun fichier son, et le son d&apos;alarme du bureau est absent.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Reportée&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Prochaine alarme dans 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Prochaine alarme dans %n minute</numerusform>
            <numerusform>Prochaine alarme dans %n minutes</numerusform>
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
        <translation> (reportée)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n fois depuis %1)</numerusform>
            <numerusform> (%n fois depuis %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Attendre %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Fermeture auto dans %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>La mémoire est insuffisante pour le lire</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>Le fichier de configuration «&#xa0;%1&#xa0;» a été tronqué par un enregistrement interrompu. Zelk Alarm a remis tout le fichier tel qu&apos;il était avant cet enregistrement, à partir de la copie qu&apos;il avait conservée.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>Le fichier de configuration «&#xa0;%1&#xa0;» a été tronqué par un enregistrement interrompu, et la copie conservée avant cet enregistrement n&apos;a pas pu être remise en place (%2). La copie est «&#xa0;%3&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 appartient à un autre utilisateur (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 est ouvert aux autres utilisateurs (mode %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>le système n&apos;indique aucun dossier d&apos;exécution</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>%1.lock ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>le dossier le refuse</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>%1.lock ne peut pas être créé</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>aucun emplacement sûr pour le verrou qui empêche une deuxième instance de démarrer (%1)&#xa0;; cette instance fonctionne sans lui</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm : l&apos;instance en cours n&apos;a pas répondu
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm : la réponse de l&apos;instance en cours a été coupée
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm : l&apos;instance en cours n&apos;a pas fini sa réponse à temps
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 alarme</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n alarme</numerusform>
            <numerusform>%n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>Le fichier de configuration indique %1, mais la section %2 est absente&#xa0;; cette alarme est ignorée.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>Le fichier de configuration indique %1, mais %2 de leurs sections sont absentes (%3 et %4 autres)&#xa0;; ces alarmes sont ignorées.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>Le fichier de configuration indique %1, mais les sections %2 sont absentes&#xa0;; ces alarmes sont ignorées.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>Le volume sonore dans la section %1, clé &quot;SoundVolume&quot;, vaut %2&#xa0;; il peut aller de %3 à %4&#xa0;%, cette alarme sonne donc à %5&#xa0;%.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>Le fondu d&apos;entrée dans la section %1, clé &quot;SoundFadeIn&quot;, vaut %2&#xa0;; il peut aller de 0 à %3 secondes, le son de cette alarme monte donc en %4 secondes.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>Le délai de fermeture automatique dans la section %1, clé &quot;Dismiss&quot;, vaut %2 secondes&#xa0;; il peut aller de 0 à %3, cette alarme reste donc affichée jusqu&apos;à ce qu&apos;on la ferme.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (section %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (section %1, clé %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>La ligne %1 du fichier de configuration contient un octet nul%2&#xa0;; cette ligne n&apos;est lue que jusqu&apos;à lui.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>La ligne %1 du fichier de configuration contient un octet nul%2, de même qu&apos;une autre ligne&#xa0;; chacune n&apos;est lue que jusqu&apos;à son premier octet nul.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>La ligne %1 du fichier de configuration contient un octet nul%2, de même que %n autre ligne&#xa0;; chacune n&apos;est lue que jusqu&apos;à son premier octet nul.</numerusform>
            <numerusform>La ligne %1 du fichier de configuration contient un octet nul%2, de même que %n autres lignes&#xa0;; chacune n&apos;est lue que jusqu&apos;à son premier octet nul.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>Le fichier de configuration contient %1 alarmes, mais %2 au plus peuvent être conservées&#xa0;; celles qui suivent la section %3 sont ignorées.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>C&apos;est l&apos;heure de s&apos;étirer</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;jamais&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>De %1 à %2, %3, &quot;%4&quot; à intervalles de %n minute</numerusform>
            <numerusform>De %1 à %2, %3, &quot;%4&quot; à intervalles de %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>À %1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (la section &quot;%2&quot;, clé &quot;%3&quot;, contient %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Cette alarme commence désormais à son heure par défaut, %1&#xa0;; corrigez la valeur dans le fichier ou modifiez l&apos;alarme.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Cette alarme se termine désormais à son heure par défaut, %1&#xa0;; corrigez la valeur dans le fichier ou modifiez l&apos;alarme.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm ne peut pas réveiller cet ordinateur&#xa0;: il n&apos;a pas l&apos;autorisation (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>Le noyau de cet ordinateur n&apos;a pas de minuteries de réveil.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm ne peut pas réveiller cet ordinateur&#xa0;: la session n&apos;a pas de gestionnaire utilisateur systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm ne peut pas réveiller cet ordinateur&#xa0;: sa version de systemd (%1) est antérieure à %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm ne peut pas réveiller cet ordinateur&#xa0;: systemd a refusé sa minuterie de réveil.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>L&apos;horloge de cet ordinateur ne peut pas le réveiller.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm n&apos;a aucun moyen de réveiller cet ordinateur.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm ne peut pas réveiller cet ordinateur&#xa0;: son programme de réveil n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm ne peut pas réveiller cet ordinateur&#xa0;: son programme de réveil ne fonctionne pas.</translation>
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
        <translation>Aucune boîte de dialogue d&apos;alarme n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Le fichier de configuration «&#xa0;%1&#xa0;» a été modifié par un autre programme alors que Zelk Alarm avait ses propres modifications à enregistrer. Zelk Alarm a enregistré ses paramètres dans ce fichier et a conservé l&apos;autre version à côté sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Vos modifications sont conservées tant que Zelk Alarm tourne, et il réessaie.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>La boîte de dialogue d&apos;alarme ne peut pas encore être fermée&#xa0;: son temps d&apos;attente court encore.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>L&apos;avis des alarmes manquées ne peut pas être reporté.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>L&apos;alarme ne peut pas encore être reportée&#xa0;: son temps d&apos;attente court encore.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Aucun son n&apos;est en cours de lecture.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Les alarmes reportées ne peuvent pas être conservées après un redémarrage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Les alarmes reportées conservées depuis la dernière exécution ne peuvent pas être lues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Ce qui est arrivé à échéance pendant que Zelk Alarm ne tournait pas ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Ce qui arrivera à échéance pendant que Zelk Alarm ne tourne pas ne peut pas être conservé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm démarre avec ses paramètres par défaut et laisse ce fichier tel quel en se terminant, donc rien de ce que vous modifiez maintenant n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Le fichier de configuration a été modifié par un autre programme et ne peut pas être lu pour l&apos;instant. Zelk Alarm continue avec les paramètres qu&apos;il avait et laisse ce fichier tel quel, donc rien de ce que vous modifiez maintenant n&apos;est enregistré tant que le fichier ne peut pas être relu.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Fichiers son</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Fichiers Wave</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Cette alarme a été supprimée pendant sa modification, elle ne peut donc pas être enregistrée</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>L&apos;alarme n&apos;a pas été enregistrée&#xa0;: «&#xa0;%1&#xa0;» dans %2 n&apos;est pas une heure. Saisissez-la sous la forme 7:30, 07:30, 730 ou 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Jouer le son</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Détails de l&apos;alarme</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Heure à laquelle l&apos;alarme commence à sonner</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Intervalle de répétition en minutes</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Heure à laquelle l&apos;alarme cesse de sonner</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Répétition</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Alerte visuelle</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Afficher la boîte de dialogue</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Fermeture auto</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Cette alarme doit-elle se fermer automatiquement&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Message de l&apos;alarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Délai de fermeture automatique en secondes</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Répéter le son</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Jouer le son en boucle jusqu&apos;à ce que l&apos;on réponde à l&apos;alarme</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume en pourcentage</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Fondu d&apos;entrée</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>Durée du fondu d&apos;entrée en secondes</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Secondes pour passer du silence au volume choisi (0&#xa0;: immédiatement)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Réveiller l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Sortir l&apos;ordinateur de la mise en veille une minute avant cette alarme</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Laisser l&apos;alarme telle qu&apos;elle était (Échap)</translation>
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
        <translation>Il n&apos;y a aucune alarme à afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>L&apos;image est vide</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>L&apos;image «&#xa0;%1&#xa0;» de l&apos;alarme «&#xa0;%2&#xa0;» ne peut pas être affichée&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Prochaine alarme dans %n minute</numerusform>
            <numerusform>Prochaine alarme dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Rappel</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Prochaine sonnerie de l&apos;alarme sélectionnée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Ajouter une alarme (Inser, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Modifier l&apos;alarme sélectionnée (Entrée, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Supprimer l&apos;alarme sélectionnée (Suppr)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Faire sonner l&apos;alarme sélectionnée dans une demi-seconde</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Plus de commandes</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Pendant votre absence</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the heading, %2 the missed alarms, each after a semicolon</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between missed alarms</comment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>forms::TMain_Form</name>
    <message>
        <source>Reset</source>
        <extracomment>The clock window&apos;s button that resets the alarm (it shows the alarm&apos;s status instead)</extracomment>
        <translation>Réarmer</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Réarmer l&apos;alarme</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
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
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Res&amp;taurer</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>Réar&amp;mer l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>&amp;Annuler le rappel</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>Arrêter le &amp;son</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>&amp;Démarrer avec la session</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» contient un saut de ligne, que Zelk Alarm ne peut pas conserver. Renommez le fichier ou choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Heure de la prochaine alarme</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Temps avant la prochaine alarme</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Qu&apos;affiche la fenêtre de Zelk Alarm&#xa0;?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Barre des tâches</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>Qu&apos;affiche la barre des tâches pour Zelk Alarm&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Alarme au premier plan</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>L&apos;alarme passe-t-elle devant les autres applications&#xa0;?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Insistant</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Zelk Alarm vous interrompt-il avec insistance&#xa0;?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Zelk Alarm doit-il se réduire dans la zone de notification plutôt que dans la barre des tâches&#xa0;?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Temps d&apos;attente</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Empêche de fermer une alarme immédiatement.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Temps d&apos;attente en secondes</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Durée pendant laquelle le bouton Rappel d&apos;une boîte de dialogue d&apos;alarme attend avant que l&apos;alarme sonne à nouveau.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Rappel en minutes</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Notifier le bureau</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Envoyer aussi chaque alarme aux notifications du bureau.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>&amp;Durée de sonnerie</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Durée pendant laquelle un son répété joue avant de s&apos;arrêter de lui-même.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Durée de sonnerie en minutes</translation>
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
        <translation>Préférences de Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm&#xa0;: %1
Saisissez «&#xa0;zelk-alarm --help&#xa0;» pour voir les options.
</translation>
    </message>
</context>
<context>
    <name>qzFILE</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>Le fichier dépasse %1</translation>
    </message>
</context>
</TS>
