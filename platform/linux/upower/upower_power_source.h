#pragma once

#include "platform/power_source.h"
#include "platform/time_left_estimator.h"

#include <QDBusConnection>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace ampelle {

// What the power service last told about its objects: the properties of the
// daemon, of its display device (all the system's batteries as one) and of
// each of its other devices by object path, as they came over the bus.
struct UPowerReadings {
    QVariantMap daemon;
    QVariantMap display;
    QMap<QString, QVariantMap> devices;
};

// The three values and the draw from what the service said. A property that
// is missing, of another D-Bus type than the service documents or out of its
// range counts as unknown.
//
// ACStatus: the daemon's OnBattery (true 0, false 1). Without a usable
// OnBattery, the line-power devices: 1 when one is online, 0 when all that
// tell are offline. Without those, the display device's state: Discharging 0;
// Charging, Fully charged or Pending charge 1. Otherwise 255.
//
// BatteryLifePercent: the display device's percentage, kept within 0..100 and
// rounded, when it is present and a battery or a UPS; otherwise 255.
//
// upowerReading: what the estimator is given at `time`: whether the display
// device drains (state Discharging, or on battery and neither charging nor
// full), and then its Energy (watt hours, when not negative) and its
// EnergyRate (watts; 0, negative or missing is an unknown draw). The
// service's own TimeToEmpty is not looked at: UPower works it out from the
// rate of the moment, which jumps with every burst and reads 0 or hours on
// end just after the cable is pulled. upowerDrawWatts: that rate while the
// display device drains; otherwise kUnknownDraw.
//
// heldAtChargeLimit: on mains with a battery that neither charges nor
// drains, and either the display device's state is Pending charge (the
// service's word for a battery the system keeps from charging), or the
// display device or one of the batteries has ChargeThresholdEnabled with
// its Percentage at most a point below its ChargeEndThreshold.
//
// health: the batteries' EnergyFull over their EnergyFullDesign, summed over
// the battery devices that power the system (the display device's own when
// there are none), with the design worked out from Capacity where a device
// gives no usable EnergyFullDesign; the most ChargeCycles any of them tells,
// -1 and 0 meaning unknown as the service has them. A device without a full
// or a design size leaves the whole health unknown.
std::int16_t upowerACStatus(const UPowerReadings &readings);
std::int16_t upowerBatteryLifePercent(const UPowerReadings &readings);
TimeLeftEstimator::Reading upowerReading(const UPowerReadings &readings, double time);
double upowerDrawWatts(const UPowerReadings &readings);
bool upowerHeldAtChargeLimit(const UPowerReadings &readings);
BatteryHealth upowerHealth(const UPowerReadings &readings);
// upowerSecondsToFull: while the display device is Charging, what its
// EnergyFull lacks over its EnergyRate, the size taken at the lowest
// ChargeEndThreshold enabled on it or on a battery; -1 at or past it, or
// without the values. The service's TimeToFull counts to full whatever the
// threshold.
std::int32_t upowerSecondsToFull(const UPowerReadings &readings);

// The batteries beside the display device, by object path. Devices: every
// device that is present and neither line power nor a battery that powers
// the system, with its kind, Model, and Percentage, or its BatteryLevel
// where it reports only that; charging while its State is Charging. System:
// each battery that powers the system, when there are two or more.
DeviceBatteries upowerDeviceBatteries(const UPowerReadings &readings);

// The power service org.freedesktop.UPower on a D-Bus connection (the system
// bus). When the service appears, every property the values need is read
// once; from then on the service's change signals keep them, so a read here
// never goes to the bus. Every call to the service has a bounded timeout, so
// a service that hangs is given up on, never waited for. Nothing here throws.
//
// The values are worked out once after each change of what the service told,
// not on every read. The time left is the TimeLeftEstimator's, given a
// reading at every refresh() and after every change, at the clock's time;
// drawWatts() is its smoothed draw.
//
// While the service has no owner, or it has not answered the reads it gets
// when it appears, the source is not available and gives the unknown values.
// A service that answered them with an error is not asked again until
// another process owns its name; one that did not answer in time is asked
// again once it sends a signal, which shows that it answers again.
class UPowerPowerSource : public QObject, public PowerSource {
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 1000;

    // Reads the service before it returns when it is there: waits at most
    // about one timeout.
    explicit UPowerPowerSource(QDBusConnection bus, int timeoutMs = kDefaultTimeoutMs);
    UPowerPowerSource(QDBusConnection bus, int timeoutMs, TimeLeftEstimator::Clock clock);
    ~UPowerPowerSource() override;

    // The service is running and its properties have been read.
    bool isAvailable() const { return m_loaded; }

    std::int16_t ACStatus() override;
    std::int16_t BatteryLifePercent() override;
    std::int32_t BatteryLifeTime() override;
    double drawWatts() override;
    bool heldAtChargeLimit() override;
    BatteryHealth health() override { return values().health; }
    std::int32_t secondsToFull() override { return values().toFull; }
    void refresh() override;
    void startOver() override;
    void setTypicalDraw(double watts) override { m_estimator.setTypicalDraw(watts); }
    PowerReading reading() override { return readingOf(values()); }
    const DeviceBatteries &deviceBatteries() override;

signals:
    void availabilityChanged(bool available);

private slots:
    void propertiesChanged(const QDBusMessage &message);
    void deviceAdded(const QDBusMessage &message);
    void deviceRemoved(const QDBusMessage &message);

private:
    using Apply = std::function<void(const QDBusMessage &reply)>;
    struct Pending {
        quint64 generation = 0;
        // Any error in this reply spoils the load; for the others only a
        // service that does not answer does.
        bool essential = false;
        // One of the reads made when the service appears, which must all
        // succeed before the service is used.
        bool partOfLoad = false;
        Apply apply;
    };

    // The unique name of the service's process; empty when it has none.
    QString currentOwner();
    void ownerChanged(const QString &newOwner);
    void load();
    void readDevice(const QString &path, bool partOfLoad);
    void request(const QString &path, const QString &interface, const QString &method, const QVariantList &args,
        Pending pending);
    void replyArrived(QDBusPendingCallWatcher *watcher);
    void finishLoad();
    void setLoaded(bool loaded);
    void signalFromService();
    void readingsChanged() { m_valuesStale = true; }

    // The values as worked out from the readings.
    using Values = Status;
    const Values &values();
    // Gives the estimator a reading of what the service told last.
    void estimate();

    QDBusConnection m_bus;
    int m_timeoutMs;
    TimeLeftEstimator::Clock m_clock;
    TimeLeftEstimator m_estimator;
    bool m_estimated = false;
    QDBusServiceWatcher *m_watcher = nullptr;
    UPowerReadings m_readings;
    Values m_values;
    DeviceBatteries m_devices;
    bool m_valuesStale = true;
    QHash<QDBusPendingCallWatcher *, Pending> m_pending;
    quint64 m_generation = 0;
    int m_loadPending = 0;
    QString m_owner;
    bool m_loading = false;
    bool m_loadFailed = false;
    // The failed load had a reply that was no timeout.
    bool m_loadRefused = false;
    bool m_loaded = false;
};

} // namespace ampelle
