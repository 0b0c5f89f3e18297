/*
 * Builds the shared state on the host's services; the owned classes are complete here, as their
 * unique_ptr members need for destruction.
 */
#include "state/globals.h"

#include "forms/clsAlphaBlend.h"
#include "state/battery_history.h"
#include "state/health_record.h"

namespace ampelle {

Globals::Globals(Host &h)
    : host(h)
    , history(std::make_unique<BatteryHistory>(*h.os.history, *h.os.clock))
    , healthRecord(std::make_unique<HealthRecord>(*h.os.healthRecord))
{}

Globals::~Globals() = default;

} // namespace ampelle
