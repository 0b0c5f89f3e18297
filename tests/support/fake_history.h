#pragma once

#include "platform/clock.h"
#include "platform/history_store.h"

namespace ampelle::test {

// A clock that stands where the test puts it.
class ManualClock : public Clock {
public:
    qint64 now = 1766390400; // 2025-12-22 08:00 UTC
    qint64 secondsSinceEpoch() override { return now; }
};

// A history store in memory: load() gives what the test put in `onLoad`,
// and every write is kept, or refused while `refuseWrites` is set.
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
        stored.insert(stored.end(), samples.begin(), samples.end());
        return true;
    }
    bool rewrite(const std::vector<HistorySample> &samples) override
    {
        ++rewrites;
        if (refuseWrites)
            return false;
        stored = samples;
        return true;
    }
};

} // namespace ampelle::test
