#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRect>

class QPainter;

namespace ampelle {

// The tray icon that shows the charge: an upright battery filled from the
// bottom in proportion to the level. Its colours tell the power source: a
// dark rim with a green, amber or red fill on battery, a blue one on mains,
// a grey battery without a fill when the status is not known. It is built of
// rectangles on whole device pixels, so every pixel is either fully covered
// or left transparent, at every size and scale.
enum class LevelLook { OnBattery, OnMains, Unknown };

struct LevelIconColours {
    QColor rim;
    QColor empty;
    QColor fill;
};

// The colours of a look at a level (the fill's colour on battery depends on it).
LevelIconColours levelIconColours(LevelLook look, int percent);

// Where the parts lie in a square of that many pixels.
struct LevelIconGeometry {
    QRect cap;
    QRect body;
    // Inside the rim.
    QRect inside;
    // The filled bottom part of `inside`; empty for no charge or an unknown status.
    QRect fill;
};
LevelIconGeometry levelIconGeometry(int pixels, LevelLook look, int percent);

void paintLevelIcon(QPainter &painter, int pixels, LevelLook look, int percent);

// The icon at a level from 0 to 100 (others are taken as the nearest).
QIcon levelIcon(LevelLook look, int percent);

} // namespace ampelle
