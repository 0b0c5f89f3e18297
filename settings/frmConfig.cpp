#include "settings/frmConfig.h"

#include "core/globals.h"

namespace ampelle {

frmConfig::frmConfig(Globals &globals)
    : Form(*globals.platform.windows, QStringLiteral("frmConfig"))
    , g(globals)
{
    setWindowTitle(QStringLiteral("Ampelle - Settings"));
    setGeometryTwips({0, 0, 9855, 5640});
}

} // namespace ampelle
