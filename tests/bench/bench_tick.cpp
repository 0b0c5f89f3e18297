// Prints what the program's steady work costs: one monitor tick (the status
// update and everything after it) over a power-supply folder shaped like the
// kernel's, and the process's memory afterwards. Figures only; no limits.

#include "core/frmMeter.h"
#include "forms/clsAlphaBlend.h"
#include "platform/linux/sysfs_power_source.h"
#include "state/battery_history.h"
#include "state/globals.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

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

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? atoi(argv[1]) : 2000;

    QTemporaryDir tree;
    write(tree.path(), "AC/type", "Mains");
    write(tree.path(), "AC/online", "0");
    for (const char *bat : {"BAT0", "BAT1"}) {
        const QString b = QString::fromLatin1(bat);
        write(tree.path(), b + "/type", "Battery");
        write(tree.path(), b + "/status", "Discharging");
        write(tree.path(), b + "/present", "1");
        write(tree.path(), b + "/energy_now", "30000000");
        write(tree.path(), b + "/energy_full", "50000000");
        write(tree.path(), b + "/power_now", "8000000");
        write(tree.path(), b + "/voltage_now", "12000000");
        write(tree.path(), b + "/capacity", "60");
    }

    test::TestEnvironment env;
    env.platform.os.power = std::make_unique<SysfsPowerSource>(tree.path());
    env.store("DisplaySwitch", "1");
    FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
    main.get();

    QElapsedTimer sourceTimer;
    sourceTimer.start();
    for (int i = 0; i < ticks; ++i) {
        env.platform.os.power->ACStatus();
        env.platform.os.power->BatteryLifePercent();
        env.platform.os.power->BatteryLifeTime();
    }
    const double sourceMicros = double(sourceTimer.nsecsElapsed()) / 1000.0 / ticks;

    QElapsedTimer tickTimer;
    tickTimer.start();
    for (int i = 0; i < ticks; ++i) {
        main->tim_check_system2_Timer();
        app.processEvents();
    }
    const double tickMicros = double(tickTimer.nsecsElapsed()) / 1000.0 / ticks;

    // The same tick when a sample of the battery history is due (once a
    // minute), against the ticks above, where none is.
    QElapsedTimer recordTimer;
    recordTimer.start();
    for (int i = 0; i < ticks; ++i) {
        env.clock.now += BatteryHistory::kRecordEverySeconds;
        main->tim_check_system2_Timer();
        app.processEvents();
    }
    const double recordMicros = double(recordTimer.nsecsElapsed()) / 1000.0 / ticks;
    const double weekKiB
        = double(BatteryHistory::kKeptSeconds / BatteryHistory::kRecordEverySeconds) * sizeof(HistorySample) / 1024.0;

    std::printf("ticks: %d\n", ticks);
    std::printf("power source, all three values read once: %.1f us\n", sourceMicros);
    std::printf("monitor tick (7 reads, meter update, colours): %.1f us\n", tickMicros);
    std::printf(
        "monitor tick that records a history sample: %.1f us (%+.1f us)\n", recordMicros, recordMicros - tickMicros);
    std::printf("share of one core at one tick per 2 s: %.4f %%\n", tickMicros / 2e6 * 100.0);
    std::printf("a week of history samples: %.0f KiB\n", weekKiB);
    std::printf("peak resident memory: %ld KiB\n", residentKiB());
    return 0;
}
