#include "platform/services.h"

#include "platform/layer_shell.h"
#include "platform/window_hints.h"

#include <QCoreApplication>

namespace ampelle {

Services Services::system()
{
    Services s;
    // What the session offers is asked once, here, and what the windows get
    // on it follows from that alone.
    s.windows = withLayerSurfaces(std::make_unique<QtWindowSystem>(choosePolicy(probeSession())));
    s.power = createSystemPowerSource();
    s.settings = std::make_unique<QSettingsStore>();
    s.tray = createSystemTrayService();
    s.urls = std::make_unique<DesktopUrlOpener>();
    s.dialogs = std::make_unique<QtDialogs>();
    s.clock = std::make_unique<SystemClock>();
    s.history = std::make_unique<HistoryFileStore>();
    s.healthRecord = std::make_unique<HealthRecordFile>();
    s.termination = createSystemTerminationRequests();
    s.powerActions = createSystemPowerActions();
    s.commands = std::make_unique<ProcessCommandLauncher>();
    s.endProgram = [](int code) { QCoreApplication::exit(code); };
    return s;
}

void preferX11()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (!wayland)
        return;
    // Where the compositor stands the meter and the strips on its overlay
    // layer, the whole program is shown natively, XWayland or not.
    if (nativeWaylandSession())
        qputenv("QT_QPA_PLATFORM", "wayland");
    else if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace ampelle
