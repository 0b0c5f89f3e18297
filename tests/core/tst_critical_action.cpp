#include "core/frmMeter.h"
#include "notify/frmMsg.h"
#include "state/globals.h"
#include "support/captured_stderr.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

using namespace ampelle;

Q_DECLARE_METATYPE(ampelle::PowerActions::Action)
Q_DECLARE_METATYPE(ampelle::PowerActions::Answer)

namespace {

using Action = PowerActions::Action;
using Answer = PowerActions::Answer;

constexpr qint16 kBattery = PowerSource::kAcBattery;
constexpr qint16 kMains = PowerSource::kAcMains;

// The main window after start-up with the critical action set to suspend
// at 5 % after a countdown of three seconds (unless the test stores other
// options), its messages recorded. The countdown's timer is driven by hand.
struct Rig : test::MeterFixture {
    std::unique_ptr<QSignalSpy> messages;

    explicit Rig(qint16 ac, qint16 percent, const QList<QPair<QString, QString>> &extras = {})
    {
        env.power.set(ac, percent, 600);
        env.storeExtra("CriticalAction", "suspend");
        env.storeExtra("CriticalDelay", "3");
        for (const auto &[key, text] : extras)
            env.storeExtra(key, text);
        main.get();
        messages = std::make_unique<QSignalSpy>(main.existing(), &frmMeter::messageShown);
    }

    // One monitor tick with the given status; the texts it raised.
    QStringList tick(qint16 ac, qint16 percent)
    {
        env.power.acStatus = ac;
        env.power.percent = percent;
        return raised([this] { main->tim_check_system2_Timer(); });
    }
    // One second of the countdown; the texts it raised, and what it wrote
    // on stderr where asked.
    QStringList second(QByteArray *err = nullptr)
    {
        if (!err)
            return raised([this] { main->criticalCountdown().tim_critical_Timer(); });
        test::CapturedStderr captured;
        const QStringList texts = raised([this] { main->criticalCountdown().tim_critical_Timer(); });
        *err = captured.text();
        return texts;
    }
    QStringList raised(const std::function<void()> &step)
    {
        const qsizetype before = messages->size();
        step();
        QStringList texts;
        for (qsizetype i = before; i < messages->size(); ++i)
            texts << messages->at(i).at(0).toString();
        return texts;
    }

    // The strip on screen now, or an empty text.
    QString strip()
    {
        frmMsg *msg = main->m_frmMsg.existing();
        return msg && msg->Visible() ? msg->lblMsg->Caption() : QString();
    }
    QList<Action> &requests() { return env.powerActions.requests; }
};

QString countdown(int seconds)
{
    return seconds == 1 ? QStringLiteral("Suspending in 1 second unless the charger is plugged in")
                        : QStringLiteral("Suspending in %1 seconds unless the charger is plugged in").arg(seconds);
}

} // namespace

