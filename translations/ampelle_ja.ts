<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>ノートパソコン用のバッテリーメーターです。バッテリーと AC 電源の状態を、
システムトレイ、画面下隅の細い棒グラフ、電源が切り替わったときの短い
メッセージで表示します。同じディスプレイで再度起動すると、実行中の
インスタンスの状態ウィンドウを表示します。
-platform や -display など、Qt の標準オプションも使えます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: 予期しない引数です: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: ディスプレイを開けません: %1。Ampelle には X11 セッションが必要です
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: Qt にプラットフォーム「%1」がありません。あるもの: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が不正です</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>デバイスが使用できません</translation>
    </message>
</context>
<context>
    <name>ampelle::BatteryGraph</name>
    <message>
        <source>%1 W</source>
        <extracomment>A value on the draw&apos;s scale: %1 is a number of watts.</extracomment>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>残量</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>消費電力</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>充電が完了しました</translation>
    </message>
</context>
<context>
    <name>ampelle::CriticalCountdown</name>
    <message>
        <source>1 second</source>
        <extracomment>The time left before the critical action, after &quot;in&quot; (such as &quot;in 30 seconds&quot;).</extracomment>
        <translation>1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>%1後にサスペンドします (充電器を接続すると中止)</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>%1後にハイブリッドスリープします (充電器を接続すると中止)</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>%1後にハイバネートします (充電器を接続すると中止)</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>%1後に電源をオフにします (充電器を接続すると中止)</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>%1後に危険時のコマンドを実行します (充電器を接続すると中止)</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>システムが許可していません (logind の応答: 「%1」)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>サスペンドできませんでした: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>ハイブリッドスリープを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>ハイバネートできませんでした: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>電源をオフにできませんでした: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>危険時のコマンドを実行できませんでした: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>サスペンドを取り消す</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>ハイブリッドスリープを取り消す</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>ハイバネートを取り消す</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>電源オフを取り消す</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>危険時のコマンドを取り消す</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>テスト: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>クリックで取り消し</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>動作を取り消しました: 残量が %1% に戻りました</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>コマンドが設定されていません</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>テスト終了: ここで動作が実行されます</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>動作を中止: 電源の状態を読めません</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>動作を中止: 残量を読めません</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>この放電中の動作を取り消しました</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>タッチパッド</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>ヘッドセット</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>コントローラー</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A device&apos;s kind and its model, e.g. &quot;Mouse MX Master 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A device&apos;s charge in percent, a whole number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The coarse level of a device that tells no percentage.</extracomment>
        <translation>危険</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>full</source>
        <translation>満充電</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>レベル不明</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1、充電中</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>バッテリー %1: %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>バッテリー残量低下: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>バッテリーの健全性の記録はまだありません</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>設計容量の 80% に達する見込み: %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>設計容量の 80% 未満</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>予測には記録期間が足りません</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>80% に向かう劣化はありません</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>バッテリーの健全性 %1%、%2 サイクル</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>バッテリーの健全性 %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>単一インスタンスを保証できません: %1 にロックファイルを作成できません。このまま起動します</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>このディスプレイで既に実行中ですが、実行中のインスタンスが応答しません</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>以後の起動はこのインスタンスに接続できません: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>このディスプレイで既に実行中です。その状態ウィンドウを表示しました</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>このディスプレイで既に実行中ですが、終了処理中のため状態ウィンドウを表示しませんでした</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>単一インスタンスを保てません: ロックを置くはずの場所で %1。そのまま起動します</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: バッテリーの状態は不明</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%、AC 電源</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%、充電中</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1%、バッテリー駆動、残り %2、%3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1%、バッテリー駆動、残り %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1%、バッテリー駆動、%2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1%、バッテリー駆動</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%、充電上限で保持</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%、充電中、完了まで %2</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - 設定</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Ampelle を思いどおりに設定しましょう！</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>バッテリーと AC 電源が切り替わったときにメッセージを表示する</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>残量がしきい値を下回ったら警告を表示する</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>メッセージを点滅させる</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>メッセージの表示時間:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>メッセージの透明度:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>色 - バッテリー駆動</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>グラフの枠:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>グラフの塗り:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>色 - 充電中</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>棒グラフ表示</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>メーターを常に表示する</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>メーターが透明にならず、常に表示されます</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>反対側へ移動せずに隠す</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>右側から始める</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>危険な残量:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>満充電とみなす残量:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>満充電でも高い値 (例: 98%) で止まるバッテリーがあります</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle はノートパソコンのバッテリーを見守ります。Ampelle の開発者が作成・保守しています。</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>クリックして支援してください！</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>設定を保存できません: 設定の保存先に書き込めません。変更内容はダイアログに残っています。</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>「%1」を開けません: %2 (エラー %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>「%1」に数値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>「%3」に %1 から %2 までの数値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>「%2」には次のいずれかを入力してください: %1</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>「%1」に文字列を入力してください。</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>「%2」に 16 進数 6 桁 (赤・緑・青を各 2 桁、例: %1) を入力してください。</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>トレイアイコンに残量を表示する</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>充電が完了したらメッセージを表示する</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>危険な残量での動作:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>実行する残量 (以下):</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>警告時間:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>サスペンド</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>ハイブリッドスリープ</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>ハイバネート</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (現在は許可されていません)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>コマンドを実行</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>現在、システムはこの操作を許可していません。実行できない場合は Ampelle が知らせます。</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>実行するコマンドを入力してください (例: systemctl hibernate)</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower はこの残量に達する前に %1% で自ら動作します (UPower.conf の PercentageAction)。</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>「%1」にコマンドを入力してください。</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>他のデバイスのバッテリー残量が少ないとき警告する</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>低残量:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>電源不明</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - バッテリーの履歴</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 時間</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 時間</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 日間</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>表示する期間: 直近</translation>
    </message>
    <message>
        <source>%1: %2 %, %3, %4 W</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source, %4 the draw in watts.</extracomment>
        <translation>%1: %2 %、%3、%4 W</translation>
    </message>
    <message>
        <source>%1: %2 %, %3</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source.</extracomment>
        <translation>%1: %2 %、%3</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <extracomment>%1 is the newest recorded sample.</extracomment>
        <translation>最新: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>まだ記録がありません</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: 記録なし</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>バッテリーの健全性</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>電源を外した時刻</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用量</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>満充電で</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 (継続中)</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>ノート PC の電源</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>折れ線グラフを表示</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>デバッグ - 残量を設定</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>警告: バッテリー残量低下 (残り %1%)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>バッテリー駆動に切り替わりました</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>充電中...</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>AC 電源に切り替わりました</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>AC 電源未使用</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>AC 電源使用中</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>AC 電源の状態は不明</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>バッテリー残量は不明</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>バッテリー残り時間を算出できません</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>充電</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>残量 (%) を入力してください</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>デバッグ用の残量</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>充電上限で保持中、%1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>テスト用の割合は 0 から 100 までの数値で入力してください。空欄にすると測定値の表示に戻ります。</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>作成: Ampelle の開発者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>起動しています....</translation>
    </message>
</context>
</TS>
