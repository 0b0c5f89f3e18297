#pragma once

#include "forms/shell.h"
#include "forms/tray_shell.h"
#include "forms/window_layer.h"
#include "platform/services.h"

#include <memory>

namespace ampelle {

// The machine as the windows see it: its services, and the calls the
// windows' code makes by window handle and record over them.
struct Host {
    explicit Host(Services services)
        : os(std::move(services))
        , windowLayer(std::make_unique<WindowLayer>(*os.windows))
        , trayShell(std::make_unique<TrayShell>(*os.tray, *windowLayer))
        , urls(std::make_unique<UrlShell>(*os.urls))
    {}

    Services os;
    std::unique_ptr<WindowLayer> windowLayer;
    std::unique_ptr<TrayShell> trayShell;
    std::unique_ptr<UrlShell> urls;
};

} // namespace ampelle
