#pragma once

#include "platform/device_batteries.h"
#include "platform/linux/sysfs/supply_files.h"
#include "platform/linux/sysfs/supply_tree.h"

#include <string>
#include <vector>

namespace ampelle {

// The batteries of the supplies whose scope is Device (a wireless mouse, a
// headset), read from their own folders. For the kernel's HID batteries a
// read is a request to the device itself, so each is read when it first
// appears and then once every kReadEvery updates (a minute at one update a
// tick), never on every tick: its capacity, capacity_level and status, and
// model_name once. With no such supply an update makes no call at all.
//
// The kind is guessed from the supply's name and model, as the kernel does
// not say what a battery powers: the drivers' names (hidpp, wacom,
// sony_controller, ...) and words such as "mouse" or "keyboard".
class DeviceSupplies {
public:
    static constexpr int kReadEvery = 30;

    DeviceSupplies(std::string folder, SupplyFiles &files);

    // The folder's supplies as the latest reading of the tree listed them.
    void update(const std::vector<Supply> &supplies);
    const std::vector<DeviceBattery> &batteries() const { return m_batteries; }

    static DeviceKind kindOf(const std::string &name, const std::string &model);

private:
    struct Tracked {
        std::string name;
        std::uint64_t id = 0;
        int sinceRead = 0;
    };

    std::optional<std::string> readFile(const std::string &supply, const char *file);
    void read(const Tracked &t, DeviceBattery &battery);

    std::string m_folder;
    SupplyFiles &m_files;
    std::vector<Tracked> m_tracked;
    std::vector<DeviceBattery> m_batteries;
};

} // namespace ampelle
