<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Een accumeter voor laptops: de status van accu en netstroom in het
systeemvak, in een smalle staafgrafiek in een onderhoek van het scherm en in
korte meldingen wanneer de stroombron wisselt. Een tweede start op hetzelfde
scherm toont het statusvenster van de al draaiende.
De standaardopties van Qt, zoals -platform en -display, werken ook.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: onverwacht argument: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: kan het beeldscherm niet openen: %1; Ampelle heeft een X11-sessie nodig
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: Qt heeft geen platform &quot;%1&quot;; wel: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedureaanroep of ongeldig argument</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Apparaat niet beschikbaar</translation>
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
        <translation>Lading</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>Op netstroom</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Verbruik</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>Accu volledig opgeladen</translation>
    </message>
</context>
<context>
    <name>ampelle::CriticalCountdown</name>
    <message>
        <source>1 second</source>
        <extracomment>The time left before the critical action, after &quot;in&quot; (such as &quot;in 30 seconds&quot;).</extracomment>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Pauzestand over %1, tenzij de lader wordt aangesloten</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Hybride slaapstand over %1, tenzij de lader wordt aangesloten</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Slaapstand over %1, tenzij de lader wordt aangesloten</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Uitschakelen over %1, tenzij de lader wordt aangesloten</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Kritieke opdracht over %1, tenzij de lader wordt aangesloten</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>het systeem staat het niet toe (logind antwoordt &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Kan niet pauzeren: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Kan hybride slaapstand niet starten: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Kan slaapstand niet starten: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Kan niet uitschakelen: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Kan de kritieke opdracht niet uitvoeren: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Pauzeren annuleren</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Hybride slaapstand annuleren</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Slaapstand annuleren</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Uitschakelen annuleren</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Kritieke opdracht annuleren</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Klik hier om te annuleren</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Actie geannuleerd: accu weer op %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>geen opdracht ingesteld</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Einde test: nu zou de actie starten</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Actie vervalt: voeding onleesbaar</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Actie vervalt: lading onleesbaar</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Actie geannuleerd voor deze ontlading</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>Accu</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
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
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Mediaspeler</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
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
        <translation>kritiek</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normaal</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>full</source>
        <translation>vol</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>niveau onbekend</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, laadt op</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>Accu %1: %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>Accu bijna leeg: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Nog geen accuconditie vastgelegd</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80% van ontwerp verwacht in %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Onder 80% van ontwerp</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Te weinig weken voor een prognose</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Geen slijtage richting 80%</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Accuconditie %1%, %2 cycli</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Accuconditie %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>kan niet zorgen voor één exemplaar: er kan geen vergrendelbestand worden gemaakt in %1; toch gestart</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>draait al op dit scherm, maar het draaiende exemplaar antwoordt niet</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>latere starts kunnen dit exemplaar niet bereiken: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>draait al op dit scherm; het statusvenster ervan wordt getoond</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>draait al op dit scherm, maar wordt net afgesloten en heeft zijn statusvenster niet getoond</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>kan niet bij één instantie blijven: %1, waar de vergrendeling zou staan; start toch</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: accustatus onbekend</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, op netstroom</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, wordt opgeladen</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% op accu, nog %2, %3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% op accu, nog %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% op accu, %2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% op accu</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, vastgehouden op de laadgrens</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, wordt opgeladen, nog %2</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Instellingen</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Stel Ampelle in naar uw wens!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Melding tonen bij overschakelen van accu naar netstroom (en omgekeerd)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Waarschuwing tonen als de accu onder het kritieke niveau komt</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Melding laten knipperen?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Duur van een melding:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Transparantie melding:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Kleuren - Op accu</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Omlijning:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Vulling:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Kleuren - Opladen</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Staafmeter</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Meter altijd tonen?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>De meter is dan altijd zichtbaar, zonder transparantie</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Verbergen in plaats van wisselen?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Aan de rechterkant beginnen?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Drempels</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Kritiek accuniveau:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Accu vol vanaf:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Sommige accu&apos;s blijven op een hoog percentage staan (bijv. 98%), ook als ze helemaal vol zijn</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle bewaakt de accu van uw laptop. Geschreven en onderhouden door het Ampelle-team.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Klik om ons te steunen!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Kan de instellingen niet opslaan: er kan niet naar de instellingenopslag worden geschreven. Uw wijzigingen staan nog in het venster.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>Kan &apos;%1&apos; niet openen: %2 (fout %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Voer een getal in voor &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Voer een getal van %1 tot %2 in voor &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Voer een van %1 in voor &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Voer een tekst in voor &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Voer zes hexadecimale cijfers in, twee elk voor rood, groen en blauw (zoals %1), voor &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Lading in het pictogram tonen</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Melding tonen als de accu vol is</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Actie bij kritieke accu:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Opdracht:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Actie bij of onder:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Wachttijd:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Pauzestand</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Hybride slaapstand</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (nu niet toegestaan)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Opdracht uitvoeren</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>Het systeem staat deze actie nu niet toe; Ampelle meldt het als het niet kan handelen.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Voer de uit te voeren opdracht in, bijvoorbeeld: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower grijpt zelf in bij %1% (PercentageAction in UPower.conf), voordat dit niveau bereikt is.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Voer een opdracht in voor &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Melding bij lege accu van ander apparaat</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Laag bij:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doneren</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>op accu</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>op netstroom</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>stroombron onbekend</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Accugeschiedenis</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 uur</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Toon de laatste</translation>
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
        <translation>Laatste: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Nog niets vastgelegd</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: niet vastgelegd</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Accuconditie</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Losgekoppeld</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Op accu</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verbruikt</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Volle lading</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 tot nu toe</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Laptopvoeding</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Lijngrafiek tonen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Debug - Percentage instellen</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Waarschuwing: accu bijna leeg (nog %1%)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Overgeschakeld op accu</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Accu wordt opgeladen...</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Overgeschakeld op netstroom</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Niet op netstroom</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Op netstroom</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Status netstroom onbekend</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Accuniveau onbekend</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Resterende accutijd onbekend</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Ldn</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Voer het resterende percentage in</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Debugpercentage</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Accu vastgehouden op laadgrens, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>Het testpercentage moet een getal van 0 tot 100 zijn; laat het leeg om weer het gemeten percentage te tonen.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Door de Ampelle-ontwikkelaars</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Wordt gestart....</translation>
    </message>
</context>
</TS>
