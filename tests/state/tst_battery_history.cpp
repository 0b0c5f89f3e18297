#include "platform/history_store.h"
#include "state/battery_history.h"
#include "support/fake_history.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        QTest::newRow("torn last line") << good + "1766390399 4" << goodTimes << true;
        QTest::newRow("garbage") << "\x7f"
                                    "ELF garbage\n"
                + good << goodTimes
                                 << true;
        QTest::newRow("a sample beyond 7 days")
            << line(kNow - kWeek - 60) + line(kNow - kWeek + 60) << QList<qint64>{kNow - kWeek + 60} << true;
        QTest::newRow("a future timestamp") << line(kNow - 60) + line(kNow + 3600) << QList<qint64>{kNow - 60} << true;
        QTest::newRow("out of order") << line(kNow - 60) + line(kNow - 120) << QList<qint64>{kNow - 120, kNow - 60}
                                      << true;
        QTest::newRow("the same time twice, the later line wins")
            << line(kNow - 60, 10) + line(kNow - 60, 11) << QList<qint64>{kNow - 60} << true;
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
        if (QTest::currentDataTag() == QByteArray("the same time twice, the later line wins"))
            QCOMPARE(history.samples().front().percent, 11);

        history.flush();
        const QByteArray after = readAll(store.path());
        QCOMPARE(after != text, rewritten);
        // Whatever the file held, it now reads as the history in memory.
        const LoadedHistory reread = store.load();
        QCOMPARE(timesOf(reread.samples), kept);
        QCOMPARE(reread.skippedLines, 0);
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
        QTest::newRow("the clock went back") << qint64(-120) << 1 << false;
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
        // A sample that is not later than the last is not taken.
        history.append(at(kNow - 1));
        QCOMPARE(history.samples().size(), std::size_t(1));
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
};

QTEST_GUILESS_MAIN(TestBatteryHistory)
#include "tst_battery_history.moc"
