#pragma once

// Kept free of Qt: what follows from the session's answers is plain data.

namespace ampelle {

// What the desktop session offers the program's windows, as asked of its X
// server and window manager once at start. Everything false where the
// program does not run on X11.
struct SessionOffer {
    // A window manager runs: _NET_SUPPORTING_WM_CHECK names a window that
    // names itself.
    bool windowManager = false;
    // It lists _NET_WM_STATE_ABOVE in _NET_SUPPORTED: it keeps a window that
    // asks for it above ordinary windows.
    bool keepsAbove = false;
    // It lists _NET_ACTIVE_WINDOW: it brings a window to the front on request.
    bool activatesOnRequest = false;
    // The X server is XWayland: a Wayland compositor shows the windows and
    // tells the X server where the pointer is only while it is over one of
    // them.
    bool xwayland = false;
    // The screen has a 32-bit visual, so a window can carry an alpha channel.
    bool alphaVisual = false;
};

// What the program's windows get on that session.
struct WindowPolicy {
    // The meter and the message strip are windows the window manager does
    // not manage (override-redirect): they stand where the program puts
    // them, above managed windows, and are never given the keyboard focus.
    // Chosen where a window manager runs that cannot keep a window above
    // others, which also does not honour the place a window asks for.
    bool unmanagedOverlays = false;
    // Translucency is painted into the window's own alpha channel instead of
    // asked for with the window-opacity property, which not every Wayland
    // compositor honours for X11 windows.
    bool paintedAlpha = false;
    // The pointer's position is trusted only while it is over a window of
    // the X server; elsewhere it is unknown.
    bool pointerSeenOnlyOverX11 = false;
    // A window that steps out of the pointer's way stays mapped, painted
    // fully transparent, instead of being hidden: the compositor keeps the
    // pointer on it, so its leaving reaches the X server. A window that
    // vanished from under the pointer would leave the X server with no
    // news of it until it came over an X11 window again.
    bool stepAsideInPlace = false;
    // A window brought to the front is activated through the window manager
    // as a panel asks for it (_NET_ACTIVE_WINDOW, with the server's time),
    // which window managers honour for a click on a tray icon.
    bool activateThroughWindowManager = false;
};

WindowPolicy choosePolicy(const SessionOffer &offer);

} // namespace ampelle
