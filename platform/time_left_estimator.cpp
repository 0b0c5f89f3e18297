#include "platform/time_left_estimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ampelle {

void TimeLeftEstimator::startOver()
{
    const double typical = m_typical;
    *this = TimeLeftEstimator();
    m_typical = typical;
}

void TimeLeftEstimator::add(const Reading &reading)
{
    if (!reading.draining) {
        startOver();
        m_lastTime = reading.time;
        return;
    }

    // The batteries began to drain since the last reading, or the units
    // changed: what was learnt belongs to another discharge.
    const bool began = m_lastTime && !m_wasDraining;
    if (m_wasDraining && reading.inWatts != m_inWatts)
        startOver();
    if (began) {
        startOver();
        m_holding = true;
    }
    // A gap in the readings is a sleep (or a stopped program): the average
    // holds, but the readings just after it do not count yet, and the
    // content fell meanwhile at a draw unlike this one.
    double step = kTickSeconds;
    if (m_lastTime) {
        const double gap = reading.time - *m_lastTime;
        if (gap > kSleepGapSeconds) {
            m_holding = true;
            m_slopeTime.reset();
        } else {
            step = std::clamp(gap, 0.0, kSleepGapSeconds);
        }
    }
    m_lastTime = reading.time;
    m_wasDraining = true;
    m_inWatts = reading.inWatts;

    if (reading.content >= 0 && !m_slopeTime) {
        m_slopeTime = reading.time;
        m_slopeContent = reading.content;
    }
    // The hold runs from the first draw told: a battery that has not
    // measured its draw yet tells 0, and then, for a few readings, a draw
    // over a part of its measuring window.
    const bool told = reading.draw > 0 && std::isfinite(reading.draw);
    if (told && m_holding) {
        m_holding = false;
        m_holdUntil = reading.time + kHoldOffSeconds;
    }
    if (told && reading.time >= m_holdUntil)
        addDraw(reading.draw, step);
    reckon(reading);
}

void TimeLeftEstimator::restartAverage(double draw)
{
    m_samples = 1;
    m_average = draw;
    m_weight = kTickSeconds;
    m_side = 0;
}

void TimeLeftEstimator::addDraw(double draw, double step)
{
    if (m_samples == 0) {
        restartAverage(draw);
        return;
    }
    // A reading beyond the bound counts as if it were on it, until readings
    // have stood beyond it long enough to be the draw.
    const double low = m_average / kFactor;
    const double high = m_average * kFactor;
    const int side = draw > high ? 1 : draw < low ? -1 : 0;
    if (side == 0) {
        m_side = 0;
    } else if (side != m_side) {
        m_side = side;
        m_beyondSince = 0;
    } else if ((m_beyondSince += step) >= kShiftSeconds) {
        restartAverage(draw);
        return;
    }
    ++m_samples;
    m_weight += step;
    m_average += (std::clamp(draw, low, high) - m_average) * step / std::min(m_weight, kTimeConstantSeconds);
}

void TimeLeftEstimator::reckon(const Reading &reading)
{
    m_seconds = -1;
    if (reading.content < 0)
        return;

    // The draw the readings give, and the weight of readings behind it.
    double draw = 0;
    double weight = 0;
    if (m_samples > 0) {
        draw = m_average;
        weight = m_weight;
    } else if (m_slopeTime && reading.time - *m_slopeTime >= kSlopeSeconds && m_slopeContent > reading.content) {
        weight = reading.time - *m_slopeTime;
        draw = (m_slopeContent - reading.content) / weight * 3600;
    }
    if (m_typical > 0 && reading.inWatts) {
        const double seed = kSeedWeightSeconds;
        draw = (m_typical * seed + draw * weight) / (seed + weight);
    }

    const double least = reading.inWatts ? kLeastWatts : kLeastAmperes;
    if (draw < least)
        return;
    const double seconds = std::round(reading.content / draw * 3600);
    if (seconds <= std::numeric_limits<std::int32_t>::max())
        m_seconds = std::int32_t(seconds);
}

} // namespace ampelle
