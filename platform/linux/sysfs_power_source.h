#pragma once

#include "platform/power_source.h"

#include <QString>

namespace ampelle {

// Reads the kernel's power-supply class, /sys/class/power_supply by default
// or the folder named by AMPELLE_POWER_SUPPLY_DIR.
class SysfsPowerSource : public PowerSource {
public:
    explicit SysfsPowerSource(QString folder);

    // The folder to read: AMPELLE_POWER_SUPPLY_DIR when set, else the kernel's.
    static QString defaultFolder();

    std::int16_t ACStatus() override;
    std::int16_t BatteryLifePercent() override;
    std::int32_t BatteryLifeTime() override;

private:
    QString m_folder;
};

} // namespace ampelle
