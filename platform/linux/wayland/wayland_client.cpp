/*
 * Carries out the layer surfaces' requests over a Wayland connection of its own, beside Qt's.
 * connect() binds the globals and watches the socket from Qt's event loop; readEvents() then
 * dispatches into the static listeners, which find their object through the data pointer and pass
 * the event on to its LayerSurface. That state machine answers through WaylandLayerSurface, which
 * owns the protocol objects and the shared memory. m_surfaces and m_pointerOn tie pointer events
 * to a surface, so destroy() has to clear both. Requests wait in the library's buffer until a
 * flush. The last two functions decide whether all this is used.
 */
#ifdef AMPELLE_WAYLAND_CLIENT

#include "platform/linux/wayland/wayland_client.h"

#include "platform/layer_shell.h"
#include "platform/linux/wayland/layer_window_system.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <QSocketNotifier>

#include <wayland-client.h>
// The generated header names a parameter after the protocol's "namespace",
// which is a keyword here.
#define namespace namespace_
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace ampelle {

// The protocol's listeners, which reach the client's private parts.
struct Listeners {
    // Called for each global the compositor announces, at the start and whenever one is added
    // later. Interfaces not named here are passed over.
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
    {
        auto *c = static_cast<WaylandClient *>(data);
        const auto bind = [&](const wl_interface *wanted, uint32_t most) {
            // A global must not be bound above the version announced, nor above what the listener
            // tables here can take. An output announced at version 3 is bound at 3, and one at 6
            // is bound at 4.
            return wl_registry_bind(registry, name, wanted, std::min(version, most));
        };
        if (std::strcmp(interface, wl_compositor_interface.name) == 0)
            c->m_compositor = static_cast<wl_compositor *>(bind(&wl_compositor_interface, 4));
        else if (std::strcmp(interface, wl_shm_interface.name) == 0)
            c->m_shm = static_cast<wl_shm *>(bind(&wl_shm_interface, 1));
        else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0)
            c->m_layerShell = static_cast<zwlr_layer_shell_v1 *>(bind(&zwlr_layer_shell_v1_interface, 4));
        else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !c->m_seat) {
            // Only the first seat is bound; the check on m_seat passes over later ones.
            c->m_seat = static_cast<wl_seat *>(bind(&wl_seat_interface, 5));
            wl_seat_add_listener(c->m_seat, &seatListener, c);
        } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
            auto *output = static_cast<wl_output *>(bind(&wl_output_interface, 4));
            // Keyed by the registry's number, the only thing globalRemove() is told. The output's
            // name is empty until outputName() fills it in, which takes version 4.
            c->m_outputs.insert(name, {output, QString()});
            wl_output_add_listener(output, &outputListener, c);
            c->outputsChanged();
        }
    }

    static void globalRemove(void *data, wl_registry *, uint32_t name)
    {
        auto *c = static_cast<WaylandClient *>(data);
        // The number may belong to a global that is no output, and then nothing is found.
        const auto it = c->m_outputs.find(name);
        if (it == c->m_outputs.end())
            return;
        wl_output_destroy(it->output);
        // Taken out before the surfaces are told, so that none is made again on the output just
        // destroyed and the count of those left is right.
        c->m_outputs.erase(it);
        c->outputsChanged();
    }

    // The library keeps a pointer to the table and does not copy it, so the tables are static.
    // Their entries must stand in the order of the protocol's events.
    static constexpr wl_registry_listener registryListener = {global, globalRemove};

    // The empty handlers are needed: the library aborts the program when an event arrives whose
    // table entry is null.
    static void geometry(
        void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *, int32_t)
    {}
    static void mode(void *, wl_output *, uint32_t, int32_t, int32_t, int32_t) {}
    static void done(void *, wl_output *) {}
    static void scale(void *, wl_output *, int32_t) {}
    static void description(void *, wl_output *, const char *) {}

    static void outputName(void *data, wl_output *output, const char *name)
    {
        auto *c = static_cast<WaylandClient *>(data);
        for (WaylandClient::Output &o : c->m_outputs) {
            if (o.output == output)
                o.name = QString::fromUtf8(name);
        }
    }

    static constexpr wl_output_listener outputListener = {geometry, mode, done, scale, outputName, description};

    // Sent again whenever the seat's devices change, so the pointer is taken up once and given
    // back when it goes.
    static void capabilities(void *data, wl_seat *seat, uint32_t caps)
    {
        auto *c = static_cast<WaylandClient *>(data);
        const bool pointer = caps & WL_SEAT_CAPABILITY_POINTER;
        if (pointer && !c->m_pointer) {
            c->m_pointer = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(c->m_pointer, &pointerListener, c);
        } else if (!pointer && c->m_pointer) {
            wl_pointer_release(c->m_pointer);
            c->m_pointer = nullptr;
            // With the pointer object gone no leave event will follow, so the surface is told
            // here.
            if (c->m_pointerOn)
                c->m_pointerOn->surface().pointerLeft();
            c->m_pointerOn = nullptr;
        }
    }

    static void seatName(void *, wl_seat *, const char *) {}

    static constexpr wl_seat_listener seatListener = {capabilities, seatName};

    // Wayland's fixed point numbers count in 1/256, so 2560 becomes 10.0.
    static QPointF point(wl_fixed_t x, wl_fixed_t y) { return {wl_fixed_to_double(x), wl_fixed_to_double(y)}; }

    static void enter(void *data, wl_pointer *, uint32_t, wl_surface *surface, wl_fixed_t x, wl_fixed_t y)
    {
        auto *c = static_cast<WaylandClient *>(data);
        // Null for a surface that is no longer registered, and later motion is then ignored too.
        c->m_pointerOn = c->m_surfaces.value(surface);
        if (!c->m_pointerOn)
            return;
        // The surface learns the position before the callback runs, so a widget handler that asks
        // for the pointer's position gets the new one.
        c->m_pointerOn->surface().pointerEntered(point(x, y));
        if (c->pointerMoved)
            c->pointerMoved(c->m_pointerOn, point(x, y));
    }

    static void leave(void *data, wl_pointer *, uint32_t, wl_surface *)
    {
        auto *c = static_cast<WaylandClient *>(data);
        // May be null already, since destroy() clears it when the surface goes from under the
        // pointer.
        if (c->m_pointerOn)
            c->m_pointerOn->surface().pointerLeft();
        c->m_pointerOn = nullptr;
    }

    static void motion(void *data, wl_pointer *, uint32_t, wl_fixed_t x, wl_fixed_t y)
    {
        auto *c = static_cast<WaylandClient *>(data);
        if (!c->m_pointerOn)
            return;
        c->m_pointerOn->surface().pointerMoved(point(x, y));
        if (c->pointerMoved)
            c->pointerMoved(c->m_pointerOn, point(x, y));
    }

    // Clicks and scrolling are dropped; only the pointer's position is passed on.
    static void button(void *, wl_pointer *, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void axis(void *, wl_pointer *, uint32_t, uint32_t, wl_fixed_t) {}
    static void frame(void *, wl_pointer *) {}
    static void axisSource(void *, wl_pointer *, uint32_t) {}
    static void axisStop(void *, wl_pointer *, uint32_t, uint32_t) {}
    static void axisDiscrete(void *, wl_pointer *, uint32_t, int32_t) {}
    static void axisValue120(void *, wl_pointer *, uint32_t, int32_t) {}

    static constexpr wl_pointer_listener pointerListener
        = {enter, leave, motion, button, axis, frame, axisSource, axisStop, axisDiscrete, axisValue120};

    static void configure(void *data, zwlr_layer_surface_v1 *, uint32_t serial, uint32_t width, uint32_t height)
    {
        static_cast<WaylandLayerSurface *>(data)->surface().configured(
            serial, QSize(static_cast<int>(width), static_cast<int>(height)));
    }

    static void closed(void *data, zwlr_layer_surface_v1 *)
    {
        // This may destroy the layer surface whose event is being handled and make another in its
        // place, so the old proxy must not be used afterwards.
        static_cast<WaylandLayerSurface *>(data)->surface().closed();
    }

    static constexpr zwlr_layer_surface_v1_listener layerListener = {configure, closed};

    static void release(void *data, wl_buffer *)
    {
        // Points into the owner's m_buffers, so a WaylandLayerSurface has to stay at one address
        // while its buffers live.
        auto *b = static_cast<WaylandLayerSurface::Buffer *>(data);
        b->owner->surface().bufferReleased(b->index);
    }

    static constexpr wl_buffer_listener bufferListener = {release};
};

