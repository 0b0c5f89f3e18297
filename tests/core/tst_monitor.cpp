#include "core/frmMeter.h"
#include "meter/frmMeter1.h"
#include "notify/frmMsg.h"
#include "splash/frmSplash.h"
#include "state/battery_history.h"
#include "state/globals.h"
#include "support/captured_stderr.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QSignalSpy>
#include <QTest>

#include <array>

using namespace ampelle;

namespace {

// The main window after start-up, over a scripted power source, with every
// message it raises recorded in order.
struct Rig : test::MeterFixture {
    std::unique_ptr<QSignalSpy> messages;

    Rig(qint16 ac, qint16 percent, const QList<QPair<QString, QString>> &settings = {})
    {
        // Status and settings go in before main.get() makes the form, so that start-up already
        // sees them.
        env.power.set(ac, percent, 3600);
        for (const auto &[key, text] : settings)
            env.store(key, text);
        main.get();
        // The spy needs an existing form, so it is attached after start-up, and messages raised
        // during start-up are not recorded.
        messages = std::make_unique<QSignalSpy>(main.existing(), &frmMeter::messageShown);
    }

    frmMeter1 *meter() { return main->m_frmMeter1.get(); }
    Globals &g() { return env.g; }

    // Runs one monitor tick with the given status and returns the texts of
    // the messages it raised.
    QStringList tick(qint16 ac, qint16 percent)
    {
        // Only these two values are replaced. Whatever else a test scripted, such as heldAtLimit,
        // failAcStatus or lifeTime, stays in force for later ticks.
        env.power.acStatus = ac;
        env.power.percent = percent;
        // The spy keeps messages for the whole life of the Rig, so the count before the tick marks
        // where this tick's own begin. With 2 recorded before and 3 after, only index 2 is
        // returned.
        const qsizetype before = messages->size();
        main->tim_check_system2_Timer();
        QStringList raised;
        for (qsizetype i = before; i < messages->size(); ++i)
            raised << messages->at(i).at(0).toString();
        return raised;
    }

    // Stays optional so that a meter with no recorded opacity fails a comparison instead of
    // passing for opacity 0.
    std::optional<quint8> meterAlpha() { return env.screen.opacity(meter()); }
};

// Counts the paint work asked of a window and the controls on it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *window)
    {
        window->installEventFilter(this);
        // Events sent to a child do not pass through the window's filter, so each child gets the
        // filter too. Controls created after this point would not be counted.
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // One repaint can bring both an update request and several paint events, so the total is
        // only good for telling none from some.
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)
            ++count;
        // Passes on the base class result, which is false, so the watched widget still handles the
        // event and really paints.
        return QObject::eventFilter(watched, event);
    }
};

const QString kBattery = QStringLiteral("Switched to Battery Power");
const QString kCharging = QStringLiteral("Charging Battery...");
const QString kMains = QStringLiteral("Switched to Mains Power");

QString warning(int percent)
{
    // Only %1 is a placeholder; the percent sign after it is plain text, so 10 gives "(10%
    // remaining)".
    return QStringLiteral("Warning: Low Battery (%1% remaining)").arg(percent);
}

const QList<QPair<QString, QString>> kAnnounceAll
    = {{"DisplaySwitch", "1"}, {"DisplayCritical", "1"}, {"BatteryCritical", "10"}};

} // namespace

