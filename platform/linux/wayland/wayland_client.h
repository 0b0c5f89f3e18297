#pragma once

// The program's own connection to the Wayland compositor, beside Qt's: the
// globals the layer surfaces need, the outputs and the pointer, its events
// read in Qt's event loop.

#include "platform/linux/wayland/layer_surface.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class QSocketNotifier;
struct wl_buffer;
struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;

namespace ampelle {

class WaylandLayerSurface;

class WaylandClient : public QObject, public LayerShell {
public:
    // Connected to $WAYLAND_DISPLAY, its globals read; nothing where no
    // compositor answers or it offers no layer surfaces.
    static std::unique_ptr<WaylandClient> connect();
    ~WaylandClient() override;

    std::unique_ptr<LayerSurfaceChannel> makeSurface() override;
    void flush() override;

private:
    friend class WaylandLayerSurface;
    struct Globals;

    WaylandClient();
    void readEvents();
    void outputsChanged();

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_compositor *m_compositor = nullptr;
    wl_shm *m_shm = nullptr;
    zwlr_layer_shell_v1 *m_layerShell = nullptr;
    wl_seat *m_seat = nullptr;
    wl_pointer *m_pointer = nullptr;
    struct Output {
        wl_output *output = nullptr;
        // As the compositor names it (wl_output 4), which is the name of
        // Qt's screen for it.
        QString name;
    };
    // The output of that name, or none.
    wl_output *output(const QString &name) const;

    // The outputs by the name of their global.
    QHash<quint32, Output> m_outputs;
    QHash<wl_surface *, WaylandLayerSurface *> m_surfaces;
    WaylandLayerSurface *m_pointerOn = nullptr;
    QSocketNotifier *m_notifier = nullptr;

    friend struct Listeners;
};

// One layer surface over the program's connection, its buffers in shared
// memory.
class WaylandLayerSurface : public LayerSurfaceChannel {
public:
    WaylandLayerSurface(WaylandClient &client, const char *scope);
    ~WaylandLayerSurface() override;

    void create(const LayerPlacement &placement) override;
    void destroy() override;
    void place(const LayerPlacement &placement) override;
    void ackConfigure(quint32 serial) override;
    void present(int buffer, const QImage &pixels) override;

private:
    friend struct Listeners;
    struct Buffer {
        WaylandLayerSurface *owner = nullptr;
        int index = 0;
        wl_buffer *buffer = nullptr;
        uchar *data = nullptr;
        qsizetype bytes = 0;
        QSize size;
    };

    void dropBuffer(Buffer &buffer);
    bool makeBuffer(Buffer &buffer, const QSize &size);

    WaylandClient &m_client;
    const char *m_scope;
    wl_surface *m_surface = nullptr;
    zwlr_layer_surface_v1 *m_layer = nullptr;
    Buffer m_buffers[LayerSurface::kBuffers];
};

} // namespace ampelle
