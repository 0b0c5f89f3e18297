#include "core/history_recorder.h"

#include "platform/clock.h"
#include "platform/power_source.h"
#include "state/battery_history.h"
#include "state/globals.h"
#include "state/health_record.h"

namespace ampelle {

HistoryRecorder::HistoryRecorder(Globals &globals)
    : g(globals)
{}

void HistoryRecorder::record(const PowerReading &reading, qint16 acStatus)
{
    // Most ticks end here.
    BatteryHistory &history = *g.history;
    const qint64 now = g.host.os.clock->secondsSinceEpoch();
    if (!history.isDue(now, acStatus))
        return;
    // The measured charge, not the shown one: that may be the Debug
    // percentage, which is no measurement.
    if (!reading.percent || *reading.percent < 0 || *reading.percent > 100)
        return;
    history.append({now, *reading.percent, acStatus, reading.watts});
    // The wear goes into the long record once a day, with a date the
    // history bears out.
    g.healthRecord->note(reading.health, now, history.confirmedAt(now));
    g.host.os.power->setTypicalDraw(history.typicalDrawOnBattery());
}

} // namespace ampelle
