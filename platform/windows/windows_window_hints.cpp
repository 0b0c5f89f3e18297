#include "platform/window_hints.h"

namespace ampelle {

// A tool window has no taskbar button on Windows, and Windows has no pager;
// the windows' flags say all there is to say.
void leaveOutOfTaskbar(QWidget *window)
{
    (void)window;
}

} // namespace ampelle
