#include "platform/window_system.h"

#include "platform/window_hints.h"

#include <QCursor>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ampelle {

namespace {

// The meter and the message strip: borderless, kept above other windows and
// placed by the program.
bool isOverlay(const QWidget *window, bool onTop)
{
    return onTop && (window->windowFlags() & Qt::FramelessWindowHint);
}

QGraphicsOpacityEffect *paintedOpacity(QWidget *window)
{
    return qobject_cast<QGraphicsOpacityEffect *>(window->graphicsEffect());
}

// setWindowFlags() would hide a shown window; the widget and the native
// window are then told separately, so it stays as it is.
void setFlagsKeepingShown(QWidget *window, Qt::WindowFlags wanted)
{
    if (window->isVisible() && window->windowHandle()) {
        window->overrideWindowFlags(wanted);
        window->windowHandle()->setFlags(wanted);
    } else {
        changeFlagsInPlace(window, wanted);
    }
}

} // namespace

void changeFlagsInPlace(QWidget *window, Qt::WindowFlags flags)
{
    const QRect geometry = window->geometry();
    window->setWindowFlags(flags);
    window->setGeometry(geometry);
}

QtWindowSystem::QtWindowSystem(const WindowPolicy &policy)
    : m_policy(policy)
{}

QtWindowSystem::~QtWindowSystem() = default;

void QtWindowSystem::setOpacity(QWidget *window, quint8 alpha)
{
    if (QGraphicsOpacityEffect *effect = paintedOpacity(window)) {
        effect->setOpacity(alpha / 255.0);
        // Everything in the window is drawn again under the new alpha; an
        // update of the window alone leaves out the controls that paint
        // their whole area themselves.
        for (QWidget *control : window->findChildren<QWidget *>())
            control->update();
    } else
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
    const bool shown = window->isVisible();
    setFlagsKeepingShown(window, wanted);
    if (onTop && shown)
        window->raise();
}

void QtWindowSystem::setTransparentForInput(QWidget *window, bool transparent)
{
    Qt::WindowFlags wanted = window->windowFlags();
    wanted.setFlag(Qt::WindowTransparentForInput, transparent);
    if (wanted != window->windowFlags())
        setFlagsKeepingShown(window, wanted);
}

std::optional<QPoint> QtWindowSystem::pointerPosition() const
{
    if (m_policy.pointerSeenOnlyOverX11)
        return pointerOverServerWindows();
    return QCursor::pos();
}

void QtWindowSystem::bringToFront(QWidget *window)
{
    if (window->isVisible()) {
        activate(window);
        return;
    }
    // Shown next by the same handler, as a click on the tray icon does.
    m_toActivate.append(window);
    window->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { m_toActivate.clear(); });
}

void QtWindowSystem::activate(QWidget *window)
{
    window->raise();
    if (!m_policy.activateThroughWindowManager || !activateThroughWindowManager(window))
        window->activateWindow();
}

bool QtWindowSystem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        for (qsizetype i = m_toActivate.size() - 1; i >= 0; --i) {
            if (m_toActivate[i] != watched)
                continue;
            m_toActivate.removeAt(i);
            // The window is mapped once the show has run its course.
            QPointer<QWidget> window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, this, [this, window] {
                if (window && window->isVisible())
                    activate(window);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void QtWindowSystem::prepareWindow(QWidget *window, bool inTaskbar, bool onTop)
{
    if (isOverlay(window, onTop)) {
        if (m_policy.unmanagedOverlays && !(window->windowFlags() & Qt::BypassWindowManagerHint))
            changeFlagsInPlace(window, window->windowFlags() | Qt::BypassWindowManagerHint);
        // Before the native window exists: its visual is chosen then.
        if (m_policy.paintedAlpha && !paintedOpacity(window) && !window->testAttribute(Qt::WA_WState_Created)) {
            window->setAttribute(Qt::WA_TranslucentBackground);
            // The window's own background is still painted, under the alpha
            // that the effect gives everything in it.
            window->setAttribute(Qt::WA_NoSystemBackground, false);
            auto *effect = new QGraphicsOpacityEffect(window);
            effect->setOpacity(window->windowOpacity());
            window->setGraphicsEffect(effect);
        }
    }
    // The flag first: changing flags may give the widget a new native window,
    // and the taskbar states belong on the one that is mapped. With the flag
    // set before mapping, Qt puts the above state on the window itself.
    if (onTop)
        setStaysOnTop(window, true);
    keepToolWindowStandalone(window);
    if (!inTaskbar)
        leaveOutOfTaskbar(window);
}

QRect QtWindowSystem::primaryScreen() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect QtWindowSystem::windowPlace(const QWidget *window) const
{
    return window->geometry();
}

void QtWindowSystem::placeWindow(QWidget *window, const QRect &inside)
{
    // The inside's place, not the frame's (move()): before the window is
    // first mapped the frame is not known yet, and a frame's place would be
    // taken as the inside's.
    window->setGeometry(inside);
}

} // namespace ampelle
