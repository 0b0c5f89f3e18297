#include "forms/convert.h"

#include "platform/error.h"

#include <QStringView>

#include <cmath>
#include <cstdlib>

namespace ampelle {

double toReal(const QString &text)
{
    // Blanks, an optional sign, digits with at most one point and at least
    // one digit, an optional exponent with digits, blanks; nothing else.
    // Scanned by hand: this runs on every tick.
    const auto digit = [&text](qsizetype at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    const auto blank = [&text](qsizetype at) { return at < text.size() && (text[at] == u' ' || text[at] == u'\t'); };
    const auto is = [&text](qsizetype at, char16_t a, char16_t b) {
        return at < text.size() && (text[at] == a || text[at] == b);
    };
    qsizetype at = 0;
    while (blank(at))
        ++at;
    const qsizetype start = at;
    if (is(at, u'+', u'-'))
        ++at;
    qsizetype digits = 0;
    for (; digit(at); ++at)
        ++digits;
    if (is(at, u'.', u'.')) {
        for (++at; digit(at); ++at)
            ++digits;
    }
    if (digits == 0)
        throw Error(kErrTypeMismatch, "Type mismatch");
    if (is(at, u'e', u'E')) {
        qsizetype exponent = at + 1;
        if (is(exponent, u'+', u'-'))
            ++exponent;
        if (!digit(exponent))
            throw Error(kErrTypeMismatch, "Type mismatch");
        for (at = exponent; digit(at);)
            ++at;
    }
    const qsizetype end = at;
    while (blank(at))
        ++at;
    if (at != text.size())
        throw Error(kErrTypeMismatch, "Type mismatch");
    // A whole number of up to 15 digits, the usual case, is exact in a
    // double and needs no general conversion.
    if (end - start == digits + (is(start, u'+', u'-') ? 1 : 0) && digits <= 15) {
        double whole = 0;
        for (qsizetype i = end - digits; i < end; ++i)
            whole = whole * 10 + (text[i].unicode() - u'0');
        return is(start, u'-', u'-') ? -whole : whole;
    }
    // Qt's own conversion reads the point whatever the C locale says.
    const double value = QStringView(text).sliced(start, end - start).toDouble();
    if (!std::isfinite(value))
        throw Error(kErrOverflow, "Overflow");
    return value;
}

qint16 roundToInt16(double value)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Error(kErrOverflow, "Overflow");
    return static_cast<qint16>(rounded);
}

qint16 toInt16(const QString &text)
{
    return roundToInt16(toReal(text));
}

qint32 hexToInt32(const QString &digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        throw Error(kErrTypeMismatch, "Type mismatch");
    quint32 value = 0;
    for (const QChar c : digits) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0)
            throw Error(kErrTypeMismatch, "Type mismatch");
        value = value * 16 + static_cast<quint32>(digit);
    }
    return static_cast<qint32>(value);
}

QString decimalText(qint64 value)
{
    return QString::number(value);
}

QString hoursMinutes(qint64 seconds)
{
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    // Unsigned, so that the most negative value has a magnitude too.
    const quint64 magnitude = seconds < 0 ? 0 - static_cast<quint64>(seconds) : static_cast<quint64>(seconds);
    const quint64 hours = magnitude / 3600;
    const quint64 minutes = (magnitude % 3600) / 60;
    return sign + QString::number(hours) + (minutes < 10 ? QStringLiteral(":0") : QStringLiteral(":"))
        + QString::number(minutes);
}

} // namespace ampelle
