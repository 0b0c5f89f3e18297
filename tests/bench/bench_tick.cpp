// Prints what the program's steady work costs: one monitor tick (the reading
// of the power supplies, the status update and everything after it) over a
// power-supply folder shaped like the kernel's, with one battery that gives
// energy files and one that gives charge files. The ticks run in blocks, so
// that a cost or a memory that grows with the ticks shows. Figures only; no
// limits.

#include "core/frmMeter.h"
#include "platform/linux/sysfs/sysfs_power_source.h"
#include "state/battery_history.h"
#include "state/globals.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace ampelle;

namespace {

void write(const QString &root, const QString &file, const QByteArray &value)
{
    const QString path = QDir(root).filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(value + '\n');
}

// A folder written a moment ago may still be changing; the reader reopens
// its files until it has been quiet a while. Kernel folders are old.
void age(const QString &folder)
{
    const timespec anHourAgo{time(nullptr) - 3600, 0};
    const timespec times[2]{anHourAgo, anHourAgo};
    ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0);
}

long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = std::max(10, argc > 1 ? atoi(argv[1]) : 100000);
    // "tray-level": with the level in the tray icon turned on.
    const bool trayLevel = argc > 2 && std::strcmp(argv[2], "tray-level") == 0;
    const int blocks = 10;
    const int perBlock = ticks / blocks;

    QTemporaryDir tree;
    write(tree.path(), "AC/type", "Mains");
    write(tree.path(), "AC/online", "0");
    // 30 of 50 Wh drawing 8 W.
    write(tree.path(), "BAT0/type", "Battery");
    write(tree.path(), "BAT0/status", "Discharging");
    write(tree.path(), "BAT0/present", "1");
    write(tree.path(), "BAT0/energy_now", "30000000");
    write(tree.path(), "BAT0/energy_full", "50000000");
    write(tree.path(), "BAT0/power_now", "8000000");
    write(tree.path(), "BAT0/voltage_now", "12000000");
    write(tree.path(), "BAT0/capacity", "60");
    // 2 of 4 Ah at 11.1 V drawing 0.5 A.
    write(tree.path(), "BAT1/type", "Battery");
    write(tree.path(), "BAT1/status", "Discharging");
    write(tree.path(), "BAT1/present", "1");
    write(tree.path(), "BAT1/charge_now", "2000000");
    write(tree.path(), "BAT1/charge_full", "4000000");
    write(tree.path(), "BAT1/current_now", "500000");
    write(tree.path(), "BAT1/voltage_min_design", "11100000");
    write(tree.path(), "BAT1/voltage_now", "12000000");
    write(tree.path(), "BAT1/capacity", "50");
    for (const char *supply : {"AC", "BAT0", "BAT1"})
        age(QDir(tree.path()).filePath(QString::fromLatin1(supply)));

    test::TestEnvironment env;
    env.host.os.power = std::make_unique<SysfsPowerSource>(tree.path());
    env.store("DisplaySwitch", "1");
    if (trayLevel)
        env.storeExtra("TrayLevel", "1");
    FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
    main.get();
    PowerSource &power = *env.host.os.power;

    QElapsedTimer sourceTimer;
    sourceTimer.start();
    const int readings = std::min(ticks, 20000);
    for (int i = 0; i < readings; ++i) {
        power.refresh();
        power.ACStatus();
        power.BatteryLifePercent();
        power.BatteryLifeTime();
    }
    const double sourceMicros = double(sourceTimer.nsecsElapsed()) / 1000.0 / readings;

    std::printf("ticks: %d in %d blocks%s; power %d, %d %%, %d s left\n", perBlock * blocks, blocks,
        trayLevel ? " with the level in the tray icon" : "", int(power.ACStatus()), int(power.BatteryLifePercent()),
        int(power.BatteryLifeTime()));
    std::printf("%-8s %14s %14s\n", "block", "us per tick", "VmRSS KiB");
    std::vector<double> costs;
    std::vector<long> resident;
    for (int b = 0; b < blocks; ++b) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < perBlock; ++i) {
            main->tim_check_system2_Timer();
            app.processEvents();
        }
        costs.push_back(double(timer.nsecsElapsed()) / 1000.0 / perBlock);
        resident.push_back(statusKiB("VmRSS:"));
        std::printf("%-8d %14.1f %14ld\n", b + 1, costs.back(), resident.back());
    }
    // The same tick when a sample of the battery history is due (once a
    // minute), against the ticks above, where none is.
    QElapsedTimer recordTimer;
    recordTimer.start();
    for (int i = 0; i < perBlock; ++i) {
        env.clock.now += BatteryHistory::kRecordEverySeconds;
        main->tim_check_system2_Timer();
        app.processEvents();
    }
    const double recordMicros = double(recordTimer.nsecsElapsed()) / 1000.0 / perBlock;
    const double weekKiB
        = double(BatteryHistory::kKeptSeconds / BatteryHistory::kRecordEverySeconds) * sizeof(HistorySample) / 1024.0;
    std::vector<double> sorted = costs;
    std::sort(sorted.begin(), sorted.end());
    // The first block also warms caches; the growth is read from the second on.
    std::printf("power source, one reading and the three values: %.1f us\n", sourceMicros);
    std::printf("monitor tick: %.1f us (median of the blocks)\n", sorted[sorted.size() / 2]);
    std::printf("growth from block 2 to block %d: %+.1f us per tick, %+ld KiB\n", blocks, costs.back() - costs[1],
        resident.back() - resident[1]);
    std::printf("monitor tick that records a history sample: %.1f us (%+.1f us)\n", recordMicros,
        recordMicros - sorted[sorted.size() / 2]);
    std::printf("a week of history samples: %.0f KiB\n", weekKiB);
    std::printf("share of one core at one tick per 2 s: %.4f %%\n", sorted[sorted.size() / 2] / 2e6 * 100.0);
    std::printf("peak resident memory: %ld KiB\n", statusKiB("VmHWM:"));
    return 0;
}
