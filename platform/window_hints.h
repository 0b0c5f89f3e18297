#pragma once

#include "platform/window_policy.h"

#include <QPoint>
#include <QRect>
#include <Qt>

#include <memory>
#include <optional>

class QWidget;

namespace ampelle {

// What the desktop's own protocol says about a top-level window beyond what
// Qt's window flags carry. Each system has its own file; where there is
// nothing to add, the call does nothing.

// Changes the flags of a window that is not shown, keeping the place of its
// client area: a plain setWindowFlags() makes the position the frame's.
void changeFlagsInPlace(QWidget *window, Qt::WindowFlags flags);

// Asks the session what it offers the program's windows (see SessionOffer).
// Called once, after the application object exists.
SessionOffer probeSession();

// Asks the desktop's taskbar and pager to leave the window out (on X11 the
// window states _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER).
// Call it while the window is not mapped, before each time it is shown: a
// window manager may drop the states when the window is withdrawn.
void leaveOutOfTaskbar(QWidget *window);

// Gives a tool window (Qt::Tool) the utility type without making it
// transient for another window. Qt makes a tool window without a parent
// transient for its client leader, a window that is never mapped; window
// managers take that for a transient of the whole program, hide it while the
// program has no active window, or refuse it as invalid. Call it while the
// window is not mapped; it may change the window's flags.
void keepToolWindowStandalone(QWidget *window);

// Brings a shown window to the front and gives it the focus through the
// window manager, as a panel asks for it, with the server's current time.
// False when that could not be asked.
bool activateThroughWindowManager(QWidget *window);

// Where the pointer stands, in logical pixels, where the X server knows it:
// nullopt when it is over no window of the X server (under XWayland, over a
// window of another Wayland client or the compositor's own).
std::optional<QPoint> pointerOverServerWindows();

} // namespace ampelle
