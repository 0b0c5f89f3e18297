#include "core/frmMeter.h"

namespace ampelle {

// TODO(meter): the colour sets.
void frmMeter::ApplyMeterColours(bool bCharging)
{
    Q_UNUSED(bCharging);
}

QString frmMeter::SwapColourBytes(const QString &sColour)
{
    return sColour;
}

} // namespace ampelle
