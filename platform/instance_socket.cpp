/*
 * Turns an answer into a Knock by exact match, its line break included.
 */
#include "platform/instance_socket.h"

namespace ampelle {

Knock knockFor(const QByteArray &answer)
{
    if (answer == kShownAnswer)
        return Knock::Shown;
    if (answer == kNotShownAnswer)
        return Knock::NotShown;
    return Knock::NoAnswer;
}

} // namespace ampelle
