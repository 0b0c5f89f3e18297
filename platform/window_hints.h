#pragma once

class QWidget;

namespace ampelle {

// What the desktop's own protocol says about a top-level window beyond what
// Qt's window flags carry. Each system has its own file; where there is
// nothing to add, the call does nothing.

// Asks the desktop's taskbar and pager to leave the window out (on X11 the
// window states _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER).
// Call it while the window is not mapped, before each time it is shown: a
// window manager may drop the states when the window is withdrawn.
void leaveOutOfTaskbar(QWidget *window);

} // namespace ampelle
