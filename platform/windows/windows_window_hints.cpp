#include "platform/window_hints.h"

#include <QCursor>

namespace ampelle {

// Windows keeps a topmost window above others, honours its place and its
// layered alpha, and always knows the pointer: there is nothing to probe.
SessionOffer probeSession()
{
    return {};
}

// A tool window has no taskbar button on Windows, and Windows has no pager;
// the windows' flags say all there is to say.
void leaveOutOfTaskbar(QWidget *window)
{
    (void)window;
}

void keepToolWindowStandalone(QWidget *window)
{
    (void)window;
}

bool activateThroughWindowManager(QWidget *window)
{
    (void)window;
    return false;
}

std::optional<QPoint> pointerOverServerWindows()
{
    return QCursor::pos();
}

} // namespace ampelle
