<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>笔记本电脑的电池指示器：在系统托盘、屏幕底角的细长条形图以及电源切换时的
简短消息中显示电池和交流电源的状态。在同一显示器上再次启动时，会显示正在
运行的实例的状态窗口。
也接受 Qt 的标准选项，例如 -platform 和 -display。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1：意外的参数：%2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle：无法打开显示器：%1；Ampelle 需要 X11 会话
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle：Qt 没有平台“%1”；现有：%2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>设备不可用</translation>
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
        <translation>电量</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>接通电源</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>功耗</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>电池已充满</translation>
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
        <translation>%1后挂起，除非接上充电器</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>%1后进入混合睡眠，除非接上充电器</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>%1后休眠，除非接上充电器</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>%1后关机，除非接上充电器</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>%1后运行临界命令，除非接上充电器</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>系统不允许此操作（logind 的回答为“%1”）</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>无法挂起：%1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>无法进入混合睡眠：%1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>无法休眠：%1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>无法关机：%1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>无法运行临界命令：%1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>取消挂起</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>取消混合睡眠</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>取消休眠</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>取消关机</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>取消临界命令</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>测试：%1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>点击此处取消</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>已取消：电量回到 %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>未设置命令</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>测试结束：此时将执行操作</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>已放弃：无法读取电源</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>已放弃：无法读取电量</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>本次放电已取消临界操作</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>电池</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>触摸板</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>手柄</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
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
        <translation>严重</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>full</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>电量未知</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1，正在充电</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>电池 %1：%2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>电量低：%1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>尚未记录电池健康度</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>预计于 %1 降至设计容量的 80%</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>低于设计容量的 80%</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>记录周数太少，无法预测</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>未见向 80% 的损耗</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>电池健康度 %1%，%2 次循环</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>电池健康度 %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>无法保证只运行一个实例：无法在 %1 创建锁文件；仍然启动</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>已在此显示器上运行，但正在运行的实例没有响应</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>之后的启动将无法联系到此实例：%1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>已在此显示器上运行；已显示其状态窗口</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>已在此显示器上运行，但正在退出，未显示其状态窗口</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>无法保持单一实例：%1，即其锁所在之处；仍然启动</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle：电池状态未知</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle：%1%，使用交流电源</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle：%1%，正在充电</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle：%1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle：%1%，电池供电，剩余 %2，%3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle：%1%，电池供电，剩余 %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle：%1%，电池供电，%2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle：%1%，电池供电</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle：%1%，保持在充电上限</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle：%1%，正在充电，还需 %2</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - 设置</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>随心所欲地配置 Ampelle！</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>在电池和交流电源之间切换时显示消息</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>电量低于临界值时显示警告</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>闪烁消息？</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>消息显示时长：</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>消息透明度：</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>颜色 - 电池供电</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>图形边框：</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>图形填充：</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>颜色 - 正在充电</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>条形图显示</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>始终显示电量条？</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>电量条将始终可见且不透明</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>隐藏电量条而不是换到另一侧？</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>从右侧开始？</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>电池临界电量：</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>视为充满的电量：</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>有些电池即使已充满，也会停在较高的百分比（例如 98%）</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle 帮您看护笔记本电脑的电池。由 Ampelle 开发者编写和维护。</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>点击以支持我们！</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>无法保存设置：设置存储无法写入。您的更改仍保留在对话框中。</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>无法打开“%1”：%2（错误 %3）</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>请为“%1”输入一个数字。</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>请为“%3”输入 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>请为“%2”输入以下之一：%1。</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>请为“%1”输入文字。</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>请为“%2”输入六位十六进制数字，红、绿、蓝各两位（例如 %1）。</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>在托盘图标中显示电量</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>电池充满时显示消息</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>电池电量临界时的操作：</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>在此电量或以下时执行：</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>提前警告：</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>挂起</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>混合睡眠</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1（当前不允许）</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>运行命令</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>系统当前不允许此操作；如果无法执行，Ampelle 会报告。</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>输入要运行的命令，例如：systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower 会在 %1% 时自行动作（UPower.conf 中的 PercentageAction），早于达到此电量。</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>请为“%1”输入命令。</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>其他设备电量低时发出警告</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>低电量：</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐赠</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>接通电源</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>电源未知</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - 电池历史</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>显示最近</translation>
    </message>
    <message>
        <source>%1: %2 %, %3, %4 W</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source, %4 the draw in watts.</extracomment>
        <translation>%1：%2 %，%3，%4 W</translation>
    </message>
    <message>
        <source>%1: %2 %, %3</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source.</extracomment>
        <translation>%1：%2 %，%3</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <extracomment>%1 is the newest recorded sample.</extracomment>
        <translation>最新：%1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>尚无记录</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1：无记录</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>电池健康度</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>拔下电源</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>用电</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>满电可用</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>已 %1</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>笔记本电源</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>显示折线图</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>调试 - 设置百分比</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>警告：电池电量低（剩余 %1%）</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>已切换到电池供电</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>正在充电…</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>已切换到交流电源</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>未使用交流电源</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>正在使用交流电源</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>交流电源状态未知</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>电池电量未知</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>无法确定剩余电池时间</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>充电</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>输入剩余百分比</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>调试百分比</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>电池保持在充电上限，%1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>测试百分比必须是 0 到 100 之间的数字；留空则重新显示实测值。</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>由 Ampelle 开发者编写</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>正在初始化应用程序…</translation>
    </message>
</context>
</TS>
