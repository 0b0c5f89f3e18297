/*
 * Runs the last-resort action for a low battery as a small state machine driven from two sides.
 * Monitor ticks enter through check(), which keeps the armed flag and the run of low ticks and
 * decides when start() may begin a countdown; the one-second timer then counts down and makes the
 * final decision. A countdown is running exactly while m_secondsLeft is above zero, and each early
 * end passes through stop(), which takes the strip down and tells listeners. Only the timer's last
 * tick leads to take(), and a test turns back before it.
 */
#include "core/critical_countdown.h"

#include "core/notices.h"
#include "platform/power_source.h"
#include "state/globals.h"

#include <QPointer>
#include <QProcess>

#include <cstdio>

namespace ampelle {

namespace {

// How long a strip reporting a failed action stays up.
constexpr qint16 kFailureSeconds = 10;

// Gives nullopt for None and Command, which are not asked of the system; callers use that to tell
// the two routes apart.
std::optional<PowerActions::Action> systemAction(CriticalAction action)
{
    switch (action) {
    case CriticalAction::Suspend:
        return PowerActions::Action::Suspend;
    case CriticalAction::HybridSleep:
        return PowerActions::Action::HybridSleep;
    case CriticalAction::Hibernate:
        return PowerActions::Action::Hibernate;
    case CriticalAction::PowerOff:
        return PowerActions::Action::PowerOff;
    case CriticalAction::None:
    case CriticalAction::Command:
        break;
    }
    return std::nullopt;
}

// Only an Unknown answer takes its text from error; any other is named by its own word, so callers
// need not look at error themselves.
QString refusalText(PowerActions::Answer answer, const std::string &error)
{
    if (answer == PowerActions::Answer::Unknown)
        return QString::fromStdString(error);
    return CriticalCountdown::tr("the system does not allow it (logind answers \"%1\")")
        .arg(QLatin1String(answerWord(answer)));
}

} // namespace

CriticalCountdown::CriticalCountdown(Globals &globals, Notices &notices, QObject *parent)
    : QObject(parent)
    , g(globals)
    , m_notices(notices)
{}

// A percentage of -1 or 101 gives nullopt, while 0 and 100 pass. check() takes nullopt as a tick
// that breaks the low run, and the final tick drops the action on it, so a nonsense value can
// never count as low.
std::optional<qint16> CriticalCountdown::measuredLevel(const PowerReading &reading)
{
    // A level outside what a battery can hold is no reading of one.
    if (!reading.percent || *reading.percent < 0 || *reading.percent > 100)
        return std::nullopt;
    return *reading.percent;
}

// Returned by value: the bytes behind constData() last only until the end of the fprintf call that
// uses them.
QByteArray CriticalCountdown::actionName() const
{
    return criticalActionName(m_action).toLatin1();
}

QString CriticalCountdown::cancelText() const
{
    switch (m_action) {
    case CriticalAction::Suspend:
        return tr("Cancel Suspend");
    case CriticalAction::HybridSleep:
        return tr("Cancel Hybrid Sleep");
    case CriticalAction::Hibernate:
        return tr("Cancel Hibernate");
    case CriticalAction::PowerOff:
        return tr("Cancel Power Off");
    case CriticalAction::None:
    case CriticalAction::Command:
        break;
    }
    return tr("Cancel Critical Command");
}

// Built anew for each second from m_secondsLeft, m_action and m_test, so all three must be set
// before the strip is shown.
QString CriticalCountdown::countdownText() const
{
    // One text for every other count, so that each language says it with
    // its own plural forms.
    //: The time left before the critical action, after "in" (such as "in 30 seconds").
    const QString left = m_secondsLeft == 1 ? tr("1 second") : tr("%n seconds", nullptr, int(m_secondsLeft));
    QString text;
    switch (m_action) {
    case CriticalAction::Suspend:
        text = tr("Suspending in %1 unless the charger is plugged in").arg(left);
        break;
    case CriticalAction::HybridSleep:
        text = tr("Hybrid sleep in %1 unless the charger is plugged in").arg(left);
        break;
    case CriticalAction::Hibernate:
        text = tr("Hibernating in %1 unless the charger is plugged in").arg(left);
        break;
    case CriticalAction::PowerOff:
        text = tr("Powering off in %1 unless the charger is plugged in").arg(left);
        break;
    case CriticalAction::None:
    case CriticalAction::Command:
        text = tr("Running the critical command in %1 unless the charger is plugged in").arg(left);
        break;
    }
    // The whole sentence is wrapped, so a test shows the same wording as the real action behind
    // its prefix.
    if (m_test) {
        //: The countdown of the critical action run for the Debug test percentage, which does nothing at its end.
        text = tr("Test: %1").arg(text);
    }
    //: The second line of the critical action's countdown strip.
    return text + u'\n' + tr("Click here to cancel");
}

// The order of the steps matters: a changed test value is handled first, then mains power, then a
// running real countdown, and only then may a new one start. With a critical level of 5, ticks of
// 6, 5 and 5 percent on battery give m_lowTicks 0, 1 and 2, and the third tick starts the
// countdown.
void CriticalCountdown::check(const PowerReading &reading, qint16 testPercent)
{
    // Each value of the test percentage runs its test once.
    if (testPercent != m_testPercent) {
        m_testPercent = testPercent;
        // A negative value means no test is set, so it disarms the test as well as ending a
        // running one.
        m_testArmed = testPercent >= 0;
        if (testing())
            stop("the Debug test percentage changed");
    }
    if (reading.ac == PowerSource::kAcMains) {
        m_armed = true;
        m_lowTicks = 0;
        if (countingDown())
            stop("the charger is plugged in");
        return;
    }

    // Only the measured level counts, never the test percentage, and only
    // on battery; a tick that cannot tell breaks the run of low ones.
    const bool onBattery = reading.ac == PowerSource::kAcBattery;
    const std::optional<qint16> level = measuredLevel(reading);
    const int critical = g.extras.criticalLevel;
    m_lowTicks = onBattery && level && *level <= critical ? m_lowTicks + 1 : 0;

    // A running test does not return here, so the real battery can still reach its level and take
    // over below.
    if (countingDown() && !m_test) {
        // A level that cannot be read leaves the countdown to its end,
        // which reads the status afresh.
        if (onBattery && level && *level > critical) {
            m_armed = true;
            drop(tr("Critical action cancelled: the battery is at %1% again").arg(*level),
                "the battery is above its level again");
        }
        return;
    }
    if (g.extras.criticalAction == CriticalAction::None)
        return;
    // m_lowTicks is nonzero only if this very tick had a level, which makes reading *level below
    // sound.
    if (m_armed && m_lowTicks >= 2) {
        // The test must end before start() overwrites m_test and m_action, which stop() still
        // needs for its line on stderr.
        if (testing())
            stop("the battery itself reached the level");
        // The test percentage stands in for the level only; the machine must still be on battery
        // with a known charge. m_testArmed is used up only when the test starts, so one set while
        // on mains waits for a later tick.
        start(false, *level);
    } else if (!countingDown() && m_testArmed && onBattery && reading.percentKnown() && testPercent <= critical) {
        m_testArmed = false;
        start(true, testPercent);
    }
}

void CriticalCountdown::start(bool test, qint16 level)
{
    m_test = test;
    m_action = g.extras.criticalAction;
    if (!test) {
        // One action per discharge: nothing starts again before mains power
        // has come back, unless the level rises above the level first.
        m_armed = false;
        // What is sure to fail is told now, not after the countdown.
        QString refusal;
        if (m_action == CriticalAction::Command) {
            if (QProcess::splitCommand(g.extras.criticalCommand).isEmpty())
                refusal = tr("no command is set");
        } else if (const std::optional<PowerActions::Action> system = systemAction(m_action)) {
            std::string error;
            const PowerActions::Answer answer = g.host.os.powerActions->canTake(*system, &error);
            if (answer != PowerActions::Answer::Yes)
                refusal = refusalText(answer, error);
        }
        // Returning with m_armed already cleared and m_secondsLeft still zero means that the
        // refusal is told once, not on each low tick that follows.
        if (!refusal.isEmpty()) {
            reportFailure(m_action, refusal);
            emit actionDone(m_action, refusal);
            return;
        }
    }
    m_secondsLeft = g.extras.criticalDelay;
    std::fprintf(stderr, "ampelle: %s at %d %%, critical level %d %%: %s in %d s unless the charger is plugged in\n",
        test ? "Debug test percentage" : "battery", int(level), g.extras.criticalLevel, actionName().constData(),
        int(m_secondsLeft));
    // The full count is shown at once; the first timer tick comes a second later and shows one
    // less.
    showCountdown();
    tim_critical.setInterval(1000);
    tim_critical.setEnabled(true);
    emit countingChanged(true);
}

void CriticalCountdown::showCountdown()
{
    m_notices.showCountdown(countdownText());
}

// Starting from 30, the ticks show 29 down to 1 and the thirtieth reaches zero and decides. Mains
// power is looked for on each of them, so the countdown can end between two calls of check().
void CriticalCountdown::tim_critical_Timer()
{
    if (!countingDown()) {
        tim_critical.setEnabled(false);
        return;
    }
    --m_secondsLeft;
    PowerSource &power = *g.host.os.power;
    if (m_secondsLeft == 0) {
        // The last moment: a reading of its own, not the last tick's.
        power.refresh();
    }
    const PowerReading reading = power.reading();
    if (reading.ac == PowerSource::kAcMains) {
        m_armed = true;
        m_lowTicks = 0;
        stop("the charger is plugged in");
        return;
    }
    if (m_secondsLeft > 0) {
        showCountdown();
        return;
    }
    // A test ends before the level is compared, since the measured battery may be far above the
    // critical level while the test percentage is below it.
    if (m_test) {
        stop("the test is over; nothing was done");
        m_notices.ShowNotice(tr("Test over: the critical action would run now"), m_notices.messageSeconds());
        return;
    }
    // The action only for a battery on its own, still at or below the level;
    // otherwise it waits for the next time the level is reached.
    const std::optional<qint16> level = measuredLevel(reading);
    // Re-arming with m_lowTicks at zero asks for two new low ticks before another countdown. The
    // source is judged before the level, and the last branch is reached only when a level exists
    // to be quoted.
    if (reading.ac != PowerSource::kAcBattery || !level || *level > g.extras.criticalLevel) {
        m_armed = true;
        m_lowTicks = 0;
        if (reading.ac != PowerSource::kAcBattery)
            drop(tr("Critical action dropped: the power source cannot be read"), "the power source cannot be read");
        else if (!level)
            drop(tr("Critical action dropped: the battery level cannot be read"), "the battery level cannot be read");
        else
            drop(tr("Critical action cancelled: the battery is at %1% again").arg(*level),
                "the battery is above its level again");
        return;
    }
    // The strip is closed before the action is taken, so a failure strip from take() is not closed
    // along with it.
    stop(nullptr);
    take();
}

void CriticalCountdown::stopByUser()
{
    if (!countingDown())
        return;
    // m_armed stays false as start() left it for a real countdown, and with none running only
    // mains power in check() sets it again.
    drop(tr("Critical action cancelled for this discharge"), "cancelled by the user for this discharge");
}

void CriticalCountdown::stop(const char *why)
{
    // On the last tick m_secondsLeft is already zero, so countingDown() alone would skip the
    // cleanup; the timer still being enabled shows that there is something to end.
    if (!tim_critical.Enabled() && !countingDown())
        return;
    tim_critical.setEnabled(false);
    m_secondsLeft = 0;
    if (why)
        std::fprintf(stderr, "ampelle: the critical action %s%s ended: %s\n", actionName().constData(),
            m_test ? " (a test)" : "", why);
    // The countdown's strip goes with it.
    m_notices.closeNotice();
    emit countingChanged(false);
}

void CriticalCountdown::drop(const QString &text, const char *why)
{
    // stop() closes the current notice, so it has to come before the new strip is shown.
    stop(why);
    m_notices.ShowNotice(text, m_notices.messageSeconds());
}

void CriticalCountdown::take()
{
    // Copied because the system's answer may come after a later countdown has changed m_action.
    const CriticalAction action = m_action;
    if (action == CriticalAction::Command) {
        // Split from the settings as they are now, so a command edited during the countdown is the
        // one that runs.
        const QStringList command = QProcess::splitCommand(g.extras.criticalCommand);
        const QString failure = g.host.os.commands->start(command);
        if (failure.isEmpty())
            std::fprintf(
                stderr, "ampelle: the critical command started: %s\n", command.join(u' ').toLocal8Bit().constData());
        else
            reportFailure(action, failure);
        emit actionDone(action, failure);
        return;
    }
    const std::optional<PowerActions::Action> system = systemAction(action);
    if (!system)
        return;
    PowerActions &actions = *g.host.os.powerActions;
    std::string error;
    // Asked again although start() did so, as the answer may have changed during the countdown.
    const PowerActions::Answer answer = actions.canTake(*system, &error);
    if (answer != PowerActions::Answer::Yes) {
        const QString why = refusalText(answer, error);
        reportFailure(action, why);
        emit actionDone(action, why);
        return;
    }
    std::fprintf(stderr, "ampelle: the critical action %s is asked of the system\n", actionName().constData());
    // The callback may outlive this object; the guarded pointer turns null on destruction and the
    // result is then ignored.
    QPointer<CriticalCountdown> self(this);
    actions.take(*system, [self, action](const std::string &failure) {
        if (!self)
            return;
        const QString why = QString::fromStdString(failure);
        if (!why.isEmpty())
            self->reportFailure(action, why);
        else
            std::fprintf(stderr, "ampelle: the critical action %s went through\n",
                criticalActionName(action).toLatin1().constData());
        emit self->actionDone(action, why);
    });
}

// Works from its parameter, not m_action, so a late failure is reported under the action it
// belongs to.
void CriticalCountdown::reportFailure(CriticalAction action, const QString &why)
{
    std::fprintf(stderr, "ampelle: the critical action %s failed: %s\n",
        criticalActionName(action).toLatin1().constData(), why.toLocal8Bit().constData());
    QString text;
    switch (action) {
    case CriticalAction::Suspend:
        text = tr("Could not suspend: %1");
        break;
    case CriticalAction::HybridSleep:
        text = tr("Could not start hybrid sleep: %1");
        break;
    case CriticalAction::Hibernate:
        text = tr("Could not hibernate: %1");
        break;
    case CriticalAction::PowerOff:
        text = tr("Could not power off: %1");
        break;
    case CriticalAction::None:
    case CriticalAction::Command:
        text = tr("Could not run the critical command: %1");
        break;
    }
    m_notices.ShowNotice(text.arg(why), kFailureSeconds);
}

} // namespace ampelle
