#include "platform/error.h"
#include "platform/power_source.h"

#include <windows.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace ampelle {

namespace {

// The system power status maps one to one onto the three values; its unknowns
// (255, and (DWORD)-1 for the time) are already the ones callers expect.
class WindowsPowerSource : public PowerSource {
public:
    std::int16_t ACStatus() override { return read().ACLineStatus; }

    std::int16_t BatteryLifePercent() override { return read().BatteryLifePercent; }

    std::int32_t BatteryLifeTime() override { return timeLeft(read().BatteryLifeTime); }

    // One call to the system for the three values; a call that fails leaves
    // them all empty.
    PowerReading reading() override
    {
        SYSTEM_POWER_STATUS status{};
        PowerReading r;
        if (!GetSystemPowerStatus(&status))
            return r;
        r.ac = status.ACLineStatus;
        r.percent = status.BatteryLifePercent;
        r.seconds = timeLeft(status.BatteryLifeTime);
        return r;
    }

private:
    static std::int32_t timeLeft(DWORD seconds)
    {
        if (seconds > DWORD((std::numeric_limits<std::int32_t>::max)()))
            return kUnknownTime;
        return std::int32_t(seconds);
    }

    static SYSTEM_POWER_STATUS read()
    {
        SYSTEM_POWER_STATUS status{};
        if (!GetSystemPowerStatus(&status))
            throw Error(kErrDeviceUnavailable,
                "The system power status cannot be read (error " + std::to_string(GetLastError()) + ")");
        return status;
    }
};

} // namespace

std::unique_ptr<PowerSource> createSystemPowerSource()
{
    return std::make_unique<WindowsPowerSource>();
}

} // namespace ampelle
