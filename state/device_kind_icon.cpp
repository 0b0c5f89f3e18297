/*
 * Draws a small line picture for a kind of device and wraps it as an icon. paintDeviceKind()
 * scales the painter to a 16-unit grid and sets the pen, then calls the one helper that fits the
 * kind. The helpers rely on that set-up: they give grid coordinates and draw their outlines with
 * the pen they find.
 */
#include "state/device_kind_icon.h"

#include "state/painted_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace ampelle {

namespace {

const QColor kInk(70, 70, 70);

void battery(QPainter &p)
{
    // Outlines lie on half units: at 16 pixels a one-unit line centred on 4.5 covers exactly the
    // pixel from 4 to 5.
    p.drawRoundedRect(QRectF(1.5, 4.5, 11, 7), 1, 1);
    p.fillRect(QRectF(13, 6.5, 2, 3), kInk);
    p.fillRect(QRectF(3, 6, 5, 4), kInk);
}

void mouse(QPainter &p)
{
    p.drawRoundedRect(QRectF(4.5, 1.5, 7, 13), 3.5, 3.5);
    p.drawLine(QPointF(4.5, 6.5), QPointF(11.5, 6.5));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 6.5));
}

void keyboard(QPainter &p)
{
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 8), 1, 1);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 5; ++col)
            p.fillRect(QRectF(2 + col * 2.5, 6 + row * 2.5, 1.5, 1.5), kInk);
    }
    p.fillRect(QRectF(4, 11, 8, 1), kInk);
}

void headset(QPainter &p)
{
    QPainterPath band;
    band.moveTo(2.5, 10);
    // The curve does not reach its control points: its top is at y 2.875. The ear pieces cover
    // both its ends.
    band.cubicTo(2.5, 0.5, 13.5, 0.5, 13.5, 10);
    p.drawPath(band);
    p.fillRect(QRectF(1, 9, 3.5, 5.5), kInk);
    p.fillRect(QRectF(11.5, 9, 3.5, 5.5), kInk);
}

void pen(QPainter &p)
{
    QPainterPath body;
    body.moveTo(2, 14);
    body.lineTo(3, 10.5);
    body.lineTo(11.5, 2);
    body.lineTo(14, 4.5);
    body.lineTo(5.5, 13);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(QPointF(3, 10.5), QPointF(5.5, 13));
}

void controller(QPainter &p)
{
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 8), 4, 4);
    p.fillRect(QRectF(3, 8, 4, 1), kInk);
    // Both bars are centred on (5, 8.5), which makes the cross even.
    p.fillRect(QRectF(4.5, 6.5, 1, 4), kInk);
    p.drawEllipse(QPointF(11, 7.5), 0.7, 0.7);
    p.drawEllipse(QPointF(12.5, 9.5), 0.7, 0.7);
}

void phone(QPainter &p)
{
    p.drawRoundedRect(QRectF(4.5, 0.5, 7, 15), 1.5, 1.5);
    p.fillRect(QRectF(6, 2, 4, 10), kInk);
    p.fillRect(QRectF(7, 13.5, 2, 1), kInk);
}

} // namespace

void paintDeviceKind(QPainter &painter, DeviceKind kind, int pixels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen width scales too: at 32 pixels a one-unit line is two pixels wide.
    painter.scale(pixels / 16.0, pixels / 16.0);
    QPen line(kInk);
    line.setWidthF(1);
    painter.setPen(line);
    // Without this, a brush the caller had set would fill the outlines.
    painter.setBrush(Qt::NoBrush);
    switch (kind) {
    case DeviceKind::Mouse:
    case DeviceKind::Touchpad:
        mouse(painter);
        break;
    case DeviceKind::Keyboard:
        keyboard(painter);
        break;
    case DeviceKind::Headset:
    case DeviceKind::Speakers:
        headset(painter);
        break;
    case DeviceKind::Tablet:
        pen(painter);
        break;
    case DeviceKind::GameController:
        controller(painter);
        break;
    case DeviceKind::Phone:
    case DeviceKind::MediaPlayer:
        phone(painter);
        break;
    case DeviceKind::SystemBattery:
    case DeviceKind::Ups:
    case DeviceKind::Other:
        battery(painter);
        break;
    }
    painter.restore();
}

QIcon deviceKindIcon(DeviceKind kind)
{
    return paintedIcon([kind](QPainter &painter, int pixels) { paintDeviceKind(painter, kind, pixels); }, {16},
        QStringLiteral("ampelle-device-kind-%1").arg(int(kind)));
}

} // namespace ampelle
