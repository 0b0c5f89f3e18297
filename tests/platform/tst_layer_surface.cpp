/*
 * Drives LayerSurface without a compositor: each test plays the compositor by calling configured,
 * bufferReleased, closed, outputsChanged and the pointer methods by hand, and a recorder stands in
 * for the request side. What the surface asks for comes back as a list of words, compared whole,
 * so an extra request or a wrong order fails as surely as a missing one. A test usually shows a
 * picture, answers with a configure, empties the record, then checks the next step alone. The
 * placement test is apart from these: it checks only the arithmetic that turns a window rectangle
 * into anchors and margins.
 */
#include "platform/linux/wayland/layer_surface.h"

#include <QTest>

using namespace ampelle;

// Lets a placement travel through a QTest data column and QFETCH. The macro specialises a Qt
// template, so it has to stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(ampelle::LayerPlacement)

namespace {

// The requests a surface made, in order, as words a test can compare.
class RecordedRequests : public LayerSurfaceRequests {
public:
    // Emptied by take(), while the two fields below keep their values. After a take() the last
    // placement and the list of pictures can therefore still be checked.
    QStringList made;
    // The first pixel of each presented picture, by the order of presenting.
    QList<QRgb> presented;
    LayerPlacement lastPlacement;

    void create(const LayerPlacement &placement) override
    {
        lastPlacement = placement;
        made << QStringLiteral("create");
    }
    void destroy() override { made << QStringLiteral("destroy"); }
    void place(const LayerPlacement &placement) override
    {
        lastPlacement = placement;
        made << QStringLiteral("place");
    }
    void ackConfigure(quint32 serial) override { made << QStringLiteral("ack %1").arg(serial); }
    void present(int buffer, const QImage &pixels) override
    {
        made << QStringLiteral("present %1").arg(buffer);
        presented << pixels.pixel(0, 0);
    }

    // Returns the words gathered since the last call and leaves the list empty, so each comparison
    // covers only the requests made in between.
    QStringList take() { return std::exchange(made, {}); }
};

// One solid colour, so that the pixel the recorder reads at the corner tells which picture was
// presented. The size is that of meterPlacement() and of the configures the tests send.
QImage picture(QRgb colour)
{
    QImage image(23, 201, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

LayerPlacement meterPlacement()
{
    // Gives anchors left and bottom with margins 25 and 67, the first row of placement_data(). The
    // output name is left at its default.
    return placementOnScreen(QRect(25, 532, 23, 201), QRect(0, 0, 1280, 800));
}

} // namespace

class TestLayerSurface : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void picturesWaitForTheFirstConfigure();
    void eachPictureTakesAReleasedBuffer();
    void reconfiguredIsAcknowledgedAndCommitted();
    void hiddenDestroysAndIgnoresLateConfigure();
    void closedByTheCompositorIsMadeAgain();
    void closedWithNoOutputWaitsForOne();
    void outputChangesMakeAShownSurfaceAgain();
    void placementChangesAreCommitted();
    void anotherOutputMakesTheSurfaceAgain();
    void pointerEnterMoveLeave();
};

void TestLayerSurface::placement_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<LayerPlacement>("expected");
    using P = LayerPlacement;
    // The nearer edge of each axis is the anchor and its gap the margin. Across, 25 is left free
    // on the left and 1280 - 25 - 23 = 1232 on the right; down, 532 above and 800 - 532 - 201 = 67
    // below. Hence left and bottom, with 25 and 67.
    QTest::newRow("meter at the left, above the bottom") << QRect(25, 532, 23,
        201) << QRect(0, 0, 1280, 800) << P{QString(), QSize(23, 201), P::Left | P::Bottom, QMargins(25, 0, 0, 67)};
    QTest::newRow("meter at the right") << QRect(1232, 532, 23, 201) << QRect(0, 0, 1280, 800)
                                        << P{QString(), QSize(23, 201), P::Right | P::Bottom, QMargins(0, 0, 25, 67)};
    // The gaps are 316 and 1280 - 316 - 647 = 317 across, 377 and 378 down. An odd remainder
    // cannot be halved, so a difference of one pixel still counts as centred, here and with the
    // larger gap on the other side in the next row.
    QTest::newRow("strip centred: no edge")
        << QRect(316, 377, 647, 45) << QRect(0, 0, 1280, 800) << P{QString(), QSize(647, 45), 0, QMargins()};
    QTest::newRow("centred to a pixel") << QRect(317, 378, 647, 45) << QRect(0, 0, 1280, 800)
                                        << P{QString(), QSize(647, 45), 0, QMargins()};
    // Margins count from the screen's own corner: 1945 - 1920 = 25 on the left, and 312 + 1000 -
    // 1044 - 201 = 67 below.
    QTest::newRow("screen not at the origin")
        << QRect(1945, 1044, 23, 201) << QRect(1920, 312, 1280, 1000)
        << P{QString(), QSize(23, 201), P::Left | P::Bottom, QMargins(25, 0, 0, 67)};
    QTest::newRow("near the top left") << QRect(10, 20, 100, 50) << QRect(0, 0, 1280, 800)
                                       << P{QString(), QSize(100, 50), P::Left | P::Top, QMargins(10, 20, 0, 0)};
}

