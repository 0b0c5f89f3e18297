/*
 * Checks six-digit colour text and turns stored colour numbers into QColor values, either by
 * taking their bytes apart or by asking the application palette.
 */
#include "forms/colour.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace ampelle {

bool isColourText(const QString &text)
{
    // Six hexadecimal digits, nothing else.
    const auto hex
        = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); };
    return text.size() == 6 && std::all_of(text.begin(), text.end(), hex);
}

QColor toQColor(OleColour colour)
{
    const auto value = static_cast<quint32>(colour);
    if (value & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (value) {
        case static_cast<quint32>(kSysButtonFace):
            return palette.color(QPalette::Button);
        case static_cast<quint32>(kSysButtonText):
            return palette.color(QPalette::ButtonText);
        // A system reference without a case of its own gets the window text colour.
        case static_cast<quint32>(kSysWindowText):
        default:
            return palette.color(QPalette::WindowText);
        }
    }
    // Red is the lowest byte, so 0x000000ff gives pure red and 0x00ff0000 pure blue.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

} // namespace ampelle
