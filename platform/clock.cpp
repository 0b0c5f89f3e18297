/*
 * Reads the system's wall clock, so a later reading can be smaller.
 */
#include "platform/clock.h"

#include <QDateTime>

namespace ampelle {

qint64 SystemClock::secondsSinceEpoch()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace ampelle
