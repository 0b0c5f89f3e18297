#pragma once

#include <QtGlobal>

namespace ampelle {

class Form;
struct Globals;

// Puts a window into the topmost band, or just below it when onTop is false.
void SetTopmost(Globals &g, Form &frm, bool onTop = true);

// Gives a window an opacity from 0 (fully transparent) to 255 (opaque).
// iOpacity is clamped in the caller's variable. For the meter window an
// ordinary request (not a fade step) is recorded as its target opacity and
// held back while the meter is out of the pointer's way.
void SetFormOpacity(Globals &g, Form &frm, qint16 &iOpacity, bool bFadeStep);

} // namespace ampelle
