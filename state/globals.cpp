#include "state/globals.h"

#include "forms/clsAlphaBlend.h"
#include "state/battery_history.h"

namespace ampelle {

Globals::Globals(Platform &p)
    : platform(p)
    , history(std::make_unique<BatteryHistory>(*p.os.history, *p.os.clock))
{}

Globals::~Globals() = default;

} // namespace ampelle
