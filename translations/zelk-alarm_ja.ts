<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Autostart</name>
    <message>
        <source>The program&apos;s path is empty</source>
        <translation>プログラムのパスが空です</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>The program&apos;s path holds a control character (%1), which an autostart entry cannot hold</source>
        <translation>プログラムのパスに、自動起動エントリーに含められない制御文字 (%1) があります</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; があります。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>--snooze takes a number of minutes from %1 to %2.</source>
        <translation>--snooze には %1 から %2 までの分数を指定してください。</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>オプション &apos;%1&apos; には値を指定できません。</translation>
    </message>
    <message>
        <source>Only one of --%1 can be asked at a time.</source>
        <translation>--%1 のうち、一度に指定できるのは 1 つだけです。</translation>
    </message>
    <message>
        <source>--json goes with --next or --list.</source>
        <translation>--json は --next または --list と共に使います。</translation>
    </message>
    <message>
        <source>--minimized starts the program; it goes with no request.</source>
        <translation>--minimized はプログラムを起動するオプションで、要求と共には使えません。</translation>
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
        <translation>使用法: zelk-alarm [オプション]
小さなアラーム時計: 1 日 1 回のアラームと繰り返しのアラームを、選んだ曜日に、音と画像付きの
メッセージで知らせます。

プログラムの起動:
  --minimized         最小化して起動します (そのオプションがオンなら通知領域へ)。

実行中のプログラムへの問い合わせ (--next と --list は、実行中のものがなければ設定ファイルから):
  --next              次に鳴る予定を出力します: ローカルの日付と時刻 (ISO 8601)、タブ、
                      それまでの秒数 (整数)、タブ、そのメッセージ。予定がなければ何も
                      出力せず、終了ステータス 1 で終わります。
  --list              すべてのアラームを 1 行ずつ出力します: 現在の設定ファイルでの
                      セクション番号 (未保存のものは -)、on または off、タブ、その概要。
  --json              --next または --list と共に使い、同じ内容を JSON で出力します。
  --preferences       実行中のプログラムの設定を表示します。
  --reset             現在のアラームを再設定します (アラームをリセット)。
  --snooze[=MINUTES]  ダイアログが開いているアラームをスヌーズします (MINUTES を省くと
                      「スヌーズ」オプションの長さ。1 から 120)。待機時間中は拒否され、
                      ステータス 1 で終わります。
  --dismiss           開いているアラームのダイアログを閉じます。待機時間中は拒否され、
                      ステータス 1 で終わります。
  --quit              実行中のプログラムを終了します。すべて保存されます。

  -h, --help          このヘルプを表示します。
  -v, --version       バージョンを表示します。

終了ステータス: 0 完了。1 予定なし、または要求が拒否された。2 オプションの誤り、または実行中の
プログラムの応答が途切れた。3 実行中のプログラムへの要求だが、実行中のものがない。
</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>時刻の値が無効です</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日付の値が無効です</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%2 is why, a sentence of its own.</extracomment>
        <translation>ファイル &quot;%1&quot; を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル &quot;%1&quot; を作成できません。%2</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>The library %1 cannot be loaded: %2</source>
        <translation>ライブラリ %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The library %1 has no function %2</source>
        <translation>ライブラリ %1 に関数 %2 がありません</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>不明な画像ファイルの拡張子です (.%1)</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1</source>
        <translation>画像を %1 として読み込めません</translation>
    </message>
    <message>
        <source>Invalid metafile: %1</source>
        <translation>無効なメタファイルです: %1</translation>
    </message>
    <message>
        <source>the picture has no area</source>
        <translation>画像の面積がゼロです</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>画像が大きすぎます (%1 x %2 ピクセル)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>this build of libwmf cannot produce raster images</source>
        <translation>このビルドの libwmf はラスター画像を生成できません</translation>
    </message>
    <message>
        <source>the file is not an EMF picture, or it is damaged</source>
        <translation>ファイルが EMF 画像ではないか、壊れています</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>EMF 画像を描画できません</translation>
    </message>
    <message>
        <source>not enough memory to draw the picture</source>
        <translation>画像を描画するためのメモリーが足りません</translation>
    </message>
    <message>
        <source>the WMF data ends too early</source>
        <translation>WMF データが途中で終わっています</translation>
    </message>
    <message>
        <source>the file is not a WMF picture, or it is damaged</source>
        <translation>ファイルが WMF 画像ではないか、壊れています</translation>
    </message>
    <message>
        <source>no fonts were found to draw WMF pictures with</source>
        <translation>WMF 画像の描画に使うフォントが見つかりません</translation>
    </message>
    <message>
        <source>the WMF picture cannot be drawn</source>
        <translation>WMF 画像を描画できません</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>zelk-alarm: another copy of Zelk Alarm holds the settings folder but does not answer, and did not end within %1 seconds.
