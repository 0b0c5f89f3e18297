/*
 * Drives the meter's periodic check by hand, against a test clock and power source, and looks at
 * the samples that end up in the battery history. Each test builds its own fixture, so no state
 * passes between tests; a reading changed between two ticks shows up at the next one. The last two
 * tests cover the store: what the exit writes to it and what start-up takes from it.
 */
#include "core/frmMeter.h"
#include "state/battery_history.h"
#include "state/globals.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QTest>

using namespace ampelle;

namespace {

struct Rig : test::MeterFixture {

    Rig()
    {
        // Set before main.get() brings up the form, so start-up already finds these readings.
        env.power.set(PowerSource::kAcBattery, 80, 3600);
        env.power.watts = 12.5;
        main.get();
    }

    // Ticks every two seconds for the given time.
    void run(qint64 seconds)
    {
        // The clock moves before each tick, so run(58) makes 29 ticks, the last one 58 seconds on.
        // An odd time is rounded up to a whole tick.
        for (qint64 t = 0; t < seconds; t += 2) {
            env.clock.now += 2;
            main->tim_check_system2_Timer();
        }
    }
    void tick() { main->tim_check_system2_Timer(); }

    const std::deque<HistorySample> &samples() { return env.g.history->samples(); }
};

} // namespace

class TestHistoryRecording : public QObject {
    Q_OBJECT

private slots:
    void onceAMinuteAndAtEachSwitch()
    {
        Rig rig;
        const qint64 start = rig.env.clock.now;
        rig.tick();
        QCOMPARE(rig.samples().size(), std::size_t(1));
        QCOMPARE(rig.samples().back(), (HistorySample{start, 80, 0, 12.5}));

        // 58 seconds after the first sample is still within the minute. The tick at 60 records
        // again, with the 79 percent it finds then.
        rig.run(58);
        QCOMPARE(rig.samples().size(), std::size_t(1));
        rig.env.power.percent = 79;
        rig.run(2);
        QCOMPARE(rig.samples().size(), std::size_t(2));
        QCOMPARE(rig.samples().back(), (HistorySample{start + 60, 79, 0, 12.5}));

        // Plugged in: recorded on the tick of the switch, the draw unknown.
        rig.env.power.acStatus = PowerSource::kAcMains;
        rig.env.power.watts = PowerSource::kUnknownDraw;
        rig.run(2);
        QCOMPARE(rig.samples().size(), std::size_t(3));
        QCOMPARE(rig.samples().back().time, start + 62);
        QCOMPARE(rig.samples().back().acStatus, 1);
        QVERIFY(!rig.samples().back().drawKnown());
    }

    void theDebugPercentageIsNoMeasurement()
    {
        Rig rig;
        // The forced 5 reaches the shared percentage, while the sample keeps the 80 that the power
        // source reports.
        rig.main->iDebugPercent = 5;
        rig.tick();
        QCOMPARE(rig.env.g.iPercent, qint16(5));
        QCOMPARE(rig.samples().back().percent, 80);
    }

    void nothingIsRecordedWithoutAMeasurement_data()
    {
        QTest::addColumn<bool>("percentUnknown");
        QTest::addColumn<bool>("acFails");
        QTest::addColumn<bool>("percentFails");
        QTest::newRow("charge unknown") << true << false << false;
        QTest::newRow("AC status unreadable") << false << true << false;
        QTest::newRow("charge unreadable") << false << false << true;
    }

    void nothingIsRecordedWithoutAMeasurement()
    {
        QFETCH(bool, percentUnknown);
        QFETCH(bool, acFails);
        QFETCH(bool, percentFails);
        Rig rig;
        if (percentUnknown)
            rig.env.power.percent = PowerSource::kUnknown;
        rig.env.power.failAcStatus = acFails;
        rig.env.power.failPercent = percentFails;
        rig.tick();
        QVERIFY(rig.samples().empty());
    }

    void ticksWriteNothingAndTheExitFlushes()
    {
        Rig rig;
        // The first tick comes at 2 seconds, so the samples fall at 2, 62 and so on up to 542: ten
        // within 600 seconds.
        rig.run(10 * 60);
        QCOMPARE(rig.samples().size(), std::size_t(10));
        QCOMPARE(rig.env.historyStore.appends + rig.env.historyStore.rewrites, 0);

        rig.main->Unload();
        QCOMPARE(rig.env.historyStore.appends, 1);
        QCOMPARE(rig.env.historyStore.stored.size(), std::size_t(10));
    }

    void startUpReadsTheEarlierRuns()
    {
        test::MeterFixture fx;
        // Filled before main.get(), because the history is read at start-up; Rig would bring up
        // the form too early. The samples go in oldest first, so latest() is the one with 61.
        fx.env.historyStore.onLoad.samples = {{fx.env.clock.now - 120, 60, 1, -1}, {fx.env.clock.now - 60, 61, 1, -1}};
        fx.main.get();
        QCOMPARE(fx.env.g.history->samples().size(), std::size_t(2));
        QCOMPARE(fx.env.g.history->latest()->percent, 61);
    }
};

QTEST_MAIN(TestHistoryRecording)
#include "tst_history_recording.moc"
