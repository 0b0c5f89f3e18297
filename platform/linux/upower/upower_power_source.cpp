#include "platform/linux/upower/upower_power_source.h"

#include "platform/linux/boot_clock.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace ampelle {

namespace {

const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kDaemonPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDisplayPath = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString kDaemonInterface = QStringLiteral("org.freedesktop.UPower");
const QString kDeviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// The service's device kinds and states that the values depend on.
constexpr double kTypeUnknown = 0;
constexpr double kTypeLinePower = 1;
constexpr double kTypeBattery = 2;
constexpr double kTypeUps = 3;
constexpr double kStateCharging = 1;
constexpr double kStateDischarging = 2;
constexpr double kStateFullyCharged = 4;
constexpr double kStatePendingCharge = 5;
constexpr double kStateLast = 6;

// A number of any of the D-Bus number types; text, a truth value or anything
// else is not one, even "42".
std::optional<double> number(const QVariantMap &properties, const char *name)
{
    const auto it = properties.constFind(QLatin1String(name));
    if (it == properties.constEnd())
        return std::nullopt;
    switch (it->metaType().id()) {
    case QMetaType::Double:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        break;
    default:
        return std::nullopt;
    }
    const double value = it->toDouble();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> flag(const QVariantMap &properties, const char *name)
{
    const auto it = properties.constFind(QLatin1String(name));
    if (it == properties.constEnd() || it->metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return it->toBool();
}

// A kind or a state: a whole number from 0 to last.
std::optional<double> enumeration(const QVariantMap &properties, const char *name, double last)
{
    const std::optional<double> value = number(properties, name);
    if (!value || *value < 0 || *value > last || *value != std::floor(*value))
        return std::nullopt;
    return value;
}

std::optional<double> stateOf(const QVariantMap &device)
{
    return enumeration(device, "State", kStateLast);
}

// The display device stands for a battery (or a UPS) that is there. A kind
// the device does not tell, or tells as unknown, leaves it to IsPresent.
bool hasBattery(const UPowerReadings &readings)
{
    if (flag(readings.display, "IsPresent") != true)
        return false;
    const std::optional<double> type = enumeration(readings.display, "Type", std::numeric_limits<quint32>::max());
    return !type || *type == kTypeUnknown || *type == kTypeBattery || *type == kTypeUps;
}

// The battery is draining: it says so, or the machine is on battery and the
// battery says neither that it charges nor that it is full.
bool draining(const UPowerReadings &readings)
{
    if (!hasBattery(readings))
        return false;
    const std::optional<double> state = stateOf(readings.display);
    if (state == kStateDischarging)
        return true;
    return upowerACStatus(readings) == PowerSource::kAcBattery && state != kStateCharging && state != kStateFullyCharged
        && state != kStatePendingCharge;
}

bool isTimeout(const QDBusMessage &reply)
{
    return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout");
}

// An object path from a signal or a reply: older services sent plain text.
QString pathArgument(const QDBusMessage &message)
{
    if (message.signature() != QLatin1String("o") && message.signature() != QLatin1String("s"))
        return {};
    const QVariant argument = message.arguments().value(0);
    if (argument.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return argument.value<QDBusObjectPath>().path();
    return argument.toString();
}

} // namespace

std::int16_t upowerACStatus(const UPowerReadings &readings)
{
    // The daemon's own conclusion, over every supply it knows.
    if (const std::optional<bool> onBattery = flag(readings.daemon, "OnBattery"))
        return *onBattery ? PowerSource::kAcBattery : PowerSource::kAcMains;

    bool offline = false;
    for (const QVariantMap &device : readings.devices) {
        if (enumeration(device, "Type", std::numeric_limits<quint32>::max()) != kTypeLinePower)
            continue;
        if (const std::optional<bool> online = flag(device, "Online")) {
            if (*online)
                return PowerSource::kAcMains;
            offline = true;
        }
    }
    if (offline)
        return PowerSource::kAcBattery;

    if (hasBattery(readings)) {
        const std::optional<double> state = stateOf(readings.display);
        if (state == kStateDischarging)
            return PowerSource::kAcBattery;
        if (state == kStateCharging || state == kStateFullyCharged || state == kStatePendingCharge)
            return PowerSource::kAcMains;
    }
    return PowerSource::kUnknown;
}

std::int16_t upowerBatteryLifePercent(const UPowerReadings &readings)
{
    if (!hasBattery(readings))
        return PowerSource::kUnknown;
    const std::optional<double> percentage = number(readings.display, "Percentage");
    // A percentage outside 0 to 100 is a misread, not a full or empty battery.
    if (!percentage || *percentage < 0 || *percentage > 100)
        return PowerSource::kUnknown;
    return std::int16_t(std::lround(*percentage));
}

TimeLeftEstimator::Reading upowerReading(const UPowerReadings &readings, double time)
{
    TimeLeftEstimator::Reading reading;
    reading.time = time;
    reading.draining = draining(readings);
    if (!reading.draining)
        return reading;
    const std::optional<double> energy = number(readings.display, "Energy");
    if (energy && *energy >= 0)
        reading.content = *energy;
    reading.draw = upowerDrawWatts(readings);
    return reading;
}

double upowerDrawWatts(const UPowerReadings &readings)
{
    if (!draining(readings))
        return PowerSource::kUnknownDraw;
    const std::optional<double> watts = number(readings.display, "EnergyRate");
    return watts && *watts > 0 && *watts <= PowerSource::kMostDrawWatts ? *watts : PowerSource::kUnknownDraw;
}

// The device has its charging stop at a threshold and stands at most a
// point below it.
bool atChargeThreshold(const QVariantMap &device)
{
    if (flag(device, "ChargeThresholdEnabled") != true)
        return false;
    const std::optional<double> threshold = number(device, "ChargeEndThreshold");
    const std::optional<double> percentage = number(device, "Percentage");
    return threshold && *threshold >= 1 && *threshold <= 100 && percentage && *percentage >= *threshold - 1;
}

bool upowerHeldAtChargeLimit(const UPowerReadings &readings)
{
    if (upowerACStatus(readings) != PowerSource::kAcMains || !hasBattery(readings))
        return false;
    const std::optional<double> state = stateOf(readings.display);
    if (state == kStateCharging || state == kStateDischarging)
        return false;
    if (state == kStatePendingCharge || atChargeThreshold(readings.display))
        return true;
    return std::any_of(readings.devices.begin(), readings.devices.end(), [](const QVariantMap &device) {
        return enumeration(device, "Type", std::numeric_limits<quint32>::max()) == kTypeBattery
            && flag(device, "PowerSupply") != false && atChargeThreshold(device);
    });
}

BatteryHealth upowerHealth(const UPowerReadings &readings)
{
    std::vector<const QVariantMap *> batteries;
    for (const QVariantMap &device : readings.devices) {
        if (enumeration(device, "Type", std::numeric_limits<quint32>::max()) == kTypeBattery
            && flag(device, "PowerSupply") != false)
            batteries.push_back(&device);
    }
    if (batteries.empty() && hasBattery(readings))
        batteries.push_back(&readings.display);

    BatteryHealth health;
    double full = 0;
    double design = 0;
    for (const QVariantMap *device : batteries) {
        const std::optional<double> ownFull = number(*device, "EnergyFull");
        std::optional<double> ownDesign = number(*device, "EnergyFullDesign");
        const std::optional<double> capacity = number(*device, "Capacity");
        if ((!ownDesign || *ownDesign <= 0) && ownFull && capacity && *capacity > 0)
            ownDesign = *ownFull / *capacity * 100;
        if (!ownFull || *ownFull <= 0 || !ownDesign || *ownDesign <= 0)
            return {};
        full += *ownFull;
        design += *ownDesign;
        const std::optional<double> cycles = number(*device, "ChargeCycles");
        if (cycles && *cycles > 0)
            health.cycles = std::max(health.cycles, int(std::min(*cycles, 1e6)));
    }
    health.fullWh = full;
    health.designWh = design;
    return health;
}

std::int32_t upowerSecondsToFull(const UPowerReadings &readings)
{
    if (!hasBattery(readings) || stateOf(readings.display) != kStateCharging)
        return PowerSource::kUnknownTime;
    const std::optional<double> energy = number(readings.display, "Energy");
    const std::optional<double> full = number(readings.display, "EnergyFull");
    const std::optional<double> rate = number(readings.display, "EnergyRate");
    if (!energy || !full || !rate || *rate < TimeLeftEstimator::kLeastWatts || *rate > PowerSource::kMostDrawWatts)
        return PowerSource::kUnknownTime;
    double limit = 100;
    const auto lower = [&limit](const QVariantMap &device) {
        const std::optional<double> threshold = number(device, "ChargeEndThreshold");
        if (flag(device, "ChargeThresholdEnabled") == true && threshold && *threshold >= 1 && *threshold <= 100)
            limit = std::min(limit, *threshold);
    };
    lower(readings.display);
    for (const QVariantMap &device : readings.devices) {
        if (enumeration(device, "Type", std::numeric_limits<quint32>::max()) == kTypeBattery)
            lower(device);
    }
    const double seconds = std::round((*full * limit / 100 - *energy) / *rate * 3600);
    if (seconds <= 0 || seconds > std::numeric_limits<std::int32_t>::max())
        return PowerSource::kUnknownTime;
    return std::int32_t(seconds);
}

namespace {

// The service's kinds of device as the program names them; those that
// power the system are not among them.
DeviceKind kindOf(double type)
{
    switch (int(type)) {
    case 3:
        return DeviceKind::Ups;
    case 5:
        return DeviceKind::Mouse;
    case 6:
        return DeviceKind::Keyboard;
    case 14:
        return DeviceKind::Touchpad;
    case 17:
    case 19:
        return DeviceKind::Headset;
    case 18:
    case 21:
        return DeviceKind::Speakers;
    case 10:
    case 13:
        return DeviceKind::Tablet;
    case 12:
        return DeviceKind::GameController;
    case 7:
    case 8:
        return DeviceKind::Phone;
    case 9:
        return DeviceKind::MediaPlayer;
    default:
        return DeviceKind::Other;
    }
}

CoarseLevel coarseLevelOf(const QVariantMap &device)
{
    // 0 unknown and 1 none (the device gives a percentage) are no level.
    switch (int(enumeration(device, "BatteryLevel", 8).value_or(0))) {
    case 3:
        return CoarseLevel::Low;
    case 4:
        return CoarseLevel::Critical;
    case 6:
        return CoarseLevel::Normal;
    case 7:
        return CoarseLevel::High;
    case 8:
        return CoarseLevel::Full;
    default:
        return CoarseLevel::None;
    }
}

DeviceBattery deviceBatteryOf(const QString &path, const QVariantMap &device, DeviceKind kind)
{
    DeviceBattery d;
    d.id = path.toStdString();
    d.kind = kind;
    if (const auto model = device.constFind(QStringLiteral("Model"));
        model != device.constEnd() && model->metaType().id() == QMetaType::QString)
        d.model = model->toString().trimmed().toStdString();
    d.level = coarseLevelOf(device);
    const std::optional<double> percentage = number(device, "Percentage");
    if (d.level == CoarseLevel::None && percentage && *percentage >= 0 && *percentage <= 100)
        d.percent = int(std::lround(*percentage));
    d.charging = stateOf(device) == kStateCharging;
    return d;
}

} // namespace

DeviceBatteries upowerDeviceBatteries(const UPowerReadings &readings)
{
    DeviceBatteries batteries;
    for (auto it = readings.devices.constBegin(); it != readings.devices.constEnd(); ++it) {
        const QVariantMap &device = it.value();
        if (flag(device, "IsPresent") == false)
            continue;
        const double type = enumeration(device, "Type", std::numeric_limits<quint32>::max()).value_or(kTypeUnknown);
        if (type == kTypeLinePower)
            continue;
        const bool powersSystem = flag(device, "PowerSupply") != false;
        if (type == kTypeBattery && powersSystem)
            batteries.system.push_back(deviceBatteryOf(it.key(), device, DeviceKind::SystemBattery));
        else if (type != kTypeUnknown || !powersSystem)
            batteries.devices.push_back(deviceBatteryOf(it.key(), device, kindOf(type)));
    }
    if (batteries.system.size() < 2)
        batteries.system.clear();
    return batteries;
}

UPowerPowerSource::UPowerPowerSource(QDBusConnection bus, int timeoutMs)
    : UPowerPowerSource(std::move(bus), timeoutMs, bootClockSeconds)
{}

UPowerPowerSource::UPowerPowerSource(QDBusConnection bus, int timeoutMs, TimeLeftEstimator::Clock clock)
    : m_bus(std::move(bus))
    , m_timeoutMs(timeoutMs)
    , m_clock(std::move(clock))
{
    if (!m_bus.isConnected())
        return;

    // Owner changes cover a service that starts, stops, or hands its name to
    // another process directly, which registration alone would miss.
    m_watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &, const QString &newOwner) { ownerChanged(newOwner); });

    // One subscription for every object of the service; keyed on its name,
    // it holds across restarts of the service.
    m_bus.connect(kService, QString(), kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QDBusMessage)));
    m_bus.connect(
        kService, kDaemonPath, kDaemonInterface, QStringLiteral("DeviceAdded"), this, SLOT(deviceAdded(QDBusMessage)));
    m_bus.connect(kService, kDaemonPath, kDaemonInterface, QStringLiteral("DeviceRemoved"), this,
        SLOT(deviceRemoved(QDBusMessage)));

    m_owner = currentOwner();
    if (m_owner.isEmpty())
        return;
    load();
    // At start the values are wanted at once: wait for the replies here. Each
    // wait ends with its reply or its call's timeout; a reply may ask for
    // more (one per device), which the loop then waits for too.
    while (!m_pending.isEmpty()) {
        QDBusPendingCallWatcher *watcher = m_pending.constBegin().key();
        watcher->waitForFinished();
        replyArrived(watcher);
    }
}