void TestLayerSurface::placement()
{
    QFETCH(QRect, window);
    QFETCH(QRect, screen);
    QFETCH(LayerPlacement, expected);
    const LayerPlacement p = placementOnScreen(window, screen, QStringLiteral("HEADLESS-1"));
    // The rows leave the output empty, so it is compared with the name passed in, and the other
    // fields one by one instead of the whole placement.
    QCOMPARE(p.output, QStringLiteral("HEADLESS-1"));
    QCOMPARE(p.size, expected.size);
    QCOMPARE(p.anchors, expected.anchors);
    QCOMPARE(p.margins, expected.margins);
}

void TestLayerSurface::picturesWaitForTheFirstConfigure()
{
    RecordedRequests r;
    LayerSurface s(r);
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    QCOMPARE(r.take(), QStringList{"create"});
    QCOMPARE(r.lastPlacement, meterPlacement());
    QCOMPARE(s.state(), LayerSurface::State::Configuring);
    // A buffer before the first configure is a protocol error.
    s.setPixels(picture(qRgb(2, 2, 2)));
    QVERIFY(r.take().isEmpty());
    QVERIFY(s.pending());

    s.configured(7, QSize(23, 201));
    // The acknowledgement comes before the buffer, as the protocol wants. The first picture was
    // replaced while waiting and is never presented.
    QCOMPARE(r.take(), (QStringList{"ack 7", "present 0"}));
    QCOMPARE(r.presented, QList<QRgb>{qRgb(2, 2, 2)});
    QCOMPARE(s.state(), LayerSurface::State::Mapped);
    QVERIFY(!s.pending());
}

void TestLayerSurface::eachPictureTakesAReleasedBuffer()
{
    RecordedRequests r;
    LayerSurface s(r);
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    s.setPixels(picture(qRgb(2, 2, 2)));
    QCOMPARE(r.take(), (QStringList{"create", "ack 1", "present 0", "present 1"}));
    QVERIFY(s.bufferBusy(0) && s.bufferBusy(1));

    // Both with the compositor: the pictures wait, and only the last counts.
    s.setPixels(picture(qRgb(3, 3, 3)));
    s.setPixels(picture(qRgb(4, 4, 4)));
    QVERIFY(r.take().isEmpty());
    QVERIFY(s.pending());
    s.bufferReleased(1);
    // The third picture is dropped. Buffer 1 is taken because it is the one released; buffer 0 is
    // still held.
    QCOMPARE(r.take(), QStringList{"present 1"});
    QCOMPARE(r.presented.last(), qRgb(4, 4, 4));
    QVERIFY(!s.pending());

    // A release with nothing waiting presents nothing.
    s.bufferReleased(0);
    QVERIFY(r.take().isEmpty());
    QVERIFY(!s.bufferBusy(0));
    // A release of no buffer of the surface is ignored.
    s.bufferReleased(2);
    s.bufferReleased(-1);
    QVERIFY(r.take().isEmpty());
}

