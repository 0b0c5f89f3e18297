#include "platform/linux/sysfs_power_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ampelle;

namespace {

// Writes "supply/file=value" entries below root, one line per file as the
// kernel gives them.
void writeTree(const QString &root, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        QVERIFY2(equals > 0, qPrintable(entry));
        const QString path = root + QLatin1Char('/') + entry.left(equals);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(entry.mid(equals + 1).toUtf8() + '\n');
    }
}

} // namespace

class TestSysfsPowerSource : public QObject {
    Q_OBJECT

private slots:
    void readsSupplies_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<int>("ac");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seconds");

        const QStringList adapterOff{"AC/type=Mains", "AC/online=0"};
        const QStringList adapterOn{"AC/type=Mains", "AC/online=1"};
        // 30 of 60 Wh at 10 W: three hours.
        const QStringList halfFull{
            "BAT0/type=Battery", "BAT0/energy_now=30000000", "BAT0/energy_full=60000000", "BAT0/power_now=10000000"};

        QTest::newRow("discharging, energy files")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging"} << 0 << 50 << 10800;
        QTest::newRow("charging, charge files") << adapterOn
                + QStringList{"BAT0/type=Battery", "BAT0/status=Charging", "BAT0/charge_now=3000000",
                    "BAT0/charge_full=4000000", "BAT0/current_now=1500000", "BAT0/voltage_now=12000000"}
                                                << 1 << 75 << -1;
        QTest::newRow("capacity only") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/capacity=42"} << 0 << 42
                                       << -1;
        QTest::newRow("negative current_now") << adapterOff
                + QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/charge_now=2000000",
                    "BAT0/charge_full=4000000", "BAT0/current_now=-1000000", "BAT0/voltage_now=11000000"}
                                              << 0 << 50 << 7200;
        QTest::newRow("negative power_now")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/power_now=-10000000"} << 0 << 50
            << 10800;
        QTest::newRow("zero draw") << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/power_now=0"}
                                   << 0 << 50 << -1;
        QTest::newRow("draw just under 0.1 W")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/power_now=99999"} << 0 << 50 << -1;
        QTest::newRow("draw of 0.1 W") << adapterOff + halfFull
                + QStringList{"BAT0/status=Discharging", "BAT0/power_now=100000"}
                                       << 0 << 50 << 1080000;
        QTest::newRow("tiny current without a voltage") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/charge_now=2000000", "BAT0/charge_full=4000000", "BAT0/current_now=9999"}
                                                        << 0 << 50 << -1;
        QTest::newRow("current without a voltage") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/charge_now=2000000", "BAT0/charge_full=4000000", "BAT0/current_now=500000"}
                                                   << 0 << 50 << 14400;
        QTest::newRow("not charging at a charge limit, adapter online") << adapterOn
                + QStringList{"BAT0/type=Battery", "BAT0/status=Not charging", "BAT0/energy_now=48000000",
                    "BAT0/energy_full=60000000", "BAT0/power_now=0"} << 1
                                                                        << 80 << -1;
        QTest::newRow("status unknown, adapter online")
            << adapterOn + halfFull + QStringList{"BAT0/status=Unknown"} << 1 << 50 << -1;
        QTest::newRow("status unknown, adapter offline")
            << adapterOff + halfFull + QStringList{"BAT0/status=Unknown"} << 0 << 50 << 10800;
        QTest::newRow("charging while the adapter reads offline")
            << adapterOff + halfFull + QStringList{"BAT0/status=Charging"} << 0 << 50 << -1;
        QTest::newRow("discharging although the adapter is online")
            << adapterOn + halfFull + QStringList{"BAT0/status=Discharging"} << 1 << 50 << 10800;
        QTest::newRow("charging, no adapter listed") << halfFull + QStringList{"BAT0/status=Charging"} << 1 << 50 << -1;
        QTest::newRow("full, no adapter listed") << halfFull + QStringList{"BAT0/status=Full"} << 1 << 50 << -1;
        QTest::newRow("content above full size") << adapterOn
                + QStringList{"BAT0/type=Battery", "BAT0/status=Full", "BAT0/energy_now=61000000",
                    "BAT0/energy_full=60000000"} << 1
                                                 << 100 << -1;
        // 20 of 80 Wh and 20 of 20 Wh make 40 of 100; the idle second battery
        // adds its content but no draw: 40 Wh at 8 W.
        QTest::newRow("two batteries of different sizes") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/energy_now=20000000", "BAT0/energy_full=80000000", "BAT0/power_now=8000000", "BAT1/type=Battery",
            "BAT1/status=Unknown", "BAT1/energy_now=20000000", "BAT1/energy_full=20000000", "BAT1/power_now=0"}
                                                          << 0 << 40 << 18000;
        QTest::newRow("no battery") << QStringList{} << 255 << 255 << -1;
        QTest::newRow("adapter only, online") << adapterOn << 1 << 255 << -1;
        QTest::newRow("adapter only, offline") << adapterOff << 0 << 255 << -1;
        QTest::newRow("USB and wireless adapters, one online") << QStringList{"AC/type=Mains", "AC/online=0",
            "ucsi/type=USB", "ucsi/online=0", "pad/type=Wireless", "pad/online=1"}
                                                               << 1 << 255 << -1;
        QTest::newRow("device-scope battery alone")
            << QStringList{"mouse/type=Battery", "mouse/scope=Device", "mouse/status=Discharging", "mouse/capacity=30"}
            << 255 << 255 << -1;
        QTest::newRow("device-scope battery beside the system battery") << adapterOn
                + QStringList{"BAT0/type=Battery", "BAT0/status=Full", "BAT0/capacity=100", "mouse/type=Battery",
                    "mouse/scope=Device", "mouse/status=Discharging", "mouse/capacity=10"}
                                                                        << 1 << 100 << -1;
        QTest::newRow("device-scope charger online") << QStringList{"dock/type=USB", "dock/scope=Device",
            "dock/online=1", "BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=70"}
                                                     << 0 << 70 << -1;
        QTest::newRow("battery not present") << adapterOn + halfFull
                + QStringList{"BAT0/status=Full", "BAT1/type=Battery", "BAT1/present=0", "BAT1/capacity=0"}
                                             << 1 << 50 << -1;
        QTest::newRow("garbage and missing files") << QStringList{"AC/type=Mains", "AC/online=yes", "BAT0/type=Battery",
            "BAT0/status=Discharging", "BAT0/energy_now=abc", "BAT0/energy_full=60000000", "BAT0/capacity=64",
            "BAT0/power_now=", "BAT0/present=maybe"}
                                                   << 0 << 64 << -1;
        QTest::newRow("nothing readable")
            << QStringList{"AC/type=Mains", "BAT0/type=Battery", "BAT0/status=???", "BAT0/capacity=12.5"} << 255 << 255
            << -1;
        QTest::newRow("empty supply folder") << QStringList{"junk/type="} << 255 << 255 << -1;
        // The charge battery counts at its design voltage: 10 of 20 Wh at 5 W,
        // so 40 of 60 Wh at 10 W in all.
        QTest::newRow("energy and charge batteries") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/energy_now=30000000", "BAT0/energy_full=40000000", "BAT0/power_now=5000000", "BAT1/type=Battery",
            "BAT1/status=Discharging", "BAT1/charge_now=1000000", "BAT1/charge_full=2000000", "BAT1/current_now=500000",
            "BAT1/voltage_min_design=10000000", "BAT1/voltage_now=12000000"}
                                                     << 0 << 67 << 14400;
        // Without a voltage the units cannot meet: 75 % and 50 % average out.
        QTest::newRow("energy and charge batteries, no voltage") << QStringList{"BAT0/type=Battery",
            "BAT0/status=Discharging", "BAT0/energy_now=30000000", "BAT0/energy_full=40000000",
            "BAT0/power_now=5000000", "BAT1/type=Battery", "BAT1/status=Discharging", "BAT1/charge_now=1000000",
            "BAT1/charge_full=2000000", "BAT1/current_now=500000"}
                                                                 << 0 << 63 << -1;
        QTest::newRow("energy battery beside a capacity-only one")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=30000000",
                   "BAT0/energy_full=40000000", "BAT0/power_now=5000000", "BAT1/type=Battery", "BAT1/capacity=20"}
            << 0 << 48 << -1;
        QTest::newRow("time_to_empty_now")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/time_to_empty_now=5400"} << 0 << 50
            << 5400;
        QTest::newRow("time_to_empty_now while charging")
            << adapterOn + halfFull + QStringList{"BAT0/status=Charging", "BAT0/time_to_empty_now=5400"} << 1 << 50
            << -1;
        QTest::newRow("time_to_empty_now zero")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/time_to_empty_now=0"} << 0 << 50
            << 10800;
        QTest::newRow("time_to_empty_now beyond a week")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/time_to_empty_now=3932100"} << 0
            << 50 << 10800;
    }

    void readsSupplies()
    {
        QFETCH(QStringList, tree);
        QFETCH(int, ac);
        QFETCH(int, percent);
        QFETCH(int, seconds);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeTree(dir.path(), tree);
        SysfsPowerSource source(dir.path());
        QCOMPARE(int(source.ACStatus()), ac);
        QCOMPARE(int(source.BatteryLifePercent()), percent);
        QCOMPARE(int(source.BatteryLifeTime()), seconds);
    }

    void readsAfreshOnEveryRefresh()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeTree(dir.path(), {"AC/type=Mains", "AC/online=1", "BAT0/type=Battery", "BAT0/capacity=80"});
        SysfsPowerSource source(dir.path());
        QCOMPARE(int(source.ACStatus()), 1);
        QCOMPARE(int(source.BatteryLifePercent()), 80);

        writeTree(dir.path(), {"AC/online=0", "BAT0/capacity=79"});
        source.refresh();
        QCOMPARE(int(source.ACStatus()), 0);
        QCOMPARE(int(source.BatteryLifePercent()), 79);
    }

    void missingFolderGivesUnknowns()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SysfsPowerSource source(dir.filePath(QStringLiteral("absent")));
        QCOMPARE(source.ACStatus(), PowerSource::kUnknown);
        QCOMPARE(source.BatteryLifePercent(), PowerSource::kUnknown);
        QCOMPARE(source.BatteryLifeTime(), PowerSource::kUnknownTime);
    }

    void defaultFolderHonoursTheEnvironment()
    {
        const QByteArray saved = qgetenv("AMPELLE_POWER_SUPPLY_DIR");
        qputenv("AMPELLE_POWER_SUPPLY_DIR", "/tmp/elsewhere/power");
        const QString overridden = SysfsPowerSource::defaultFolder();
        qunsetenv("AMPELLE_POWER_SUPPLY_DIR");
        const QString standard = SysfsPowerSource::defaultFolder();
        qputenv("AMPELLE_POWER_SUPPLY_DIR", saved);

        QCOMPARE(overridden, QStringLiteral("/tmp/elsewhere/power"));
        QCOMPARE(standard, QStringLiteral("/sys/class/power_supply"));
    }
};

QTEST_GUILESS_MAIN(TestSysfsPowerSource)
#include "tst_sysfs_power_source.moc"
