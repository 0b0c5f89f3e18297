#include "platform/history_store.h"
#include "state/battery_history.h"
#include "support/captured_stderr.h"
#include "support/fake_history.h"
#ifndef _WIN32
#include "support/full_disk.h"
#endif

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace ampelle;
using test::ManualClock;
using test::MemoryHistoryStore;

namespace {

constexpr qint64 kNow = 1766390400;
constexpr qint64 kWeek = BatteryHistory::kKeptSeconds;

HistorySample at(qint64 time, int percent = 50, int ac = 0, double watts = HistorySample::kUnknownDraw)
{
    return {time, percent, ac, watts};
}

QByteArray line(qint64 time, int percent = 50, int ac = 0)
{
    return historyLine(at(time, percent, ac)) + '\n';
}

template <typename Samples> QList<qint64> timesOf(const Samples &samples)
{
    QList<qint64> times;
    for (const HistorySample &s : samples)
        times << s.time;
    return times;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A week ending at kNow, hourly, and its last two hours minute by minute.
std::vector<HistorySample> aWeek()
{
    std::vector<HistorySample> week;
    for (qint64 t = kNow - kWeek + 3600; t <= kNow; t += t < kNow - 2 * 3600 ? 3600 : 60)
        week.push_back(at(t, int(t % 100)));
    return week;
}

// A line a minute from `from` to `to`.
QByteArray minutes(qint64 from, qint64 to)
{
    QByteArray text;
    for (qint64 t = from; t <= to; t += 60)
        text += line(t, int(t % 100));
    return text;
}

// The program running for `seconds` from where the clock stands, a tick
// every two seconds, recording what is due.
void record(BatteryHistory &history, test::ManualClock &clock, qint64 seconds)
{
    for (const qint64 until = clock.now + seconds; clock.now < until; clock.now += 2) {
        if (history.isDue(clock.now, 0))
            history.append(at(clock.now, int(clock.now % 100)));
    }
}

// The clock of one stretch of a run: where it stands against the true time,
// for how long, and whether the program starts again before it.
struct ClockStretch {
    qint64 off;
    qint64 seconds;
    bool restart = false;
};
using ClockStretches = QList<ClockStretch>;

} // namespace

Q_DECLARE_METATYPE(ClockStretches)

class TestBatteryHistory : public QObject {
    Q_OBJECT

private slots:
    // The history file as the program finds it at start-up: what it keeps,
    // and whether the next flush writes the file anew.
    void startUpFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<qint64>>("kept");
        QTest::addColumn<bool>("rewritten");

        const QByteArray good = line(kNow - 180) + line(kNow - 120, 49) + line(kNow - 60, 48, 1);
        const QList<qint64> goodTimes{kNow - 180, kNow - 120, kNow - 60};
        QTest::newRow("good lines") << good << goodTimes << false;
        // Lines that are no samples stay as they are in the file.
        QTest::newRow("torn last line") << good + "1766390399 4" << goodTimes << false;
        QTest::newRow("garbage") << "\x7f"
                                    "ELF garbage\n"
                + good << goodTimes
                                 << false;
        // Gone from memory at once, from the file with the next day's rewrite,
        // once the file's last quarter of an hour confirms the clock.
        QList<qint64> lastQuarter;
        for (qint64 t = kNow - 900; t <= kNow - 60; t += 60)
            lastQuarter << t;
        QTest::newRow("a sample beyond 7 days")
            << line(kNow - kWeek - 120) + line(kNow - kWeek + 60) + minutes(kNow - 900, kNow - 60)
            << QList<qint64>{kNow - kWeek + 60} + lastQuarter << false;
        QTest::newRow("a future timestamp")
            << line(kNow - 60) + line(kNow + 3600) << QList<qint64>{kNow - 60, kNow + 3600} << false;
        QTest::newRow("out of order") << line(kNow - 60) + line(kNow - 120) << QList<qint64>{kNow - 120, kNow - 60}
                                      << true;
        QTest::newRow("two samples of one second, both kept")
            << line(kNow - 60, 10) + line(kNow - 60, 11) << QList<qint64>{kNow - 60, kNow - 60} << false;
        QTest::newRow("a line twice, kept once")
            << line(kNow - 60) + line(kNow - 60) << QList<qint64>{kNow - 60} << true;
        QTest::newRow("empty file") << QByteArray() << QList<qint64>{} << false;
    }

