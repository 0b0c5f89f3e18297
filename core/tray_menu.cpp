#include "core/frmMeter.h"

namespace ampelle {

// TODO(tray): decoding of the tray messages and the menu commands.
void frmMeter::Form_MouseMove(int button, int shift, float x, float y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void frmMeter::mPopSettings_Click() {}
void frmMeter::mPopAbout_Click() {}
void frmMeter::mPopDebugPct_Click() {}

} // namespace ampelle
