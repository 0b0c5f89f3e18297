/*
 * Tests how battery and mains values are derived from UPower's D-Bus properties, and how a power
 * source follows a service that changes, stops, hangs or is replaced. The mapping tests fill a
 * UPowerReadings by hand and call the free functions on it, so no bus is involved. The others
 * start a UPowerMock on a private bus, make a UPowerPowerSource on a fresh client connection,
 * change the mock and wait for the new value to show. Where a SystemPowerSource chooses between
 * service and files, the files say 42 %, so the percentage alone tells which of the two answered.
 * Unknown is 255 for mains and percentage and -1 for time and draw throughout.
 */
#include "platform/linux/sysfs/sysfs_power_source.h"
#include "platform/linux/system_power_source.h"
#include "platform/linux/upower/upower_power_source.h"
#include "support/power_reading.h"
#include "support/upower_mock.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace ampelle;
using ampelle::test::PrivateBus;
using ampelle::test::UPowerMock;

using DeviceList = QList<QVariantMap>;

namespace {

// The mock is addressed by these names when a test changes one property of one object: the
// daemon's own, such as OnBattery, under the daemon interface, and a battery's or adapter's under
// the device interface.
const QString kDaemonPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDaemonInterface = QStringLiteral("org.freedesktop.UPower");
const QString kDeviceInterface = QStringLiteral("org.freedesktop.UPower.Device");

// Keeps the value an unsigned 32-bit one inside the QVariant, which Qt sends as D-Bus type u. A
// plain literal such as 2 would become an int and travel as type i, which is not what the service
// sends.
QVariant u32(uint value)
{
    return QVariant::fromValue(value);
}

// The 64-bit counterpart for the times, sent as D-Bus type x. Without it a literal like 14400
// would be stored as an int.
QVariant i64(qlonglong value)
{
    return QVariant::fromValue(value);
}

// The display device as the service gives it, with the service's own types.
// Its Energy is what lasts toEmpty seconds at the rate; none without a time.
QVariantMap display(uint type, uint state, double percent, qlonglong toEmpty, bool present = true, double rate = 10.0)
{
    QVariantMap properties{{"Type", u32(type)}, {"State", u32(state)}, {"Percentage", percent},
        {"TimeToEmpty", i64(toEmpty)}, {"IsPresent", present}, {"EnergyRate", rate}};
    // Energy is worked back from the wanted time, so that Energy over EnergyRate gives that time
    // again: 14400 s at 12.5 W is 14400 * 12.5 / 3600 = 50 Wh. With toEmpty 0 the key is left out
    // altogether, which is a different case from an Energy of 0.
    if (toEmpty > 0)
        properties.insert("Energy", double(toEmpty) * rate / 3600);
    return properties;
}

// Takes the map by value, so the shared base a row starts from stays as it was. An existing key is
// replaced and a new one added; calls can be nested to change two properties.
QVariantMap with(QVariantMap properties, const QString &name, const QVariant &value)
{
    properties.insert(name, value);
    return properties;
}

// Takes a QVariant rather than a bool so that a row can also pass a value of the wrong type, such
// as the text "no".
QVariantMap onBattery(const QVariant &value)
{
    return {{"OnBattery", value}};
}

// Device kinds and states of the service.
constexpr uint kLinePower = 1, kBattery = 2, kUps = 3, kMouse = 5;
constexpr uint kCharging = 1, kDischarging = 2, kEmpty = 3, kFull = 4, kPendingCharge = 5, kPendingDischarge = 6;

// Online is a QVariant for the same reason as in onBattery: one row passes the number 1 to see
// that it is not taken for true.
QVariantMap linePower(const QVariant &online)
{
    return {{"Type", u32(kLinePower)}, {"PowerSupply", true}, {"Online", online}};
}

// A power-supply folder on battery at 42 %, which no row of the service
// gives, so a test can tell which source a value came from.
void writeFilesAt42(const QString &root)
{
    // Laid out as the kernel's power-supply class has it, a folder for each supply with one value
    // in each file. No energy or power file is written, so from this folder only the mains state
    // and the percentage are of use to the tests.
    const QList<QPair<QString, QString>> files{{"AC/type", "Mains"}, {"AC/online", "0"}, {"BAT0/type", "Battery"},
        {"BAT0/status", "Discharging"}, {"BAT0/capacity", "42"}};
    for (const auto &[name, value] : files) {
        // A failing QVERIFY marks the running test as failed but returns only from this function;
        // the caller goes on with its next line.
        QVERIFY(QDir().mkpath(QFileInfo(root + u'/' + name).path()));
        QFile file(root + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(value.toUtf8() + '\n');
    }
}

// Lines of the mock's call log that hold text.
int logged(const QString &log, const QByteArray &text)
{
    // A log that cannot be opened, for instance because nothing has been written yet, counts as no
    // calls. Lines are counted, not occurrences, so a line that holds the text twice adds one.
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        n += line.contains(text) ? 1 : 0;
    return n;
}

} // namespace

// Counts the signals a connection has delivered.
class SignalCounter : public QObject {
    Q_OBJECT

public:
    // Public and writable, because a test sets it back to 0 before it counts the signals of a
    // second service.
    int count = 0;

public slots:
    // A slot that takes the QDBusMessage itself can be connected to a signal of whatever
    // signature, so the arguments need not be named here.
    void seen(const QDBusMessage &) { ++count; }
};

// The slots share one bus and one folder of files for the whole run, while the mocks and the
// client connection are renewed for each test and each data row. Members are destroyed in reverse
// order, so m_bus, declared first, outlives the mocks that run on it.
class TestUPowerPowerSource : public QObject {
    Q_OBJECT

    PrivateBus m_bus;
    std::unique_ptr<UPowerMock> m_mock;
    // Stays unstarted in most tests. It is there to take the service's name from m_mock while that
    // one is still running, as a replaced daemon would.
    std::unique_ptr<UPowerMock> m_second;
    QString m_clientName;
    // QDBusConnection has no default constructor, so this names a connection that does not exist;
    // init() puts a real one in its place before a test uses it.
    QDBusConnection m_client{QString()};
    // Only ever counts up, so a connection name is not used twice within a run.
    int m_clients = 0;
    // Shared by all tests, so a test that changes a file in it has to write the 42 % back, as
    // missingBus() does.
    QTemporaryDir m_files;

    // A fresh mock with the template's parameters and, when given, the
    // display device's properties.
    void startMock(const QByteArray &parameters, const QVariantMap &displayProperties = {})
    {
        // Can be called again after stop() to bring the service back. With an empty map
        // setDisplay() is skipped and the display device stays as the template makes it, which the
        // desktop row of readsService() relies on. A failure here returns to the test rather than
        // ending it.
        QString error;
        QVERIFY2(m_mock->start(parameters, &error), qPrintable(error));
        if (!displayProperties.isEmpty())
            QVERIFY2(m_mock->setDisplay(displayProperties, &error), qPrintable(error));
    }

    // Each call makes a new source over the same folder and hands it to the caller, since a
    // SystemPowerSource takes ownership of the sources it is given.
    std::unique_ptr<PowerSource> files() { return std::make_unique<SysfsPowerSource>(m_files.path()); }

private slots:
    void initTestCase()
    {
        // Runs once, before the first test. The bus has to be up by then, because init() passes
        // its address to the mocks and to the client connection.
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        QVERIFY(m_files.isValid());
        writeFilesAt42(m_files.path());
    }

    void init()
    {
        // Both mocks are only constructed here. A test starts the one it needs at the moment it
        // needs it, so that it can also look at a source made while no service runs.
        m_mock = std::make_unique<UPowerMock>(m_bus.address());
        m_second = std::make_unique<UPowerMock>(m_bus.address());
        // Each test its own client connection, as if a new program.
        m_clientName = QStringLiteral("client-%1").arg(++m_clients);
        // Qt keeps connections by name and would hand back the existing one for a name already in
        // use, along with what is left on it; the counter in the name prevents that.
        m_client = QDBusConnection::connectToBus(m_bus.address(), m_clientName);
        QVERIFY(m_client.isConnected());
    }

    void cleanup()
    {
        // Has to come before the mocks are reset, so that a frozen process can run again by the
        // time it is to be ended. The running() check matters as well: kill() with a pid of 0
        // would signal the test's whole process group.
        for (UPowerMock *mock : {m_mock.get(), m_second.get()}) {
            // A test that failed while the service was frozen leaves it so.
            if (mock->running())
                ::kill(pid_t(mock->pid()), SIGCONT);
        }
        m_mock.reset();
        m_second.reset();
        // Removes the name from Qt's list. The connection itself lives on while m_client still
        // refers to it, which ends when the next init() assigns a new one.
        QDBusConnection::disconnectFromBus(m_clientName);
    }

