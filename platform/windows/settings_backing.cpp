/*
 * Answers with a constant, so no run-time check decides it.
 */
#include "platform/settings_backing.h"

namespace ampelle {

bool settingsInRegistry()
{
    return true;
}

} // namespace ampelle
