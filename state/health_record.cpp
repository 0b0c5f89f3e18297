/*
 * Words a battery health reading and keeps the record of past days. Readings pass through note(),
 * which stores a day only when its date is new; memory then takes the list the store returns, and
 * changed() tells listeners.
 */
#include "state/health_record.h"

#include "platform/power_source.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace ampelle {

QString batteryHealthText(const BatteryHealth &health)
{
    if (!health.known())
        return {};
    if (health.cycles > 0)
        return QCoreApplication::translate("ampelle::HealthRecord", "Battery health %1%, %2 cycles")
            .arg(health.percent())
            .arg(health.cycles);
    return QCoreApplication::translate("ampelle::HealthRecord", "Battery health %1%").arg(health.percent());
}

HealthRecord::HealthRecord(HealthRecordStore &store)
    : m_store(store)
{}

void HealthRecord::load()
{
    m_days = m_store.load();
    emit changed();
}

void HealthRecord::note(const BatteryHealth &health, qint64 now, bool clockConfirmed)
{
    if (!health.known())
        return;
    // Kept even when the clock is unconfirmed, since only the stored date depends on the clock.
    m_latest = health;
    if (!clockConfirmed)
        return;
    const QDate date = QDateTime::fromSecsSinceEpoch(now).date();
    // The search needs m_days in date order; it compares dates alone, so HealthDay{date} serves as
    // a key.
    const bool held = std::binary_search(m_days.begin(), m_days.end(), HealthDay{date},
        [](const HealthDay &a, const HealthDay &b) { return a.date < b.date; });
    if (held)
        return;
    std::optional<std::vector<HealthDay>> days = m_store.add({date, health.fullWh, health.designWh, health.cycles});
    if (!days)
        return;
    m_days = std::move(*days);
    emit changed();
}

} // namespace ampelle
