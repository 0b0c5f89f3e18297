/*
 * Raises a strip for each device whose battery has newly run low. Each check builds the set of low
 * devices afresh and compares it with the set of the check before, so only a change to low can
 * warn. A second record, of the day of each warning, holds back repeats on the same day.
 */
#include "core/device_warning.h"

#include "core/device_lines.h"
#include "core/notices.h"
#include "state/extra_settings.h"

#include <QDateTime>

namespace ampelle {

DeviceWarning::DeviceWarning(const ExtraSettings &extras, Notices &notices, std::function<qint64()> now)
    : m_extras(extras)
    , m_notices(notices)
    , m_now(std::move(now))
{}

bool DeviceWarning::isLow(const DeviceBattery &battery) const
{
    // The limit itself counts as low: at a level of 10, 10% warns and 11% does not.
    if (battery.percent)
        return *battery.percent <= m_extras.deviceLowLevel;
    return battery.level == CoarseLevel::Low || battery.level == CoarseLevel::Critical;
}

void DeviceWarning::check(const DeviceBatteries &batteries)
{
    if (!m_extras.deviceWarning) {
        // Switching the option off forgets who was low but keeps the warning days.
        m_low.clear();
        return;
    }
    if (batteries.devices.empty() && m_low.empty())
        return;

    const QDate today = QDateTime::fromSecsSinceEpoch(m_now()).date();
    std::set<std::string> low;
    for (const DeviceBattery &battery : batteries.devices) {
        if (battery.charging || !isLow(battery))
            continue;
        // Entered even when no strip follows, so a device held back today stays silent tomorrow if
        // it is still low.
        low.insert(battery.id);
        if (m_low.count(battery.id) > 0)
            continue;
        const auto warned = m_warnedOn.find(battery.id);
        if (warned != m_warnedOn.end() && warned->second == today)
            continue;
        m_warnedOn[battery.id] = today;
        //: A strip when a device's battery runs low; %1 is its line, e.g. "Mouse: 8%".
        m_notices.ShowNotice(tr("Low battery: %1").arg(DeviceLines::line(battery)), m_notices.messageSeconds());
    }
    // A device that went, or stood above the level, or charged, is armed again.
    m_low = std::move(low);
    // Only today's entries can hold a warning back, so older ones are dropped.
    std::erase_if(m_warnedOn, [&](const auto &entry) { return entry.second != today; });
}

} // namespace ampelle
