#include "forms/convert.h"

#include "platform/error.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace ampelle {

namespace {

// Roughly where the first significant digit of a number in the grammar
// stands: positive for magnitudes of 1 and above, 0 or less below.
long decimalMagnitude(const char *first, const char *last)
{
    long position = 0;
    bool seenPoint = false;
    bool significant = false;
    const char *p = first;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (!significant && *p == '0') {
            if (seenPoint)
                --position;
        } else {
            significant = true;
            if (!seenPoint)
                ++position;
        }
    }
    if (!significant)
        return 0;
    if (p != last) {
        const char *digits = p + 1 + (p[1] == '+' ? 1 : 0);
        long exponent = 0;
        if (std::from_chars(digits, last, exponent).ec == std::errc::result_out_of_range)
            exponent = *digits == '-' ? -(1L << 30) : (1L << 30);
        position += exponent;
    }
    return position;
}

} // namespace

double toReal(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \\t]*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        throw Error(kErrTypeMismatch, "Type mismatch");
    const QByteArray digits = match.captured(1).toLatin1();
    // from_chars reads "." whatever the C library's locale says; strtod
    // would follow LC_NUMERIC, which the toolkit sets from the user's
    // environment at start-up. It takes no leading "+".
    const bool negative = digits.startsWith('-');
    const char *first = digits.constData() + ((negative || digits.startsWith('+')) ? 1 : 0);
    const char *last = digits.constData() + digits.size();
    double value = 0;
    const std::from_chars_result read = std::from_chars(first, last, value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too small to tell from zero reads as zero; too large is an overflow.
        if (decimalMagnitude(first, last) > 0)
            throw Error(kErrOverflow, "Overflow");
        value = 0;
    } else if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) {
        throw Error(kErrTypeMismatch, "Type mismatch");
    }
    return negative ? -value : value;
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
    return sign + QString::number(hours) + u':' + QStringLiteral("%1").arg(minutes, 2, 10, QChar(u'0'));
}

} // namespace ampelle
