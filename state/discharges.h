#pragma once

#include "platform/history_store.h"
#include "state/battery_history.h"

#include <vector>

namespace ampelle {

// One stretch on battery in the history: from the sample that found the
// machine unplugged to the one that found it plugged in again. Gaps in the
// record inside it (the machine asleep or the program not running, still on
// battery after) belong to it but count for none of its figures.
struct Discharge {
    static constexpr double kUnknown = -1;

    qint64 from = 0;
    qint64 to = 0;        // the plug-in, or the latest sample while running
    bool running = false; // not plugged in again by the latest sample
    qint64 seconds = 0;   // recorded on battery, the gaps left out
    int percentFrom = 0;
    int percentTo = 0;
    // Watt-hours used: the draw summed over the recorded time; where some
    // samples lack it, the rest stands for the whole. Unknown without any.
    double wattHours = kUnknown;
    double averageWatts = kUnknown;
    double peakWatts = kUnknown;
    // How long a full charge would last at this use: the full capacity at
    // the average draw where both are known, else the time taken for the
    // charge it used, scaled to 100 % (from a drop of a few points).
    qint64 fullChargeSeconds = -1;
};

// The discharges in the samples (in time order) that reach into [from, to],
// each whole even where it starts before `from`; the batteries' full
// capacity in Wh (0 unknown) gives the full charge's time.
std::vector<Discharge> findDischarges(
    const BatteryHistory::Samples &samples, qint64 from, qint64 to, double fullWh = 0);

} // namespace ampelle
