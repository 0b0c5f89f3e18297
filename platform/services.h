#pragma once

#include "platform/clock.h"
#include "platform/command_launcher.h"
#include "platform/dialogs.h"
#include "platform/health_record.h"
#include "platform/history_store.h"
#include "platform/power_actions.h"
#include "platform/power_source.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/termination_requests.h"
#include "platform/tray_service.h"
#include "platform/url_opener.h"
#include "platform/window_system.h"

#include <functional>
#include <memory>

namespace ampelle {

// What the machine gives the program, owned together. The real set comes
// from system(); tests build one from their fakes.
struct Services {
    std::unique_ptr<WindowSystem> windows;
    std::unique_ptr<PowerSource> power;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<TrayService> tray;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<HistoryStore> history;
    std::unique_ptr<HealthRecordStore> healthRecord;
    std::unique_ptr<TerminationRequests> termination;
    std::unique_ptr<PowerActions> powerActions;
    std::unique_ptr<CommandLauncher> commands;
    // The one-instance guard, when this run holds it; claimed before the
    // rest exists, so a later start opens no window.
    std::unique_ptr<SingleInstance> instance;
    // Ends the program at once with an exit code.
    std::function<void(int)> endProgram;

    static Services system();
};

// Before the application object exists, where the user chose no platform:
// on a Wayland session whose compositor offers layer surfaces, ask Qt for its
// Wayland platform (see nativeWaylandSession); on any other Wayland session
// with X11 at hand, for X11, which window placement, the pointer position
// and the topmost band need there.
void preferX11();

} // namespace ampelle
