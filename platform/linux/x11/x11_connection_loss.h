#pragma once

#include <functional>
#include <memory>

namespace ampelle {

// When Qt's connection to the X server breaks, Qt says so and ends the
// program at once (with exit, which runs none of the program's own clean-up).
// Calls `lastMoment` once, on the user-interface thread, after Qt has said
// so and before it ends the program, as long as the watch returned is kept.
// Does nothing when Qt does not show the program on X11.
std::shared_ptr<void> watchX11ConnectionLoss(std::function<void()> lastMoment);

} // namespace ampelle
