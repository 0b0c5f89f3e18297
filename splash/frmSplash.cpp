#include "splash/frmSplash.h"

#include "core/globals.h"

namespace ampelle {

frmSplash::frmSplash(Globals &globals)
    : Form(*globals.platform.windows, QStringLiteral("frmSplash"))
    , g(globals)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setGeometryTwips({0, 0, 4170, 1545});
}

} // namespace ampelle
