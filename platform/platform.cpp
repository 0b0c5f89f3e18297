/*
 * Fills the set of services with their real implementations and, as a separate step, steers Qt to
 * X11 through its environment.
 */
#include "platform/platform.h"

#include <QCoreApplication>

namespace ampelle {

Platform Platform::system()
{
    Platform p;
    p.windows = std::make_unique<WindowLayer>();
    p.power = createSystemPowerSource();
    p.settings = std::make_unique<QSettingsStore>();
    // Built from the window layer, so `windows` must be filled first; dereferencing it while null
    // is undefined.
    p.tray = std::make_unique<QtTrayShell>(*p.windows);
    p.urls = std::make_unique<DesktopUrlShell>();
    p.dialogs = std::make_unique<QtDialogs>();
    p.endProgram = [](int code) { QCoreApplication::exit(code); };
    return p;
}

void preferX11()
{
    // Set but empty counts as chosen too.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace ampelle