    // How what the service says becomes the three values and the draw.
    void mapping_data()
    {
        // A column's type has to be exactly the one that mapping() fetches or compares with, hence
        // int for values that the functions return in other types. The first three columns go into
        // a UPowerReadings, the last four are the expected results.
        QTest::addColumn<QVariantMap>("daemon");
        QTest::addColumn<QVariantMap>("displayDevice");
        QTest::addColumn<DeviceList>("devices");
        QTest::addColumn<int>("ac");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<double>("watts");

        const QVariantMap battery = onBattery(true);
        const QVariantMap mains = onBattery(false);
        // The base of most rows: 50 Wh at 12.5 W, which gives 14400 s. A row then changes one
        // property with with(), so that a different result can be put down to that property.
        const QVariantMap draining = display(kBattery, kDischarging, 80, 14400, true, 12.5);
        // With a toEmpty of 0 this map has no Energy, but it does have a rate of 15 W. That rate
        // flows into the battery, so the rows built on it expect an unknown draw, not 15.
        const QVariantMap charging = display(kBattery, kCharging, 60, 0, true, 15);
        // An empty map, so the key is absent altogether. Mains then has to be told from the
        // line-power devices or, failing those, from the battery's state.
        const QVariantMap noOnBattery;

        QTest::newRow("on battery, 80 %, 4 h") << battery << draining << DeviceList{} << 0 << 80 << 14400 << 12.5;
        QTest::newRow("charging") << mains << charging << DeviceList{} << 1 << 60 << -1 << -1.0;
        QTest::newRow("fully charged") << mains << display(kBattery, kFull, 100, 0) << DeviceList{} << 1 << 100 << -1
                                       << -1.0;
        QTest::newRow("fully charged below 100 %: the percentage as told")
            << mains << display(kBattery, kFull, 98, 0) << DeviceList{} << 1 << 98 << -1 << -1.0;
        QTest::newRow("pending charge at a charge limit")
            << mains << display(kBattery, kPendingCharge, 80, 0) << DeviceList{} << 1 << 80 << -1 << -1.0;
        // The rate alone is enough for a draw, here the default 10 W of display(), while the time
        // also needs an Energy, which a toEmpty of 0 leaves out.
        QTest::newRow("pending discharge, no estimate yet")
            << battery << display(kBattery, kPendingDischarge, 70, 0) << DeviceList{} << 0 << 70 << -1 << 10.0;
        // An empty battery that the machine still runs on counts as draining, so the rate is
        // reported as a draw. Its percentage of 0 is a valid value and must not turn into the
        // unknown 255.
        QTest::newRow("empty") << battery << display(kBattery, kEmpty, 0, 0) << DeviceList{} << 0 << 0 << -1 << 10.0;
        // Mains comes from the daemon and not from the battery, so it is known even though there
        // is no battery to give the other three values.
        QTest::newRow("a desktop: no battery, not on battery")
            << mains << display(0, 0, 0, 0, false, 0) << DeviceList{} << 1 << 255 << -1 << -1.0;
        // IsPresent false outweighs all else the device says: the map still holds 80 %, 50 Wh and
        // 12.5 W, and none of it may show.
        QTest::newRow("battery not present")
            << battery << with(draining, "IsPresent", false) << DeviceList{} << 0 << 255 << -1 << -1.0;
        // The default Energy works out as 1200 * 30 / 3600 = 10 Wh, and 10 Wh at 30 W is 1200 s
        // again.
        QTest::newRow("a UPS counts as the battery")
            << battery << display(kUps, kDischarging, 90, 1200, true, 30) << DeviceList{} << 0 << 90 << 1200 << 30.0;
        // The properties are complete and plausible, yet a type that is known and is neither
        // battery nor UPS makes the device no battery at all.
        QTest::newRow("display of another kind")
            << battery << display(kMouse, kDischarging, 50, 600) << DeviceList{} << 0 << 255 << -1 << -1.0;
        // Type 0 says nothing about the kind, so the device is accepted on the strength of
        // IsPresent. The desktop row above has the same type but is not present, and gives no
        // battery.
        QTest::newRow("kind unknown but present")
            << battery << display(0, kDischarging, 50, 600) << DeviceList{} << 0 << 50 << 600 << 10.0;
        QTest::newRow("kind as text leaves it to IsPresent")
            << battery << with(draining, "Type", "Battery") << DeviceList{} << 0 << 80 << 14400 << 12.5;
        // This row and the next stand on either side of the half: 79.5 becomes 80 and 79.49
        // becomes 79. Cutting off the fraction would give 79 for both.
        QTest::newRow("percentage rounded up")
            << battery << with(draining, "Percentage", 79.5) << DeviceList{} << 0 << 80 << 14400 << 12.5;
        QTest::newRow("percentage rounded down")
            << battery << with(draining, "Percentage", 79.49) << DeviceList{} << 0 << 79 << 14400 << 12.5;
        // Outside 0 to 100 the percentage is a misread, neither full nor empty.
        QTest::newRow("percentage above 100")
            << mains << with(charging, "Percentage", 104.2) << DeviceList{} << 1 << 255 << -1 << -1.0;
        // The number that stands for unknown in the result is here an out-of-range input. Time and
        // draw stay known, since they come from Energy and EnergyRate and do not depend on the
        // percentage.
        QTest::newRow("percentage 255") << battery << with(draining, "Percentage", 255.0) << DeviceList{} << 0 << 255
                                        << 14400 << 12.5;
        QTest::newRow("percentage below 0")
            << battery << with(draining, "Percentage", -3.0) << DeviceList{} << 0 << 255 << 14400 << 12.5;
        QTest::newRow("percentage 100") << mains << with(charging, "Percentage", 100.0) << DeviceList{} << 1 << 100
                                        << -1 << -1.0;
        // A NaN compares false with both 0 and 100, so a check that only asks whether the value is
        // below one or above the other would let it through.
        QTest::newRow("percentage not a number")
            << battery << with(draining, "Percentage", std::nan("")) << DeviceList{} << 0 << 255 << 14400 << 12.5;
        QTest::newRow("percentage infinite")
            << battery << with(draining, "Percentage", std::numeric_limits<double>::infinity()) << DeviceList{} << 0
            << 255 << 14400 << 12.5;
        // QVariant would readily convert the text "80" to a number. The row demands that the type
        // is looked at first and that text counts as unknown.
        QTest::newRow("percentage as text")
            << battery << with(draining, "Percentage", "80") << DeviceList{} << 0 << 255 << 14400 << 12.5;
        // Numbers of another type are accepted, in contrast to text: an unsigned 80 serves as well
        // as a double.
        QTest::newRow("percentage as a whole number")
            << battery << with(draining, "Percentage", u32(80)) << DeviceList{} << 0 << 80 << 14400 << 12.5;
        // QVariant's toBool() turns the text "true" into true. Here it must not count as present,
        // and so the whole battery is unknown.
        QTest::newRow("IsPresent as text")
            << battery << with(draining, "IsPresent", "true") << DeviceList{} << 0 << 255 << -1 << -1.0;
        // The service's own time is never looked at: the time is the
        // program's, from Energy over EnergyRate.
        QTest::newRow("no time to empty yet")
            << battery << with(draining, "TimeToEmpty", i64(0)) << DeviceList{} << 0 << 80 << 14400 << 12.5;
        // 360000 s are 100 hours, far enough from the 14400 s expected that the two cannot be
        // mixed up by rounding or smoothing.
        QTest::newRow("time to empty far from Energy over EnergyRate")
            << battery << with(draining, "TimeToEmpty", i64(360000)) << DeviceList{} << 0 << 80 << 14400 << 12.5;
        QTest::newRow("time to empty as text")
            << battery << with(draining, "TimeToEmpty", "14400") << DeviceList{} << 0 << 80 << 14400 << 12.5;
        // A rate of 0 takes away the draw and with it the time, which would otherwise need a
        // division by zero.
        QTest::newRow("energy rate 0 is an unknown draw")
            << battery << with(draining, "EnergyRate", 0.0) << DeviceList{} << 0 << 80 << -1 << -1.0;
        // The reverse of the row before: the draw is known and only the time is not, because
        // display() adds no Energy for a toEmpty of 0.
        QTest::newRow("no energy") << battery << display(kBattery, kDischarging, 80, 0, true, 12.5) << DeviceList{} << 0
                                   << 80 << -1 << 12.5;
        QTest::newRow("energy as text") << battery << with(draining, "Energy", "50") << DeviceList{} << 0 << 80 << -1
                                        << 12.5;
        QTest::newRow("energy negative") << battery << with(draining, "Energy", -1.0) << DeviceList{} << 0 << 80 << -1
                                         << 12.5;
        // Zero energy is a real reading, so the time is 0 / 12.5 = 0 s. It has to stay distinct
        // from the -1 of an unknown time, which the negative Energy above gives.
        QTest::newRow("energy 0") << battery << with(draining, "Energy", 0.0) << DeviceList{} << 0 << 80 << 0 << 12.5;
        QTest::newRow("time to empty while charging is not shown")
            << mains << with(charging, "TimeToEmpty", i64(3600)) << DeviceList{} << 1 << 60 << -1 << -1.0;
        // No state has the number 9, so the state says nothing and OnBattery true decides that the
        // battery is draining; time and draw are given.
        QTest::newRow("state out of range on battery counts as draining")
            << battery << with(draining, "State", u32(9)) << DeviceList{} << 0 << 80 << 14400 << 12.5;
        // The counterpart of the row above: with an unknown state and OnBattery false the battery
        // is not draining, although Energy and EnergyRate would yield a time.
        QTest::newRow("state unknown on mains is not draining")
            << mains << with(draining, "State", u32(0)) << DeviceList{} << 1 << 80 << -1 << -1.0;
        QTest::newRow("negative energy rate")
            << battery << with(draining, "EnergyRate", -4.0) << DeviceList{} << 0 << 80 << -1 << -1.0;
        // Beyond what any laptop draws the rate is a misread, and so is the
        // time reckoned from it.
        QTest::newRow("energy rate of 9.2e12 W")
            << battery << with(with(draining, "EnergyRate", 9.2e12), "TimeToEmpty", i64(0)) << DeviceList{} << 0 << 80
            << -1 << -1.0;
        // Together with the next row this fixes the limit as inclusive: 500 W is still taken as a
        // draw, 501 W is not.
        QTest::newRow("energy rate of 501 W")
            << battery << with(draining, "EnergyRate", 501.0) << DeviceList{} << 0 << 80 << -1 << -1.0;
        // 50 Wh at 500 W.
        QTest::newRow("energy rate of 500 W")
            << battery << with(draining, "EnergyRate", 500.0) << DeviceList{} << 0 << 80 << 360 << 500.0;
        // Text in OnBattery is not usable, so the line-power devices are asked, and one of them
        // online is enough for mains even though the first is offline.
        QTest::newRow("OnBattery as text, a line-power device online")
            << onBattery("no") << with(draining, "State", u32(0)) << DeviceList{linePower(false), linePower(true)} << 1
            << 80 << -1 << -1.0;
        // The battery's state is charging, which by itself would say mains. The adapters are asked
        // before the state, and with both of them offline the answer is battery.
        QTest::newRow("no OnBattery, every line-power device offline")
            << noOnBattery << charging << DeviceList{linePower(false), linePower(false)} << 0 << 60 << -1 << -1.0;
        // Neither device is of the line-power type, so their Online false is ignored and the
        // charging state gives mains. Had either of them counted, the result would be 0.
        QTest::newRow("no OnBattery, a peripheral's battery is not line power")
            << noOnBattery << charging
            << DeviceList{{{"Type", u32(kBattery)}, {"Online", false}}, {{"Type", u32(kMouse)}, {"Online", false}}} << 1
            << 60 << -1 << -1.0;
        // An Online of the wrong type leaves the adapter without a say. The discharging state then
        // gives 0, where reading the number 1 as true would have given 1.
        QTest::newRow("no OnBattery, line power's Online as a number")
            << noOnBattery << draining << DeviceList{linePower(u32(1))} << 0 << 80 << 14400 << 12.5;
        QTest::newRow("no OnBattery, the state tells: draining")
            << noOnBattery << draining << DeviceList{} << 0 << 80 << 14400 << 12.5;
        QTest::newRow("no OnBattery, the state tells: full")
            << noOnBattery << display(kBattery, kFull, 100, 0) << DeviceList{} << 1 << 100 << -1 << -1.0;
        // With OnBattery, adapters and state all silent, mains is unknown. The percentage needs
        // none of them and is still given; time and draw are withheld because nothing says that
        // the battery is draining.
        QTest::newRow("no OnBattery, state unknown")
            << noOnBattery << with(draining, "State", u32(0)) << DeviceList{} << 255 << 80 << -1 << -1.0;
        QTest::newRow("nothing told") << QVariantMap{} << QVariantMap{} << DeviceList{} << 255 << 255 << -1 << -1.0;
    }

