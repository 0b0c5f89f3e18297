#include "platform/settings_backing.h"

namespace ampelle {

bool settingsInRegistry()
{
    return false;
}

} // namespace ampelle
