/*
 * Builds Globals on a Platform; its destructor is compiled with clsAlphaBlend's header included.
 */
#include "core/globals.h"

#include "meter/clsAlphaBlend.h"

namespace ampelle {

Globals::Globals(Platform &p)
    : platform(p)
{}

Globals::~Globals() = default;

} // namespace ampelle
