#include "core/frmMeter.h"
#include "meter/frmMeter1.h"
#include "state/globals.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace ampelle;

namespace {

// The program after start-up with pointer fading on, draining the battery.
// The meter stands at the left edge, 25 pixels from it, 23 x 201 pixels.
struct Rig : test::MeterFixture {

    explicit Rig(qint16 percent, qint16 ac = 0, const QList<QPair<QString, QString>> &settings = {})
    {
        env.power.set(ac, percent, 3600);
        env.store("FadeMeter", "1");
        for (const auto &[key, text] : settings)
            env.store(key, text);
        main.get();
        monitorTick();
    }

    frmMeter1 *meter() { return main->m_frmMeter1.get(); }
    Globals &g() { return env.g; }
    void monitorTick() { main->tim_check_system2_Timer(); }
    void touch() { meter()->Form_MouseMove(0, 0, 150, 1500); }
    // Top of the meter in pixels: 1000 twips above the bottom of the screen.
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }
    static double meterTop() { return screen().y() + (screen().height() * 15.0 - 3015 - 1000) / 15.0; }
    void pointerInside() { env.screen.pointer = QPoint(screen().x() + 30, int(meterTop()) + 100); }
    void pointerAway() { env.screen.pointer = QPoint(400, 100); }
    void pointerCheck() { meter()->tm_faded_Timer(); }
    void fadeStep() { meter()->tm_fade_Timer(); }
    int alpha() { return env.screen.opacity(meter()).value_or(-1); }

    // Fade steps until the fade-in ends; the opacity after each step.
    QList<int> fadeIn()
    {
        QList<int> levels;
        for (int i = 0; i < 40 && meter()->tm_fade.isRunning() && g().bMeterFaded; ++i) {
            fadeStep();
            if (g().bMeterFaded)
                levels << alpha();
        }
        return levels;
    }
};

} // namespace

class TestMeterFading : public QObject {
    Q_OBJECT

private slots:
    void touchHidesAndWaitsWhileThePointerStays()
    {
        Rig rig(80);
        QVERIFY(rig.meter()->Visible());
        rig.pointerInside();
        rig.touch();
        QVERIFY(!rig.meter()->Visible());
        QVERIFY(rig.g().bMeterFaded);
        QVERIFY(rig.meter()->tm_faded.isRunning());
        QCOMPARE(rig.meter()->tm_faded.Interval(), 5000);
        QCOMPARE(rig.meter()->iFadeLevel, qint16(255));

        // After the first look, it looks again every half second, so that it
        // is back within a second of the pointer leaving.
        for (int i = 0; i < 3; ++i) {
            rig.pointerCheck();
            rig.monitorTick();
            QVERIFY2(!rig.meter()->Visible(), "stays out of the way while the pointer is on its spot");
            QVERIFY(rig.meter()->tm_faded.isRunning());
            QCOMPARE(rig.meter()->tm_faded.Interval(), 500);
        }
        // A touch after it was hidden waits the full time again.
        rig.touch();
        QCOMPARE(rig.meter()->tm_faded.Interval(), 5000);
    }

    void pointerCheckUsesTheMeterAreaStrictly_data()
    {
        // Offsets from the meter's left (25 px, exact) and top (a fraction of
        // a pixel past a whole pixel); the area is 23 x 201 pixels.
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("inside");
        QTest::newRow("middle") << QPoint(11, 100) << true;
        QTest::newRow("on the left edge") << QPoint(0, 100) << false;
        QTest::newRow("just inside the left edge") << QPoint(1, 100) << true;
        QTest::newRow("on the right edge") << QPoint(23, 100) << false;
        QTest::newRow("just inside the right edge") << QPoint(22, 100) << true;
        QTest::newRow("the pixel row of the top") << QPoint(11, 0) << false;
        QTest::newRow("the next row") << QPoint(11, 1) << true;
        QTest::newRow("last row inside") << QPoint(11, 201) << true;
        QTest::newRow("below the bottom") << QPoint(11, 202) << false;
        QTest::newRow("far away") << QPoint(600, -300) << false;
    }

