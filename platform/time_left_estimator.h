#pragma once

// Kept free of Qt so every system's power source can use it.

#include <cstdint>
#include <functional>
#include <optional>

namespace ampelle {

// The time left on battery, worked out from what the batteries hold and what
// they draw, one reading per tick. The caller drives the time: each reading
// carries its moment, on a clock that runs on while the machine sleeps.
//
// The draw is smoothed: each reading, bounded to within twice or half the
// average (so a spike moves it little), goes into an average of the readings
// since the discharge began, which from kTimeConstantSeconds on forgets with
// that time constant; readings beyond the bound for kShiftSeconds on end
// start it again from them (the load really changed). The figures were
// chosen by the accuracy benchmark (scripts/bench --accuracy): a median of
// recent readings in front of the average, or a longer time constant, kept
// out the short peaks of a real load and lagged behind a lasting change. A draw of 0 while the batteries drain is
// no reading, and so are the draws told in the first kHoldOffSeconds after
// the batteries began to drain (the mains was pulled) or after a gap longer
// than kSleepGapSeconds between readings (the machine slept): batteries
// report odd draws then.
//
// Until the average has the weight of kSeedWeightSeconds of readings behind
// it, the draw reckoned with leans on the user's typical draw on battery
// (setTypicalDraw), each in proportion to its weight; without one, on the
// average alone, from its first reading. Where the batteries tell no draw at
// all, the fall of their content since the discharge began serves once it
// spans kSlopeSeconds.
class TimeLeftEstimator {
public:
    // The time a reading is taken at, in seconds.
    using Clock = std::function<double()>;

    struct Reading {
        // Seconds on the caller's clock.
        double time = 0;
        bool draining = false;
        // What the batteries hold, in watt hours (or ampere hours); negative
        // when unknown.
        double content = -1;
        // Their draw, in watts (or amperes); 0 or less when unknown.
        double draw = -1;
        // The amounts are energy's, so the typical draw in watts applies.
        bool inWatts = true;
    };

    static constexpr double kTickSeconds = 2;
    static constexpr double kHoldOffSeconds = 10;
    static constexpr double kSleepGapSeconds = 30;
    static constexpr double kTimeConstantSeconds = 300;
    static constexpr double kSeedWeightSeconds = 15;
    static constexpr double kShiftSeconds = 300;
    static constexpr double kSlopeSeconds = 120;
    static constexpr double kFactor = 2.0;
    // Below this draw a reading is noise, not a machine running for days:
    // 0.1 W, or 10 mA for a battery that tells only its current.
    static constexpr double kLeastWatts = 0.1;
    static constexpr double kLeastAmperes = 0.01;

    // The draw this user's machine usually has on battery, in watts; 0 or
    // less for none.
    void setTypicalDraw(double watts) { m_typical = watts > 0 ? watts : 0; }
    double typicalDraw() const { return m_typical; }

    void add(const Reading &reading);
    // Forgets the readings (another source served meanwhile); the typical
    // draw stays.
    void startOver();

    // Seconds left; -1 when unknown or not draining.
    std::int32_t seconds() const { return m_seconds; }
    // The smoothed draw of the readings, in their unit; -1 when there is
    // none. The typical draw and the fall of the content are not in it.
    double smoothedDraw() const { return m_samples > 0 ? m_average : -1; }

private:
    void restartAverage(double draw);
    void addDraw(double draw, double step);
    void reckon(const Reading &reading);

    double m_typical = 0;
    std::optional<double> m_lastTime;
    bool m_wasDraining = false;
    bool m_inWatts = true;
    // The next draw told starts a hold of kHoldOffSeconds, until m_holdUntil.
    bool m_holding = false;
    double m_holdUntil = 0;

    int m_samples = 0;
    // The seconds of readings the average stands on.
    double m_weight = 0;
    double m_average = 0;
    double m_beyondSince = 0;
    int m_side = 0;

    // Where the content stood when this stretch of the discharge began.
    std::optional<double> m_slopeTime;
    double m_slopeContent = 0;

    std::int32_t m_seconds = -1;
};

} // namespace ampelle
