#pragma once

#include "platform/power_source.h"

#include <QString>

namespace ampelle {

// Reads the kernel's power-supply class, /sys/class/power_supply by default
// or the folder named by AMPELLE_POWER_SUPPLY_DIR. Every call lists and reads
// the supplies afresh. A missing folder, an unreadable file or a malformed
// value counts as unknown; nothing here throws.
//
// Supplies whose scope is Device (a mouse, a headset) are ignored, and so are
// batteries whose present file says 0.
//
// ACStatus: 1 when an adapter (Mains, Wireless, USB*) is online; 0 when
// adapters report and none is online. Without an adapter's word, 0 when a
// battery is Discharging, 1 when one is Charging, Full or Not charging.
//
// BatteryLifePercent: when every battery gives its content and its full size
// (energy, or charge converted to energy at the design or else the present
// voltage), the sum of the contents over the sum of the sizes; otherwise the
// plain average of each battery's own percentage (now over full, else its
// capacity file). Rounded and kept within 0..100.
//
// BatteryLifeTime: only while draining, that is when a battery is Discharging,
// or when the AC status is 0 and no battery is Charging. A single battery's
// own time_to_empty_now wins when it is positive and under a week; otherwise
// the summed content over the summed draw. A draw under 0.1 W or a missing
// reading gives -1.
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