WaylandClient::WaylandClient() = default;

// Null when there is no compositor to reach, when the connection fails, or when it lacks one of
// the three globals needed.
std::unique_ptr<WaylandClient> WaylandClient::connect()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    std::unique_ptr<WaylandClient> c(new WaylandClient);
    c->m_display = display;
    c->m_registry = wl_display_get_registry(display);
    // Added before the first round trip, which would otherwise bring the globals with nobody
    // listening. global() binds the seat and the outputs during that trip, and the second one
    // brings their first events.
    wl_registry_add_listener(c->m_registry, &Listeners::registryListener, c.get());
    // The globals, then the seat's capabilities.
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0)
        return nullptr;
    // A seat is not required: without one the surfaces still show, and only the pointer goes
    // unreported.
    if (!c->m_compositor || !c->m_shm || !c->m_layerShell)
        return nullptr;
    // The client is the notifier's parent and the connection's context, so neither outlives it.
    c->m_notifier = new QSocketNotifier(wl_display_get_fd(display), QSocketNotifier::Read, c.get());
    QObject::connect(c->m_notifier, &QSocketNotifier::activated, c.get(), [client = c.get()] { client->readEvents(); });
    return c;
}

WaylandClient::~WaylandClient()
{
    // The checks allow for a connect() that gave up halfway. The proxies go before the display
    // they belong to, and the surfaces must be gone before this runs, since their destructors call
    // into the client.
    if (!m_display)
        return;
    for (const Output &o : std::as_const(m_outputs))
        wl_output_destroy(o.output);
    if (m_pointer)
        wl_pointer_destroy(m_pointer);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_layerShell)
        zwlr_layer_shell_v1_destroy(m_layerShell);
    if (m_shm)
        wl_shm_destroy(m_shm);
    if (m_compositor)
        wl_compositor_destroy(m_compositor);
    if (m_registry)
        wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