    void pointerCheckUsesTheMeterAreaStrictly()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, inside);
        Rig rig(80);
        rig.touch();
        rig.env.screen.pointer = QPoint(Rig::screen().x() + 25, int(Rig::meterTop())) + offset;
        rig.pointerCheck();
        QCOMPARE(rig.meter()->Visible(), !inside);
    }

    // Where the window system sees the pointer only over its own windows,
    // the meter steps aside on its spot, transparent, and a pointer the
    // window system cannot see has left it.
    void stepsAsideInPlaceWhereThePointerIsSeenOnlyOverIt()
    {
        Rig rig(80);
        rig.env.screen.stepAside = true;
        rig.pointerInside();
        rig.touch();
        QVERIFY2(rig.meter()->Visible(), "it stays on screen");
        QCOMPARE(rig.alpha(), 0);
        QVERIFY(rig.g().bMeterFaded);
        QCOMPARE(rig.meter()->tm_faded.Interval(), 5000);

        // Moves over it are the pointer staying; they do not restart the wait.
        const int starts = rig.meter()->tm_faded.countStarts();
        rig.touch();
        QCOMPARE(rig.meter()->tm_faded.countStarts(), starts);
        rig.monitorTick();
        QCOMPARE(rig.alpha(), 0);
        rig.pointerCheck();
        QCOMPARE(rig.alpha(), 0);
        QVERIFY(rig.meter()->tm_faded.isRunning());

        rig.env.screen.pointerUnknown = true;
        rig.pointerCheck();
        QVERIFY(!rig.meter()->tm_faded.isRunning());
        QCOMPARE(rig.fadeIn(), (QList<int>{20, 40, 60}));
        rig.monitorTick();
        QCOMPARE(rig.alpha(), 51);

        // A touch now steps aside again.
        rig.env.screen.pointerUnknown = false;
        rig.touch();
        QCOMPARE(rig.alpha(), 0);
        QVERIFY(rig.meter()->Visible());
    }

    // A pointer the window system cannot see is not on the meter's spot.
    void unseenPointerHasLeft()
    {
        Rig rig(80);
        rig.pointerInside();
        rig.touch();
        rig.pointerCheck();
        QVERIFY2(!rig.meter()->Visible(), "seen on its spot, it stays hidden");
        rig.env.screen.pointerUnknown = true;
        rig.pointerCheck();
        QVERIFY2(rig.meter()->Visible(), "gone where the window system cannot see it");
        QVERIFY(rig.meter()->tm_fade.isRunning());
    }

    // The window manager put the meter elsewhere and gave it another size;
    // the check looks where the meter really was.
    void checkUsesWhereTheMeterReallyStood_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("inside");
        QTest::newRow("where it asked to stand") << QPoint(30, -100) << false;
        QTest::newRow("inside where it stood") << QPoint(640, 400) << true;
        QTest::newRow("in its wider part") << QPoint(670, 400) << true;
        QTest::newRow("just right of it") << QPoint(677, 400) << false;
    }

    void checkUsesWhereTheMeterReallyStood()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, inside);
        Rig rig(80);
        // As a tiling window manager placed it: 602, 299, 75 x 201.
        rig.meter()->setMinimumSize(0, 0);
        rig.meter()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        rig.meter()->QWidget::setGeometry(Rig::screen().x() + 602, Rig::screen().y() + 299, 75, 201);
        rig.touch();
        // Relative to the place it asked for at the bottom of the screen,
        // for the first row; to the place it stood at, for the others.
        rig.env.screen.pointer = pointer.y() < 0 ? QPoint(Rig::screen().x() + pointer.x(), int(Rig::meterTop()) + 100)
                                                 : Rig::screen().topLeft() + pointer;
        rig.pointerCheck();
        QCOMPARE(rig.meter()->Visible(), !inside);
    }

    void leavingFadesBackInToTheTarget()
    {
        Rig rig(80); // drain target 51
        rig.pointerInside();
        rig.touch();
        rig.monitorTick();
        QVERIFY(!rig.meter()->Visible());
        QCOMPARE(rig.g().iMeterOpacity, qint16(51));

        rig.pointerAway();
        rig.pointerCheck();
        QVERIFY(rig.meter()->Visible());
        QCOMPARE(rig.alpha(), 0);
        QVERIFY(!rig.meter()->tm_faded.isRunning());
        QVERIFY(rig.meter()->tm_fade.isRunning());
        QCOMPARE(rig.meter()->tm_fade.Interval(), 100);
        // Shown again at its configured edge.
        QCOMPARE(rig.meter()->Left(), float(Rig::screen().x() * 15 + 375));

        QCOMPARE(rig.fadeIn(), (QList<int>{20, 40, 60}));
        QVERIFY(!rig.g().bMeterFaded);
        QVERIFY(!rig.meter()->tm_fade.isRunning());
        QCOMPARE(rig.alpha(), 60);
        rig.monitorTick();
        QCOMPARE(rig.alpha(), 51);
    }

    void drainingAt20EndsAt220UntilTheNextTick()
    {
        Rig rig(20);
        rig.touch();
        rig.pointerAway();
        rig.pointerCheck();
        const QList<int> levels = rig.fadeIn();
        QCOMPARE(levels.size(), 11);
        QCOMPARE(levels.first(), 20);
        QCOMPARE(levels.last(), 220);
        rig.monitorTick();
        QCOMPARE(rig.alpha(), 204);
    }

    void targetsAtOrBelowZeroStopAtOnce_data()
    {
        QTest::addColumn<int>("debugPercent");
        QTest::addColumn<int>("target");
        QTest::newRow("draining at 100 %") << 100 << 0;
        QTest::newRow("test percentage 150") << 150 << -128;
    }

    void targetsAtOrBelowZeroStopAtOnce()
    {
        QFETCH(int, debugPercent);
        QFETCH(int, target);
        Rig rig(50);
        rig.main->iDebugPercent = qint16(debugPercent);
        rig.monitorTick();
        rig.touch();
        rig.pointerAway();
        rig.pointerCheck();
        QCOMPARE(rig.g().iMeterOpacity, qint16(target));
        rig.fadeStep();
        QVERIFY(!rig.g().bMeterFaded);
        QVERIFY(!rig.meter()->tm_fade.isRunning());
        QVERIFY(rig.meter()->Visible());
        QCOMPARE(rig.alpha(), 0);
        rig.monitorTick();
        QCOMPARE(rig.alpha(), 0);
    }

    void touchDuringTheFadeIn()
    {
        Rig rig(50); // target 128
        rig.touch();
        rig.pointerAway();
        rig.pointerCheck();
        rig.fadeStep();
        rig.fadeStep();
        QCOMPARE(rig.alpha(), 40);

        rig.pointerInside();
        rig.touch();
        QVERIFY(!rig.meter()->Visible());
        QVERIFY(rig.meter()->tm_faded.isRunning());
        // The level at 255 ends the fade-in at its next step.
        rig.fadeStep();
        QVERIFY(!rig.g().bMeterFaded);
        QVERIFY(!rig.meter()->tm_fade.isRunning());

        // No longer out of the way: the next tick shows it at its opacity,
        // although the pointer check is still running.
        rig.monitorTick();
        QVERIFY(rig.meter()->Visible());
        QCOMPARE(rig.alpha(), 128);
        QVERIFY(rig.meter()->tm_faded.isRunning());

        // The check then finds the pointer away and starts a fade-in whose
        // steps do nothing, so the meter stays invisible until the next tick.
        rig.pointerAway();
        rig.pointerCheck();
        QCOMPARE(rig.alpha(), 0);
        QVERIFY(rig.meter()->tm_fade.isRunning());
        rig.fadeStep();
        rig.fadeStep();
        QCOMPARE(rig.alpha(), 0);
        rig.monitorTick();
        QCOMPARE(rig.alpha(), 128);
    }

    void moveAfterHidingRestartsTheWait()
    {
        Rig rig(50);
        rig.touch();
        const int starts = rig.meter()->tm_faded.countStarts();
        rig.g().bMeterFaded = false; // shows it was not touched again
        rig.touch();
        QVERIFY2(rig.meter()->tm_faded.countStarts() > starts, "the wait starts from the beginning again");
        QVERIFY(!rig.g().bMeterFaded);
        QVERIFY(rig.meter()->tm_faded.isRunning());
        QCOMPARE(rig.meter()->tm_faded.Interval(), 5000);
        QCOMPARE(rig.meter()->iFadeLevel, qint16(255));
    }

    void fullOnMainsWhileOutOfTheWay()
    {
        Rig rig(90, 1, {{"BatteryFull", "97"}});
        QVERIFY(rig.meter()->Visible());
        rig.touch();
        rig.env.power.percent = 100;
        rig.monitorTick();
        QVERIFY(!rig.meter()->Visible());
        QVERIFY(rig.g().bMeterFaded);

        rig.pointerAway();
        rig.pointerCheck();
        QVERIFY(rig.meter()->Visible());
        rig.fadeStep();
        rig.monitorTick();
        QVERIFY2(!rig.meter()->Visible(), "hidden again by the next tick");
        // The fade-in finishes on the hidden window.
        rig.fadeIn();
        QVERIFY(!rig.g().bMeterFaded);
        QVERIFY(!rig.meter()->Visible());
    }

    void alwaysShownMeterStillFades()
    {
        Rig rig(80, 0, {{"DisableTransparency", "1"}});
        QCOMPARE(rig.alpha(), 255);
        rig.touch();
        QVERIFY(!rig.meter()->Visible());
        rig.monitorTick();
        QVERIFY2(!rig.meter()->Visible(), "the opaque mode does not bring it back while out of the way");
        rig.pointerAway();
        rig.pointerCheck();
        const QList<int> levels = rig.fadeIn();
        QCOMPARE(levels.last(), 255);
        QCOMPARE(levels.size(), 13);
        QVERIFY(!rig.g().bMeterFaded);
    }
};

QTEST_MAIN(TestMeterFading)
#include "tst_meter_fading.moc"
