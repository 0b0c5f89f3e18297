#pragma once

#include "forms/timer.h"
#include "platform/history_store.h"

#include <QObject>

#include <deque>
#include <optional>
#include <vector>

namespace ampelle {

class Clock;

// The battery's recent past: the samples the monitor records, in time
// order, covering the last seven days. The samples live in memory; the store
// keeps them between runs. Writing is batched: an append only adds to
// memory, and the flush timer (or a flush at exit) writes what is new.
//
// Nothing recorded is let go but for its age, and age is judged against a
// time that one wrong reading of the clock cannot move: the latest time the
// history has confirmed, that of a sample which ends kConfirmSeconds of
// recording without a gap (samples a minute apart, on one clock), and never
// a time later than the clock. A clock read days ahead for a moment leaves
// one sample there, which confirms nothing; a machine that was off for days
// confirms its new time within minutes of running. Samples later than the
// clock (taken while it was ahead, or before it was set back) are kept, and
// a clock set back records on, its samples going in among the others in time
// order.
class BatteryHistory : public QObject {
    Q_OBJECT

public:
    using Samples = std::deque<HistorySample>;
    // A stretch of the samples, in time order, without a copy.
    struct Stretch {
        Samples::const_iterator first, last;

        Samples::const_iterator begin() const { return first; }
        Samples::const_iterator end() const { return last; }
        std::size_t size() const { return std::size_t(last - first); }
        bool empty() const { return first == last; }
        const HistorySample &operator[](std::size_t i) const { return first[std::ptrdiff_t(i)]; }
        const HistorySample &back() const { return *(last - 1); }
    };

    static constexpr qint64 kKeptSeconds = 7 * 24 * 3600;
    // Samples further apart than this have a gap between them: the program
    // was not running, or the machine slept.
    static constexpr qint64 kGapSeconds = 3 * 60;
    // A sample is due this long after the last one, or at once when the
    // power source switches.
    static constexpr qint64 kRecordEverySeconds = 60;
    static constexpr int kFlushEveryMilliseconds = 5 * 60 * 1000;
    // The file is rewritten without the samples past the kept week once it
    // holds this much more than the week.
    static constexpr qint64 kRewriteSlackSeconds = 24 * 3600;
    // How long the clock must have been recorded without a gap before its
    // time counts for the age of the samples.
    static constexpr qint64 kConfirmSeconds = 10 * 60;

    BatteryHistory(HistoryStore &store, Clock &clock);

    // Reads what earlier runs stored, in time order; samples older than the
    // kept week, counted back from the confirmed time, are dropped. A file
    // out of order is rewritten in order at the next flush. A problem with
    // the file is told in one line on standard error. Starts the flush
    // timer. Called once, before the first append.
    void load();

    // True when a sample with this AC status is due at this time: a minute
    // after the sample this run took last (before it took one, the
    // history's latest), or at once when the power source switched or the
    // clock stands before that sample (it was set back).
    bool isDue(qint64 now, int acStatus) const;
    // Adds a sample, in memory only, in its place by time, and lets go of
    // those older than the kept week when it confirms a later time. A sample
    // the history holds already (as the store would hold it) is not taken
    // twice, nor one whose values no line of the store can hold; a draw no
    // line can hold counts as unknown.
    void append(const HistorySample &sample);
    // Writes the samples not stored yet: added at the end of the store, or,
    // when the stored history is due to lose its old samples or to be put
    // back in order, merged with it; the history then holds what the store
    // had from other programs too. When writing fails, one line on standard
    // error says so and the samples stay in memory.
    void flush();

    const Samples &samples() const { return m_samples; }
    // The latest sample not later than the clock.
    std::optional<HistorySample> latest() const;
    std::optional<HistorySample> latestAt(qint64 time) const;
    // Whether the history bears the clock's `now` out: its latest sample not
    // later than `now` is at most kGapSeconds before it and ends
    // kConfirmSeconds of recording without a gap.
    bool confirmedAt(qint64 now) const;
    // The samples from `from` to `to`, and the one just before `from`, so a
    // line drawn through them enters the range at its left edge.
    Stretch between(qint64 from, qint64 to) const;
    static bool isGap(const HistorySample &earlier, const HistorySample &later)
    {
        return later.time - earlier.time > kGapSeconds;
    }

    Timer flushTimer{[this] { flush(); }};

    // The draw this machine usually has on battery: the median of the known
    // draws of the latest kTypicalDrawSamples samples on battery, in watts;
    // 0 while fewer than kTypicalDrawLeast of them are known.
    static constexpr std::size_t kTypicalDrawSamples = 600;
    static constexpr std::size_t kTypicalDrawLeast = 30;
    double typicalDrawOnBattery() const { return typicalDrawOnBattery(m_samples.begin(), m_samples.end()); }
    static double typicalDrawOnBattery(Samples::const_iterator first, Samples::const_iterator last);

signals:
    // Samples were loaded or added.
    void changed();

private:
    // Lets go of the samples older than the kept week at `now`.
    void dropOld(qint64 now);
    // The oldest time the kept week reaches back to at `now`, counted from
    // the confirmed time when the clock is beyond it; the earliest time of
    // all while the history has confirmed none.
    qint64 keptFrom(qint64 now) const;
    // Whether the sample at `index` ends kConfirmSeconds of recording
    // without a gap.
    bool confirms(std::size_t index) const;
    // The latest confirmed time of all the samples.
    void findConfirmedTime();

    HistoryStore &m_store;
    Clock &m_clock;
    Samples m_samples;
    // The samples the store does not have yet.
    std::vector<HistorySample> m_unwritten;
    // The latest time the samples confirm; none while they confirm none.
    std::optional<qint64> m_confirmedTime;
    // The sample this run took last; the next one is due from it.
    std::optional<HistorySample> m_lastTaken;
    // The store holds samples past the kept week, or out of order.
    bool m_rewrite = false;
    // The oldest sample the store holds; 0 when it holds none.
    qint64 m_storedOldest = 0;
    // The store could not be read: leave it alone and keep this run in memory.
    bool m_memoryOnly = false;
    bool m_writeFailureTold = false;
};

} // namespace ampelle
