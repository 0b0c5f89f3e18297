// Built without the Wayland client library: every window goes through Qt.
#ifndef AMPELLE_WAYLAND_CLIENT

#include "platform/layer_shell.h"

namespace ampelle {

bool nativeWaylandSession()
{
    return false;
}

std::unique_ptr<WindowSystem> withLayerSurfaces(std::unique_ptr<WindowSystem> windows)
{
    return windows;
}

} // namespace ampelle

#endif
