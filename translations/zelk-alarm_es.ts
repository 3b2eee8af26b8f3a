<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>La ruta del programa está vacía</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>La ruta del programa contiene un carácter de control (%1), que una entrada de inicio automático no puede contener</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze admite un número de minutos de %1 a %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>La opción «%1» no admite ningún valor.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Solo se puede pedir una de las opciones --%1 a la vez.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json va con --next o --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized inicia el programa; no va con ninguna petición.</translation>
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
        <translation>Uso: zelk-alarm [OPCIÓN]
Un pequeño despertador: alarmas diarias únicas y alarmas que se repiten, en los días de la semana
elegidos, con un sonido y un mensaje con una imagen.

Iniciar el reloj:
  --minimized         Iniciar minimizado (en el área de notificación si esa opción está activada).

Preguntar al reloj en ejecución (o, para --next y --list, al archivo de configuración si no hay
ninguno en ejecución):
  --next              Mostrar la próxima alarma: fecha y hora locales (ISO 8601), un tabulador, los
                      segundos enteros que faltan, un tabulador y su mensaje. Estado de salida 1,
                      sin nada impreso, si no hay ninguna alarma pendiente.
  --list              Mostrar cada alarma en una línea: el número de su sección en el archivo de
                      configuración tal como está (- si aún no se ha guardado), activada o
                      desactivada, un tabulador y su resumen.
  --json              Con --next o --list: lo mismo en JSON.
  --preferences       Mostrar las preferencias del reloj en ejecución.
  --reset             Rearmar la alarma actual (Restablecer alarma).
  --snooze[=MINUTOS]  Posponer la alarma cuyo diálogo está abierto (lo que indique la opción
                      Posponer si no se dan los minutos, de 1 a 120). Se rechaza, con estado 1,
                      mientras corre su tiempo de espera.
  --dismiss           Cerrar el diálogo de alarma abierto. Se rechaza, con estado 1, mientras corre
                      su tiempo de espera.
  --quit              Terminar el reloj en ejecución; se guarda todo.

  -h, --help          Mostrar esta ayuda.
  -v, --version       Mostrar la versión.

