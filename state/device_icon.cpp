#include "state/device_icon.h"

#include "state/painted_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ampelle {

namespace {

// One part of the drawing on the 32-unit grid: a filled shape, optionally
// with a rim of another colour, `rim` units wide, inside its edge.
struct Part {
    enum Shape { Box, Rounded, Round };
    Shape shape;
    QRectF area;
    QColor fill;
    QColor rimColour = {};
    qreal rim = 0;
    qreal radius = 0;
};

const QColor kBody(168, 168, 168);
const QColor kBodyRim(64, 64, 64);
const QColor kHighlight(208, 208, 208);
const QColor kScreen(120, 170, 150);
const QColor kScreenRim(40, 40, 40);
const QColor kKey(110, 110, 110);
const QColor kLight(230, 20, 20);
const QColor kLightRim(120, 0, 0);

std::vector<Part> drawing()
{
    std::vector<Part> parts{
        {Part::Rounded, {7, 2, 19, 29}, kBody, kBodyRim, 1, 3.5},
        // Highlight along the left edge
        {Part::Box, {9, 5, 1, 23}, kHighlight},
        {Part::Box, {10, 6, 13, 11}, kScreen, kScreenRim, 1},
    };
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            parts.push_back({Part::Box, {11.0 + col * 4, 19.0 + row * 3, 2, 2}, kKey});
    }
    parts.push_back({Part::Round, {20, 25, 4, 4}, kLight, kLightRim, 1});
    return parts;
}

// A rectangle of the grid on whole device pixels, never empty.
QRect onPixels(const QRectF &area, qreal scale)
{
    const int left = int(std::lround(area.left() * scale));
    const int top = int(std::lround(area.top() * scale));
    const int right = std::max(left + 1, int(std::lround(area.right() * scale)));
    const int bottom = std::max(top + 1, int(std::lround(area.bottom() * scale)));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void fillShape(QPainter &p, Part::Shape shape, const QRectF &r, qreal radius, const QColor &colour)
{
    QPainterPath path;
    switch (shape) {
    case Part::Box:
        path.addRect(r);
        break;
    case Part::Rounded:
        path.addRoundedRect(r, radius, radius);
        break;
    case Part::Round:
        path.addEllipse(r);
        break;
    }
    p.fillPath(path, colour);
}

} // namespace

void paintDeviceIcon(QPainter &p, int pixels)
{
    const qreal scale = pixels / 32.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (const Part &part : drawing()) {
        const QRect outer = onPixels(part.area, scale);
        const qreal radius = part.radius * scale;
        if (part.rim <= 0) {
            fillShape(p, part.shape, outer, radius, part.fill);
            continue;
        }
        // A rim keeps at least one pixel and leaves at least one for the fill;
        // where the shape is too small for both, it shows its fill alone.
        const int rim = std::max(1, int(std::lround(part.rim * scale)));
        const QRect inner = outer.adjusted(rim, rim, -rim, -rim);
        if (inner.width() < 1 || inner.height() < 1) {
            fillShape(p, part.shape, outer, radius, part.fill);
            continue;
        }
        fillShape(p, part.shape, outer, radius, part.rimColour);
        fillShape(p, part.shape, inner, std::max<qreal>(0, radius - rim), part.fill);
    }
    p.restore();
}

QImage drawDeviceIcon(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintDeviceIcon(p, pixels);
    p.end();
    return image;
}

QIcon deviceIcon()
{
    return paintedIcon(paintDeviceIcon, QList<int>(std::begin(kDeviceIconSizes), std::end(kDeviceIconSizes)),
        QStringLiteral("ampelle-device"));
}

} // namespace ampelle
