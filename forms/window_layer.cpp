/*
 * Turns calls that name a window by number into requests on its widget or the window system. A
 * window has to be registered first, and later calls find it through entry(), which also rejects a
 * handle whose widget has been destroyed. Each entry remembers the extended style and the last
 * opacity asked for. The style gates the opacity call, and the event filter clears the remembered
 * opacity when the window is shown or hidden.
 */
#include "forms/window_layer.h"

#include <QEvent>

namespace ampelle {

WindowLayer::WindowLayer(WindowSystem &system)
    : m_system(system)
{}

// Handles run 16, 20, 24 and so on and are not reused after unregistering. A null widget still
// gets a handle, but calls through it fail as for an unknown one.
HWND WindowLayer::registerWindow(QWidget *window)
{
    const HWND hWnd = m_nextHandle;
    m_nextHandle += 4;
    Entry e;
    e.widget = window;
    m_windows.insert(hWnd, e);
    if (window)
        window->installEventFilter(this);
    return hWnd;
}

bool WindowLayer::eventFilter(QObject *watched, QEvent *event)
{
    // A window shown or hidden may have been made again by the platform, so
    // what was asked before no longer tells what it has.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // The whole table is searched because one widget may be registered under several handles,
        // each with its own remembered opacity.
        for (Entry &e : m_windows) {
            if (e.widget == watched)
                e.alpha.reset();
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowLayer::unregisterWindow(HWND hWnd)
{
    // The entry is gone before the signal goes out, so a receiver that looks the handle up gets
    // null. Unregistering twice signals once.
    if (m_windows.remove(hWnd) > 0)
        emit windowUnregistered(hWnd);
}

QWidget *WindowLayer::window(HWND hWnd) const
{
    const Entry *e = entry(hWnd);
    return e ? e->widget.data() : nullptr;
}

int WindowLayer::windowCount() const
{
    // Entries whose widget was destroyed still count until they are unregistered.
    return static_cast<int>(m_windows.size());
}

HICON WindowLayer::registerIcon(const QIcon &icon)
{
    const HICON hIcon = m_nextIcon;
    m_nextIcon += 4;
    m_icons.insert(hIcon, icon);
    return hIcon;
}

QIcon WindowLayer::icon(HICON hIcon) const
{
    return m_icons.value(hIcon);
}

// The pointer leads into the hash, so it must not be kept across a registration or removal.
WindowLayer::Entry *WindowLayer::entry(HWND hWnd)
{
    auto it = m_windows.find(hWnd);
    return (it != m_windows.end() && it->widget) ? &it.value() : nullptr;
}

const WindowLayer::Entry *WindowLayer::entry(HWND hWnd) const
{
    auto it = m_windows.constFind(hWnd);
    return (it != m_windows.cend() && it->widget) ? &it.value() : nullptr;
}

qint32 WindowLayer::GetWindowLongA(HWND hWnd, qint32 index) const
{
    const Entry *e = entry(hWnd);
    return (e && index == GWL_EXSTYLE) ? e->exStyle : 0;
}

qint32 WindowLayer::SetWindowLongA(HWND hWnd, qint32 index, qint32 newLong)
{
    Entry *e = entry(hWnd);
    if (!e || index != GWL_EXSTYLE)
        return 0;
    const qint32 previous = e->exStyle;
    e->exStyle = newLong;
    // Only a change of this bit reaches the window system: going from 0x80000 to 0x80020 differs
    // in 0x20 and passes true, while setting the layered bit alone is just stored.
    if ((previous ^ newLong) & WS_EX_TRANSPARENT)
        m_system.setTransparentForInput(e->widget, newLong & WS_EX_TRANSPARENT);
    return previous;
}

bool WindowLayer::SetLayeredWindowAttributes(HWND hWnd, quint32 colourKey, quint8 alpha, quint32 flags)
{
    Q_UNUSED(colourKey);
    Entry *e = entry(hWnd);
    if (!e || !(e->exStyle & WS_EX_LAYERED) || !(flags & LWA_ALPHA))
        return false;
    // An empty alpha differs from every value, so the first request after a show or hide is passed
    // on, even for 0.
    if (e->alpha != alpha) {
        m_system.setOpacity(e->widget, alpha);
        e->alpha = alpha;
        // A new opacity reaches the screen with the window's next repaint
        // on X11; without one the window can keep showing the old one.
        e->widget->update();
    }
    return true;
}

bool WindowLayer::SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, quint32 flags)
{
    Entry *e = entry(hWnd);
    if (!e)
        return false;
    QWidget *w = e->widget;
    if (!(flags & SWP_NOMOVE))
        w->move(x, y);
    if (!(flags & SWP_NOSIZE))
        w->resize(cx, cy);
    // Any other insertAfter value, such as 0, leaves the stacking alone.
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
        m_system.setStaysOnTop(w, insertAfter == HWND_TOPMOST);
    return true;
}

bool WindowLayer::GetCursorPos(QPoint &point) const
{
    const std::optional<QPoint> pointer = m_system.pointerPosition();
    if (!pointer)
        return false;
    point = *pointer;
    return true;
}

bool WindowLayer::GetWindowRect(HWND hWnd, QRect &rect) const
{
    const Entry *e = entry(hWnd);
    if (!e)
        return false;
    rect = m_system.windowPlace(e->widget);
    return true;
}

bool WindowLayer::placeWindow(HWND hWnd, const QRect &inside)
{
    Entry *e = entry(hWnd);
    if (!e)
        return false;
    m_system.placeWindow(e->widget, inside);
    return true;
}

bool WindowLayer::SetForegroundWindow(HWND hWnd)
{
    Entry *e = entry(hWnd);
    if (!e)
        return false;
    m_system.bringToFront(e->widget);
    return true;
}

void WindowLayer::prepare(HWND hWnd, bool inTaskbar, bool onTop)
{
    if (Entry *e = entry(hWnd))
        m_system.prepareWindow(e->widget, inTaskbar, onTop);
}

} // namespace ampelle