    void startUpFromTheFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<qint64>, kept);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        {
            QFile f(store.path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        ManualClock clock;
        clock.now = kNow;
        BatteryHistory history(store, clock);
        history.load();
        QCOMPARE(timesOf(history.samples()), kept);

        history.flush();
        const QByteArray after = readAll(store.path());
        QCOMPARE(after != text, rewritten);
        // Whatever the file held, its samples now read as the history's in
        // memory, but for those past the week, which wait for the next day's
        // rewrite.
        const LoadedHistory reread = store.load();
        QList<qint64> stored = timesOf(reread.samples);
        stored.removeIf([](qint64 t) { return t < kNow - kWeek; });
        QCOMPARE(stored, kept);
    }

    // A week of samples ending at kNow, and the clock at start-up before or
    // after its end: a clock ahead of the history's confirmed end is no
    // reason to let its samples go until it is confirmed itself, nothing
    // later than the clock is lost, and the recording goes on at once.
    void theClockAgainstTheHistory_data()
    {
        QTest::addColumn<qint64>("clockAt");
        QTest::addColumn<qint64>("keptFrom");

        const qint64 first = kNow - kWeek + 3600;
        QTest::newRow("behind by minutes") << kNow - 5 * 60 << first;
        QTest::newRow("behind by two hours") << kNow - 2 * 3600 << first;
        QTest::newRow("behind by days") << kNow - 3 * 24 * 3600 << first;
        QTest::newRow("behind by more than the week") << kNow - 9 * 24 * 3600 << first;
        QTest::newRow("right after the history") << kNow + 60 << first;
        QTest::newRow("ahead by two days") << kNow + 2 * 24 * 3600 << first;
        QTest::newRow("ahead by more than the week") << kNow + kWeek + 3600 << first;
    }

    void theClockAgainstTheHistory()
    {
        QFETCH(qint64, clockAt);
        QFETCH(qint64, keptFrom);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        const std::vector<HistorySample> week = aWeek();
        QVERIFY(store.rewrite(week, 0));
        QList<qint64> expected;
        for (const HistorySample &s : week) {
            if (s.time >= keptFrom)
                expected << s.time;
        }

        ManualClock clock;
        clock.now = clockAt;
        BatteryHistory history(store, clock);
        history.load();
        QCOMPARE(timesOf(history.samples()), expected);

        // Recorded within a minute, wherever the clock stands.
        qint64 recorded = 0;
        for (int tick = 0; tick < 30 && recorded == 0; ++tick) {
            if (history.isDue(clock.now, 0)) {
                history.append(at(clock.now, 42));
                recorded = clock.now;
            } else {
                clock.now += 2;
            }
        }
        QVERIFY(recorded != 0);
        QCOMPARE(history.latest()->time, recorded);
        QCOMPARE(history.latest()->percent, 42);
        expected << recorded;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(timesOf(history.samples()), expected);

        // Nothing the clock is behind is lost in the file either, which
        // stays in time order; samples past the week may wait there for the
        // next rewrite.
        history.flush();
        const LoadedHistory stored = store.load();
        QList<qint64> storedTimes = timesOf(stored.samples);
        QVERIFY(std::is_sorted(storedTimes.begin(), storedTimes.end()));
        storedTimes.removeIf([&](qint64 t) { return t < keptFrom && t != recorded; });
        QCOMPARE(storedTimes, expected);
    }

    // While it runs, a clock set back records on, minute by minute, among
    // the samples it is now behind; none is lost, in memory or in the file.
    void aClockSetBackRecordsOn()
    {
        MemoryHistoryStore store;
        ManualClock clock;
        clock.now = kNow;
        BatteryHistory history(store, clock);
        history.load();
        record(history, clock, 3600);
        history.flush();
        QCOMPARE(store.stored.size(), std::size_t(60));

        clock.now -= 3600 + 30;
        const qint64 setBack = clock.now;
        QVERIFY(history.isDue(clock.now, 0));
        record(history, clock, 600);
        QCOMPARE(history.samples().size(), std::size_t(70));
        const QList<qint64> times = timesOf(history.samples());
        for (qint64 t = setBack; t < setBack + 600; t += 60)
            QVERIFY2(times.contains(t), qPrintable(QString::number(t - setBack)));
        QVERIFY(std::is_sorted(history.samples().begin(), history.samples().end(),
            [](const auto &a, const auto &b) { return a.time < b.time; }));
        history.flush();
        QCOMPARE(timesOf(store.stored), timesOf(history.samples()));
    }

    void appendsStayInMemoryUntilTheFlush()
    {
        MemoryHistoryStore store;
        ManualClock clock;
        BatteryHistory history(store, clock);
        history.load();
        QVERIFY(history.flushTimer.Enabled());
        QVERIFY(history.flushTimer.Interval() <= 5 * 60 * 1000);

        for (int i = 0; i < 3; ++i)
            history.append(at(kNow + 60 * i, 80 - i, 0, 10.5));
        QCOMPARE(store.appends, 0);
        QCOMPARE(store.rewrites, 0);

        history.flush();
        QCOMPARE(store.appends, 1);
        QCOMPARE(timesOf(store.stored), (QList<qint64>{kNow, kNow + 60, kNow + 120}));
        QCOMPARE(store.stored.back().watts, 10.5);
        // Nothing new, nothing written.
        history.flush();
        QCOMPARE(store.appends, 1);
        history.append(at(kNow + 180));
        history.flush();
        QCOMPARE(store.appends, 2);
        QCOMPARE(timesOf(store.stored).size(), 4);
    }

    void refusedWritesKeepTheRunInMemory()
    {
        MemoryHistoryStore store;
        store.refuseWrites = true;
        ManualClock clock;
        BatteryHistory history(store, clock);
        history.load();
        history.append(at(kNow));
        history.flush();
        history.append(at(kNow + 60));
        history.flush();
        QCOMPARE(timesOf(history.samples()), (QList<qint64>{kNow, kNow + 60}));
        QVERIFY(store.stored.empty());

        // Once the folder takes writes again, nothing of the run is missing.
        store.refuseWrites = false;
        history.flush();
        QCOMPARE(timesOf(store.stored), (QList<qint64>{kNow, kNow + 60}));
    }

    void anUnreadableFileIsNeverWritten()
    {
        MemoryHistoryStore store;
        store.onLoad.unreadable = true;
        store.onLoad.problem = QStringLiteral("cannot read");
        ManualClock clock;
        BatteryHistory history(store, clock);
        history.load();
        history.append(at(kNow));
        history.flush();
        QCOMPARE(store.appends + store.rewrites, 0);
        QCOMPARE(history.samples().size(), std::size_t(1));
    }

    void aWeekIsKept()
    {
        MemoryHistoryStore store;
        store.onLoad.samples = {at(kNow - 6 * 24 * 3600), at(kNow - 60)};
        ManualClock clock;
        clock.now = kNow;
        BatteryHistory history(store, clock);
        history.load();

        // Two days on, once a quarter of an hour's recording confirms the
        // clock, the oldest sample has gone from memory...
        clock.now = kNow + 2 * 24 * 3600 - 900;
        record(history, clock, 900);
        QCOMPARE(history.samples().front().time, kNow - 60);
        // ...but the file is rewritten only once it holds a day more than the week.
        history.flush();
        QCOMPARE(store.rewrites, 0);
        clock.now = kNow + 3 * 24 * 3600;
        record(history, clock, 900);
        history.flush();
        QCOMPARE(store.rewrites, 1);
        QCOMPARE(timesOf(store.stored), timesOf(history.samples()));
        QVERIFY(store.stored.front().time >= clock.now - kWeek);
    }

    // The clock read wrong, ahead or behind by days, for moments or minutes,
    // around a start, an end or while it runs, then right again: not one
    // sample is lost, in memory or in the file. Only a clock ahead that
    // recording without a gap confirms (a machine that was off for days)
    // lets the samples past the week go.
    void aWrongClockLosesNothing_data()
    {
        QTest::addColumn<ClockStretches>("run");
        QTest::addColumn<bool>("weekKept");

        constexpr qint64 kDay = 24 * 3600;
        QTest::newRow("9 days ahead for 4 s while it runs")
            << ClockStretches{{0, 600}, {9 * kDay, 4}, {0, 600}} << true;
        QTest::newRow("9 days ahead for 4 s at the end")
            << ClockStretches{{0, 600}, {9 * kDay, 4}, {0, 600, true}} << true;
        QTest::newRow("9 days ahead at the start") << ClockStretches{{9 * kDay, 4, true}, {0, 600}} << true;
        QTest::newRow("9 days ahead for 5 minutes at the end")
            << ClockStretches{{0, 120}, {9 * kDay, 300}, {0, 600, true}} << true;
        QTest::newRow("30 days ahead for a minute, twice")
            << ClockStretches{{30 * kDay, 60}, {0, 300}, {30 * kDay, 60, true}, {0, 300}} << true;
        QTest::newRow("9 days behind at the start") << ClockStretches{{-9 * kDay, 600, true}, {0, 600}} << true;
        QTest::newRow("2 days behind at the end") << ClockStretches{{0, 300}, {-2 * kDay, 600}, {0, 600, true}} << true;
        QTest::newRow("9 days ahead for good, confirmed") << ClockStretches{{9 * kDay, 1200, true}} << false;
    }

    void aWrongClockLosesNothing()
    {
        QFETCH(ClockStretches, run);
        QFETCH(bool, weekKept);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        const std::vector<HistorySample> week = aWeek();
        QVERIFY(store.rewrite(week, 0));

        ManualClock clock;
        qint64 trueTime = kNow + 60;
        auto history = std::make_unique<BatteryHistory>(store, clock);
        clock.now = trueTime;
        history->load();
        QList<qint64> recorded;
        for (const ClockStretch &stretch : run) {
            clock.now = trueTime + stretch.off;
            if (stretch.restart) {
                history->flush();
                history = std::make_unique<BatteryHistory>(store, clock);
                history->load();
            }
            const QList<qint64> before = timesOf(history->samples());
            record(*history, clock, stretch.seconds);
            for (qint64 t : timesOf(history->samples())) {
                if (!before.contains(t))
                    recorded << t;
            }
            // The flush timer may strike while the clock is wrong.
            history->flush();
            trueTime += stretch.seconds;
        }
        clock.now = trueTime;
        history->flush();

        // Samples a clock behind stamped with a time past the week go by
        // their age, as any other.
        const auto pastTheWeek = [&](qint64 t) { return t < clock.now - kWeek || (!weekKept && t <= kNow); };
        QList<qint64> expected = recorded + timesOf(week);
        expected.removeIf(pastTheWeek);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(timesOf(history->samples()), expected);
        // The file holds all of them, in order; those that went from memory
        // may wait there for the next rewrite.
        QList<qint64> stored = timesOf(store.load().samples);
        QVERIFY(std::is_sorted(stored.begin(), stored.end()));
        stored.removeIf(pastTheWeek);
        QCOMPARE(stored, expected);
    }

#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
    // A rewrite on a full disk leaves the file byte for byte as it was,
    // tells so once in a line, and writes it all once the disk has room.
    void aFullDiskKeepsEveryByte()
    {
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        // Some 13 hours of use (under 16 KiB), with the first sample past the week and a
        // day, which makes the first flush a rewrite.
        std::vector<HistorySample> stored{at(kNow - kWeek - 2 * 24 * 3600)};
        for (qint64 t = kNow - 13 * 3600; t < kNow; t += 60)
            stored.push_back(at(t, int(t % 100), 0, 9.5));
        QVERIFY(store.rewrite(stored, 0));
        const QByteArray before = readAll(store.path());
        QVERIFY(before.size() > 3 * 4096);

        ManualClock clock;
        clock.now = kNow;
        BatteryHistory history(store, clock);
        history.load();
        test::CapturedStderr stderrText;
        {
            const test::FullDisk full(4096);
            for (int flush = 0; flush < 3; ++flush) {
                record(history, clock, 300);
                history.flush();
                QCOMPARE(readAll(store.path()), before);
            }
        }
        const QList<QByteArray> lines = stderrText.text().split('\n');
        QCOMPARE(lines.count(), 2);
        QVERIFY2(lines[0].startsWith("ampelle: cannot write the battery history (" + store.path().toUtf8()),
            lines[0].constData());
        QVERIFY2(lines[0].endsWith("; this run's history is kept in memory"), lines[0].constData());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"history", "history.lock"}));

        history.flush();
        QList<qint64> expected = timesOf(history.samples());
        QCOMPARE(timesOf(store.load().samples), expected);
        QVERIFY(expected.size() > int(stored.size()));
    }
