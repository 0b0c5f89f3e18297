#pragma once

#include "platform/power_source.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/tray_shell.h"
#include "platform/window_layer.h"

#include <functional>
#include <memory>

namespace ampelle {

// The platform services the program runs on, owned together. The real set
// comes from system(); tests build one from fakes.
struct Platform {
    std::unique_ptr<WindowLayer> windows;
    std::unique_ptr<PowerSource> power;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<TrayShell> tray;
    std::unique_ptr<UrlShell> urls;
    std::unique_ptr<Dialogs> dialogs;
    // Ends the program at once with an exit code.
    std::function<void(int)> endProgram;

    static Platform system();
};

// Before the application object exists: on a Wayland session with X11 at
// hand, and no platform chosen by the user, ask Qt for X11, which window
// placement, the pointer position and the topmost band need.
void preferX11();

} // namespace ampelle
