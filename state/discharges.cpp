#include "state/discharges.h"

#include <algorithm>
#include <cmath>

namespace ampelle {

namespace {

// Below this drop the time for a full charge is guessed from too little.
constexpr int kLeastDropForEstimate = 3;

// Adds the step from `a` to `b`, both on battery or `b` the plug-in, to the
// discharge's sums; a gap between them adds nothing.
struct Sums {
    double joules = 0;
    qint64 secondsWithDraw = 0;
    double peak = Discharge::kUnknown;
};

void finish(Discharge &d, const Sums &sums, double fullWh)
{
    if (sums.secondsWithDraw > 0) {
        d.averageWatts = sums.joules / double(sums.secondsWithDraw);
        d.wattHours = d.averageWatts * double(d.seconds) / 3600;
        d.peakWatts = sums.peak;
    }
    const int drop = d.percentFrom - d.percentTo;
    if (fullWh > 0 && d.averageWatts > 0)
        d.fullChargeSeconds = qint64(std::llround(fullWh / d.averageWatts * 3600));
    else if (drop >= kLeastDropForEstimate)
        d.fullChargeSeconds = d.seconds * 100 / drop;
}

} // namespace

std::vector<Discharge> findDischarges(const BatteryHistory::Samples &samples, qint64 from, qint64 to, double fullWh)
{
    std::vector<Discharge> found;
    std::optional<Discharge> open;
    Sums sums;
    const HistorySample *previous = nullptr;
    for (const HistorySample &s : samples) {
        // A sample whose power source is unknown tells nothing either way.
        if (s.acStatus != 0 && s.acStatus != 1)
            continue;
        if (open && previous) {
            if (!BatteryHistory::isGap(*previous, s)) {
                const qint64 step = s.time - previous->time;
                open->seconds += step;
                // The draw of a step is the one the sample before it found.
                if (previous->drawKnown()) {
                    sums.joules += previous->watts * double(step);
                    sums.secondsWithDraw += step;
                    sums.peak = std::max(sums.peak, previous->watts);
                }
            }
            open->to = s.time;
            if (s.acStatus == 0)
                open->percentTo = s.percent;
        }
        if (s.acStatus == 1 && open) {
            // Plugged in after a gap: the discharge ended when the record did.
            if (previous && BatteryHistory::isGap(*previous, s))
                open->to = previous->time;
            finish(*open, sums, fullWh);
            found.push_back(*open);
            open.reset();
        } else if (s.acStatus == 0 && !open) {
            open = Discharge{};
            open->from = open->to = s.time;
            open->percentFrom = open->percentTo = s.percent;
            sums = Sums{};
        }
        previous = &s;
    }
    if (open) {
        open->running = true;
        finish(*open, sums, fullWh);
        found.push_back(*open);
    }
    std::erase_if(found, [&](const Discharge &d) { return d.to < from || d.from > to; });
    return found;
}

} // namespace ampelle