UPowerPowerSource::~UPowerPowerSource() = default;

const UPowerPowerSource::Values &UPowerPowerSource::values()
{
    if (m_valuesStale || !m_estimated) {
        estimate();
        m_values = Values();
        if (m_loaded) {
            m_values.ac = upowerACStatus(m_readings);
            m_values.percent = upowerBatteryLifePercent(m_readings);
            m_values.seconds = m_estimator.seconds();
            m_values.watts = m_estimator.smoothedDraw();
            m_values.held = upowerHeldAtChargeLimit(m_readings);
            m_values.health = upowerHealth(m_readings);
            m_values.toFull = upowerSecondsToFull(m_readings);
        }
        m_devices = m_loaded ? upowerDeviceBatteries(m_readings) : DeviceBatteries();
        m_valuesStale = false;
    }
    return m_values;
}

void UPowerPowerSource::estimate()
{
    // A service that is gone tells nothing of the discharge; when it is
    // back, its first reading is no change of the power source.
    if (m_loaded)
        m_estimator.add(upowerReading(m_readings, m_clock()));
    else
        m_estimator.startOver();
    m_estimated = true;
}

void UPowerPowerSource::refresh()
{
    // The service tells a change when it has one; the estimate moves on
    // with every tick, each reading weighing the time it stood.
    m_estimated = false;
}

