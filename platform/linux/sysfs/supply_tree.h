#pragma once

#include "platform/linux/sysfs/supply_files.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ampelle {

// One supply as read at one moment. Numbers are in the kernel's units (µWh,
// µAh, µW, µA, µV, seconds); a missing, unreadable or malformed file, or one
// that was not needed, leaves its value empty.
struct Supply {
    std::string name;
    std::uint64_t id = 0;
    std::string type;
    std::string scope;
    std::string status;
    std::optional<double> online;
    std::optional<double> present;
    std::optional<double> capacity;
    std::optional<double> energyNow;
    std::optional<double> energyFull;
    std::optional<double> chargeNow;
    std::optional<double> chargeFull;
    std::optional<double> powerNow;
    std::optional<double> currentNow;
    std::optional<double> voltageNow;
    std::optional<double> voltageMinDesign;
    std::optional<double> timeToEmpty;
    // The charge, in percent, at which charging stops to spare the battery.
    std::optional<double> chargeEndThreshold;
    // The sizes the battery was designed with, in the units of energyFull
    // and chargeFull, and its charge cycles.
    std::optional<double> energyFullDesign;
    std::optional<double> chargeFullDesign;
    std::optional<double> cycleCount;

    bool isBattery() const { return type == "Battery"; }
    // A supply whose scope is Device powers a peripheral (a wireless mouse, a
    // headset), not this machine.
    bool isSystem() const { return scope != "Device"; }
    bool isAdapter() const
    {
        return isSystem() && (type == "Mains" || type == "Wireless" || type.rfind("USB", 0) == 0);
    }
    // A battery of the machine's own that is in its bay.
    bool isSystemBattery() const { return isBattery() && isSystem() && present.value_or(1) != 0; }
};

// Strict whole numbers with an optional sign, surrounding white space allowed.
std::optional<double> parseNumber(const std::string &text);

// The power-supply folder, read once per call of read(). A supply's type and
// scope are read first, once for as long as it stays in the folder; a
// supply of scope Device is read no further, an adapter gives only whether it
// is online, and a battery only the files its values need. A battery's sizes
// (energy_full, charge_full, voltage_min_design, with the design sizes and
// cycle_count beside them), which only a full charge or another battery
// changes, and its charge_control_end_threshold, which
// only its owner changes, are read on its first reading, when its status
// changes, and every kSizesEvery readings; its other values on every reading.
// The threshold is only read while it is "Charging" or "Not charging", the
// capacity (where energy or charge serve) only while it is "Not charging".
// Files stay open between readings; a file that is missing is not tried
// again until the supply's folder changes, and the folder's listing, taken on
// every reading, tells when supplies come and go.
class SupplyTree {
public:
    SupplyTree(std::string folder, SupplyFiles &files);
    ~SupplyTree();
    SupplyTree(const SupplyTree &) = delete;
    SupplyTree &operator=(const SupplyTree &) = delete;

    // Every supply in the folder, by name; none when it cannot be listed.
    // Valid until the next read().
    const std::vector<Supply> &read();

    // A minute of readings at one every two seconds.
    static constexpr int kSizesEvery = 30;

    enum Attribute {
        Online,
        Status,
        Present,
        Capacity,
        EnergyNow,
        EnergyFull,
        ChargeNow,
        ChargeFull,
        PowerNow,
        CurrentNow,
        VoltageNow,
        VoltageMinDesign,
        TimeToEmpty,
        ChargeEndThreshold,
        EnergyFullDesign,
        ChargeFullDesign,
        CycleCount,
        kAttributeCount
    };

private:
    // A file of one supply: not tried yet, tried and missing, or open.
    static constexpr SupplyFiles::Handle kUntried = -2;

    struct Tracked {
        Supply fixed;       // name, id, type and scope
        std::string folder; // the supply's own, ending in a slash
        std::optional<std::uint64_t> stamp;
        std::array<SupplyFiles::Handle, kAttributeCount> files;
        // The sizes as last read, and how many readings ago.
        std::array<std::optional<double>, kAttributeCount> sizes;
        std::array<bool, kAttributeCount> sizeRead{};
        int readingsSinceSizes = 0;
        std::string lastStatus;
    };

    void open(Tracked &t, const SupplyFiles::Entry &entry, std::optional<std::uint64_t> stamp);
    void closeFiles(Tracked &t);
    std::optional<std::string> text(Tracked &t, Attribute a);
    std::optional<double> number(Tracked &t, Attribute a);
    std::optional<double> size(Tracked &t, Attribute a);
    void readOne(Tracked &t, Supply &s);
    void readWear(Tracked &t, Supply &s);

    std::string m_folder;
    SupplyFiles &m_files;
    std::vector<Tracked> m_tracked;
    // Kept from one reading to the next, so that a reading allocates nothing
    // while the supplies stay as they are.
    std::vector<SupplyFiles::Entry> m_entries;
    std::vector<Tracked> m_kept;
    std::vector<Supply> m_supplies;
};

} // namespace ampelle
