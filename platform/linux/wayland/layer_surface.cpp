/*
 * Works out the anchors and margins that keep a window where it stands, then runs one surface
 * through its three states. The program's calls and the compositor's events change a few fields
 * and mostly end in presentIfPossible(), which sends pixels only when the surface is Mapped,
 * something is dirty and a buffer is free. m_dirty stays set until then, so a picture held back
 * goes out on a later configure or buffer release, in its newest version.
 */
#include "platform/linux/wayland/layer_surface.h"

#include <cstdlib>

namespace ampelle {

namespace {

// One axis: the edge bits and margins for a span from..from+length within
// start..start+extent.
void placeAxis(int from, int length, int start, int extent, quint32 lowEdge, quint32 highEdge, quint32 &anchors,
    int &lowMargin, int &highMargin)
{
    const int low = from - start;
    const int high = start + extent - (from + length);
    // With no edge bit set the compositor centres this axis. The tolerance of one covers an odd
    // remainder: 101 within 200, standing at 49, leaves 49 and 50.
    if (std::abs(low - high) <= 1)
        return;
    // A span of 300 at 1600 on a 1920 wide screen leaves 1600 and 20, so it takes the high edge
    // with margin 20.
    if (low < high) {
        anchors |= lowEdge;
        lowMargin = low;
    } else {
        anchors |= highEdge;
        highMargin = high;
    }
}

} // namespace

LayerPlacement placementOnScreen(const QRect &window, const QRect &screen, const QString &output)
{
    LayerPlacement p;
    p.output = output;
    p.size = window.size();
    int left = 0, top = 0, right = 0, bottom = 0;
    placeAxis(window.x(), window.width(), screen.x(), screen.width(), LayerPlacement::Left, LayerPlacement::Right,
        p.anchors, left, right);
    placeAxis(window.y(), window.height(), screen.y(), screen.height(), LayerPlacement::Top, LayerPlacement::Bottom,
        p.anchors, top, bottom);
    p.margins = QMargins(left, top, right, bottom);
    return p;
}

LayerSurface::LayerSurface(LayerSurfaceRequests &requests)
    : m_requests(requests)
{}

void LayerSurface::show(const LayerPlacement &placement, const QImage &pixels)
{
    m_wanted = true;
    m_pixels = pixels;
    m_dirty = true;
    if (m_state == State::Unmapped) {
        m_placement = placement;
        create();
        return;
    }
    // May already send the new pixels and clear m_dirty; the call after it then does nothing.
    setPlacement(placement);
    presentIfPossible();
}

void LayerSurface::setPlacement(const LayerPlacement &placement)
{
    if (placement == m_placement)
        return;
    const bool otherOutput = placement.output != m_placement.output;
    m_placement = placement;
    if (m_state == State::Unmapped)
        return;
    if (otherOutput) {
        drop();
        create();
        return;
    }
    m_requests.place(placement);
    // Taken up with a commit, which a new buffer makes.
    m_dirty = true;
    presentIfPossible();
}

void LayerSurface::setPixels(const QImage &pixels)
{
    m_pixels = pixels;
    m_dirty = true;
    presentIfPossible();
}

void LayerSurface::hide()
{
    m_wanted = false;
    m_dirty = false;
    drop();
}

void LayerSurface::configured(quint32 serial, const QSize &size)
{
    Q_UNUSED(size);
    if (m_state == State::Unmapped)
        return;
    m_requests.ackConfigure(serial);
    // The acknowledgement counts with the next commit.
    m_state = State::Mapped;
    m_dirty = true;
    presentIfPossible();
}

void LayerSurface::closed()
{
    // With no output left it stays Unmapped but wanted, and outputsChanged(true) makes it again.
    drop();
    if (m_wanted && m_anyOutput)
        create();
}

void LayerSurface::bufferReleased(int buffer)
{
    if (buffer < 0 || buffer >= kBuffers)
        return;
    m_busy[buffer] = false;
    presentIfPossible();
}

void LayerSurface::outputsChanged(bool anyOutput)
{
    m_anyOutput = anyOutput;
    if (!m_wanted)
        return;
    // Made again, so the compositor puts it on an output as they stand now.
    drop();
    if (anyOutput)
        create();
}

void LayerSurface::pointerEntered(const QPointF &position)
{
    m_pointer = position;
}

void LayerSurface::pointerMoved(const QPointF &position)
{
    if (m_pointer)
        m_pointer = position;
}

void LayerSurface::pointerLeft()
{
    m_pointer.reset();
}

void LayerSurface::create()
{
    m_requests.create(m_placement);
    m_state = State::Configuring;
    m_dirty = true;
}

void LayerSurface::drop()
{
    if (m_state != State::Unmapped)
        m_requests.destroy();
    m_state = State::Unmapped;
    // The buffers go with the surface, so no release is waited for. m_pixels stays, and a later
    // create() can show the same picture.
    m_busy.fill(false);
    m_pointer.reset();
}

void LayerSurface::presentIfPossible()
{
    if (m_state != State::Mapped || !m_dirty || m_pixels.isNull())
        return;
    // With both buffers busy the loop ends with m_dirty still set, and bufferReleased() tries
    // again.
    for (int i = 0; i < kBuffers; ++i) {
        if (m_busy[i])
            continue;
        m_requests.present(i, m_pixels);
        m_busy[i] = true;
        m_dirty = false;
        return;
    }
}

} // namespace ampelle
