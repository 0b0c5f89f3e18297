// Where the build has no Wayland client (Windows, or Linux without
// wayland-client): every window goes through Qt. The layer surfaces are in
// platform/linux/wayland/.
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