</source>
        <translation>zelk-alarm: 別の Zelk Alarm が設定フォルダーを使用していますが、応答がなく、%1 秒以内に終了しませんでした。
</translation>
    </message>
</context>
<context>
    <name>RequestClient</name>
    <message>
        <source>zelk-alarm: Zelk Alarm is not running.
</source>
        <translation>zelk-alarm: Zelk Alarm は実行されていません。
</translation>
    </message>
    <message>
        <source>zelk-alarm: the request was not understood
</source>
        <translation>zelk-alarm: 要求を理解できませんでした
</translation>
    </message>
    <message>
        <source>zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.
</source>
        <translation>zelk-alarm: Zelk Alarm に終了を求めましたが、%1 秒以内に終了しませんでした。
</translation>
    </message>
</context>
<context>
    <name>RingNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>While you were away</source>
        <translation>不在中のアラーム</translation>
    </message>
</context>
<context>
    <name>RingTexts</name>
    <message>
        <source>No sound: no audio server is running.</source>
        <translation>音が出ません: オーディオサーバーが動作していません。</translation>
    </message>
    <message>
        <source>No sound: there is no audio output device.</source>
        <translation>音が出ません: オーディオ出力デバイスがありません。</translation>
    </message>
    <message>
        <source>No sound: the sound output is muted.</source>
        <translation>音が出ません: サウンド出力がミュートされています。</translation>
    </message>
    <message>
        <source>No sound: the sound output is at zero volume.</source>
        <translation>音が出ません: サウンド出力の音量がゼロです。</translation>
    </message>
    <message>
        <source>No sound: no sound file, and the desktop&apos;s alarm sound is missing.</source>
        <translation>音が出ません: サウンドファイルがなく、デスクトップのアラーム音も見つかりません。</translation>
    </message>
    <message>
        <source>None Due</source>
        <comment>no alarm is due</comment>
        <translation>予定なし</translation>
    </message>
    <message>
        <source>Snoozed: %1 at %2</source>
        <translation>スヌーズ中: %2 に「%1」</translation>
    </message>
    <message>
        <source>Next alarm in 1 minute</source>
        <translation>次のアラームは 1 分後</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>次のアラームは %n 分後</numerusform>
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
        <translation> (スヌーズ)</translation>
    </message>
    <message numerus="yes">
        <source> (%n times since %1)</source>
        <comment>after a missed ring&apos;s message</comment>
        <translation>
            <numerusform> (%1 から %n 回)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wait %1</source>
        <extracomment>A countdown on the alarm dialog&apos;s button: &quot;Wait 12&quot;, &quot;Wait 1:05&quot;.</extracomment>
        <translation>あと %1</translation>
    </message>
    <message>
        <source>Auto Dismiss in %1</source>
        <translation>自動で閉じるまで %1</translation>
    </message>
