#pragma once

#include "platform/time_left_estimator.h"

namespace ampelle {

// Seconds since the machine started, sleep included (CLOCK_BOOTTIME), so a
// power source sees a sleep as a gap between its readings.
double bootClockSeconds();

} // namespace ampelle
