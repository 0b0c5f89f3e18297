#include "meter/frmMeter1.h"

#include "core/globals.h"

namespace ampelle {

void frmMeter1::fadeOnPointer()
{
    // Filled in with the pointer fading.
}

void frmMeter1::tm_faded_Timer()
{
    // Filled in with the pointer fading.
}

void frmMeter1::tm_fade_Timer()
{
    // Filled in with the pointer fading.
}

} // namespace ampelle
