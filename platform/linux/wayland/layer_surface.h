#pragma once

// Kept free of the Wayland library: the surface's life is plain state, driven
// by the compositor's events and answered with requests through an interface.

#include <QImage>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace ampelle {

// Where a layer surface stands: the output it is on (by name; empty for the
// one the compositor chooses), its size, the edges it is anchored to (the
// protocol's bits) and its distance from them; and whether the pointer's
// clicks and moves over it reach it (its input region its own rectangle) or
// go through to what is under it (an empty one).
struct LayerPlacement {
    enum Edge : quint32 { Top = 1, Bottom = 2, Left = 4, Right = 8 };

    QString output;
    QSize size;
    quint32 anchors = 0;
    QMargins margins;
    bool takesInput = true;

    bool operator==(const LayerPlacement &) const = default;
};

// The placement that puts a window's rectangle where it stands on a screen:
// on each axis centred where it is centred to a pixel, otherwise anchored to
// the nearer edge at its distance from it.
LayerPlacement placementOnScreen(const QRect &window, const QRect &screen, const QString &output = {});

// What one layer surface asks of the compositor.
class LayerSurfaceRequests {
public:
    virtual ~LayerSurfaceRequests() = default;
    // A new surface on the overlay layer, taking no keys, placed, committed
    // without a buffer.
    virtual void create(const LayerPlacement &placement) = 0;
    // The surface and its buffers go.
    virtual void destroy() = 0;
    // A new placement on the same output, taken up with the next commit.
    virtual void place(const LayerPlacement &placement) = 0;
    virtual void ackConfigure(quint32 serial) = 0;
    // The pixels copied into one of the buffers, which is attached, damaged
    // whole and committed.
    virtual void present(int buffer, const QImage &pixels) = 0;
};

// One window shown as a layer surface. It is created when the window is
// shown and destroyed when it is hidden; pixels reach the screen once the
// compositor has configured it, each in a buffer the compositor has given
// back. A surface cannot change outputs: for a placement on another output
// it is made again there. Closed by the compositor (its output gone), it is
// made again while the window is to be shown; with no output left, once one
// comes.
class LayerSurface {
public:
    static constexpr int kBuffers = 2;
    enum class State { Unmapped, Configuring, Mapped };

    explicit LayerSurface(LayerSurfaceRequests &requests);

    // From the program.
    void show(const LayerPlacement &placement, const QImage &pixels);
    void setPlacement(const LayerPlacement &placement);
    void setPixels(const QImage &pixels);
    void hide();

    // From the compositor.
    void configured(quint32 serial, const QSize &size);
    void closed();
    void bufferReleased(int buffer);
    // Outputs came or went; anyOutput tells whether one is left.
    void outputsChanged(bool anyOutput);
    void pointerEntered(const QPointF &position);
    void pointerMoved(const QPointF &position);
    void pointerLeft();

    State state() const { return m_state; }
    // The pointer's position on the surface while it is over it.
    std::optional<QPointF> pointer() const { return m_pointer; }
    bool bufferBusy(int buffer) const { return m_busy.at(buffer); }
    // Pixels wait for a buffer or for the first configure.
    bool pending() const { return m_dirty; }

private:
    void create();
    void drop();
    void presentIfPossible();

    LayerSurfaceRequests &m_requests;
    State m_state = State::Unmapped;
    bool m_wanted = false;
    bool m_anyOutput = true;
    bool m_dirty = false;
    LayerPlacement m_placement;
    QImage m_pixels;
    std::array<bool, kBuffers> m_busy{};
    std::optional<QPointF> m_pointer;
};

// A layer surface together with what carries out its requests: what a
// connection to the compositor hands out for each window.
class LayerSurfaceChannel : public LayerSurfaceRequests {
public:
    LayerSurface &surface() { return m_surface; }

private:
    LayerSurface m_surface{*this};
};

// What the windows need of the program's connection to the compositor.
class LayerShell {
public:
    virtual ~LayerShell() = default;
    virtual std::unique_ptr<LayerSurfaceChannel> makeSurface() = 0;
    // Requests made since are sent.
    virtual void flush() = 0;

    // Told of the pointer entering or moving over one of the surfaces, in
    // the surface's coordinates, once the surface knows it.
    std::function<void(LayerSurfaceChannel *surface, QPointF position)> pointerMoved;
};

} // namespace ampelle
