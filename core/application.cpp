#include "core/application.h"

#include "core/command_line.h"
#include "core/frmMeter.h"
#include "core/one_instance.h"
#include "core/translations.h"
#include "forms/tray_shell.h"
#include "state/battery_history.h"
#include "state/version.h"

#include "platform/display_check.h"
#include "platform/platform_plugins.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace ampelle {

Application::Application(Host host)
    : m_host(std::move(host))
    , m_globals(m_host)
    , m_main([this] { return new frmMeter(m_globals); })
{
    connect(m_host.windowLayer.get(), &WindowLayer::windowUnregistered, this, &Application::windowGone);
    // The program ends once, whoever asks first: Exit, or the last window
    // going. The next start may be the one instance from here on.
    m_host.os.endProgram = [this, end = std::move(m_host.os.endProgram)](int code) {
        if (m_ended)
            return;
        m_ended = true;
        if (m_host.os.instance)
            m_host.os.instance->release();
        end(code);
    };
    if (m_host.os.instance)
        m_host.os.instance->onShowRequest([this] { return showStatusWindow(); });
}

Application::~Application()
{
    // Windows deleted from here on are not the program ending.
    disconnect(m_host.windowLayer.get(), nullptr, this, nullptr);
}

void Application::start()
{
    m_started = true;
    // Asked by the system to end, the program goes the way of Exit. Watched
    // before the start-up window loads: a request that comes meanwhile is
    // answered from the event loop, once the window is there.
    if (m_host.os.termination)
        m_host.os.termination->watch({
            .end = [this] { endAsExitDoes(); },
            .save = [this] { m_globals.history->flush(); },
            .lastMoment = [this] { lastMoment(); },
        });
    // The event loop ending for a reason of its own (the session manager's
    // last word, the end of the Windows session as Qt reports it) is one
    // more way out.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_ended)
            endAsExitDoes();
    });
    m_main.get();
}

void Application::endAsExitDoes()
{
    if (frmMeter *main = m_main.existing())
        main->mPopExit_Click();
    else
        m_host.os.endProgram(0);
}

void Application::lastMoment()
{
    m_globals.history->flush();
    if (m_host.os.instance)
        m_host.os.instance->release();
}

frmMeter *Application::mainWindow()
{
    return m_main.existing();
}

bool Application::showStatusWindow()
{
    frmMeter *main = m_main.existing();
    if (!main || m_ended)
        return false;
    // As a double click on the tray icon does: brought up, or to the front
    // when it is up already (a single click would put it away then).
    m_host.trayShell->deliver(main->hWnd(), WM_LBUTTONDBLCLK);
    return main->Visible();
}

void Application::windowGone()
{
    if (m_started && !m_main.exists() && m_host.windowLayer->windowCount() == 0)
        m_host.os.endProgram(0);
}

int runApplication(int argc, char **argv)
{
    CommandLine commandLine;
    // The display check, Qt and the one-instance guard all read these.
    std::optional<QtArgv> qt;
    {
        // The command line and the display check answer in the user's
        // language before a display is opened: a plain application object
        // carries the translations until then.
        int plainArgc = argc;
        QCoreApplication plain(plainArgc, argv);
        new Translations(&plain);
        commandLine = readCommandLine(argc, argv);
        if (commandLine.exitStatus)
            return *commandLine.exitStatus;
        preferX11();
        qt.emplace(commandLine.qtArguments);
        // Qt would abort without its platform plugin or its display; a plain
        // word and status 1 instead.
        if (const std::optional<MissingPlatform> missing = missingPlatform(qt->argc, qt->argv())) {
            //: %1 is the platform asked for with -platform or QT_QPA_PLATFORM, %2 the list of those Qt has.
            const QString text
                = QCoreApplication::translate("Console", "ampelle: Qt has no platform \"%1\"; it has: %2\n")
                      .arg(missing->asked, missing->available.join(QLatin1String(", ")));
            std::fputs(text.toLocal8Bit().constData(), stderr);
            return 1;
        }
        if (const std::optional<std::string> problem = displayProblem(qt->argc, qt->argv())) {
            //: %1 is the reason the display could not be opened, as the system gives it.
            const QString text = QCoreApplication::translate(
                "Console", "ampelle: cannot open the display: %1; Ampelle needs an X11 session\n")
                                     .arg(QString::fromLocal8Bit(problem->c_str()));
            std::fputs(text.toLocal8Bit().constData(), stderr);
            return 1;
        }
    }
    QApplication app(qt->argc, qt->argv());
    new Translations(&app);
    QApplication::setApplicationName(QStringLiteral("Ampelle"));
    QApplication::setApplicationVersion(QLatin1String(kVersionText));
    QApplication::setDesktopFileName(QLatin1String(kAppId));
    // The program decides itself when it ends: most of the time none of its
    // windows is on screen at all.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<SingleInstance> instance;
    if (const std::optional<int> status = claimOneInstance(commandLine, instance))
        return *status;
    Services services = Services::system();
    services.instance = std::move(instance);
    Application ampelle{Host(std::move(services))};
    ampelle.start();
    return QApplication::exec();
}

} // namespace ampelle
