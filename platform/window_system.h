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
    // Lets the pointer's clicks and moves through the window to the windows
    // under it, or makes it take them again; a shown window stays shown.
    virtual void setTransparentForInput(QWidget *window, bool transparent) = 0;
    // The pointer's position on the desktop, in logical pixels; nullopt
    // where the window system cannot tell (under XWayland, while the pointer
    // is over a window the X server does not show).
    virtual std::optional<QPoint> pointerPosition() const = 0;
    // Raises the window and gives it the keyboard focus. A window that is
    // not shown gets both when it is shown next, if that happens before
    // control returns to the event loop.
    virtual void bringToFront(QWidget *window) = 0;
    // Whether a window that steps out of the pointer's way is to stay on
    // screen, made fully transparent, rather than be hidden: where the
    // window system learns that the pointer has gone only from the window
    // it leaves (XWayland).
    virtual bool stepsAsideInPlace() const = 0;
    // Called before each mapping of a window: whether the desktop lists it in
    // its taskbar and pager, and whether it is above ordinary windows from
    // the moment it appears (false leaves its stacking as it is).
    virtual void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) = 0;
    // The primary screen on the desktop, in logical pixels, its origin
    // included (it need not stand at 0, 0); empty when there is no screen.
    virtual QRect primaryScreen() const = 0;
    // Where a window's inside (its client area, the window manager's frame
    // left out) stands on the desktop, in logical pixels, and putting it
    // there, with the frame drawn around it. A window put back where it was
    // read stands where it stood, whatever frame the window manager draws.
    virtual QRect windowPlace(const QWidget *window) const = 0;
    virtual void placeWindow(QWidget *window, const QRect &inside) = 0;
};

// Over Qt's own window handling, with what the session offers (see
// WindowPolicy). Where the platform has no per-window opacity (offscreen,
// Wayland) the opacity is kept by the window and no pixel changes.
class QtWindowSystem : public QObject, public WindowSystem {
public:
    explicit QtWindowSystem(const WindowPolicy &policy = {});
    ~QtWindowSystem() override;

    void setOpacity(QWidget *window, quint8 alpha) override;
    void setStaysOnTop(QWidget *window, bool onTop) override;
    void setTransparentForInput(QWidget *window, bool transparent) override;
    std::optional<QPoint> pointerPosition() const override;
    void bringToFront(QWidget *window) override;
    bool stepsAsideInPlace() const override { return m_policy.stepAsideInPlace; }
    void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) override;
    QRect primaryScreen() const override;
    QRect windowPlace(const QWidget *window) const override;
    void placeWindow(QWidget *window, const QRect &inside) override;

    const WindowPolicy &policy() const { return m_policy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activate(QWidget *window);

    WindowPolicy m_policy;
    // Windows to bring to the front once they are shown.
    QList<QPointer<QWidget>> m_toActivate;
};

} // namespace ampelle
