#include "platform/linux/sysfs/sysfs_power_source.h"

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

// Below this draw the reading is noise, not a machine running for days.
constexpr double kMinDrawMicrowatts = 100000;
// The same limit for a draw known only as current: 0.1 W at a 10 V pack.
constexpr double kMinDrawMicroamps = 10000;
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

std::vector<std::uint64_t> idsOf(const Batteries &batteries)
{
    std::vector<std::uint64_t> ids;
    ids.reserve(batteries.size());
    for (const Supply *b : batteries)
        ids.push_back(b->id);
    return ids;
}

} // namespace

void SmoothedDraw::add(double reading)
{
    m_recent[std::size_t(m_nextRecent)] = reading;
    m_nextRecent = (m_nextRecent + 1) % kMedianOf;
    m_recentCount = std::min(m_recentCount + 1, kMedianOf);

    // The lower median: of two readings the smaller, so that a spike in the
    // second reading stays out as well.
    std::array<double, kMedianOf> sorted = m_recent;
    const auto end = sorted.begin() + m_recentCount;
    const auto median = sorted.begin() + (m_recentCount - 1) / 2;
    std::nth_element(sorted.begin(), median, end);
    const double m = *median;

    // A median beyond the factor counts as if it were on its edge, until it
    // has stood there long enough to be the draw.
    const double low = m_average / kFactor;
    const double high = m_average * kFactor;
    const int side = m > high ? 1 : m < low ? -1 : 0;
    m_beyond = side != 0 && side == m_side ? m_beyond + 1 : side != 0 ? 1 : 0;
    m_side = side;
    if (m_samples == 0 || m_beyond >= kSettledAfter) {
        m_samples = 1;
        m_average = m;
        m_beyond = 0;
        m_side = 0;
        return;
    }
    ++m_samples;
    m_average += (std::clamp(m, low, high) - m_average) / std::min(m_samples, kReadings);
}

SysfsPowerSource::SysfsPowerSource(QString folder)
    : SysfsPowerSource(std::move(folder), createSupplyFiles())
{}

SysfsPowerSource::SysfsPowerSource(QString folder, std::unique_ptr<SupplyFiles> files)
    : m_files(std::move(files))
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
    m_deviceSupplies->update(supplies);
    m_devices.devices = m_deviceSupplies->batteries();
    listSystemBatteries(batteries, all, m_devices.system);

    // The running average belongs to one power source, one set of batteries
    // and one unit; it starts again when any of them changes or the
    // batteries stop draining. A draw of 0 while they drain is a battery
    // that has not measured it yet, not a machine that takes nothing.
    Smoothing &sm = m_smoothing;
    const bool drains = !batteries.empty() && draining(batteries, r.ac);
    const std::optional<Sum> left = drains ? sumOf(all, &Amounts::now) : std::nullopt;
    const Sum draw = (drains ? sumOf(all, &Amounts::draw) : std::nullopt).value_or(Sum{0, sm.inCharge});
    const std::vector<std::uint64_t> ids = idsOf(batteries);
    if (!drains || sm.ac != r.ac || sm.batteries != ids || sm.inCharge != draw.inCharge)
        sm = Smoothing{{}, 0, draw.inCharge, r.ac, ids};
    // A draw past what any laptop takes is no reading, like a draw of 0.
    if (draw.value > 0 && draw.value <= (draw.inCharge ? kMaxDrawMicroamps : kMaxDrawMicrowatts)) {
        sm.draw.add(draw.value);
        sm.withoutDraw = 0;
    } else if (drains && ++sm.withoutDraw > SmoothedDraw::kReadings) {
        sm.draw.clear();
    }

    if (!sm.draw.empty() && !sm.inCharge)
        r.watts = sm.draw.value() / 1e6;

    if (drains && batteries.size() == 1) {
        const std::optional<double> own = batteries.front()->timeToEmpty;
        if (own && *own > 0 && *own <= kMaxSaneSeconds)
            r.seconds = std::int32_t(*own);
    }
    const double minDraw = sm.inCharge ? kMinDrawMicroamps : kMinDrawMicrowatts;
    if (r.seconds == kUnknownTime && left && left->inCharge == sm.inCharge && !sm.draw.empty()
        && sm.draw.value() >= minDraw) {
        const double seconds = std::round(left->value / sm.draw.value() * 3600);
        if (seconds <= std::numeric_limits<std::int32_t>::max())
            r.seconds = std::int32_t(seconds);
    }
    m_reading = r;
}

void SysfsPowerSource::startOver()
{
    m_smoothing = Smoothing();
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
