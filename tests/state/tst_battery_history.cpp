#include "platform/history_store.h"
#include "state/battery_history.h"
#include "support/fake_history.h"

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

} // namespace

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
        // Gone from memory at once, from the file with the next day's rewrite.
        QTest::newRow("a sample beyond 7 days")
            << line(kNow - kWeek - 60) + line(kNow - kWeek + 60) << QList<qint64>{kNow - kWeek + 60} << false;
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
    // after its end: age is judged only by a clock that is not behind the
    // history, nothing later than the clock is lost, and the recording goes
    // on at once.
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
        QTest::newRow("ahead by two days") << kNow + 2 * 24 * 3600 << kNow + 2 * 24 * 3600 - kWeek;
        QTest::newRow("ahead by more than the week") << kNow + kWeek + 3600 << kNow + 3600;
    }

    void theClockAgainstTheHistory()
    {
        QFETCH(qint64, clockAt);
        QFETCH(qint64, keptFrom);
        QTemporaryDir dir;
        HistoryFileStore store(dir.path());
        // Hourly for the week, every minute in its last two hours.
        std::vector<HistorySample> week;
        for (qint64 t = kNow - kWeek + 3600; t <= kNow; t += t < kNow - 2 * 3600 ? 3600 : 60)
            week.push_back(at(t, int(t % 100)));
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
        const auto run = [&](qint64 seconds) {
            for (const qint64 until = clock.now + seconds; clock.now < until; clock.now += 2) {
                if (history.isDue(clock.now, 0))
                    history.append(at(clock.now, int(clock.now % 100)));
            }
        };
        run(3600);
        history.flush();
        QCOMPARE(store.stored.size(), std::size_t(60));

        clock.now -= 3600 + 30;
        const qint64 setBack = clock.now;
        QVERIFY(history.isDue(clock.now, 0));
        run(600);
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

        // Two days on, the oldest sample has gone from memory...
        clock.now = kNow + 2 * 24 * 3600;
        history.append(at(clock.now));
        QCOMPARE(timesOf(history.samples()), (QList<qint64>{kNow - 60, clock.now}));
        // ...but the file is rewritten only once it holds a day more than the week.
        history.flush();
        QCOMPARE(store.rewrites, 0);
        clock.now = kNow + 2 * 24 * 3600 + 60;
        history.append(at(clock.now));
        clock.now = kNow + 3 * 24 * 3600;
        history.append(at(clock.now));
        history.flush();
        QCOMPARE(store.rewrites, 1);
        QCOMPARE(timesOf(store.stored), timesOf(history.samples()));
        QVERIFY(store.stored.front().time >= clock.now - kWeek);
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
