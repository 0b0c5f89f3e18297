#pragma once

#include "platform/health_record.h"
#include "platform/power_source.h"

#include <QObject>

#include <vector>

namespace ampelle {

// The batteries' wear in a few words ("Battery health 87%, 312 cycles");
// empty where it is unknown.
QString batteryHealthText(const BatteryHealth &health);

// The long record of the batteries' wear: a day a line, kept for years. The
// days live in memory as the store last gave them; a day is added once, the
// first time the batteries' health is known on it.
//
// The date is the clock's, and only a clock the history confirms is taken
// (see BatteryHistory::confirmedAt): a clock read days ahead for a moment
// writes no day. Nothing is ever taken out, so a clock behind loses nothing
// either; it can at most add a day the record lacks.
class HealthRecord : public QObject {
    Q_OBJECT

public:
    explicit HealthRecord(HealthRecordStore &store);

    // Reads what earlier runs stored. Called once, before the first note().
    void load();
    // The batteries' health at `now` (seconds since the epoch), which the
    // history confirms or not. Adds the day when it is the first known
    // health of its date; a write that failed is tried again at the next
    // note.
    void note(const BatteryHealth &health, qint64 now, bool clockConfirmed);

    // The latest known health noted; none before one was.
    const BatteryHealth &latest() const { return m_latest; }

    // In date order.
    const std::vector<HealthDay> &days() const { return m_days; }

signals:
    void changed();

private:
    HealthRecordStore &m_store;
    std::vector<HealthDay> m_days;
    BatteryHealth m_latest;
};

} // namespace ampelle
