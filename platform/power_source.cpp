/*
 * Holds the arithmetic for battery wear and the default ways a power source bundles its values
 * into one reading.
 */
#include "platform/power_source.h"

#include <cmath>

namespace ampelle {

int BatteryHealth::percent() const
{
    if (!(fullWh > 0) || !(designWh > 0) || !std::isfinite(fullWh) || !std::isfinite(designWh))
        return -1;
    const double percent = fullWh / designWh * 100;
    // Checked before rounding: 45 of 50 Wh gives 90, while 55.1 of 50 gives 110.2 and so -1, not
    // 110.
    return percent <= kMostPercent ? int(std::lround(percent)) : -1;
}

bool PowerReading::percentKnown() const
{
    return percent && *percent != PowerSource::kUnknown;
}

PowerReading PowerSource::reading()
{
    // Each value has its own try, so one that raises stays empty without costing the others.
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
    r.health = health();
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
    // Filled by position, so the order must follow PowerReading's fields.
    return {status.ac, status.percent, status.seconds, status.watts, status.held, status.health, status.toFull};
}

} // namespace ampelle
