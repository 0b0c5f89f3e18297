#include "core/application.h"

#include "core/command_line.h"
#include "core/frmMeter.h"
#include "core/one_instance.h"
#include "core/translations.h"
#include "forms/tray_shell.h"
#include "state/version.h"

#include "platform/display_check.h"

#include <QApplication>

#include <cstdio>

namespace ampelle {

Application::Application(Host host)
    : m_host(std::move(host))
    , m_globals(m_host)
    , m_main([this] { return new frmMeter(m_globals); })
{
    connect(m_host.windows.get(), &WindowLayer::windowUnregistered, this, &Application::windowGone);
    // The program ends once, whoever asks first: Exit, or the last window going.
    m_host.os.endProgram = [this, end = std::move(m_host.os.endProgram)](int code) {
        if (m_ended)
            return;
        m_ended = true;
        end(code);
    };
}

Application::~Application()
{
    // Windows deleted from here on are not the program ending.
    disconnect(m_host.windows.get(), nullptr, this, nullptr);
}

void Application::start()
{
    m_started = true;
    m_main.get();
    // Asked by the system to end, the program goes the way of Exit.
    if (m_host.os.termination)
        m_host.os.termination->watch([this] {
            if (frmMeter *main = m_main.existing())
                main->mPopExit_Click();
            else
                m_host.os.endProgram(0);
        });
}

frmMeter *Application::mainWindow()
{
    return m_main.existing();
}

void Application::showStatusWindow()
{
    // As a left click on the tray icon does.
    if (frmMeter *main = m_main.existing())
        m_host.tray->deliver(main->hWnd(), WM_LBUTTONUP);
}

void Application::windowGone()
{
    if (m_started && !m_main.exists() && m_host.windows->windowCount() == 0)
        m_host.os.endProgram(0);
}

namespace {

// What is settled before a display is opened: the command line's answer and
// whether there is a display to open, both in the user's language. A plain
// application object carries the translations for them.
std::optional<int> answerBeforeDisplay(int argc, char **argv, CommandLine &commandLine)
{
    int plainArgc = argc;
    QCoreApplication plain(plainArgc, argv);
    new Translations(&plain);
    commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    preferX11();
    // Qt would abort without its display; a plain word and status 1 instead.
    if (const std::optional<std::string> problem = displayProblem(argc, argv)) {
        //: %1 is the reason the display could not be opened, as the system gives it.
        const QString text = QCoreApplication::translate(
            "Console", "ampelle: cannot open the display: %1; Ampelle needs an X11 session\n")
                                 .arg(QString::fromLocal8Bit(problem->c_str()));
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace

int runApplication(int argc, char **argv)
{
    CommandLine commandLine;
    if (const std::optional<int> status = answerBeforeDisplay(argc, argv, commandLine))
        return *status;
    QApplication app(argc, argv);
    new Translations(&app);
    QApplication::setApplicationName(QStringLiteral("Ampelle"));
    QApplication::setApplicationVersion(QLatin1String(kVersionText));
    QApplication::setDesktopFileName(QLatin1String(kAppId));
    // The program decides itself when it ends: most of the time none of its
    // windows is on screen at all.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<SingleInstance> instance = claimOneInstance(commandLine);
    if (!instance)
        return 0;
    Application ampelle{Host(Services::system())};
    QObject::connect(instance.get(), &SingleInstance::showRequested, &ampelle, &Application::showStatusWindow);
    ampelle.start();
    return QApplication::exec();
}

} // namespace ampelle
