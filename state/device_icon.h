#pragma once

#include <QImage>

namespace ampelle {

// The program's icon, drawn at 32 x 32: a grey hand-held device with a small
// screen and a red light. It is also the tray icon.
QImage drawDeviceIcon();

} // namespace ampelle
