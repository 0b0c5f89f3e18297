/*
 * Carries a low battery from the first warning to the chosen action, and also decides when to say
 * that the battery is full. checkCriticalAction arms on mains and starts the countdown on battery;
 * tim_critical_Timer then either gives it up or hands over to takeCriticalAction. The stages share
 * the armed flag, the seconds left and the action fixed at the start. Failures are shown as a
 * notice, and the outcome of an attempted action goes out through criticalActionDone. The charged
 * note keeps its own flags, which the countdown does not touch.
 */
#include "core/frmMeter.h"

#include "notify/frmMsg.h"
#include "state/globals.h"

#include <QPointer>
#include <QProcess>

#include <cstdio>

namespace ampelle {

namespace {

// How long a strip reporting a failed action stays up.
constexpr qint16 kFailureSeconds = 10;

// Command has no counterpart here because takeCriticalAction starts it as a process; an empty
// result means there is nothing to ask of the system.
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

} // namespace

QString frmMeter::criticalCountdownText(CriticalAction action, qint32 seconds) const
{
    // One text for every other count, so that each language says it with
    // its own plural forms.
    //: The time left before the critical action, after "in" (such as "in 30 seconds").
    const QString left = seconds == 1 ? tr("1 second") : tr("%n seconds", nullptr, int(seconds));
    switch (action) {
    case CriticalAction::Suspend:
        return tr("Suspending in %1 unless the charger is plugged in").arg(left);
    case CriticalAction::HybridSleep:
        return tr("Hybrid sleep in %1 unless the charger is plugged in").arg(left);
    case CriticalAction::Hibernate:
        return tr("Hibernating in %1 unless the charger is plugged in").arg(left);
    case CriticalAction::PowerOff:
        return tr("Powering off in %1 unless the charger is plugged in").arg(left);
    case CriticalAction::None:
    case CriticalAction::Command:
        break;
    }
    return tr("Running the critical command in %1 unless the charger is plugged in").arg(left);
}

// A status that is neither mains nor battery changes nothing: it does not arm, start or cancel.
void frmMeter::checkCriticalAction(qint16 S)
{
    if (S == PowerSource::kAcMains) {
        bCriticalArmed = true;
        cancelCriticalCountdown();
        return;
    }
    if (S != PowerSource::kAcBattery || !bCriticalArmed || g.extras.criticalAction == CriticalAction::None)
        return;
    // An unknown or unreadable percentage must not start an action. Returning before the flag is
    // cleared leaves it armed for a later call.
    try {
        if (g.host.os.power->BatteryLifePercent() == PowerSource::kUnknown)
            return;
    } catch (const Error &) {
        return;
    }
    // The level itself counts: with a level of 5, 6 percent does nothing and 5 percent starts the
    // countdown.
    if (g.iPercent > g.extras.criticalLevel)
        return;

    // One action per discharge: nothing starts again before mains power
    // has come back, whatever becomes of this one.
    bCriticalArmed = false;
    // Kept apart from the setting, so that choosing another action during the countdown does not
    // change the one announced.
    m_countingAction = g.extras.criticalAction;
    iCriticalSecondsLeft = g.extras.criticalDelay;
    // A strip without seconds of its own stays until the countdown replaces
    // or closes it.
    ShowNotice(criticalCountdownText(m_countingAction, iCriticalSecondsLeft), 0);
    // With a delay of 30 the first strip says 30, the first tick 29, and the thirtieth tick
    // reaches 0 and acts.
    tim_critical.setInterval(1000);
    tim_critical.setEnabled(true);
}

void frmMeter::tim_critical_Timer()
{
    if (!criticalCountingDown()) {
        tim_critical.setEnabled(false);
        return;
    }
    --iCriticalSecondsLeft;
    qint16 ac = PowerSource::kUnknown;
    if (iCriticalSecondsLeft == 0) {
        // The last moment: a reading of its own, not the last tick's.
        g.host.os.power->refresh();
    }
    // A failed reading leaves the status unknown, and the countdown goes on: only a reading of
    // mains stops it.
    try {
        ac = g.host.os.power->ACStatus();
    } catch (const Error &) {}
    if (ac == PowerSource::kAcMains) {
        bCriticalArmed = true;
        cancelCriticalCountdown();
        return;
    }
    if (iCriticalSecondsLeft > 0) {
        ShowNotice(criticalCountdownText(m_countingAction, iCriticalSecondsLeft), 0);
        return;
    }
    // Stops the timer and closes the strip first, so that a failure notice raised by the action is
    // not closed with it. The chosen action survives this call.
    cancelCriticalCountdown();
    takeCriticalAction();
}

void frmMeter::cancelCriticalCountdown()
{
    // Called whenever mains is seen, so without a countdown it must leave other messages alone. At
    // the last tick the seconds are already 0, but the running timer still lets it through.
    if (!tim_critical.Enabled() && !criticalCountingDown())
        return;
    tim_critical.setEnabled(false);
    iCriticalSecondsLeft = 0;
    // The countdown's strip goes with it.
    if (frmMsg *msg = m_frmMsg.existing())
        msg->Unload();
}

void frmMeter::takeCriticalAction()
{
    const CriticalAction action = m_countingAction;
    if (action == CriticalAction::Command) {
        // The command text is read now, not when the countdown began. Splitting honours quotes but
        // interprets no shell syntax such as pipes.
        const QString failure = g.host.os.commands->start(QProcess::splitCommand(g.extras.criticalCommand));
        if (!failure.isEmpty())
            reportCriticalFailure(action, failure);
        emit criticalActionDone(action, failure);
        return;
    }
    const std::optional<PowerActions::Action> system = systemAction(action);
    if (!system)
        return;
    PowerActions &actions = *g.host.os.powerActions;
    std::string error;
    const PowerActions::Answer answer = actions.canTake(*system, &error);
    // Any answer but a plain yes ends the attempt; only an unknown one is explained by the error
    // text.
    if (answer != PowerActions::Answer::Yes) {
        const QString why = answer == PowerActions::Answer::Unknown
            ? QString::fromStdString(error)
            : tr("the system does not allow it (logind answers \"%1\")").arg(QLatin1String(answerWord(answer)));
        reportCriticalFailure(action, why);
        emit criticalActionDone(action, why);
        return;
    }
    // The answer may arrive after this window is gone; the guarded pointer then turns the callback
    // into a no-op.
    QPointer<frmMeter> self(this);
    actions.take(*system, [self, action](const std::string &failure) {
        if (!self)
            return;
        const QString why = QString::fromStdString(failure);
        if (!why.isEmpty())
            self->reportCriticalFailure(action, why);
        emit self->criticalActionDone(action, why);
    });
}

void frmMeter::reportCriticalFailure(CriticalAction action, const QString &why)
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
    ShowNotice(text.arg(why), kFailureSeconds);
}

// A charging call followed by a full one gives the note; dropping below full and filling again on
// mains gives no second one until the battery has been in use.
void frmMeter::checkChargedNote(qint16 S, bool full)
{
    bool percentKnown = false;
    try {
        percentKnown = g.host.os.power->BatteryLifePercent() != PowerSource::kUnknown;
    } catch (const Error &) {}
    const bool onMains = S == PowerSource::kAcMains && percentKnown;
    const bool charging = onMains && !full;
    if (S == PowerSource::kAcBattery)
        bChargedNoted = false;
    // Only a battery seen charging and then full counts: one that is full
    // at start-up, or when the charger is plugged in, is no news.
    if (g.extras.chargedNote && onMains && full && m_wasChargingOnMains && !bChargedNoted) {
        bChargedNoted = true;
        ShowNotice(tr("Battery Fully Charged"), durationOrDefault(DisplayDuration));
    }
    // Updated after the test, which needs the previous call's value. An unknown percentage clears
    // it, so charging, unknown, full gives no note.
    m_wasChargingOnMains = charging;
}

} // namespace ampelle
