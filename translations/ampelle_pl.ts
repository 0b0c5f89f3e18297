<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Wskaźnik akumulatora dla laptopów: stan akumulatora i zasilania sieciowego
w zasobniku systemowym, na wąskim wykresie słupkowym w dolnym rogu ekranu
oraz w krótkich komunikatach przy zmianie źródła zasilania. Drugie
uruchomienie na tym samym ekranie pokazuje okno stanu już działającego.
Akceptowane są też standardowe opcje Qt, takie jak -platform i -display.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: nieoczekiwany argument: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: nie można otworzyć ekranu: %1; Ampelle wymaga sesji X11
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: Qt nie ma platformy „%1”; dostępne: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Urządzenie niedostępne</translation>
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
        <translation>Naładowanie</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Pobór mocy</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>Akumulator w pełni naładowany</translation>
    </message>
</context>
<context>
    <name>ampelle::CriticalCountdown</name>
    <message>
        <source>1 second</source>
        <extracomment>The time left before the critical action, after &quot;in&quot; (such as &quot;in 30 seconds&quot;).</extracomment>
        <translation>1 sekundę</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Uśpienie za %1, jeśli nie zostanie podłączona ładowarka</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Uśpienie hybrydowe za %1, jeśli nie zostanie podłączona ładowarka</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Hibernacja za %1, jeśli nie zostanie podłączona ładowarka</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Wyłączenie za %1, jeśli nie zostanie podłączona ładowarka</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Polecenie krytyczne za %1, jeśli nie zostanie podłączona ładowarka</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>system na to nie pozwala (logind odpowiada „%1”)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Nie można uśpić: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Nie można uruchomić uśpienia hybrydowego: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Nie można zahibernować: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Nie można wyłączyć: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Nie można uruchomić polecenia krytycznego: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Anuluj uśpienie</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Anuluj uśpienie hybrydowe</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Anuluj hibernację</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Anuluj wyłączenie</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Anuluj polecenie krytyczne</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Kliknij, aby anulować</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Akcja anulowana: bateria znów ma %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>nie ustawiono polecenia</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Koniec testu: teraz nastąpiłaby akcja</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Akcja pominięta: nieznane źródło zasilania</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Akcja pominięta: nieznany poziom baterii</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Akcja anulowana do następnego ładowania</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Zestaw słuchawkowy</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Głośnik</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Kontroler</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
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
        <translation>krytyczny</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niski</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pełny</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>poziom nieznany</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, ładowanie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>Bateria %1: %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>Słaba bateria: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Brak zapisanej kondycji baterii</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80% pojemności nominalnej przewidywane: %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Poniżej 80% pojemności nominalnej</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Za mało tygodni na prognozę</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Brak zużycia w kierunku 80%</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Kondycja baterii %1%, cykle: %2</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Kondycja baterii %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>nie można zapewnić jednej instancji: nie da się utworzyć pliku blokady w %1; uruchamianie mimo to</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>już działa na tym ekranie, ale działająca instancja nie odpowiada</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>kolejne uruchomienia nie będą mogły połączyć się z tą instancją: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>już działa na tym ekranie; wyświetlono jej okno stanu</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>już działa na tym ekranie, ale właśnie kończy pracę; okno stanu nie zostało wyświetlone</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>nie można utrzymać jednej instancji: %1, gdzie byłaby jej blokada; uruchamianie mimo to</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: stan akumulatora nieznany</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, zasilanie sieciowe</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, ładowanie</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% na akumulatorze, pozostało %2, %3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% na akumulatorze, pozostało %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% na akumulatorze, %2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% na akumulatorze</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, utrzymywana na limicie ładowania</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, ładowanie, jeszcze %2</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Ustawienia</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Dostosuj Ampelle do swoich potrzeb!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Pokazuj komunikat przy przejściu z akumulatora na zasilanie sieciowe (i odwrotnie)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Pokazuj ostrzeżenie, gdy poziom spadnie poniżej progu krytycznego</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Migający komunikat?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Czas wyświetlania komunikatu:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Kolory - rozładowywanie</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Obramowanie:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Wypełnienie:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Kolory - ładowanie</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Wskaźnik słupkowy</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Zawsze pokazywać wskaźnik?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>Wskaźnik będzie zawsze widoczny i nieprzezroczysty</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Ukrywać zamiast zmieniać stronę?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Zaczynać po prawej stronie?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Progi</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Poziom krytyczny:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Pełny powyżej:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Niektóre akumulatory zatrzymują się na wysokim poziomie (np. 98%), nawet gdy są w pełni naładowane</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle czuwa nad akumulatorem Twojego laptopa. Napisany i rozwijany przez twórców Ampelle.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Kliknij, aby nas wesprzeć!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Nie można zapisać ustawień: nie da się zapisać magazynu ustawień. Zmiany nadal są w oknie.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>Nie można otworzyć „%1”: %2 (błąd %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Wprowadź liczbę w polu „%1”.</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Wprowadź liczbę od %1 do %2 w polu „%3”.</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Wprowadź jedną z wartości %1 w polu „%2”.</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Wprowadź tekst w polu „%1”.</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Wprowadź sześć cyfr szesnastkowych, po dwie dla czerwonego, zielonego i niebieskiego (np. %1), w polu „%2”.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Pokazuj poziom naładowania na ikonie</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Pokazuj komunikat po naładowaniu akumulatora</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Przy krytycznym poziomie:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Polecenie:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Działaj przy poziomie:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Ostrzegaj:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Uśpienie hybrydowe</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernuj</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (obecnie niedozwolone)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Uruchom polecenie</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>System obecnie nie pozwala na to działanie; Ampelle zgłosi, jeśli nie będzie mógł działać.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Wpisz polecenie do uruchomienia, np.: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower sam działa przy %1% (PercentageAction w UPower.conf), zanim zostanie osiągnięty ten poziom.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Wprowadź polecenie w polu „%1”.</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Ostrzegaj, gdy bateria innego urządzenia jest słaba</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Słaba przy:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Przekaż darowiznę</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>na akumulatorze</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>z sieci</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>nieznane źródło zasilania</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Historia akumulatora</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 godzin</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>%1: %2 %, %3, %4 W</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source, %4 the draw in watts.</extracomment>
        <translation>%1: %2 %, %3, %4 W</translation>
    </message>
    <message>
        <source>%1: %2 %, %3</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source.</extracomment>
        <translation>%1: %2 %, %3</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <extracomment>%1 is the newest recorded sample.</extracomment>
        <translation>Ostatnio: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Jeszcze nic nie zapisano</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: brak zapisu</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Kondycja baterii</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Odłączono</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Zużyto</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Pełne ładowanie</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 do teraz</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Zasilanie laptopa</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Pokaż wykres liniowy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Debugowanie - ustaw procent</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Uwaga: niski poziom akumulatora (pozostało %1%)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Przełączono na akumulator</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Ładowanie akumulatora...</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Przełączono na zasilanie sieciowe</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Brak zasilania sieciowego</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Nieznany stan zasilania sieciowego</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Nieznany poziom naładowania</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Nie można ustalić pozostałego czasu</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Ład</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Wprowadź pozostały procent</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Bateria na limicie ładowania, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>Procent testowy musi być liczbą od 0 do 100; pozostaw pole puste, aby znów pokazać zmierzony.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Autorzy: twórcy Ampelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Uruchamianie....</translation>
    </message>
</context>
</TS>
