<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Un indicador de batería para portátiles: el estado de la batería y de la red
eléctrica en la bandeja del sistema, en una fina gráfica de barras en una
esquina inferior de la pantalla y en breves mensajes cuando cambia la fuente
de alimentación. Un segundo inicio en la misma pantalla muestra la ventana de
estado del que ya se está ejecutando.
También se aceptan las opciones estándar de Qt, como -platform y -display.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2
%3</source>
        <extracomment>%1 is the program&apos;s name, %2 the argument, %3 the usage that follows.</extracomment>
        <translation>%1: argumento inesperado: %2
%3</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>ampelle: cannot open the display: %1; Ampelle needs an X11 session
</source>
        <extracomment>%1 is the reason the display could not be opened, as the system gives it.</extracomment>
        <translation>ampelle: no se puede abrir la pantalla: %1; Ampelle necesita una sesión X11
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: Qt no tiene la plataforma &quot;%1&quot;; tiene: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Dispositivo no disponible</translation>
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
        <translation>Carga</translation>
    </message>
    <message>
        <source>On mains</source>
        <translation>Conectado</translation>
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
        <translation>Batería completamente cargada</translation>
    </message>
</context>
<context>
    <name>ampelle::CriticalCountdown</name>
    <message>
        <source>1 second</source>
        <extracomment>The time left before the critical action, after &quot;in&quot; (such as &quot;in 30 seconds&quot;).</extracomment>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Suspending in %1 unless the charger is plugged in</source>
        <translation>Suspensión en %1 salvo que se conecte el cargador</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Suspensión híbrida en %1 salvo que se conecte el cargador</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Hibernación en %1 salvo que se conecte el cargador</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Apagado en %1 salvo que se conecte el cargador</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Orden crítica en %1 salvo que se conecte el cargador</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>el sistema no lo permite (logind responde «%1»)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>No se pudo suspender: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>No se pudo iniciar la suspensión híbrida: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>No se pudo hibernar: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>No se pudo apagar: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>No se pudo ejecutar la orden crítica: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Cancelar la suspensión</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Cancelar la suspensión híbrida</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Cancelar la hibernación</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Cancelar el apagado</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Cancelar la orden crítica</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Prueba: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Pulse aquí para cancelar</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Acción cancelada: la batería vuelve a estar al %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>no hay ninguna orden</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Fin de la prueba: ahora se ejecutaría</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Acción descartada: no se puede leer la fuente</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Acción descartada: no se puede leer la carga</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Acción cancelada en esta descarga</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceLines</name>
    <message>
        <source>Battery</source>
        <extracomment>The kinds of device whose batteries the status window and the tray tip list.</extracomment>
        <translation>Batería</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>SAI</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Panel táctil</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Reproductor</translation>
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
        <translation>%1 %</translation>
    </message>
    <message>
        <source>critical</source>
        <extracomment>The coarse level of a device that tells no percentage.</extracomment>
        <translation>crítico</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>full</source>
        <translation>lleno</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>nivel desconocido</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, cargando</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a device&apos;s battery: its name and level, e.g. &quot;Mouse: 40%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1: %2</source>
        <extracomment>One of the machine&apos;s own batteries, numbered from 1, and its level.</extracomment>
        <translation>Batería %1: %2</translation>
    </message>
</context>
<context>
    <name>ampelle::DeviceWarning</name>
    <message>
        <source>Low battery: %1</source>
        <extracomment>A strip when a device&apos;s battery runs low; %1 is its line, e.g. &quot;Mouse: 8%&quot;.</extracomment>
        <translation>Batería baja: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Aún no se ha registrado la salud de la batería</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80 % del diseño previsto en %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Por debajo del 80 % del diseño</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Pocas semanas registradas para prever</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Sin desgaste hacia el 80 %</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Salud de la batería %1%, %2 ciclos</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Salud de la batería %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>no se puede garantizar una sola instancia: no se puede crear un archivo de bloqueo en %1; se inicia de todos modos</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>ya se está ejecutando en esta pantalla, pero la instancia en ejecución no responde</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>los inicios posteriores no podrán comunicarse con esta instancia: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>ya se está ejecutando en esta pantalla; se muestra su ventana de estado</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>ya se está ejecutando en esta pantalla, pero se está cerrando y no ha mostrado su ventana de estado</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>no se puede mantener una sola instancia: %1, donde estaría su bloqueo; se inicia de todos modos</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: estado de la batería desconocido</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, conectado a la red</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, cargando</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% con batería, quedan %2, %3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% con batería, quedan %2</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% con batería, %2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% con batería</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, retenida en su límite de carga</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, cargando, %2 para completar</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Configuración</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>¡Configure Ampelle a su gusto!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Mostrar un mensaje al pasar de la batería a la red eléctrica (y viceversa)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Mostrar un aviso cuando la batería baje del nivel crítico</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>¿Hacer parpadear el mensaje?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Duración de un mensaje:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Transparencia del mensaje:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Colores - Con batería</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Borde:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Relleno:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Colores - Cargando</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Indicador de barras</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>¿Mostrar siempre el indicador?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>El indicador estará siempre visible y sin transparencia</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>¿Ocultar en lugar de cambiar de lado?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>¿Empezar en el lado derecho?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Umbrales</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Nivel crítico:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Batería llena a partir de:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Algunas baterías se quedan en un porcentaje alto (p. ej. 98%) aunque estén totalmente cargadas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>Ampelle vigila la batería de su portátil. Escrito y mantenido por los desarrolladores de Ampelle.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>¡Pulse aquí para apoyarnos!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>No se puede guardar la configuración: no se puede escribir en el almacén de configuración. Sus cambios siguen en el diálogo.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>No se puede abrir «%1»: %2 (error %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Introduzca un número para «%1».</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Introduzca un número de %1 a %2 para «%3».</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Introduzca para «%2» uno de estos valores: %1.</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Introduzca un texto para «%1».</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Introduzca seis dígitos hexadecimales, dos para cada uno del rojo, el verde y el azul (como %1), para «%2».</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Mostrar la carga en el icono</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Mostrar un mensaje cuando la batería esté cargada</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Acción con batería crítica:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Actuar al llegar a:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Preaviso:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Suspensión híbrida</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (no permitido ahora)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Ejecutar una orden</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>El sistema no permite esta acción ahora; Ampelle lo avisará si no puede actuar.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Introduzca la orden que se ejecutará, por ejemplo: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>UPower actúa por sí mismo al %1% (PercentageAction en UPower.conf), antes de llegar a este nivel.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Introduzca una orden para «%1».</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Avisar si la batería de otro dispositivo está baja</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Baja al:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>con batería</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>conectado a la red</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>fuente de alimentación desconocida</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Historial de la batería</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>The spans of the graph, after &quot;Show the last&quot;.</extracomment>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>Show the last</source>
        <translation>Período:</translation>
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
        <translation>Último: %1</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Aún no hay nada registrado</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: sin registro</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Salud de la batería</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 hasta ahora</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Energía del portátil</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Mostrar gráfica de líneas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Depuración - Fijar porcentaje</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Aviso: batería baja (queda un %1%)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Funcionando con batería</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Cargando la batería…</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Conectado a la red eléctrica</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Sin corriente alterna</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Con corriente alterna</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Estado de la corriente desconocido</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Carga de la batería desconocida</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>No se puede calcular el tiempo restante</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Car</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Introduzca el porcentaje restante</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Batería retenida en su límite, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>El porcentaje de prueba debe ser un número de 0 a 100; déjelo vacío para volver a mostrar el medido.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Escrito por los desarrolladores de Ampelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Iniciando…</translation>
    </message>
</context>
</TS>