    void mapping()
    {
        QFETCH(QVariantMap, daemon);
        QFETCH(QVariantMap, displayDevice);
        QFETCH(DeviceList, devices);
        // Calls the mapping functions directly on hand-made maps, so these rows need neither a
        // running service nor the client connection.
        UPowerReadings readings{daemon, displayDevice, {}};
        for (int i = 0; i < devices.size(); ++i)
            readings.devices.insert(UPowerMock::devicePath(QStringLiteral("device%1").arg(i)), devices[i]);

        QTEST(int(upowerACStatus(readings)), "ac");
        QTEST(int(upowerBatteryLifePercent(readings)), "percent");
        // The time of a first reading.
        TimeLeftEstimator estimator;
        // The estimator is new for each row, so no earlier reading can influence the time, which
        // is then simply Energy over EnergyRate or -1.
        estimator.add(upowerReading(readings, 0));
        QTEST(int(estimator.seconds()), "seconds");
        QTEST(upowerDrawWatts(readings), "watts");
    }

    // The wear from the battery devices, or the display device where there
    // are none; no health where a design is missing or makes no sense.
    void healthMapping_data()
    {
        // In both result columns -1 means unknown. The cycles of a row without a health are not
        // compared, as healthMapping() looks at them only when the health is known.
        QTest::addColumn<QVariantMap>("displayDevice");
        QTest::addColumn<DeviceList>("devices");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("cycles");

        const QVariantMap shown = display(kBattery, kDischarging, 80, 14400);
        // 43.5 Wh of a designed 50 Wh are 87 %. There is no Capacity here, so a row that also
        // spoils the design leaves nothing to reckon the wear from.
        const QVariantMap worn{{"Type", u32(kBattery)}, {"PowerSupply", true}, {"EnergyFull", 43.5},
            {"EnergyFullDesign", 50.0}, {"ChargeCycles", 312}};
        QTest::newRow("a worn battery") << shown << DeviceList{worn} << 87 << 312;
        QTest::newRow("cycles -1 are unknown") << shown << DeviceList{with(worn, "ChargeCycles", -1)} << 87 << -1;
        // A count of 0 is treated like the -1 of the row above; the wear is still given, since the
        // two values do not depend on each other.
        QTest::newRow("cycles 0 are unknown") << shown << DeviceList{with(worn, "ChargeCycles", 0)} << 87 << -1;
        // Without a usable design the Capacity of 80 % stands in for it: 43.5 Wh at 80 % means a
        // design of 54.375 Wh, and hence a health of 80.
        QTest::newRow("design from Capacity")
            << shown << DeviceList{with(with(worn, "EnergyFullDesign", 0.0), "Capacity", 80.0)} << 80 << 312;
        // The energies are added before dividing: 63.5 of 75 Wh are 84.7, rounded to 85, where the
        // mean of 87 % and 80 % would be 83.5. The cycles are those of the most used battery, 312,
        // not the sum of 352. The second battery has no PowerSupply key and still counts.
        QTest::newRow("two batteries as one pack")
            << shown
            << DeviceList{worn,
                   {{"Type", u32(kBattery)}, {"EnergyFull", 20.0}, {"EnergyFullDesign", 25.0}, {"ChargeCycles", 40}}}
            << 85 << 312;
        // This device has no usable design, which would cost the whole pack its health if it were
        // counted. PowerSupply false keeps it out.
        QTest::newRow("a mouse's battery does not count")
            << shown << DeviceList{worn, with(with(worn, "PowerSupply", false), "EnergyFullDesign", 0.0)} << 87 << 312;
        // 45 of 50 Wh are 90 %. The display device carries no ChargeCycles here, so the cycles are
        // unknown.
        QTest::newRow("the display device without battery devices")
            << with(with(shown, "EnergyFull", 45.0), "EnergyFullDesign", 50.0) << DeviceList{} << 90 << -1;
        QTest::newRow("no design") << shown << DeviceList{with(worn, "EnergyFullDesign", 0.0)} << -1 << -1;
        QTest::newRow("design as text") << shown << DeviceList{with(worn, "EnergyFullDesign", "50")} << -1 << -1;
        // 70 of 50 Wh would be 140 %. That is taken as a sign of wrong figures and gives no
        // health, rather than a value cut to 100.
        QTest::newRow("full far above its design") << shown << DeviceList{with(worn, "EnergyFull", 70.0)} << -1 << -1;
        QTest::newRow("no battery at all") << display(0, 0, 0, 0, false, 0) << DeviceList{} << -1 << -1;
    }

    void healthMapping()
    {
        QFETCH(QVariantMap, displayDevice);
        QFETCH(DeviceList, devices);
        UPowerReadings readings{onBattery(true), displayDevice, {}};
        for (int i = 0; i < devices.size(); ++i)
            readings.devices.insert(UPowerMock::devicePath(QStringLiteral("device%1").arg(i)), devices[i]);
        const BatteryHealth health = upowerHealth(readings);
        QTEST(health.percent(), "percent");
        // The guard is needed because a row without a health says nothing about what the cycles
        // field then holds.
        if (health.known())
            QTEST(health.cycles, "cycles");
    }

