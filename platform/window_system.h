#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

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
    // The pointer's position on the desktop, in logical pixels.
    virtual QPoint pointerPosition() const = 0;
    // Raises the window and gives it the keyboard focus, if it is shown.
    virtual void bringToFront(QWidget *window) = 0;
    // Called before each mapping of a window: whether the desktop lists it in
    // its taskbar and pager, and whether it is above ordinary windows from
    // the moment it appears (false leaves its stacking as it is).
    virtual void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) = 0;
    // The primary screen on the desktop, in logical pixels, its origin
    // included (it need not stand at 0, 0); empty when there is no screen.
    virtual QRect primaryScreen() const = 0;
};

// Over Qt's own window handling. Where the platform has no per-window
// opacity (offscreen, Wayland) the opacity is kept by the window and no
// pixel changes.
class QtWindowSystem : public WindowSystem {
public:
    void setOpacity(QWidget *window, quint8 alpha) override;
    void setStaysOnTop(QWidget *window, bool onTop) override;
    QPoint pointerPosition() const override;
    void bringToFront(QWidget *window) override;
    void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) override;
    QRect primaryScreen() const override;
};

} // namespace ampelle