class TestCriticalAction : public QObject {
    Q_OBJECT

private slots:
    void countdownStaysUpAndEndsInOneRequest()
    {
        Rig rig(kBattery, 20);
        QVERIFY(rig.tick(kBattery, 6).isEmpty());
        QVERIFY(!rig.main->criticalCountdown().countingDown());

        // At the level, not only below it.
        QCOMPARE(rig.tick(kBattery, 5), QStringList{countdown(3)});
        QVERIFY(rig.main->criticalCountdown().tim_critical.Enabled());
        QCOMPARE(rig.main->criticalCountdown().tim_critical.Interval(), 1000);
        // The strip has no seconds of its own: it stays until the countdown ends.
        QCOMPARE(rig.main->m_frmMsg.existing()->iTimMsg, 0);
        QCOMPARE(rig.second(), QStringList{countdown(2)});
        // A monitor tick in between starts nothing new.
        QVERIFY(rig.tick(kBattery, 5).isEmpty());
        QCOMPARE(rig.second(), QStringList{countdown(1)});
        QCOMPARE(rig.strip(), countdown(1));
        QVERIFY(rig.requests().isEmpty());
        // The long text is set small enough for the strip.
        Label *label = rig.main->m_frmMsg.existing()->lblMsg;
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->Caption()) <= label->width());

        const int refreshesBefore = rig.env.power.refreshes;
        QVERIFY(rig.second().isEmpty());
        // The last moment took a reading of its own.
        QCOMPARE(rig.env.power.refreshes, refreshesBefore + 1);
        QCOMPARE(rig.requests(), QList<Action>{Action::Suspend});
        QVERIFY(!rig.main->criticalCountdown().tim_critical.Enabled());
        QCOMPARE(rig.strip(), QString());

        // A designed message on the same strip is in the designed size.
        const QFont designed = frmMsg(rig.env.g).lblMsg->font();
        rig.main->ShowNotice(countdown(9), 0);
        rig.main->ShowMessage(QStringLiteral("Switched to Battery Power"), 3);
        QCOMPARE(rig.main->m_frmMsg.existing()->lblMsg->font(), designed);
    }

    void eachChoiceAsksForItsAction_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("text");
        QTest::addRow("suspend") << "suspend" << Action::Suspend << "Suspending in 3 seconds";
        QTest::addRow("hybrid sleep") << "hybrid-sleep" << Action::HybridSleep << "Hybrid sleep in 3 seconds";
        QTest::addRow("hibernate") << "hibernate" << Action::Hibernate << "Hibernating in 3 seconds";
        QTest::addRow("power off") << "power-off" << Action::PowerOff << "Powering off in 3 seconds";
    }

    void eachChoiceAsksForItsAction()
    {
        QFETCH(QString, stored);
        QFETCH(Action, action);
        QFETCH(QString, text);
        Rig rig(kBattery, 20, {{"CriticalAction", stored}});
        QCOMPARE(rig.tick(kBattery, 4), QStringList{text + " unless the charger is plugged in"});
        for (int i = 0; i < 3; ++i)
            rig.second();
        QCOMPARE(rig.requests(), QList<Action>{action});
    }

    void nothingStartsWithoutAReasonTo_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint16>("ac");
        QTest::addColumn<qint16>("percent");
        QTest::addRow("off by default") << "" << kBattery << qint16(1);
        QTest::addRow("none chosen") << "none" << kBattery << qint16(1);
        QTest::addRow("above the level") << "suspend" << kBattery << qint16(6);
        QTest::addRow("on mains") << "suspend" << kMains << qint16(1);
        QTest::addRow("status unknown") << "suspend" << qint16(PowerSource::kUnknown) << qint16(1);
        QTest::addRow("charge unknown") << "suspend" << kBattery << qint16(PowerSource::kUnknown);
    }

    void nothingStartsWithoutAReasonTo()
    {
        QFETCH(QString, action);
        QFETCH(qint16, ac);
        QFETCH(qint16, percent);
        test::MeterFixture fx;
        fx.env.power.set(kBattery, 20, 600);
        if (!action.isEmpty())
            fx.env.storeExtra("CriticalAction", action);
        fx.main->tim_check_system2_Timer();
        fx.env.power.set(ac, percent, 600);
        fx.main->tim_check_system2_Timer();
        QVERIFY(!fx.main->criticalCountdown().countingDown());
        QVERIFY(!fx.main->criticalCountdown().tim_critical.Enabled());
    }

    // Mains power at any moment of the countdown, the last one included
    // (seen only by the reading taken then), stops it; nothing is asked of
    // the system, and the action is armed again.
    void mainsPowerCancelsTheCountdownAtEveryMoment_data()
    {
        QTest::addColumn<int>("secondsRun");
        QTest::addColumn<bool>("byMonitorTick");
        QTest::addColumn<bool>("atLastReading");
        QTest::addRow("before the first second, by the monitor") << 0 << true << false;
        QTest::addRow("before the first second, by the countdown") << 0 << false << false;
        QTest::addRow("after one second, by the monitor") << 1 << true << false;
        QTest::addRow("after two seconds, by the countdown") << 2 << false << false;
        QTest::addRow("after two seconds, by the monitor") << 2 << true << false;
        QTest::addRow("at the last moment's own reading") << 2 << false << true;
    }

    void mainsPowerCancelsTheCountdownAtEveryMoment()
    {
        QFETCH(int, secondsRun);
        QFETCH(bool, byMonitorTick);
        QFETCH(bool, atLastReading);
        Rig rig(kBattery, 20);
        rig.tick(kBattery, 5);
        for (int i = 0; i < secondsRun; ++i)
            rig.second();
        QVERIFY(rig.main->criticalCountdown().countingDown());

        if (atLastReading) {
            // The last tick of the monitor and the countdown's latest
            // reading both said battery; the charger went in just then.
            rig.env.power.onRefresh = [&rig] { rig.env.power.acStatus = kMains; };
            rig.second();
        } else if (byMonitorTick) {
            rig.tick(kMains, 5);
        } else {
            rig.env.power.acStatus = kMains;
            rig.second();
        }
        QVERIFY(!rig.main->criticalCountdown().countingDown());
        QVERIFY(!rig.main->criticalCountdown().tim_critical.Enabled());
        QCOMPARE(rig.strip(), QString());
        // Later seconds (a tick already queued) do nothing either.
        rig.second();
        rig.tick(kMains, 6);
        QVERIFY(rig.requests().isEmpty());
        QVERIFY(rig.main->criticalCountdown().armed());

        // Armed again: the next discharge to the level counts down anew.
        rig.env.power.onRefresh = nullptr;
        QCOMPARE(rig.tick(kBattery, 5), QStringList{countdown(3)});
    }

    void oneActionPerDischarge()
    {
        Rig rig(kBattery, 20);
        rig.tick(kBattery, 5);
        for (int i = 0; i < 3; ++i)
            rig.second();
        QCOMPARE(rig.requests().size(), 1);

        // Back from sleep, still on battery and lower still: nothing more,
        // however long it goes on.
        for (qint16 percent : {5, 4, 3, 2, 1, 0})
            QVERIFY(rig.tick(kBattery, percent).isEmpty());
        QVERIFY(!rig.main->criticalCountdown().countingDown());
        QCOMPARE(rig.requests().size(), 1);

        // Mains power for a moment re-arms it; the next discharge acts once.
        rig.tick(kMains, 3);
        rig.tick(kBattery, 3);
        QVERIFY(rig.main->criticalCountdown().countingDown());
        for (int i = 0; i < 3; ++i)
            rig.second();
        QCOMPARE(rig.requests().size(), 2);
    }

    void anUnknownStatusAtTheLastMomentStillActs()
    {
        // Only mains power stops the action; a status that cannot be read
        // is no sign of it.
        Rig rig(kBattery, 20);
        rig.tick(kBattery, 5);
        rig.second();
        rig.second();
        rig.env.power.failAcStatus = true;
        rig.second();
        QCOMPARE(rig.requests(), QList<Action>{Action::Suspend});
    }

    // A refusal, before the request or in its answer, is told once in a
    // strip and once on stderr, and not tried again in this discharge.
    void refusalsAreReportedOnce_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addRow("not allowed") << Answer::No << ""
                                     << "the system does not allow it (logind answers \"no\")";
        QTest::addRow("needs authorisation") << Answer::Challenge << ""
                                             << "the system does not allow it (logind answers \"challenge\")";
        QTest::addRow("not on this machine") << Answer::NotAvailable << ""
                                             << "the system does not allow it (logind answers \"na\")";
        QTest::addRow("no system bus") << Answer::Unknown << ""
                                       << "no system bus";
        QTest::addRow("the call fails") << Answer::Yes << "org.freedesktop.DBus.Error.AccessDenied: denied"
                                        << "org.freedesktop.DBus.Error.AccessDenied: denied";
    }

    void refusalsAreReportedOnce()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        Rig rig(kBattery, 20);
        rig.env.powerActions.answers[Action::Suspend] = answer;
        rig.env.powerActions.failure = failure.toStdString();
        QSignalSpy done(&rig.main->criticalCountdown(), &CriticalCountdown::actionDone);
        rig.tick(kBattery, 5);
        rig.second();
        rig.second();
        QByteArray err;
        const QStringList shown = rig.second(&err);
        QCOMPARE(rig.requests().size(), answer == Answer::Yes ? 1 : 0);
        QCOMPARE(shown, QStringList{"Could not suspend: " + reason});
        QCOMPARE(QString::fromLocal8Bit(err), "ampelle: the critical action suspend failed: " + reason + "\n");
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(1).toString(), reason);

        for (qint16 percent : {4, 3})
            QVERIFY(rig.tick(kBattery, percent).isEmpty());
        QCOMPARE(rig.requests().size(), answer == Answer::Yes ? 1 : 0);
    }

    void theCommandRunsFromItsArgumentList()
    {
        Rig rig(kBattery, 20,
            {{"CriticalAction", "command"},
                {"CriticalCommand", R"(systemctl --user start "battery low.target" x\ y)"}});
        QCOMPARE(rig.tick(kBattery, 5),
            QStringList{"Running the critical command in 3 seconds unless the charger is plugged in"});
        for (int i = 0; i < 3; ++i)
            rig.second();
        const QStringList expected{"systemctl", "--user", "start", "battery low.target", "x\\", "y"};
        QCOMPARE(rig.env.commands.started, QList<QStringList>{expected});
        QVERIFY(rig.requests().isEmpty());
    }

    void aCommandThatCannotStartIsReported()
    {
        Rig rig(kBattery, 20, {{"CriticalAction", "command"}, {"CriticalCommand", "no-such-program --now"}});
        rig.env.commands.failure = "no-such-program: execve: No such file or directory";
        rig.tick(kBattery, 5);
        rig.second();
        rig.second();
        QByteArray err;
        const QStringList shown = rig.second(&err);
        QCOMPARE(shown,
            QStringList{"Could not run the critical command: no-such-program: execve: No such file or directory"});
        QCOMPARE(err,
            QByteArray("ampelle: the critical action command failed: no-such-program: execve: No such file or "
                       "directory\n"));
        QCOMPARE(rig.env.commands.started.size(), 1);
    }

    void anAnswerAfterTheWindowWentIsDropped()
    {
        Rig rig(kBattery, 20);
        rig.env.powerActions.holdRequests = true;
        rig.tick(kBattery, 5);
        for (int i = 0; i < 3; ++i)
            rig.second();
        QCOMPARE(rig.env.powerActions.held.size(), 1);
        frmMeter *gone = rig.main.existing();
        gone->Unload();
        delete gone;
        rig.env.powerActions.held.first()("late");
    }

    void levelAndDelayAreOptions()
    {
        Rig rig(kBattery, 20, {{"CriticalLevel", "12"}, {"CriticalDelay", "90"}});
        QVERIFY(rig.tick(kBattery, 13).isEmpty());
        QCOMPARE(rig.tick(kBattery, 12), QStringList{countdown(90)});
        for (int i = 0; i < 89; ++i)
            rig.second();
        QVERIFY(rig.requests().isEmpty());
        rig.second();
        QCOMPARE(rig.requests().size(), 1);
    }

    // The note when charged: one strip when the battery, charging on mains,
    // reaches the full level; again only after a time on battery.
    void chargedNoteOncePerCharge()
    {
        Rig rig(kMains, 90, {{"CriticalAction", "none"}, {"ChargedNote", "1"}});
        const QStringList note{QStringLiteral("Battery Fully Charged")};
        QVERIFY(rig.tick(kMains, 95).isEmpty());
        QCOMPARE(rig.tick(kMains, 97), note);
        QVERIFY(rig.tick(kMains, 98).isEmpty());
        // Below the level and back, still on mains: no second note.
        QVERIFY(rig.tick(kMains, 96).isEmpty());
        QVERIFY(rig.tick(kMains, 97).isEmpty());
        // A time on battery, then a charge: a note again.
        rig.tick(kBattery, 90);
        rig.tick(kMains, 90);
        QCOMPARE(rig.tick(kMains, 100), note);
    }

    void chargedNoteWhenChargingStopsAtTheLimit()
    {
        // A battery whose charging stops at 80 % is as full as it gets there.
        Rig rig(kMains, 70, {{"CriticalAction", "none"}, {"ChargedNote", "1"}});
        QVERIFY(rig.tick(kMains, 75).isEmpty());
        rig.env.power.heldAtLimit = true;
        QCOMPARE(rig.tick(kMains, 80), QStringList{QStringLiteral("Battery Fully Charged")});
        QVERIFY(rig.tick(kMains, 80).isEmpty());
    }

    void chargedNoteNotForABatteryFullAlready()
    {
        Rig rig(kMains, 100, {{"CriticalAction", "none"}, {"ChargedNote", "1"}});
        QVERIFY(rig.tick(kMains, 100).isEmpty());
        rig.tick(kBattery, 99);
        // Plugged in again while still above the level.
        QVERIFY(rig.tick(kMains, 99).isEmpty());
        QVERIFY(rig.tick(kMains, 100).isEmpty());
    }

    void chargedNoteOffByDefault()
    {
        Rig rig(kMains, 90, {{"CriticalAction", "none"}});
        rig.tick(kMains, 95);
        QVERIFY(rig.tick(kMains, 100).isEmpty());
    }
};

QTEST_MAIN(TestCriticalAction)
#include "tst_critical_action.moc"
