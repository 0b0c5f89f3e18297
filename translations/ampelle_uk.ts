<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Індикатор батареї для ноутбуків: стан батареї та живлення від мережі
в системному лотку, у вузькій стовпчиковій діаграмі в нижньому куті екрана
та в коротких повідомленнях під час зміни джерела живлення. Повторний запуск
на тому самому дисплеї показує вікно стану вже запущеної програми.
Стандартні параметри Qt, як-от -platform і -display, також приймаються.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: неочікуваний аргумент: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: не вдається відкрити дисплей: %1; для Ampelle потрібен сеанс X11
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: у Qt немає платформи «%1»; є: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Неприпустимий виклик процедури або аргумент</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Пристрій недоступний</translation>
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
        <translation>Від мережі</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Споживання</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>Батарею повністю заряджено</translation>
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
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Призупинення через %1, якщо не під&apos;єднати зарядний пристрій</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Гібридний сон через %1, якщо не під&apos;єднати зарядний пристрій</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Присипляння через %1, якщо не під&apos;єднати зарядний пристрій</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Вимкнення через %1, якщо не під&apos;єднати зарядний пристрій</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Критична команда через %1, якщо не під&apos;єднати зарядний пристрій</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>система не дозволяє цього (відповідь logind: «%1»)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Не вдалося призупинити: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Не вдалося перейти в гібридний сон: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Не вдалося приспати: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Не вдалося вимкнути: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Не вдалося виконати критичну команду: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Скасувати призупинення</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Скасувати гібридний сон</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Скасувати присипляння</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Скасувати вимкнення</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Скасувати критичну команду</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Тест: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Натисніть, щоб скасувати</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Дію скасовано: заряд знову %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>команду не задано</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Кінець тесту: зараз була б дія</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Дію пропущено: джерело живлення невідоме</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Дію пропущено: заряд невідомий</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Дію скасовано до наступного заряджання</translation>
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
        <translation>ДБЖ</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Тачпад</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Гарнітура</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Динамік</translation>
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
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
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
        <translation>критичний</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низький</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>нормальний</translation>
    </message>
    <message>
        <source>high</source>
        <translation>високий</translation>
    </message>
    <message>
        <source>full</source>
        <translation>повний</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>рівень невідомий</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, заряджається</translation>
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
        <translation>Низький заряд: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Стан батареї ще не записано</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80 % від номіналу очікується: %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Нижче 80 % від номіналу</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Замало тижнів для прогнозу</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Зносу до 80 % не видно</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Стан батареї %1%, циклів: %2</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Стан батареї %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>не вдається забезпечити єдиний екземпляр: не можна створити файл блокування %1; запуск попри це</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>уже запущено на цьому дисплеї, але запущена програма не відповідає</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>наступні запуски не зможуть зв&apos;язатися з цією програмою: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>уже запущено на цьому дисплеї; показано її вікно стану</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>уже запущено на цьому дисплеї, але програма завершує роботу й не показала вікно стану</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>не вдається зберегти єдиний екземпляр: %1, де був би його замок; запуск попри це</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: стан батареї невідомий</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, живлення від мережі</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, заряджається</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% від батареї, лишилося %2, %3 Вт</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% від батареї, лишилося %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% від батареї, %2 Вт</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% від батареї</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, утримується на межі заряду</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, заряджається, ще %2</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Налаштування</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Налаштуйте Ampelle на свій смак!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Показувати повідомлення при переході з батареї на мережу (і навпаки)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Попереджати, коли заряд падає нижче критичного</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Блимаюче повідомлення?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Тривалість повідомлення:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Прозорість повідомлення:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Кольори - від батареї</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Тло:</translation>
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
        <translation>Кольори - заряджання</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Індикатор</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Завжди показувати індикатор?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>Індикатор буде завжди видимим і непрозорим</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Ховати замість зміни боку?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Починати праворуч?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Пороги</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Критичний заряд:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Повний заряд від:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Деякі батареї навіть повністю заряджені лишаються на високому рівні (наприклад, 98%)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle стежить за батареєю ноутбука. Написано й підтримується розробниками Ampelle.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Натисніть, щоб підтримати нас!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версія %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Не вдається зберегти налаштування: сховище налаштувань недоступне для запису. Зміни лишилися у вікні.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>Не вдається відкрити «%1»: %2 (помилка %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Введіть число в поле «%1».</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Введіть число від %1 до %2 в поле «%3».</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Введіть одне зі значень %1 в поле «%2».</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Введіть текст у поле «%1».</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Введіть шість шістнадцяткових цифр, по дві для червоного, зеленого й синього (наприклад, %1), в поле «%2».</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Інші параметри</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Показувати заряд на значку</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Повідомляти, коли батарею заряджено</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Дія при критичному заряді:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Діяти при заряді до:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Затримка:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Гібридний сон</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Приспати</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (зараз не дозволено)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Виконати команду</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>Зараз система не дозволяє цю дію; Ampelle повідомить, якщо не зможе її виконати.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Введіть команду, наприклад: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower сам спрацьовує при %1% (PercentageAction в UPower.conf), раніше, ніж буде досягнуто цей рівень.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Введіть команду в поле «%1».</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Попереджати про низький заряд інших пристроїв</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Поріг:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Пожертвувати</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>від батареї</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>від мережі</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>джерело живлення невідоме</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Історія батареї</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 година</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 годин</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 години</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Показати за</translation>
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
        <translation>Останнє: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Поки нічого не записано</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: немає запису</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Стан батареї</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Від батареї</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Витрачено</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пік</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Повний заряд</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 поки що</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Живлення ноутбука</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Показати графік</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Налагодження - задати відсоток</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Увага: батарея розряджена (лишилося %1%)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Перехід на живлення від батареї</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Батарея заряджається...</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Перехід на живлення від мережі</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Немає живлення від мережі</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Живлення від мережі</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Стан мережі невідомий</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Заряд батареї невідомий</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Час, що лишився, невідомий</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Зар</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Введіть відсоток, що лишився</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Налагодження</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Батарея на межі заряду, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>Тестовий відсоток має бути числом від 0 до 100; залиште поле порожнім, щоб знову показувати виміряний.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Автори: розробники Ampelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Запуск....</translation>
    </message>
</context>
</TS>
