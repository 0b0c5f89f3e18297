#pragma once

#include "platform/linux/wayland/layer_surface.h"
#include "platform/window_system.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace ampelle {

// The meter and the message strips as layer surfaces on the overlay layer:
// the widget stays off Qt's screen, its pixels are painted by Qt into the
// surface's buffer under the window's opacity, and the compositor's pointer
// over the surface reaches the widget as its moves. Every other window is
// left to the window system underneath.
class LayerWindowSystem : public QObject, public WindowSystem {
public:
    LayerWindowSystem(std::unique_ptr<WindowSystem> windows, std::unique_ptr<LayerShell> shell);
    ~LayerWindowSystem() override;

    void setOpacity(QWidget *window, quint8 alpha) override;
    void setStaysOnTop(QWidget *window, bool onTop) override;
    void setTransparentForInput(QWidget *window, bool transparent) override;
    // Known only while the pointer is over one of the layer surfaces: the
    // compositor tells nobody where it is elsewhere.
    std::optional<QPoint> pointerPosition() const override;
    void bringToFront(QWidget *window) override;
    // A surface hidden from under the pointer would hear nothing of its
    // leaving, so the meter steps aside on its spot, fully transparent.
    bool stepsAsideInPlace() const override { return true; }
    void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) override;
    QRect primaryScreen() const override;
    QRect windowPlace(const QWidget *window) const override;
    void placeWindow(QWidget *window, const QRect &inside) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Overlay {
        QPointer<QWidget> widget;
        std::unique_ptr<LayerSurfaceChannel> surface;
        quint8 alpha = 255;
        bool transparentForInput = false;
        bool paintQueued = false;
    };

    Overlay *overlay(const QObject *widget) const;
    QImage paint(const Overlay &o) const;
    LayerPlacement placement(const Overlay &o) const;
    void queuePaint(Overlay &o);
    void followWidget(Overlay &o);

    std::unique_ptr<WindowSystem> m_windows;
    std::unique_ptr<LayerShell> m_client;
    QHash<QObject *, std::shared_ptr<Overlay>> m_overlays;
};

} // namespace ampelle
