// Compiled as part of the meter's room, which stands below core/: this
// include must not be found.
#include "core/frmMeter.h"
