#include "platform/tray_service.h"

namespace ampelle {

// The taskbar's notification area, through Qt.
std::unique_ptr<TrayService> createSystemTrayService()
{
    return std::make_unique<QtTrayService>();
}

} // namespace ampelle
