// The settings loader over a settings file made from the fuzzer's bytes,
// read through the real store: no crash, no undefined behaviour, no leak,
// and every copy it loads one the design allows.
#include "core/frmMeter.h"
#include "forms/convert.h"
#include "forms/form_holder.h"
#include "state/globals.h"
#include "state/settings_keys.h"
#include "state/settings_table.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace ampelle;

namespace {

struct Loader : test::MeterFixture {
    QString file = env.settings.location(QStringLiteral("Ampelle"));
    QDateTime stamp = QDateTime::currentDateTimeUtc();
    // What the loader says about texts it cannot use goes nowhere: a
    // sanitizer's report is written to the descriptor, not this stream.
    std::FILE *quiet = std::fopen("/dev/null", "w");
};

Loader *loader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    loader = new Loader;
    loader->main.get();
    // libFuzzer ends the run with exit(): the settings folder goes with it.
    std::atexit([] { delete loader; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile f(loader->file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
        // Each file a time of its own, so that the store reads it afresh
        // even when it keeps the size of the last.
        loader->stamp = loader->stamp.addMSecs(1);
        f.setFileTime(loader->stamp, QFileDevice::FileModificationTime);
    }

    std::FILE *saved = stderr;
    stderr = loader->quiet;
    loader->main->LoadSettings();
    stderr = saved;

    // A 16-bit copy is what its stored text rounds to, or else its default;
    // a text copy is the stored text itself. An option whose range puts the
    // nearer end in place of a number beyond it holds such a text only when
    // it takes it, and otherwise a value it takes.
    frmMeter &m = *loader->main.get();
    const auto stored = [](Setting id) {
        const StoredSetting &entry = storedSetting(id);
        return loader->env.settings.GetSetting(QStringLiteral("Ampelle"), QStringLiteral("Options"),
            QString::fromLatin1(entry.key), QString::fromLatin1(entry.defaultText));
    };
    const auto expected16 = [&](Setting id) {
        try {
            return toInt16(stored(id));
        } catch (const Error &) {
            return toInt16(QString::fromLatin1(storedSetting(id).defaultText));
        }
    };
    const auto sound16 = [&](Setting id, qint16 copy) {
        const StoredSetting &entry = storedSetting(id);
        return optionAccepts(entry, stored(id)) ? copy == toInt16(stored(id)) : optionAccepts(entry, decimalText(copy));
    };
    const auto soundText = [&](Setting id, const QString &copy) {
        const StoredSetting &entry = storedSetting(id);
        return optionAccepts(entry, stored(id)) ? copy == stored(id) : optionAccepts(entry, copy);
    };
    if (m.DisplaySwitch != expected16(Setting::DisplaySwitch)
        || loader->env.g.iMeterRight != expected16(Setting::MeterRight)
        || !sound16(Setting::MessageTransparency, loader->env.g.iMessageTransparency)
        || !sound16(Setting::DisableTransparency, m.DisableTransparency))
        std::abort();
    if (!soundText(Setting::BatteryFull, m.BatteryFull) || !soundText(Setting::DisplayDuration, m.DisplayDuration)
        || m.ColourDrainFill != stored(Setting::ColourDrainFill))
        std::abort();
    return 0;
}
