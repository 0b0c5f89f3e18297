/*
 * Holds the battery samples in a deque sorted by time and passes them to the store in batches.
 * load() fills the deque, append() puts a new sample in its place and queues it as unwritten, and
 * flush() either adds that queue to the store or has the store merge everything. The confirmed
 * time links these steps: dropOld() counts the kept week back from it. The lookups by time are
 * binary searches, so they rely on the order.
 */
#include "state/battery_history.h"

#include "platform/clock.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace ampelle {

namespace {

bool earlier(const HistorySample &a, const HistorySample &b)
{
    return a.time < b.time;
}

} // namespace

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

    const std::vector<HistorySample> inOrder = mergeHistories(loaded.samples, {}, std::numeric_limits<qint64>::min());
    // A changed count or order means the stored samples differ from those in memory, so the next
    // flush rewrites them.
    m_rewrite = inOrder.size() != loaded.samples.size()
        || !std::is_sorted(loaded.samples.begin(), loaded.samples.end(), earlier);
    // Taken before dropOld() trims the memory, since flush() needs the oldest sample still in the
    // store.
    m_storedOldest = inOrder.empty() ? 0 : inOrder.front().time;

    m_samples.insert(m_samples.begin(), inOrder.begin(), inOrder.end());
    // Must come before dropOld(): without a confirmed time keptFrom() gives the smallest value and
    // nothing would be dropped.
    findConfirmedTime();
    dropOld(m_clock.secondsSinceEpoch());
    flushTimer.setInterval(kFlushEveryMilliseconds);
    flushTimer.setEnabled(true);
    emit changed();
}

bool BatteryHistory::isDue(qint64 now, int acStatus) const
{
    // Due from the sample this run took last; before it took one, from the
    // latest of the history.
    std::optional<HistorySample> last = m_lastTaken;
    if (!last && !m_samples.empty())
        last = m_samples.back();
    if (!last)
        return true;
    // A clock set back records on at once.
    if (now < last->time)
        return true;
    // Not due twice in the same second, even if the power source switched. After a sample at 1000
    // with the same status, the next is due at 1060.
    if (now == last->time)
        return false;
    return acStatus != last->acStatus || now - last->time >= kRecordEverySeconds;
}

void BatteryHistory::append(const HistorySample &taken)
{
    // A draw no line can hold is an unknown one; the rest of the sample stands.
    HistorySample sample = taken;
    if (!asStored(sample).drawKnown())
        sample.watts = HistorySample::kUnknownDraw;
    if (!isStorable(sample))
        return;
    // Set even when the sample proves a duplicate below; otherwise isDue() could go on counting
    // from an older one and ask again at once.
    m_lastTaken = sample;
    const auto place = std::upper_bound(m_samples.begin(), m_samples.end(), sample, earlier);
    for (auto same = place; same != m_samples.begin() && (same - 1)->time == sample.time; --same) {
        if (sameAsStored(*(same - 1), sample))
            return;
    }
    // An index, because inserting into a deque invalidates its iterators.
    const std::size_t index = std::size_t(place - m_samples.begin());
    m_samples.insert(place, sample);
    m_unwritten.push_back(sample);
    if (confirms(index) && (!m_confirmedTime || sample.time > *m_confirmedTime)) {
        m_confirmedTime = sample.time;
        dropOld(sample.time);
    }
    emit changed();
}

double BatteryHistory::typicalDrawOnBattery(Samples::const_iterator first, Samples::const_iterator last)
{
    std::vector<double> draws;
    draws.reserve(kTypicalDrawSamples);
    for (auto it = last; it != first && draws.size() < kTypicalDrawSamples;) {
        --it;
        if (it->acStatus == 0 && it->watts > 0)
            draws.push_back(it->watts);
    }
    if (draws.size() < kTypicalDrawLeast)
        return 0;
    // With an even count this is the upper of the two middle draws: of 30, the 16th smallest.
    const auto middle = draws.begin() + std::ptrdiff_t(draws.size() / 2);
    std::nth_element(draws.begin(), middle, draws.end());
    return *middle;
}

qint64 BatteryHistory::keptFrom(qint64 now) const
{
    if (!m_confirmedTime)
        return std::numeric_limits<qint64>::min();
    // With a confirmed time of 1000000, a clock at 2000000 gives 1000000 - 604800 = 395200, and a
    // clock at 900000 gives 295200.
    return std::min(now, *m_confirmedTime) - kKeptSeconds;
}

