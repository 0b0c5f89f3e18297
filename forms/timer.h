#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace ampelle {

// An interval timer control: it calls its handler every Interval milliseconds
// while Enabled. An interval of 0 never fires. Changing the interval of a
// running timer starts its count again; enabling a timer that is already
// enabled changes nothing.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(std::function<void()> handler);

    // A timer of a window: it calls the window's handler member and stops
    // when the window is unloaded.
    template <typename Owner>
    Timer(Owner *owner, void (Owner::*handler)())
        : Timer([owner, handler] { (owner->*handler)(); })
    {
        setParent(owner);
    }

    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // True while the timer is counting towards a tick.
    bool isRunning() const { return m_timer.isActive(); }
    // How many times the timer has started counting from the beginning of
    // its interval.
    int countStarts() const { return m_countStarts; }

private:
    void apply();

    std::function<void()> m_handler;
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
    int m_countStarts = 0;
};

} // namespace ampelle
