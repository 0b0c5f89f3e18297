#include "forms/twips.h"

#include <QWidget>

#include <cmath>

namespace ampelle {

TwipsRect toTwips(const QRect &pixels)
{
    return {static_cast<float>(pixels.x() * kTwipsPerPixelX), static_cast<float>(pixels.y() * kTwipsPerPixelY),
        static_cast<float>(pixels.width() * kTwipsPerPixelX), static_cast<float>(pixels.height() * kTwipsPerPixelY)};
}

QRect toPixels(const TwipsRect &twips)
{
    const int left = static_cast<int>(std::lround(twips.left / kTwipsPerPixelX));
    const int top = static_cast<int>(std::lround(twips.top / kTwipsPerPixelY));
    const int right = static_cast<int>(std::lround((twips.left + twips.width) / kTwipsPerPixelX));
    const int bottom = static_cast<int>(std::lround((twips.top + twips.height) / kTwipsPerPixelY));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void placeTwips(QWidget *widget, const TwipsRect &twips)
{
    // A control already placed where it belongs is left alone; one never
    // placed is placed even where it happens to stand.
    const QRect pixels = toPixels(twips);
    if (widget->testAttribute(Qt::WA_Moved) && widget->testAttribute(Qt::WA_Resized) && widget->geometry() == pixels)
        return;
    widget->setGeometry(pixels);
}

} // namespace ampelle
