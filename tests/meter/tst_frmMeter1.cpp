#include "forms/form_holder.h"
#include "meter/frmMeter1.h"
#include "support/meter_edges.h"
#include "support/test_platform.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

using namespace ampelle;
using namespace ampelle::test;

namespace {

// Moves the pointer to a point of the meter (in pixels) the way the window
// system reports it, so the event reaches whichever control lies there; the
// window system then has the pointer there too.
void movePointerOver(TestEnvironment &env, frmMeter1 *meter, QPoint point)
{
    QWindow *window = meter->windowHandle();
    QVERIFY(window);
    env.screen.pointer = meter->geometry().topLeft() + point;
    QTest::mouseMove(window, point);
}

// A meter shown at its configured edge, with pointer fading on or off.
struct ShownMeter {
    ShownMeter(qint16 meterRight, qint16 fadeMeter)
    {
        env.g.iMeterRight = meterRight;
        env.g.iFadeMeter = fadeMeter;
        m = holder.get();
        m->Show();
    }
    TestEnvironment env;
    FormHolder<frmMeter1> holder{[this] { return new frmMeter1(env.g); }};
    frmMeter1 *m = nullptr;
};

} // namespace

class TestMeterWindow : public QObject {
    Q_OBJECT

private slots:
    void design()
    {
        TestEnvironment env;
        FormHolder<frmMeter1> meter([&] { return new frmMeter1(env.g); });
        frmMeter1 *m = meter.get();

        QVERIFY(!m->Visible());
        QCOMPARE(m->Width(), 345.0f);
        QCOMPARE(m->Height(), 3015.0f);
        QCOMPARE(m->size(), QSize(23, 201));
        QVERIFY(m->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(m->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!m->tm_fade.Enabled());
        QVERIFY(!m->tm_faded.Enabled());
        QCOMPARE(m->lblPercent->font().family(), QStringLiteral("Arial"));
        QCOMPARE(m->lblPercent->font().pointSizeF(), 8.25);
        QCOMPARE(m->lblTime->font().pointSizeF(), 8.25);
        QVERIFY(m->lblPercent->alignment().testFlag(Qt::AlignHCenter));
        QVERIFY(m->lblTime->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(m->shpOutline->FillStyle(), Shape::Fill::Transparent);
        QCOMPARE(m->shpPercent->FillStyle(), Shape::Fill::Solid);
    }

    void placement_data()
    {
        QTest::addColumn<int>("meterRight");
        QTest::addColumn<float>("left");

        QTest::newRow("left edge") << 0 << leftEdgeLeft();
        QTest::newRow("right edge") << 1 << rightEdgeLeft();
        QTest::newRow("other value stands at the left") << 2 << leftEdgeLeft();
        QTest::newRow("negative value stands at the left") << -1 << leftEdgeLeft();
    }

    void placement()
    {
        QFETCH(int, meterRight);
        QFETCH(float, left);
        TestEnvironment env;
        env.g.iMeterRight = static_cast<qint16>(meterRight);
        FormHolder<frmMeter1> meter([&] { return new frmMeter1(env.g); });
        frmMeter1 *m = meter.get();
        m->Show();

        QVERIFY(m->Visible());
        QCOMPARE(m->Left(), left);
        QCOMPARE(m->iMeterSide, qint16(meterRight));
        // The bottom stands 1000 twips above the bottom of the screen.
        const TwipsRect screen = primary();
        QCOMPARE(m->Top() + m->Height(), screen.top + screen.height - 1000);
        QCOMPARE(m->pos(), toPixels({left, meterTop(), 345, 3015}).topLeft());
        if (meterRight == 1)
            QCOMPARE(screen.left + screen.width - (m->Left() + m->Width()), 455.0f);
        // On the primary screen, whichever other screens there are.
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(m->geometry()));
    }

    void sideSwitch_data()
    {
        QTest::addColumn<int>("meterRight");
        QTest::addColumn<QList<float>>("lefts");
        QTest::addColumn<QList<int>>("sides");

        const float r = rightEdgeLeft();
        const float l = leftEdgeLeft();
        QTest::newRow("from the left") << 0 << QList<float>{r, l, r} << QList<int>{1, 0, 1};
        QTest::newRow("from the right") << 1 << QList<float>{l, r, l} << QList<int>{0, 1, 0};
        // Treated as right by the switch: the first contact "moves" it to
        // the left where it already stands.
        QTest::newRow("other value") << 2 << QList<float>{l, r, l} << QList<int>{0, 1, 0};
    }

    void sideSwitch()
    {
        QFETCH(int, meterRight);
        QFETCH(QList<float>, lefts);
        QFETCH(QList<int>, sides);
        TestEnvironment env;
        env.g.iMeterRight = static_cast<qint16>(meterRight);
        env.g.iFadeMeter = 0;
        FormHolder<frmMeter1> meter([&] { return new frmMeter1(env.g); });
        frmMeter1 *m = meter.get();
        m->Show();
        const float configuredLeft = m->Left();
        const float top = m->Top();

        // Over the percentage label, the bar and the bare background.
        const QPoint points[] = {QPoint(11, 8), QPoint(11, 150), QPoint(1, 100)};
        for (int i = 0; i < lefts.size(); ++i) {
            // Each touch after the one before has settled.
            m->tm_jumped_Timer();
            movePointerOver(env, m, points[i]);
            QCOMPARE(m->Left(), lefts[i]);
            QCOMPARE(int(m->iMeterSide), sides[i]);
            QCOMPARE(m->Top(), top);
            QCOMPARE(m->x(), toPixels({lefts[i], 0, 345, 0}).left());
        }

        // Showing it again puts it back at the configured edge.
        m->Hide();
        m->Show();
        QCOMPARE(m->Left(), configuredLeft);
        QCOMPARE(int(m->iMeterSide), meterRight);
    }

    // Moves that were under way when the meter jumped, read after the jump:
    // one taken where the meter stood, one while the pointer is over no
    // window the window system can see (XWayland), and one that XWayland
    // put on the meter at its new place, having it in the window's own
    // coordinates. None sends it back while the jump settles; after that
    // only the pointer seen on the meter where it stands does.
    void queuedMovesAfterAJump_data()
    {
        QTest::addColumn<QString>("pointerAt");
        QTest::newRow("pointer still where the meter stood") << QStringLiteral("old place");
        QTest::newRow("pointer over no window of the X server") << QStringLiteral("unknown");
        QTest::newRow("pointer put on it at its new place") << QStringLiteral("new place");
    }

    void queuedMovesAfterAJump()
    {
        QFETCH(QString, pointerAt);
        ShownMeter shown(0, 0);
        TestEnvironment &env = shown.env;
        frmMeter1 *m = shown.m;
        const QPoint oldPlace = m->geometry().topLeft() + QPoint(11, 100);
        movePointerOver(env, m, QPoint(11, 100));
        QCOMPARE(m->iMeterSide, qint16(1));
        QCOMPARE(m->Left(), rightEdgeLeft());
        QVERIFY(m->tm_jumped.isRunning());

        env.screen.pointer
            = pointerAt == QLatin1String("new place") ? m->geometry().topLeft() + QPoint(11, 100) : oldPlace;
        env.screen.pointerUnknown = pointerAt == QLatin1String("unknown");
        for (const float x : {165.0f, 180.0f}) {
            m->Form_MouseMove(0, 0, x, 1500);
            QCOMPARE(m->iMeterSide, qint16(1));
            QCOMPARE(m->Left(), rightEdgeLeft());
        }

        // Settled: a move from where the meter no longer stands still does
        // not count; the pointer on it where it stands sends it across.
        m->tm_jumped_Timer();
        QVERIFY(!m->tm_jumped.Enabled());
        if (pointerAt != QLatin1String("new place")) {
            m->Form_MouseMove(0, 0, 165, 1500);
            QCOMPARE(m->iMeterSide, qint16(1));
        }
        env.screen.pointerUnknown = false;
        movePointerOver(env, m, QPoint(11, 100));
        QCOMPARE(m->iMeterSide, qint16(0));
        QCOMPARE(m->Left(), leftEdgeLeft());
    }

    void noSideSwitchWhileFading()
    {
        ShownMeter shown(1, 1);
        frmMeter1 *m = shown.m;
        movePointerOver(shown.env, m, QPoint(11, 100));
        movePointerOver(shown.env, m, QPoint(12, 101));
        QCOMPARE(m->Left(), rightEdgeLeft());
        QCOMPARE(m->iMeterSide, qint16(1));
    }
};

QTEST_MAIN(TestMeterWindow)
#include "tst_frmMeter1.moc"
