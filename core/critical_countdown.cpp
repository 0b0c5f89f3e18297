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

CriticalCountdown::CriticalCountdown(Globals &globals, Notices &notices, QObject *parent)
    : QObject(parent)
    , g(globals)
    , m_notices(notices)
{}

QString CriticalCountdown::countdownText(CriticalAction action, qint32 seconds) const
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

void CriticalCountdown::check(qint16 S, const PowerReading &reading)
{
    if (S == PowerSource::kAcMains) {
        m_armed = true;
        cancel();
        return;
    }
    if (S != PowerSource::kAcBattery || !m_armed || g.extras.criticalAction == CriticalAction::None)
        return;
    if (!reading.percentKnown() || g.iPercent > g.extras.criticalLevel)
        return;

    // One action per discharge: nothing starts again before mains power
    // has come back, whatever becomes of this one.
    m_armed = false;
    m_action = g.extras.criticalAction;
    m_secondsLeft = g.extras.criticalDelay;
    // A strip without seconds of its own stays until the countdown replaces
    // or closes it.
    m_notices.ShowNotice(countdownText(m_action, m_secondsLeft), 0);
    tim_critical.setInterval(1000);
    tim_critical.setEnabled(true);
}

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
    // Only mains power stops the action; a status that cannot be read is no
    // sign of it.
    if (power.reading().ac == PowerSource::kAcMains) {
        m_armed = true;
        cancel();
        return;
    }
    if (m_secondsLeft > 0) {
        m_notices.ShowNotice(countdownText(m_action, m_secondsLeft), 0);
        return;
    }
    cancel();
    take();
}

void CriticalCountdown::cancel()
{
    if (!tim_critical.Enabled() && !countingDown())
        return;
    tim_critical.setEnabled(false);
    m_secondsLeft = 0;
    // The countdown's strip goes with it.
    m_notices.closeNotice();
}

void CriticalCountdown::take()
{
    const CriticalAction action = m_action;
    if (action == CriticalAction::Command) {
        const QString failure = g.host.os.commands->start(QProcess::splitCommand(g.extras.criticalCommand));
        if (!failure.isEmpty())
            reportFailure(action, failure);
        emit actionDone(action, failure);
        return;
    }
    const std::optional<PowerActions::Action> system = systemAction(action);
    if (!system)
        return;
    PowerActions &actions = *g.host.os.powerActions;
    std::string error;
    const PowerActions::Answer answer = actions.canTake(*system, &error);
    if (answer != PowerActions::Answer::Yes) {
        const QString why = answer == PowerActions::Answer::Unknown
            ? QString::fromStdString(error)
            : tr("the system does not allow it (logind answers \"%1\")").arg(QLatin1String(answerWord(answer)));
        reportFailure(action, why);
        emit actionDone(action, why);
        return;
    }
    QPointer<CriticalCountdown> self(this);
    actions.take(*system, [self, action](const std::string &failure) {
        if (!self)
            return;
        const QString why = QString::fromStdString(failure);
        if (!why.isEmpty())
            self->reportFailure(action, why);
        emit self->actionDone(action, why);
    });
}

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
