/*
 * Drives a LayerWindowSystem between two fakes: a window system below it and a shell that hands
 * out surfaces which only record what they are asked. Each test prepares a widget, shows it, then
 * plays the compositor by calling configured and the pointer calls on the surface. It then reads
 * back the recorded calls, placement and pixels, or the log of the window system below. Preparing
 * comes before showing, and configured before looking for pixels; where the result depends on
 * queued events, the checks spin the event loop.
 */
#include "platform/linux/wayland/layer_window_system.h"
#include "support/fake_services.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

using namespace ampelle;
using ampelle::test::FakeWindowSystem;

namespace {

// A surface that does what is asked of it and remembers it.
class RecordingChannel : public LayerSurfaceChannel {
public:
    // Holds create, destroy and place in call order; presents are only counted and
    // acknowledgements leave no trace, so an exact comparison of this list is not upset by
    // painting.
    QStringList made;
    LayerPlacement placement;
    QImage pixels;
    int presents = 0;

    // Both create and place overwrite the placement, so a test reads the latest one asked for,
    // whichever call brought it.
    void create(const LayerPlacement &p) override
    {
        placement = p;
        made << QStringLiteral("create");
    }
    void destroy() override { made << QStringLiteral("destroy"); }
    void place(const LayerPlacement &p) override
    {
        placement = p;
        made << QStringLiteral("place");
    }
    void ackConfigure(quint32) override {}
    // The release is queued, not made here, so it never re-enters the caller in the middle of its
    // present. Until the event loop runs, the buffer counts as busy, which is why tests wait on
    // bufferBusy.
    void present(int buffer, const QImage &p) override
    {
        pixels = p;
        ++presents;
        // The compositor is done with it at once.
        QMetaObject::invokeMethod(
            qApp, [this, buffer] { surface().bufferReleased(buffer); }, Qt::QueuedConnection);
    }
};

class FakeShell : public LayerShell {
public:
    // Borrowed pointers in the order of making; the unique_ptr returned by makeSurface carries the
    // ownership. The list's size also tells how often a surface was asked for.
    QList<RecordingChannel *> surfaces;

    std::unique_ptr<LayerSurfaceChannel> makeSurface() override
    {
        auto s = std::make_unique<RecordingChannel>();
        surfaces << s.get();
        return s;
    }
    void flush() override {}
};

// The meter as the window system sees it: borderless, kept above, in one
// colour, with a label, counting the pointer's moves over it.
class Overlay : public QWidget {
public:
    Overlay()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(255, 0, 0));
        p.setColor(QPalette::WindowText, QColor(0, 0, 0));
        setPalette(p);
        setAutoFillBackground(true);
        // As the forms are: moves without a button pressed reach them.
        setMouseTracking(true);
        label = new QLabel(QStringLiteral("80%"), this);
        // The label covers only the top 20 of the 201 rows, which leaves plain background below it
        // for the pixel checks.
        label->setGeometry(0, 0, 23, 20);
        setGeometry(25, 532, 23, 201);
    }
    QLabel *label = nullptr;
    QList<QPointF> moves;

protected:
    void mouseMoveEvent(QMouseEvent *event) override { moves << event->position(); }
};

// A QRgb is laid out as 0xAARRGGBB, so a shift of 16 gives red and 8 gives green: 0x33330000 gives
// 51 and 0.
int channel(QRgb pixel, int shift)
{
    return (pixel >> shift) & 0xff;
}

} // namespace

class TestLayerWindowSystem : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void overlayIsALayerSurfaceAtItsPlace();
    void pixelsUnderTheWindowsOpacity();
    void repaintsAndMovesReachTheSurface();
    void thePointerOverTheSurface();
    void unseenLetsThePointerThrough();
    void otherWindowsGoToTheWindowSystemBelow();

private:
    // Both pointers are borrowed from objects that windows owns, so they hold only from init to
    // cleanup.
    FakeWindowSystem *below = nullptr;
    FakeShell *shell = nullptr;
    std::unique_ptr<LayerWindowSystem> windows;
};

// Qt Test runs this before each test function, so no surface or log carries over. The raw pointers
// must be taken before the moves, which leave the unique_ptrs empty. The 1280 by 800 screen set
// here is what the margins expected below are worked out from.
void TestLayerWindowSystem::init()
{
    auto fake = std::make_unique<FakeWindowSystem>();
    fake->screen = QRect(0, 0, 1280, 800);
    below = fake.get();
    auto layer = std::make_unique<FakeShell>();
    shell = layer.get();
    windows = std::make_unique<LayerWindowSystem>(std::move(fake), std::move(layer));
}

