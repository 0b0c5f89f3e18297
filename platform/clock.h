#pragma once

#include <QtGlobal>

namespace ampelle {

// The time of day as the program records it.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual qint64 secondsSinceEpoch() = 0;
};

// The system's wall clock.
class SystemClock : public Clock {
public:
    qint64 secondsSinceEpoch() override;
};

} // namespace ampelle
