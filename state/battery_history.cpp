#include "state/battery_history.h"

#include "platform/clock.h"

#include <algorithm>
#include <cstdio>

namespace ampelle {

BatteryHistory::BatteryHistory(HistoryStore &store, Clock &clock)
    : m_store(store)
    , m_clock(clock)
{}

void BatteryHistory::load()
{
    LoadedHistory loaded = m_store.load();
    if (!loaded.problem.isEmpty())
        std::fprintf(stderr, "ampelle: %s\n", loaded.problem.toLocal8Bit().constData());
    m_memoryOnly = loaded.unreadable;

    const qint64 now = m_clock.secondsSinceEpoch();
    std::vector<HistorySample> kept;
    kept.reserve(loaded.samples.size());
    for (const HistorySample &s : loaded.samples) {
        if (s.time >= now - kKeptSeconds && s.time <= now)
            kept.push_back(s);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) { return a.time < b.time; });
    // One sample per second of time; the later line wins.
    std::vector<HistorySample> unique;
    for (const HistorySample &s : kept) {
        if (!unique.empty() && unique.back().time == s.time)
            unique.back() = s;
        else
            unique.push_back(s);
    }
    m_rewrite = loaded.skippedLines > 0 || unique.size() != loaded.samples.size()
        || !std::is_sorted(
            loaded.samples.begin(), loaded.samples.end(), [](const auto &a, const auto &b) { return a.time < b.time; });
    m_storedOldest = 0;
    for (const HistorySample &s : loaded.samples)
        m_storedOldest = m_storedOldest == 0 ? s.time : std::min(m_storedOldest, s.time);

    m_samples.insert(m_samples.begin(), unique.begin(), unique.end());
    m_unwritten = 0;
    flushTimer.setInterval(kFlushEveryMilliseconds);
    flushTimer.setEnabled(true);
    emit changed();
}

bool BatteryHistory::isDue(qint64 now, int acStatus) const
{
    if (m_samples.empty())
        return true;
    const HistorySample &last = m_samples.back();
    if (now <= last.time)
        return false;
    return acStatus != last.acStatus || now - last.time >= kRecordEverySeconds;
}

void BatteryHistory::append(const HistorySample &sample)
{
    if (!m_samples.empty() && sample.time <= m_samples.back().time)
        return;
    m_samples.push_back(sample);
    ++m_unwritten;
    dropOlderThan(sample.time - kKeptSeconds);
    emit changed();
}

void BatteryHistory::dropOlderThan(qint64 limit)
{
    while (!m_samples.empty() && m_samples.front().time < limit)
        m_samples.pop_front();
    m_unwritten = std::min(m_unwritten, m_samples.size());
}

void BatteryHistory::flush()
{
    if (m_memoryOnly)
        return;
    const qint64 now = m_clock.secondsSinceEpoch();
    if (m_storedOldest != 0 && m_storedOldest < now - kKeptSeconds - kRewriteSlackSeconds)
        m_rewrite = true;

    bool written = true;
    if (m_rewrite) {
        written = m_store.rewrite({m_samples.begin(), m_samples.end()});
        if (written) {
            m_rewrite = false;
            m_storedOldest = m_samples.empty() ? 0 : m_samples.front().time;
        }
    } else if (m_unwritten > 0) {
        const auto first = m_samples.end() - static_cast<std::ptrdiff_t>(m_unwritten);
        written = m_store.append({first, m_samples.end()});
        if (written && m_storedOldest == 0)
            m_storedOldest = first->time;
    }
    if (written) {
        m_unwritten = 0;
    } else if (!m_writeFailureTold) {
        m_writeFailureTold = true;
        std::fprintf(stderr, "ampelle: cannot write the battery history; this run's history is kept in memory\n");
    }
}

std::optional<HistorySample> BatteryHistory::latest() const
{
    if (m_samples.empty())
        return std::nullopt;
    return m_samples.back();
}

std::vector<HistorySample> BatteryHistory::between(qint64 from, qint64 to) const
{
    const auto byTime = [](const HistorySample &s, qint64 t) { return s.time < t; };
    auto first = std::lower_bound(m_samples.begin(), m_samples.end(), from, byTime);
    if (first != m_samples.begin())
        --first;
    auto last = std::lower_bound(first, m_samples.end(), to + 1, byTime);
    return {first, last};
}

} // namespace ampelle
