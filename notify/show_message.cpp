#include "core/frmMeter.h"

namespace ampelle {

// TODO(notifications): the message window.
void frmMeter::ShowMessage(const QString &text, const qint16 &seconds)
{
    Q_UNUSED(text);
    Q_UNUSED(seconds);
}

} // namespace ampelle