class TestMonitor : public QObject {
    Q_OBJECT

private slots:
    void firstTickAddsTheIconClosesTheSplashAndAnnouncesNothing()
    {
        // Started and ticked with the same status, so there is no change to announce even with all
        // announcements on.
        Rig rig(1, 60, kAnnounceAll);
        QVERIFY(rig.main->m_frmSplash.existing());
        QVERIFY(rig.tick(1, 60).isEmpty());
        QVERIFY(!rig.main->m_frmSplash.existing());
        QVERIFY(rig.main->bTrayIconAdded);

        QCOMPARE(rig.env.tray.calls.size(), 1);
        const NotifyIconData &nid = rig.g().nidTray;
        QCOMPARE(rig.env.tray.calls.first().message, NIM_ADD);
        QCOMPARE(rig.env.tray.calls.first().record, nid.toAnsi());
        // The 64 bytes of tip text plus six fields of four bytes each: 64 + 24 = 88.
        QCOMPARE(nid.cbSize, 88u);
        QCOMPARE(nid.hWnd, rig.main->hWnd());
        QCOMPARE(nid.uID, 1u);
        QCOMPARE(nid.uFlags, 7u);
        QCOMPARE(nid.uCallbackMessage, 512u);
        QCOMPARE(nid.hIcon, rig.main->iconHandle());
        QByteArray tip("Ampelle");
        tip.append('\0');
        // Seven letters and the terminating null take 8 bytes, and spaces fill the other 56 of the
        // 64.
        tip.append(QByteArray(64 - 8, ' '));
        QCOMPARE(QByteArray(nid.szTip.data(), 64), tip);

        // Never added again.
        rig.tick(1, 60);
        QCOMPARE(rig.env.tray.calls.size(), 1);
    }

    void iconIsTakenAsAddedEvenWhenTheShellRefuses()
    {
        Rig rig(1, 60);
        // Set after start-up but before the first tick, because it is the tick that adds the icon.
        // The flag records the attempt, not its success, so the second tick does not try again.
        rig.env.trayArea.refuseIcons = true; // the add will fail
        rig.tick(1, 60);
        QVERIFY(!rig.env.tray.calls.first().result);
        QVERIFY(rig.main->bTrayIconAdded);
        rig.tick(1, 60);
        QCOMPARE(rig.env.tray.calls.size(), 1);
    }

    void aboutWindowIsLeftOpen()
    {
        Rig rig(1, 60);
        rig.g().bAboutMode = true;
        rig.tick(1, 60);
        QVERIFY(rig.main->m_frmSplash.existing());
    }

    void changeDuringStartIsAnnouncedOnTheFirstTick()
    {
        Rig rig(1, 60, kAnnounceAll);
        // Start-up saw mains and the first tick sees battery, so the difference counts as a
        // switch.
        QCOMPARE(rig.tick(0, 60), QStringList{kBattery});
    }

    void unplugAt50ThenTheWarningOnceAt10()
    {
        Rig rig(1, 50, kAnnounceAll);
        QVERIFY(rig.tick(1, 50).isEmpty());
        QCOMPARE(rig.tick(0, 50), QStringList{kBattery});
        QVERIFY(rig.tick(0, 11).isEmpty());
        // The level itself counts as low: 11 raises nothing, 10 does. The warning is then marked
        // as given, which keeps 9 and 8 silent.
        QCOMPARE(rig.tick(0, 10), QStringList{warning(10)});
        QVERIFY(rig.tick(0, 9).isEmpty());
        QVERIFY(rig.tick(0, 8).isEmpty());
        // The message stays up for the configured seconds.
        QCOMPARE(rig.messages->at(1).at(1).value<qint16>(), qint16(3));
    }

    void unplugAt5AfterAnEarlierWarning()
    {
        Rig rig(0, 5, kAnnounceAll);
        // Uses up the warning before the switches below, which is what sets this test apart from
        // the next one.
        QCOMPARE(rig.tick(0, 5), QStringList{warning(5)});
        QCOMPARE(rig.tick(1, 5), QStringList{kCharging});
        // The switch re-arms the warning after the low test has run.
        QCOMPARE(rig.tick(0, 5), QStringList{kBattery});
        // Re-armed by the previous tick's announcement, the warning comes one tick after the
        // switch, and once only.
        QCOMPARE(rig.tick(0, 5), QStringList{warning(5)});
        QVERIFY(rig.tick(0, 5).isEmpty());
    }

    void unplugAt5WithNoWarningYet()
    {
        Rig rig(1, 5, kAnnounceAll);
        QVERIFY(rig.tick(1, 5).isEmpty());
        // No warning was given yet, so the low test raises one first. The switch announced
        // afterwards in the same tick re-arms it, which is why the next tick warns a second time.
        QCOMPARE(rig.tick(0, 5), (QStringList{warning(5), kBattery}));
        QCOMPARE(rig.tick(0, 5), QStringList{warning(5)});
        QVERIFY(rig.tick(0, 5).isEmpty());
    }