void WaylandClient::readEvents()
{
    // The notifier told of data: read it, and run what it brought.
    if (wl_display_dispatch(m_display) < 0) {
        // The compositor has gone; Qt's own connection ends the program.
        m_notifier->setEnabled(false);
        return;
    }
    // The handlers may have queued answers, such as an acknowledgement with no picture to follow
    // it.
    flush();
}

std::unique_ptr<LayerSurfaceChannel> WaylandClient::makeSurface()
{
    return std::make_unique<WaylandLayerSurface>(*this, "ampelle");
}

void WaylandClient::flush()
{
    wl_display_flush(m_display);
}

wl_output *WaylandClient::output(const QString &name) const
{
    for (const Output &o : m_outputs) {
        // An output still waiting for its name has an empty one too, so an empty request must not
        // match it.
        if (!name.isEmpty() && o.name == name)
            return o.output;
    }
    return nullptr;
}

void WaylandClient::outputsChanged()
{
    // Not while the globals are first read: no surface exists yet.
    const bool any = !m_outputs.isEmpty();
    for (WaylandLayerSurface *s : std::as_const(m_surfaces))
        s->surface().outputsChanged(any);
    flush();
}

WaylandLayerSurface::WaylandLayerSurface(WaylandClient &client, const char *scope)
    : m_client(client)
    , m_scope(scope)
{
    for (int i = 0; i < LayerSurface::kBuffers; ++i) {
        // Lets release() find its way back from the buffer it is handed to the surface and the
        // index.
        m_buffers[i].owner = this;
        m_buffers[i].index = i;
    }
}

