// The text-to-number conversions on any text, in the C locale and in one
// with a decimal comma: no crash, no undefined behaviour, only the errors
// they document, and the whole-number reading agreeing with the real one.
#include "forms/convert.h"
#include "platform/error.h"

#include <QLocale>
#include <QString>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace ampelle;

namespace {

void check(const QString &text)
{
    bool isReal = false;
    double real = 0;
    try {
        real = toReal(text);
        isReal = true;
        if (!std::isfinite(real))
            std::abort();
    } catch (const Error &e) {
        if (e.number() != kErrTypeMismatch && e.number() != kErrOverflow)
            std::abort();
    }
    try {
        const qint16 whole = toInt16(text);
        if (!isReal || whole != roundToInt16(real))
            std::abort();
        // A whole number reads back as itself.
        if (toInt16(decimalText(whole)) != whole)
            std::abort();
    } catch (const Error &e) {
        if (e.number() != kErrTypeMismatch && e.number() != kErrOverflow)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The conversions never follow the locale; this one writes 1,5.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QLocale::setDefault(QLocale::c());
    check(text);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    check(text);

    // Times as the meter shows them, from eight of the bytes.
    if (size >= 8) {
        qint64 seconds = 0;
        for (int i = 0; i < 8; ++i)
            seconds = (seconds << 8) | data[i];
        const QString shown = hoursMinutes(seconds);
        if (seconds >= 0 && !shown.contains(u':'))
            std::abort();
    }
    return 0;
}
