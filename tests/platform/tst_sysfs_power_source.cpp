/*
 * Checks how SysfsPowerSource turns a folder of small text files into an adapter state, a charge
 * percentage, a time left, a draw, a wear figure and a list of other devices' batteries. Trees of
 * "supply/file=value" entries go either into a real temporary folder through writeTree, or into a
 * counting fake with its own clock through CountedSource. A refresh, or the first value asked for,
 * takes a reading, and the values asked for afterwards come from it; so a changed tree shows only
 * after the next refresh. The tests on real folders cover what the file system does, the ones on
 * the fake cover how often files are opened and read and how draws are smoothed over time.
 */
#include "platform/linux/sysfs/device_supplies.h"
#include "platform/linux/sysfs/supply_tree.h"
#include "platform/linux/sysfs/sysfs_power_source.h"
#include "support/fake_supply_files.h"
#include "support/power_reading.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <future>

using namespace ampelle;

namespace {

// Writes "supply/file=value" entries below root, one line per file as the
// kernel gives them.
void writeTree(const QString &root, const QStringList &entries)
{
    // Entries are written in order and a later one for the same file replaces the earlier. The
    // data tables rest on this: they append "BAT0/power_now=0" to a list that already gives
    // 10000000, and the battery then reads 0.
    for (const QString &entry : entries) {
        // The name ends at the first equals sign, so a value may hold further ones. A result of 0
        // would mean an entry without a name, -1 one without any sign; both fail the test.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        QVERIFY2(equals > 0, qPrintable(entry));
        const QString path = root + QLatin1Char('/') + entry.left(equals);
        // The supply's folder is made on the way, so the first entry of a supply creates it. Tests
        // that need a bare folder, such as the one with pipes, give it some harmless entry for
        // this.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // Truncate rewrites an existing file in place, so a descriptor held open on it sees the
        // new text. Replacing the file by another needs a rename instead, as in
        // realFolderChangesShowOnTheNextRefresh.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(entry.mid(equals + 1).toUtf8() + '\n');
    }
}

// A source over a fake folder that counts what the source asks of it.
struct CountedSource {
    // Builds the tree before the source exists, so the first reading already finds it. The object
    // must stay where it was built, because the source's clock refers back to it.
    explicit CountedSource(const std::vector<std::string> &tree)
    {
        auto made = std::make_unique<test::FakeSupplyFiles>("/ps");
        // The plain pointer is taken before the ownership moves into the source below; after the
        // move, made is null.
        files = made.get();
        files->write(tree);
        // The clock reads the now member at each call, so a test passes time by changing a number
        // and never has to sleep.
        source = std::make_unique<SysfsPowerSource>(QStringLiteral("/ps"), std::move(made), [this] { return now; });
    }

    // A monitor tick's use, two seconds after the last: one refresh, then
    // every value, some twice.
    void tick()
    {
        // Time moves before the refresh, so two readings in a row lie two seconds apart: 30 ticks
        // make a minute of readings, which the loops of 30 below count on.
        now += 2;
        source->refresh();
        // The second round asks for what was just given. If a value took a reading of its own, the
        // counts in oneReadingPerTick would rise above one per tick.
        for (int i = 0; i < 2; ++i) {
            source->ACStatus();
            source->BatteryLifePercent();
            source->BatteryLifeTime();
            source->drawWatts();
        }
    }

    // Not owned: the fake belongs to the source and lives as long as it does. Tests use this
    // pointer to change the tree and to look at the counts.
    test::FakeSupplyFiles *files = nullptr;
    std::unique_ptr<SysfsPowerSource> source;
    // In seconds, from an arbitrary start; the tests rely only on the steps between readings.
    double now = 1000;
};

// A mains adapter, a battery with energy files, one with charge files, and a
// wireless mouse's battery.
const std::vector<std::string> kTwoBatteries{"AC/type=Mains", "AC/online=0", "BAT0/type=Battery",
    "BAT0/status=Discharging", "BAT0/present=1", "BAT0/energy_now=30000000", "BAT0/energy_full=40000000",
    "BAT0/power_now=5000000", "BAT0/capacity=75", "BAT1/type=Battery", "BAT1/status=Discharging", "BAT1/present=1",
    "BAT1/charge_now=1000000", "BAT1/charge_full=2000000", "BAT1/current_now=500000",
    "BAT1/voltage_min_design=10000000", "BAT1/voltage_now=12000000", "BAT1/capacity=50", "mouse/type=Battery",
    "mouse/scope=Device", "mouse/status=Discharging", "mouse/capacity=30"};

// 40 Wh at 10 W on battery: four hours.
const std::vector<std::string> kFourHours{"AC/type=Mains", "AC/online=0", "BAT0/type=Battery",
    "BAT0/status=Discharging", "BAT0/energy_now=40000000", "BAT0/energy_full=80000000", "BAT0/power_now=10000000"};

} // namespace

// Qt Test runs the private slots by itself and takes the rows for a slot from the one of the same
// name with "_data" added, so the two must be renamed together. Most slots build their own folder
// or fake, and none leaves state in the class for another.
class TestSysfsPowerSource : public QObject {
    Q_OBJECT

private slots:
    // In the expected columns 255 is an unknown adapter state or percentage and -1 an unknown
    // time. Rows are put together from shared lists, and an entry added at the end overrides the
    // same file further up.
    void readsSupplies_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<int>("ac");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seconds");

        // Without a battery these give 0 and 1 for the adapter, as two rows below show. Beside a
        // battery they settle the adapter state whatever its status says.
        const QStringList adapterOff{"AC/type=Mains", "AC/online=0"};
        const QStringList adapterOn{"AC/type=Mains", "AC/online=1"};
        // 30 of 60 Wh at 10 W: three hours.
        const QStringList halfFull{
            "BAT0/type=Battery", "BAT0/energy_now=30000000", "BAT0/energy_full=60000000", "BAT0/power_now=10000000"};