void UPowerPowerSource::startOver()
{
    m_estimator.startOver();
    m_estimated = false;
}

std::int16_t UPowerPowerSource::ACStatus()
{
    return values().ac;
}

std::int16_t UPowerPowerSource::BatteryLifePercent()
{
    return values().percent;
}

std::int32_t UPowerPowerSource::BatteryLifeTime()
{
    return values().seconds;
}

double UPowerPowerSource::drawWatts()
{
    return values().watts;
}

bool UPowerPowerSource::heldAtChargeLimit()
{
    return values().held;
}

const DeviceBatteries &UPowerPowerSource::deviceBatteries()
{
    values();
    return m_devices;
}

QString UPowerPowerSource::currentOwner()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetNameOwner"));
    call << kService;
    // Without an owner the bus answers with an error.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("s"))
        return {};
    return reply.arguments().value(0).toString();
}

void UPowerPowerSource::ownerChanged(const QString &newOwner)
{
    // A change told late, after the source asked for the owner itself, is
    // no change.
    if (newOwner == m_owner)
        return;
    m_owner = newOwner;
    if (!m_owner.isEmpty()) {
        // A new process: what the old one said no longer holds.
        load();
    } else {
        ++m_generation;
        m_loading = false;
        m_readings = {};
        readingsChanged();
        setLoaded(false);
    }
}