#endif

    // A draw finer than the file's tenth of a watt: the sample written and
    // the one in memory stay one sample through a rewrite.
    void aFineDrawAndItsLineAreOneSample()
    {
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        ManualClock clock;
        BatteryHistory history(store, clock);
        history.load();
        history.append(at(kNow, 50, 0, 12.57));
        history.flush();
        // A clock set back puts the next sample before it: a rewrite.
        history.append(at(kNow - 60, 51, 0, 9.04));
        history.flush();
        const LoadedHistory stored = store.load();
        QCOMPARE(timesOf(stored.samples), (QList<qint64>{kNow - 60, kNow}));
        QCOMPARE(stored.samples.back().watts, 12.6);
        QCOMPARE(timesOf(history.samples()), timesOf(stored.samples));
    }

    void due_data()
    {
        QTest::addColumn<qint64>("after");
        QTest::addColumn<int>("ac");
        QTest::addColumn<bool>("due");

        QTest::newRow("next tick, same source") << qint64(2) << 0 << false;
        QTest::newRow("59 s on") << qint64(59) << 0 << false;
        QTest::newRow("a minute on") << qint64(60) << 0 << true;
        QTest::newRow("switch to mains on the next tick") << qint64(2) << 1 << true;
        QTest::newRow("source became unknown") << qint64(2) << 255 << true;
        QTest::newRow("the clock went back") << qint64(-120) << 0 << true;
    }

    void due()
    {
        QFETCH(qint64, after);
        QFETCH(int, ac);
        QFETCH(bool, due);
        MemoryHistoryStore store;
        ManualClock clock;
        BatteryHistory history(store, clock);
        QVERIFY(history.isDue(kNow, 0)); // nothing recorded yet
        history.append(at(kNow, 50, 0));
        QCOMPARE(history.isDue(kNow + after, ac), due);
        // An earlier sample goes in its place, and the same one is not taken twice.
        history.append(at(kNow - 1));
        history.append(at(kNow - 1));
        QCOMPARE(timesOf(history.samples()), (QList<qint64>{kNow - 1, kNow}));
    }

    void betweenIncludesTheSampleBefore()
    {
        MemoryHistoryStore store;
        ManualClock clock;
        BatteryHistory history(store, clock);
        for (qint64 t : {100, 160, 220, 280})
            history.append(at(t));
        QCOMPARE(timesOf(history.between(170, 250)), (QList<qint64>{160, 220}));
        QCOMPARE(timesOf(history.between(160, 220)), (QList<qint64>{100, 160, 220}));
        QCOMPARE(timesOf(history.between(0, 50)), QList<qint64>{});
        QCOMPARE(timesOf(history.between(300, 400)), QList<qint64>{280});
        QVERIFY(BatteryHistory::isGap(at(100), at(100 + BatteryHistory::kGapSeconds + 1)));
        QVERIFY(!BatteryHistory::isGap(at(100), at(100 + BatteryHistory::kGapSeconds)));
    }

    // The typical draw on battery: the median of the latest known draws on
    // battery, none until half an hour of them is known.
    void typicalDrawOnBattery_data()
    {
        QTest::addColumn<QString>("stretches");
        QTest::addColumn<double>("watts");

        // "AC:W*N": N samples with that AC status and draw ("-" unknown).
        QTest::newRow("none") << "" << 0.0;
        QTest::newRow("too few") << "0:9*29" << 0.0;
        QTest::newRow("half an hour") << "0:9*30" << 9.0;
        QTest::newRow("mains and unknown draws left out") << "0:9*20 1:30*100 0:-*50 0:0*50 0:11*20" << 11.0;
        QTest::newRow("the median, not the mean") << "0:8*40 0:50*10" << 8.0;
        QTest::newRow("only the latest") << "0:20*700 0:10*600" << 10.0;
    }

    void typicalDrawOnBattery()
    {
        QFETCH(QString, stretches);
        BatteryHistory::Samples samples;
        qint64 t = 1000;
        for (const QString &stretch : stretches.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList parts = stretch.split(QRegularExpression(QStringLiteral("[:*]")));
            QCOMPARE(parts.size(), 3);
            for (int i = 0; i < parts[2].toInt(); ++i) {
                const double w = parts[1] == u'-' ? HistorySample::kUnknownDraw : parts[1].toDouble();
                samples.push_back({t += 60, 50, parts[0].toInt(), w});
            }
        }
        QTEST(BatteryHistory::typicalDrawOnBattery(samples.begin(), samples.end()), "watts");
    }
};

QTEST_GUILESS_MAIN(TestBatteryHistory)
#include "tst_battery_history.moc"
