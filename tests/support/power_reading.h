#pragma once

#include "platform/power_source.h"

#include <QString>
#include <QStringList>

namespace ampelle::test {

// What differs between the reading a source gives and the values it gives
// one by one at the same moment; empty when nothing does.
inline QString readingDiffers(PowerSource &source)
{
    const PowerReading reading = source.reading();
    QStringList differences;
    const auto compare = [&differences](const char *name, const auto &taken, const auto &value) {
        if (taken != value)
            differences << QString::fromLatin1(name);
    };
    compare("ac", reading.ac, std::optional<std::int16_t>(source.ACStatus()));
    compare("percent", reading.percent, std::optional<std::int16_t>(source.BatteryLifePercent()));
    compare("seconds", reading.seconds, std::optional<std::int32_t>(source.BatteryLifeTime()));
    compare("watts", reading.watts, source.drawWatts());
    compare("held", reading.held, source.heldAtChargeLimit());
    return differences.join(u", ");
}

} // namespace ampelle::test
