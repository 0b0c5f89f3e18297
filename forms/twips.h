#pragma once

#include <QRect>

class QWidget;

namespace ampelle {

// Window and control geometry is given in twips (1/1440 inch). The program
// works in logical pixels at 96 dots per inch, so one pixel is 15 twips in
// both directions.
inline constexpr int kTwipsPerPixelX = 15;
inline constexpr int kTwipsPerPixelY = 15;

// A rectangle in twips as it was given; twips values may be fractional.
struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Whole pixels for a twips rectangle: each edge rounded to the nearest pixel.
QRect toPixels(const TwipsRect &twips);
// Twips for a rectangle in pixels, e.g. a screen with its origin.
TwipsRect toTwips(const QRect &pixels);

// Places a child control or a borderless window at a twips rectangle.
void placeTwips(QWidget *widget, const TwipsRect &twips);

} // namespace ampelle