    // The service's battery device, as it reads it and as it changes.
    void healthFromTheService()
    {
        startMock(R"({"OnBattery": true})", display(kBattery, kDischarging, 80, 14400));
        QString error;
        // The device is added before the source is made, so the source has to find it by itself;
        // no DeviceAdded signal reaches it for this one.
        QVERIFY2(m_mock->addDevice("battery_BAT0",
                     {{"Type", u32(kBattery)}, {"PowerSupply", true}, {"EnergyFull", 45.0}, {"EnergyFullDesign", 50.0},
                         {"ChargeCycles", 120}},
                     &error),
            qPrintable(error));
        UPowerPowerSource source(m_client);
        QVERIFY(source.isAvailable());
        QTRY_COMPARE_WITH_TIMEOUT(source.health().percent(), 90, 3000);
        QCOMPARE(source.health().cycles, 120);
        // health() and the health inside reading() are two ways to the same value and must agree.
        QCOMPARE(source.reading().health, source.health());
        // Only EnergyFull changes, and 40 of 50 Wh are 80 %. The design has to be kept from the
        // first read, since the change does not bring it again.
        QVERIFY2(
            m_mock->setProperty(UPowerMock::devicePath("battery_BAT0"), kDeviceInterface, "EnergyFull", 40.0, &error),
            qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.health().percent(), 80, 3000);
    }

    // What the service says about a charge limit.
    void chargeLimitMapping_data()
    {
        QTest::addColumn<QVariantMap>("daemon");
        QTest::addColumn<QVariantMap>("displayDevice");
        QTest::addColumn<DeviceList>("devices");
        QTest::addColumn<bool>("held");

        const QVariantMap mains = onBattery(false);
        // Both keys are needed for a limit to count: one says that it is in force, the other where
        // charging stops.
        const QVariantMap threshold{{"ChargeThresholdEnabled", true}, {"ChargeEndThreshold", u32(80)}};
        // A display device with the threshold merged in. Inserting a map replaces equal keys and
        // keeps the rest.
        const auto limited = [&](uint state, double percent) {
            QVariantMap device = display(kBattery, state, percent, 0);
            device.insert(threshold);
            return device;
        };
        // A single battery device that is full at its threshold. With PowerSupply true it belongs
        // to the machine, with false to a peripheral, whose limit must not count for the laptop.
        const auto battery = [&](double percent, bool powerSupply) {
            QVariantMap device = limited(kFull, percent);
            device.insert("PowerSupply", powerSupply);
            return device;
        };

        // On mains the pending-charge state is enough on its own; there is no threshold in this
        // row. The next row shows that it means nothing while running on battery.
        QTest::newRow("pending charge on mains")
            << mains << display(kBattery, kPendingCharge, 80, 0) << DeviceList{} << true;
        QTest::newRow("pending charge on battery")
            << onBattery(true) << display(kBattery, kPendingCharge, 80, 0) << DeviceList{} << false;
        QTest::newRow("charging") << mains << display(kBattery, kCharging, 80, 0) << DeviceList{} << false;
        // A battery may call itself full at 80 % for other reasons, so without a threshold the
        // state does not count as a limit.
        QTest::newRow("full at 80 %, no threshold")
            << mains << display(kBattery, kFull, 80, 0) << DeviceList{} << false;
        QTest::newRow("full at an 80 % threshold") << mains << limited(kFull, 80) << DeviceList{} << true;
        // One point of slack is allowed below the threshold, as 79 against 80 passes here. The
        // next row, two points below, marks the other side.
        QTest::newRow("a point below the threshold") << mains << limited(kFull, 79) << DeviceList{} << true;
        QTest::newRow("two points below the threshold") << mains << limited(kFull, 78) << DeviceList{} << false;
        // At 79.5 % the battery is within that one point, but it is still taking charge, so it is
        // not yet held.
        QTest::newRow("charging towards the threshold") << mains << limited(kCharging, 79.5) << DeviceList{} << false;
        QTest::newRow("threshold not enabled")
            << mains << with(limited(kFull, 80), "ChargeThresholdEnabled", false) << DeviceList{} << false;
        QTest::newRow("threshold as text")
            << mains << with(limited(kFull, 80), "ChargeEndThreshold", "80") << DeviceList{} << false;
        // The display device has neither a usable state nor a threshold. Both come from the
        // battery device, which is full at its 80 %.
        QTest::newRow("threshold told by the battery, state unknown")
            << mains << display(kBattery, 0, 80, 0) << DeviceList{battery(80, true)} << true;
        QTest::newRow("threshold of a peripheral's battery")
            << mains << display(kBattery, 0, 80, 0) << DeviceList{battery(80, false)} << false;
        // The threshold and the full state are as in a row that is held; only the battery not
        // being present turns it down.
        QTest::newRow("no battery") << mains << with(limited(kFull, 80), "IsPresent", false) << DeviceList{} << false;
    }

    void chargeLimitMapping()
    {
        QFETCH(QVariantMap, daemon);
        QFETCH(QVariantMap, displayDevice);
        QFETCH(DeviceList, devices);
        UPowerReadings readings{daemon, displayDevice, {}};
        for (int i = 0; i < devices.size(); ++i)
            readings.devices.insert(UPowerMock::devicePath(QStringLiteral("device%1").arg(i)), devices[i]);
        QTEST(upowerHeldAtChargeLimit(readings), "held");
    }

    // While charging: to the lowest threshold enabled, else to full, at the
    // rate of the moment; the service's TimeToFull is not looked at.
    void secondsToFullMapping_data()
    {
        QTest::addColumn<QVariantMap>("displayDevice");
        QTest::addColumn<DeviceList>("devices");
        QTest::addColumn<int>("seconds");

        // 30 of 60 Wh, taking 15 W.
        const QVariantMap charging{{"Type", u32(kBattery)}, {"State", u32(kCharging)}, {"IsPresent", true},
            {"Percentage", 50.0}, {"Energy", 30.0}, {"EnergyFull", 60.0}, {"EnergyRate", 15.0},
            {"TimeToFull", i64(100)}};
        // 80 % of 60 Wh is 48 Wh, so 18 Wh are still to be charged, and at 15 W that takes 1.2 h
        // or 4320 s.
        const QVariantMap threshold80{{"ChargeThresholdEnabled", true}, {"ChargeEndThreshold", u32(80)}};
        // This battery tells a threshold and nothing else. Level, size and rate have to come from
        // the display device.
        QVariantMap battery80 = threshold80;
        battery80.insert("Type", u32(kBattery));
        QVariantMap displayAt80 = charging;
        displayAt80.insert(threshold80);

        // The 30 Wh that remain take 7200 s at 15 W. TimeToFull says 100, which would show at once
        // if it were used.
        QTest::newRow("to full") << charging << DeviceList{} << 7200;
        QTest::newRow("to the display device's threshold") << displayAt80 << DeviceList{} << 4320;
        QTest::newRow("a threshold not enabled")
            << with(displayAt80, "ChargeThresholdEnabled", false) << DeviceList{} << 7200;
        QTest::newRow("to a battery's threshold") << charging << DeviceList{battery80} << 4320;
        // 50 Wh already lie above the 48 Wh of the threshold. The result is unknown rather than a
        // negative time or the time to full.
        QTest::newRow("past the threshold") << with(displayAt80, "Energy", 50.0) << DeviceList{} << -1;
        QTest::newRow("no rate") << with(charging, "EnergyRate", 0.0) << DeviceList{} << -1;
        // With the size given as text neither the full level nor a share of it can be reckoned, so
        // there is no time.
        QTest::newRow("no size") << with(charging, "EnergyFull", "60") << DeviceList{} << -1;
        QTest::newRow("draining") << with(charging, "State", u32(kDischarging)) << DeviceList{} << -1;
    }

    void secondsToFullMapping()
    {
        QFETCH(QVariantMap, displayDevice);
        QFETCH(DeviceList, devices);
        UPowerReadings readings{onBattery(false), displayDevice, {}};
        for (int i = 0; i < devices.size(); ++i)
            readings.devices.insert(UPowerMock::devicePath(QStringLiteral("device%1").arg(i)), devices[i]);
        QTEST(int(upowerSecondsToFull(readings)), "seconds");
    }

    void choice_data()
    {
        QTest::addColumn<QString>("forced");
        QTest::addColumn<bool>("folderSet");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("complains");

        // The enumerators are compared as plain ints, which a test column can hold without the
        // enum being made known to Qt's meta types.
        const int automatic = int(PowerSourceChoice::Automatic);
        const int upower = int(PowerSourceChoice::UPower);
        const int files = int(PowerSourceChoice::Files);
        QTest::newRow("unset") << "" << false << automatic << false;
        QTest::newRow("unset, a folder of one's own") << "" << true << files << false;
        QTest::newRow("upower") << "upower" << false << upower << false;
        // A name that is given outweighs the folder, which only has a say when the name is empty
        // or not recognised.
        QTest::newRow("upower wins over a folder") << "upower" << true << upower << false;
        QTest::newRow("sysfs") << "sysfs" << false << files << false;
        // Case and surrounding blanks do not matter, so " UPower " is the same as "upower".
        QTest::newRow("any case, blanks around") << " UPower " << false << upower << false;
        // An unknown name is no error that stops anything: the choice is the one made without a
        // name, plus a complaint. The last row shows the same with a folder set.
        QTest::newRow("unknown name") << "acpi" << false << automatic << true;
        QTest::newRow("unknown name, a folder of one's own") << "acpi" << true << files << true;
    }

