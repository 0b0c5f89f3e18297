#pragma once

#include "platform/device_batteries.h"

#include <QIcon>

class QPainter;

namespace ampelle {

// A small picture of what a battery powers, for the status window's lines:
// a mouse, a keyboard, a headset, a pen, a game controller, a phone, or a
// plain battery for the rest. Drawn on a 16-unit grid in dark grey, painted
// afresh at every size and device pixel ratio.
void paintDeviceKind(QPainter &painter, DeviceKind kind, int pixels);
QIcon deviceKindIcon(DeviceKind kind);

} // namespace ampelle
