#include "state/device_icon.h"

#include <QPainter>

namespace ampelle {

QImage drawDeviceIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Body
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(168, 168, 168));
    p.drawRoundedRect(QRect(7, 2, 18, 28), 3, 3);
    // Highlight along the left edge
    p.setPen(QColor(208, 208, 208));
    p.drawLine(9, 5, 9, 27);
    // Screen
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(120, 170, 150));
    p.drawRect(QRect(10, 6, 12, 10));
    // Keys
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRect(11 + col * 4, 19 + row * 3, 2, 2));
    }
    // Red light
    p.setBrush(QColor(230, 20, 20));
    p.setPen(QColor(120, 0, 0));
    p.drawEllipse(QRect(20, 25, 3, 3));
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8);
}

} // namespace ampelle