void TestLayerSurface::reconfiguredIsAcknowledgedAndCommitted()
{
    RecordedRequests r;
    LayerSurface s(r);
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    r.take();
    // No new picture is set here: the last one is presented again, in buffer 1 since buffer 0 is
    // still busy, to give the acknowledgement its commit.
    s.configured(2, QSize(23, 201));
    // The acknowledgement takes effect with the commit of the next buffer.
    QCOMPARE(r.take(), (QStringList{"ack 2", "present 1"}));
}

void TestLayerSurface::hiddenDestroysAndIgnoresLateConfigure()
{
    RecordedRequests r;
    LayerSurface s(r);
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    s.pointerEntered(QPointF(3, 4));
    s.hide();
    QCOMPARE(r.take(), (QStringList{"create", "ack 1", "present 0", "destroy"}));
    QCOMPARE(s.state(), LayerSurface::State::Unmapped);
    QVERIFY(!s.pointer());
    QVERIFY(!s.bufferBusy(0));
    // Events for the surface that went, still on their way.
    s.configured(2, QSize(23, 201));
    s.setPixels(picture(qRgb(2, 2, 2)));
    s.closed();
    QVERIFY(r.take().isEmpty());
    // Hidden twice destroys once.
    s.hide();
    QVERIFY(r.take().isEmpty());

    // Shown again: a new surface, configured anew.
    s.show(meterPlacement(), picture(qRgb(3, 3, 3)));
    s.configured(3, QSize(23, 201));
    // Buffer 0 again, though it was never released: destroying the surface freed both.
    QCOMPARE(r.take(), (QStringList{"create", "ack 3", "present 0"}));
}

void TestLayerSurface::closedByTheCompositorIsMadeAgain()
{
    RecordedRequests r;
    LayerSurface s(r);
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    s.setPixels(picture(qRgb(2, 2, 2)));
    s.pointerEntered(QPointF(5, 5));
    r.take();
    s.closed();
    QCOMPARE(r.take(), (QStringList{"destroy", "create"}));
    QCOMPARE(r.lastPlacement, meterPlacement());
    QCOMPARE(s.state(), LayerSurface::State::Configuring);
    QVERIFY(!s.pointer());
    // The buffers went with the old surface.
    QVERIFY(!s.bufferBusy(0) && !s.bufferBusy(1));
    s.configured(4, QSize(23, 201));
    QCOMPARE(r.take(), (QStringList{"ack 4", "present 0"}));
    // Nobody set the picture again after the close; the surface keeps the last one, even once
    // presented, and gives it to its successor.
    QCOMPARE(r.presented.last(), qRgb(2, 2, 2));
}

void TestLayerSurface::closedWithNoOutputWaitsForOne()
{
    RecordedRequests r;
    LayerSurface s(r);
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    r.take();
    // The last output goes: the surface is made again once, with none to
    // stand on, and the compositor closes that one.
    s.outputsChanged(false);
    // No create follows while there is no output, unlike a close with an output present. Even the
    // closed event below starts nothing; only the return of an output does, with the placement and
    // picture still kept.
    QCOMPARE(r.take(), QStringList{"destroy"});
    s.closed();
    QVERIFY(r.take().isEmpty());
    QCOMPARE(s.state(), LayerSurface::State::Unmapped);
    s.outputsChanged(true);
    QCOMPARE(r.take(), QStringList{"create"});
    s.configured(2, QSize(23, 201));
    QCOMPARE(r.take(), (QStringList{"ack 2", "present 0"}));
}

