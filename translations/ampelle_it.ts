<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Un indicatore di batteria per portatili: lo stato della batteria e della rete
elettrica nell&apos;area di notifica, in un sottile grafico a barre in un angolo in
basso dello schermo e in brevi messaggi quando cambia l&apos;alimentazione. Un
secondo avvio sullo stesso schermo mostra la finestra di stato di quello già
in esecuzione.
Sono accettate anche le opzioni standard di Qt, come -platform e -display.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: argomento inatteso: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: impossibile aprire lo schermo: %1; Ampelle richiede una sessione X11
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: Qt non ha la piattaforma &quot;%1&quot;; ha: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di procedura o argomento non validi</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Dispositivo non disponibile</translation>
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
        <translation>Carica</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>In rete</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Consumo</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>Batteria completamente carica</translation>
    </message>
</context>
<context>
    <name>ampelle::CriticalCountdown</name>
    <message>
        <source>1 second</source>
        <extracomment>The time left before the critical action, after &quot;in&quot; (such as &quot;in 30 seconds&quot;).</extracomment>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Sospensione tra %1 se non si collega il caricabatterie</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Sospensione ibrida tra %1 se non si collega il caricabatterie</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Ibernazione tra %1 se non si collega il caricabatterie</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Spegnimento tra %1 se non si collega il caricabatterie</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Comando critico tra %1 se non si collega il caricabatterie</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>il sistema non lo consente (logind risponde «%1»)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Impossibile sospendere: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Impossibile avviare la sospensione ibrida: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Impossibile ibernare: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Impossibile spegnere: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Impossibile eseguire il comando critico: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Annulla sospensione</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Annulla sospensione ibrida</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Annulla ibernazione</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Annulla spegnimento</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Annulla comando critico</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Prova: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Fare clic qui per annullare</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Azione annullata: batteria di nuovo al %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>nessun comando impostato</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Fine prova: l&apos;azione partirebbe ora</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Azione annullata: alimentazione illeggibile</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Azione annullata: carica illeggibile</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Azione annullata per questa scarica</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Cuffie</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Lettore multimediale</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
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
        <translation>critico</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pieno</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>livello sconosciuto</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, in carica</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>Batteria %1: %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>Batteria scarica: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Nessuna salute della batteria registrata</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80% della capacità nominale previsto a %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Sotto l&apos;80% della capacità nominale</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Troppe poche settimane per una previsione</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Nessuna usura verso l&apos;80%</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Salute batteria %1%, %2 cicli</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Salute batteria %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>impossibile garantire un&apos;unica istanza: non si può creare un file di blocco in %1; avvio comunque</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>già in esecuzione su questo schermo, ma l&apos;istanza attiva non risponde</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>gli avvii successivi non potranno raggiungere questa istanza: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>già in esecuzione su questo schermo; viene mostrata la sua finestra di stato</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>già in esecuzione su questo schermo, ma sta terminando e non ha mostrato la sua finestra di stato</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>impossibile mantenere una sola istanza: %1, dove starebbe il suo blocco; avvio comunque</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: stato della batteria sconosciuto</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, alimentato da rete</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, in carica</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% a batteria, %2 rimanenti, %3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% a batteria, %2 rimanenti</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% a batteria, %2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% a batteria</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, ferma al limite di carica</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, in carica, %2 al completamento</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Impostazioni</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Configura Ampelle come preferisci!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Mostra un messaggio al passaggio dalla batteria alla rete elettrica (e viceversa)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Mostra un avviso quando la batteria scende sotto il livello critico</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Messaggio lampeggiante?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Durata di un messaggio:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Trasparenza del messaggio:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Colori - A batteria</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Riempimento:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Colori - In carica</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Indicatore a barre</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Mostra sempre l&apos;indicatore?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>L&apos;indicatore sarà sempre visibile e senza trasparenza</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Nascondi invece di cambiare lato?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Inizia sul lato destro?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Soglie</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Livello critico:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Batteria carica oltre il:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Alcune batterie restano a una percentuale alta (ad es. 98%) anche quando sono completamente cariche</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle tiene d&apos;occhio la batteria del tuo portatile. Scritto e mantenuto dagli sviluppatori di Ampelle.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Fai clic per sostenerci!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Impossibile salvare le impostazioni: l&apos;archivio delle impostazioni non è scrivibile. Le modifiche sono ancora nella finestra.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>Impossibile aprire «%1»: %2 (errore %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Inserisci un numero per «%1».</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Inserisci un numero da %1 a %2 per «%3».</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Inserisci uno tra %1 per «%2».</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Inserisci un testo per «%1».</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Inserisci sei cifre esadecimali, due ciascuna per rosso, verde e blu (ad es. %1), per «%2».</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Mostra la carica nell&apos;icona</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Mostra un messaggio quando la batteria è carica</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Azione a batteria critica:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Soglia di azione:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Avvisa per:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Sospensione ibrida</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Iberna</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (non consentito ora)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Esegui un comando</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>Il sistema non consente questa azione ora; Ampelle lo segnala se non può agire.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Inserisci il comando da eseguire, ad esempio: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower agisce da sé al %1% (PercentageAction in UPower.conf), prima che si raggiunga questo livello.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Inserisci un comando per «%1».</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Avvisa se la batteria di un altro dispositivo è scarica</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Scarica al:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Dona</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>a batteria</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>alimentato da rete</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>alimentazione sconosciuta</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Cronologia della batteria</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ore</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Periodo:</translation>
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
        <translation>Ultimo: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Ancora nessuna registrazione</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: non registrato</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Salute batteria</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Scollegato</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Consumato</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Carica piena</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 finora</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Alimentazione del portatile</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Mostra grafico a linee</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Debug - Imposta percentuale</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Attenzione: batteria scarica (%1% rimanente)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Passato all&apos;alimentazione a batteria</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Batteria in carica...</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Passato all&apos;alimentazione di rete</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Non alimentato da rete</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Alimentato da rete</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Stato della rete sconosciuto</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Livello della batteria sconosciuto</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Impossibile stimare l&apos;autonomia residua</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Car</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Inserisci la percentuale rimanente</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Batteria ferma al limite di carica, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>La percentuale di prova deve essere un numero da 0 a 100; lasciala vuota per mostrare di nuovo quella misurata.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Scritto dagli sviluppatori di Ampelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Avvio in corso....</translation>
    </message>
</context>
</TS>