    void choice()
    {
        QFETCH(QString, forced);
        QFETCH(bool, folderSet);
        QString complaint;
        QTEST(int(powerSourceChoice(forced, folderSet, &complaint)), "choice");
        QFETCH(bool, complains);
        // Checked in both directions, so a name that is accepted must leave the complaint empty.
        QCOMPARE(!complaint.isEmpty(), complains);
        // The complaint has to quote what was given, so that the user can see which setting is
        // meant.
        if (complains)
            QVERIFY2(complaint.contains(forced), qPrintable(complaint));
    }

    // The service as it stands when the source is made: read at once.
    void readsService_data()
    {
        // The parameters are the JSON text handed to the mock's template when it starts, so
        // OnBattery is in place before any source is made.
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QVariantMap>("displayDevice");
        QTest::addColumn<int>("ac");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<double>("watts");

        // 4 h at 11 W, whatever the service's own time says.
        QTest::newRow("on battery at 80 % with 4 h left")
            << QByteArray(R"({"OnBattery": true})") << display(kBattery, kDischarging, 80, 4 * 3600, true, 11) << 0
            << 80 << 4 * 3600 << 11.0;
        QTest::newRow("plugged in and charging")
            << QByteArray(R"({"OnBattery": false})") << display(kBattery, kCharging, 55, 0) << 1 << 55 << -1 << -1.0;
        QTest::newRow("full on mains") << QByteArray(R"({"OnBattery": false})") << display(kBattery, kFull, 100, 0) << 1
                                       << 100 << -1 << -1.0;
        // The template's display device: no battery.
        QTest::newRow("no battery, a desktop")
            << QByteArray(R"({"OnBattery": false})") << QVariantMap{} << 1 << 255 << -1 << -1.0;
    }

    void readsService()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(QVariantMap, displayDevice);
        startMock(parameters, displayDevice);

        // No waiting between making the source and comparing: the constructor itself has to read
        // the service, so that a program has its values from the start.
        UPowerPowerSource source(m_client);
        QVERIFY(source.isAvailable());
        QTEST(int(source.ACStatus()), "ac");
        QTEST(int(source.BatteryLifePercent()), "percent");
        QTEST(int(source.BatteryLifeTime()), "seconds");
        QTEST(source.drawWatts(), "watts");
        // Taken together, the same values.
        QCOMPARE(test::readingDiffers(source), QString());
    }

