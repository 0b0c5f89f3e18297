#include "platform/linux/sysfs_power_source.h"

namespace ampelle {

SysfsPowerSource::SysfsPowerSource(QString folder)
    : m_folder(std::move(folder))
{
}

QString SysfsPowerSource::defaultFolder()
{
    const QString overridden = qEnvironmentVariable("AMPELLE_POWER_SUPPLY_DIR");
    return overridden.isEmpty() ? QStringLiteral("/sys/class/power_supply") : overridden;
}

// TODO(power backend): read the supplies.
std::int16_t SysfsPowerSource::ACStatus() { return kUnknown; }
std::int16_t SysfsPowerSource::BatteryLifePercent() { return kUnknown; }
std::int32_t SysfsPowerSource::BatteryLifeTime() { return kUnknownTime; }

std::unique_ptr<PowerSource> createSystemPowerSource()
{
    return std::make_unique<SysfsPowerSource>(SysfsPowerSource::defaultFolder());
}

} // namespace ampelle
