#include "platform/linux/sysfs/sysfs_power_source.h"

#include "platform/linux/boot_clock.h"
#include "platform/linux/sysfs/device_supplies.h"
#include "platform/linux/sysfs/supply_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace ampelle {

namespace {

// The machine's own batteries that are in their bay, as they stand in the
// reading.
using Batteries = std::vector<const Supply *>;

Batteries systemBatteries(const std::vector<Supply> &supplies)
{
    Batteries batteries;
    batteries.reserve(supplies.size());
    for (const Supply &s : supplies) {
        if (s.isSystemBattery())
            batteries.push_back(&s);
    }
    return batteries;
}

bool anyStatus(const Batteries &batteries, const char *status)
{
    return std::any_of(batteries.begin(), batteries.end(), [status](const Supply *b) { return b->status == status; });
}

std::int16_t acStatusOf(const std::vector<Supply> &supplies, const Batteries &batteries)
{
    // An adapter whose online file cannot be read tells nothing either way.
    bool adapterKnown = false;
    for (const Supply &s : supplies) {
        if (!s.isAdapter() || !s.online)
            continue;
        if (*s.online != 0)
            return PowerSource::kAcMains;
        adapterKnown = true;
    }
    if (adapterKnown)
        return PowerSource::kAcBattery;

    if (anyStatus(batteries, "Discharging"))
        return PowerSource::kAcBattery;
    if (anyStatus(batteries, "Charging") || anyStatus(batteries, "Full") || anyStatus(batteries, "Not charging"))
        return PowerSource::kAcMains;
    return PowerSource::kUnknown;
}

// One battery's amounts in a single kind of unit: energy (µWh, µW) when it
// gives energy_now, else charge (µAh, µA). The voltage converts charge to energy.
struct Amounts {
    bool inCharge = false;
    std::optional<double> now;
    std::optional<double> full;
    std::optional<double> draw;
    std::optional<double> voltage;
};

std::optional<double> nonNegative(std::optional<double> v)
{
    return v && *v >= 0 ? v : std::nullopt;
}

// Drivers disagree on the sign of the draw; only its size matters.
std::optional<double> magnitude(std::optional<double> v)
{
    return v ? std::optional<double>(std::abs(*v)) : std::nullopt;
}

Amounts amountsOf(const Supply &b)
{
    Amounts a;
    a.inCharge = !b.energyNow && b.chargeNow;
    a.now = nonNegative(a.inCharge ? b.chargeNow : b.energyNow);
    a.full = nonNegative(a.inCharge ? b.chargeFull : b.energyFull);
    if (a.full && *a.full == 0)
        a.full.reset();
    a.draw = magnitude(a.inCharge ? b.currentNow : b.powerNow);
    const std::optional<double> voltage = b.voltageMinDesign ? b.voltageMinDesign : b.voltageNow;
    if (voltage && *voltage > 0)
        a.voltage = voltage;
    return a;
}

// A sum over batteries whose amounts may come in different units.
struct Sum {
    double value = 0;
    bool inCharge = false;
};

// Adds one amount of every battery in one unit: energy when each battery can
// give it (charge times voltage), else charge when all of them are in charge.
// Empty when an amount is missing or the units cannot be brought together.
std::optional<Sum> sumOf(const std::vector<Amounts> &all, std::optional<double> Amounts::*amount)
{
    const bool allInEnergy
        = std::all_of(all.begin(), all.end(), [](const Amounts &a) { return !a.inCharge || a.voltage; });
    const bool allInCharge = std::all_of(all.begin(), all.end(), [](const Amounts &a) { return a.inCharge; });
    if (!allInEnergy && !allInCharge)
        return std::nullopt;
    Sum sum;
    sum.inCharge = !allInEnergy;
    for (const Amounts &a : all) {
        const std::optional<double> v = a.*amount;
        if (!v)
            return std::nullopt;
        // µAh times µV is 1e6 times µWh.
        sum.value += a.inCharge && allInEnergy ? *v * *a.voltage / 1e6 : *v;
    }
    return sum;
}

std::vector<Amounts> amountsOf(const Batteries &batteries)
{
    std::vector<Amounts> all;
    all.reserve(batteries.size());
    for (const Supply *b : batteries)
        all.push_back(amountsOf(*b));
    return all;
}

// One battery's own percentage: its content over its size, else its capacity.
std::optional<double> ownPercent(const Supply &battery, const Amounts &amounts)
{
    if (amounts.now && amounts.full)
        return *amounts.now / *amounts.full * 100;
    return battery.capacity;
}

// Each of the machine's batteries on a line of its own, where it has more
// than one, in place of what lines held.
void listSystemBatteries(const Batteries &batteries, const std::vector<Amounts> &all, std::vector<DeviceBattery> &lines)
{
    if (batteries.size() < 2) {
        lines.clear();
        return;
    }
    lines.resize(batteries.size());
    for (std::size_t i = 0; i < batteries.size(); ++i) {
        DeviceBattery &line = lines[i];
        line.id = batteries[i]->name;
        line.kind = DeviceKind::SystemBattery;
        const std::optional<double> own = ownPercent(*batteries[i], all[i]);
        line.percent = own ? std::optional<int>(int(std::lround(std::clamp(*own, 0.0, 100.0)))) : std::nullopt;
        line.charging = batteries[i]->status == "Charging";
    }
}

std::int16_t percentOf(const Batteries &batteries, const std::vector<Amounts> &all)
{

    // When every battery gives its content and its size, the batteries count as
    // one pack, so a large one weighs more than a small one.
    std::optional<double> fraction;
    const std::optional<Sum> now = sumOf(all, &Amounts::now);
    const std::optional<Sum> full = sumOf(all, &Amounts::full);
    if (!all.empty() && now && full)
        fraction = now->value / full->value * 100;

    // Otherwise each battery's own percentage counts alike.
    if (!fraction) {
        double total = 0;
        int counted = 0;
        for (std::size_t i = 0; i < batteries.size(); ++i) {
            if (const std::optional<double> own = ownPercent(*batteries[i], all[i])) {
                total += std::clamp(*own, 0.0, 100.0);
                ++counted;
            }
        }
        if (counted > 0)
            fraction = total / counted;
    }

    if (!fraction)
        return PowerSource::kUnknown;
    return std::int16_t(std::lround(std::clamp(*fraction, 0.0, 100.0)));
}

// Beyond these the reading is a misread: no laptop draws more than
// PowerSource::kMostDrawWatts, nor, as current, 500 W at a 5 V pack.
constexpr double kMaxDrawMicrowatts = PowerSource::kMostDrawWatts * 1e6;
constexpr double kMaxDrawMicroamps = 1e8;
// A driver's own estimate past this is taken as garbage.
constexpr double kMaxSaneSeconds = 7 * 24 * 3600;

// Whether the batteries drain: one says so, or the mains is off and none says
// it is charging.
bool draining(const Batteries &batteries, std::int16_t ac)
{
    return anyStatus(batteries, "Discharging") || (ac == PowerSource::kAcBattery && !anyStatus(batteries, "Charging"));
}

// The batteries stand on mains at the threshold their charging stops at: an
// adapter is online, none of them charges or drains, and each is either full
// or "Not charging" with its capacity at most a point below its threshold.
bool heldAtLimit(const std::vector<Supply> &supplies, const Batteries &batteries, const std::vector<Amounts> &all)
{
    const bool online = std::any_of(
        supplies.begin(), supplies.end(), [](const Supply &s) { return s.isAdapter() && s.online && *s.online != 0; });
    if (!online)
        return false;
    bool held = false;
    for (std::size_t i = 0; i < batteries.size(); ++i) {
        const Supply &b = *batteries[i];
        if (b.status == "Full")
            continue;
        const std::optional<double> threshold = b.chargeEndThreshold;
        if (b.status != "Not charging" || !threshold || *threshold < 1 || *threshold > 100)
            return false;
        std::optional<double> percent = b.capacity;
        if (!percent && all[i].now && all[i].full)
            percent = *all[i].now / *all[i].full * 100;
        if (!percent || *percent < *threshold - 1)
            return false;
        held = true;
    }
    return held;
}

// The batteries' full and design sizes in watt-hours, and their cycles.
BatteryHealth healthOf(const Batteries &batteries, const std::vector<Amounts> &all)
{
    BatteryHealth health;
    double full = 0;
    double design = 0;
    for (std::size_t i = 0; i < batteries.size(); ++i) {
        const Supply &b = *batteries[i];
        const Amounts &a = all[i];
        const std::optional<double> own = a.inCharge ? b.chargeFullDesign : b.energyFullDesign;
        // µAh times µV is 1e6 times µWh.
        const double toEnergy = !a.inCharge ? 1 : a.voltage ? *a.voltage / 1e6 : 0;
        if (!a.full || !own || *own <= 0 || toEnergy <= 0) {
            full = design = 0;
            break;
        }
        full += *a.full * toEnergy;
        design += *own * toEnergy;
        if (b.cycleCount && *b.cycleCount > 0)
            health.cycles = std::max(health.cycles, int(std::min(*b.cycleCount, 1e6)));
    }
    // µWh to Wh.
    health.fullWh = full / 1e6;
    health.designWh = design / 1e6;
    return health;
}

// The time to the end threshold while charging, or to full without one.
std::int32_t toFullOf(const Batteries &batteries, const std::vector<Amounts> &all)
{
    if (!anyStatus(batteries, "Charging") || anyStatus(batteries, "Discharging"))
        return PowerSource::kUnknownTime;
    const std::optional<Sum> now = sumOf(all, &Amounts::now);
    const std::optional<Sum> full = sumOf(all, &Amounts::full);
    const std::optional<Sum> rate = sumOf(all, &Amounts::draw);
    if (!now || !full || !rate || now->inCharge != full->inCharge || rate->inCharge != now->inCharge)
        return PowerSource::kUnknownTime;
    double limit = 100;
    for (const Supply *b : batteries) {
        if (b->chargeEndThreshold && *b->chargeEndThreshold >= 1 && *b->chargeEndThreshold <= 100)
            limit = std::min(limit, *b->chargeEndThreshold);
    }
    const double lacking = full->value * limit / 100 - now->value;
    const double least = (now->inCharge ? TimeLeftEstimator::kLeastAmperes : TimeLeftEstimator::kLeastWatts) * 1e6;
    const double most = now->inCharge ? kMaxDrawMicroamps : kMaxDrawMicrowatts;
    if (lacking <= 0 || rate->value < least || rate->value > most)
        return PowerSource::kUnknownTime;
    const double seconds = std::round(lacking / rate->value * 3600);
    return seconds <= kMaxSaneSeconds ? std::int32_t(seconds) : PowerSource::kUnknownTime;
}

std::vector<std::uint64_t> idsOf(const Batteries &batteries)
{
    std::vector<std::uint64_t> ids;
    ids.reserve(batteries.size());
    for (const Supply *b : batteries)
        ids.push_back(b->id);
    return ids;
}

} // namespace

