#pragma once

#include <QtGlobal>

namespace ampelle {

struct Globals;
struct PowerReading;

// Adds a sample to the battery history when one is due: once a minute and
// at a switch of the power source.
class HistoryRecorder {
public:
    explicit HistoryRecorder(Globals &g);

    // A monitor tick's reading, with the status the tick ended on.
    void record(const PowerReading &reading, qint16 acStatus);

private:
    Globals &g;
};

} // namespace ampelle
