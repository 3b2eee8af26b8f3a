<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>程序路径为空</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>程序路径中含有自动启动项不能包含的控制字符 (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze 接受 %1 到 %2 之间的分钟数。</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>选项“%1”不接受值。</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>--%1 一次只能请求其中一个。</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json 需与 --next 或 --list 一起使用。</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized 用于启动程序，不能与请求一起使用。</translation>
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
        <translation>用法：zelk-alarm [选项]
一款小巧的闹钟：每天响一次的闹钟和反复响起的闹钟，只在选定的星期几响起，带有声音和
附图片的消息。

启动程序：
  --minimized         最小化启动 (若开启了相应选项，则最小化到通知区域)。

询问正在运行的程序 (对于 --next 和 --list，若程序未在运行，则读取设置文件)：
  --next              输出下一次响铃：本地日期和时间 (ISO 8601)、制表符、距响铃的整秒数、
                      制表符、其消息。没有待响的闹钟时不输出任何内容，退出状态为 1。
  --list              每行输出一个闹钟：其在当前设置文件中的节编号 (尚未保存的为 -)、
                      on 或 off、制表符、其摘要。
  --json              与 --next 或 --list 一起使用：以 JSON 格式输出相同内容。
  --preferences       显示正在运行的程序的首选项。
  --reset             重新设定当前闹钟 (重置闹钟)。
  --snooze[=MINUTES]  让对话框已打开的闹钟稍后提醒 (未指定 MINUTES 时使用“稍后提醒”选项
                      的时长，范围 1 到 120)。等待时间未结束时会被拒绝，状态为 1。
  --dismiss           关闭打开的闹钟对话框。等待时间未结束时会被拒绝，状态为 1。
  --quit              退出正在运行的程序；所有内容都会保存。

  -h, --help          显示此帮助。
  -v, --version       显示版本。

退出状态：0 完成；1 没有待响的闹钟，或请求被拒绝；2 选项错误，或正在运行的程序的应答被
截断；3 请求发往正在运行的程序，但程序未在运行。
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>时间值无效</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日期值无效</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>无法加载库 %1：%2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>库 %1 中没有函数 %2</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>未知的图片文件扩展名 (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>无法将图片读取为 %1</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>无效的图元文件：%1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>图片面积为零</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>图片过大 (%1 x %2 像素)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>此版本的 libwmf 无法生成光栅图像</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>该文件不是 EMF 图片，或已损坏</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>无法绘制 EMF 图片</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>内存不足，无法绘制图片</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>WMF 数据提前结束</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>该文件不是 WMF 图片，或已损坏</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>找不到用于绘制 WMF 图片的字体</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>无法绘制 WMF 图片</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: 另一个 Zelk Alarm 实例占用着设置文件夹，但没有响应，也未在 %1 秒内退出。
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm 未在运行。
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: 无法理解该请求
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: 已请求 Zelk Alarm 退出，但它未在 %1 秒内退出。
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>您离开期间</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>无声音：没有正在运行的音频服务器。</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>无声音：没有音频输出设备。</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>无声音：声音输出已静音。</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>无声音：声音输出的音量为零。</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>无声音：没有声音文件，而且桌面的闹钟提示音也缺失。</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>暂无闹钟</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>稍后提醒：%1，%2 再响</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>下次闹钟在 1 分钟后</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>下次闹钟在 %n 分钟后</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>time and day</comment>
        <extracomment>A missed ring&apos;s time and, when it was not today, its day (&quot;7:00am, 02 Jun&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source> (snoozed)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation> (稍后提醒)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (自 %1 起共 %n 次)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>等待 %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>%1 后自动关闭</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>内存不足，无法读取</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>设置文件“%1”因保存中断而不完整。Zelk Alarm 已用事先保留的副本将整个文件恢复为该次保存之前的状态。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>设置文件“%1”因保存中断而不完整，而且无法恢复该次保存之前保留的副本 (%2)。副本为“%3”。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符号链接</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 属于其他用户 (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 对其他用户开放 (模式 %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>系统未指定运行时文件夹</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>无法创建 %1.lock：%2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>文件夹拒绝了该操作</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>无法创建 %1.lock</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>没有安全的位置存放防止重复启动的锁 (%1)；此实例将在没有锁的情况下运行</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: 正在运行的程序没有响应
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: 正在运行的程序的回答被截断
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: 正在运行的程序未能及时完成回答
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 个闹钟</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n 个闹钟</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>设置文件列出了 %1，但缺少节 %2；该闹钟已被略去。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>设置文件列出了 %1，但其中 %2 个节缺失 (%3 以及另外 %4 个)；这些闹钟已被略去。</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>设置文件列出了 %1，但缺少节 %2；这些闹钟已被略去。</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>节 %1 中键 &quot;SoundVolume&quot; 的音量为 %2；它只能是 %3% 到 %4%，因此该闹钟将以 %5% 的音量播放。</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>节 %1 中键 &quot;SoundFadeIn&quot; 的淡入时间为 %2；它只能是 0 到 %3 秒，因此该闹钟将在 %4 秒内淡入。</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>节 %1 中键 &quot;Dismiss&quot; 的自动关闭时间为 %2 秒；它只能是 0 到 %3，因此该闹钟将一直显示，直到被关闭。</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (节 %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (节 %1，键 %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>设置文件第 %1 行含有零字节%2；该行只读取到零字节之前。</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>设置文件第 %1 行含有零字节%2，另有 1 行也是如此；每行都只读取到其第一个零字节之前。</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>设置文件第 %1 行含有零字节%2，另有 %n 行也是如此；每行都只读取到其第一个零字节之前。</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>设置文件包含 %1 个闹钟，但最多只能保留 %2 个；节 %3 之后的闹钟已被略去。</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>该起身伸展一下了</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;从不&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>%3 %1 至 %2，每 %n 分钟提醒“%4”</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (节 &quot;%2&quot; 中键 &quot;%3&quot; 的值为 %4)。</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>该闹钟现在从默认时间 %1 开始；请更正文件中的值，或编辑该闹钟。</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>该闹钟现在在默认时间 %1 结束；请更正文件中的值，或编辑该闹钟。</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm 无法唤醒此计算机：缺少权限 (CAP_WAKE_ALARM)。</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>此计算机的内核没有唤醒定时器。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm 无法唤醒此计算机：会话中没有 systemd 用户管理器。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm 无法唤醒此计算机：systemd 版本 (%1) 低于 %2。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm 无法唤醒此计算机：systemd 拒绝了其唤醒定时器。</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>此计算机的时钟无法将其唤醒。</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm 没有办法唤醒此计算机。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm 无法唤醒此计算机：未安装其唤醒程序。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm 无法唤醒此计算机：其唤醒程序无法工作。</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>dd MMM</source>
        <comment>day and month</comment>
        <extracomment>A day of the month and its month, as QDate::toString() writes them (&quot;d&quot; the day, &quot;MMM&quot; the month&apos;s short name).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>dd MMM yyyy</source>
        <comment>whole date</comment>
        <extracomment>A date, as QDate::toString() writes it (&quot;yyyy&quot; the year).</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>core::AlarmClock</name>
    <message>
        <source>No alarm dialog is open.</source>
        <translation>没有打开的闹钟对话框。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>在 Zelk Alarm 有自己的更改待保存时，设置文件“%1”被另一个程序修改了。Zelk Alarm 已将其设置保存到该文件中，并将另一个版本另存在旁边，名为“%2”。</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1。在 Zelk Alarm 运行期间，您的更改会被保留，并会再次尝试保存。</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>暂时还不能关闭闹钟对话框：等待时间尚未结束。</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>错过闹钟的通知不能稍后提醒。</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>暂时还不能让闹钟稍后提醒：等待时间尚未结束。</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>没有正在播放的声音。</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>稍后提醒的闹钟无法在重启后保留：%1。</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>无法读取上次运行时保留的稍后提醒闹钟：%1。</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>无法读取 Zelk Alarm 未运行期间到期的闹钟：%1。</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>无法记录 Zelk Alarm 未运行期间到期的闹钟：%1。</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1。Zelk Alarm 将以默认设置启动，退出时也不会改动该文件，因此您现在所做的更改都不会被保存。</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1。设置文件已被另一个程序修改，目前无法读取。Zelk Alarm 将继续使用原有设置，且不会改动该文件，因此在该文件能再次读取之前，您现在所做的更改都不会被保存。</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>位图图像</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>WAVE 文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>此闹钟在编辑期间已被删除，因此无法保存</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>闹钟未保存：“%2”中的“%1”不是时间。请按 7:30、07:30、730 或 0730 的格式输入</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>试听声音</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>闹钟详情</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>闹钟开始响铃的时间</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>重复间隔 (分钟)</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>闹钟停止响铃的时间</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>周日</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>视觉提醒</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>显示对话框</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>自动关闭</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>此闹钟是否自动关闭？</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>闹钟消息</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>自动关闭前的秒数</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>图片预览</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>选择图片文件</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>声音提醒</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>重复播放</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>反复播放声音，直到响应闹钟为止</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>音量 (百分比)</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>淡入秒数</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>在此秒数内从静音逐渐升高到设定音量 (0：立即)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>唤醒计算机</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>在此闹钟前一分钟将计算机从挂起中唤醒</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>保持闹钟原样 (Esc)</translation>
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
        <translation>没有要显示的闹钟</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>图片为空</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>无法显示闹钟“%2”的图片“%1”：%3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>下次闹钟在 %n 分钟后</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>稍后提醒(&amp;S)</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmsPage</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the time of day, %2 the day and month (&quot;8:00am on 02 Jun&quot;)</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Selected Alarm next at %1</source>
        <translation>所选闹钟下次响铃：%1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>添加闹钟 (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>编辑所选闹钟 (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>删除所选闹钟 (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>让所选闹钟在半秒后响铃</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>更多命令</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>您离开期间</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>错过的闹钟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the heading, %2 the missed alarms, each after a semicolon</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between missed alarms</comment>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>forms::TMain_Form</name>
    <message>
        <source>Reset</source>
        <extracomment>The clock window&apos;s button that resets the alarm (it shows the alarm&apos;s status instead)</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>重置闹钟</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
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
        <translation>最小化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>重置闹钟(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>取消稍后提醒(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>停止声音(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>随会话启动(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>文件名“%1”中含有换行符，Zelk Alarm 无法保存这样的文件名。请重命名该文件，或选择其他文件。</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>下次闹钟时间</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>下次闹钟倒计时</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>窗口</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Zelk Alarm 窗口中显示什么？</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>任务栏</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>任务栏上的 Zelk Alarm 显示什么？</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>闹钟置顶</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>闹钟是否强制显示在其他应用程序前面？</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>强行打断</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Zelk Alarm 是否强行打断您？</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Zelk Alarm 是否最小化到系统托盘而不是任务栏？</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>等待时间</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>防止闹钟被立即关闭。</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>等待时间 (秒)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>在闹钟对话框中选择稍后提醒后，闹钟再次响起前等待的时长。</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>稍后提醒 (分钟)</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>通知桌面</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>同时将每个闹钟发送到桌面通知。</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>响铃时长(&amp;F)</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>重复播放的声音自动停止前播放的时长。</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>响铃时长 (分钟)</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Ring For</comment>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>forms::TSettings</name>
    <message>
        <source>Zelk Alarm Preferences</source>
        <translation>Zelk Alarm 首选项</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
运行“zelk-alarm --help”查看选项。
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
        <translation>1 字节</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>文件大于 %1</translation>
    </message>
</context>
</TS>