    void withoutAnnouncementsTheWarningComesOncePerRun()
    {
        Rig rig(1, 5, {{"DisplaySwitch", "0"}, {"DisplayCritical", "1"}, {"BatteryCritical", "10"}});
        QVERIFY(rig.tick(1, 5).isEmpty());
        QCOMPARE(rig.tick(0, 5), QStringList{warning(5)});
        QVERIFY(rig.tick(0, 5).isEmpty());
        QVERIFY(rig.tick(1, 5).isEmpty());
        // Re-arming goes with the announcement of a switch. With those turned off, unplugging
        // again at the same low level stays silent.
        QVERIFY(rig.tick(0, 5).isEmpty());
        QVERIFY(rig.tick(0, 4).isEmpty());
    }

    void plugInAtTheFullLevelHidesTheMeter()
    {
        Rig rig(0, 97, {{"DisplaySwitch", "1"}, {"BatteryFull", "97"}});
        rig.tick(0, 97);
        QVERIFY(rig.meter()->Visible());
        // Reaching the full level is enough: 97 against 97 counts as full, hence the mains message
        // and not the charging one.
        QCOMPARE(rig.tick(1, 97), QStringList{kMains});
        QVERIFY(!rig.meter()->Visible());
        // Shown by hand, so that the next tick must hide it although the mains status did not
        // change.
        rig.meter()->Show();
        rig.tick(1, 98);
        QVERIFY2(!rig.meter()->Visible(), "hidden on every tick while full on mains");
    }

    void plugInBelowTheFullLevelCharges()
    {
        Rig rig(0, 96, {{"DisplaySwitch", "1"}, {"BatteryFull", "97"}});
        rig.tick(0, 96);
        QCOMPARE(rig.tick(1, 96), QStringList{kCharging});
        QVERIFY(rig.meter()->Visible());
        // The colour value holds blue, green and red from high byte to low, so 0x004040 is red
        // 0x40, green 0x40 and no blue.
        QCOMPARE(rig.meter()->shpOutline->BorderColor(), OleColour(0x004040));
        // Not the draining opacity, which at 96 % would be about 10.
        QCOMPARE(rig.meterAlpha(), std::optional<quint8>(50));
    }

    // A battery held at its charge limit on mains is full, whatever its
    // percentage; one that is not held charges as before.
    void chargeLimitCountsAsFull_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("debugPercent");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("meterShown");

