/*
 * Drives one QTimer from two stored settings, the interval and the enabled flag. Both setters end
 * in apply(), which starts or stops the QTimer, and its timeout runs the handler.
 */
#include "forms/timer.h"

#include "platform/error.h"

#include <cstdio>

namespace ampelle {

Timer::Timer(std::function<void()> handler)
    : m_handler(std::move(handler))
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_handler)
            return;
        // A failure the handler leaves open ends that tick, not the program.
        try {
            m_handler();
        } catch (const Error &e) {
            std::fprintf(stderr, "ampelle: a timer handler failed: %s (error %d)\n", e.what(), e.number());
        }
    });
}

void Timer::setInterval(int milliseconds)
{
    // A negative interval counts as 0, so -5 stops the timer.
    m_interval = milliseconds < 0 ? 0 : milliseconds;
    apply();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    apply();
}

void Timer::apply()
{
    if (!m_enabled || m_interval == 0) {
        m_timer.stop();
        return;
    }
    // Starting a QTimer that is already active begins its wait again, so even an unchanged
    // interval restarts the count.
    m_timer.start(m_interval);
    ++m_countStarts;
}

} // namespace ampelle