void UPowerPowerSource::load()
{
    ++m_generation;
    m_readings = {};
    readingsChanged();
    m_loading = true;
    m_loadFailed = false;
    m_loadRefused = false;
    m_loadPending = 0;
    // Replies to an earlier owner's calls are of no use any more.
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
        it.key()->deleteLater();
    m_pending.clear();
    setLoaded(false);

    request(kDaemonPath, kPropertiesInterface, QStringLiteral("GetAll"), {kDaemonInterface},
        {0, true, true, [this](const QDBusMessage &reply) {
             if (reply.signature() == QLatin1String("a{sv}"))
                 m_readings.daemon = qdbus_cast<QVariantMap>(reply.arguments().at(0));
         }});
    // A service without a display device is older than the values here
    // need; its error makes the service unusable.
    request(kDisplayPath, kPropertiesInterface, QStringLiteral("GetAll"), {kDeviceInterface},
        {0, true, true, [this](const QDBusMessage &reply) {
             if (reply.signature() == QLatin1String("a{sv}"))
                 m_readings.display = qdbus_cast<QVariantMap>(reply.arguments().at(0));
         }});
    request(kDaemonPath, kDaemonInterface, QStringLiteral("EnumerateDevices"), {},
        {0, true, true, [this](const QDBusMessage &reply) {
             if (reply.signature() != QLatin1String("ao"))
                 return;
             const auto paths = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
             for (const QDBusObjectPath &path : paths)
                 readDevice(path.path(), true);
         }});
}

