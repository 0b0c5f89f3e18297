/*
 * Falls back to CLOCK_MONOTONIC, which leaves out sleep, where CLOCK_BOOTTIME cannot be read.
 */
#include "platform/linux/boot_clock.h"

#include <ctime>

namespace ampelle {

double bootClockSeconds()
{
    timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace ampelle