    // The service's TimeToEmpty says 100 hours of a battery holding 40 Wh
    // at 10 W: the time left is the program's own, four hours. A rate of 0
    // is no draw: at first nothing to reckon with, later no reading, never
    // a draw of 0 W.
    void ownEstimateOverTheService()
    {
        QVariantMap battery{{"Type", u32(kBattery)}, {"State", u32(kDischarging)}, {"Percentage", 40.0},
            {"IsPresent", true}, {"Energy", 40.0}, {"EnergyRate", 0.0}, {"TimeToEmpty", i64(360000)}};
        startMock(R"({"OnBattery": true})", battery);
        double now = 1000;
        // The source takes its time from this function, which reads the test's own variable. A
        // minute can thus pass by adding to now, without waiting. The variable is declared first
        // because the source keeps a reference to it through the lambda.
        UPowerPowerSource source(m_client, UPowerPowerSource::kDefaultTimeoutMs, [&now] { return now; });
        QCOMPARE(source.BatteryLifeTime(), -1);
        QCOMPARE(source.drawWatts(), PowerSource::kUnknownDraw);

        QString error;
        // Only the rate is sent; the mock keeps the 40 Wh it was given before. At 10 W they last
        // 14400 s.
        QVERIFY2(m_mock->setDisplay({{"EnergyRate", 10.0}}, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.BatteryLifeTime(), 14400, 3000);
        QCOMPARE(source.drawWatts(), 10.0);
        // Thirty steps of two seconds make a minute of steady readings at 10 W, which gives the
        // estimate something to hold on to when the rate goes away.
        for (int i = 0; i < 30; ++i, now += 2)
            source.refresh();

        // The percentage changes along with the rate only to make the arrival visible. A rate of 0
        // is meant to change nothing that is shown, so without the 39 % the test could not tell
        // when the source had taken it in.
        QVERIFY2(m_mock->setDisplay({{"EnergyRate", 0.0}, {"Percentage", 39.0}}, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.BatteryLifePercent(), 39, 3000);
        // Another minute passes with no usable rate. Time and draw have to stay at the last good
        // values in each step, not just at the end.
        for (int i = 0; i < 30; ++i, now += 2) {
            source.refresh();
            QCOMPARE(source.BatteryLifeTime(), 14400);
            QCOMPARE(source.drawWatts(), 10.0);
        }
        // The typical draw from the history: the service's restart
        // forgets the readings, not the history.
        source.setTypicalDraw(8);
        // With the readings dropped and the rate still 0, only the typical draw is left: 40 Wh at
        // 8 W are 18000 s. It serves the estimate alone, so drawWatts() goes back to unknown.
        source.startOver();
        QCOMPARE(source.BatteryLifeTime(), 18000);
        QCOMPARE(source.drawWatts(), PowerSource::kUnknownDraw);
    }

    // Changes between two reads come from the service's signals: of the
    // display device, of the daemon, and of line-power devices added,
    // changed and removed.
    void followsChanges()
    {
        startMock(R"({"OnBattery": false})", display(kBattery, kCharging, 79, 0));
        double now = 1000;
        UPowerPowerSource source(m_client, UPowerPowerSource::kDefaultTimeoutMs, [&now] { return now; });
        QCOMPARE(source.BatteryLifePercent(), 79);
        QCOMPARE(source.ACStatus(), 1);

        // Unplugged: the draws of the first seconds are held back.
        QString error;
        // EnergyRate is still the 10 W from the start, so 20 Wh make 7200 s. The TimeToEmpty of
        // 3600 sent along is there to show that it is not used.
        QVERIFY2(m_mock->setDisplay(
                     {{"State", u32(kDischarging)}, {"Percentage", 78.0}, {"Energy", 20.0}, {"TimeToEmpty", i64(3600)}},
                     &error),
            qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.BatteryLifePercent(), 78, 3000);
        QCOMPARE(source.BatteryLifeTime(), -1);
        // Twelve seconds are enough to get past the span in which draws are held back after
        // unplugging; refresh() then takes a reading at the new time.
        now += 12;
        source.refresh();
        QCOMPARE(source.BatteryLifeTime(), 7200);
        // Until now OnBattery has said mains throughout, and the time appeared because the state
        // said discharging. Now the daemon's own property changes, and the mains value follows it.
        QVERIFY2(m_mock->setProperty(kDaemonPath, kDaemonInterface, "OnBattery", true, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.ACStatus(), 0, 3000);

        // Without a usable OnBattery the line-power devices tell. The state
        // (charging) would say mains; a peripheral's battery that calls
        // itself online is no adapter, and the one adapter is offline.
        QVERIFY2(m_mock->setDisplay({{"State", u32(kCharging)}}, &error), qPrintable(error));
        QVERIFY2(m_mock->setProperty(kDaemonPath, kDaemonInterface, "OnBattery", "yes", &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.ACStatus(), 1, 3000);
        QVERIFY2(
            m_mock->addDevice("battery_mouse", {{"Type", u32(kBattery)}, {"Online", true}}, &error), qPrintable(error));
        // An offline adapter has to overrule both the charging state and the online peripheral,
        // which makes 0 the only right answer.
        QVERIFY2(m_mock->addDevice("line_power_AC", linePower(false), &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.ACStatus(), 0, 3000);

        QVERIFY2(m_mock->setProperty(UPowerMock::devicePath("line_power_AC"), kDeviceInterface, "Online", true, &error),
            qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.ACStatus(), 1, 3000);
        // The adapter wins over the state; once it is gone, the state tells.
        QVERIFY2(m_mock->setDisplay({{"State", u32(kDischarging)}}, &error), qPrintable(error));
        QVERIFY2(m_mock->removeDevice("line_power_AC", &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.ACStatus(), 0, 3000);
    }

    // Which of the service's devices are the other batteries, and what each
    // line holds.
    void deviceMapping_data()
    {
        QTest::addColumn<QVariantMap>("device");
        // kind, model, percent (-1 none), coarse level, charging; an empty
        // kind: no device.
        QTest::addColumn<QString>("expected");
        // BatteryLevel 1 says that the device has no coarse levels, so the percentage counts. The
        // rows below with levels 3 and 8 show the reverse.
        const auto mouse = [](double percent) {
            return QVariantMap{{"Type", u32(kMouse)}, {"PowerSupply", false}, {"IsPresent", true},
                {"Model", QStringLiteral("MX Anywhere 3")}, {"Percentage", percent}, {"State", u32(kDischarging)},
                {"BatteryLevel", u32(1)}};
        };
        QTest::newRow("mouse with its model") << mouse(40) << "Mouse|MX Anywhere 3|40|None|0";
        QTest::newRow("rounded") << mouse(39.6) << "Mouse|MX Anywhere 3|40|None|0";
        // Out of range, the percentage is dropped, but the device itself keeps its line with kind
        // and model.
        QTest::newRow("percentage out of range") << mouse(140) << "Mouse|MX Anywhere 3|-1|None|0";
        QTest::newRow("charging") << with(mouse(40), "State", u32(kCharging)) << "Mouse|MX Anywhere 3|40|None|1";
        // A Model that is not text leaves the name empty and does no harm to the other fields.
        QTest::newRow("model of another type") << with(mouse(40), "Model", 5) << "Mouse||40|None|0";
        // A device that tells a coarse level gets no percentage, even though 55 is sent: the
        // number would promise a precision that the device does not have.
        QTest::newRow("coarse level only")
            << QVariantMap{{"Type", u32(6)}, {"Percentage", 55.0}, {"BatteryLevel", u32(3)}} << "Keyboard||-1|Low|0";
        QTest::newRow("full") << QVariantMap{{"Type", u32(17)}, {"BatteryLevel", u32(8)}, {"Percentage", 100.0}}
                              << "Headset||-1|Full|0";
        // Types 17 and 19 both end up as Headset; the program does not tell them apart.
        QTest::newRow("headphones") << QVariantMap{{"Type", u32(19)}, {"Percentage", 70.0}} << "Headset||70|None|0";
        QTest::newRow("gaming input") << QVariantMap{{"Type", u32(12)}, {"Percentage", 70.0}}
                                      << "GameController||70|None|0";
        QTest::newRow("pen") << QVariantMap{{"Type", u32(13)}, {"Percentage", 70.0}} << "Tablet||70|None|0";
        QTest::newRow("phone") << QVariantMap{{"Type", u32(8)}, {"Percentage", 70.0}} << "Phone||70|None|0";
        QTest::newRow("UPS") << QVariantMap{{"Type", u32(kUps)}, {"Percentage", 70.0}} << "Ups||70|None|0";
        QTest::newRow("kind the program has no name for")
            << QVariantMap{{"Type", u32(27)}, {"Percentage", 70.0}} << "Other||70|None|0";
        // A battery type that does not power the machine belongs to some device, but its kind is
        // not told, hence Other.
        QTest::newRow("battery that powers no system")
            << QVariantMap{{"Type", u32(kBattery)}, {"PowerSupply", false}, {"Percentage", 70.0}} << "Other||70|None|0";
        QTest::newRow("line power") << linePower(true) << "";
        // The machine's own battery is shown by the main values and must not appear again among
        // the devices.
        QTest::newRow("system battery") << QVariantMap{{"Type", u32(kBattery)}, {"PowerSupply", true},
            {"Percentage", 70.0}} << "";
        QTest::newRow("not present") << with(mouse(40), "IsPresent", false) << "";
    }

    void deviceMapping()
    {
        QFETCH(QVariantMap, device);
        QFETCH(QString, expected);
        UPowerReadings readings;
        readings.devices.insert(UPowerMock::devicePath(QStringLiteral("dev")), device);
        const DeviceBatteries batteries = upowerDeviceBatteries(readings);
        // Holds for each row, also for that of the system battery: a single one gets no line of
        // its own.
        QVERIFY(batteries.system.empty());
        if (expected.isEmpty()) {
            QVERIFY(batteries.devices.empty());
            return;
        }
        QCOMPARE(batteries.devices.size(), std::size_t(1));
        const DeviceBattery &d = batteries.devices.front();
        // The enum's value is the index into these names, so they have to stand in the order of
        // DeviceKind. A new kind needs its name at the same place here; the same goes for the
        // levels below and CoarseLevel.
        static const char *const kinds[] = {"SystemBattery", "Ups", "Mouse", "Keyboard", "Touchpad", "Headset",
            "Speakers", "Tablet", "GameController", "Phone", "MediaPlayer", "Other"};
        static const char *const levels[] = {"None", "Critical", "Low", "Normal", "High", "Full"};
        const QString seen = QStringLiteral("%1|%2|%3|%4|%5")
                                 .arg(QLatin1String(kinds[int(d.kind)]), QString::fromStdString(d.model))
                                 .arg(d.percent.value_or(-1))
                                 .arg(QLatin1String(levels[int(d.level)]))
                                 .arg(d.charging ? 1 : 0);
        QCOMPARE(seen, expected);
        // The service's object path serves as the id, which identifies a device even when two have
        // the same model.
        QCOMPARE(d.id, UPowerMock::devicePath(QStringLiteral("dev")).toStdString());
    }

    // Two batteries that power the machine get a line each; one alone none.
    void systemBatteries()
    {
        UPowerReadings readings;
        const auto battery = [](double percent, uint state) {
            return QVariantMap{
                {"Type", u32(kBattery)}, {"PowerSupply", true}, {"Percentage", percent}, {"State", u32(state)}};
        };
        // With one battery the main percentage already says it all. Adding the second brings lines
        // for both, each with its own percentage and charging flag instead of those of the pack.
        readings.devices.insert(QStringLiteral("/b/BAT0"), battery(80, kDischarging));
        QVERIFY(upowerDeviceBatteries(readings).system.empty());
        readings.devices.insert(QStringLiteral("/b/BAT1"), battery(20, kCharging));
        const DeviceBatteries two = upowerDeviceBatteries(readings);
        QCOMPARE(two.system.size(), std::size_t(2));
        QCOMPARE(two.system[0].percent, std::optional<int>(80));
        QVERIFY(!two.system[0].charging);
        QCOMPARE(two.system[1].percent, std::optional<int>(20));
        QVERIFY(two.system[1].charging);
        QVERIFY(two.devices.empty());
    }

    // Devices paired, changed, switched off while the program runs: each
    // shows from the service's signal on, without polling.
    void devicesComeAndGo()
    {
        startMock(R"({"OnBattery": true})", display(kBattery, kDischarging, 60, 3600));
        QString error;
        QVERIFY2(m_mock->addDevice("mouse_dev",
                     {{"Type", u32(kMouse)}, {"PowerSupply", false}, {"IsPresent", true},
                         {"Model", QStringLiteral("M185")}, {"Percentage", 40.0}},
                     &error),
            qPrintable(error));
        UPowerPowerSource source(m_client);
        // The mouse was there before the source, so it has to be in the list at once, without
        // waiting for a signal.
        QCOMPARE(source.deviceBatteries().devices.size(), std::size_t(1));
        QCOMPARE(source.deviceBatteries().devices[0].percent, std::optional<int>(40));
        QCOMPARE(source.deviceBatteries().devices[0].model, std::string("M185"));

        // Sends a coarse level of 4 and also 10 %. As in deviceMapping(), the level is what
        // counts, here Critical.
        QVERIFY2(
            m_mock->addDevice("keyboard_dev",
                {{"Type", u32(6)}, {"PowerSupply", false}, {"BatteryLevel", u32(4)}, {"Percentage", 10.0}}, &error),
            qPrintable(error));
        QVERIFY2(
            m_mock->addDevice("headset_dev",
                {{"Type", u32(17)}, {"PowerSupply", false}, {"Percentage", 90.0}, {"State", u32(kCharging)}}, &error),
            qPrintable(error));
        // Waiting for a count of three covers both additions, in whatever order their signals are
        // handled.
        QTRY_COMPARE_WITH_TIMEOUT(source.deviceBatteries().devices.size(), std::size_t(3), 3000);
        const std::vector<DeviceBattery> devices = source.deviceBatteries().devices;
        // The list stands in the alphabetical order of the device names, headset, keyboard, mouse,
        // although the mouse was added first. The indices here and the back() below depend on that
        // order.
        QCOMPARE(int(devices[0].kind), int(DeviceKind::Headset));
        QVERIFY(devices[0].charging);
        QCOMPARE(int(devices[1].kind), int(DeviceKind::Keyboard));
        QCOMPARE(int(devices[1].level), int(CoarseLevel::Critical));
        QCOMPARE(int(devices[2].kind), int(DeviceKind::Mouse));

        QVERIFY2(m_mock->setProperty(UPowerMock::devicePath("mouse_dev"), kDeviceInterface, "Percentage", 39.0, &error),
            qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.deviceBatteries().devices.back().percent, std::optional<int>(39), 3000);

        QVERIFY2(m_mock->removeDevice("mouse_dev", &error), qPrintable(error));
        QVERIFY2(m_mock->removeDevice("keyboard_dev", &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.deviceBatteries().devices.size(), std::size_t(1), 3000);
        QCOMPARE(int(source.deviceBatteries().devices[0].kind), int(DeviceKind::Headset));
        // The laptop's values are the display device's throughout.
        QCOMPARE(source.BatteryLifePercent(), 60);

        // The service gone, so are its devices.
        m_mock->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!source.isAvailable(), 3000);
        QVERIFY(source.deviceBatteries().devices.empty());
    }

    // Values of the wrong D-Bus type, and a malformed signal, count as
    // unknown or are ignored; the source goes on.
    void wrongTypes()
    {
        startMock(R"({"OnBattery": true})", display(kBattery, kDischarging, 80, 14400));
        UPowerPowerSource source(m_client);
        QCOMPARE(source.BatteryLifePercent(), 80);

        QString error;
        const QString displayPath = QLatin1String(UPowerMock::kDisplayPath);
        QVERIFY2(m_mock->setProperty(displayPath, kDeviceInterface, "Percentage", "fifty", &error), qPrintable(error));
        // The wait for 255 shows that the new value arrived and was turned down, rather than the
        // old 80 being kept.
        QTRY_COMPARE_WITH_TIMEOUT(source.BatteryLifePercent(), 255, 3000);
        QVERIFY2(m_mock->setProperty(displayPath, kDeviceInterface, "Energy", "10", &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.BatteryLifeTime(), -1, 3000);
        // A proper PropertiesChanged carries an interface name, a map and a list of names; this
        // one has the signature si, with a number where the map should be.
        QVERIFY2(m_mock->emitSignal(displayPath, "org.freedesktop.DBus.Properties", "PropertiesChanged", "si",
                     {kDeviceInterface, 7}, &error),
            qPrintable(error));
        // DeviceAdded normally carries an object path. Here it is a number, from which no device
        // can be looked up.
        QVERIFY2(m_mock->emitSignal(kDaemonPath, kDaemonInterface, "DeviceAdded", "i", {7}, &error), qPrintable(error));

        // A good change after the bad signals proves that the source still listens. 5 Wh at the
        // unchanged 10 W are 1800 s.
        QVERIFY2(m_mock->setDisplay({{"Percentage", 50.0}, {"Energy", 5.0}}, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(source.BatteryLifePercent(), 50, 3000);
        QCOMPARE(source.BatteryLifeTime(), 1800);
        QVERIFY(source.isAvailable());
    }

    // The chooser leaves a service that stops for the files, takes it up
    // again when it returns, and follows a new process that takes the name
    // over from a running one.
    void chooserFallsBackAndReturns()
    {
        startMock(R"({"OnBattery": false})", display(kBattery, kCharging, 80, 0));
        // Two choosers side by side watch the same service, each with its own sources: one may
        // fall back on the files, the other is bound to the service.
        SystemPowerSource chosen(
            PowerSourceChoice::Automatic, std::make_unique<UPowerPowerSource>(m_client), files(), "the files");
        SystemPowerSource forced(
            PowerSourceChoice::UPower, std::make_unique<UPowerPowerSource>(m_client), files(), "the files");
        QCOMPARE(chosen.BatteryLifePercent(), 80);
        QCOMPARE(chosen.ACStatus(), 1);
        QVERIFY(chosen.nameInUse().contains("UPower"));

        // When the service's name goes from the bus, the source becomes unavailable and the
        // chooser turns to the files, which say 42 % and on battery.
        m_mock->stop();
        QTRY_COMPARE_WITH_TIMEOUT(chosen.BatteryLifePercent(), 42, 3000);
        QCOMPARE(chosen.ACStatus(), 0);
        QCOMPARE(chosen.nameInUse(), "the files");
        // Forced, the service's absence is unknown values, not the files.
        QTRY_COMPARE_WITH_TIMEOUT(forced.BatteryLifePercent(), 255, 3000);
        QCOMPARE(forced.ACStatus(), 255);
        QCOMPARE(forced.BatteryLifeTime(), -1);

        // The same mock object is started anew with other values, so 77 % can come only from the
        // returned service, not from something remembered. Both choosers have to find it without
        // being made again.
        startMock(R"({"OnBattery": true})", display(kBattery, kDischarging, 77, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(chosen.BatteryLifePercent(), 77, 3000);
        QCOMPARE(chosen.BatteryLifeTime(), 5000);
        QVERIFY(chosen.nameInUse().contains("UPower"));
        QTRY_COMPARE_WITH_TIMEOUT(forced.BatteryLifePercent(), 77, 3000);

        QString error;
        // The first mock is not stopped, so the name changes hands directly and is never without
        // an owner. The source has to notice the new owner and read it afresh, or it would go on
        // showing 77 %.
        QVERIFY2(m_second->start(R"({"OnBattery": false})", &error), qPrintable(error));
        QVERIFY2(m_second->setDisplay(display(kBattery, kCharging, 33, 0), &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(chosen.BatteryLifePercent(), 33, 3000);
        QCOMPARE(chosen.ACStatus(), 1);
    }

    // A charge limit as the service tells it, followed through its signals
    // and through the chooser.
    void chargeLimitFromTheService()
    {
        startMock(R"({"OnBattery": false})", display(kBattery, kPendingCharge, 80, 0));
        SystemPowerSource chosen(
            PowerSourceChoice::Automatic, std::make_unique<UPowerPowerSource>(m_client), files(), "the files");
        // Pending charge on mains is enough for the limit, as no threshold has been told yet.
        QVERIFY(chosen.heldAtChargeLimit());
        QCOMPARE(chosen.ACStatus(), 1);
        QCOMPARE(test::readingDiffers(chosen), QString());

        QString error;
        QVERIFY2(m_mock->setDisplay({{"State", u32(kCharging)}, {"Percentage", 70.0}, {"Energy", 35.0},
                                        {"EnergyFull", 50.0}, {"EnergyRate", 10.0}},
                     &error),
            qPrintable(error));
        // The new state ends the hold. Once this is seen, the other values of the same change are
        // in place too, so the time to full can be compared without a further wait.
        QTRY_VERIFY_WITH_TIMEOUT(!chosen.heldAtChargeLimit(), 3000);
        // No threshold: 15 Wh short of full at 10 W.
        QCOMPARE(chosen.reading().secondsToFull, 5400);

        // The battery, which tells its threshold, is full at it.
        QVERIFY2(m_mock->addDevice("battery_BAT0",
                     {{"Type", u32(kBattery)}, {"PowerSupply", true}, {"State", u32(kFull)}, {"Percentage", 80.0},
                         {"ChargeThresholdEnabled", true}, {"ChargeEndThreshold", u32(80)}},
                     &error),
            qPrintable(error));
        // The display device itself still has no threshold. It has to be full on its side, while
        // the limit comes from the battery added above.
        QVERIFY2(m_mock->setDisplay({{"State", u32(kFull)}, {"Percentage", 80.0}}, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(chosen.heldAtChargeLimit(), 3000);
        // The threshold raised: it will charge on.
        QVERIFY2(m_mock->setProperty(
                     UPowerMock::devicePath("battery_BAT0"), kDeviceInterface, "ChargeEndThreshold", u32(90), &error),
            qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(!chosen.heldAtChargeLimit(), 3000);
        // Charging on, to the battery's 90 %: 5 Wh short of 45 Wh at 10 W.
        QVERIFY2(m_mock->setDisplay({{"State", u32(kCharging)}, {"Energy", 40.0}}, &error), qPrintable(error));
        // The hold was already over before this change, so it cannot show the arrival; the wait is
        // therefore on the time itself. The size of 50 Wh is still the one sent earlier.
        QTRY_COMPARE_WITH_TIMEOUT(chosen.reading().secondsToFull, 1800, 3000);
    }

    // The service's properties are read when it appears and then only
    // followed through its signals. A service that answers the reads with an
    // error is not asked again on its signals, only once another process
    // owns the name.
    void propertiesAreReadOncePerService()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = dir.filePath(QStringLiteral("calls.log"));
        // Set before the start so that the log also covers the first reads, which are the ones to
        // be counted.
        m_mock->logCallsTo(log);
        startMock(R"({"OnBattery": true})", display(kBattery, kDischarging, 80, 14400));
        QString error;
        SignalCounter delivered;
        // The empty path matches signals from whatever object of the service, so changes of the
        // daemon and of the display device are both counted.
        QVERIFY(m_client.connect(QStringLiteral("org.freedesktop.UPower"), QString(),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), &delivered,
            SLOT(seen(QDBusMessage))));
        // Once the connection has delivered the signals, a call on it that
        // the service answers comes after any it made in answer to them.
        const auto signalsTaken = [&](int count) {
            QTRY_COMPARE_WITH_TIMEOUT(delivered.count, count, 3000);
            // EnumerateDevices is chosen because it is no property read and so does not add to the
            // GetAll lines that the test counts.
            const QDBusMessage reply
                = m_client.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.UPower"), kDaemonPath,
                                    kDaemonInterface, QStringLiteral("EnumerateDevices")),
                    QDBus::Block, 3000);
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        };

        {
            // The block ends this source before the service is stopped. Otherwise it would read
            // the next service too and spoil the count.
            UPowerPowerSource source(m_client);
            QVERIFY(source.isAvailable());
            const int read = logged(log, "GetAll");
            // No further device has been added, so these two reads are the daemon's properties and
            // those of the display device.
            QCOMPARE(read, 2);
            for (int minutes = 1; minutes <= 3; ++minutes) {
                // Each round takes a minute's worth at 10 W out of the battery, giving 14340,
                // 14280 and 14220 s. The values differ, so each wait proves that a signal was
                // taken in, and the log shows that no read was needed for it.
                QVERIFY2(
                    m_mock->setDisplay({{"Energy", (14400 - 60 * minutes) * 10.0 / 3600}}, &error), qPrintable(error));
                QTRY_COMPARE_WITH_TIMEOUT(source.BatteryLifeTime(), 14400 - 60 * minutes, 3000);
            }
            QCOMPARE(logged(log, "GetAll"), read);
        }

        // A service without a display device refuses the load.
        m_mock->stop();
        // The first service's signals have been counted as well; starting from 0 makes the three
        // changes below exactly three.
        delivered.count = 0;
        startMock(R"({"OnBattery": true})");
        // The daemon still answers for itself, but reading the display device's properties now
        // fails, and that makes the source unavailable.
        QVERIFY2(m_mock->removeObject(QLatin1String(UPowerMock::kDisplayPath), &error), qPrintable(error));
        UPowerPowerSource source(m_client);
        QVERIFY(!source.isAvailable());
        // Taken after the failed load, as the mark to compare with: what matters is that the
        // number does not grow.
        const int refused = logged(log, "GetAll");
        // The service started with true, so each of the three values differs from the one before
        // and gives a real change with its own signal.
        for (const bool value : {false, true, false})
            QVERIFY2(m_mock->setProperty(kDaemonPath, kDaemonInterface, "OnBattery", value, &error), qPrintable(error));
        signalsTaken(3);
        QCOMPARE(logged(log, "GetAll"), refused);
        QVERIFY(!source.isAvailable());

        // Another process: read afresh.
        QVERIFY2(m_second->start(R"({"OnBattery": false})", &error), qPrintable(error));
        QVERIFY2(m_second->setDisplay(display(kBattery, kCharging, 33, 0), &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(source.isAvailable(), 3000);
        QCOMPARE(source.BatteryLifePercent(), 33);
    }

    // The files' smoothed draw starts over when they serve again after the
    // service: the draw of before is no guide to the one of now.
    void filesStartOverAfterTheService()
    {
        // Uses a folder of its own, because it needs energy and power files and changes them,
        // which the shared folder at 42 % must not see.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Truncating matters as a file is written twice: without it the rest of a longer old value
        // could remain behind a shorter new one.
        const auto write = [&](const QString &name, const QByteArray &value) {
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(name)).path()));
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(value + '\n');
        };
        // 50 Wh on battery at 60 W.
        for (const auto &[name, value] : {std::pair{"AC/type", "Mains"}, {"AC/online", "0"}, {"BAT0/type", "Battery"},
                 {"BAT0/status", "Discharging"}, {"BAT0/energy_now", "50000000"}, {"BAT0/energy_full", "100000000"},
                 {"BAT0/power_now", "60000000"}})
            write(QLatin1String(name), value);

        SystemPowerSource chosen(PowerSourceChoice::Automatic, std::make_unique<UPowerPowerSource>(m_client),
            std::make_unique<SysfsPowerSource>(dir.path()), "the files");
        // No service runs yet, so the files serve. Thirty readings let the smoothed draw settle at
        // 60 W, and 50 Wh then last 3000 s.
        for (int i = 0; i < 30; ++i)
            chosen.refresh();
        QCOMPARE(chosen.BatteryLifeTime(), 3000);

        startMock(R"({"OnBattery": true})", display(kBattery, kDischarging, 77, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(chosen.BatteryLifeTime(), 5000, 3000);
        // The draw falls to 10 W while the service is in use, so the files' source still remembers
        // 60 W when its turn comes again.
        write("BAT0/power_now", "10000000");
        m_mock->stop();
        QTRY_COMPARE_WITH_TIMEOUT(chosen.nameInUse(), QStringLiteral("the files"), 3000);
        // The files are read afresh after the change. 50 Wh at 10 W are 18000 s; if any of the old
        // 60 W were still blended in, the time would come out shorter.
        chosen.refresh();
        QCOMPARE(chosen.BatteryLifeTime(), 18000);
        QCOMPARE(chosen.drawWatts(), 10.0);
        QCOMPARE(test::readingDiffers(chosen), QString());
    }

    // A service that does not answer: a source made then gives up after its
    // timeout and the files serve; one that had read it goes on with what it
    // has, never asking the bus on a read. Once the service answers again
    // and sends a signal, it is read afresh.
    void hungService()
    {
        startMock(R"({"OnBattery": true})", display(kBattery, kDischarging, 80, 14400));
        UPowerPowerSource running(m_client, 300);
        QCOMPARE(running.BatteryLifePercent(), 80);

        // A stopped process keeps its connection and its name on the bus but answers nothing,
        // which is what sets a hung service apart from one that is gone.
        QCOMPARE(::kill(pid_t(m_mock->pid()), SIGSTOP), 0);
        QElapsedTimer made;
        made.start();
        auto late = std::make_unique<UPowerPowerSource>(m_client, 300);
        // Bounded by the timeout, not by the bus's default of 25 s.
        QVERIFY2(made.elapsed() < 5000, qPrintable(QString::number(made.elapsed())));
        QVERIFY(!late->isAvailable());
        QCOMPARE(late->BatteryLifePercent(), 255);
        // The chooser takes the source over in the next line. This plain pointer is kept to watch
        // it afterwards and is good only as long as chosen lives.
        UPowerPowerSource *lateSource = late.get();
        SystemPowerSource chosen(PowerSourceChoice::Automatic, std::move(late), files(), "the files");
        QCOMPARE(chosen.BatteryLifePercent(), 42);

        // Reads of the source that knows the values need no answer.
        QCOMPARE(running.BatteryLifePercent(), 80);
        QCOMPARE(running.BatteryLifeTime(), 14400);
        QCOMPARE(running.ACStatus(), 0);

        QCOMPARE(::kill(pid_t(m_mock->pid()), SIGCONT), 0);
        QString error;
        // The signal of this change is what makes the late source try again; a change of some
        // property is needed, as merely running on sends nothing.
        QVERIFY2(m_mock->setDisplay({{"Percentage", 81.0}}, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(lateSource->isAvailable(), 3000);
        // No wait here: as soon as the source is available again the chooser has to prefer it to
        // the files.
        QCOMPARE(chosen.BatteryLifePercent(), 81);
        QTRY_COMPARE_WITH_TIMEOUT(running.BatteryLifePercent(), 81, 3000);
    }

    // No bus at all: the source is never available, and the files serve.
    void missingBus()
    {
        const QString name = QStringLiteral("no-bus");
        {
            // The address names a socket that does not exist in the test's folder, so the
            // connection is never made. All values have to be unknown, without a crash or a wait.
            auto upower = std::make_unique<UPowerPowerSource>(
                QDBusConnection::connectToBus(QStringLiteral("unix:path=") + m_files.filePath("no-bus-here"), name));
            QVERIFY(!upower->isAvailable());
            QCOMPARE(upower->ACStatus(), 255);
            QCOMPARE(upower->BatteryLifePercent(), 255);
            QCOMPARE(upower->BatteryLifeTime(), -1);
            SystemPowerSource chosen(PowerSourceChoice::Automatic, std::move(upower), files(), "the files");
            QCOMPARE(chosen.BatteryLifePercent(), 42);
            QCOMPARE(chosen.nameInUse(), "the files");

            // A tick's new reading reaches the source in use.
            QFile capacity(m_files.filePath(QStringLiteral("BAT0/capacity")));
            QVERIFY(capacity.open(QIODevice::WriteOnly));
            capacity.write("43\n");
            // Closing writes out the buffered text; before that the source could find the file
            // empty, as opening it for writing has already cleared it.
            capacity.close();
            // The file has changed, but the value is still the old one: a source reads its files
            // on refresh(), not when it is asked for a value.
            QCOMPARE(chosen.BatteryLifePercent(), 42);
            chosen.refresh();
            QCOMPARE(chosen.BatteryLifePercent(), 43);
            // Puts the shared folder back to 42 %, on which tests that use files() depend in
            // whatever order they run.
            writeFilesAt42(m_files.path());
        }
        // Comes after the block, so that the source using this connection is gone before its name
        // is given up.
        QDBusConnection::disconnectFromBus(name);
    }
};

// Makes a main() with a QCoreApplication, which gives the event loop that D-Bus signals and the
// QTRY waits need without asking for a display. The moc output is included below because the
// Q_OBJECT classes are declared in a .cpp file and not in a header.
QTEST_GUILESS_MAIN(TestUPowerPowerSource)
#include "tst_upower_power_source.moc"
