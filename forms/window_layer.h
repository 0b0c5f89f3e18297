#pragma once

#include "platform/window_system.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

// <windows.h> defines the constants below as macros of the same values; in
// a file that included it first, the layer's own take their place.
#ifdef _WIN32
#undef GWL_EXSTYLE
#undef WS_EX_LAYERED
#undef WS_EX_TRANSPARENT
#undef LWA_ALPHA
#undef HWND_TOPMOST
#undef HWND_NOTOPMOST
#undef SWP_NOSIZE
#undef SWP_NOMOVE
#endif

namespace ampelle {

// Window handles are small identifiers that this layer hands out and maps
// back to its windows; 0 is never a window.
using HWND = qint32;
using HICON = qint32;

// Extended-style index and bits, alpha flag and insert-after values as the
// translucency and stacking code passes them.
inline constexpr qint32 GWL_EXSTYLE = -20;
inline constexpr qint32 WS_EX_LAYERED = 0x80000;
// The pointer's clicks go through the window to the windows under it.
inline constexpr qint32 WS_EX_TRANSPARENT = 0x20;
inline constexpr quint32 LWA_ALPHA = 2;
inline constexpr HWND HWND_TOPMOST = -1;
inline constexpr HWND HWND_NOTOPMOST = -2;
inline constexpr quint32 SWP_NOSIZE = 1;
inline constexpr quint32 SWP_NOMOVE = 2;

// The window calls the windows' code makes, by handle, over the window
// system: handles, extended style, constant-alpha translucency, the topmost
// band, the pointer position and bringing a window to the front. Nothing
// here raises an error; a call for a handle that names no window does
// nothing and reports failure.
//
// An opacity asked for again while the window stays shown or hidden, equal
// to what was last asked for it, is not passed on: it would change nothing
// and still cost the window system a request. A stacking request is always
// passed on, since asking for the band the window is in raises it within.
class WindowLayer : public QObject {
    Q_OBJECT

public:
    explicit WindowLayer(WindowSystem &system);

    HWND registerWindow(QWidget *window);
    void unregisterWindow(HWND hWnd);
    QWidget *window(HWND hWnd) const;
    int windowCount() const;

    HICON registerIcon(const QIcon &icon);
    QIcon icon(HICON hIcon) const;

    qint32 GetWindowLongA(HWND hWnd, qint32 index) const;
    qint32 SetWindowLongA(HWND hWnd, qint32 index, qint32 newLong);
    bool SetLayeredWindowAttributes(HWND hWnd, quint32 colourKey, quint8 alpha, quint32 flags);
    bool SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, quint32 flags);
    // False, with the point left as it was, where the window system cannot
    // tell where the pointer is (see WindowSystem::pointerPosition).
    bool GetCursorPos(QPoint &point) const;
    // Where the window stands on screen, in pixels, frame left out: where
    // the window manager put it, which need not be where it was asked to be.
    bool GetWindowRect(HWND hWnd, QRect &rect) const;
    // Puts the window's inside, frame left out, at a place of that kind:
    // a window put back where GetWindowRect read it stands where it stood.
    bool placeWindow(HWND hWnd, const QRect &inside);
    bool SetForegroundWindow(HWND hWnd);

    // Before each showing of a window: its taskbar entry and whether it
    // appears above ordinary windows (see WindowSystem::prepareWindow).
    void prepare(HWND hWnd, bool inTaskbar, bool onTop);
    // A window out of the pointer's way stays on screen, transparent (see
    // WindowSystem::stepsAsideInPlace).
    bool StepsAsideInPlace() const { return m_system.stepsAsideInPlace(); }
    // The primary screen in logical pixels, origin included.
    QRect primaryScreen() const { return m_system.primaryScreen(); }

signals:
    void windowUnregistered(HWND hWnd);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        qint32 exStyle = 0;
        // The opacity last asked of the window system since the window was
        // last shown or hidden.
        std::optional<quint8> alpha;
    };

    Entry *entry(HWND hWnd);
    const Entry *entry(HWND hWnd) const;

    WindowSystem &m_system;
    QHash<HWND, Entry> m_windows;
    QHash<HICON, QIcon> m_icons;
    HWND m_nextHandle = 0x10;
    HICON m_nextIcon = 0x10;
};

} // namespace ampelle