Estado de salida: 0 hecho; 1 nada pendiente, o se rechazó la petición; 2 una opción incorrecta, o
se cortó la respuesta del reloj en ejecución; 3 una petición para el reloj en ejecución, y no hay
ninguno en ejecución.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento no válido al codificar una hora</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento no válido al codificar una fecha</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>No se puede cargar la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>La biblioteca %1 no tiene la función %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>No se puede leer la imagen como %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Metarchivo no válido: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>la imagen no tiene superficie</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>la imagen es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>esta compilación de libwmf no puede producir imágenes de mapa de bits</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>el archivo no es una imagen EMF o está dañado</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>no se puede dibujar la imagen EMF</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>no hay memoria suficiente para dibujar la imagen</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>los datos WMF terminan antes de tiempo</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>el archivo no es una imagen WMF o está dañado</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>no se encontraron tipos de letra con los que dibujar imágenes WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>no se puede dibujar la imagen WMF</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: otra copia de Zelk Alarm tiene la carpeta de configuración pero no responde, y no terminó en %1 segundos.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm no se está ejecutando.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: no se entendió la solicitud
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: se pidió a Zelk Alarm que terminara, pero no terminó en %1 segundos.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Mientras estaba ausente</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Sin sonido: no hay ningún servidor de audio en ejecución.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Sin sonido: no hay ningún dispositivo de salida de audio.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Sin sonido: la salida de sonido está silenciada.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Sin sonido: la salida de sonido tiene el volumen a cero.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Sin sonido: no hay archivo de sonido y falta el sonido de alarma del escritorio.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Sin alarmas</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Pospuesta: %1 a las %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Próxima alarma en 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Próxima alarma en %n minuto</numerusform>
            <numerusform>Próxima alarma en %n minutos</numerusform>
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
        <translation> (pospuesta)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n vez desde las %1)</numerusform>
            <numerusform> (%n veces desde las %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Espere %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Cierre automático en %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>No hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>El archivo de configuración &quot;%1&quot; quedó incompleto por un guardado interrumpido. Zelk Alarm restauró el archivo entero tal como estaba antes de ese guardado, a partir de la copia que había conservado.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>El archivo de configuración &quot;%1&quot; quedó incompleto por un guardado interrumpido, y no se pudo restaurar la copia conservada antes de ese guardado (%2). La copia es &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 pertenece a otro usuario (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 está abierto a otros usuarios (modo %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>el sistema no indica ninguna carpeta de ejecución</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>no se puede crear %1.lock: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>la carpeta no lo permite</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>no se puede crear %1.lock</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>no hay un lugar seguro para el bloqueo que impide que se inicie una segunda copia (%1); esta copia se ejecuta sin él</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: la copia en ejecución no respondió
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: la respuesta de la copia en ejecución quedó cortada
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: la copia en ejecución no terminó su respuesta a tiempo
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 alarma</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n alarma</numerusform>
            <numerusform>%n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>El archivo de configuración indica %1, pero falta la sección %2; esa alarma se omite.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>El archivo de configuración indica %1, pero faltan %2 de sus secciones (%3 y %4 más); esas alarmas se omiten.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>El archivo de configuración indica %1, pero faltan las secciones %2; esas alarmas se omiten.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>El volumen del sonido en la sección %1, clave &quot;SoundVolume&quot;, es %2; puede ir del %3 al %4 por ciento, así que esa alarma suena al %5 por ciento.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>El aumento gradual en la sección %1, clave &quot;SoundFadeIn&quot;, es %2; puede ir de 0 a %3 segundos, así que el sonido de esa alarma aumenta durante %4 segundos.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>El tiempo de cierre automático en la sección %1, clave &quot;Dismiss&quot;, es de %2 segundos; puede ir de 0 a %3, así que esa alarma permanece hasta que se cierre.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (sección %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (sección %1, clave %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>La línea %1 del archivo de configuración contiene un byte nulo%2; esa línea solo se lee hasta él.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>La línea %1 del archivo de configuración contiene un byte nulo%2, y también 1 línea más; cada una solo se lee hasta su primer byte nulo.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>La línea %1 del archivo de configuración contiene un byte nulo%2, y también %n línea más; cada una solo se lee hasta su primer byte nulo.</numerusform>
            <numerusform>La línea %1 del archivo de configuración contiene un byte nulo%2, y también %n líneas más; cada una solo se lee hasta su primer byte nulo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>El archivo de configuración contiene %1 alarmas, pero solo se pueden conservar %2 como máximo; se omiten las que siguen a la sección %3.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Hora de estirarse</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;nunca&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>De %1 a %2, %3, &quot;%4&quot; cada %n minuto</numerusform>
            <numerusform>De %1 a %2, %3, &quot;%4&quot; cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (la sección &quot;%2&quot;, clave &quot;%3&quot;, contiene %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Esa alarma empieza ahora a su hora predeterminada, %1; corrija el valor en el archivo o edite la alarma.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Esa alarma termina ahora a su hora predeterminada, %1; corrija el valor en el archivo o edite la alarma.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm no puede despertar este equipo: le falta el permiso (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>El núcleo de este equipo no tiene temporizadores de activación.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm no puede despertar este equipo: la sesión no tiene gestor de usuario de systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm no puede despertar este equipo: su systemd (%1) es anterior a la versión %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm no puede despertar este equipo: systemd rechazó su temporizador de activación.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>El reloj de este equipo no puede despertarlo.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm no tiene forma de despertar este equipo.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm no puede despertar este equipo: su programa de activación no está instalado.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm no puede despertar este equipo: su programa de activación no funciona.</translation>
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
        <translation>No hay ningún diálogo de alarma abierto.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>Otro programa modificó el archivo de configuración &quot;%1&quot; mientras Zelk Alarm tenía cambios propios por guardar. Zelk Alarm guardó su configuración en ese archivo y conservó la otra versión junto a él como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Sus cambios se conservan mientras Zelk Alarm esté en ejecución, y lo volverá a intentar.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>Aún no se puede cerrar el diálogo de alarma: su tiempo de espera sigue corriendo.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>El aviso de alarmas perdidas no se puede posponer.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>Aún no se puede posponer la alarma: su tiempo de espera sigue corriendo.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>No se está reproduciendo ningún sonido.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Las alarmas pospuestas no se pueden conservar tras un reinicio: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>No se pueden leer las alarmas pospuestas conservadas de la última ejecución: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>No se puede leer lo que venció mientras Zelk Alarm no estaba en ejecución: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>No se puede conservar lo que venza mientras Zelk Alarm no esté en ejecución: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. Zelk Alarm se inicia con su configuración predeterminada y deja ese archivo como está al terminar, así que no se guardará nada de lo que cambie ahora.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. Otro programa modificó el archivo de configuración y ahora no se puede leer. Zelk Alarm continúa con la configuración que tenía y deja ese archivo como está, así que no se guardará nada de lo que cambie ahora hasta que el archivo se pueda volver a leer.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Imágenes de mapa de bits</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Archivos de sonido</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Archivos WAVE</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Esta alarma se quitó mientras se editaba, así que no se puede guardar</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>No se guardó la alarma: &quot;%1&quot; en %2 no es una hora. Escríbala como 7:30, 07:30, 730 o 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Reproducir el sonido</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Detalles de la alarma</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Hora de inicio de los avisos de la alarma</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Repetir cada tantos minutos</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Hora de fin de los avisos de la alarma</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Repetitiva</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>Aviso visual</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Mostrar diálogo</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Cierre automático</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>¿Debe cerrarse esta alarma automáticamente?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Mensaje de la alarma</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Cierre automático tras tantos segundos</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Elegir un archivo de imagen</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Aviso sonoro</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Elegir un archivo de sonido</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Repetir sonido</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Reproducir el sonido una y otra vez hasta que se atienda la alarma</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volumen en porcentaje</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>Aumento gradual</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>Aumento gradual durante tantos segundos</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Subir desde el silencio hasta el volumen en tantos segundos (0: de inmediato)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Despertar el equipo</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Despertar el equipo de la suspensión un minuto antes de esta alarma</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Dejar la alarma como estaba (Escape)</translation>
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
        <translation>No hay ninguna alarma que mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>La imagen está vacía</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>No se puede mostrar la imagen &quot;%1&quot; de la alarma &quot;%2&quot;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Próxima alarma en %n minuto</numerusform>
            <numerusform>Próxima alarma en %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponer</translation>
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
        <translation>Próximo aviso de la alarma seleccionada: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Añadir una alarma (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Editar la alarma seleccionada (Intro, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Quitar la alarma seleccionada (Supr)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Hacer sonar la alarma seleccionada dentro de medio segundo</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Más órdenes</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Mientras estaba ausente</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Alarmas perdidas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Restablecer alarma</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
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
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>Restablecer &amp;alarma</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>&amp;Cancelar posposición</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>&amp;Detener sonido</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>&amp;Iniciar con la sesión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>El nombre de archivo &quot;%1&quot; contiene un salto de línea, que Zelk Alarm no puede conservar. Cambie el nombre del archivo o elija otro.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Hora de la próxima alarma</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Tiempo hasta la próxima alarma</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>¿Qué se muestra en la ventana de Zelk Alarm?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Barra de tareas</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>¿Qué muestra Zelk Alarm en la barra de tareas?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Alarma en primer plano</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>¿Se impone la alarma delante de las demás aplicaciones?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Insistente</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>¿Le interrumpe Zelk Alarm de forma insistente?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>¿Debe Zelk Alarm minimizarse en la bandeja del sistema en lugar de en la barra de tareas?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Impide cerrar una alarma de inmediato.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Tiempo de espera en segundos</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Cuánto espera «Posponer» en un diálogo de alarma antes de que la alarma vuelva a sonar.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Posponer, en minutos</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Notificar al escritorio</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Publicar también cada alarma en las notificaciones del escritorio.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>Sonar &amp;durante</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Cuánto suena un sonido repetido antes de detenerse por sí solo.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Sonar durante, en minutos</translation>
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
        <translation>Preferencias de Zelk Alarm</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Pruebe «zelk-alarm --help» para ver las opciones.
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
        <translation>El archivo es mayor que %1</translation>
    </message>
</context>
</TS>
