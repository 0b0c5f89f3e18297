#include "core/frmMeter.h"

namespace ampelle {

// TODO(monitor): the two-second tick.
void frmMeter::tim_check_system2_Timer() {}

} // namespace ampelle
