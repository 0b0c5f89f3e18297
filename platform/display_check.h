#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <optional>
#include <string>

namespace ampelle {

// Before the application object exists: when Qt is to show the program on
// X11 (its platform chosen with -platform or QT_QPA_PLATFORM, or by default),
// whether the X display (-display, or $DISPLAY) can be opened. Reads the
// options as Qt does: "-name value" or "--name value", the last one counts. Gives the
// reason when it cannot, and nothing when it can or another platform is
// chosen, such as offscreen.
std::optional<std::string> displayProblem(int argc, char **argv);

// Once the application object exists: the name of the X display Qt opened,
// as Qt gave it to the X library; nothing when Qt shows the program on
// another platform, or does not tell.
std::optional<std::string> displayInUse();

} // namespace ampelle
