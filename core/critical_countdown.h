#pragma once

#include "forms/timer.h"
#include "state/extra_settings.h"

#include <QObject>
#include <QString>

namespace ampelle {

struct Globals;
class Notices;
struct PowerReading;

// The critical action: armed while on mains, started once per discharge at
// its level on battery, counted down a second at a time on a strip, and
// given up when mains power returns. At its end it asks the system for the
// action, or starts the command.
class CriticalCountdown : public QObject {
    Q_OBJECT

public:
    CriticalCountdown(Globals &g, Notices &notices, QObject *parent);

    // The countdown's timer, one tick a second.
    Timer tim_critical{this, &CriticalCountdown::tim_critical_Timer};
    void tim_critical_Timer();

    // A monitor tick's status S and reading: mains power re-arms the action
    // and stops a countdown; the level on battery starts one.
    void check(qint16 S, const PowerReading &reading);

    bool countingDown() const { return m_secondsLeft > 0; }
    // A countdown may start in this discharge.
    bool armed() const { return m_armed; }

signals:
    // The action was taken (asked of the system, or its command started);
    // failure is empty when it went through.
    void actionDone(ampelle::CriticalAction action, const QString &failure);

private:
    QString countdownText(CriticalAction action, qint32 seconds) const;
    void cancel();
    void take();
    void reportFailure(CriticalAction action, const QString &why);

    Globals &g;
    Notices &m_notices;
    bool m_armed = true;
    qint32 m_secondsLeft = 0;
    // The action the countdown is for, chosen when it started.
    CriticalAction m_action = CriticalAction::None;
};

} // namespace ampelle
