#include "core/frmMeter.h"
#include "notify/frmMsg.h"
#include "state/globals.h"
#include "support/captured_stderr.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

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
    // The two ticks on battery at the percentage that start the countdown:
    // the first starts nothing. The texts the second raised.
    QStringList reach(qint16 percent)
    {
        const QStringList first = tick(kBattery, percent);
        if (!first.isEmpty() || main->criticalCountdown().countingDown())
            return {QStringLiteral("started at the first tick: ") + first.join(u'|')};
        return tick(kBattery, percent);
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
    // The menu item that stops the countdown, while the menu holds it.
    QAction *cancelItem()
    {
        for (QAction *action : main->mPopupSys->actions())
            if (action == main->mPopCancelCritical)
                return action;
        return nullptr;
    }
};

// The countdown's strip: its text and the hint below it.
QString countdownStrip(const QString &text)
{
    return text + QStringLiteral("\nClick here to cancel");
}

QString countdown(int seconds)
{
    return countdownStrip(seconds == 1
            ? QStringLiteral("Suspending in 1 second unless the charger is plugged in")
            : QStringLiteral("Suspending in %1 seconds unless the charger is plugged in").arg(seconds));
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

        // At the level, not only below it, on two ticks in a row; the
        // system is asked before the countdown whether it would allow it.
        QCOMPARE(rig.reach(5), QStringList{countdown(3)});
        QCOMPARE(rig.env.powerActions.questions, 1);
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
        QCOMPARE(rig.reach(4), QStringList{countdownStrip(text + " unless the charger is plugged in")});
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
        QTest::addRow("a level below any a battery has") << "suspend" << kBattery << qint16(-5);
        QTest::addRow("a level above any a battery has") << "suspend" << kBattery << qint16(101);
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
        for (int i = 0; i < 3; ++i)
            fx.main->tim_check_system2_Timer();
        QVERIFY(!fx.main->criticalCountdown().countingDown());
        QVERIFY(!fx.main->criticalCountdown().tim_critical.Enabled());
        QCOMPARE(fx.env.powerActions.questions, 0);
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
        rig.reach(5);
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
        QCOMPARE(rig.reach(5), QStringList{countdown(3)});
    }

    void oneActionPerDischarge()
    {
        Rig rig(kBattery, 20);
        rig.reach(5);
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
        rig.reach(3);
        QVERIFY(rig.main->criticalCountdown().countingDown());
        for (int i = 0; i < 3; ++i)
            rig.second();
        QCOMPARE(rig.requests().size(), 2);
    }

    // A refusal the system gives when asked whether it would allow the
    // action is told at once, in a strip and on stderr, with no countdown,
    // and not tried again in this discharge.
    void aRefusalKnownBeforeIsToldAtOnce_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("reason");
        QTest::addRow("not allowed") << Answer::No << "the system does not allow it (logind answers \"no\")";
        QTest::addRow("needs authorisation")
            << Answer::Challenge << "the system does not allow it (logind answers \"challenge\")";
        QTest::addRow("not on this machine")
            << Answer::NotAvailable << "the system does not allow it (logind answers \"na\")";
        QTest::addRow("no system bus") << Answer::Unknown << "no system bus";
    }

    void aRefusalKnownBeforeIsToldAtOnce()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, reason);
        Rig rig(kBattery, 20);
        rig.env.powerActions.answers[Action::Suspend] = answer;
        QSignalSpy done(&rig.main->criticalCountdown(), &CriticalCountdown::actionDone);
        rig.tick(kBattery, 5);
        test::CapturedStderr captured;
        const QStringList shown = rig.tick(kBattery, 5);
        QCOMPARE(shown, QStringList{"Could not suspend: " + reason});
        QCOMPARE(
            QString::fromLocal8Bit(captured.text()), "ampelle: the critical action suspend failed: " + reason + "\n");
        QVERIFY(!rig.main->criticalCountdown().countingDown());
        QVERIFY(!rig.cancelItem());
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(1).toString(), reason);

        for (qint16 percent : {4, 3})
            QVERIFY(rig.tick(kBattery, percent).isEmpty());
        for (int i = 0; i < 3; ++i)
            QVERIFY(rig.second().isEmpty());
        QVERIFY(rig.requests().isEmpty());
        QCOMPARE(rig.env.powerActions.questions, 1);
    }

    // The request itself fails at the end: told once, in a strip and on
    // stderr after the line that asked for it.
    void aFailedRequestIsReportedOnce()
    {
        Rig rig(kBattery, 20);
        rig.env.powerActions.failure = "org.freedesktop.DBus.Error.AccessDenied: denied";
        QSignalSpy done(&rig.main->criticalCountdown(), &CriticalCountdown::actionDone);
        rig.reach(5);
        rig.second();
        rig.second();
        QByteArray err;
        const QStringList shown = rig.second(&err);
        QCOMPARE(rig.requests().size(), 1);
        QCOMPARE(shown, QStringList{"Could not suspend: org.freedesktop.DBus.Error.AccessDenied: denied"});
        QCOMPARE(err,
            QByteArray("ampelle: the critical action suspend is asked of the system\n"
                       "ampelle: the critical action suspend failed: org.freedesktop.DBus.Error.AccessDenied: "
                       "denied\n"));
        QCOMPARE(done.size(), 1);
        for (qint16 percent : {4, 3})
            QVERIFY(rig.tick(kBattery, percent).isEmpty());
        QCOMPARE(rig.requests().size(), 1);
    }

    void aRequestThatGoesThroughIsLogged()
    {
        Rig rig(kBattery, 20);
        QByteArray err;
        rig.tick(kBattery, 5);
        {
            test::CapturedStderr captured;
            rig.tick(kBattery, 5);
            err = captured.text();
        }
        QCOMPARE(err,
            QByteArray("ampelle: battery at 5 %, critical level 5 %: suspend in 3 s unless the charger is plugged "
                       "in\n"));
        rig.second();
        rig.second();
        rig.second(&err);
        QCOMPARE(err,
            QByteArray("ampelle: the critical action suspend is asked of the system\n"
                       "ampelle: the critical action suspend went through\n"));
    }

    void theCommandRunsFromItsArgumentList()
    {
        Rig rig(kBattery, 20,
            {{"CriticalAction", "command"},
                {"CriticalCommand", R"(systemctl --user start "battery low.target" x\ y)"}});
        QCOMPARE(rig.reach(5),
            QStringList{countdownStrip("Running the critical command in 3 seconds unless the charger is plugged in")});
        rig.second();
        rig.second();
        QByteArray err;
        rig.second(&err);
        QCOMPARE(err,
            QByteArray("ampelle: the critical command started: systemctl --user start battery low.target x\\ y\n"));
        const QStringList expected{"systemctl", "--user", "start", "battery low.target", "x\\", "y"};
        QCOMPARE(rig.env.commands.started, QList<QStringList>{expected});
        QVERIFY(rig.requests().isEmpty());
    }

    void aCommandThatCannotStartIsReported()
    {
        Rig rig(kBattery, 20, {{"CriticalAction", "command"}, {"CriticalCommand", "no-such-program --now"}});
        rig.env.commands.failure = "no-such-program: execve: No such file or directory";
        rig.reach(5);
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
        rig.reach(5);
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
        QCOMPARE(rig.reach(12), QStringList{countdown(90)});
        for (int i = 0; i < 89; ++i)
            rig.second();
        QVERIFY(rig.requests().isEmpty());
        rig.second();
        QCOMPARE(rig.requests().size(), 1);
    }

    // Sequences of readings and of what the user does, through the
    // critical action set to suspend at 5 % after three seconds, against
    // the login manager and the command launcher, which record every call.
    // A step: "bN" a monitor tick on battery at N %, "mN" one on mains,
    // "gone" one whose level cannot be read (the battery's folder gone),
    // "ac?" one whose power source cannot be read; "=N", "=gone" and "=ac?"
    // the same for the countdown's own readings, without a tick; "s" one
    // second of the countdown; "debugN" the Debug test percentage set to N;
    // "click" a click on the strip; "menu" its item in the tray menu;
    // "refuse" the system answering that it needs authorisation.
    void readingSequences_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("countdownShown");
        QTest::addColumn<QString>("last");
        const QString none;
        const QString backAbove = "Critical action cancelled: the battery is at %1% again";
        const QString cancelled = "Critical action cancelled for this discharge";
        QTest::newRow("one glitch of 0 % for one tick at 60 %")
            << "suspend"
            << "b60 b60 b0 b60 b60 s s s b60" << 0 << 0 << false << none;
        QTest::newRow("a glitch on two ticks apart") << "suspend"
                                                     << "b60 b0 b60 b0 b60 s s s" << 0 << 0 << false << none;
        QTest::newRow("two ticks at the level act once") << "suspend"
                                                         << "b60 b5 b5 s s s b4 b3" << 1 << 2 << true << countdown(1);
        QTest::newRow("recovery to 50 % during the countdown")
            << "suspend"
            << "b60 b5 b5 s b50 s s s b50" << 0 << 1 << true << backAbove.arg(50);
        QTest::newRow("recovery, then the level for real")
            << "suspend"
            << "b5 b5 s b50 b5 b5 s s s" << 1 << 3 << true << countdown(1);
        QTest::newRow("back above at the last reading") << "suspend"
                                                        << "b5 b5 s s =60 s" << 0 << 1 << true << backAbove.arg(60);
        QTest::newRow("the source gone during the countdown")
            << "suspend"
            << "b5 b5 s gone s =gone s" << 0 << 1 << true
            << "Critical action dropped: the battery level cannot be read";
        QTest::newRow("the source gone at its last reading")
            << "suspend"
            << "b5 b5 s s =gone s" << 0 << 1 << true << "Critical action dropped: the battery level cannot be read";
        QTest::newRow("the source gone for a tick and back") << "suspend"
                                                             << "b5 b5 s gone b5 s s" << 1 << 2 << true << countdown(1);
        QTest::newRow("the source gone between two low ticks") << "suspend"
                                                               << "b5 gone b5 gone b5 s s s" << 0 << 0 << false << none;
        QTest::newRow("the power source unknown at the last reading")
            << "suspend"
            << "b5 b5 s s =ac? s" << 0 << 1 << true << "Critical action dropped: the power source cannot be read";
        QTest::newRow("the power source unknown between two low ticks") << "suspend"
                                                                        << "b5 ac? b5 s s s" << 0 << 0 << false << none;
        QTest::newRow("capacity -5") << "suspend"
                                     << "b-5 b-5 b-5 s s s" << 0 << 0 << false << none;
        QTest::newRow("capacity 255") << "suspend"
                                      << "b255 b255 b255 s s s" << 0 << 0 << false << none;
        QTest::newRow("an impossible level during the countdown, then the last reading")
            << "suspend"
            << "b5 b5 s b-5 s =255 s" << 0 << 1 << true << "Critical action dropped: the battery level cannot be read";
        QTest::newRow("the Debug percentage 3 on a 60 % battery")
            << "suspend"
            << "b60 debug3 b60 s s s b60 b60" << 0 << 0 << true << "Test over: the critical action would run now";
        QTest::newRow("the Debug percentage with the command")
            << "command"
            << "b60 debug3 b60 s s s b60" << 0 << 0 << true << "Test over: the critical action would run now";
        QTest::newRow("the Debug percentage with power-off")
            << "power-off"
            << "b60 debug0 b60 b60 s s s" << 0 << 0 << true << "Test over: the critical action would run now";
        QTest::newRow("the Debug percentage cleared during its test")
            << "suspend"
            << "b60 debug3 b60 s debug-1 b60 s s" << 0 << 0 << true
            << countdownStrip("Test: Suspending in 2 seconds unless the charger is plugged in");
        QTest::newRow("the Debug percentage on mains") << "suspend"
                                                       << "m60 debug3 m60 m60" << 0 << 0 << false << none;
        QTest::newRow("the battery at the level while the Debug test runs")
            << "suspend"
            << "b60 debug3 b60 s b5 b5 s s s" << 1 << 2 << true << countdown(1);
        QTest::newRow("a cancel by a click on the strip")
            << "suspend"
            << "b5 b5 s click s s s b4 b3 b3" << 0 << 1 << true << cancelled;
        QTest::newRow("a cancel by the menu") << "suspend"
                                              << "b5 b5 s menu s s s b4 b3 b3" << 0 << 1 << true << cancelled;
        QTest::newRow("a cancel, then mains and the level again")
            << "suspend"
            << "b5 b5 menu m5 b5 b5 s s s" << 1 << 3 << true << countdown(1);
        QTest::newRow("a refusal known before the countdown")
            << "suspend"
            << "refuse b5 b5 s s s b4 b3" << 0 << 1 << false
            << "Could not suspend: the system does not allow it (logind answers \"challenge\")";
        QTest::newRow("the command at the level") << "command"
                                                  << "b5 b5 s s s b4" << 1 << 0 << true
                                                  << countdownStrip("Running the critical command in 1 second unless "
                                                                    "the charger is plugged in");
    }

    void readingSequences()
    {
        QFETCH(QString, action);
        QFETCH(QString, steps);
        QFETCH(int, calls);
        QFETCH(int, questions);
        QFETCH(bool, countdownShown);
        QFETCH(QString, last);
        Rig rig(kBattery, 60, {{"CriticalAction", action}, {"CriticalCommand", "/usr/bin/logger low"}});
        ScriptedPowerSource &power = rig.env.power;
        const qsizetype before = rig.messages->size();
        for (const QString &step : steps.split(u' ')) {
            const bool now = step.startsWith(u'=');
            const QString what = now ? step.mid(1) : step;
            if (step == QLatin1String("s")) {
                rig.second();
            } else if (step.startsWith(QLatin1String("debug"))) {
                rig.main->iDebugPercent = qint16(step.mid(5).toInt());
            } else if (step == QLatin1String("click")) {
                QVERIFY(rig.main->m_frmMsg.existing());
                QTest::mouseClick(rig.main->m_frmMsg.existing()->lblMsg, Qt::LeftButton);
            } else if (step == QLatin1String("menu")) {
                QVERIFY(rig.cancelItem());
                rig.cancelItem()->trigger();
            } else if (step == QLatin1String("refuse")) {
                rig.env.powerActions.answers[Action::Suspend] = Answer::Challenge;
            } else {
                // A reading: what it cannot tell stays so until the next one.
                power.failPercent = what == QLatin1String("gone");
                power.failAcStatus = what == QLatin1String("ac?");
                if (what.startsWith(u'b') || what.startsWith(u'm')) {
                    power.acStatus = what.startsWith(u'b') ? kBattery : kMains;
                    power.percent = qint16(what.mid(1).toInt());
                } else if (!power.failPercent && !power.failAcStatus) {
                    power.percent = qint16(what.toInt());
                }
                if (!now)
                    rig.main->tim_check_system2_Timer();
            }
        }
        QStringList texts;
        for (qsizetype i = before; i < rig.messages->size(); ++i)
            texts << rig.messages->at(i).at(0).toString();
        QCOMPARE(rig.requests().size() + rig.env.commands.started.size(), calls);
        QCOMPARE(rig.env.powerActions.questions, questions);
        const bool shown = std::any_of(texts.cbegin(), texts.cend(),
            [](const QString &text) { return text.endsWith(QLatin1String("\nClick here to cancel")); });
        QCOMPARE(shown, countdownShown);
        QCOMPARE(texts.value(texts.size() - 1), last);
        // A test says so on every strip of its countdown.
        if (steps.contains(QLatin1String("debug")) && !steps.contains(QLatin1String("b5")))
            for (const QString &text : texts)
                QVERIFY2(!text.endsWith(QLatin1String("\nClick here to cancel")) || text.startsWith("Test: "),
                    qPrintable(text));
    }

    // While the countdown runs, and only then, the tray menu offers to stop
    // it, above the designed items.
    void theMenuOffersCancelOnlyWhileCounting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addRow("suspend") << "suspend"
                                 << "Cancel Suspend";
        QTest::addRow("hybrid sleep") << "hybrid-sleep"
                                      << "Cancel Hybrid Sleep";
        QTest::addRow("hibernate") << "hibernate"
                                   << "Cancel Hibernate";
        QTest::addRow("power off") << "power-off"
                                   << "Cancel Power Off";
        QTest::addRow("command") << "command"
                                 << "Cancel Critical Command";
    }

    void theMenuOffersCancelOnlyWhileCounting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        Rig rig(kBattery, 20, {{"CriticalAction", stored}, {"CriticalCommand", "/usr/bin/logger low"}});
        const QList<QAction *> designed = rig.main->mPopupSys->actions();
        rig.reach(5);
        QList<QAction *> counting = designed;
        counting.prepend(rig.main->mPopCancelCritical);
        QCOMPARE(rig.main->mPopupSys->actions(), counting);
        QCOMPARE(rig.main->mPopCancelCritical->text(), caption);
        QVERIFY(rig.main->mPopCancelCritical->isVisible() && rig.main->mPopCancelCritical->isEnabled());
        for (int i = 0; i < 3; ++i)
            rig.second();
        QCOMPARE(rig.main->mPopupSys->actions(), designed);

        // Gone as well when mains power or a click ends it.
        rig.tick(kMains, 5);
        rig.reach(5);
        QVERIFY(rig.cancelItem());
        rig.tick(kMains, 5);
        QCOMPARE(rig.main->mPopupSys->actions(), designed);
        rig.reach(5);
        QTest::mouseClick(rig.main->m_frmMsg.existing(), Qt::LeftButton);
        QCOMPARE(rig.main->mPopupSys->actions(), designed);
    }

    // The countdown's strip: opaque whatever the messages' transparency,
    // its text larger than a fitted notice's, centred and whole; a designed
    // message after it has the designed strip back, and a click on that one
    // stops nothing.
    void theCountdownStripStandsOut()
    {
        Rig rig(kBattery, 20, {{"CriticalDelay", "30"}});
        QCOMPARE(rig.env.g.iMessageTransparency, qint16(50));
        rig.reach(5);
        frmMsg *msg = rig.main->m_frmMsg.existing();
        QVERIFY(msg && msg->Visible());
        QCOMPARE(msg->look(), frmMsg::Look::Urgent);
        QCOMPARE(rig.env.screen.opacity(msg), std::optional<quint8>(255));
        Label *label = msg->lblMsg;
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(label->wordWrap());
        const QRect needed
            = QFontMetrics(label->font())
                  .boundingRect(label->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, label->Caption());
        QVERIFY(needed.width() <= label->width() && needed.height() <= label->height());
        // Larger than the same text fitted on one line of the designed strip.
        frmMsg fitted(rig.env.g);
        fitted.setText(countdown(30), frmMsg::Look::Fitted);
        QVERIFY2(label->font().pointSizeF() > fitted.lblMsg->font().pointSizeF() + 4,
            qPrintable(QString::number(label->font().pointSizeF())));
        QVERIFY(label->font().bold());
        QVERIFY(msg->Height() > frmMsg(rig.env.g).Height());
        // Its text does not blink away.
        rig.env.g.iFlashMessage = 1;
        const OleColour text = label->ForeColor();
        msg->tm_flash_Timer();
        QCOMPARE(label->ForeColor(), text);

        // A designed message in between takes the designed strip, which a
        // click leaves alone; the next second brings the urgent one back.
        rig.main->ShowMessage(QStringLiteral("Switched to Battery Power"), 3);
        frmMsg *designed = rig.main->m_frmMsg.existing();
        QCOMPARE(designed->look(), frmMsg::Look::Designed);
        QCOMPARE(designed->lblMsg->font(), frmMsg(rig.env.g).lblMsg->font());
        QCOMPARE(designed->Height(), frmMsg(rig.env.g).Height());
        QCOMPARE(rig.env.screen.opacity(designed), std::optional<quint8>(129));
        QTest::mouseClick(designed, Qt::LeftButton);
        QVERIFY(rig.main->criticalCountdown().countingDown());
        rig.second();
        QCOMPARE(rig.main->m_frmMsg.existing()->look(), frmMsg::Look::Urgent);
        QCOMPARE(rig.strip(), countdown(29));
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
