/*
 * Sorts windows into two kinds: frameless ones kept on top, which become overlays with a layer
 * surface each, and the others, whose calls pass on to the wrapped window system. prepareWindow()
 * makes that choice, and the other methods look the widget up in m_overlays. From then on an event
 * filter turns the widget's show, hide, move and update events into calls on its surface. Repaints
 * are gathered by queuePaint() and run once control is back in the event loop.
 */
#include "platform/linux/wayland/layer_window_system.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace ampelle {

namespace {

// The meter and the message strip: borderless, above other windows.
bool isOverlay(const QWidget *window, bool onTop)
{
    return onTop && (window->windowFlags() & Qt::FramelessWindowHint);
}

} // namespace

LayerWindowSystem::LayerWindowSystem(std::unique_ptr<WindowSystem> windows, std::unique_ptr<LayerShell> shell)
    : m_windows(std::move(windows))
    , m_client(std::move(shell))
{
    m_client->pointerMoved = [this](LayerSurfaceChannel *surface, QPointF position) {
        for (const std::shared_ptr<Overlay> &o : std::as_const(m_overlays)) {
            if (o->surface.get() != surface || !o->widget)
                continue;
            // The surface covers the widget exactly, so surface coordinates serve as the widget's
            // local ones.
            QMouseEvent move(QEvent::MouseMove, position, o->widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
            QCoreApplication::sendEvent(o->widget, &move);
        }
    };
}

LayerWindowSystem::~LayerWindowSystem()
{
    // The filters come off first, as the widgets may outlive this object. The surfaces then go
    // while m_client, which made them, is still alive.
    for (const std::shared_ptr<Overlay> &o : std::as_const(m_overlays)) {
        if (o->widget)
            o->widget->removeEventFilter(this);
    }
    m_overlays.clear();
}

LayerWindowSystem::Overlay *LayerWindowSystem::overlay(const QObject *widget) const
{
    auto it = m_overlays.constFind(const_cast<QObject *>(widget));
    return it == m_overlays.cend() ? nullptr : it->get();
}

void LayerWindowSystem::setOpacity(QWidget *window, quint8 alpha)
{
    Overlay *o = overlay(window);
    if (!o) {
        m_windows->setOpacity(window, alpha);
        return;
    }
    if (o->alpha == alpha)
        return;
    o->alpha = alpha;
    queuePaint(*o);
}

void LayerWindowSystem::setStaysOnTop(QWidget *window, bool onTop)
{
    // The overlay layer is above every window already.
    if (!overlay(window))
        m_windows->setStaysOnTop(window, onTop);
}

void LayerWindowSystem::setTransparentForInput(QWidget *window, bool transparent)
{
    Overlay *o = overlay(window);
    if (!o) {
        m_windows->setTransparentForInput(window, transparent);
        return;
    }
    // For a hidden window the flag is enough, since placement() reads it at the next show.
    o->transparentForInput = transparent;
    if (window->isVisible())
        followWidget(*o);
}

std::optional<QPoint> LayerWindowSystem::pointerPosition() const
{
    for (const std::shared_ptr<Overlay> &o : m_overlays) {
        if (!o->widget)
            continue;
        // At most the overlay under the pointer has a position: a window at (100, 50) with the
        // pointer at (5, 7) on its surface gives (105, 57).
        if (const std::optional<QPointF> on = o->surface->surface().pointer())
            return o->widget->geometry().topLeft() + on->toPoint();
    }
    return std::nullopt;
}

void LayerWindowSystem::bringToFront(QWidget *window)
{
    if (!overlay(window))
        m_windows->bringToFront(window);
}

void LayerWindowSystem::prepareWindow(QWidget *window, bool inTaskbar, bool onTop)
{
    if (overlay(window))
        return;
    // A widget that already has its native window stays with the window system underneath, even if
    // it is frameless and on top.
    if (!isOverlay(window, onTop) || window->testAttribute(Qt::WA_WState_Created)) {
        m_windows->prepareWindow(window, inTaskbar, onTop);
        return;
    }
    // Qt keeps the widget's state, shown or hidden, without a window of its
    // own on the screen; the layer surface is what the compositor shows.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    auto o = std::make_shared<Overlay>();
    o->widget = window;
    o->alpha = static_cast<quint8>(qRound(window->windowOpacity() * 255));
    o->surface = m_client->makeSurface();
    m_overlays.insert(window, o);
    window->installEventFilter(this);
    // The widget's address serves only as a key here and is not followed, since the widget is
    // already being destroyed.
    QObject::connect(window, &QObject::destroyed, this, [this, window] { m_overlays.remove(window); });
}

QRect LayerWindowSystem::primaryScreen() const
{
    return m_windows->primaryScreen();
}

QRect LayerWindowSystem::windowPlace(const QWidget *window) const
{
    // A layer surface has no frame, and stands where it was placed.
    if (overlay(window))
        return window->geometry();
    return m_windows->windowPlace(window);
}

void LayerWindowSystem::placeWindow(QWidget *window, const QRect &inside)
{
    if (overlay(window))
        window->setGeometry(inside);
    else
        m_windows->placeWindow(window, inside);
}

bool LayerWindowSystem::eventFilter(QObject *watched, QEvent *event)
{
    Overlay *o = overlay(watched);
    if (!o || !o->widget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // The first picture is painted at once and handed over with the placement; the surface
        // keeps it until the compositor's configure arrives.
        o->surface->surface().show(placement(*o), paint(*o));
        break;
    case QEvent::Hide:
        o->surface->surface().hide();
        // Destroying a surface only queues the requests, so they are sent here rather than with
        // some later traffic.
        m_client->flush();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Moves while hidden need nothing, as the next show works out the placement afresh.
        if (o->widget->isVisible())
            followWidget(*o);
        break;
    // Qt's repaint of the widget or anything in it, asked for by update().
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
        queuePaint(*o);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

LayerPlacement LayerWindowSystem::placement(const Overlay &o) const
{
    // The window is placed on the primary screen; its surface goes on that
    // screen's output.
    const QScreen *primary = QGuiApplication::primaryScreen();
    LayerPlacement p
        = placementOnScreen(o.widget->geometry(), m_windows->primaryScreen(), primary ? primary->name() : QString());
    p.takesInput = !o.transparentForInput;
    return p;
}

void LayerWindowSystem::followWidget(Overlay &o)
{
    // Does nothing where the placement is unchanged; the repaint is queued either way, as the size
    // or the content may differ.
    o.surface->surface().setPlacement(placement(o));
    queuePaint(o);
}

void LayerWindowSystem::queuePaint(Overlay &o)
{
    if (o.paintQueued || !o.widget || !o.widget->isVisible())
        return;
    // Further calls before the timer fires return early, so ten updates in one handler cost one
    // paint.
    o.paintQueued = true;
    // Once the changes made by the same handler are all in.
    std::weak_ptr<Overlay> weak = m_overlays.value(o.widget.data());
    // The overlay may be removed before the timer fires, so the timer holds it weakly and lets it
    // go.
    QTimer::singleShot(0, this, [this, weak] {
        const std::shared_ptr<Overlay> o = weak.lock();
        if (!o)
            return;
        // Cleared before painting, so that an update asked for from now on can queue the next
        // paint.
        o->paintQueued = false;
        if (o->widget && o->widget->isVisible())
            o->surface->surface().setPixels(paint(*o));
    });
}

QImage LayerWindowSystem::paint(const Overlay &o) const
{
    QWidget *w = o.widget;
    // The widget is rendered at full strength into its own image and faded afterwards as one
    // picture. Fading each part while it is drawn would let backgrounds show through the children
    // on top of them.
    QImage content(w->size(), QImage::Format_ARGB32_Premultiplied);
    content.fill(Qt::transparent);
    w->render(&content);
    // The window's translucency is the buffer's alpha.
    QImage pixels(w->size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter p(&pixels);
    // An alpha of 51 gives 0.2, so an opaque pixel ends with alpha 51 and its premultiplied
    // colours scaled alike.
    p.setOpacity(o.alpha / 255.0);
    p.drawImage(0, 0, content);
    return pixels;
}

} // namespace ampelle
