#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include "platform/device_batteries.h"
#include "platform/error.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ampelle {

struct PowerReading;

// The batteries' wear: their full capacity beside the one they were designed
// with, in watt-hours, and their charge cycles. A value the batteries do not
// tell is 0 (the capacities) or -1 (the cycles).
struct BatteryHealth {
    static constexpr int kUnknownCycles = -1;
    // A full capacity further above the design than this is a misread.
    static constexpr double kMostPercent = 110;

    double fullWh = 0;
    double designWh = 0;
    int cycles = kUnknownCycles;

    // The full capacity in percent of the design, rounded; -1 where either
    // is unknown or they make no sense together (no design, a full capacity
    // far above it).
    int percent() const;
    bool known() const { return percent() >= 0; }
    friend bool operator==(const BatteryHealth &, const BatteryHealth &) = default;
};

// The power status as three values. A source that takes readings answers
// them from its latest reading, which refresh() renews, so the values asked
// for together come from one moment; before its first refresh() the first
// value asked for takes a reading. A source without readings reads afresh on
// every call. Any value may raise Error when the status cannot be had.
class PowerSource {
public:
    static constexpr std::int16_t kAcBattery = 0;
    static constexpr std::int16_t kAcMains = 1;
    static constexpr std::int16_t kUnknown = 255;
    static constexpr std::int32_t kUnknownTime = -1;

    virtual ~PowerSource() = default;

    // Takes a new reading. Never raises; a reading that fails shows in the
    // values it gives.
    virtual void refresh() {}

    // 0 on battery, 1 on mains, 255 unknown.
    virtual std::int16_t ACStatus() = 0;
    // Charge left in percent, 0..100; 255 unknown.
    virtual std::int16_t BatteryLifePercent() = 0;
    // Battery time left in seconds; -1 unknown (also while charging).
    virtual std::int32_t BatteryLifeTime() = 0;

    static constexpr double kUnknownDraw = -1.0;
    // No laptop draws more: a reading beyond it is a misread, an unknown draw.
    static constexpr double kMostDrawWatts = 500;
    // The batteries' draw in watts while they discharge; kUnknownDraw where
    // the source cannot tell. Never raises.
    virtual double drawWatts() { return kUnknownDraw; }

    // True while the machine is on mains and the batteries stand at the end
    // threshold their firmware or the system holds them at to spare them:
    // they do not charge and are as full as they will get. Never raises.
    virtual bool heldAtChargeLimit() { return false; }

    // The batteries' wear as the latest reading found it; a source that
    // cannot tell gives none. Never raises.
    virtual BatteryHealth health() { return {}; }
    // While the batteries charge, the seconds until they are as full as they
    // will get: to the end threshold their charging stops at where one is
    // set, else to full; kUnknownTime where the source cannot tell. Never
    // raises.
    virtual std::int32_t secondsToFull() { return kUnknownTime; }

    // The values of the latest reading together, as the calls above give
    // them; takes no new reading. Never raises: a value that raised is left
    // empty. A source whose values never raise gives its status without
    // asking them one by one.
    virtual PowerReading reading();

    // The source is taken into use after another one served: what it learnt
    // from its earlier readings (a smoothed draw) no longer holds.
    virtual void startOver() {}

    // The batteries beside the machine's combined one as of the latest
    // reading; none where the source does not tell them. Never raises.
    virtual const DeviceBatteries &deviceBatteries();

    // The draw this machine usually has on battery, in watts, from the
    // recorded history (0 for none): a source that works the time left out
    // itself starts from it until its own readings of the draw weigh more.
    virtual void setTypicalDraw(double watts) { static_cast<void>(watts); }

protected:
    // What a source last worked out, as the calls above return it.
    struct Status {
        std::int16_t ac = kUnknown;
        std::int16_t percent = kUnknown;
        std::int32_t seconds = kUnknownTime;
        double watts = kUnknownDraw;
        bool held = false;
        BatteryHealth health;
        std::int32_t toFull = kUnknownTime;
    };
    // The reading of a source whose values never raise.
    static PowerReading readingOf(const Status &status);
};

// The power status of one moment, all its values taken together. A value the
// source could not give is empty.
struct PowerReading {
    std::optional<std::int16_t> ac;
    std::optional<std::int16_t> percent;
    std::optional<std::int32_t> seconds;
    double watts = PowerSource::kUnknownDraw;
    bool held = false;
    BatteryHealth health;
    std::int32_t secondsToFull = PowerSource::kUnknownTime;

    // The charge is known: read, and not the unknown value.
    bool percentKnown() const;
};

// The machine's own power status: the kernel's power-supply class on Linux,
// the system power status on Windows.
std::unique_ptr<PowerSource> createSystemPowerSource();

} // namespace ampelle
