#include "platform/window_system.h"

#include <QCursor>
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

} // namespace ampelle
