#pragma once

#include "platform/window_policy.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QtGlobal>

#include <memory>
#include <optional>

class QWidget;

namespace ampelle {

// What the program asks of the desktop's window system for its own
// top-level windows.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Constant translucency for the whole window: 0 transparent, 255 opaque.
    virtual void setOpacity(QWidget *window, quint8 alpha) = 0;
    // Keeps the window above ordinary windows, or lets it be covered again.
    virtual void setStaysOnTop(QWidget *window, bool onTop) = 0;
    // The pointer's position on the desktop, in logical pixels; nullopt
    // where the window system cannot tell (under XWayland, while the pointer
    // is over a window the X server does not show).
    virtual std::optional<QPoint> pointerPosition() const = 0;
    // Raises the window and gives it the keyboard focus. A window that is
    // not shown gets both when it is shown next, if that happens before
    // control returns to the event loop.
    virtual void bringToFront(QWidget *window) = 0;
    // The window is about to hide out of the pointer's way. Where the window
    // system knows the pointer only over its own windows, something unseen
    // keeps the window's place until it is shown again, so that the pointer
    // stays known while it stays there and is known to be elsewhere once it
    // has left.
    virtual void keepPointerWatch(QWidget *window) = 0;
    // Called before each mapping of a window: whether the desktop lists it in
    // its taskbar and pager, and whether it is above ordinary windows from
    // the moment it appears (false leaves its stacking as it is).
    virtual void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) = 0;
    // The primary screen on the desktop, in logical pixels, its origin
    // included (it need not stand at 0, 0); empty when there is no screen.
    virtual QRect primaryScreen() const = 0;
};

class PointerStandIn;

// Over Qt's own window handling, with what the session offers (see
// WindowPolicy). Where the platform has no per-window opacity (offscreen,
// Wayland) the opacity is kept by the window and no pixel changes.
class QtWindowSystem : public QObject, public WindowSystem {
public:
    explicit QtWindowSystem(const WindowPolicy &policy = {});
    ~QtWindowSystem() override;

    void setOpacity(QWidget *window, quint8 alpha) override;
    void setStaysOnTop(QWidget *window, bool onTop) override;
    std::optional<QPoint> pointerPosition() const override;
    void bringToFront(QWidget *window) override;
    void keepPointerWatch(QWidget *window) override;
    void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) override;
    QRect primaryScreen() const override;

    const WindowPolicy &policy() const { return m_policy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activate(QWidget *window);

    WindowPolicy m_policy;
    // Windows to bring to the front once they are shown.
    QList<QPointer<QWidget>> m_toActivate;
    // The stand-ins of windows out of the pointer's way, until they are shown.
    QHash<QObject *, std::shared_ptr<PointerStandIn>> m_standIns;
};

} // namespace ampelle
