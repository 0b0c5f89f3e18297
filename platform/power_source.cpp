#include "platform/power_source.h"

namespace ampelle {

bool PowerReading::percentKnown() const
{
    return percent && *percent != PowerSource::kUnknown;
}

PowerReading PowerSource::reading()
{
    PowerReading r;
    try {
        r.ac = ACStatus();
    } catch (const Error &) {}
    try {
        r.percent = BatteryLifePercent();
    } catch (const Error &) {}
    try {
        r.seconds = BatteryLifeTime();
    } catch (const Error &) {}
    r.watts = drawWatts();
    r.held = heldAtChargeLimit();
    r.secondsToFull = secondsToFull();
    return r;
}

const DeviceBatteries &PowerSource::deviceBatteries()
{
    static const DeviceBatteries none;
    return none;
}

PowerReading PowerSource::readingOf(const Status &status)
{
    return {status.ac, status.percent, status.seconds, status.watts, status.held, status.toFull};
}

} // namespace ampelle
