/*
 * Builds the shared state over the host's history store and clock, and destroys it where the types
 * held by its unique_ptr members are complete.
 */
#include "state/globals.h"

#include "forms/clsAlphaBlend.h"
#include "state/battery_history.h"

namespace ampelle {

Globals::Globals(Host &h)
    : host(h)
    , history(std::make_unique<BatteryHistory>(*h.os.history, *h.os.clock))
{}

Globals::~Globals() = default;

} // namespace ampelle
