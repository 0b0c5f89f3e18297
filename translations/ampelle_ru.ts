<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Индикатор батареи для ноутбуков: состояние батареи и питания от сети
в системном лотке, в узкой столбчатой диаграмме в нижнем углу экрана и
в коротких сообщениях при смене источника питания. Повторный запуск на том
же дисплее показывает окно состояния уже запущенной программы.
Стандартные параметры Qt, такие как -platform и -display, также принимаются.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: неожиданный аргумент: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: не удаётся открыть дисплей: %1; для Ampelle нужен сеанс X11
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: в Qt нет платформы «%1»; есть: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Устройство недоступно</translation>
    </message>
</context>
<context>
    <name>ampelle::BatteryGraph</name>
    <message>
        <source>%1 W</source>
        <extracomment>A value on the draw&apos;s scale: %1 is a number of watts.</extracomment>
        <translation>%1 Вт</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>От сети</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Потребление</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>Батарея полностью заряжена</translation>
    </message>
</context>
<context>
    <name>ampelle::CriticalCountdown</name>
    <message>
        <source>1 second</source>
        <extracomment>The time left before the critical action, after &quot;in&quot; (such as &quot;in 30 seconds&quot;).</extracomment>
        <translation>1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Ждущий режим через %1, если не подключить зарядное устройство</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Гибридный спящий режим через %1, если не подключить зарядное устройство</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Спящий режим через %1, если не подключить зарядное устройство</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Выключение через %1, если не подключить зарядное устройство</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Критическая команда через %1, если не подключить зарядное устройство</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>система не разрешает это (ответ logind: «%1»)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Не удалось перейти в ждущий режим: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Не удалось перейти в гибридный спящий режим: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Не удалось перейти в спящий режим: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Не удалось выключить: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Не удалось выполнить критическую команду: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Отменить ждущий режим</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Отменить гибридный сон</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Отменить спящий режим</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Отменить выключение</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Отменить критическую команду</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Тест: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Нажмите, чтобы отменить</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Действие отменено: заряд снова %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>команда не задана</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Конец теста: сейчас было бы действие</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Действие пропущено: источник питания неизвестен</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Действие пропущено: заряд неизвестен</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Действие отменено до следующей зарядки</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>ИБП</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Тачпад</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Гарнитура</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Динамик</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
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
        <translation>критический</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низкий</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>нормальный</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокий</translation>
    </message>
    <message>
        <source>full</source>
        <translation>полный</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>уровень неизвестен</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, заряжается</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>Батарея %1: %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>Низкий заряд: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Состояние батареи ещё не записано</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80 % от номинала ожидается: %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Ниже 80 % от номинала</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Слишком мало недель для прогноза</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Износа к 80 % не видно</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Состояние батареи %1%, циклов: %2</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Состояние батареи %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>не удаётся обеспечить единственный экземпляр: нельзя создать файл блокировки %1; запуск всё равно</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>уже запущена на этом дисплее, но запущенная программа не отвечает</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>последующие запуски не смогут связаться с этой программой: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>уже запущена на этом дисплее; показано её окно состояния</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>уже запущена на этом дисплее, но завершает работу и не показала окно состояния</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>не удаётся сохранить единственный экземпляр: %1, где была бы его блокировка; запуск всё равно</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: состояние батареи неизвестно</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, питание от сети</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, заряжается</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% от батареи, осталось %2, %3 Вт</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% от батареи, осталось %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% от батареи, %2 Вт</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% от батареи</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, удерживается на пределе заряда</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, заряжается, ещё %2</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Настройки</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Настройте Ampelle по своему вкусу!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Показывать сообщение при переходе с батареи на сеть (и обратно)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Предупреждать, когда заряд опускается ниже критического</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Мигающее сообщение?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Длительность сообщения:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Прозрачность сообщения:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Цвета - от батареи</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Контур:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Заливка:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Цвета - зарядка</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Всегда показывать индикатор?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>Индикатор будет всегда виден и непрозрачен</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Скрывать вместо смены стороны?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Начинать справа?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Пороги</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Критический заряд:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Полный заряд от:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Некоторые батареи и при полной зарядке остаются на высоком уровне (например, 98%)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle следит за батареей ноутбука. Написан и поддерживается разработчиками Ampelle.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Нажмите, чтобы поддержать нас!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Не удаётся сохранить настройки: хранилище настроек недоступно для записи. Изменения остались в окне.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>Не удаётся открыть «%1»: %2 (ошибка %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Введите число в поле «%1».</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Введите число от %1 до %2 в поле «%3».</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Введите одно из значений %1 в поле «%2».</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Введите текст в поле «%1».</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Введите шесть шестнадцатеричных цифр, по две для красного, зелёного и синего (например, %1), в поле «%2».</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Другие параметры</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Показывать заряд на значке</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Сообщать, когда батарея заряжена</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>При критическом заряде:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Действовать при заряде до:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Отсрочка:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Ждущий режим</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Гибридный сон</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (сейчас не разрешено)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Выполнить команду</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>Сейчас система не разрешает это действие; Ampelle сообщит, если не сможет его выполнить.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Введите команду, например: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower сам срабатывает при %1% (PercentageAction в UPower.conf), раньше, чем будет достигнут этот уровень.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Введите команду в поле «%1».</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Предупреждать о низком заряде других устройств</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Низкий при:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Пожертвовать</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>от батареи</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>от сети</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>источник питания неизвестен</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - История батареи</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 час</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 часов</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Показать за</translation>
    </message>
    <message>
        <source>%1: %2 %, %3, %4 W</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source, %4 the draw in watts.</extracomment>
        <translation>%1: %2 %, %3, %4 Вт</translation>
    </message>
    <message>
        <source>%1: %2 %, %3</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source.</extracomment>
        <translation>%1: %2 %, %3</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <extracomment>%1 is the newest recorded sample.</extracomment>
        <translation>Последнее: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Пока ничего не записано</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: нет записи</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Состояние батареи</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Израсходовано</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Полный заряд</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 пока</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Питание ноутбука</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Показать график</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Отладка - задать процент</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Внимание: батарея разряжена (осталось %1%)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Переход на питание от батареи</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Батарея заряжается...</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Переход на питание от сети</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Нет питания от сети</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Питание от сети</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Состояние сети неизвестно</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Заряд батареи неизвестен</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Оставшееся время неизвестно</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Зар</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Введите оставшийся процент</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Батарея на пределе заряда, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>Тестовый процент должен быть числом от 0 до 100; оставьте поле пустым, чтобы снова показывать измеренный.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Авторы: разработчики Ampelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Запуск....</translation>
    </message>
</context>
</TS>
