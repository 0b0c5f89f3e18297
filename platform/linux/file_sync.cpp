/*
 * Flushes Qt's own buffer first, because fsync cannot write what the kernel has not received.
 */
#include "platform/safe_file.h"

#include <unistd.h>

namespace ampelle {

bool syncToDisk(QFileDevice &file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace ampelle
