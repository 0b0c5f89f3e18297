#include "forms/colour.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

namespace ampelle {

bool isColourText(const QString &text)
{
    static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return sixHexDigits.match(text).hasMatch();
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
        case static_cast<quint32>(kSysWindowText):
        default:
            return palette.color(QPalette::WindowText);
        }
    }
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

} // namespace ampelle
