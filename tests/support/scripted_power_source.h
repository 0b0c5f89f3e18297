#pragma once

#include "platform/power_source.h"

#include <functional>

namespace ampelle {

// A power source that returns the values it is given, or fails on demand,
// one switch per property. Tests and demonstrations drive it directly.
class ScriptedPowerSource : public PowerSource {
public:
    std::int16_t acStatus = kAcMains;
    std::int16_t percent = kUnknown;
    std::int32_t lifeTime = kUnknownTime;
    double watts = kUnknownDraw;
    bool heldAtLimit = false;
    BatteryHealth wear;
    // The other batteries, as deviceBatteries() gives them.
    DeviceBatteries devices;
    std::int32_t toFull = kUnknownTime;

    bool failAcStatus = false;
    bool failPercent = false;
    bool failLifeTime = false;

    // Runs at each new reading, to change the values it gives from then on.
    std::function<void()> onRefresh;
    int refreshes = 0;

    // How often each value was asked for.
    int acReads = 0;
    int percentReads = 0;
    int lifeTimeReads = 0;
    int wattsReads = 0;
    int heldReads = 0;

    void set(std::int16_t ac, std::int16_t pct, std::int32_t seconds)
    {
        acStatus = ac;
        percent = pct;
        lifeTime = seconds;
    }

    void refresh() override
    {
        ++refreshes;
        if (onRefresh)
            onRefresh();
    }

    std::int16_t ACStatus() override
    {
        ++acReads;
        if (failAcStatus)
            throw Error(kErrDeviceUnavailable, "Device unavailable");
        return acStatus;
    }

    std::int16_t BatteryLifePercent() override
    {
        ++percentReads;
        if (failPercent)
            throw Error(kErrDeviceUnavailable, "Device unavailable");
        return percent;
    }

    double drawWatts() override
    {
        ++wattsReads;
        return watts;
    }

    const DeviceBatteries &deviceBatteries() override { return devices; }
    std::int32_t secondsToFull() override { return toFull; }

    bool heldAtChargeLimit() override
    {
        ++heldReads;
        return heldAtLimit;
    }

    BatteryHealth health() override { return wear; }

    std::int32_t BatteryLifeTime() override
    {
        ++lifeTimeReads;
        if (failLifeTime)
            throw Error(kErrDeviceUnavailable, "Device unavailable");
        return lifeTime;
    }
};

} // namespace ampelle