SysfsPowerSource::SysfsPowerSource(QString folder)
    : SysfsPowerSource(std::move(folder), createSupplyFiles(), bootClockSeconds)
{}

SysfsPowerSource::SysfsPowerSource(QString folder, std::unique_ptr<SupplyFiles> files, TimeLeftEstimator::Clock clock)
    : m_files(std::move(files))
    , m_clock(std::move(clock))
    , m_tree(std::make_unique<SupplyTree>(folder.toStdString(), *m_files))
    , m_deviceSupplies(std::make_unique<DeviceSupplies>(folder.toStdString(), *m_files))
{}

SysfsPowerSource::~SysfsPowerSource() = default;

QString SysfsPowerSource::defaultFolder()
{
    const QString overridden = qEnvironmentVariable("AMPELLE_POWER_SUPPLY_DIR");
    return overridden.isEmpty() ? QStringLiteral("/sys/class/power_supply") : overridden;
}

void SysfsPowerSource::refresh()
{
    const std::vector<Supply> &supplies = m_tree->read();
    const Batteries batteries = systemBatteries(supplies);
    const std::vector<Amounts> all = amountsOf(batteries);
    Reading r;
    r.ac = acStatusOf(supplies, batteries);
    r.percent = percentOf(batteries, all);
    r.held = heldAtLimit(supplies, batteries, all);
    r.health = healthOf(batteries, all);
    r.toFull = toFullOf(batteries, all);

    // The estimate belongs to one set of batteries and one unit; a draw of 0
    // while they drain is a battery that has not measured it yet, not a
    // machine that takes nothing, and the estimator takes it so.
    Smoothing &sm = m_smoothing;
    const bool drains = !batteries.empty() && draining(batteries, r.ac);
    const std::optional<Sum> left = drains ? sumOf(all, &Amounts::now) : std::nullopt;
    std::optional<Sum> draw;
    if (drains)
        draw = sumOf(all, &Amounts::draw);
    const std::vector<std::uint64_t> ids = idsOf(batteries);
    if (sm.batteries != ids) {
        sm.estimator.startOver();
        sm.batteries = ids;
    }
    // µWh and µW, or µAh and µA, to watt or ampere hours and watts or amperes.
    const bool inCharge = left ? left->inCharge : draw && draw->inCharge;
    TimeLeftEstimator::Reading reading{m_clock(), drains, -1, -1, !inCharge};
    if (left)
        reading.content = left->value / 1e6;
    // A draw past what any laptop takes is no reading, like a draw of 0.
    if (draw && draw->inCharge == inCharge && draw->value <= (inCharge ? kMaxDrawMicroamps : kMaxDrawMicrowatts))
        reading.draw = draw->value / 1e6;
    sm.estimator.add(reading);

    r.seconds = sm.estimator.seconds();
    if (drains && !inCharge)
        r.watts = sm.estimator.smoothedDraw();
    if (r.seconds == kUnknownTime && drains && batteries.size() == 1) {
        const std::optional<double> own = batteries.front()->timeToEmpty;
        if (own && *own > 0 && *own <= kMaxSaneSeconds)
            r.seconds = std::int32_t(*own);
    }
    m_reading = r;

    // The batteries beside the values: the Device ones, and each of the
    // machine's where it has more than one.
    m_deviceSupplies->update(supplies);
    m_devices.devices = m_deviceSupplies->batteries();
    listSystemBatteries(batteries, all, m_devices.system);
}

void SysfsPowerSource::startOver()
{
    m_smoothing.estimator.startOver();
    m_smoothing.batteries.clear();
    m_reading.reset();
}

const SysfsPowerSource::Reading &SysfsPowerSource::latest()
{
    if (!m_reading)
        refresh();
    return *m_reading;
}

std::int16_t SysfsPowerSource::ACStatus()
{
    return latest().ac;
}

std::int16_t SysfsPowerSource::BatteryLifePercent()
{
    return latest().percent;
}

std::int32_t SysfsPowerSource::BatteryLifeTime()
{
    return latest().seconds;
}

double SysfsPowerSource::drawWatts()
{
    return latest().watts;
}

bool SysfsPowerSource::heldAtChargeLimit()
{
    return latest().held;
}

const DeviceBatteries &SysfsPowerSource::deviceBatteries()
{
    latest();
    return m_devices;
}

} // namespace ampelle
