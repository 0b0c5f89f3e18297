#include "platform/linux/sysfs_power_source.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace ampelle {

namespace {

// One supply folder as read. Numbers are in the kernel's units (µWh, µAh, µW,
// µA, µV, seconds); a missing, unreadable or malformed file leaves its value
// empty.
struct Supply {
    QString type;
    QString status;
    QString scope;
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
};

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Attribute files hold one short line; a page is more than any of them.
    return QString::fromUtf8(file.read(4096)).trimmed();
}

std::optional<double> readNumber(const QString &path)
{
    bool ok = false;
    const qlonglong value = readText(path).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return double(value);
}

Supply readSupply(const QString &folder)
{
    const auto at = [&folder](const char *name) { return folder + QLatin1Char('/') + QLatin1String(name); };
    Supply s;
    s.type = readText(at("type"));
    s.scope = readText(at("scope"));
    // Only batteries have more to tell than whether they are online; the
    // other files are not read for adapters and other supplies.
    if (s.type != QLatin1String("Battery")) {
        s.online = readNumber(at("online"));
        return s;
    }
    s.status = readText(at("status"));
    s.present = readNumber(at("present"));
    s.capacity = readNumber(at("capacity"));
    s.energyNow = readNumber(at("energy_now"));
    s.energyFull = readNumber(at("energy_full"));
    s.chargeNow = readNumber(at("charge_now"));
    s.chargeFull = readNumber(at("charge_full"));
    s.powerNow = readNumber(at("power_now"));
    s.currentNow = readNumber(at("current_now"));
    s.voltageNow = readNumber(at("voltage_now"));
    s.voltageMinDesign = readNumber(at("voltage_min_design"));
    s.timeToEmpty = readNumber(at("time_to_empty_now"));
    return s;
}

// A folder that does not exist or cannot be listed gives no supplies.
std::vector<Supply> readSupplies(const QString &folder)
{
    std::vector<Supply> supplies;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        supplies.push_back(readSupply(entry.filePath()));
    return supplies;
}

// A supply whose scope is Device powers a peripheral (a wireless mouse, a
// headset), not this machine.
bool isSystem(const Supply &s)
{
    return s.scope != QLatin1String("Device");
}

bool isAdapter(const Supply &s)
{
    return isSystem(s)
        && (s.type == QLatin1String("Mains") || s.type == QLatin1String("Wireless")
            || s.type.startsWith(QLatin1String("USB")));
}

// The machine's own batteries that are in their bay.
std::vector<Supply> systemBatteries(const std::vector<Supply> &supplies)
{
    std::vector<Supply> batteries;
    for (const Supply &s : supplies) {
        if (s.type == QLatin1String("Battery") && isSystem(s) && s.present.value_or(1) != 0)
            batteries.push_back(s);
    }
    return batteries;
}

bool anyStatus(const std::vector<Supply> &batteries, const char *status)
{
    return std::any_of(
        batteries.begin(), batteries.end(), [status](const Supply &b) { return b.status == QLatin1String(status); });
}

std::int16_t acStatusOf(const std::vector<Supply> &supplies)
{
    // An adapter whose online file cannot be read tells nothing either way.
    bool adapterKnown = false;
    for (const Supply &s : supplies) {
        if (!isAdapter(s) || !s.online)
            continue;
        if (*s.online != 0)
            return PowerSource::kAcMains;
        adapterKnown = true;
    }
    if (adapterKnown)
        return PowerSource::kAcBattery;

    const std::vector<Supply> batteries = systemBatteries(supplies);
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

std::vector<Amounts> amountsOf(const std::vector<Supply> &batteries)
{
    std::vector<Amounts> all;
    for (const Supply &b : batteries)
        all.push_back(amountsOf(b));
    return all;
}

std::int16_t percentOf(const std::vector<Supply> &supplies)
{
    const std::vector<Supply> batteries = systemBatteries(supplies);
    const std::vector<Amounts> all = amountsOf(batteries);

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
            std::optional<double> own;
            if (all[i].now && all[i].full)
                own = *all[i].now / *all[i].full * 100;
            else if (batteries[i].capacity)
                own = *batteries[i].capacity;
            if (own) {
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
// A driver's own estimate past this is taken as garbage.
constexpr double kMaxSaneSeconds = 7 * 24 * 3600;

std::int32_t timeOf(const std::vector<Supply> &supplies)
{
    const std::vector<Supply> batteries = systemBatteries(supplies);
    if (batteries.empty())
        return PowerSource::kUnknownTime;

    // The battery drains when one says so, or when the mains is off and none
    // says it is charging.
    const bool discharging = anyStatus(batteries, "Discharging")
        || (acStatusOf(supplies) == PowerSource::kAcBattery && !anyStatus(batteries, "Charging"));
    if (!discharging)
        return PowerSource::kUnknownTime;

    if (batteries.size() == 1) {
        const std::optional<double> own = batteries.front().timeToEmpty;
        if (own && *own > 0 && *own <= kMaxSaneSeconds)
            return std::int32_t(*own);
    }

    const std::vector<Amounts> all = amountsOf(batteries);
    const std::optional<Sum> left = sumOf(all, &Amounts::now);
    const std::optional<Sum> draw = sumOf(all, &Amounts::draw);
    if (!left || !draw)
        return PowerSource::kUnknownTime;
    if (draw->value < (draw->inCharge ? kMinDrawMicroamps : kMinDrawMicrowatts))
        return PowerSource::kUnknownTime;

    const double seconds = std::round(left->value / draw->value * 3600);
    if (seconds > std::numeric_limits<std::int32_t>::max())
        return PowerSource::kUnknownTime;
    return std::int32_t(seconds);
}

} // namespace

SysfsPowerSource::SysfsPowerSource(QString folder)
    : m_folder(std::move(folder))
{}

QString SysfsPowerSource::defaultFolder()
{
    const QString overridden = qEnvironmentVariable("AMPELLE_POWER_SUPPLY_DIR");
    return overridden.isEmpty() ? QStringLiteral("/sys/class/power_supply") : overridden;
}

std::int16_t SysfsPowerSource::ACStatus()
{
    return acStatusOf(readSupplies(m_folder));
}

std::int16_t SysfsPowerSource::BatteryLifePercent()
{
    return percentOf(readSupplies(m_folder));
}

std::int32_t SysfsPowerSource::BatteryLifeTime()
{
    return timeOf(readSupplies(m_folder));
}

} // namespace ampelle
