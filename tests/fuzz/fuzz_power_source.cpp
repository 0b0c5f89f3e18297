// The power-supply reader over a folder made from the fuzzer's bytes: a few
// supplies with the kernel's file names holding any text, and now and then a
// folder, an empty file or a link where a file should be. Nothing may crash
// or throw, and the three values stay within what callers expect.
#include "platform/linux/sysfs/sysfs_power_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace ampelle;

namespace {

const char *const kSupplies[] = {"AC", "ADP1", "BAT0", "BAT1", "hidpp_battery_0", "ucsi-source-psy-USBC000:001"};
const char *const kFiles[] = {"type", "online", "status", "present", "scope", "energy_now", "energy_full",
    "energy_full_design", "charge_now", "charge_full", "charge_full_design", "power_now", "current_now", "voltage_now",
    "voltage_min_design", "capacity", "time_to_empty_now", "time_to_empty_avg", "uevent"};

// A fresh folder for the whole run, in memory where the system has it.
QTemporaryDir &runFolder()
{
    static QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/ampelle-fuzz-power-XXXXXX"));
    return dir;
}

} // namespace

// The bytes, record by record: one byte picks the supply (and, in its top
// bits, what stands at the path), one the file, one the length of the text,
// then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QDir root(runFolder().path());
    QDir(root.filePath(QStringLiteral("tree"))).removeRecursively();
    root.mkdir(QStringLiteral("tree"));
    QDir tree(root.filePath(QStringLiteral("tree")));

    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t pick = data[at];
        const char *supply = kSupplies[(pick & 0x3f) % std::size(kSupplies)];
        const char *file = kFiles[data[at + 1] % std::size(kFiles)];
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        const QByteArray text(reinterpret_cast<const char *>(data + at + 3), qsizetype(length));
        at += 3 + length;

        tree.mkdir(QString::fromLatin1(supply));
        const QString path = tree.filePath(QString::fromLatin1(supply) + u'/' + QString::fromLatin1(file));
        switch (pick >> 6) {
        case 0:
        case 1: {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(text);
            break;
        }
        case 2:
            // A folder where a file should be.
            tree.mkpath(path);
            break;
        case 3:
            // A link: to the supply's own folder, or nowhere.
            QFile::link(
                text.isEmpty() ? tree.filePath(QString::fromLatin1(supply)) : QString::fromLatin1("/nonexistent"),
                path);
            break;
        }
    }

    SysfsPowerSource source(tree.path());
    const std::int16_t ac = source.ACStatus();
    if (ac != PowerSource::kAcBattery && ac != PowerSource::kAcMains && ac != PowerSource::kUnknown)
        std::abort();
    const std::int16_t percent = source.BatteryLifePercent();
    if ((percent < 0 || percent > 100) && percent != PowerSource::kUnknown)
        std::abort();
    if (source.BatteryLifeTime() < PowerSource::kUnknownTime)
        std::abort();
    return 0;
}