WaylandLayerSurface::~WaylandLayerSurface()
{
    destroy();
    m_client.flush();
}

void WaylandLayerSurface::create(const LayerPlacement &placement)
{
    // Starts from nothing, so a second create() cannot leave the earlier surface or its buffers
    // behind.
    destroy();
    m_surface = wl_compositor_create_surface(m_client.m_compositor);
    m_client.m_surfaces.insert(m_surface, this);
    // On the output of that name; where none is known by it, the one the
    // compositor chooses.
    m_layer = zwlr_layer_shell_v1_get_layer_surface(m_client.m_layerShell, m_surface, m_client.output(placement.output),
        ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, m_scope);
    zwlr_layer_surface_v1_add_listener(m_layer, &Listeners::layerListener, this);
    zwlr_layer_surface_v1_set_keyboard_interactivity(m_layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    // Placed against the output's edges, not pushed aside by panels.
    zwlr_layer_surface_v1_set_exclusive_zone(m_layer, -1);
    place(placement);
    // This first commit carries no buffer on purpose: it asks for a configure, and the protocol
    // forbids attaching a buffer before that is acknowledged.
    wl_surface_commit(m_surface);
    m_client.flush();
}

// Can be called on an empty object or twice in a row, as each part is checked and then reset. The
// layer surface goes before the wl_surface it gave a role to.
void WaylandLayerSurface::destroy()
{
    for (Buffer &b : m_buffers)
        dropBuffer(b);
    if (m_layer)
        zwlr_layer_surface_v1_destroy(m_layer);
    if (m_surface) {
        // From here on a pointer event that names this surface finds nothing.
        m_client.m_surfaces.remove(m_surface);
        if (m_client.m_pointerOn == this)
            m_client.m_pointerOn = nullptr;
        wl_surface_destroy(m_surface);
    }
    m_layer = nullptr;
    m_surface = nullptr;
}

void WaylandLayerSurface::place(const LayerPlacement &placement)
{
    if (!m_layer)
        return;
    // The protocol reads a size of 0 as a request to stretch between opposite edges, an error
    // where they are not both anchored. A 0 by 40 window is therefore sent as 1 by 40.
    const QSize size = placement.size.expandedTo(QSize(1, 1));
    zwlr_layer_surface_v1_set_size(m_layer, static_cast<uint32_t>(size.width()), static_cast<uint32_t>(size.height()));
    // The Edge values are the protocol's own bits and pass unchanged; 0 centres the surface on
    // both axes.
    zwlr_layer_surface_v1_set_anchor(m_layer, placement.anchors);
    const QMargins &m = placement.margins;
    // The protocol's order is top, right, bottom, left, which differs from that of QMargins.
    zwlr_layer_surface_v1_set_margin(m_layer, m.top(), m.right(), m.bottom(), m.left());
    // An empty region lets clicks through, whereas passing no region at all would make the whole
    // surface take them. The region is copied when set, so it can be destroyed right after.
    // Everything set here waits for the next commit.
    wl_region *region = wl_compositor_create_region(m_client.m_compositor);
    if (placement.takesInput)
        wl_region_add(region, 0, 0, size.width(), size.height());
    wl_surface_set_input_region(m_surface, region);
    wl_region_destroy(region);
}

void WaylandLayerSurface::ackConfigure(quint32 serial)
{
    if (m_layer)
        zwlr_layer_surface_v1_ack_configure(m_layer, serial);
}

void WaylandLayerSurface::dropBuffer(Buffer &b)
{
    if (b.buffer)
        wl_buffer_destroy(b.buffer);
    if (b.data)
        munmap(b.data, static_cast<size_t>(b.bytes));
    b.buffer = nullptr;
    b.data = nullptr;
    b.bytes = 0;
    // The invalid size matches no picture, so the next present() has to make the buffer anew.
    b.size = QSize();
}

// Makes memory shared with the compositor and a buffer over it. On failure it returns false with b
// left empty and the file closed.
bool WaylandLayerSurface::makeBuffer(Buffer &b, const QSize &size)
{
    dropBuffer(b);
    const int stride = size.width() * 4;
    // Four bytes a pixel: 300 by 40 gives a stride of 1200 and 48000 bytes.
    const qsizetype bytes = qsizetype(stride) * size.height();
    const int fd = memfd_create("ampelle-layer", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    // The file starts empty, and touching mapped memory beyond its end would kill the program.
    if (ftruncate(fd, bytes) < 0) {
        close(fd);
        return false;
    }
    void *data = mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool *pool = wl_shm_create_pool(m_client.m_shm, fd, static_cast<int32_t>(bytes));
    b.buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride, WL_SHM_FORMAT_ARGB8888);
    // The pool and the descriptor are needed only for setting up: the buffer keeps the pool's
    // memory alive, and the mapping keeps ours.
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(b.buffer, &Listeners::bufferListener, &b);
    b.data = static_cast<uchar *>(data);
    b.bytes = bytes;
    b.size = size;
    return true;
}

// The caller must pick a buffer the compositor is not reading, which LayerSurface tracks in
// m_busy, because the pixels are written straight into the shared memory.
void WaylandLayerSurface::present(int index, const QImage &pixels)
{
    if (!m_surface || index < 0 || index >= LayerSurface::kBuffers)
        return;
    Buffer &b = m_buffers[index];
    // The memory is used again while the size stays the same, and made anew only when the
    // picture's size changes.
    if (b.size != pixels.size() && !makeBuffer(b, pixels.size()))
        return;
    // Premultiplied ARGB in the machine's byte order is the buffer's format.
    const QImage source = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int stride = b.size.width() * 4;
    for (int y = 0; y < b.size.height(); ++y)
        std::memcpy(b.data + qsizetype(y) * stride, source.constScanLine(y), static_cast<size_t>(stride));
    wl_surface_attach(m_surface, b.buffer, 0, 0);
    wl_surface_damage_buffer(m_surface, 0, 0, b.size.width(), b.size.height());
    // The commit makes the buffer and its damage take effect together, along with a placement or
    // acknowledgement sent before it.
    wl_surface_commit(m_surface);
    m_client.flush();
}

bool nativeWaylandSession()
{
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        return false;
    // The library finds a socket by name only in the runtime folder (and
    // says so on the terminal where there is none); a socket handed down
    // (WAYLAND_SOCKET) would be used up by the asking, and is left to Qt.
    if ((!display.startsWith('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return false;
    // Without Qt's own Wayland plugin the program could not run on this session, whatever the
    // compositor offers.
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (plugins.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
        return false;
    // A trial connection, closed again at once; it succeeds only where the compositor offers the
    // layer shell.
    return WaylandClient::connect() != nullptr;
}

// Takes over the window system and gives it back unchanged unless Qt runs on Wayland and a
// connection can be made; otherwise it is wrapped and belongs to the LayerWindowSystem.
std::unique_ptr<WindowSystem> withLayerSurfaces(std::unique_ptr<WindowSystem> windows)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return windows;
    std::unique_ptr<WaylandClient> client = WaylandClient::connect();
    if (!client)
        return windows;
    return std::make_unique<LayerWindowSystem>(std::move(windows), std::move(client));
}

} // namespace ampelle

#endif
