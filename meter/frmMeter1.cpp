#include "meter/frmMeter1.h"

#include "core/globals.h"

namespace ampelle {

frmMeter1::frmMeter1(Globals &globals)
    : Form(*globals.platform.windows, QStringLiteral("frmMeter1"))
    , g(globals)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometryTwips({0, 0, 345, 3015});
}

} // namespace ampelle
