#pragma once

#include "platform/linux/sysfs/supply_files.h"
#include "platform/power_source.h"

#include <QString>

#include <array>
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
// or when the AC status is 0 and no battery is Charging. A single battery's
// own time_to_empty_now wins when it is positive and under a week; otherwise
// the summed content over the smoothed draw. A smoothed draw under 0.1 W or
// none gives -1.
//
// The draw is smoothed over the readings (see SmoothedDraw), so that a
// moment's spike does not make the time left jump. A draw of 0 or one that
// cannot be read while the batteries drain is no reading of the draw: the
// smoothed draw serves through it for a minute of readings and is forgotten
// after that. It starts again when the AC status changes, when a battery
// comes or goes, whenever the batteries do not drain, and at startOver().
// drawWatts() is that smoothed draw, in watts, while the batteries drain and
// their draw is known in watts or can be converted to them.
//
// heldAtChargeLimit: an adapter is online, no battery charges or drains, and
// at least one says "Not charging" with its capacity within a point of its
// charge_control_end_threshold (or above it); the others, if any, are Full or
// held likewise. Without that file nothing counts as held.
// An exponential average of the batteries' draw over about thirty readings
// (a minute at one reading every two seconds), fed with the median of the
// last five readings, so that a spike of one or two readings never reaches
// it. A median beyond twice or half the average counts as if it were at that
// bound; once medians have stood beyond it on one side for three readings in
// a row the average is wrong, whether the draw changed that much or the
// average began on readings that were not the draw's (a battery that reports
// next to nothing for its first seconds off the mains), and it starts again
// from the median. Allocates nothing.
class SmoothedDraw {
public:
    static constexpr int kReadings = 30;
    static constexpr int kMedianOf = 5;
    static constexpr double kFactor = 2.0;
    static constexpr int kSettledAfter = 3;

    void add(double reading);
    void clear() { *this = SmoothedDraw(); }
    bool empty() const { return m_samples == 0; }
    // The smoothed draw; 0 while empty.
    double value() const { return m_average; }

private:
    std::array<double, kMedianOf> m_recent{};
    int m_recentCount = 0;
    int m_nextRecent = 0;
    int m_samples = 0;
    double m_average = 0;
    // How many medians in a row stood beyond the factor, and on which side.
    int m_beyond = 0;
    int m_side = 0;
};

class SysfsPowerSource : public PowerSource {
public:
    explicit SysfsPowerSource(QString folder);
    SysfsPowerSource(QString folder, std::unique_ptr<SupplyFiles> files);
    ~SysfsPowerSource() override;

    // The folder to read: AMPELLE_POWER_SUPPLY_DIR when set, else the kernel's.
    static QString defaultFolder();

    void refresh() override;
    std::int16_t ACStatus() override;
    std::int16_t BatteryLifePercent() override;
    std::int32_t BatteryLifeTime() override;
    double drawWatts() override;
    bool heldAtChargeLimit() override;
    PowerReading reading() override { return readingOf(latest()); }
    void startOver() override;
    const DeviceBatteries &deviceBatteries() override;

private:
    using Reading = Status;
    const Reading &latest();

    // The running average of the batteries' draw and what it belongs to.
    struct Smoothing {
        SmoothedDraw draw;
        // Readings in a row that gave no draw while the batteries drained.
        int withoutDraw = 0;
        bool inCharge = false;
        std::int16_t ac = kUnknown;
        std::vector<std::uint64_t> batteries;
    };

    std::unique_ptr<SupplyFiles> m_files;
    std::unique_ptr<SupplyTree> m_tree;
    std::optional<Reading> m_reading;
    Smoothing m_smoothing;
    std::unique_ptr<DeviceSupplies> m_deviceSupplies;
    DeviceBatteries m_devices;
};

} // namespace ampelle