void TestLayerWindowSystem::cleanup()
{
    windows.reset();
}

void TestLayerWindowSystem::overlayIsALayerSurfaceAtItsPlace()
{
    Overlay meter;
    windows->prepareWindow(&meter, false, true);
    // With this attribute Qt treats the widget as shown, so isVisible holds, without putting a
    // native window of its own on the screen.
    QVERIFY(meter.testAttribute(Qt::WA_DontShowOnScreen));
    QVERIFY(below->preparations(&meter).isEmpty());
    QVERIFY(windows->stepsAsideInPlace());
    QCOMPARE(shell->surfaces.size(), 1);
    RecordingChannel *s = shell->surfaces.first();
    // Preparing takes a surface object from the shell, but create is called on it only once the
    // widget is shown.
    QVERIFY(s->made.isEmpty());

    meter.show();
    QVERIFY(meter.isVisible());
    QCOMPARE(s->made, QStringList{"create"});
    QCOMPARE(s->placement.anchors, quint32(LayerPlacement::Left | LayerPlacement::Bottom));
    // The window is tied to its nearer edges: 25 from the left against 1280 - 48 = 1232 from the
    // right, and 800 - (532 + 201) = 67 from the bottom against 532 from the top. Edges without an
    // anchor keep a margin of 0.
    QCOMPARE(s->placement.margins, QMargins(25, 0, 0, 67));
    QCOMPARE(s->placement.size, QSize(23, 201));
    QCOMPARE(s->placement.output, QGuiApplication::primaryScreen()->name());
    QCOMPARE(windows->windowPlace(&meter), QRect(25, 532, 23, 201));
    // Shown again before the next showing: the same surface.
    windows->prepareWindow(&meter, false, true);
    QCOMPARE(shell->surfaces.size(), 1);

    meter.hide();
    // Hiding calls destroy on the channel but does not delete the object, which is still read
    // here.
    QCOMPARE(s->made, (QStringList{"create", "destroy"}));
}

void TestLayerWindowSystem::pixelsUnderTheWindowsOpacity()
{
    Overlay meter;
    windows->prepareWindow(&meter, false, true);
    windows->setOpacity(&meter, 51);
    meter.show();
    RecordingChannel *s = shell->surfaces.first();
    s->surface().configured(1, QSize(23, 201));
    // No event loop runs between configured and this check, so the first frame must be out by the
    // time configured returns.
    QCOMPARE(s->presents, 1);
    QCOMPARE(s->pixels.size(), QSize(23, 201));
    // Red at 51 of 255, premultiplied, below the label.
    const QRgb translucent = s->pixels.pixel(10, 150);
    // Premultiplied, the red channel is 255 * 51 / 255 = 51, the same as alpha; one step either
    // way is allowed for rounding.
    QVERIFY2(qAbs(qAlpha(translucent) - 51) <= 1, qPrintable(QString::number(translucent, 16)));
    QVERIFY(qAbs(channel(translucent, 16) - 51) <= 1);
    QCOMPARE(channel(translucent, 8), 0);
    // The opacity is not the window system's below.
    QVERIFY(!below->opacity(&meter));

    windows->setOpacity(&meter, 255);
    QTRY_COMPARE(s->pixels.pixel(10, 150), qRgba(255, 0, 0, 255));
    // The same opacity again paints nothing.
    QTRY_VERIFY(!s->surface().bufferBusy(0) && !s->surface().bufferBusy(1));
    // Events still queued could bring another present, so they are run before the count is taken;
    // otherwise a late frame would be blamed on the repeated setOpacity.
    QCoreApplication::processEvents();
    const int settled = s->presents;
    windows->setOpacity(&meter, 255);
    QCoreApplication::processEvents();
    QCOMPARE(s->presents, settled);
}

void TestLayerWindowSystem::repaintsAndMovesReachTheSurface()
{
    Overlay meter;
    windows->prepareWindow(&meter, false, true);
    meter.show();
    RecordingChannel *s = shell->surfaces.first();
    s->surface().configured(1, QSize(23, 201));
    QTRY_VERIFY(!s->surface().bufferBusy(0));
    const int before = s->presents;
    const QImage first = s->pixels;

    // A control repainted by Qt: the surface shows it.
    meter.label->setText(QStringLiteral("8"));
    QTRY_VERIFY(s->presents > before);
    QVERIFY(s->pixels != first);

    // Moved to the right edge: anchored there.
    meter.move(1232, 532);
    QTRY_COMPARE(s->placement.anchors, quint32(LayerPlacement::Right | LayerPlacement::Bottom));
    // The right edge is now at 1232 + 23 = 1255, which leaves 1280 - 1255 = 25, so the horizontal
    // anchor changes sides while the bottom margin stays 67.
    QCOMPARE(s->placement.margins, QMargins(0, 0, 25, 67));
    QVERIFY(s->made.contains(QStringLiteral("place")));
    windows->placeWindow(&meter, QRect(25, 532, 23, 201));
    QTRY_COMPARE(s->placement.margins, QMargins(25, 0, 0, 67));
    // The move back went through placeWindow, yet the window system below was not asked to place
    // anything.
    QVERIFY(below->placements(&meter).isEmpty());
}

