#pragma once

#include "forms/timer.h"
#include "platform/history_store.h"

#include <QObject>

#include <deque>
#include <optional>
#include <vector>

namespace ampelle {

class Clock;

// The battery's recent past: the samples the monitor records, oldest first,
// covering at most the last seven days. The samples live in memory; the
// store keeps them between runs. Writing is batched: an append only adds to
// memory, and the flush timer (or a flush at exit) writes what is new.
class BatteryHistory : public QObject {
    Q_OBJECT

public:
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

    BatteryHistory(HistoryStore &store, Clock &clock);

    // Reads what earlier runs stored: samples older than the kept week or
    // later than now are dropped, and a file that held such samples or lines
    // that are no samples is rewritten clean at the next flush. A problem
    // with the file is told in one line on standard error. Starts the flush
    // timer. Called once, before the first append.
    void load();

    // True when a sample with this AC status is due at this time.
    bool isDue(qint64 now, int acStatus) const;
    // Adds a sample at the end, in memory only, and lets go of those older
    // than the kept week. A sample not later than the last one (the clock
    // was set back) is not taken.
    void append(const HistorySample &sample);
    // Writes the samples not stored yet. When writing fails, one line on
    // standard error says so and the samples stay in memory.
    void flush();

    const std::deque<HistorySample> &samples() const { return m_samples; }
    std::optional<HistorySample> latest() const;
    // The samples from `from` to `to`, and the one just before `from`, so a
    // line drawn through them enters the range at its left edge.
    std::vector<HistorySample> between(qint64 from, qint64 to) const;
    static bool isGap(const HistorySample &earlier, const HistorySample &later)
    {
        return later.time - earlier.time > kGapSeconds;
    }

    Timer flushTimer{[this] { flush(); }};

signals:
    // Samples were loaded or added.
    void changed();

private:
    void dropOlderThan(qint64 limit);

    HistoryStore &m_store;
    Clock &m_clock;
    std::deque<HistorySample> m_samples;
    // How many of the last samples the store does not have yet.
    std::size_t m_unwritten = 0;
    // The store holds samples the history no longer has, or spoilt lines.
    bool m_rewrite = false;
    // The oldest sample the store holds; 0 when it holds none.
    qint64 m_storedOldest = 0;
    // The store could not be read: leave it alone and keep this run in memory.
    bool m_memoryOnly = false;
    bool m_writeFailureTold = false;
};

} // namespace ampelle
