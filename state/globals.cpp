#include "state/globals.h"

#include "forms/clsAlphaBlend.h"

namespace ampelle {

Globals::Globals(Platform &p)
    : platform(p)
{}

Globals::~Globals() = default;

} // namespace ampelle