void TestLayerWindowSystem::thePointerOverTheSurface()
{
    Overlay meter;
    windows->prepareWindow(&meter, false, true);
    meter.show();
    RecordingChannel *s = shell->surfaces.first();
    s->surface().configured(1, QSize(23, 201));
    // Elsewhere the compositor tells nobody where the pointer is.
    QVERIFY(!windows->pointerPosition());

    s->surface().pointerEntered(QPointF(5, 100));
    shell->pointerMoved(s, QPointF(5, 100));
    // The surface reports positions within itself; the window's corner is added to give the screen
    // position: 25 + 5 = 30 and 532 + 100 = 632. The widget's own move event keeps the local (5,
    // 100).
    QCOMPARE(windows->pointerPosition(), std::optional<QPoint>(QPoint(30, 632)));
    QCOMPARE(meter.moves, QList<QPointF>{QPointF(5, 100)});
    s->surface().pointerMoved(QPointF(6, 101));
    shell->pointerMoved(s, QPointF(6, 101));
    // The surface and the shell are both told of a movement, but the widget gets one move event
    // for the pair, not two.
    QCOMPARE(meter.moves.size(), 2);
    QCOMPARE(windows->pointerPosition(), std::optional<QPoint>(QPoint(31, 633)));

    s->surface().pointerLeft();
    QVERIFY(!windows->pointerPosition());
}

void TestLayerWindowSystem::unseenLetsThePointerThrough()
{
    Overlay meter;
    windows->prepareWindow(&meter, false, true);
    // Asked before the showing: the surface is made so.
    windows->setTransparentForInput(&meter, true);
    meter.show();
    RecordingChannel *s = shell->surfaces.first();
    QVERIFY(!s->placement.takesInput);
    s->surface().configured(1, QSize(23, 201));
    // Cleared so that the next comparison sees only what the change of input causes: a single
    // place on the living surface, with no destroy and create.
    s->made.clear();

    windows->setTransparentForInput(&meter, false);
    QCOMPARE(s->made, QStringList{"place"});
    QVERIFY(s->placement.takesInput);
    windows->setTransparentForInput(&meter, true);
    QVERIFY(!s->placement.takesInput);
    // Not the window system's below.
    QVERIFY(!below->transparentForInput(&meter));
}

void TestLayerWindowSystem::otherWindowsGoToTheWindowSystemBelow()
{
    QWidget status;
    status.setGeometry(100, 100, 200, 100);
    windows->prepareWindow(&status, true, false);
    QCOMPARE(below->preparations(&status).size(), 1);
    // Borderless but not kept above: an ordinary window too.
    QWidget plain;
    plain.setWindowFlags(Qt::FramelessWindowHint);
    windows->prepareWindow(&plain, false, false);
    QCOMPARE(below->preparations(&plain).size(), 1);
    // Neither window made the shell hand out a surface, so the calls that follow can only be
    // answered by the window system below.
    QVERIFY(shell->surfaces.isEmpty());

    windows->setOpacity(&status, 128);
    QCOMPARE(below->opacity(&status), std::optional<quint8>(128));
    windows->setStaysOnTop(&status, true);
    QVERIFY(below->staysOnTop(&status));
    windows->setTransparentForInput(&status, true);
    QVERIFY(below->transparentForInput(&status));
    windows->bringToFront(&status);
    QCOMPARE(below->frontRequests(&status), 1);
    windows->placeWindow(&status, QRect(10, 20, 200, 100));
    QCOMPARE(below->placements(&status), QList<QRect>{QRect(10, 20, 200, 100)});
    QVERIFY(!status.testAttribute(Qt::WA_DontShowOnScreen));
}

// Widgets need a QApplication, which this macro sets up when Qt Widgets is in use; the variant
// without a GUI would not do.
QTEST_MAIN(TestLayerWindowSystem)
#include "tst_layer_window_system.moc"
