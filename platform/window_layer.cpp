/*
 * Keeps a table from integer handles to widgets and answers Win32-style window calls on it with Qt
 * operations. registerWindow hands out the handle that the other calls look up through entry,
 * which treats a window whose widget is gone as absent. Extended style, alpha, topmost state and
 * foreground requests are stored per window, so they can be read back whatever the platform does
 * with them.
 */
#include "platform/window_layer.h"

#include <QCursor>
#include <QWindow>

namespace ampelle {

WindowLayer::WindowLayer() = default;

HWND WindowLayer::registerWindow(QWidget *window)
{
    // Handles count up in fours and are not taken back on unregistering, so a stale one does not
    // come to mean a later window.
    const HWND hWnd = m_nextHandle;
    m_nextHandle += 4;
    Entry e;
    e.widget = window;
    m_windows.insert(hWnd, e);
    return hWnd;
}

void WindowLayer::unregisterWindow(HWND hWnd)
{
    // A second call for the same handle removes nothing and sends no signal.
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
    // Includes a window whose widget is gone but which was not unregistered.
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

WindowLayer::Entry *WindowLayer::entry(HWND hWnd)
{
    // The result points into m_windows itself, so it must not be kept past the entry's removal.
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
    // Zero reports failure here, but it is also the normal result when the previous extended style
    // was zero.
    if (!e || index != GWL_EXSTYLE)
        return 0;
    const qint32 previous = e->exStyle;
    e->exStyle = newLong;
    return previous;
}

bool WindowLayer::SetLayeredWindowAttributes(HWND hWnd, quint32 colourKey, quint8 alpha, quint32 flags)
{
    Q_UNUSED(colourKey);
    Entry *e = entry(hWnd);
    // The window must first get WS_EX_LAYERED through SetWindowLongA, or the alpha is refused. An
    // alpha of 128 gives an opacity of about 0.5.
    if (!e || !(e->exStyle & WS_EX_LAYERED) || !(flags & LWA_ALPHA))
        return false;
    e->alpha = alpha;
    // Where the platform has no per-window opacity this stores the value
    // and changes no pixels.
    e->widget->setWindowOpacity(alpha / 255.0);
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
    // Other insertAfter values leave the stacking alone; the move and resize above have already
    // been done.
    if (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST)
        return true;

    const bool onTop = insertAfter == HWND_TOPMOST;
    e->topmost = onTop;
    Qt::WindowFlags wanted = w->windowFlags();
    wanted.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // The flags already fit, but another window may have come to lie above this one, hence the
    // raise.
    if (wanted == w->windowFlags()) {
        if (onTop && w->isVisible())
            w->raise();
        return true;
    }
    if (w->isVisible() && w->windowHandle()) {
        // setWindowFlags() would hide the window; tell the widget and the
        // native window separately so a visible window stays as it is.
        w->overrideWindowFlags(wanted);
        w->windowHandle()->setFlags(wanted);
        if (onTop)
            w->raise();
    } else {
        w->setWindowFlags(wanted);
    }
    return true;
}

bool WindowLayer::GetCursorPos(QPoint &point) const
{
    point = m_pointerOverride ? *m_pointerOverride : QCursor::pos();
    return true;
}

bool WindowLayer::SetForegroundWindow(HWND hWnd)
{
    Entry *e = entry(hWnd);
    if (!e)
        return false;
    // Counted for a hidden window too, though only a visible one is raised and activated.
    ++e->foregroundRequests;
    if (e->widget->isVisible()) {
        e->widget->raise();
        e->widget->activateWindow();
    }
    return true;
}

std::optional<quint8> WindowLayer::layeredAlpha(HWND hWnd) const
{
    const Entry *e = entry(hWnd);
    return e ? e->alpha : std::nullopt;
}

bool WindowLayer::isTopmost(HWND hWnd) const
{
    const Entry *e = entry(hWnd);
    return e && e->topmost;
}

int WindowLayer::foregroundRequests(HWND hWnd) const
{
    const Entry *e = entry(hWnd);
    return e ? e->foregroundRequests : 0;
}

void WindowLayer::setPointerOverride(std::optional<QPoint> position)
{
    m_pointerOverride = position;
}

} // namespace ampelle