// Walks back from the sample until it meets a gap or has covered ten minutes. With samples 60
// seconds apart, the eleventh of a stretch is the first to confirm.
bool BatteryHistory::confirms(std::size_t index) const
{
    const qint64 end = m_samples[index].time;
    for (std::size_t i = index; i > 0 && !isGap(m_samples[i - 1], m_samples[i]);) {
        --i;
        if (end - m_samples[i].time >= kConfirmSeconds)
            return true;
    }
    return false;
}

void BatteryHistory::findConfirmedTime()
{
    // One pass, each sample against the start of the stretch it ends.
    m_confirmedTime.reset();
    qint64 stretchFrom = 0;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        if (i == 0 || isGap(m_samples[i - 1], m_samples[i]))
            stretchFrom = m_samples[i].time;
        if (m_samples[i].time - stretchFrom >= kConfirmSeconds)
            m_confirmedTime = m_samples[i].time;
    }
}

void BatteryHistory::dropOld(qint64 now)
{
    const qint64 limit = keptFrom(now);
    while (!m_samples.empty() && m_samples.front().time < limit)
        m_samples.pop_front();
    // The queue is in order of arrival, not of time, so checking its front would not be enough.
    std::erase_if(m_unwritten, [&](const HistorySample &s) { return s.time < limit; });
}

void BatteryHistory::flush()
{
    if (m_memoryOnly)
        return;
    const qint64 keepFrom = keptFrom(m_clock.secondsSinceEpoch());
    // The test for the smallest value keeps the subtraction from overflowing. A rewrite falls due
    // once the oldest stored sample lies more than eight days before the time the week is counted
    // from.
    if (m_storedOldest != 0 && keepFrom != std::numeric_limits<qint64>::min()
        && m_storedOldest < keepFrom - kRewriteSlackSeconds)
        m_rewrite = true;

    bool written = true;
    if (m_rewrite) {
        const std::optional<std::vector<HistorySample>> merged
            = m_store.rewrite({m_samples.begin(), m_samples.end()}, keepFrom);
        written = merged.has_value();
        if (written) {
            m_rewrite = false;
            m_storedOldest = merged->empty() ? 0 : merged->front().time;
            // The store may have had samples of another program.
            const bool grown = !std::equal(m_samples.begin(), m_samples.end(), merged->begin(), merged->end());
            m_samples.assign(merged->begin(), merged->end());
            if (grown) {
                findConfirmedTime();
                emit changed();
            }
        }
    } else if (!m_unwritten.empty()) {
        // A clock set back queues samples out of order; once sorted, the front is also the oldest,
        // as the next lines need.
        std::stable_sort(m_unwritten.begin(), m_unwritten.end(), earlier);
        written = m_store.append(m_unwritten);
        if (written && (m_storedOldest == 0 || m_unwritten.front().time < m_storedOldest))
            m_storedOldest = m_unwritten.front().time;
    }
    // After a failure the queue stays as it is, and the next flush tries it again.
    if (written) {
        m_unwritten.clear();
    } else if (!m_writeFailureTold) {
        // Once a run: the flush is tried again every few minutes.
        m_writeFailureTold = true;
        const QString why = m_store.writeProblem();
        std::fprintf(stderr, "ampelle: cannot write the battery history%s; this run's history is kept in memory\n",
            why.isEmpty() ? "" : qPrintable(QStringLiteral(" (%1)").arg(why)));
    }
}

std::optional<HistorySample> BatteryHistory::latest() const
{
    return latestAt(m_clock.secondsSinceEpoch());
}

std::optional<HistorySample> BatteryHistory::latestAt(qint64 time) const
{
    const auto after = std::upper_bound(
        m_samples.begin(), m_samples.end(), time, [](qint64 t, const HistorySample &s) { return t < s.time; });
    if (after == m_samples.begin())
        return std::nullopt;
    return *(after - 1);
}

bool BatteryHistory::confirmedAt(qint64 now) const
{
    const auto after = std::upper_bound(
        m_samples.begin(), m_samples.end(), now, [](qint64 t, const HistorySample &s) { return t < s.time; });
    if (after == m_samples.begin() || now - (after - 1)->time > kGapSeconds)
        return false;
    return confirms(std::size_t(after - 1 - m_samples.begin()));
}

BatteryHistory::Stretch BatteryHistory::between(qint64 from, qint64 to) const
{
    const auto byTime = [](const HistorySample &s, qint64 t) { return s.time < t; };
    auto first = std::lower_bound(m_samples.begin(), m_samples.end(), from, byTime);
    if (first != m_samples.begin())
        --first;
    // Searching for `to` + 1 takes in samples at `to` itself. With samples at 0, 60, 120 and 180,
    // the range 70 to 120 gives those at 60 and 120.
    auto last = std::lower_bound(first, m_samples.end(), to + 1, byTime);
    return {first, last};
}

} // namespace ampelle
