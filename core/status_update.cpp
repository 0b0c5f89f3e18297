#include "core/frmMeter.h"

namespace ampelle {

// TODO(meter): the status update.
void frmMeter::UpdatePowerStatus() {}

} // namespace ampelle