</context>
<context>
    <name>SettingsReader</name>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>読み込むためのメモリーが足りません</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off. Zelk Alarm put back the whole file as it was before that save, from the copy it had kept.</source>
        <translation>設定ファイル &quot;%1&quot; は、保存が途中で中断されたため不完全になっていました。Zelk Alarm は保管していたコピーから、その保存前のファイル全体を元に戻しました。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was left short by a save that was cut off, and the copy kept before that save could not be put back (%2). The copy is &quot;%3&quot;.</source>
        <translation>設定ファイル &quot;%1&quot; は、保存が途中で中断されたため不完全になっており、その保存の前に保管したコピーも元に戻せませんでした (%2)。コピーは &quot;%3&quot; です。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 はシンボリックリンクです</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 は別のユーザーが所有しています (uid %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 は他のユーザーにも開かれています (モード %2)</translation>
    </message>
    <message>
        <source>the system names no runtime folder</source>
        <translation>システムがランタイムフォルダーを指定していません</translation>
    </message>
    <message>
        <source>%1.lock cannot be made: %2</source>
        <translation>%1.lock を作成できません: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>the folder refuses it</source>
        <translation>フォルダーが受け付けません</translation>
    </message>
    <message>
        <source>%1.lock cannot be made</source>
        <translation>%1.lock を作成できません</translation>
    </message>
    <message>
        <source>no safe place for the lock that keeps a second copy from starting (%1); this copy runs without it</source>
        <translation>二重起動を防ぐロックを置く安全な場所がありません (%1)。ロックなしで動作します</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not answer
</source>
        <translation>zelk-alarm: 実行中のプログラムが応答しませんでした
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy&apos;s answer was cut off
</source>
        <translation>zelk-alarm: 実行中のプログラムの応答が途中で切れました
</translation>
    </message>
    <message>
        <source>zelk-alarm: the running copy did not finish its answer in time
</source>
        <translation>zelk-alarm: 実行中のプログラムが時間内に応答を終えませんでした
</translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>1 alarm</source>
        <comment>the settings file lists</comment>
        <translation>1 件のアラーム</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>the settings file lists</comment>
        <translation>
            <numerusform>%n 件のアラーム</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file lists %1, but the section %2 is missing; that alarm is left out.</source>
        <translation>設定ファイルには %1 が記載されていますが、セクション %2 がありません。そのアラームは除外されます。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of sections</comment>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>The settings file lists %1, but %2 of their sections are missing (%3 and %4 more); those alarms are left out.</source>
        <translation>設定ファイルには %1 が記載されていますが、そのうち %2 個のセクションがありません (%3 ほか %4 個)。それらのアラームは除外されます。</translation>
    </message>
    <message>
        <source>The settings file lists %1, but the sections %2 are missing; those alarms are left out.</source>
        <translation>設定ファイルには %1 が記載されていますが、セクション %2 がありません。それらのアラームは除外されます。</translation>
    </message>
    <message>
        <source>The sound volume in section %1, key &quot;SoundVolume&quot;, is %2; it can be %3 to %4 percent, so that alarm plays at %5 percent.</source>
        <translation>セクション %1 のキー &quot;SoundVolume&quot; の音量は %2 ですが、指定できるのは %3 から %4 パーセントのため、そのアラームは %5 パーセントで鳴ります。</translation>
    </message>
    <message>
        <source>The fade-in in section %1, key &quot;SoundFadeIn&quot;, is %2; it can be 0 to %3 seconds, so that alarm fades in over %4 seconds.</source>
        <translation>セクション %1 のキー &quot;SoundFadeIn&quot; のフェードインは %2 ですが、指定できるのは 0 から %3 秒のため、そのアラームは %4 秒かけてフェードインします。</translation>
    </message>
    <message>
        <source>The auto-dismiss time in section %1, key &quot;Dismiss&quot;, is %2 seconds; it can be 0 to %3, so that alarm stays until it is closed.</source>
        <translation>セクション %1 のキー &quot;Dismiss&quot; の自動で閉じるまでの時間は %2 秒ですが、指定できるのは 0 から %3 のため、そのアラームは閉じられるまで表示されたままになります。</translation>
    </message>
    <message>
        <source> (section %1)</source>
        <comment>where a zero byte is</comment>
        <translation> (セクション %1)</translation>
    </message>
    <message>
        <source> (section %1, key %2)</source>
        <comment>where a zero byte is</comment>
        <translation> (セクション %1、キー %2)</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2; that line is read only up to it.</source>
        <translation>設定ファイルの %1 行目にゼロバイトがあります%2。その行はそこまでしか読み込まれません。</translation>
    </message>
    <message>
        <source>Line %1 of the settings file holds a zero byte%2, and so does 1 more line; each is read only up to its first zero byte.</source>
        <translation>設定ファイルの %1 行目にゼロバイトがあり%2、ほかの 1 行にもあります。各行は最初のゼロバイトまでしか読み込まれません。</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is read only up to its first zero byte.</source>
        <translation>
            <numerusform>設定ファイルの %1 行目にゼロバイトがあり%2、ほかの %n 行にもあります。各行は最初のゼロバイトまでしか読み込まれません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file holds %1 alarms, but at most %2 can be kept; those after section %3 are left out.</source>
        <translation>設定ファイルには %1 件のアラームがありますが、保持できるのは最大 %2 件です。セクション %3 より後のアラームは除外されます。</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <extracomment>The message of the alarm a first start adds.</extracomment>
        <translation>ストレッチの時間です</translation>
    </message>
</context>
<context>
    <name>TAlarmSetting</name>
    <message>
        <source>&lt;never&gt;</source>
        <comment>no weekday chosen</comment>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message numerus="yes">
        <source>From %1 to %2 on %3, &quot;%4&quot; every %n minutes</source>
        <extracomment>An alarm in the list: its window of the day, its weekdays, its message and its interval.</extracomment>
        <translation>
            <numerusform>%3 %1～%2、%n 分ごとに「%4」</numerusform>
        </translation>
    </message>
    <message>
        <source>At %1 on %2</source>
        <extracomment>An alarm in the list: its time, and the date of its next ring (or its weekdays when it has none).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 (section &quot;%2&quot;, key &quot;%3&quot; holds %4).</source>
        <translation>%1 (セクション &quot;%2&quot;、キー &quot;%3&quot; の値: %4)。</translation>
    </message>
    <message>
        <source>That alarm now starts at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>そのアラームの開始時刻は既定の %1 になりました。ファイルの値を修正するか、アラームを編集してください。</translation>
    </message>
    <message>
        <source>That alarm now ends at its default time, %1; correct the value in the file, or edit the alarm.</source>
        <translation>そのアラームの終了時刻は既定の %1 になりました。ファイルの値を修正するか、アラームを編集してください。</translation>
    </message>
</context>
<context>
    <name>WakeRoutes</name>
    <message>
        <source>Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).</source>
        <translation>Zelk Alarm はこのコンピューターを復帰させられません: 権限 (CAP_WAKE_ALARM) がありません。</translation>
    </message>
    <message>
        <source>This computer&apos;s kernel has no wake timers.</source>
        <translation>カーネルにウェイクタイマーがありません。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: the session has no systemd user manager.</source>
        <translation>Zelk Alarm はこのコンピューターを復帰させられません: セッションに systemd のユーザーマネージャーがありません。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.</source>
        <translation>Zelk Alarm はこのコンピューターを復帰させられません: systemd (%1) が %2 より古いです。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: systemd refused its wake timer.</source>
        <translation>Zelk Alarm はこのコンピューターを復帰させられません: systemd がウェイクタイマーを拒否しました。</translation>
    </message>
    <message>
        <source>This computer&apos;s clock cannot wake it.</source>
        <translation>このコンピューターの時計では復帰できません。</translation>
    </message>
    <message>
        <source>Zelk Alarm has no way to wake this computer.</source>
        <translation>Zelk Alarm にはこのコンピューターを復帰させる手段がありません。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program is not installed.</source>
        <translation>Zelk Alarm はこのコンピューターを復帰させられません: 復帰用のプログラムがインストールされていません。</translation>
    </message>
    <message>
        <source>Zelk Alarm may not wake this computer: its waker program does not work.</source>
        <translation>Zelk Alarm はこのコンピューターを復帰させられません: 復帰用のプログラムが動作しません。</translation>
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
        <translation>アラームのダイアログは開いていません。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as &quot;%2&quot;.</source>
        <translation>設定ファイル &quot;%1&quot; は、Zelk Alarm に保存する変更があるあいだに別のプログラムによって変更されました。Zelk Alarm は自分の設定をそのファイルに保存し、もう一方の版を &quot;%2&quot; としてその隣に残しました。</translation>
    </message>
    <message>
        <source>%1. Your changes are kept while Zelk Alarm runs, and it tries again.</source>
        <extracomment>%1 is why the save failed, without a full stop.</extracomment>
        <translation>%1。変更内容は Zelk Alarm の実行中は保持され、保存が再試行されます。</translation>
    </message>
    <message>
        <source>The alarm dialog cannot be closed yet: its wait time is still running.</source>
        <translation>アラームのダイアログはまだ閉じられません: 待機時間が終わっていません。</translation>
    </message>
    <message>
        <source>The notice of missed alarms cannot be snoozed.</source>
        <translation>見逃したアラームの通知はスヌーズできません。</translation>
    </message>
    <message>
        <source>The alarm cannot be snoozed yet: its wait time is still running.</source>
        <translation>アラームはまだスヌーズできません: 待機時間が終わっていません。</translation>
    </message>
    <message>
        <source>No sound is playing.</source>
        <translation>再生中の音はありません。</translation>
    </message>
    <message>
        <source>The snoozed alarms cannot be kept over a restart: %1.</source>
        <translation>スヌーズ中のアラームを再起動後まで保持できません: %1。</translation>
    </message>
    <message>
        <source>The snoozed alarms kept from the last run cannot be read: %1.</source>
        <translation>前回の実行から保持されたスヌーズ中のアラームを読み込めません: %1。</translation>
    </message>
    <message>
        <source>What fell due while Zelk Alarm was not running cannot be read: %1.</source>
        <translation>Zelk Alarm が実行されていない間に鳴るはずだったアラームを読み込めません: %1。</translation>
    </message>
    <message>
        <source>What falls due while Zelk Alarm is not running cannot be kept: %1.</source>
        <translation>Zelk Alarm が実行されていない間に鳴るアラームを記録できません: %1。</translation>
    </message>
    <message>
        <source>%1. Zelk Alarm starts with its default settings and leaves that file as it is when it ends, so nothing you change now is saved.</source>
        <extracomment>%1 is why the settings file cannot be read, without a full stop.</extracomment>
        <translation>%1。Zelk Alarm は既定の設定で起動し、終了時にもそのファイルには手を加えません。そのため、ここで変更した内容は保存されません。</translation>
    </message>
    <message>
        <source>%1. The settings file was changed by another program and cannot be read now. Zelk Alarm goes on with the settings it had and leaves that file as it is, so nothing you change now is saved until the file can be read again.</source>
        <translation>%1。設定ファイルは別のプログラムによって変更され、現在は読み込めません。Zelk Alarm はそれまでの設定のまま動作を続け、そのファイルには手を加えません。そのため、ファイルを再び読み込めるようになるまで、ここで変更した内容は保存されません。</translation>
    </message>
