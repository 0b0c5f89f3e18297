#include "platform/window_system.h"

#include "platform/window_hints.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ampelle {

void QtWindowSystem::setOpacity(QWidget *window, quint8 alpha)
{
    window->setWindowOpacity(alpha / 255.0);
}

void QtWindowSystem::setStaysOnTop(QWidget *window, bool onTop)
{
    Qt::WindowFlags wanted = window->windowFlags();
    wanted.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wanted == window->windowFlags()) {
        if (onTop && window->isVisible())
            window->raise();
        return;
    }
    if (window->isVisible() && window->windowHandle()) {
        // setWindowFlags() would hide the window; tell the widget and the
        // native window separately so a visible window stays as it is.
        window->overrideWindowFlags(wanted);
        window->windowHandle()->setFlags(wanted);
        if (onTop)
            window->raise();
    } else {
        window->setWindowFlags(wanted);
    }
}

QPoint QtWindowSystem::pointerPosition() const
{
    return QCursor::pos();
}

void QtWindowSystem::bringToFront(QWidget *window)
{
    if (!window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}

void QtWindowSystem::prepareWindow(QWidget *window, bool inTaskbar, bool onTop)
{
    // The flag first: changing flags may give the widget a new native window,
    // and the taskbar states belong on the one that is mapped. With the flag
    // set before mapping, Qt puts the above state on the window itself.
    if (onTop)
        setStaysOnTop(window, true);
    if (!inTaskbar)
        leaveOutOfTaskbar(window);
}

QRect QtWindowSystem::primaryScreen() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace ampelle
