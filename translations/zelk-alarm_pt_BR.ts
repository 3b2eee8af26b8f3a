<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>O caminho do programa está vazio</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Não é possível criar a pasta</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>O caminho do programa contém um caractere de controle (%1), que uma entrada de início automático não pode conter</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze aceita um número de minutos de %1 a %2.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>A opção “%1” não aceita valor.</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>Só se pode pedir uma das opções --%1 por vez.</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json vai com --next ou --list.</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized inicia o programa; não vai com nenhum pedido.</translation>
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
        <translation>Uso: zelk-alarm [OPÇÃO]
Um pequeno despertador: alarmes diários únicos e alarmes que se repetem, nos dias da semana
escolhidos, com um som e uma mensagem com uma imagem.

Iniciar o relógio:
  --minimized         Iniciar minimizado (na área de notificação quando essa opção está ativada).

Perguntar ao relógio em execução (ou, para --next e --list, ao arquivo de configurações quando
nenhum está em execução):
  --next              Mostrar o próximo alarme: data e hora locais (ISO 8601), uma tabulação, os
                      segundos inteiros que faltam, uma tabulação, sua mensagem. Status de saída 1,
                      sem nada impresso, quando não há nenhum alarme pendente.
  --list              Mostrar cada alarme em uma linha: o número de sua seção no arquivo de
                      configurações como está (- para um ainda não salvo), ativado ou desativado,
                      uma tabulação, seu resumo.
  --json              Com --next ou --list: o mesmo em JSON.
  --preferences       Mostrar as preferências do relógio em execução.
  --reset             Rearmar o alarme atual (Redefinir alarme).
  --snooze[=MINUTOS]  Pôr em soneca o alarme cujo diálogo está aberto (pela duração da opção Soneca,
                      se não for indicada, de 1 a 120). Recusado, com status 1, enquanto corre seu
                      tempo de espera.
  --dismiss           Fechar o diálogo de alarme aberto. Recusado, com status 1, enquanto corre seu
                      tempo de espera.
  --quit              Encerrar o relógio em execução; tudo é salvo.

  -h, --help          Mostrar esta ajuda.
  -v, --version       Mostrar a versão.

