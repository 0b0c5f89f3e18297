#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

namespace ampelle {

// Paints a square picture into (0, 0, pixels, pixels) of the painter's device.
using IconPainter = std::function<void(QPainter &painter, int pixels)>;

// An icon painted afresh for every size and device pixel ratio it is asked
// for, so each pixmap has exactly the device pixels asked for; `sizes` are
// the sizes it names as its own, and it names each of them at every
// screen's device pixel ratio too (trays that copy an icon's pixels pick
// from them).
QIcon paintedIcon(IconPainter paint, QList<int> sizes, QString key);

} // namespace ampelle
