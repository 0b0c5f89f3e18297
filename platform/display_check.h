#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <optional>
#include <string>

namespace ampelle {

// Before the application object exists: when Qt is to show the program on
// X11 (its platform chosen with -platform or QT_QPA_PLATFORM, or by default),
// whether the X display (-display, or $DISPLAY) can be opened. Gives the
// reason when it cannot, and nothing when it can or another platform is
// chosen, such as offscreen.
std::optional<std::string> displayProblem(int argc, char **argv);

} // namespace ampelle