Status de saída: 0 feito; 1 nada pendente, ou o pedido foi recusado; 2 uma opção errada, ou a
resposta do relógio em execução foi cortada; 3 um pedido para o relógio em execução, e nenhum está
em execução.
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento inválido ao codificar um horário</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento inválido ao codificar uma data</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>Não é possível carregar a biblioteca %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>A biblioteca %1 não tem a função %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensão de arquivo de imagem desconhecida (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>Não é possível ler a imagem como %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>Metarquivo inválido: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>a imagem não tem área</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>a imagem é grande demais (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>esta compilação da libwmf não pode produzir imagens raster</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>o arquivo não é uma imagem EMF, ou está danificado</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>não é possível desenhar a imagem EMF</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>memória insuficiente para desenhar a imagem</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>os dados WMF terminam cedo demais</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>o arquivo não é uma imagem WMF, ou está danificado</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>nenhuma fonte foi encontrada para desenhar imagens WMF</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>não é possível desenhar a imagem WMF</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: outra cópia do Zelk Alarm ocupa a pasta de configurações, mas não responde e não terminou em %1 segundos.
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: o Zelk Alarm não está em execução.
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: a solicitação não foi entendida
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: foi pedido ao Zelk Alarm que terminasse, mas ele não terminou em %1 segundos.
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>Enquanto você estava ausente</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>Sem som: nenhum servidor de áudio está em execução.</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>Sem som: não há nenhum dispositivo de saída de áudio.</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>Sem som: a saída de som está sem áudio.</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>Sem som: a saída de som está com volume zero.</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>Sem som: não há arquivo de som, e o som de alarme da área de trabalho está faltando.</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>Sem alarmes</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>Em soneca: %1 às %2</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>Próximo alarme em 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Próximo alarme em %n minuto</numerusform>
            <numerusform>Próximo alarme em %n minutos</numerusform>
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
        <translation> (em soneca)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%n vez desde %1)</numerusform>
            <numerusform> (%n vezes desde %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>Aguarde %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>Fechamento automático em %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Não há memória suficiente para lê-lo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>O arquivo de configurações &quot;%1&quot; ficou incompleto por um salvamento interrompido. O Zelk Alarm restaurou o arquivo inteiro como estava antes desse salvamento, a partir da cópia que havia guardado.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>O arquivo de configurações &quot;%1&quot; ficou incompleto por um salvamento interrompido, e não foi possível restaurar a cópia guardada antes desse salvamento (%2). A cópia é &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 é um link simbólico</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 pertence a outro usuário (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 está aberto a outros usuários (modo %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>o sistema não indica nenhuma pasta de execução</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>não é possível criar %1.lock: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>a pasta não permite</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>não é possível criar %1.lock</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>nenhum lugar seguro para a trava que impede que uma segunda cópia seja iniciada (%1); esta cópia é executada sem ela</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: a cópia em execução não respondeu
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: a resposta da cópia em execução foi cortada
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: a cópia em execução não terminou a resposta a tempo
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
        <translation>O arquivo de configurações lista %1, mas a seção %2 está faltando; esse alarme foi deixado de fora.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>O arquivo de configurações lista %1, mas %2 de suas seções estão faltando (%3 e mais %4); esses alarmes foram deixados de fora.</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>O arquivo de configurações lista %1, mas as seções %2 estão faltando; esses alarmes foram deixados de fora.</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>O volume do som na seção %1, chave &quot;SoundVolume&quot;, é %2; ele pode ir de %3 a %4 por cento, então esse alarme toca a %5 por cento.</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>O aumento gradual na seção %1, chave &quot;SoundFadeIn&quot;, é %2; ele pode ir de 0 a %3 segundos, então o som desse alarme aumenta ao longo de %4 segundos.</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>O tempo de fechamento automático na seção %1, chave &quot;Dismiss&quot;, é de %2 segundos; ele pode ir de 0 a %3, então esse alarme permanece até ser fechado.</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (seção %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (seção %1, chave %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>A linha %1 do arquivo de configurações contém um byte nulo%2; essa linha só é lida até ele.</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>A linha %1 do arquivo de configurações contém um byte nulo%2, assim como mais 1 linha; cada uma só é lida até seu primeiro byte nulo.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>A linha %1 do arquivo de configurações contém um byte nulo%2, assim como mais %n linha; cada uma só é lida até seu primeiro byte nulo.</numerusform>
            <numerusform>A linha %1 do arquivo de configurações contém um byte nulo%2, assim como mais %n linhas; cada uma só é lida até seu primeiro byte nulo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>O arquivo de configurações contém %1 alarmes, mas só é possível manter no máximo %2; os que vêm depois da seção %3 foram deixados de fora.</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>Hora de se alongar</translation>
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
            <numerusform>Das %1 às %2, %3, &quot;%4&quot; a cada %n minuto</numerusform>
            <numerusform>Das %1 às %2, %3, &quot;%4&quot; a cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (a seção &quot;%2&quot;, chave &quot;%3&quot;, contém %4).</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Esse alarme agora começa no horário padrão, %1; corrija o valor no arquivo ou edite o alarme.</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>Esse alarme agora termina no horário padrão, %1; corrija o valor no arquivo ou edite o alarme.</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>O Zelk Alarm não pode despertar este computador: falta a permissão (CAP_WAKE_ALARM).</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>O kernel deste computador não tem temporizadores de despertar.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>O Zelk Alarm não pode despertar este computador: a sessão não tem gerenciador de usuário do systemd.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>O Zelk Alarm não pode despertar este computador: o systemd (%1) é anterior à versão %2.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>O Zelk Alarm não pode despertar este computador: o systemd recusou seu temporizador de despertar.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>O relógio deste computador não consegue despertá-lo.</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>O Zelk Alarm não tem como despertar este computador.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>O Zelk Alarm não pode despertar este computador: seu programa de despertar não está instalado.</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>O Zelk Alarm não pode despertar este computador: seu programa de despertar não funciona.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>dd MMM</source>
        <comment>day and month</comment>
        <extracomment>A day of the month and its month, as QDate::toString() writes them (&quot;d&quot; the day, &quot;MMM&quot; the month&apos;s short name).</extracomment>
        <translation>d &apos;de&apos; MMM</translation>
    </message>
    <message>
        <source>dd MMM yyyy</source>
        <comment>whole date</comment>
        <extracomment>A date, as QDate::toString() writes it (&quot;yyyy&quot; the year).</extracomment>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>core::AlarmClock</name>
    <message>
        <source>No alarm dialog is open.</source>
        <translation>Nenhum diálogo de alarme está aberto.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>O arquivo de configurações &quot;%1&quot; foi alterado por outro programa enquanto o Zelk Alarm tinha alterações próprias a salvar. O Zelk Alarm salvou suas configurações nesse arquivo e guardou a outra versão ao lado dele como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1. Suas alterações são mantidas enquanto o Zelk Alarm estiver em execução, e ele tentará novamente.</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>O diálogo de alarme ainda não pode ser fechado: seu tempo de espera ainda está correndo.</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>O aviso de alarmes perdidos não pode entrar em soneca.</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>O alarme ainda não pode entrar em soneca: seu tempo de espera ainda está correndo.</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>Nenhum som está tocando.</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>Os alarmes em soneca não podem ser mantidos após uma reinicialização: %1.</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>Não é possível ler os alarmes em soneca guardados da última execução: %1.</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Não é possível ler o que venceu enquanto o Zelk Alarm não estava em execução: %1.</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Não é possível guardar o que vencer enquanto o Zelk Alarm não estiver em execução: %1.</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1. O Zelk Alarm inicia com as configurações padrão e deixa esse arquivo como está ao terminar, então nada do que você alterar agora será salvo.</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1. O arquivo de configurações foi alterado por outro programa e não pode ser lido agora. O Zelk Alarm continua com as configurações que tinha e deixa esse arquivo como está, então nada do que você alterar agora será salvo até que o arquivo possa ser lido novamente.</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>Imagens bitmap</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Arquivos de som</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Arquivos WAVE</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>Este alarme foi removido enquanto era editado, então não pode ser salvo</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>O alarme não foi salvo: &quot;%1&quot; em %2 não é um horário. Digite-o como 7:30, 07:30, 730 ou 0730</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Tocar o som</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Detalhes do alarme</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>Horário de início dos avisos do alarme</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>Repetir a cada tantos minutos</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Horário de fim</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>Horário de fim dos avisos do alarme</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Repetitivo</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>Sex</translation>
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
        <translation>Alerta visual</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>Mostrar diálogo</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>Fechamento automático</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>Este alarme deve fechar sozinho?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Mensagem do alarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>Fechamento automático após tantos segundos</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Escolher um arquivo de imagem</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>Alerta sonoro</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Tocar som</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Escolher um arquivo de som</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>Repetir som</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>Tocar o som repetidamente até que o alarme seja atendido</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume em porcentagem</translation>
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
        <translation>Aumento gradual ao longo de tantos segundos</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>Subir do silêncio até o volume ao longo de tantos segundos (0: de imediato)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>Despertar o computador</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>Despertar o computador da suspensão um minuto antes deste alarme</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Reverter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>Deixar o alarme como estava (Esc)</translation>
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
        <translation>Não há nenhum alarme para mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>A imagem está vazia</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>Não é possível mostrar a imagem &quot;%1&quot; do alarme &quot;%2&quot;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>Próximo alarme em %n minuto</numerusform>
            <numerusform>Próximo alarme em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Soneca</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>Próximo toque do alarme selecionado: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>Adicionar um alarme (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>Editar o alarme selecionado (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>Remover o alarme selecionado (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>Fazer o alarme selecionado tocar em meio segundo</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Mais comandos</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>Enquanto você estava ausente</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>Alarmes perdidos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Redefinir alarme</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <translation>Redefinir &amp;alarme</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>&amp;Cancelar soneca</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>Parar s&amp;om</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>&amp;Iniciar com a sessão</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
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
        <translation>O nome de arquivo &quot;%1&quot; contém uma quebra de linha, que o Zelk Alarm não consegue manter. Renomeie o arquivo ou escolha outro.</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>Horário do próximo alarme</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>Tempo até o próximo alarme</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>Janela</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>O que é mostrado na janela do Zelk Alarm?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>Barra de tarefas</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>O que o Zelk Alarm mostra na barra de tarefas?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>Alarme em primeiro plano</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>O alarme se impõe à frente dos outros aplicativos?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Insistente</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>O Zelk Alarm interrompe você de forma insistente?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>O Zelk Alarm deve ser minimizado para a bandeja do sistema em vez da barra de tarefas?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Tempo de espera</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>Impede que um alarme seja fechado de imediato.</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>Tempo de espera em segundos</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>Quanto tempo a Soneca de um diálogo de alarme espera antes que o alarme toque de novo.</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>Soneca em minutos</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>Notificar a área de trabalho</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>Enviar cada alarme também para as notificações da área de trabalho.</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>Tocar &amp;por</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>Quanto tempo um som repetido toca antes de parar sozinho.</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>Tocar por, em minutos</translation>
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
        <translation>Preferências do Zelk Alarm</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
Tente “zelk-alarm --help” para ver as opções.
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
        <translation>O arquivo é maior que %1</translation>
    </message>
</context>
</TS>