        // Percentage and time come from different files: 30 of 60 Wh gives 50, and 30 Wh at 10 W
        // gives 3 h, or 10800 s.
        QTest::newRow("discharging, energy files")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging"} << 0 << 50 << 10800;
        // 3 of 4 Ah gives 75 without any need of the voltage. There is no time left to give while
        // the battery fills.
        QTest::newRow("charging, charge files") << adapterOn
                + QStringList{"BAT0/type=Battery", "BAT0/status=Charging", "BAT0/charge_now=3000000",
                    "BAT0/charge_full=4000000", "BAT0/current_now=1500000", "BAT0/voltage_now=12000000"}
                                                << 1 << 75 << -1;
        // A full size of 0 cannot be divided by, so the percentage falls back to the capacity
        // file's 55. The energy and the draw still make a time, 30 Wh at 10 W.
        QTest::newRow("energy_full 0 beside a capacity file") << adapterOff
                + QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=30000000",
                    "BAT0/energy_full=0", "BAT0/power_now=10000000", "BAT0/capacity=55"}
                                                              << 0 << 55 << 10800;
        // With no adapter listed, a discharging battery is enough to report 0 for the adapter. A
        // percentage alone, without content or draw, makes no time.
        QTest::newRow("capacity only") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/capacity=42"} << 0 << 42
                                       << -1;
        // The kernel's range is 0 to 100: beyond it the level is unknown,
        // neither full nor empty.
        for (const char *odd : {"255", "101", "-5"}) {
            QTest::addRow("capacity %s", odd) << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
                QStringLiteral("BAT0/capacity=%1").arg(QLatin1String(odd))}
                                              << 0 << 255 << -1;
        }
        QTest::newRow("capacity 100") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/capacity=100"} << 0 << 100
                                      << -1;
        // The out-of-range battery drops out of the average; counted in, it would make (255 + 40)
        // / 2, or about 148, instead of 40.
        QTest::newRow("a capacity of 255 beside one of 40") << QStringList{"BAT0/type=Battery",
            "BAT0/status=Discharging", "BAT0/capacity=255", "BAT1/type=Battery", "BAT1/status=Discharging",
            "BAT1/capacity=40"} << 0 << 40 << -1;
        // Some drivers give the current a minus sign while draining; the size alone counts, so 2
        // Ah at 1 A gives 2 h. The direction comes from the status.
        QTest::newRow("negative current_now") << adapterOff
                + QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/charge_now=2000000",
                    "BAT0/charge_full=4000000", "BAT0/current_now=-1000000", "BAT0/voltage_now=11000000"}
                                              << 0 << 50 << 7200;
        QTest::newRow("negative power_now")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/power_now=-10000000"} << 0 << 50
            << 10800;
        // A draw of 0 makes the time unknown rather than endless, and leaves the percentage alone.
        QTest::newRow("zero draw") << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/power_now=0"}
                                   << 0 << 50 << -1;
        // The smallest draw taken as real is 100000 µW: one microwatt less gives no time, while
        // the next row's 30 Wh at 0.1 W gives 300 h, or 1080000 s.
        QTest::newRow("draw just under 0.1 W")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/power_now=99999"} << 0 << 50 << -1;
        QTest::newRow("draw of 0.1 W") << adapterOff + halfFull
                + QStringList{"BAT0/status=Discharging", "BAT0/power_now=100000"}
                                       << 0 << 50 << 1080000;
        // Without a voltage the draw cannot be put in watts, so currents need a lower bound of
        // their own. 9999 µA falls under it, though 2 Ah at that current would last some 200 h.
        QTest::newRow("tiny current without a voltage") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/charge_now=2000000", "BAT0/charge_full=4000000", "BAT0/current_now=9999"}
                                                        << 0 << 50 << -1;
        // Charge over current needs no voltage: 2 Ah at 0.5 A is 4 h. With a single battery the
        // time can be reckoned in these units throughout.
        QTest::newRow("current without a voltage") << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/charge_now=2000000", "BAT0/charge_full=4000000", "BAT0/current_now=500000"}
                                                   << 0 << 50 << 14400;
        // 48 of 60 Wh gives 80. The battery stands still on mains, so no time is given;
        // chargeLimit looks at the same state together with a threshold file.
        QTest::newRow("not charging at a charge limit, adapter online") << adapterOn
                + QStringList{"BAT0/type=Battery", "BAT0/status=Not charging", "BAT0/energy_now=48000000",
                    "BAT0/energy_full=60000000", "BAT0/power_now=0"} << 1
                                                                        << 80 << -1;
        // A status of Unknown leaves it to the adapter whether the battery counts as draining.
        // Here it is online and no time is given; in the next row the same battery with the
        // adapter offline lasts 10800 s.
        QTest::newRow("status unknown, adapter online")
            << adapterOn + halfFull + QStringList{"BAT0/status=Unknown"} << 1 << 50 << -1;
        QTest::newRow("status unknown, adapter offline")
            << adapterOff + halfFull + QStringList{"BAT0/status=Unknown"} << 0 << 50 << 10800;
        // The two sources of truth disagree and each keeps its own say: the adapter file decides
        // the adapter state, 0, and the battery's status suppresses the time.
        QTest::newRow("charging while the adapter reads offline")
            << adapterOff + halfFull + QStringList{"BAT0/status=Charging"} << 0 << 50 << -1;
        // A weak charger can leave the battery draining while it is plugged in, so the time
        // follows the status and is given although the adapter state is 1.
        QTest::newRow("discharging although the adapter is online")
            << adapterOn + halfFull + QStringList{"BAT0/status=Discharging"} << 1 << 50 << 10800;
        // With no adapter in the folder the state is inferred: a battery that charges, or in the
        // next row is full, stands for mains power.
        QTest::newRow("charging, no adapter listed") << halfFull + QStringList{"BAT0/status=Charging"} << 1 << 50 << -1;
        QTest::newRow("full, no adapter listed") << halfFull + QStringList{"BAT0/status=Full"} << 1 << 50 << -1;
        // 61 of 60 Wh would come to 102 %; the result is held at 100.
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
        // An empty folder is unknown in every respect, not an adapter that is off or a battery
        // that is empty.
        QTest::newRow("no battery") << QStringList{} << 255 << 255 << -1;
        QTest::newRow("adapter only, online") << adapterOn << 1 << 255 << -1;
        QTest::newRow("adapter only, offline") << adapterOff << 0 << 255 << -1;
        // The type decides what counts as an adapter, not the folder's name, and one online among
        // several is enough for 1.
        QTest::newRow("USB and wireless adapters, one online") << QStringList{"AC/type=Mains", "AC/online=0",
            "ucsi/type=USB", "ucsi/online=0", "pad/type=Wireless", "pad/online=1"}
                                                               << 1 << 255 << -1;
        // The mouse's Discharging status must not be taken for the machine's: without the scope
        // check this row would give 0 and 30.
        QTest::newRow("device-scope battery alone")
            << QStringList{"mouse/type=Battery", "mouse/scope=Device", "mouse/status=Discharging", "mouse/capacity=30"}
            << 255 << 255 << -1;
        // Averaging the mouse in would give (100 + 10) / 2 = 55 instead of 100.
        QTest::newRow("device-scope battery beside the system battery") << adapterOn
                + QStringList{"BAT0/type=Battery", "BAT0/status=Full", "BAT0/capacity=100", "mouse/type=Battery",
                    "mouse/scope=Device", "mouse/status=Discharging", "mouse/capacity=10"}
                                                                        << 1 << 100 << -1;
        // A charger that belongs to a device says nothing of the machine's supply, so its online=1
        // is passed over and the draining battery gives 0.
        QTest::newRow("device-scope charger online") << QStringList{"dock/type=USB", "dock/scope=Device",
            "dock/online=1", "BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=70"}
                                                     << 0 << 70 << -1;
        // An empty bay still has a folder. Its capacity of 0 would otherwise halve the result, (50
        // + 0) / 2 = 25.
        QTest::newRow("battery not present") << adapterOn + halfFull
                + QStringList{"BAT0/status=Full", "BAT1/type=Battery", "BAT1/present=0", "BAT1/capacity=0"}
                                             << 1 << 50 << -1;
        // Each unusable file counts as missing by itself: "yes" leaves the adapter state to the
        // battery's status, "abc" leaves the percentage to the capacity file, and "maybe" does not
        // make the battery absent. The empty power_now leaves no draw to reckon a time with.
        QTest::newRow("garbage and missing files") << QStringList{"AC/type=Mains", "AC/online=yes", "BAT0/type=Battery",
            "BAT0/status=Discharging", "BAT0/energy_now=abc", "BAT0/energy_full=60000000", "BAT0/capacity=64",
            "BAT0/power_now=", "BAT0/present=maybe"}
                                                   << 0 << 64 << -1;
        // Half-readable numbers are refused whole: "12.5" becomes neither 12 nor 13. A status that
        // is not known says nothing of the adapter either.
        QTest::newRow("nothing readable")
            << QStringList{"AC/type=Mains", "BAT0/type=Battery", "BAT0/status=???", "BAT0/capacity=12.5"} << 255 << 255
            << -1;
        // A supply whose type is empty is left out, so the folder reads like an empty one.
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
        // The second battery gives no content to weigh by, so the percentages are averaged
        // plainly: (75 + 20) / 2 = 47.5, rounded up to 48. With one content unknown, a time for
        // the whole pack is not given.
        QTest::newRow("energy battery beside a capacity-only one")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=30000000",
                   "BAT0/energy_full=40000000", "BAT0/power_now=5000000", "BAT1/type=Battery", "BAT1/capacity=20"}
            << 0 << 48 << -1;
        // The driver's own time is the rate of the moment's: the program's own
        // estimate wins, and the driver's serves where there is none.
        QTest::newRow("time_to_empty_now beside energy and draw")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/time_to_empty_now=5400"} << 0 << 50
            << 10800;
        // The file with the draw is left out here, so there is nothing to reckon with and the
        // driver's 5400 s passes through unchanged.
        QTest::newRow("time_to_empty_now without a draw") << adapterOff
                + QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=30000000",
                    "BAT0/energy_full=60000000", "BAT0/time_to_empty_now=5400"}
                                                          << 0 << 50 << 5400;
        // The driver's figure is about emptying, so it is ignored as long as the battery fills,
        // even though the file is there.
        QTest::newRow("time_to_empty_now while charging")
            << adapterOn + halfFull + QStringList{"BAT0/status=Charging", "BAT0/time_to_empty_now=5400"} << 1 << 50
            << -1;
        QTest::newRow("time_to_empty_now zero")
            << adapterOff + halfFull + QStringList{"BAT0/status=Discharging", "BAT0/time_to_empty_now=0"} << 0 << 50
            << 10800;
        // 3932100 s is more than 45 days. As energy and draw are both known, the 30 Wh at 10 W
        // decide here too.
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
        // No refresh comes before this: the first value asked for takes the reading, and the two
        // after it are answered from the same one.
        QCOMPARE(int(source.ACStatus()), ac);
        QCOMPARE(int(source.BatteryLifePercent()), percent);
        QCOMPARE(int(source.BatteryLifeTime()), seconds);
        // Taken together, the same values.
        QCOMPARE(test::readingDiffers(source), QString());
    }

    // The files are rewritten in place here, so this covers only the values; replaced, added and
    // removed files follow in the next test.
    void readsAfreshOnEveryRefresh()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeTree(dir.path(), {"AC/type=Mains", "AC/online=1", "BAT0/type=Battery", "BAT0/capacity=80"});
        SysfsPowerSource source(dir.path());
        QCOMPARE(int(source.ACStatus()), 1);
        QCOMPARE(int(source.BatteryLifePercent()), 80);

        // Only the changed files are given; the types written before stay as they are.
        writeTree(dir.path(), {"AC/online=0", "BAT0/capacity=79"});
        source.refresh();
        QCOMPARE(int(source.ACStatus()), 0);
        QCOMPARE(int(source.BatteryLifePercent()), 79);
    }

    // In a real folder, a file replaced by another (as a test or a tool
    // writes one at once), a file that appears, and a supply that goes and
    // comes back are all read on the next refresh.
    void realFolderChangesShowOnTheNextRefresh()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeTree(dir.path(),
            {"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=80"});
        SysfsPowerSource source(dir.path());
        QCOMPARE(int(source.BatteryLifePercent()), 80);

        // Writes "file.new" beside the target and renames it over the target. The name then leads
        // to another file while a descriptor held from before still leads to the old one, so a
        // source that kept reading its open file would go on showing the old value.
        const auto replace = [&](const QString &file, const QByteArray &value) {
            const QString path = dir.filePath(file);
            writeTree(dir.path(), {file + QStringLiteral(".new=") + QString::fromLatin1(value)});
            QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                        QFile::encodeName(path).constData())
                == 0);
        };
        // Three replacements in a row, since noticing the first one is not enough: the file opened
        // in its place has to be watched in turn.
        for (const QByteArray &online : {QByteArray("1"), QByteArray("0"), QByteArray("1")}) {
            replace(QStringLiteral("AC/online"), online);
            source.refresh();
            QCOMPARE(int(source.ACStatus()), online.toInt());
        }
        replace(QStringLiteral("BAT0/capacity"), "79");
        source.refresh();
        QCOMPARE(int(source.BatteryLifePercent()), 79);

        // The new files take precedence over the capacity file: 10 of 50 Wh is 20 %, although
        // capacity still says 79.
        writeTree(dir.path(), {"BAT0/energy_now=10000000", "BAT0/energy_full=50000000"});
        source.refresh();
        QCOMPARE(int(source.BatteryLifePercent()), 20);

        // Files held open can outlive their folder, so the source has to notice that the supply
        // itself is gone instead of reading on.
        QVERIFY(QDir(dir.filePath(QStringLiteral("BAT0"))).removeRecursively());
        source.refresh();
        QCOMPARE(int(source.BatteryLifePercent()), int(PowerSource::kUnknown));
        // The supply returns without its energy files. A value kept from its earlier life would
        // still show 20.
        writeTree(dir.path(), {"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=33"});
        source.refresh();
        QCOMPARE(int(source.BatteryLifePercent()), 33);
        // One more replacement shows that the files of the returned supply are followed like those
        // of the first.
        replace(QStringLiteral("BAT0/capacity"), "32");
        source.refresh();
        QCOMPARE(int(source.BatteryLifePercent()), 32);
    }

    // Each tick lists the folder once and reads each value it needs once,
    // from files opened on the first reading; the values asked for after
    // the refresh come from that one reading.
    void oneReadingPerTick()
    {
        // 30 of 40 Wh and, at the design voltage of 10 V, 10 of 20 Wh make 40 of 60, so 67 %. The
        // draws of 5 W each make 10 W, and 40 Wh at that last 4 h.
        CountedSource c(kTwoBatteries);
        c.tick();
        QCOMPARE(int(c.source->ACStatus()), 0);
        QCOMPARE(int(c.source->BatteryLifePercent()), 67);
        QCOMPARE(int(c.source->BatteryLifeTime()), 14400);

        // The first tick opens the files and reads the sizes, so it must not be in the counts;
        // what follows is the steady state.
        c.files->resetCounts();
        const int ticks = 5;
        // The five ticks have to stay short of the next regular reading of the sizes and of the
        // mouse, or the counts below would include those as well.
        for (int i = 0; i < ticks; ++i)
            c.tick();
        QCOMPARE(c.files->lists, ticks);
        // Nothing opened again, and so no missing file tried again.
        QCOMPARE(c.files->totalOpens(), 0);
        // AC: online. BAT0: status, present, energy_now, power_now. BAT1:
        // status, present, charge_now, current_now. The sizes were read with
        // the first tick. Nothing of the mouse.
        QCOMPARE(c.files->totalReads(), 9 * ticks);
        // Each of these is either settled by another file or not due yet: capacity is not needed
        // beside energy or charge files, and voltage_now not beside a design voltage.
        for (const char *unread : {"BAT0/capacity", "BAT1/capacity", "BAT1/voltage_now", "AC/type", "BAT0/type",
                 "BAT0/energy_full", "BAT1/charge_full", "BAT1/voltage_min_design", "BAT0/energy_full_design",
                 "BAT0/cycle_count", "BAT1/charge_full_design", "BAT1/cycle_count"})
            QCOMPARE(c.files->reads[unread], 0);
    }

    // The wear: the full sizes over the design sizes, summed as energy over
    // the batteries, and the cycles; no health where a design is missing
    // or makes no sense.
    void health_data()
    {
        // The percentage is compared in every row, while fullWh and cycles count only where the
        // health is known; in the other rows their columns are mere fillers.
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("fullWh");
        QTest::addColumn<int>("cycles");

        // 43.5 Wh is left of the full size. Against a design of 50 Wh that is 87 %.
        const QStringList energy{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=30000000",
            "BAT0/energy_full=43500000", "BAT0/power_now=10000000"};
        const QStringList charge{"BAT1/type=Battery", "BAT1/status=Discharging", "BAT1/charge_now=1000000",
            "BAT1/charge_full=2000000", "BAT1/current_now=500000", "BAT1/voltage_min_design=10000000"};

        QTest::newRow("energy, with cycles")
            << energy + QStringList{"BAT0/energy_full_design=50000000", "BAT0/cycle_count=312"} << 87 << 43.5 << 312;
        // A count of 0 is reported as -1, the same as a missing file, and does not keep the wear
        // itself from being given.
        QTest::newRow("energy, cycles 0 are unknown")
            << energy + QStringList{"BAT0/energy_full_design=50000000", "BAT0/cycle_count=0"} << 87 << 43.5 << -1;
        QTest::newRow("energy, no cycle file")
            << energy + QStringList{"BAT0/energy_full_design=50000000"} << 87 << 43.5 << -1;
        // 2 Ah at 10 V are 20 Wh, against a design of 25 Wh: 80 %. The full size is reported in Wh
        // for charge batteries too.
        QTest::newRow("charge at the design voltage")
            << charge + QStringList{"BAT1/charge_full_design=2500000", "BAT1/cycle_count=40"} << 80 << 20.0 << 40;
        // The sizes are summed before dividing: 63.5 of 75 Wh is 84.7, rounded to 85. The cycles
        // are not summed: the pack shows 300, neither 340 nor the mean of 170.
        QTest::newRow("two batteries count as one pack") << energy + charge
                + QStringList{"BAT0/energy_full_design=50000000", "BAT1/charge_full_design=2500000",
                    "BAT0/cycle_count=300", "BAT1/cycle_count=40"}
                                                         << 85 << 63.5 << 300;
        QTest::newRow("no design") << energy + QStringList{"BAT0/cycle_count=312"} << -1 << 0.0 << -1;
        QTest::newRow("design 0") << energy + QStringList{"BAT0/energy_full_design=0"} << -1 << 0.0 << -1;
        QTest::newRow("design that is no number")
            << energy + QStringList{"BAT0/energy_full_design=lots"} << -1 << 0.0 << -1;
        // 43.5 of 20 Wh would be over 217 %, so no percentage is given rather than one cut down to
        // 100.
        QTest::newRow("full far above its design")
            << energy + QStringList{"BAT0/energy_full_design=20000000"} << -1 << 43.5 << -1;
        // The first battery alone would give 87 %, but that would pass for the state of the whole
        // pack, so one missing design makes it unknown.
        QTest::newRow("one of two without a design")
            << energy + charge + QStringList{"BAT0/energy_full_design=50000000"} << -1 << 0.0 << -1;
    }

    void health()
    {
        QFETCH(QStringList, tree);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeTree(dir.path(), QStringList{"AC/type=Mains", "AC/online=0"} + tree);
        SysfsPowerSource source(dir.path());
        source.refresh();
        const BatteryHealth health = source.health();
        QTEST(health.percent(), "percent");
        QFETCH(double, fullWh);
        // Without this condition the filler values of the unknown rows would be compared as if
        // they were expected results.
        if (health.known())
            QCOMPARE(health.fullWh, fullWh);
        if (health.known())
            QTEST(health.cycles, "cycles");
        // The health is also part of the combined reading, and both ways must give the same.
        QCOMPARE(source.reading().health, health);
    }

    // A battery that wears shows it within a minute of readings, as its
    // other sizes do.
    void healthFollowsTheSizes()
    {
        // 45 of 50 Wh is 90 %. After the change below 44 of 50 Wh is 88 %, so a size that was not
        // read again shows at once in the comparison.
        CountedSource c({"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/energy_now=30000000", "BAT0/energy_full=45000000", "BAT0/power_now=10000000",
            "BAT0/energy_full_design=50000000", "BAT0/cycle_count=99"});
        c.tick();
        QCOMPARE(c.source->health().percent(), 90);
        QCOMPARE(c.source->health().cycles, 99);
        c.files->write({"BAT0/energy_full=44000000", "BAT0/cycle_count=100"});
        c.files->resetCounts();
        // The status stays the same, so only the regular round can bring the new sizes. This many
        // ticks hold exactly one such round, as the two counts of 1 at the end confirm.
        for (int i = 0; i < SupplyTree::kSizesEvery; ++i)
            c.tick();
        QCOMPARE(c.source->health().percent(), 88);
        QCOMPARE(c.source->health().cycles, 100);
        QCOMPARE(c.files->reads["BAT0/energy_full_design"], 1);
        QCOMPARE(c.files->reads["BAT0/cycle_count"], 1);
    }

    // A battery's sizes are read again when its status changes, at once,
    // and otherwise once a minute of readings.
    void sizesFollowAStatusChangeAtOnceAndOthersWithinAMinute()
    {
        CountedSource c({"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/energy_now=30000000", "BAT0/energy_full=60000000", "BAT0/power_now=10000000"});
        c.tick();
        QCOMPARE(int(c.source->BatteryLifePercent()), 50);

        // A full charge recalibrates the size; the status says so.
        c.files->write({"BAT0/status=Full", "BAT0/energy_now=40000000", "BAT0/energy_full=40000000"});
        // One tick must do: 40 of 40 Wh is 100 %, while the new content over the old size of 60 Wh
        // would show 67.
        c.tick();
        QCOMPARE(int(c.source->BatteryLifePercent()), 100);

        // Without a change of status the new size shows within a minute.
        c.files->write({"BAT0/energy_full=80000000"});
        c.files->resetCounts();
        int ticks = 0;
        // Waits for 40 of 80 Wh to show as 50 %. The limit of one tick more than allowed ends the
        // loop if the size never arrives, and lets the check below tell late from never.
        while (c.source->BatteryLifePercent() != 50 && ticks < SupplyTree::kSizesEvery + 1) {
            c.tick();
            ++ticks;
        }
        QCOMPARE(int(c.source->BatteryLifePercent()), 50);
        QVERIFY2(ticks <= SupplyTree::kSizesEvery, qPrintable(QString::number(ticks)));
        // One read over the whole wait shows that the size came with the regular round and was not
        // polled on each tick.
        QCOMPARE(c.files->reads["BAT0/energy_full"], 1);
    }

    // A Device-scope battery is read when it appears and then once a minute,
    // never on every tick: for the kernel's HID batteries each read is a
    // request to the device. Any other Device-scope supply, no further than
    // its type and scope.
    void deviceSuppliesAreReadOnceAMinute()
    {
        // A copy is extended, as the shared tree must stay as it is for other tests. The dock is
        // given online and status files so that leaving them alone can be seen.
        std::vector<std::string> tree = kTwoBatteries;
        tree.insert(tree.end(),
            {"dock/type=USB", "dock/scope=Device", "dock/online=1", "dock/status=Charging",
                "mouse/model_name=MX Anywhere"});
        CountedSource c(tree);
        for (int i = 0; i < 3; ++i)
            c.tick();
        // Sorted, because the order in which the files are asked for is not part of what is
        // checked.
        std::vector<std::string> touched = c.files->touched("dock");
        std::sort(touched.begin(), touched.end());
        QCOMPARE(touched, (std::vector<std::string>{"scope", "type"}));
        touched = c.files->touched("mouse");
        std::sort(touched.begin(), touched.end());
        QCOMPARE(touched, (std::vector<std::string>{"capacity", "model_name", "scope", "status", "type"}));
        // Three ticks have passed, yet each file was opened once: the mouse was read when it
        // appeared and not again.
        for (const char *file : {"mouse/type", "mouse/capacity", "mouse/status", "mouse/model_name"})
            QCOMPARE(c.files->opens[file], 1);

        c.files->write({"mouse/capacity=25"});
        // Starts at the three ticks already made, so that the count is that of all ticks since the
        // source was built.
        int ticks = 3;
        // The percentage may also be absent, which differs from 30 and ends the loop too. Twice
        // the interval is a limit against waiting for ever.
        while (c.source->deviceBatteries().devices.at(0).percent == 30 && ticks < 2 * DeviceSupplies::kReadEvery) {
            c.tick();
            ++ticks;
        }
        // The first reading was on tick 1 and the next is due kReadEvery ticks later, hence the
        // one added. An earlier reading would fail this as much as a later one.
        QCOMPARE(ticks, DeviceSupplies::kReadEvery + 1);
        // The capacity is opened anew for each reading, here for the second time, while the model
        // and the types are settled by the first and not looked at again.
        QCOMPARE(c.files->opens["mouse/capacity"], 2);
        QCOMPARE(c.files->opens["mouse/model_name"], 1);
        for (const char *device : {"mouse", "dock"})
            QCOMPARE(c.files->opens[std::string(device) + "/type"], 1);
        // An adapter gives only whether it is online.
        std::vector<std::string> adapter = c.files->touched("AC");
        // The list includes scope although the tree has no such file for the adapter, so a file
        // that was only asked for counts as touched as well.
        std::sort(adapter.begin(), adapter.end());
        QCOMPARE(adapter, (std::vector<std::string>{"online", "scope", "type"}));
    }

    void suppliesComeAndGoBetweenTicks()
    {
        CountedSource c(
            {"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=80"});
        c.tick();
        QCOMPARE(int(c.source->BatteryLifePercent()), 80);
        // The number of files held open with one battery, to be compared once the second has come
        // and gone.
        const int openAlone = c.files->openFiles();

        c.files->write({"BAT1/type=Battery", "BAT1/status=Discharging", "BAT1/capacity=40"});
        c.tick();
        // Both give only a capacity, so the plain average applies: (80 + 40) / 2 = 60.
        QCOMPARE(int(c.source->BatteryLifePercent()), 60);

        // The battery that went lets go of its files.
        c.files->removeSupply("BAT1");
        c.tick();
        QCOMPARE(int(c.source->BatteryLifePercent()), 80);
        // A source that forgot the supply but kept its files would hold more than at the start,
        // and would grow with every battery plugged in and out.
        QCOMPARE(c.files->openFiles(), openAlone);

        // Back under the same name, it is another supply, read from its type on.
        c.files->write({"BAT1/type=Mains", "BAT1/online=1"});
        // Cleared so that the single open of the type below can only come from the return under
        // the old name.
        c.files->resetCounts();
        c.tick();
        QCOMPARE(c.files->opens["BAT1/type"], 1);
        // The name now belongs to an online adapter, which wins over AC/online=0. Treated as the
        // battery it used to be, it would leave the state at 0.
        QCOMPARE(int(c.source->ACStatus()), 1);

        // A file that appears in a supply's folder is found on the next tick.
        c.files->write({"BAT0/energy_now=10000000", "BAT0/energy_full=50000000"});
        // 10 of 50 Wh takes over from the capacity of 80. Once energy_now is removed again below,
        // the percentage cannot be reckoned and the capacity returns.
        c.tick();
        QCOMPARE(int(c.source->BatteryLifePercent()), 20);
        c.files->removeFile("BAT0", "energy_now");
        c.tick();
        QCOMPARE(int(c.source->BatteryLifePercent()), 80);
    }

    // A folder as the kernel lays it out: two batteries of the machine, a
    // mouse's and a game controller's HID batteries and a pen's that tells
    // only a coarse level. The machine's values are over its batteries
    // alone; the others come and go with their folders.
    void otherBatteriesOfARealFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The machine's batteries come once with the scope System and once without a scope; both
        // count as its own. The odd folder names with colons are written as they would stand in
        // the kernel's folder.
        writeTree(dir.path(),
            {"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/scope=System", "BAT0/status=Discharging",
                "BAT0/energy_now=30000000", "BAT0/energy_full=40000000", "BAT1/type=Battery", "BAT1/status=Charging",
                "BAT1/capacity=50", "hid-00:1f:20:aa:bb:cc-battery/type=Battery",
                "hid-00:1f:20:aa:bb:cc-battery/scope=Device", "hid-00:1f:20:aa:bb:cc-battery/status=Discharging",
                "hid-00:1f:20:aa:bb:cc-battery/capacity=40",
                "hid-00:1f:20:aa:bb:cc-battery/model_name=Wireless Mouse M185",
                "sony_controller_battery_a0:ab:51:00:00:01/type=Battery",
                "sony_controller_battery_a0:ab:51:00:00:01/scope=Device",
                "sony_controller_battery_a0:ab:51:00:00:01/status=Charging",
                "sony_controller_battery_a0:ab:51:00:00:01/capacity=85", "wacom_battery_0/type=Battery",
                "wacom_battery_0/scope=Device", "wacom_battery_0/status=Discharging",
                "wacom_battery_0/capacity_level=Low"});
        SysfsPowerSource source(dir.path());
        source.refresh();
        // The plain average of the two: the second gives only its capacity.
        QCOMPARE(int(source.BatteryLifePercent()), 63);
        // BAT1 charges, but the listed adapter is offline, and its file has the last word.
        QCOMPARE(int(source.ACStatus()), 0);

        // Held by reference and used up to the next refresh only; after that the list is asked for
        // again.
        const DeviceBatteries &batteries = source.deviceBatteries();
        QCOMPARE(batteries.system.size(), std::size_t(2));
        QCOMPARE(batteries.system[0].id, std::string("BAT0"));
        QCOMPARE(batteries.system[0].percent, std::optional<int>(75));
        QVERIFY(!batteries.system[0].charging);
        QCOMPARE(batteries.system[1].percent, std::optional<int>(50));
        QVERIFY(batteries.system[1].charging);

        // The checks go by position: the list comes in the order of the folder names, and the
        // mouse that returns further down takes index 0 again.
        QCOMPARE(batteries.devices.size(), std::size_t(3));
        const DeviceBattery &mouse = batteries.devices[0];
        QCOMPARE(int(mouse.kind), int(DeviceKind::Mouse));
        QCOMPARE(mouse.model, std::string("Wireless Mouse M185"));
        QCOMPARE(mouse.percent, std::optional<int>(40));
        QVERIFY(!mouse.charging);
        const DeviceBattery &controller = batteries.devices[1];
        QCOMPARE(int(controller.kind), int(DeviceKind::GameController));
        QCOMPARE(controller.percent, std::optional<int>(85));
        QVERIFY(controller.charging);
        const DeviceBattery &pen = batteries.devices[2];
        QCOMPARE(int(pen.kind), int(DeviceKind::Tablet));
        // A pen with only a capacity_level gets no made-up percentage; the coarse level is kept in
        // a field of its own.
        QCOMPARE(pen.percent, std::nullopt);
        QCOMPARE(int(pen.level), int(CoarseLevel::Low));

        // One battery of the machine needs no line of its own; the mouse
        // switched off goes at the next reading.
        QVERIFY(QDir(dir.filePath(QStringLiteral("BAT1"))).removeRecursively());
        QVERIFY(QDir(dir.filePath(QStringLiteral("hid-00:1f:20:aa:bb:cc-battery"))).removeRecursively());
        source.refresh();
        // BAT0 is still there and still makes the 75 % below, but the list for the machine is
        // filled only when there is more than one battery to tell apart.
        QCOMPARE(source.deviceBatteries().system.size(), std::size_t(0));
        QCOMPARE(source.deviceBatteries().devices.size(), std::size_t(2));
        QCOMPARE(source.deviceBatteries().devices[0].id, std::string("sony_controller_battery_a0:ab:51:00:00:01"));
        QCOMPARE(int(source.BatteryLifePercent()), 75);

        // Paired again, it is read at once.
        writeTree(dir.path(),
            {"hid-00:1f:20:aa:bb:cc-battery/type=Battery", "hid-00:1f:20:aa:bb:cc-battery/scope=Device",
                "hid-00:1f:20:aa:bb:cc-battery/capacity=39"});
        // A single refresh must suffice: a returning device is new and does not wait for the round
        // that known devices are read in.
        source.refresh();
        QCOMPARE(source.deviceBatteries().devices.size(), std::size_t(3));
        QCOMPARE(source.deviceBatteries().devices[0].percent, std::optional<int>(39));
        // This time no model_name was written. The kind falls to Other, so neither the model nor
        // the kind was kept from before.
        QCOMPARE(int(source.deviceBatteries().devices[0].kind), int(DeviceKind::Other));
    }

    void deviceKindFromNameAndModel_data()
    {
        // The kind is worked out from the folder name and the model together; either may be the
        // one that tells.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("kind");
        QTest::newRow("mouse by model") << "hid-aa-battery"
                                        << "Bluetooth Mouse M557" << int(DeviceKind::Mouse);
        QTest::newRow("keyboard by model") << "hid-bb-battery"
                                           << "Magic Keyboard" << int(DeviceKind::Keyboard);
        // Neither the name nor the model says "mouse" here, and yet the kind is Mouse. In the next
        // row a similar name comes with "Keyboard" in the model, and the model decides.
        QTest::newRow("Logitech receiver") << "hidpp_battery_0"
                                           << "MX Master 3" << int(DeviceKind::Mouse);
        QTest::newRow("Logitech keyboard") << "hidpp_battery_1"
                                           << "K380 Keyboard" << int(DeviceKind::Keyboard);
        // With an empty model the folder name alone has to do, here and in the row after.
        QTest::newRow("PlayStation") << "ps-controller-battery-a0:ab"
                                     << "" << int(DeviceKind::GameController);
        QTest::newRow("Wacom") << "wacom_battery_0"
                               << "" << int(DeviceKind::Tablet);
        QTest::newRow("headset") << "hid-cc-battery"
                                 << "Arctis Headset" << int(DeviceKind::Headset);
        QTest::newRow("nothing to tell") << "hid-dd-battery"
                                         << "" << int(DeviceKind::Other);
    }

    void deviceKindFromNameAndModel()
    {
        QFETCH(QString, name);
        QFETCH(QString, model);
        QFETCH(int, kind);
        QCOMPARE(int(DeviceSupplies::kindOf(name.toStdString(), model.toStdString())), kind);
    }

    // Without this a caller that forgets to refresh would get unknowns. The list count stays at 1
    // over the second value, so the reading is taken once and kept.
    void firstValueBeforeAnyRefreshTakesAReading()
    {
        CountedSource c(kFourHours);
        QCOMPARE(int(c.source->BatteryLifeTime()), 14400);
        QCOMPARE(c.files->lists, 1);
        QCOMPARE(int(c.source->ACStatus()), 0);
        QCOMPARE(c.files->lists, 1);
    }

    // A pipe in the tree, which nothing writes to, would hold a blocking open
    // or read for ever; the reading goes on without its value.
    void pipeInTheTreeDoesNotHoldTheReading()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // mkfifo does not create folders, so the entries have to come first. BAT1/capacity is
        // there for its folder, and would pull the percentage down to (50 + 10) / 2 = 30 if the
        // supply were counted.
        writeTree(dir.path(),
            {"AC/type=Mains", "BAT0/type=Battery", "BAT0/energy_now=30000000", "BAT0/energy_full=60000000",
                "BAT1/capacity=10"});
        const QList<QString> pipes{"AC/online", "BAT0/status", "BAT1/type"};
        for (const QString &pipe : pipes)
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(pipe)).constData(), 0600), 0);

        SysfsPowerSource source(dir.path());
        // Runs on a thread of its own so that this one can give up waiting. The source is captured
        // by reference and must not be touched here until the reading has ended.
        auto reading = std::async(std::launch::async, [&source] {
            source.refresh();
            return std::array<int, 3>{source.ACStatus(), source.BatteryLifePercent(), source.BatteryLifeTime()};
        });
        // The generous limit is only reached when something hangs; a normal reading ends the wait
        // at once.
        const bool done = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // The future of std::async waits for its task when it is destroyed, so leaving with the
        // reading stuck would hang the whole test run. The reading has to be freed before the
        // check below may fail.
        if (!done) {
            // Feed the pipes and keep them open, so that the stuck reading
            // ends and the test with it.
            std::vector<int> ends;
            for (const QString &pipe : pipes) {
                // On Linux a pipe opened for both reading and writing does not wait for another
                // side, and its writing side lets an open that is stuck on reading go through.
                ends.push_back(::open(QFile::encodeName(dir.filePath(pipe)).constData(), O_RDWR | O_NONBLOCK));
                [[maybe_unused]] const auto written = ::write(ends.back(), "0\n", 2);
            }
            // The ends are closed only after the reading is over, since it may get to a later pipe
            // after the first has been fed.
            reading.wait();
            for (int end : ends)
                ::close(end);
        }
        QVERIFY2(done, "the reading waited on a pipe");
        // The adapter and the first battery's status are unknown; the pipe
        // for a type leaves that supply out.
        QCOMPARE(reading.get(), (std::array<int, 3>{255, 50, -1}));
    }

    // The time left follows a smoothed draw: a moment's spike in power_now
    // moves it little, a lasting change within minutes.
    void timeLeftFollowsTheSmoothedDraw()
    {
        // The content stays at 40 Wh throughout, so each change of the time left comes from the
        // draw alone.
        CountedSource c(kFourHours);
        for (int i = 0; i < 30; ++i)
            c.tick();
        QCOMPARE(int(c.source->BatteryLifeTime()), 14400);

        c.files->write({"BAT0/power_now=60000000"});
        // Taken as it stands, 60 W would cut the time to 2400 s. After this one reading it must
        // still be above 12960 s.
        c.tick();
        QVERIFY2(
            c.source->BatteryLifeTime() > 14400 * 9 / 10, qPrintable(QString::number(c.source->BatteryLifeTime())));
        c.files->write({"BAT0/power_now=10000000"});
        // A minute at the old draw brings the time back to within 288 s of the four hours, so a
        // spike leaves no lasting trace.
        for (int i = 0; i < 30; ++i)
            c.tick();
        QVERIFY(std::abs(c.source->BatteryLifeTime() - 14400) < 14400 / 50);

        // Twice the draw from now on: past halfway to two hours within two
        // minutes of readings, and there within fifteen.
        c.files->write({"BAT0/power_now=20000000"});
        c.tick();
        QVERIFY(c.source->BatteryLifeTime() > 14400 * 9 / 10);
        // Counts from 1 because the tick above was the first at 20 W: 60 readings, or two minutes,
        // in all. The limit of 10800 s is halfway between 14400 and 7200.
        for (int i = 1; i < 60; ++i)
            c.tick();
        QVERIFY2(c.source->BatteryLifeTime() < 10800, qPrintable(QString::number(c.source->BatteryLifeTime())));
        // With the 60 before, these make 450 readings, or fifteen minutes. The time must then lie
        // within 360 s of two hours.
        for (int i = 0; i < 390; ++i)
            c.tick();
        QVERIFY2(std::abs(c.source->BatteryLifeTime() - 7200) < 7200 / 20,
            qPrintable(QString::number(c.source->BatteryLifeTime())));
        QVERIFY(std::abs(c.source->drawWatts() - 20.0) < 1.0);
    }

    // Sequences of power_now readings, in watts, from a battery holding
    // 50 Wh (18000 s at 10 W), as the estimator gets them (its own table
    // has the rest): "W*N" is N readings of W, "none" a reading without the
    // file, "switch" another source serving in between. The time left after
    // the last reading lies within the bounds; the draw given beside it is
    // the one the time was reckoned with.
    void smoothedDraw_data()
    {
        QTest::addColumn<QString>("readings");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");

        // Used as both bounds where the smoothing must leave no trace at all.
        const int exact = 18000;
        QTest::newRow("zeros only") << "0*4" << -1 << -1;
        QTest::newRow("zeros then steady") << "0*4 10" << exact << exact;
        QTest::newRow("zeros then steady for a minute") << "0*4 10*30" << exact << exact;
        // A spike counts as twice the draw, for one reading of a minute.
        QTest::newRow("steady with one spike") << "10*30 60" << 17400 << 17500;
        // A reading of 2 W would by itself give 90000 s. It may lengthen the time by no more than
        // 600 s, and never shorten it.
        QTest::newRow("steady with one dip") << "10*30 2" << 18000 << 18600;
        // A draw of 0 counts as not known, not as a low one, so it does not thin out the average
        // of the readings before it.
        QTest::newRow("steady then unknown") << "10*30 0*5" << exact << exact;
        QTest::newRow("steady then unreadable") << "10*30 none*5" << exact << exact;
        // 31 readings last longer than a minute. The last good draw has to serve beyond that time
        // instead of running out.
        QTest::newRow("steady then unknown for over a minute") << "10*30 0*31" << exact << exact;
        // Had the 60 W readings survived the switch, the time would be far below that for 10 W.
        QTest::newRow("a source switch") << "60*30 switch 10" << exact << exact;
        // After a switch there is no earlier draw to fall back on, so the zeros leave the time
        // unknown, unlike in the rows without a switch.
        QTest::newRow("a source switch, then zeros") << "60*30 switch 0*3" << -1 << -1;
        // Beyond what any laptop draws a reading is none, however long it stays.
        QTest::newRow("absurd only") << "9200000000000*40" << -1 << -1;
        QTest::newRow("steady, then absurd for a moment") << "10*30 9200000000000*3" << exact << exact;
        QTest::newRow("absurd, then steady") << "9200000000000*5 10" << exact << exact;
        // Just past the limit, so the bound itself is covered and not merely the extreme.
        QTest::newRow("501 W only") << "501*40" << -1 << -1;
    }

    void smoothedDraw()
    {
        QFETCH(QString, readings);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        // No power_now is written here; the steps bring it in. A sequence therefore starts without
        // any draw on record.
        CountedSource c({"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/energy_now=50000000", "BAT0/energy_full=100000000"});
        for (const QString &step : readings.split(u' ')) {
            if (step == QLatin1String("switch")) {
                // Goes on without a tick, so the switch is not a reading itself and takes no time
                // on the clock.
                c.source->startOver();
                continue;
            }
            // "10*30" becomes 10 and 30; a step without a star counts once.
            const QStringList parts = step.split(u'*');
            const int count = parts.size() > 1 ? parts[1].toInt() : 1;
            // A count that cannot be parsed becomes 0 and fails here, where it would otherwise
            // pass unnoticed as no reading at all.
            QVERIFY(count > 0);
            for (int i = 0; i < count; ++i) {
                // The file is written or removed anew on each round, then read once. Watts become
                // whole microwatts: the largest in the table, 9200000000000, becomes 9.2e18, which
                // still fits a signed 64-bit number.
                if (parts[0] == QLatin1String("none"))
                    c.files->removeFile("BAT0", "power_now");
                else
                    c.files->write({"BAT0/power_now=" + std::to_string(std::llround(parts[0].toDouble() * 1e6))});
                c.tick();
            }
        }
        const int seconds = c.source->BatteryLifeTime();
        const double watts = c.source->drawWatts();
        const QString seen = QStringLiteral("%1 s at %2 W").arg(seconds).arg(watts);
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(seen));
        // Time and draw must be known or unknown together. Where known, their product has to be
        // the 50 Wh, or 180000 Ws, to within 900 Ws, which leaves room for the time's whole
        // seconds.
        if (seconds == PowerSource::kUnknownTime)
            QVERIFY2(watts == PowerSource::kUnknownDraw, qPrintable(seen));
        else
            QVERIFY2(std::abs(watts * seconds - 50.0 * 3600) < 50.0 * 3600 / 200, qPrintable(seen));
    }

    // On mains a battery that stands at the threshold its charging stops at
    // counts as held there.
    void chargeLimit_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<bool>("held");

        const QStringList mains{"AC/type=Mains", "AC/online=1"};
        // Content and capacity agree on 80 %, so a row that changes one of them shows which is
        // used.
        const QStringList atLimit{"BAT0/type=Battery", "BAT0/status=Not charging", "BAT0/energy_now=48000000",
            "BAT0/energy_full=60000000", "BAT0/power_now=0", "BAT0/capacity=80",
            "BAT0/charge_control_end_threshold=80"};
        // Works on its own copy of the tree. The entry added at the end wins over the one already
        // there when the tree is written.
        const auto with = [](QStringList tree, const QString &entry) {
            tree << entry;
            return tree;
        };
        // Leaves a file out altogether, which appending cannot do. The equals sign in the pattern
        // keeps other files whose names merely begin alike.
        const auto without = [](const QStringList &tree, const QString &file) {
            return tree.filter(QRegularExpression(QStringLiteral("^(?!%1=)").arg(file)));
        };
        QTest::newRow("not charging at the threshold") << mains + atLimit << true;
        QTest::newRow("a point below") << with(mains + atLimit, "BAT0/capacity=79") << true;
        // The energy files still say 80 % here, so the capacity file comes first where there is
        // one. With the row before, this sets the tolerance at one point.
        QTest::newRow("two points below") << with(mains + atLimit, "BAT0/capacity=78") << false;
        QTest::newRow("above a threshold lowered since") << with(mains + atLimit, "BAT0/capacity=90") << true;
        QTest::newRow("no threshold file") << without(mains + atLimit, "BAT0/charge_control_end_threshold") << false;
        // Taken as a real limit, 0 would make any battery that stands still count as held.
        QTest::newRow("threshold 0 is none") << with(mains + atLimit, "BAT0/charge_control_end_threshold=0") << false;
        QTest::newRow("adapter offline") << with(mains + atLimit, "AC/online=0") << false;
        // Mains power is not inferred for this, as it is for a charging or full battery: an
        // adapter has to be listed and online.
        QTest::newRow("no adapter listed") << atLimit << false;
        QTest::newRow("charging at the threshold") << with(mains + atLimit, "BAT0/status=Charging") << false;
        // 48 of 60 Wh takes the place of the missing capacity and meets the threshold of 80.
        QTest::newRow("without a capacity file, from the energy files")
            << without(mains + atLimit, "BAT0/capacity") << true;
        QTest::newRow("beside a full battery")
            << mains + atLimit + QStringList{"BAT1/type=Battery", "BAT1/status=Full", "BAT1/capacity=100"} << true;
        // As long as one battery takes charge the machine as a whole is not held, even with the
        // other at its limit. A full one in the row above does not stand in the way.
        QTest::newRow("beside a charging battery")
            << mains + atLimit + QStringList{"BAT1/type=Battery", "BAT1/status=Charging", "BAT1/capacity=40"} << false;
        // The level is at its threshold, but a full battery is simply full; being held needs one
        // that stands without charging.
        QTest::newRow("full alone is not held") << mains
                + QStringList{"BAT0/type=Battery", "BAT0/status=Full", "BAT0/capacity=100",
                    "BAT0/charge_control_end_threshold=100"}
                                                << false;
    }

    void chargeLimit()
    {
        QFETCH(QStringList, tree);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeTree(dir.path(), tree);
        SysfsPowerSource source(dir.path());
        // The first value asked for, so it also shows that this one takes a reading by itself.
        QTEST(source.heldAtChargeLimit(), "held");
        QCOMPARE(test::readingDiffers(source), QString());
        // Otherwise the battery reads as it did: on mains, no time left.
        QCOMPARE(int(source.BatteryLifeTime()), -1);
    }

    // The threshold is only looked at while the battery charges (up to it)
    // or stands without charging, and then as one of its sizes; the
    // capacity only while it stands.
    void chargeThresholdIsReadWhileNotCharging()
    {
        // The counts are never reset in this test, so the numbers further down are totals since
        // the start.
        CountedSource c({"AC/type=Mains", "AC/online=1", "BAT0/type=Battery", "BAT0/status=Discharging",
            "BAT0/energy_now=47000000", "BAT0/energy_full=60000000", "BAT0/power_now=10000000", "BAT0/capacity=79",
            "BAT0/charge_control_end_threshold=80"});
        for (int i = 0; i < 3; ++i)
            c.tick();
        QCOMPARE(c.files->reads["BAT0/charge_control_end_threshold"], 0);
        // The change of status makes the sizes due at once, and the threshold with them: one read
        // over these three ticks.
        c.files->write({"BAT0/status=Charging"});
        for (int i = 0; i < 3; ++i)
            c.tick();
        QCOMPARE(c.files->reads["BAT0/charge_control_end_threshold"], 1);
        QCOMPARE(c.files->reads["BAT0/capacity"], 0);
        QVERIFY(!c.source->heldAtChargeLimit());
        // 1 Wh short of the threshold's 48 Wh at 10 W.
        QCOMPARE(int(c.source->secondsToFull()), 360);

        // A second change of status reads the threshold again, which makes the total of 2 below,
        // although five ticks pass.
        c.files->write(
            {"BAT0/status=Not charging", "BAT0/energy_now=48000000", "BAT0/capacity=80", "BAT0/power_now=0"});
        for (int i = 0; i < 5; ++i)
            c.tick();
        QVERIFY(c.source->heldAtChargeLimit());
        QCOMPARE(c.files->reads["BAT0/charge_control_end_threshold"], 2);

        // Unplugged: drains from the limit.
        c.files->write({"AC/online=0", "BAT0/status=Discharging", "BAT0/power_now=8000000"});
        // Off the mains the first ten seconds give no time yet, so six ticks are needed before it
        // is known: 48 Wh at 8 W is 6 h, or 21600 s.
        for (int i = 0; i < 6; ++i)
            c.tick();
        QVERIFY(!c.source->heldAtChargeLimit());
        QCOMPARE(int(c.source->BatteryLifeTime()), 21600);
    }

    // While charging: to the lowest end threshold where one is set, else to
    // full, at the draw of the moment.
    void secondsToFull_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<int>("seconds");

        const QStringList mains{"AC/type=Mains", "AC/online=1"};
        // 30 of 60 Wh, taking 15 W.
        const QStringList charging{"BAT0/type=Battery", "BAT0/status=Charging", "BAT0/energy_now=30000000",
            "BAT0/energy_full=60000000", "BAT0/power_now=15000000"};
        // 30 Wh are missing at 15 W: 2 h.
        QTest::newRow("to full") << mains + charging << 7200;
        // 80 % of 60 Wh is 48 Wh, so 18 Wh are missing: 1.2 h at 15 W, or 4320 s.
        QTest::newRow("to a threshold of 80 %")
            << mains + charging + QStringList{"BAT0/charge_control_end_threshold=80"} << 4320;
        // 40 % is 24 Wh, less than the 30 Wh already in the battery. The difference would be
        // negative, so the time is unknown.
        QTest::newRow("past the threshold")
            << mains + charging + QStringList{"BAT0/charge_control_end_threshold=40"} << -1;
        // As for the charge limit, 0 means that no threshold is set, and the time runs to full.
        QTest::newRow("threshold 0 is none")
            << mains + charging + QStringList{"BAT0/charge_control_end_threshold=0"} << 7200;
        // Nothing flows, so there is nothing to divide by, although the status says Charging.
        QTest::newRow("no draw") << mains + charging + QStringList{"BAT0/power_now=0"} << -1;
        QTest::newRow("draining") << mains + charging + QStringList{"BAT0/status=Discharging"} << -1;
        QTest::newRow("full") << mains + charging + QStringList{"BAT0/status=Full"} << -1;
        // 2 of 4 Ah at 1 A and a design voltage of 10 V: 20 of 40 Wh at 10 W.
        QTest::newRow("charge files") << mains
                + QStringList{"BAT0/type=Battery", "BAT0/status=Charging", "BAT0/charge_now=2000000",
                    "BAT0/charge_full=4000000", "BAT0/current_now=1000000", "BAT0/voltage_min_design=10000000"}
                                      << 7200;
    }

    void secondsToFull()
    {
        QFETCH(QStringList, tree);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeTree(dir.path(), tree);
        SysfsPowerSource source(dir.path());
        // The value is asked for without a refresh before it; the combined reading then has to
        // carry the same one.
        QTEST(int(source.secondsToFull()), "seconds");
        QCOMPARE(source.reading().secondsToFull, source.secondsToFull());
    }

    void smoothingStartsAgain_data()
    {
        // The second column tells whether the time is held back for the first seconds after the
        // change.
        QTest::addColumn<std::vector<std::string>>("change");
        QTest::addColumn<bool>("heldBack");

        QTest::newRow("on mains and back") << std::vector<std::string>{"AC/online=1", "BAT0/status=Charging"} << true;
        // The new battery is empty, so the content stays at 40 Wh and both rows can expect the
        // same time at the end.
        QTest::newRow("a battery comes") << std::vector<std::string>{"BAT1/type=Battery", "BAT1/energy_now=0",
            "BAT1/energy_full=10000000", "BAT1/power_now=0", "BAT0/power_now=20000000"}
                                         << false;
    }

    void smoothingStartsAgain()
    {
        QFETCH(std::vector<std::string>, change);
        CountedSource c(kFourHours);
        // A minute at 10 W gives the average something to remember, so that any of it left after
        // the change would show.
        for (int i = 0; i < 30; ++i)
            c.tick();
        c.files->write(change);
        // The change has to be seen by a reading of its own; written and undone between two ticks
        // it would go unnoticed.
        c.tick();
        // On battery (the new battery, if any, still there) at twice the
        // draw: only the readings since the change count.
        c.files->write({"AC/online=0", "BAT0/status=Discharging", "BAT0/power_now=20000000"});
        c.tick();
        // Off the mains again, the first ten seconds' draws are held back.
        QFETCH(bool, heldBack);
        // Five rounds of two seconds cover the ten. With the tick before the loop, six readings
        // are taken before the time is known again.
        for (int i = 0; heldBack && i < 5; ++i) {
            QCOMPARE(int(c.source->BatteryLifeTime()), -1);
            c.tick();
        }
        // Exactly 40 Wh at 20 W. A single reading of 10 W still in the average would make the time
        // longer and the draw below lower.
        QCOMPARE(int(c.source->BatteryLifeTime()), 7200);
        QCOMPARE(c.source->drawWatts(), 20.0);
    }

    void drawWatts_data()
    {
        QTest::addColumn<std::vector<std::string>>("tree");
        QTest::addColumn<double>("watts");

        QTest::newRow("energy battery draining") << kFourHours << 10.0;
        // The power flows into the battery here, so it is not a draw of the machine, though the
        // file has the same name and form.
        QTest::newRow("charging") << std::vector<std::string>{"AC/type=Mains", "AC/online=1", "BAT0/type=Battery",
            "BAT0/status=Charging", "BAT0/energy_now=40000000", "BAT0/energy_full=80000000", "BAT0/power_now=10000000"}
                                  << PowerSource::kUnknownDraw;
        // 0.5 A at the design's 10 V, and 5 W beside it.
        QTest::newRow("charge battery with a voltage") << kTwoBatteries << 10.0;
        // A current without a voltage cannot be turned into watts, so the draw is unknown,
        // although the same battery does have a time left of its own.
        QTest::newRow("charge battery without a voltage") << std::vector<std::string>{"BAT0/type=Battery",
            "BAT0/status=Discharging", "BAT0/charge_now=2000000", "BAT0/charge_full=4000000", "BAT0/current_now=500000"}
                                                          << PowerSource::kUnknownDraw;
        QTest::newRow("no battery") << std::vector<std::string>{"AC/type=Mains", "AC/online=0"}
                                    << PowerSource::kUnknownDraw;
    }

    void drawWatts()
    {
        QFETCH(std::vector<std::string>, tree);
        QFETCH(double, watts);
        CountedSource c(tree);
        c.tick();
        // After a single tick there is nothing to smooth, so the first reading counts in full.
        QCOMPARE(c.source->drawWatts(), watts);
        QCOMPARE(test::readingDiffers(*c.source), QString());
    }

    void missingFolderGivesUnknowns()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A path inside the temporary folder that was never created, so it is sure to be missing.
        // This must read as unknown and not fail.
        SysfsPowerSource source(dir.filePath(QStringLiteral("absent")));
        QCOMPARE(source.ACStatus(), PowerSource::kUnknown);
        QCOMPARE(source.BatteryLifePercent(), PowerSource::kUnknown);
        QCOMPARE(source.BatteryLifeTime(), PowerSource::kUnknownTime);
    }

    void defaultFolderHonoursTheEnvironment()
    {
        const QByteArray saved = qgetenv("AMPELLE_POWER_SUPPLY_DIR");
        qputenv("AMPELLE_POWER_SUPPLY_DIR", "/tmp/elsewhere/power");
        // Both folders are fetched before either is compared, because a failed QCOMPARE leaves the
        // method at once.
        const QString overridden = SysfsPowerSource::defaultFolder();
        qunsetenv("AMPELLE_POWER_SUPPLY_DIR");
        const QString standard = SysfsPowerSource::defaultFolder();
        qputenv("AMPELLE_POWER_SUPPLY_DIR", saved);

        QCOMPARE(overridden, QStringLiteral("/tmp/elsewhere/power"));
        QCOMPARE(standard, QStringLiteral("/sys/class/power_supply"));
    }
};

// Runs without a display, as nothing here needs a window. The generated file below is included
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSysfsPowerSource)
#include "tst_sysfs_power_source.moc"
