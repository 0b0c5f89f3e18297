#pragma once

#include "platform/device_batteries.h"

#include <QCoreApplication>
#include <QDate>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace ampelle {

struct ExtraSettings;
class Notices;

// The warning when another device's battery runs low, where the option asks
// for it: one strip when a device that does not charge falls to the low
// level (a coarse level of low or critical counts too), at most once a day
// for each device, by the local date. A device warned of is warned again
// only after it has stood above the level or charged, and not on the same
// day. The machine's own batteries are never warned of here. A device that
// goes is forgotten but for the day it was last warned of.
class DeviceWarning {
    Q_DECLARE_TR_FUNCTIONS(ampelle::DeviceWarning)

public:
    // now gives the clock's seconds since 1970.
    DeviceWarning(const ExtraSettings &extras, Notices &notices, std::function<qint64()> now);

    // A monitor tick's batteries.
    void check(const DeviceBatteries &batteries);

private:
    bool isLow(const DeviceBattery &battery) const;

    const ExtraSettings &m_extras;
    Notices &m_notices;
    std::function<qint64()> m_now;
    // The devices warned of that have not stood above the level since.
    std::set<std::string> m_low;
    // The day each device was last warned of.
    std::map<std::string, QDate> m_warnedOn;
};

} // namespace ampelle
