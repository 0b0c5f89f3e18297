<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Eine Akkuanzeige für Laptops: Akku- und Netzstatus im Benachrichtigungsfeld,
als schmales Balkendiagramm in einer unteren Bildschirmecke und in kurzen
Meldungen, wenn die Stromquelle wechselt. Ein zweiter Start auf derselben
Anzeige öffnet das Statusfenster des schon laufenden Programms.
Die Standardoptionen von Qt, etwa -platform und -display, gelten ebenfalls.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: unerwartetes Argument: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: Die Anzeige kann nicht geöffnet werden: %1; Ampelle braucht eine X11-Sitzung
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: Qt hat keine Plattform &quot;%1&quot;; vorhanden sind: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Gerät nicht verfügbar</translation>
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
        <translation>Ladung</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Verbrauch</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>Akku vollständig geladen</translation>
    </message>
</context>
<context>
    <name>ampelle::CriticalCountdown</name>
    <message>
        <source>1 second</source>
        <extracomment>The time left before the critical action, after &quot;in&quot; (such as &quot;in 30 seconds&quot;).</extracomment>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Bereitschaft beginnt in %1, sofern das Netzteil nicht angeschlossen wird</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Hybrider Standby beginnt in %1, sofern das Netzteil nicht angeschlossen wird</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Ruhezustand beginnt in %1, sofern das Netzteil nicht angeschlossen wird</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Der Rechner schaltet sich in %1 aus, sofern das Netzteil nicht angeschlossen wird</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Der kritische Befehl läuft in %1, sofern das Netzteil nicht angeschlossen wird</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>das System lässt es nicht zu (logind antwortet „%1“)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Bereitschaft nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Hybrider Standby nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Ruhezustand nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Ausschalten nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Der kritische Befehl konnte nicht ausgeführt werden: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Bereitschaft abbrechen</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Hybriden Standby abbrechen</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Ruhezustand abbrechen</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Ausschalten abbrechen</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Kritischen Befehl abbrechen</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Zum Abbrechen hier klicken</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Aktion abgebrochen: Akku wieder bei %1 %</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>kein Befehl eingestellt</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Testende: jetzt liefe die Aktion</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Aktion entfällt: Stromquelle nicht lesbar</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Aktion entfällt: Akkustand nicht lesbar</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Aktion für diese Entladung abgebrochen</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>Akku</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>USV</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Mediaplayer</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A device&apos;s kind and its model, e.g. &quot;Mouse MX Master 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A device&apos;s charge in percent, a whole number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The coarse level of a device that tells no percentage.</extracomment>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>Stand unbekannt</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, lädt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>Akku %1: %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>Akku schwach: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Noch kein Akkuzustand aufgezeichnet</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80 % der Nennkapazität voraussichtlich im %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Unter 80 % der Nennkapazität</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Zu wenige Wochen für eine Prognose</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Kein Verschleiß in Richtung 80 %</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Akkuzustand %1%, %2 Zyklen</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Akkuzustand %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>kann nicht für nur eine Instanz sorgen: unter %1 lässt sich keine Sperrdatei anlegen; startet trotzdem</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>läuft bereits auf dieser Anzeige, aber die laufende Instanz antwortet nicht</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>spätere Starts können diese Instanz nicht erreichen: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>läuft bereits auf dieser Anzeige; ihr Statusfenster wird angezeigt</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>läuft bereits auf dieser Anzeige, wird aber gerade beendet und hat sein Statusfenster nicht angezeigt</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>kann nicht für nur eine Instanz sorgen: %1, wo ihre Sperrdatei läge; startet trotzdem</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: Akkustatus unbekannt</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, Netzbetrieb</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, wird geladen</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% im Akkubetrieb, noch %2, %3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% im Akkubetrieb, noch %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% im Akkubetrieb, %2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% im Akkubetrieb</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, an der Ladegrenze gehalten</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, wird geladen, noch %2</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Einstellungen</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Richten Sie Ampelle ganz nach Ihren Wünschen ein!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Meldung beim Wechsel zwischen Akku und Netzstrom anzeigen</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Warnung anzeigen, wenn der Akkustand unter den kritischen Wert fällt</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Meldung blinken lassen?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Anzeigedauer einer Meldung:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Transparenz der Meldung:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Farben - Akkubetrieb</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Diagrammrand:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Diagrammfüllung:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Farben - Laden</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Balkenanzeige</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Anzeige immer einblenden?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>Die Anzeige ist dann immer sichtbar und nie transparent</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Ausblenden statt Seite wechseln?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Auf der rechten Seite beginnen?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Schwellenwerte</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Kritischer Akkustand:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Akku gilt als voll ab:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Manche Akkus bleiben auch voll geladen bei einem hohen Wert (z. B. 98%) stehen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle überwacht den Akku Ihres Laptops. Geschrieben und gepflegt von den Ampelle-Entwicklern.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Klicken Sie hier, um uns zu unterstützen!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: Der Einstellungsspeicher ist nicht beschreibbar. Ihre Änderungen stehen noch im Dialog.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>„%1“ kann nicht geladen werden: %2 (Fehler %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Bitte geben Sie für „%1“ eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Bitte geben Sie für „%3“ eine Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Bitte geben Sie für „%2“ eines von %1 ein.</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Bitte geben Sie für „%1“ einen Text ein.</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Bitte geben Sie für „%2“ sechs Hexadezimalziffern ein, je zwei für Rot, Grün und Blau (etwa %1).</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Ladestand im Symbol anzeigen</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Meldung anzeigen, wenn der Akku geladen ist</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Aktion bei kritischem Akku:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Auslösen bei höchstens:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Vorwarnzeit:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Hybrider Standby</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (derzeit nicht erlaubt)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Befehl ausführen</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>Das System lässt diese Aktion derzeit nicht zu; Ampelle meldet es, wenn es nicht handeln kann.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Geben Sie den auszuführenden Befehl ein, etwa: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower handelt schon selbst bei %1% (PercentageAction in UPower.conf), bevor dieser Stand erreicht ist.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Bitte geben Sie für „%1“ einen Befehl ein.</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Warnen, wenn der Akku eines anderen Geräts schwach ist</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Schwach ab:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>Stromquelle unbekannt</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Akkuverlauf</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Zeitraum:</translation>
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
        <translation>Zuletzt: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Noch nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Akkuzustand</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Abgesteckt</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Mit Akku</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Volle Ladung</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>bisher %1</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Laptop-Stromversorgung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Verlaufsdiagramm anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Debug - Prozentwert setzen</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Warnung: Akku fast leer (noch %1%)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Auf Akkubetrieb umgeschaltet</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Akku wird geladen …</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Auf Netzbetrieb umgeschaltet</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Nicht am Stromnetz</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Am Stromnetz</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Netzstatus unbekannt</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Ladestand des Akkus unbekannt</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Restlaufzeit lässt sich nicht bestimmen</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Verbleibenden Prozentwert eingeben</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Debug-Prozentwert</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Akku an der Ladegrenze gehalten, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>Der Testprozentsatz muss eine Zahl von 0 bis 100 sein; lassen Sie das Feld leer, um wieder den gemessenen anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Von den Ampelle-Entwicklern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Über …</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Wird gestartet …</translation>
    </message>
</context>
</TS>
