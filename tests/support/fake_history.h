#pragma once

#include "platform/clock.h"
#include "platform/health_record.h"
#include "platform/history_store.h"

#include <algorithm>
#include <limits>

namespace ampelle::test {

// A clock that stands where the test puts it.
class ManualClock : public Clock {
public:
    qint64 now = 1766390400; // 2025-12-22 08:00 UTC
    qint64 secondsSinceEpoch() override { return now; }
};

// A history store in memory: load() gives what the test put in `onLoad`,
// and every write is kept, or refused while `refuseWrites` is set. Writes
// merge as the file's do; `stored` may be changed between them, as another
// program would.
class MemoryHistoryStore : public HistoryStore {
public:
    LoadedHistory onLoad;
    std::vector<HistorySample> stored;
    bool refuseWrites = false;
    int appends = 0;
    int rewrites = 0;

    LoadedHistory load() override
    {
        stored = onLoad.samples;
        return onLoad;
    }
    bool append(const std::vector<HistorySample> &samples) override
    {
        ++appends;
        if (refuseWrites)
            return false;
        if (!stored.empty() && !samples.empty() && samples.front().time < stored.back().time)
            stored = mergeHistories(stored, samples, std::numeric_limits<qint64>::min());
        else
            stored.insert(stored.end(), samples.begin(), samples.end());
        return true;
    }
    std::optional<std::vector<HistorySample>> rewrite(
        const std::vector<HistorySample> &samples, qint64 keepFrom) override
    {
        ++rewrites;
        if (refuseWrites)
            return std::nullopt;
        stored = mergeHistories(stored, samples, keepFrom);
        return stored;
    }
};

// The long record in memory: the days as a file would keep them, one a
// date, the first written winning.
class MemoryHealthRecordStore : public HealthRecordStore {
public:
    std::vector<HealthDay> stored;
    bool refuseWrites = false;
    int adds = 0;

    std::vector<HealthDay> load() override { return stored; }
    std::optional<std::vector<HealthDay>> add(const HealthDay &day) override
    {
        ++adds;
        if (refuseWrites)
            return std::nullopt;
        const auto place = std::lower_bound(
            stored.begin(), stored.end(), day, [](const HealthDay &a, const HealthDay &b) { return a.date < b.date; });
        if (place == stored.end() || place->date != day.date)
            stored.insert(place, day);
        return stored;
    }
};

} // namespace ampelle::test
