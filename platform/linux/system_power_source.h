#pragma once

#include "platform/linux/upower/upower_power_source.h"
#include "platform/power_source.h"

#include <QString>

#include <memory>

namespace ampelle {

// Where the power status comes from on Linux.
enum class PowerSourceChoice {
    // UPower while it runs and has answered, the kernel's files otherwise.
    Automatic,
    UPower,
    Files,
};

// The choice the environment asks for: AMPELLE_POWER_SOURCE "upower" or
// "sysfs" forces one; unset, a power-supply folder of one's own
// (AMPELLE_POWER_SUPPLY_DIR) means the files, and otherwise the choice is
// automatic. Any other value is complained about in complaint and the choice
// made as if it were unset.
PowerSourceChoice powerSourceChoice(const QString &forced, bool supplyFolderSet, QString *complaint);

// Serves each read from the source chosen for it at that moment: in the
// automatic choice, UPower whenever it is available and the files otherwise,
// so a service that stops is left for the files before the next read, and
// taken up again once it is back. A forced UPower that is not running gives
// the unknown values. Each change of the source in use, and the first one,
// is told on stderr, and the source taken up starts over.
class SystemPowerSource : public PowerSource {
public:
    // upower may be null with the choice Files.
    SystemPowerSource(PowerSourceChoice choice, std::unique_ptr<UPowerPowerSource> upower,
        std::unique_ptr<PowerSource> files, QString filesName);

    void refresh() override { inUse().refresh(); }
    std::int16_t ACStatus() override { return inUse().ACStatus(); }
    std::int16_t BatteryLifePercent() override { return inUse().BatteryLifePercent(); }
    std::int32_t BatteryLifeTime() override { return inUse().BatteryLifeTime(); }
    double drawWatts() override { return inUse().drawWatts(); }
    bool heldAtChargeLimit() override { return inUse().heldAtChargeLimit(); }
    BatteryHealth health() override { return inUse().health(); }
    std::int32_t secondsToFull() override { return inUse().secondsToFull(); }
    void setTypicalDraw(double watts) override;
    PowerReading reading() override { return inUse().reading(); }
    const DeviceBatteries &deviceBatteries() override { return inUse().deviceBatteries(); }

    // What the next read comes from, as told on stderr.
    QString nameInUse();

private:
    PowerSource &chosen();
    PowerSource &inUse();

    PowerSourceChoice m_choice;
    std::unique_ptr<UPowerPowerSource> m_upower;
    std::unique_ptr<PowerSource> m_files;
    QString m_filesName;
    PowerSource *m_told = nullptr;
};

} // namespace ampelle