void UPowerPowerSource::readDevice(const QString &path, bool partOfLoad)
{
    if (path.isEmpty() || path == kDisplayPath)
        return;
    // A device that went away before its properties could be read is left
    // out; only a service that does not answer spoils the load.
    request(path, kPropertiesInterface, QStringLiteral("GetAll"), {kDeviceInterface},
        {0, false, partOfLoad, [this, path](const QDBusMessage &reply) {
             if (reply.signature() == QLatin1String("a{sv}"))
                 m_readings.devices.insert(path, qdbus_cast<QVariantMap>(reply.arguments().at(0)));
         }});
}

void UPowerPowerSource::request(
    const QString &path, const QString &interface, const QString &method, const QVariantList &args, Pending pending)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(args);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    pending.generation = m_generation;
    pending.partOfLoad = pending.partOfLoad && m_loading;
    if (pending.partOfLoad)
        ++m_loadPending;
    m_pending.insert(watcher, std::move(pending));
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &UPowerPowerSource::replyArrived);
}

void UPowerPowerSource::replyArrived(QDBusPendingCallWatcher *watcher)
{
    // Each reply is taken once, however it arrives.
    const auto it = m_pending.find(watcher);
    if (it == m_pending.end())
        return;
    const Pending pending = it.value();
    m_pending.erase(it);
    watcher->deleteLater();
    if (pending.generation != m_generation)
        return;

    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ReplyMessage) {
        pending.apply(reply);
        readingsChanged();
    } else if (pending.partOfLoad && (pending.essential || isTimeout(reply))) {
        m_loadFailed = true;
        m_loadRefused = m_loadRefused || !isTimeout(reply);
    }

    if (pending.partOfLoad && --m_loadPending == 0)
        finishLoad();
}

void UPowerPowerSource::finishLoad()
{
    m_loading = false;
    if (m_loadFailed)
        m_readings = {};
    readingsChanged();
    setLoaded(!m_loadFailed);
}

void UPowerPowerSource::setLoaded(bool loaded)
{
    if (loaded == m_loaded)
        return;
    m_loaded = loaded;
    readingsChanged();
    emit availabilityChanged(loaded);
}

void UPowerPowerSource::signalFromService()
{
    // The service is alive again after failing to answer: read it afresh.
    // One that answered with an error would only answer so again; it is
    // read once another process owns the name.
    if (!m_owner.isEmpty() && !m_loaded && !m_loading && !m_loadRefused)
        load();
}

void UPowerPowerSource::propertiesChanged(const QDBusMessage &message)
{
    signalFromService();
    if (message.signature() != QLatin1String("sa{sv}as"))
        return;
    const QList<QVariant> args = message.arguments();
    const QString interface = args.at(0).toString();
    const auto changed = qdbus_cast<QVariantMap>(args.at(1));
    const auto invalidated = qdbus_cast<QStringList>(args.at(2));

    QVariantMap *properties = nullptr;
    const QString path = message.path();
    if (path == kDaemonPath && interface == kDaemonInterface)
        properties = &m_readings.daemon;
    else if (path == kDisplayPath && interface == kDeviceInterface)
        properties = &m_readings.display;
    else if (interface == kDeviceInterface && m_readings.devices.contains(path))
        properties = &m_readings.devices[path];
    if (!properties)
        return;
    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it)
        properties->insert(it.key(), it.value());
    // The service sends values with its signals; one it only says has
    // changed counts as unknown rather than as its old value.
    for (const QString &name : invalidated)
        properties->remove(name);
    readingsChanged();
}

void UPowerPowerSource::deviceAdded(const QDBusMessage &message)
{
    signalFromService();
    if (m_loaded || m_loading)
        readDevice(pathArgument(message), m_loading);
}

void UPowerPowerSource::deviceRemoved(const QDBusMessage &message)
{
    signalFromService();
    if (m_readings.devices.remove(pathArgument(message)) > 0)
        readingsChanged();
}

} // namespace ampelle
