<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Un indicateur de batterie pour portables : l&apos;état de la batterie et du secteur
dans la zone de notification, dans un fin histogramme en bas de l&apos;écran et dans
de courts messages quand la source d&apos;alimentation change. Un second lancement
sur le même écran affiche la fenêtre d&apos;état de l&apos;instance déjà lancée.
Les options standard de Qt, comme -platform et -display, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1 : argument inattendu : %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle : impossible d&apos;ouvrir l&apos;affichage : %1 ; Ampelle a besoin d&apos;une session X11
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle : Qt n&apos;a pas de plateforme « %1 » ; il a : %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Périphérique indisponible</translation>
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
        <translation>Charge</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Consommation</translation>
    </message>
</context>
<context>
    <name>ampelle::ChargedNote</name>
    <message>
        <source>Battery Fully Charged</source>
        <translation>Batterie complètement chargée</translation>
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
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Mise en veille dans %1, sauf si le chargeur est branché</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Veille hybride dans %1, sauf si le chargeur est branché</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Hibernation dans %1, sauf si le chargeur est branché</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Extinction dans %1, sauf si le chargeur est branché</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Commande critique dans %1, sauf si le chargeur est branché</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>le système ne l&apos;autorise pas (logind répond « %1 »)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Impossible de mettre en veille : %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Impossible de lancer la veille hybride : %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Impossible de passer en hibernation : %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Impossible d&apos;éteindre : %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Impossible d&apos;exécuter la commande critique : %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Annuler la mise en veille</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Annuler la veille hybride</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Annuler l&apos;hibernation</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Annuler l&apos;extinction</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Annuler la commande critique</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Test : %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Cliquez ici pour annuler</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Action annulée : batterie de nouveau à %1 %</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>aucune commande définie</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Fin du test : l&apos;action aurait lieu</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Action abandonnée : source illisible</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Action abandonnée : charge illisible</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Action annulée pour cette décharge</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Pavé tactile</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Baladeur</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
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
        <translation>critique</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>full</source>
        <translation>plein</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>niveau inconnu</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, en charge</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>Batterie %1 : %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>Batterie faible : %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Aucune santé de batterie enregistrée</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80 % de la capacité nominale prévu en %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Sous 80 % de la capacité nominale</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Trop peu de semaines pour une prévision</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Pas d&apos;usure vers 80 %</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Santé de la batterie %1%, %2 cycles</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Santé de la batterie %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>impossible de garantir une seule instance : aucun fichier de verrou ne peut être créé à %1 ; lancement quand même</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>déjà lancé sur cet écran, mais l&apos;instance en cours ne répond pas</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>les lancements suivants ne pourront pas joindre cette instance : %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>déjà lancé sur cet écran ; sa fenêtre d&apos;état est affichée</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>déjà lancé sur cet écran, mais il est en train de se fermer et n&apos;a pas affiché sa fenêtre d&apos;état</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>impossible de s’en tenir à une seule instance : %1, là où serait son verrou ; démarrage quand même</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle : état de la batterie inconnu</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle : %1%, sur secteur</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle : %1%, en charge</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle : %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle : %1% sur batterie, %2 restantes, %3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle : %1% sur batterie, %2 restantes</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle : %1% sur batterie, %2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle : %1% sur batterie</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle : %1%, maintenue à sa limite de charge</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle : %1%, en charge, %2 restantes</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Paramètres</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Réglez Ampelle selon vos envies !</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Afficher un message lors du passage de la batterie au secteur (et inversement)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Afficher un message quand la batterie passe sous le seuil critique</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Faire clignoter le message ?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Durée d&apos;affichage d&apos;un message :</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Transparence du message :</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Couleurs - sur batterie</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Contour :</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Remplissage :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Couleurs - en charge</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Toujours afficher l&apos;indicateur ?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>L&apos;indicateur reste alors toujours visible, sans transparence</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Masquer au lieu de changer de côté ?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Commencer du côté droit ?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Seuils</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Niveau critique :</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Batterie pleine au-delà de :</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Certaines batteries restent à un pourcentage élevé (par ex. 98%) même complètement chargées</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle surveille la batterie de votre portable. Écrit et maintenu par les développeurs d&apos;Ampelle.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Cliquez pour nous soutenir !</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Impossible d&apos;enregistrer les paramètres : l&apos;emplacement des paramètres n&apos;est pas accessible en écriture. Vos modifications sont toujours dans la fenêtre.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>Impossible d&apos;ouvrir « %1 » : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Veuillez saisir un nombre pour « %1 ».</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Veuillez saisir un nombre de %1 à %2 pour « %3 ».</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Veuillez saisir l&apos;une des valeurs %1 pour « %2 ».</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Veuillez saisir un texte pour « %1 ».</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Veuillez saisir six chiffres hexadécimaux, deux pour chacun du rouge, du vert et du bleu (par ex. %1), pour « %2 ».</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Afficher la charge dans l&apos;icône</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Afficher un message quand la batterie est chargée</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Action si batterie critique :</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Agir à ce niveau ou moins :</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Préavis :</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Mise en veille</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Veille hybride</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernation</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (non autorisé pour l&apos;instant)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Lancer une commande</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>Le système n&apos;autorise pas cette action pour l&apos;instant ; Ampelle le signale s&apos;il ne peut pas agir.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Saisissez la commande à exécuter, par exemple : systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower agit de lui-même à %1% (PercentageAction dans UPower.conf), avant que ce niveau soit atteint.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Veuillez saisir une commande pour « %1 ».</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Avertir quand la batterie d&apos;un autre appareil est faible</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Faible à :</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>sur batterie</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>sur secteur</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>source d&apos;alimentation inconnue</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Historique de la batterie</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>%1: %2 %, %3, %4 W</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source, %4 the draw in watts.</extracomment>
        <translation>%1 : %2 %, %3, %4 W</translation>
    </message>
    <message>
        <source>%1: %2 %, %3</source>
        <extracomment>A recorded sample: %1 the time, %2 the charge in percent, %3 the power source.</extracomment>
        <translation>%1 : %2 %, %3</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <extracomment>%1 is the newest recorded sample.</extracomment>
        <translation>Dernière mesure : %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Rien d&apos;enregistré pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1 : non enregistré</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Santé de la batterie</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Débranché</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Consommé</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pointe</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Charge pleine</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 jusqu&apos;ici</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Alimentation du portable</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Afficher la courbe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Débogage - Fixer le pourcentage</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Attention : batterie faible (%1% restants)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Passage sur batterie</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Batterie en charge…</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Passage sur secteur</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Alimentation secteur inconnue</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Charge de la batterie inconnue</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Autonomie restante indéterminée</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Chg</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Saisissez le pourcentage restant</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Batterie maintenue à sa limite, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>Le pourcentage de test doit être un nombre de 0 à 100 ; laissez le champ vide pour afficher de nouveau le pourcentage mesuré.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Par les développeurs d&apos;Ampelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Au sujet d&apos;Ampelle…</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Démarrage en cours…</translation>
    </message>
</context>
</TS>
