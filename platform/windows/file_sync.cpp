/*
 * Empties Qt's own buffer first, then has _commit force the data to disk.
 */
#include "platform/safe_file.h"

#include <io.h>

namespace ampelle {

bool syncToDisk(QFileDevice &file)
{
    return file.flush() && ::_commit(file.handle()) == 0;
}

} // namespace ampelle
