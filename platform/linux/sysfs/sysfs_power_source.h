#pragma once

#include "platform/linux/sysfs/supply_files.h"
#include "platform/power_source.h"
#include "platform/time_left_estimator.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ampelle {

class SupplyTree;
class DeviceSupplies;

// Reads the kernel's power-supply class, /sys/class/power_supply by default
// or the folder named by AMPELLE_POWER_SUPPLY_DIR. Each refresh() takes one
// reading of the folder (see SupplyTree for what it reads); the values all
// come from the latest reading, and the first value asked for before any
// refresh() takes one. A missing folder, an unreadable file or a malformed
// value counts as unknown; nothing here throws.
//
// Supplies whose scope is Device (a mouse, a headset) count for none of the
// values, and neither do batteries whose present file says 0. The former are
// the devices of deviceBatteries(), read rarely (see DeviceSupplies); with
// two or more system batteries each is listed there too, with its own
// percentage.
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
// or when the AC status is 0 and no battery is Charging: the summed content
// over the draw, as TimeLeftEstimator works it out from the readings (in
// energy, or in charge where the batteries tell nothing else). Where that
// gives none, a single battery's own time_to_empty_now when it is positive
// and under a week. A draw of 0 or one that cannot be read is no reading of
// the draw. The estimator starts over when a battery comes or goes, when the
// unit changes, and at startOver(); the time it is driven by is the clock's.
// drawWatts() is its smoothed draw, in watts, while the batteries drain and
// their draw is known in watts or can be converted to them.
//
// secondsToFull: while a battery is Charging and none drains, what the
// batteries lack to their summed size over their summed draw, the size taken
// at the lowest charge_control_end_threshold any of them has (from 1 to 100);
// -1 at or past it, or with a draw under the least the time left takes.
//
// heldAtChargeLimit: an adapter is online, no battery charges or drains, and
// at least one says "Not charging" with its capacity within a point of its
// charge_control_end_threshold (or above it); the others, if any, are Full or
// held likewise. Without that file nothing counts as held.
//
// health: the batteries' full sizes summed over their design sizes (charge
// converted to energy at the design or else the present voltage), when every
// battery gives both; the most cycles any battery's cycle_count tells (0
// counts as unknown: drivers that keep no count report it). The sizes are
// read once a minute of readings and when a status changes (see SupplyTree).
class SysfsPowerSource : public PowerSource {
public:
    explicit SysfsPowerSource(QString folder);
    SysfsPowerSource(QString folder, std::unique_ptr<SupplyFiles> files, TimeLeftEstimator::Clock clock);
    ~SysfsPowerSource() override;

    // The folder to read: AMPELLE_POWER_SUPPLY_DIR when set, else the kernel's.
    static QString defaultFolder();

    void refresh() override;
    std::int16_t ACStatus() override;
    std::int16_t BatteryLifePercent() override;
    std::int32_t BatteryLifeTime() override;
    double drawWatts() override;
    bool heldAtChargeLimit() override;
    BatteryHealth health() override { return latest().health; }
    std::int32_t secondsToFull() override { return latest().toFull; }
    PowerReading reading() override { return readingOf(latest()); }
    void startOver() override;
    const DeviceBatteries &deviceBatteries() override;
    void setTypicalDraw(double watts) override { m_smoothing.estimator.setTypicalDraw(watts); }

private:
    using Reading = Status;
    const Reading &latest();

    // The estimate and the batteries it belongs to.
    struct Smoothing {
        TimeLeftEstimator estimator;
        std::vector<std::uint64_t> batteries;
    };

    std::unique_ptr<SupplyFiles> m_files;
    TimeLeftEstimator::Clock m_clock;
    std::unique_ptr<SupplyTree> m_tree;
    std::optional<Reading> m_reading;
    Smoothing m_smoothing;
    std::unique_ptr<DeviceSupplies> m_deviceSupplies;
    DeviceBatteries m_devices;
};

} // namespace ampelle
