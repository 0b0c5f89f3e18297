#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace ampelle {

// The program's icon: a grey hand-held device with a small screen and a red
// light. It is drawn on a 32-unit grid and painted afresh at every size, so
// it is as sharp at 16 pixels as at 256, and at any device pixel ratio.

// Paints the icon into the square (0, 0, pixels, pixels) of the painter's
// device. Edges fall on whole pixels; lines stay at least a pixel wide.
void paintDeviceIcon(QPainter &painter, int pixels);

// The icon painted into a transparent square image of that many pixels.
QImage drawDeviceIcon(int pixels = 32);

// The icon for windows and the tray: asked for a pixmap of any size and
// device pixel ratio, it paints one of exactly that many device pixels.
QIcon deviceIcon();

// The sizes the icon is installed in, as the desktop's icon themes name them.
inline constexpr int kDeviceIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace ampelle
