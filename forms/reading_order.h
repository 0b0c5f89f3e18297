#pragma once

#include <QList>

class QWidget;

namespace ampelle {

// The controls inside `top` that take the focus by Tab, in reading order:
// the controls and groups of one container line by line from the top, left
// to right within a line, and the controls of a group read whole where the
// group stands. Two controls or groups stand on one line when they overlap
// vertically by more than half the height of the lower of the two. Hidden
// and disabled controls keep their place.
QList<QWidget *> readingOrder(QWidget *top);

// Chains Tab through readingOrder(top), so that a control added anywhere
// takes its place in the order by where it stands. Returns the order.
QList<QWidget *> setReadingTabOrder(QWidget *top);

} // namespace ampelle