void TestLayerSurface::outputChangesMakeAShownSurfaceAgain()
{
    RecordedRequests r;
    LayerSurface s(r);
    // Hidden: nothing to follow.
    s.outputsChanged(true);
    QVERIFY(r.take().isEmpty());

    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    r.take();
    s.outputsChanged(true);
    // Made again although it was mapped and an output remains; the argument true only says that
    // there is one to be made on.
    QCOMPARE(r.take(), (QStringList{"destroy", "create"}));
    QCOMPARE(s.state(), LayerSurface::State::Configuring);
}

void TestLayerSurface::placementChangesAreCommitted()
{
    RecordedRequests r;
    LayerSurface s(r);
    const LayerPlacement right = placementOnScreen(QRect(1232, 532, 23, 201), QRect(0, 0, 1280, 800));
    // Before the surface exists the placement is kept for its making.
    s.setPlacement(right);
    QVERIFY(r.take().isEmpty());
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    // The placement given to show() wins over the one set before it.
    QCOMPARE(r.lastPlacement, meterPlacement());
    // While it waits for its configure, a new placement goes with it.
    s.setPlacement(right);
    // Placed without a present, since no buffer may be attached before the configure. Once mapped,
    // the change below needs a commit and so brings a present with it.
    QCOMPARE(r.take(), (QStringList{"create", "place"}));
    s.configured(1, QSize(23, 201));
    r.take();

    s.setPlacement(meterPlacement());
    QCOMPARE(r.take(), (QStringList{"place", "present 1"}));
    QCOMPARE(r.lastPlacement, meterPlacement());
    // The same placement again asks nothing.
    s.setPlacement(meterPlacement());
    QVERIFY(r.take().isEmpty());
    // Shown again where it stands: only the new picture.
    s.bufferReleased(0);
    // Both buffers were busy until the release above; without it this picture would wait and
    // nothing would be recorded.
    s.show(meterPlacement(), picture(qRgb(2, 2, 2)));
    QCOMPARE(r.take(), QStringList{"present 0"});
}

void TestLayerSurface::anotherOutputMakesTheSurfaceAgain()
{
    RecordedRequests r;
    LayerSurface s(r);
    const QRect window(25, 532, 23, 201);
    const QRect screen(0, 0, 1280, 800);
    s.show(placementOnScreen(window, screen, QStringLiteral("DP-1")), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    s.pointerEntered(QPointF(2, 2));
    r.take();
    // The primary screen is another output now: a surface cannot move to it.
    s.setPlacement(placementOnScreen(window, screen, QStringLiteral("HDMI-A-1")));
    QCOMPARE(r.take(), (QStringList{"destroy", "create"}));
    QCOMPARE(r.lastPlacement.output, QStringLiteral("HDMI-A-1"));
    // The old surface went without a leave event, so the pointer has to be forgotten along with
    // it.
    QVERIFY(!s.pointer());
    s.configured(2, QSize(23, 201));
    QCOMPARE(r.take(), (QStringList{"ack 2", "present 0"}));
    QCOMPARE(r.presented.last(), qRgb(1, 1, 1));
}

void TestLayerSurface::pointerEnterMoveLeave()
{
    RecordedRequests r;
    LayerSurface s(r);
    s.show(meterPlacement(), picture(qRgb(1, 1, 1)));
    s.configured(1, QSize(23, 201));
    QVERIFY(!s.pointer());
    // Motion without an enter is not over this surface.
    s.pointerMoved(QPointF(1, 1));
    QVERIFY(!s.pointer());
    s.pointerEntered(QPointF(11.5, 100));
    QCOMPARE(s.pointer(), std::optional<QPointF>(QPointF(11.5, 100)));
    s.pointerMoved(QPointF(12, 101));
    QCOMPARE(s.pointer(), std::optional<QPointF>(QPointF(12, 101)));
    s.pointerLeft();
    QVERIFY(!s.pointer());
    // Leaving ends what the enter began: motion counts again only after another enter.
    s.pointerMoved(QPointF(13, 102));
    QVERIFY(!s.pointer());
}

// No application object is made: the tests call everything directly and need no event loop, and
// QImage works without one.
QTEST_APPLESS_MAIN(TestLayerSurface)
#include "tst_layer_surface.moc"
