#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace ampelle {

// A colour as the windows store it: 0x00BBGGRR with red in the lowest byte,
// or, with the top bit set, a reference to one of the system's colours whose
// value the current palette supplies.
using OleColour = qint32;

inline constexpr OleColour kSysWindowText = static_cast<OleColour>(0x80000008u);
inline constexpr OleColour kSysButtonFace = static_cast<OleColour>(0x8000000Fu);
inline constexpr OleColour kSysButtonText = static_cast<OleColour>(0x80000012u);

constexpr OleColour rgbColour(int red, int green, int blue)
{
    return static_cast<OleColour>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}

// True for a colour text as it is stored: exactly six hexadecimal digits,
// two each for red, green and blue (such as "ff0000"), in either case.
bool isColourText(const QString &text);

// The colour to paint for a stored value; system references are resolved
// through the application palette.
QColor toQColor(OleColour colour);

} // namespace ampelle
