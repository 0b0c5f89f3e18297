#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ampelle {

float screenWidthTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<float>(screen->geometry().width() * kTwipsPerPixelX) : 0.0f;
}

float screenHeightTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<float>(screen->geometry().height() * kTwipsPerPixelY) : 0.0f;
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
    widget->setGeometry(toPixels(twips));
}

} // namespace ampelle