</context>
<context>
    <name>forms::TAlarmDetailPage</name>
    <message>
        <source>All Pictures</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>JPeg Images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>Bitmap Images</source>
        <translation>ビットマップ画像</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>WAVE ファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>This alarm was removed while it was being edited, so it cannot be saved</source>
        <translation>このアラームは編集中に削除されたため、保存できません</translation>
    </message>
    <message>
        <source>The alarm was not saved: &quot;%1&quot; in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730</source>
        <extracomment>%1 is the text typed, %2 the name of the time field (Start or End Time)</extracomment>
        <translation>アラームは保存されませんでした: 「%2」の &quot;%1&quot; は時刻ではありません。7:30、07:30、730、0730 のように入力してください</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>音を再生</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>アラームの詳細</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Above the time an alarm rings at
----------
The field of the time an alarm rings at, as a screen reader names it</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Time to Start Alarm signals</source>
        <translation>アラームを鳴らし始める時刻</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Above the minutes between the rings of a repeating alarm</extracomment>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Repeat every so many minutes</source>
        <translation>繰り返しの間隔 (分)</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Time to end Alarm signals</source>
        <translation>アラームを鳴らし終える時刻</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>Monday</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Tuesday</comment>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Wednesday</comment>
        <translation>水</translation>
    </message>
    <message>
        <source>Thur</source>
        <comment>Thursday</comment>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Friday</comment>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Saturday</comment>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Sunday</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>Visual Alert</source>
        <translation>画面での通知</translation>
    </message>
    <message>
        <source>Show Dialog</source>
        <translation>ダイアログを表示</translation>
    </message>
    <message>
        <source>Auto Dismiss</source>
        <translation>自動で閉じる</translation>
    </message>
    <message>
        <source>Should this Alarm automatically dismiss itself?</source>
        <translation>このアラームを自動で閉じますか?</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>アラームのメッセージ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Auto Dismiss after so many seconds</source>
        <translation>自動で閉じるまでの秒数</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Auto Dismiss</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>画像のプレビュー</translation>
    </message>
    <message>
        <source>Picture File</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Choose ...</source>
        <extracomment>The button that opens the chooser of the picture file</extracomment>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>画像ファイルを選択</translation>
    </message>
    <message>
        <source>Audible Alert</source>
        <translation>音での通知</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>音を鳴らす</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>サウンドファイルを選択</translation>
    </message>
    <message>
        <source>Repeat Sound</source>
        <translation>音を繰り返す</translation>
    </message>
    <message>
        <source>Play the sound again and again until the alarm is answered</source>
        <translation>アラームに応答するまで音を繰り返し再生</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Before the sound&apos;s volume in percent</extracomment>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>音量 (パーセント)</translation>
    </message>
    <message>
        <source>%</source>
        <comment>after the volume</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fade In</source>
        <extracomment>Before the seconds the sound rises over from silence</extracomment>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Fade In over so many seconds</source>
        <translation>フェードインの秒数</translation>
    </message>
    <message>
        <source>Rise from silence to the volume over so many seconds (0: at once)</source>
        <translation>無音からこの秒数をかけて設定の音量まで上げる (0: すぐに)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Fade In</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Wake the Computer</source>
        <translation>スリープから復帰</translation>
    </message>
    <message>
        <source>Wake the computer from suspend a minute before this alarm</source>
        <translation>このアラームの 1 分前にコンピューターをスリープから復帰させる</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Leave the alarm as it was (Escape)</source>
        <translation>アラームを変更せずに閉じる (Esc)</translation>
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
        <translation>表示するアラームがありません</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The alarm dialog&apos;s button: Close, or Wait while the alarm cannot be closed yet</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader names the alarm&apos;s picture when it is the drawn one</extracomment>
        <translation>画像</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>画像が空です</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the alarm &quot;%2&quot; cannot be shown: %3</source>
        <extracomment>%1 is the picture&apos;s file, %2 the alarm&apos;s message, %3 the reason</extracomment>
        <translation>アラーム「%2」の画像 &quot;%1&quot; を表示できません: %3</translation>
    </message>
    <message numerus="yes">
        <source>Next alarm in %n minutes</source>
        <translation>
            <numerusform>次のアラームは %n 分後</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>スヌーズ(&amp;S)</translation>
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
        <translation>選択したアラームの次回: %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>The list&apos;s commands, each under its picture in a narrow button</extracomment>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add an alarm (Insert, Ctrl+N)</source>
        <translation>アラームを追加 (Insert, Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edit the selected alarm (Enter, F2)</source>
        <translation>選択したアラームを編集 (Enter, F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the selected alarm (Delete)</source>
        <translation>選択したアラームを削除 (Delete)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>試す(&amp;T)</translation>
    </message>
    <message>
        <source>Let the selected alarm ring in half a second</source>
        <translation>選択したアラームを 0.5 秒後に鳴らす</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>その他のコマンド</translation>
    </message>
</context>
<context>
    <name>forms::TAway_Form</name>
    <message>
        <source>While you were away</source>
        <translation>不在中のアラーム</translation>
    </message>
    <message>
        <source>Missed alarms</source>
        <translation>見逃したアラーム</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the heading, %2 the missed alarms, each after a semicolon</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between missed alarms</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>forms::TMain_Form</name>
    <message>
        <source>Reset</source>
        <extracomment>The clock window&apos;s button that resets the alarm (it shows the alarm&apos;s status instead)</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>アラームをリセット</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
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
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;set Alarm</source>
        <translation>アラームをリセット(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel Snooze</source>
        <translation>スヌーズを解除(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;top Sound</source>
        <translation>音を止める(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>設定(&amp;P)</translation>
    </message>
    <message>
        <source>Start with the Sessi&amp;on</source>
        <translation>セッション開始時に起動(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>forms::TOpenDialog</name>
    <message>
        <source>Open</source>
        <extracomment>The file chooser&apos;s title</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which Zelk Alarm cannot keep. Rename the file, or choose another one.</source>
        <translation>ファイル名 &quot;%1&quot; には改行が含まれており、Zelk Alarm では扱えません。ファイル名を変更するか、別のファイルを選択してください。</translation>
    </message>
</context>
<context>
    <name>forms::TOptionsColumn</name>
    <message>
        <source>Time of next alarm</source>
        <translation>次のアラーム時刻</translation>
    </message>
    <message>
        <source>Time til next alarm</source>
        <translation>次のアラームまで</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The group of what the clock window shows</extracomment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>What is shown in the Zelk Alarm window?</source>
        <translation>Zelk Alarm のウィンドウに何を表示しますか?</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <extracomment>The group of what the program&apos;s taskbar entry shows</extracomment>
        <translation>タスクバー</translation>
    </message>
    <message>
        <source>What is shown on the Taskbar for Zelk Alarm?</source>
        <translation>タスクバーの Zelk Alarm に何を表示しますか?</translation>
    </message>
    <message>
        <source>Alarm In Front</source>
        <translation>最前面に表示</translation>
    </message>
    <message>
        <source>Does the Alarm force its way in front of other applications?</source>
        <translation>アラームを他のアプリケーションより前面に表示しますか?</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>強引に表示</translation>
    </message>
    <message>
        <source>Does Zelk Alarm aggressively interrupt you?</source>
        <translation>Zelk Alarm が強引に割り込みますか?</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>通知領域に最小化</translation>
    </message>
    <message>
        <source>Should Zelk Alarm minimize to the System Tray instead of the Taskbar?</source>
        <translation>Zelk Alarm をタスクバーではなく通知領域に最小化しますか?</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>待機時間</translation>
    </message>
    <message>
        <source>Prevent immediate dismissal of an alarm.</source>
        <translation>アラームをすぐに閉じられないようにします。</translation>
    </message>
    <message>
        <source>Wait Time in seconds</source>
        <translation>待機時間 (秒)</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>after the seconds of Wait Time</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Above the minutes Snooze waits before the alarm rings again</extracomment>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>How long Snooze in an alarm dialog waits before the alarm rings again.</source>
        <translation>アラームのダイアログでスヌーズしてから、アラームが再び鳴るまでの時間です。</translation>
    </message>
    <message>
        <source>Snooze in minutes</source>
        <translation>スヌーズ (分)</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Snooze</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>Notify the Desktop</source>
        <translation>デスクトップに通知</translation>
    </message>
    <message>
        <source>Post each alarm to the desktop&apos;s notifications too.</source>
        <translation>各アラームをデスクトップの通知にも表示します。</translation>
    </message>
    <message>
        <source>Ring &amp;For</source>
        <extracomment>Above the minutes a repeating sound plays before it stops</extracomment>
        <translation>鳴らす時間(&amp;F)</translation>
    </message>
    <message>
        <source>How long a repeating sound plays before it stops by itself.</source>
        <translation>繰り返す音が自動で止まるまでの再生時間です。</translation>
    </message>
    <message>
        <source>Ring For in minutes</source>
        <translation>鳴らす時間 (分)</translation>
    </message>
    <message>
        <source>min</source>
        <comment>after the minutes of Ring For</comment>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>forms::TSettings</name>
    <message>
        <source>Zelk Alarm Preferences</source>
        <translation>Zelk Alarm の設定</translation>
    </message>
</context>
<context>
    <name>forms::TUpDown</name>
    <message>
        <source>Increase</source>
        <extracomment>A number&apos;s up and down arrows, as a screen reader names them</extracomment>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zelk-alarm: %1
Try &apos;zelk-alarm --help&apos; for the options.
</source>
        <translation>zelk-alarm: %1
オプションについては &apos;zelk-alarm --help&apos; を参照してください。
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
        <translation>1 バイト</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1</source>
        <translation>ファイルのサイズが %1 を超えています</translation>
    </message>
</context>
</TS>
