#include "notify/frmMsg.h"

#include "core/globals.h"

namespace ampelle {

frmMsg::frmMsg(Globals &globals)
    : Form(*globals.platform.windows, QStringLiteral("frmMsg"))
    , g(globals)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometryTwips({0, 0, 9705, 675});
}

} // namespace ampelle
