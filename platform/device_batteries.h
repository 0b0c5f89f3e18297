#pragma once

// Kept free of Qt, like power_source.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ampelle {

// What a battery powers, as far as the source tells it.
enum class DeviceKind : std::uint8_t {
    // One of the machine's own batteries.
    SystemBattery,
    Ups,
    Mouse,
    Keyboard,
    Touchpad,
    Headset,
    Speakers,
    Tablet,
    GameController,
    Phone,
    MediaPlayer,
    Other,
};

// The level of a device that reports it only coarsely.
enum class CoarseLevel : std::uint8_t { None, Critical, Low, Normal, High, Full };

// One battery other than the machine's combined one.
struct DeviceBattery {
    // Tells the device from the others for as long as it stays: the
    // service's object path, or the supply's folder name.
    std::string id;
    DeviceKind kind = DeviceKind::Other;
    // UTF-8; empty where the device does not give one.
    std::string model;
    // 0..100 where the device gives a percentage.
    std::optional<int> percent;
    // Where it gives only a coarse level, that level, and no percentage.
    CoarseLevel level = CoarseLevel::None;
    bool charging = false;

    bool operator==(const DeviceBattery &) const = default;
};

// The batteries beside the three values of the status: the peripherals'
// (a mouse, a headset), and each of the machine's own batteries, listed only
// when it has more than one.
struct DeviceBatteries {
    std::vector<DeviceBattery> devices;
    std::vector<DeviceBattery> system;

    bool operator==(const DeviceBatteries &) const = default;
};

} // namespace ampelle