        // A debug percentage of -1 leaves the measured one in use. 80 is below the full level 97,
        // so only the held state can make this row full.
        QTest::newRow("held at 80 %") << true << -1 << QStringList{kMains} << false;
        QTest::newRow("not held at 80 %") << false << -1 << QStringList{kCharging} << true;
        // The test percentage stands in for the measured one, limit and all.
        QTest::newRow("held, with a Debug percentage") << true << 80 << QStringList{kCharging} << true;
    }

    void chargeLimitCountsAsFull()
    {
        QFETCH(bool, held);
        QFETCH(int, debugPercent);
        Rig rig(0, 80, {{"DisplaySwitch", "1"}, {"BatteryFull", "97"}});
        rig.main->iDebugPercent = qint16(debugPercent);
        rig.tick(0, 80);
        QVERIFY(rig.meter()->Visible());
        // Set after the tick on battery, so the held state first appears together with the
        // plug-in.
        rig.env.power.heldAtLimit = held;
        QTEST(rig.tick(1, 80), "messages");
        QTEST(rig.meter()->Visible(), "meterShown");
        if (rig.meter()->Visible())
            QCOMPARE(rig.meter()->shpOutline->BorderColor(), OleColour(0x004040));
    }

    // Charging up to the limit: the meter goes on the tick the battery is
    // held, without a message, and stays away.
    void reachingTheChargeLimitHidesTheMeter()
    {
        Rig rig(1, 79, {{"DisplaySwitch", "1"}, {"BatteryFull", "97"}});
        QVERIFY(rig.tick(1, 79).isEmpty());
        QVERIFY(rig.meter()->Visible());
        rig.env.power.heldAtLimit = true;
        // Mains status is 1 before and after, so no switch is announced; only the meter reacts.
        QVERIFY(rig.tick(1, 80).isEmpty());
        QVERIFY(!rig.meter()->Visible());
        rig.meter()->Show();
        rig.tick(1, 80);
        QVERIFY2(!rig.meter()->Visible(), "hidden on every tick while held on mains");
    }

    void fractionalLevelsCompareAsReals()
    {
        // If the level were cut to the whole number 97, a charge of 97 would count as full and the
        // meter would be hidden.
        Rig rig(1, 97, {{"BatteryFull", "97.5"}});
        rig.tick(1, 97);
        QVERIFY2(rig.meter()->Visible(), "97 is below 97.5, so still charging");
    }

    void unknownStatusBetweenTwoMainsIsAnnouncedAgain()
    {
        Rig rig(1, 50, kAnnounceAll);
        QVERIFY(rig.tick(1, 50).isEmpty());
        // 255 is neither battery nor mains, so nothing is announced, but it is remembered as the
        // last status. That makes the return to mains a change.
        QVERIFY(rig.tick(255, 50).isEmpty());
        QCOMPARE(rig.main->iLastACStatus, qint16(255));
        QCOMPARE(rig.tick(1, 50), QStringList{kCharging});
    }

    void opaqueModeOnBatteryKeepsTheColours()
    {
        Rig rig(1, 40, {{"DisableTransparency", "1"}, {"BatteryFull", "97"}});
        rig.tick(1, 40);
        QVERIFY(rig.meter()->Visible());
        QCOMPARE(rig.meterAlpha(), std::optional<quint8>(255));
        QCOMPARE(rig.meter()->shpOutline->BorderColor(), OleColour(0x004040));

        rig.tick(0, 40);
        // The outline keeps the charge colour from the earlier tick, because in this mode the
        // change to battery does not recolour the meter.
        QCOMPARE(rig.meter()->shpOutline->BorderColor(), OleColour(0x004040));
        QCOMPARE(rig.meterAlpha(), std::optional<quint8>(255));
        QVERIFY(rig.env.screen.staysOnTop(rig.meter()));

        // Full on mains: still shown, and opaque.
        rig.tick(1, 100);
        QVERIFY(rig.meter()->Visible());
        QCOMPARE(rig.meterAlpha(), std::optional<quint8>(255));
    }

    // An always-display switch other than 0 or 1 is its nearer end: 2
    // keeps the meter shown and opaque in every power state, as 1 does,
    // where it once left the meter hidden for good.
    void alwaysDisplayBeyondOneCountsAsOne()
    {
        std::unique_ptr<Rig> rig;
        {
            test::CapturedStderr captured;
            rig = std::make_unique<Rig>(0, 40, QList<QPair<QString, QString>>{{"DisableTransparency", "2"}});
            QCOMPARE(captured.text(),
                QByteArray("ampelle: setting DisableTransparency holds \"2\", which is outside 0 to 1; using 1\n"));
        }
        for (const auto &[ac, percent] : {std::pair{0, 40}, {1, 40}, {1, 100}}) {
            rig->tick(qint16(ac), qint16(percent));
            QVERIFY(rig->meter()->Visible());
            QCOMPARE(rig->meterAlpha(), std::optional<quint8>(255));
        }
    }

    // Levels and a duration that cannot be used are said once, when they
    // are loaded, and the ticks that convert them then say nothing; they
    // act as the values put in their place.
    void unusableLevelsAreSaidOnceNotEveryTick()
    {
        std::unique_ptr<Rig> rig;
        QByteArray atLoad;
        {
            test::CapturedStderr captured;
            rig = std::make_unique<Rig>(1, 60,
                QList<QPair<QString, QString>>{{"DisplaySwitch", "1"}, {"DisplayCritical", "1"}, {"BatteryFull", "-20"},
                    {"BatteryCritical", "nan"}, {"DisplayDuration", "1e999"}});
            atLoad = captured.text();
        }
        QCOMPARE(atLoad.count('\n'), 3);
        QVERIFY(atLoad.contains("setting BatteryFull holds \"-20\", which is outside 0 to 100; using 0\n"));
        QVERIFY(atLoad.contains("setting BatteryCritical holds \"nan\", which is not a number that can be read; "
                                "using 10\n"));
        QVERIFY(atLoad.contains("setting DisplayDuration holds \"1e999\", which is not a number that can be read; "
                                "using 3\n"));
        test::CapturedStderr ticks;
        rig->tick(1, 60);
        // Full at 0 %: on mains the meter goes away.
        QVERIFY(!rig->meter()->Visible());
        QCOMPARE(rig->tick(0, 50), QStringList{kBattery});
        QCOMPARE(rig->messages->last().at(1).value<qint16>(), qint16(3));
        QCOMPARE(rig->tick(0, 10), QStringList{warning(10)});
        rig->tick(0, 9);
        QCOMPARE(ticks.text(), QByteArray());
    }

    void drainingFollowsTheLevel()
    {
        Rig rig(0, 80);
        rig.tick(0, 80);
        QVERIFY(rig.meter()->Visible());
        QCOMPARE(rig.meter()->shpOutline->BorderColor(), OleColour(0x0000ff));
        // The opacity is 255 times the missing share of the charge: 20 % missing at 80 gives 51,
        // and 80 % missing at 20 gives 204.
        QCOMPARE(rig.meterAlpha(), std::optional<quint8>(51));
        rig.tick(0, 20);
        QCOMPARE(rig.meterAlpha(), std::optional<quint8>(204));
    }

    // A tick takes one reading of the power source and works from it: with
    // every option beyond the design at work (the level in the tray, the
    // critical action's countdown, the note when charged, the history), each
    // value is asked for once per tick, also in a tick whose status cannot be
    // read.
    void aTickReadsThePowerSourceOnce()
    {
        test::MeterFixture fx;
        ScriptedPowerSource &power = fx.env.power;
        power.set(PowerSource::kAcBattery, 20, 3600);
        power.watts = 9.0;
        for (const auto &[key, text] : kAnnounceAll)
            fx.env.store(key, text);
        fx.env.storeExtra("TrayLevel", "1");
        fx.env.storeExtra("CriticalAction", "suspend");
        fx.env.storeExtra("ChargedNote", "1");
        QSignalSpy messages(fx.main.get(), &frmMeter::messageShown);

        const struct {
            qint16 ac, percent;
            bool fails;
        } ticks[] = {{0, 20, false}, {0, 5, false}, {0, 5, false}, {1, 90, false}, {1, 100, false}, {1, 100, true},
            {0, 60, false}};
        for (const auto &t : ticks) {
            const std::array before{power.refreshes, power.acReads, power.percentReads, power.lifeTimeReads,
                power.wattsReads, power.heldReads};
            power.acStatus = t.ac;
            power.percent = t.percent;
            power.failAcStatus = t.fails;
            fx.env.clock.now += 60;
            fx.tick();
            const std::array after{power.refreshes, power.acReads, power.percentReads, power.lifeTimeReads,
                power.wattsReads, power.heldReads};
            for (std::size_t i = 0; i < before.size(); ++i)
                QCOMPARE(after[i], before[i] + 1);
        }

        // Each option did its work from that reading.
        QStringList raised;
        for (const QList<QVariant> &message : messages)
            raised << message.at(0).toString();
        QVERIFY(raised.contains(
            QStringLiteral("Suspending in 60 seconds unless the charger is plugged in\nClick here to cancel")));
        QVERIFY(raised.contains(QStringLiteral("Battery Fully Charged")));
        QCOMPARE(fx.env.g.history->samples().size(), std::size_t(6));
        QCOMPARE(fx.env.trayArea.icons().first()->tip, QStringLiteral("Ampelle: 60% on battery, 1:00 left, 9 W"));
    }

    void unreadableStatusEndsTheTickQuietly()
    {
        Rig rig(1, 50, kAnnounceAll);
        rig.tick(1, 50);
        // The read fails while the values behind it change to battery and 40 %, so a tick that
        // carried on regardless would show up in the checks below.
        rig.env.power.failAcStatus = true;
        rig.env.power.set(0, 40, 600);
        QVERIFY(rig.tick(0, 40).isEmpty());
        QCOMPARE(rig.main->iLastACStatus, qint16(1));
        // The status update reads the same property first and ended there.
        QCOMPARE(rig.g().iPercent, qint16(50));
        // Still in the charge colours: the battery branch did not run.
        QCOMPARE(rig.meter()->shpOutline->BorderColor(), OleColour(0x004040));

        // The next good read is compared with the last good one.
        rig.env.power.failAcStatus = false;
        QCOMPARE(rig.tick(0, 40), QStringList{kBattery});
    }

    // A tick that finds what the last one found sends nothing to the window
    // system and repaints nothing; one that finds a change sends it once.
    void tickWithNothingChangedAsksNothing_data()
    {
        QTest::addColumn<QString>("disableTransparency");
        QTest::addColumn<int>("ac");
        QTest::newRow("draining") << "0" << 0;
        QTest::newRow("charging") << "0" << 1;
        QTest::newRow("opaque, draining") << "1" << 0;
    }

    void tickWithNothingChangedAsksNothing()
    {
        QFETCH(QString, disableTransparency);
        QFETCH(int, ac);
        Rig rig(qint16(ac), 60, {{"DisableTransparency", disableTransparency}});
        rig.tick(qint16(ac), 60);
        // The first tick may still change things after start-up; the second leaves the meter
        // settled before counting starts.
        rig.tick(qint16(ac), 60);
        QVERIFY(rig.meter()->Visible());
        // Paint work left over from start-up must be finished before the counters are installed,
        // or it would be charged to the quiet ticks.
        QTRY_VERIFY(!rig.meter()->testAttribute(Qt::WA_PendingUpdate));
        QCoreApplication::processEvents();

        PaintCounter paints(rig.meter());
        PaintCounter statusPaints(rig.main.get());
        const int requests = rig.env.screen.requests;
        for (int i = 0; i < 3; ++i) {
            rig.tick(qint16(ac), 60);
            // Repaints are queued, so the event loop has to run for one caused by the tick to be
            // counted.
            QCoreApplication::processEvents();
        }
        QCOMPARE(rig.env.screen.requests, requests);
        QCOMPARE(paints.count, 0);
        QCOMPARE(statusPaints.count, 0);

        // The control: a new percentage and time are painted, and while
        // draining with translucency the new opacity is asked for once.
        rig.env.power.lifeTime = 1800;
        rig.tick(qint16(ac), 40);
        QTRY_VERIFY(paints.count > 0);
        // Only the translucent draining meter takes its opacity from the percentage: going from 60
        // to 40 moves it from 102 to 153. The charging and opaque meters keep theirs and ask for
        // nothing.
        const int expected = ac == 0 && disableTransparency == "0" ? 1 : 0;
        QCOMPARE(rig.env.screen.requests, requests + expected);
        rig.tick(qint16(ac), 40);
        QCOMPARE(rig.env.screen.requests, requests + expected);
    }

    void storedTextsThatAreNoNumbersTakeTheDefaults()
    {
        Rig rig(1, 10,
            {{"DisplaySwitch", "1"}, {"DisplayCritical", "1"}, {"DisplayDuration", "long"}, {"BatteryCritical", "low"},
                {"BatteryFull", "full"}});
        QVERIFY(rig.tick(1, 10).isEmpty());
        QVERIFY2(rig.meter()->Visible(), "10 is below the default full level 97");
        // The warning at 10 shows that the default critical level is at least 10. It precedes the
        // switch message because no warning had been given yet.
        QCOMPARE(rig.tick(0, 10), (QStringList{warning(10), kBattery}));
        QCOMPARE(rig.messages->last().at(1).value<qint16>(), qint16(3));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(TestMonitor)
#include "tst_monitor.moc"
