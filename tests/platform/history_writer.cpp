// One program's recording of the battery history, at full speed, for the
// test of two programs sharing one history file (tst_history_sharing):
//
//   history_writer FOLDER START MINUTES FLUSH_EVERY REWRITE_EVERY WATTS
//
// Loads the history, says "loaded", and waits for a line on standard input,
// so that two can be started together; then records a sample a minute from
// START on a clock it moves by hand, each with the draw WATTS, writes what
// is new every FLUSH_EVERY minutes, has the file rewritten every
// REWRITE_EVERY minutes (with nothing of its own, so that a sample another
// writer loses is not written again from memory), and flushes at its end.
// Exits with 0 when every rewrite succeeded.

#include "platform/history_store.h"
#include "state/battery_history.h"
#include "support/fake_history.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace ampelle;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: history_writer FOLDER START MINUTES FLUSH_EVERY REWRITE_EVERY WATTS\n");
        return 2;
    }
    HistoryFileStore store(QString::fromLocal8Bit(argv[1]));
    test::ManualClock clock;
    clock.now = std::atoll(argv[2]);
    const int minutes = std::atoi(argv[3]);
    const int flushEvery = std::atoi(argv[4]);
    const int rewriteEvery = std::atoi(argv[5]);
    const double watts = std::atof(argv[6]);

    // Loaded before the start, as by two programs already running, and said
    // so: one that loaded the other's first sample, taken on a clock 30 s
    // ahead of its own, would rightly find its own first minute not yet due.
    BatteryHistory history(store, clock);
    history.load();
    std::fputs("loaded\n", stdout);
    std::fflush(stdout);

    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 3;
    bool allWritten = true;
    for (int minute = 1; minute <= minutes; ++minute) {
        if (history.isDue(clock.now, 0))
            history.append({clock.now, 100 - minute % 100, 0, watts});
        if (minute % flushEvery == 0)
            history.flush();
        if (minute % rewriteEvery == 0)
            allWritten = store.rewrite({}, 0).has_value() && allWritten;
        clock.now += BatteryHistory::kRecordEverySeconds;
        // A moment between minutes, as between a real program's writes, so
        // that neither writer holds the other off the lock by taking it
        // again the instant it let go (slow under the sanitizers).
        const timespec pause{0, 2 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    history.flush();
    // A write that failed says so on standard error.
    return allWritten ? 0 : 1;
}
