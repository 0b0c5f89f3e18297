#include "core/frmMeter.h"

#include "platform/clock.h"
#include "state/battery_history.h"
#include "state/globals.h"

namespace ampelle {

void frmMeter::recordHistory()
{
    // Most ticks end here: a sample is due once a minute and at a switch of
    // the power source, which iLastACStatus holds for this tick.
    BatteryHistory &history = *g.history;
    const qint64 now = g.host.os.clock->secondsSinceEpoch();
    if (!history.isDue(now, iLastACStatus))
        return;
    // The measured charge, read afresh: iPercent may hold the Debug
    // percentage, which is no measurement.
    PowerSource &power = *g.host.os.power;
    try {
        const int percent = power.BatteryLifePercent();
        if (percent < 0 || percent > 100)
            return;
        history.append({now, percent, iLastACStatus, power.drawWatts()});
        power.setTypicalDraw(history.typicalDrawOnBattery());
    } catch (const Error &) {}
}

} // namespace ampelle
