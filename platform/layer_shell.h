#pragma once

#include "platform/window_system.h"

#include <memory>

namespace ampelle {

// Before the application object exists: whether the program is to be shown
// natively on the session's Wayland compositor, which offers layer surfaces
// (zwlr_layer_shell_v1) for the meter and the message strips, with Qt's own
// Wayland platform at hand for the other windows. Asked of the compositor's
// announced globals, never of the desktop's name.
bool nativeWaylandSession();

// Once the application object exists: where Qt shows the program on Wayland
// and the compositor offers layer surfaces, a window system that shows the
// meter and the message strips as layer surfaces on the overlay layer and
// leaves every other window to `windows`; otherwise `windows` itself.
std::unique_ptr<WindowSystem> withLayerSurfaces(std::unique_ptr<WindowSystem> windows);

} // namespace ampelle
