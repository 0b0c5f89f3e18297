#pragma once

#include <QString>
#include <QtGlobal>

namespace ampelle {

// Number and text conversions used throughout the program. They never depend
// on the user's locale: "." is the decimal separator everywhere.
//
// Number grammar: optional blanks, optional sign, digits with an optional
// fraction (or a fraction alone), an optional exponent, optional blanks.
// Anything else raises Error(kErrTypeMismatch).

// Reads a real number.
double toReal(const QString &text);

// Reads a number and rounds it to the nearest whole number, halves to even
// ("2.5" gives 2, "3.5" gives 4). Raises Error(kErrOverflow) outside
// -32768..32767.
qint16 toInt16(const QString &text);

// Rounds a real to a 16-bit whole number, halves to even; raises
// Error(kErrOverflow) when the result lies outside -32768..32767.
qint16 roundToInt16(double value);

// Reads one to eight hexadecimal digits (either case) as a 32-bit value.
qint32 hexToInt32(const QString &digits);

// Plain decimal text: no group separators, "-" for negatives.
QString decimalText(qint64 value);

// Seconds as "h:mm": whole hours without a leading zero (they keep counting
// past 24), minutes as two digits; leftover seconds are dropped.
QString hoursMinutes(qint64 seconds);

} // namespace ampelle
