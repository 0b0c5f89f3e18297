<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>A battery meter for laptops: the battery and mains status in the system tray,
in a slim bar graph at a bottom corner of the screen, and in short messages
when the power source changes. A second start on the same display shows the
running one&apos;s status window.
Qt&apos;s standard options, such as -platform and -display, are accepted as well.</source>
        <extracomment>The help&apos;s description; lines of at most 80 characters. The option names (-platform, -display) stay as they are.</extracomment>
        <translation>Um medidor de bateria para notebooks: o estado da bateria e da tomada na
bandeja do sistema, num fino gráfico de barras num canto inferior da tela e
em mensagens curtas quando a fonte de energia muda. Uma segunda execução na
mesma tela mostra a janela de estado da que já está em execução.
As opções padrão do Qt, como -platform e -display, também são aceitas.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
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
        <translation>ampelle: não foi possível abrir a tela: %1; o Ampelle precisa de uma sessão X11
</translation>
    </message>
    <message>
        <source>ampelle: Qt has no platform &quot;%1&quot;; it has: %2
</source>
        <extracomment>%1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.</extracomment>
        <translation>ampelle: o Qt não tem a plataforma &quot;%1&quot;; tem: %2
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Dispositivo indisponível</translation>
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
        <translation>Na tomada</translation>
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
        <translation>Bateria totalmente carregada</translation>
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
        <translation>Suspendendo em %1, a menos que o carregador seja conectado</translation>
    </message>
    <message>
        <source>Hybrid sleep in %1 unless the charger is plugged in</source>
        <translation>Suspensão híbrida em %1, a menos que o carregador seja conectado</translation>
    </message>
    <message>
        <source>Hibernating in %1 unless the charger is plugged in</source>
        <translation>Hibernando em %1, a menos que o carregador seja conectado</translation>
    </message>
    <message>
        <source>Powering off in %1 unless the charger is plugged in</source>
        <translation>Desligando em %1, a menos que o carregador seja conectado</translation>
    </message>
    <message>
        <source>Running the critical command in %1 unless the charger is plugged in</source>
        <translation>Comando crítico em %1, a menos que o carregador seja conectado</translation>
    </message>
    <message>
        <source>the system does not allow it (logind answers &quot;%1&quot;)</source>
        <translation>o sistema não permite (logind responde &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>Could not suspend: %1</source>
        <translation>Não foi possível suspender: %1</translation>
    </message>
    <message>
        <source>Could not start hybrid sleep: %1</source>
        <translation>Não foi possível iniciar a suspensão híbrida: %1</translation>
    </message>
    <message>
        <source>Could not hibernate: %1</source>
        <translation>Não foi possível hibernar: %1</translation>
    </message>
    <message>
        <source>Could not power off: %1</source>
        <translation>Não foi possível desligar: %1</translation>
    </message>
    <message>
        <source>Could not run the critical command: %1</source>
        <translation>Não foi possível executar o comando crítico: %1</translation>
    </message>
    <message>
        <source>Cancel Suspend</source>
        <translation>Cancelar suspensão</translation>
    </message>
    <message>
        <source>Cancel Hybrid Sleep</source>
        <translation>Cancelar suspensão híbrida</translation>
    </message>
    <message>
        <source>Cancel Hibernate</source>
        <translation>Cancelar hibernação</translation>
    </message>
    <message>
        <source>Cancel Power Off</source>
        <translation>Cancelar desligamento</translation>
    </message>
    <message>
        <source>Cancel Critical Command</source>
        <translation>Cancelar comando crítico</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <extracomment>The countdown of the critical action run for the Debug test percentage, which does nothing at its end.</extracomment>
        <translation>Teste: %1</translation>
    </message>
    <message>
        <source>Click here to cancel</source>
        <extracomment>The second line of the critical action&apos;s countdown strip.</extracomment>
        <translation>Clique aqui para cancelar</translation>
    </message>
    <message>
        <source>Critical action cancelled: the battery is at %1% again</source>
        <translation>Ação cancelada: bateria de novo em %1%</translation>
    </message>
    <message>
        <source>no command is set</source>
        <translation>nenhum comando definido</translation>
    </message>
    <message>
        <source>Test over: the critical action would run now</source>
        <translation>Fim do teste: a ação ocorreria agora</translation>
    </message>
    <message>
        <source>Critical action dropped: the power source cannot be read</source>
        <translation>Ação descartada: fonte de energia ilegível</translation>
    </message>
    <message>
        <source>Critical action dropped: the battery level cannot be read</source>
        <translation>Ação descartada: carga ilegível</translation>
    </message>
    <message>
        <source>Critical action cancelled for this discharge</source>
        <translation>Ação cancelada nesta descarga</translation>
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
        <translation>Nobreak</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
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
        <translation>Alto-falante</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Reprodutor</translation>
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
        <translation>crítico</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixo</translation>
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
        <translation>cheio</translation>
    </message>
    <message>
        <source>level unknown</source>
        <translation>nível desconhecido</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <extracomment>A device&apos;s level while it charges.</extracomment>
        <translation>%1, carregando</translation>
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
        <translation>Bateria fraca: %1</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthGraph</name>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Nenhuma saúde da bateria registrada ainda</translation>
    </message>
    <message>
        <source>80% of design expected in %1</source>
        <extracomment>%1 is a month and its year, such as &quot;May 2029&quot;.</extracomment>
        <translation>80% da capacidade prevista em %1</translation>
    </message>
    <message>
        <source>Below 80% of design</source>
        <translation>Abaixo de 80% da capacidade</translation>
    </message>
    <message>
        <source>Too few weeks recorded to project</source>
        <translation>Poucas semanas para uma previsão</translation>
    </message>
    <message>
        <source>Not wearing towards 80% of design</source>
        <translation>Sem desgaste rumo a 80%</translation>
    </message>
</context>
<context>
    <name>ampelle::HealthRecord</name>
    <message>
        <source>Battery health %1%, %2 cycles</source>
        <translation>Saúde da bateria %1%, %2 ciclos</translation>
    </message>
    <message>
        <source>Battery health %1%</source>
        <translation>Saúde da bateria %1%</translation>
    </message>
</context>
<context>
    <name>ampelle::SingleInstance</name>
    <message>
        <source>cannot keep to one instance: no lock file can be made at %1; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 is the lock file.</extracomment>
        <translation>não é possível garantir uma única instância: nenhum arquivo de trava pode ser criado em %1; iniciando mesmo assim</translation>
    </message>
    <message>
        <source>already running on this display, but the running one does not answer</source>
        <translation>já está em execução nesta tela, mas a instância em execução não responde</translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation>execuções posteriores não conseguirão alcançar esta: %1</translation>
    </message>
    <message>
        <source>already running on this display; its status window is shown</source>
        <translation>já está em execução nesta tela; a janela de estado dela foi exibida</translation>
    </message>
    <message>
        <source>already running on this display, but it is ending and did not show its status window</source>
        <translation>já está em execução nesta tela, mas está sendo encerrado e não exibiu a janela de estado</translation>
    </message>
    <message>
        <source>cannot keep to one instance: %1, where its lock would be; starting anyway</source>
        <extracomment>A line on standard error after &quot;ampelle: &quot;; %1 tells whose the folder is.</extracomment>
        <translation>não é possível manter uma única instância: %1, onde ficaria o seu bloqueio; iniciando mesmo assim</translation>
    </message>
</context>
<context>
    <name>ampelle::TrayLevel</name>
    <message>
        <source>Ampelle: battery status unknown</source>
        <translation>Ampelle: estado da bateria desconhecido</translation>
    </message>
    <message>
        <source>Ampelle: %1%, on mains power</source>
        <translation>Ampelle: %1%, na tomada</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging</source>
        <translation>Ampelle: %1%, carregando</translation>
    </message>
    <message>
        <source>Ampelle: %1%</source>
        <translation>Ampelle: %1%</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left, %3 W</source>
        <translation>Ampelle: %1% na bateria, %2 restantes, %3 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 left</source>
        <translation>Ampelle: %1% na bateria, %2 restantes</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery, %2 W</source>
        <translation>Ampelle: %1% na bateria, %2 W</translation>
    </message>
    <message>
        <source>Ampelle: %1% on battery</source>
        <translation>Ampelle: %1% na bateria</translation>
    </message>
    <message>
        <source>Ampelle: %1%, held at its charge limit</source>
        <extracomment>The tray icon&apos;s tip on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Ampelle: %1%, mantida no limite de carga</translation>
    </message>
    <message>
        <source>Ampelle: %1%, charging, %2 until charged</source>
        <extracomment>The tray icon&apos;s tip while the battery charges: %2 is the time (such as 1:20) until it is as full as it will get, at its charge limit where one is set.</extracomment>
        <translation>Ampelle: %1%, carregando, %2 para completar</translation>
    </message>
</context>
<context>
    <name>ampelle::frmConfig</name>
    <message>
        <source>Ampelle - Settings</source>
        <translation>Ampelle - Configurações</translation>
    </message>
    <message>
        <source>Configure Ampelle to do your bidding!</source>
        <translation>Configure o Ampelle do seu jeito!</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Display message when switching from battery to mains (and vice versa)</source>
        <translation>Mostrar mensagem ao passar da bateria para a tomada (e vice-versa)</translation>
    </message>
    <message>
        <source>Display Critical Battery Message when level goes below the threshold</source>
        <translation>Mostrar aviso quando a bateria ficar abaixo do nível crítico</translation>
    </message>
    <message>
        <source>Flash message?</source>
        <translation>Piscar a mensagem?</translation>
    </message>
    <message>
        <source>Duration to display a message:</source>
        <translation>Duração de uma mensagem:</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Short for seconds, after the message duration&apos;s box; at most three narrow letters.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Message transparency:</source>
        <translation>Transparência da mensagem:</translation>
    </message>
    <message>
        <source>Colours - Battery Drain</source>
        <translation>Cores - Na bateria</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Graph outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Graph fill:</source>
        <translation>Preenchimento:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Colours - Charging</source>
        <translation>Cores - Carregando</translation>
    </message>
    <message>
        <source>Bar Graph Display</source>
        <translation>Medidor de barras</translation>
    </message>
    <message>
        <source>Always display meter?</source>
        <translation>Sempre mostrar o medidor?</translation>
    </message>
    <message>
        <source>This will make the meter always visible with no transparency</source>
        <translation>O medidor ficará sempre visível e sem transparência</translation>
    </message>
    <message>
        <source>Hide meter instead of switching sides?</source>
        <translation>Ocultar em vez de trocar de lado?</translation>
    </message>
    <message>
        <source>Start on right hand side?</source>
        <translation>Começar do lado direito?</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Battery Critical Level:</source>
        <translation>Nível crítico:</translation>
    </message>
    <message>
        <source>Battery Effectively Full Above:</source>
        <translation>Bateria cheia acima de:</translation>
    </message>
    <message>
        <source>Some batteries sit at a high percentage (e.g. 98%) even when they&apos;re fully charged</source>
        <translation>Algumas baterias ficam numa porcentagem alta (p. ex. 98%) mesmo totalmente carregadas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Ampelle watches your laptop&apos;s battery. Written and maintained by the Ampelle developers.</source>
        <translation>O Ampelle monitora a bateria do seu notebook. Escrito e mantido pelos desenvolvedores do Ampelle.</translation>
    </message>
    <message>
        <source>Click to show your support!</source>
        <translation>Clique para nos apoiar!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name in a refusal: the frame&apos;s caption, then the label&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.</source>
        <translation>Não foi possível salvar as configurações: não é possível gravar no armazenamento de configurações. Suas alterações continuam na janela.</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <extracomment>%1 is the web address, %2 the reason, %3 the error number.</extracomment>
        <translation>Não foi possível abrir &quot;%1&quot;: %2 (erro %3)</translation>
    </message>
    <message>
        <source>Please enter a number for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Digite um número para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please enter a number from %1 to %2 for &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the smallest and largest value, %3 the field&apos;s name.</extracomment>
        <translation>Digite um número de %1 a %2 para &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please enter one of %1 for &quot;%2&quot;.</source>
        <extracomment>%1 lists the words the setting takes, which stay as they are; %2 is the field&apos;s name.</extracomment>
        <translation>Digite para &quot;%2&quot; um destes valores: %1.</translation>
    </message>
    <message>
        <source>Please enter a text for &quot;%1&quot;.</source>
        <extracomment>%1 is the field&apos;s name.</extracomment>
        <translation>Digite um texto para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please enter six hexadecimal digits, two each for red, green and blue (such as %1), for &quot;%2&quot;.</source>
        <extracomment>%1 is an example colour, %2 the field&apos;s name.</extracomment>
        <translation>Digite seis dígitos hexadecimais, dois para cada cor: vermelho, verde e azul (como %1), para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Show the charge in the tray icon</source>
        <translation>Mostrar a carga no ícone</translation>
    </message>
    <message>
        <source>Display message when the battery is charged</source>
        <translation>Mostrar mensagem quando a bateria estiver carregada</translation>
    </message>
    <message>
        <source>Critical battery action:</source>
        <translation>Ação com bateria crítica:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Act at or below:</source>
        <translation>Agir em ou abaixo de:</translation>
    </message>
    <message>
        <source>Warn for:</source>
        <translation>Avisar por:</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Suspensão híbrida</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>%1 (not allowed now)</source>
        <translation>%1 (não permitido agora)</translation>
    </message>
    <message>
        <source>Run a command</source>
        <translation>Executar um comando</translation>
    </message>
    <message>
        <source>The system does not allow this action now; Ampelle reports it if it cannot act.</source>
        <translation>O sistema não permite esta ação agora; o Ampelle avisa se não puder agir.</translation>
    </message>
    <message>
        <source>Enter the command to run, such as: systemctl hibernate</source>
        <translation>Digite o comando a executar, por exemplo: systemctl hibernate</translation>
    </message>
    <message>
        <source>UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.</source>
        <translation>O UPower age sozinho em %1% (PercentageAction no UPower.conf), antes que este nível seja atingido.</translation>
    </message>
    <message>
        <source>Please enter a command for &quot;%1&quot;.</source>
        <translation>Digite um comando para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Warn when another device&apos;s battery is low</source>
        <translation>Avisar quando a bateria de outro dispositivo estiver fraca</translation>
    </message>
    <message>
        <source>Low at:</source>
        <translation>Fraca em:</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
</context>
<context>
    <name>ampelle::frmGraph</name>
    <message>
        <source>on battery</source>
        <extracomment>The power source of a recorded sample, after its charge.</extracomment>
        <translation>na bateria</translation>
    </message>
    <message>
        <source>on mains</source>
        <translation>na tomada</translation>
    </message>
    <message>
        <source>power source unknown</source>
        <translation>fonte de energia desconhecida</translation>
    </message>
    <message>
        <source>Ampelle - Battery History</source>
        <translation>Ampelle - Histórico da bateria</translation>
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
        <translation>7 dias</translation>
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
        <translation>Nada registrado ainda</translation>
    </message>
    <message>
        <source>%1: not recorded</source>
        <extracomment>%1 is a time the pointer is at, when nothing was recorded then.</extracomment>
        <translation>%1: sem registro</translation>
    </message>
    <message>
        <source>Battery health</source>
        <translation>Saúde da bateria</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>The headings of the discharges&apos; table: when unplugged, the time on battery, the energy used, the average and the highest draw, and how long a full charge would last at that average.</extracomment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Full charge</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>The time on battery of a discharge still under way.</extracomment>
        <translation>%1 até agora</translation>
    </message>
</context>
<context>
    <name>ampelle::frmMeter</name>
    <message>
        <source>Laptop Power</source>
        <translation>Energia do notebook</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Show Line Graph</source>
        <translation>Mostrar gráfico de linhas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Debug - Set Percentage</source>
        <translation>Depuração - Definir porcentagem</translation>
    </message>
    <message>
        <source>Warning: Low Battery (%1% remaining)</source>
        <extracomment>The low-battery message; %1 is the charge in percent, a whole number.</extracomment>
        <translation>Atenção: bateria fraca (%1% restante)</translation>
    </message>
    <message>
        <source>Switched to Battery Power</source>
        <translation>Usando a bateria</translation>
    </message>
    <message>
        <source>Charging Battery...</source>
        <translation>Carregando a bateria...</translation>
    </message>
    <message>
        <source>Switched to Mains Power</source>
        <translation>Usando a tomada</translation>
    </message>
    <message>
        <source>Not using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Fora da tomada</translation>
    </message>
    <message>
        <source>Using AC power</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Na tomada</translation>
    </message>
    <message>
        <source>Unknown AC power status</source>
        <extracomment>The status window&apos;s first line: the power source.</extracomment>
        <translation>Estado da tomada desconhecido</translation>
    </message>
    <message>
        <source>Battery charge status not known</source>
        <extracomment>The status window&apos;s second line, in place of the charge in percent.</extracomment>
        <translation>Carga da bateria desconhecida</translation>
    </message>
    <message>
        <source>Cannot determine remaining battery time</source>
        <extracomment>The status window&apos;s third line, in place of the time left (such as 4:00).</extracomment>
        <translation>Não é possível estimar o tempo restante</translation>
    </message>
    <message>
        <source>Chg</source>
        <extracomment>Short for &quot;charging&quot;: the meter&apos;s bottom line in place of the time left (such as 4:00) while the battery charges or its time is unknown. At most three or four narrow letters: the meter is 23 pixels wide.</extracomment>
        <translation>Car</translation>
    </message>
    <message>
        <source>Enter percent remaining</source>
        <translation>Digite a porcentagem restante</translation>
    </message>
    <message>
        <source>Debug Percentage</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Battery held at its charge limit, %1%</source>
        <extracomment>The status window&apos;s third line, in place of the time left, on mains while the battery is kept from charging at the limit set for it (%1 is its charge in percent).</extracomment>
        <translation>Bateria mantida no limite, %1%</translation>
    </message>
    <message>
        <source>The test percentage must be a number from 0 to 100; leave it empty to show the measured one again.</source>
        <translation>A porcentagem de teste deve ser um número de 0 a 100; deixe em branco para voltar a mostrar a medida.</translation>
    </message>
</context>
<context>
    <name>ampelle::frmSplash</name>
    <message>
        <source>Written by the Ampelle developers</source>
        <translation>Escrito pelos desenvolvedores do Ampelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <extracomment>Typed out letter by letter in the About window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Initialising Application....</source>
        <extracomment>Typed out letter by letter in the start-up window&apos;s title band (121 pixels wide).</extracomment>
        <translation>Iniciando....</translation>
    </message>
</context>
</TS>
