#pragma once

#include "forms/timer.h"
#include "state/extra_settings.h"

#include <QObject>
#include <QString>

#include <optional>

namespace ampelle {

struct Globals;
class Notices;
struct PowerReading;

// The critical action: armed while on mains, started once per discharge on
// battery when the measured level has stood at or below its level for two
// monitor ticks in a row, counted down a second at a time on an urgent
// strip, and given up when mains power returns, the level rises above its
// level again or the user stops it. At its end the status is read afresh,
// and only a battery still on its own at or below the level has the system
// asked for the action, or the command started. The Debug test percentage
// runs the same countdown as a test, which never asks the system or starts
// the command.
class CriticalCountdown : public QObject {
    Q_OBJECT

public:
    CriticalCountdown(Globals &g, Notices &notices, QObject *parent);

    // The countdown's timer, one tick a second.
    Timer tim_critical{this, &CriticalCountdown::tim_critical_Timer};
    void tim_critical_Timer();

    // A monitor tick's reading, and the Debug test percentage (negative
    // when none is set): mains power re-arms the action and stops a
    // countdown; the measured level on battery starts one, or ends it when
    // it has risen above the level again.
    void check(const PowerReading &reading, qint16 testPercent);

    // The user stops the countdown: nothing more in this discharge.
    void stopByUser();

    bool countingDown() const { return m_secondsLeft > 0; }
    // The countdown running is a test of the Debug percentage.
    bool testing() const { return countingDown() && m_test; }
    // A countdown may start in this discharge.
    bool armed() const { return m_armed; }
    // The caption of the menu item that stops the running countdown.
    QString cancelText() const;

signals:
    // The action was taken (asked of the system, or its command started);
    // failure is empty when it went through.
    void actionDone(ampelle::CriticalAction action, const QString &failure);
    // A countdown started or ended.
    void countingChanged(bool counting);

private:
    // The level the reading measured, when it is one a battery can have.
    static std::optional<qint16> measuredLevel(const PowerReading &reading);
    QString countdownText() const;
    void start(bool test, qint16 level);
    void showCountdown();
    // Ends a running countdown and takes its strip down; the line on stderr
    // says why.
    void stop(const char *why);
    // Ends it with a strip of its own that says why.
    void drop(const QString &text, const char *why);
    void take();
    void reportFailure(CriticalAction action, const QString &why);
    // The action's name as the lines on stderr give it.
    QByteArray actionName() const;

    Globals &g;
    Notices &m_notices;
    bool m_armed = true;
    // Monitor ticks in a row whose measured level on battery stood at or
    // below the level.
    int m_lowTicks = 0;
    // The Debug test percentage last seen, and whether it may run its test
    // (once for each value set).
    qint16 m_testPercent = -1;
    bool m_testArmed = false;
    qint32 m_secondsLeft = 0;
    bool m_test = false;
    // The action the countdown is for, chosen when it started.
    CriticalAction m_action = CriticalAction::None;
};

} // namespace ampelle
