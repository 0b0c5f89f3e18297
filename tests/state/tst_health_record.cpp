#include "platform/power_source.h"
#include "state/battery_history.h"
#include "state/health_record.h"
#include "support/fake_history.h"

#include <QTest>

using namespace ampelle;

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kDay = 24 * 3600;
const BatteryHealth kWorn{43.5, 50, 312};

// The recorder's part: a sample a minute into the history, and the health
// noted with the clock as the history bears it out.
struct Rig {
    test::ManualClock clock;
    test::MemoryHistoryStore historyStore;
    test::MemoryHealthRecordStore recordStore;
    BatteryHistory history{historyStore, clock};
    HealthRecord record{recordStore};

    Rig()
    {
        // Midday, so a few hours either way stay on the date in any zone
        // the tests run in.
        clock.now = QDateTime(QDate(2027, 3, 10), QTime(12, 0)).toSecsSinceEpoch();
        history.load();
        record.load();
    }

    void run(qint64 from, int minutes, const BatteryHealth &health = kWorn)
    {
        for (int i = 0; i < minutes; ++i) {
            clock.now = from + i * kMinute;
            history.append({clock.now, 70, 0, 9.5});
            record.note(health, clock.now, history.confirmedAt(clock.now));
        }
    }

    QList<QDate> dates() const
    {
        QList<QDate> dates;
        for (const HealthDay &d : record.days())
            dates.append(d.date);
        return dates;
    }
};

} // namespace

class TestHealthRecordState : public QObject {
    Q_OBJECT

private slots:
    // A day goes in once the clock has run ten minutes without a gap, and
    // only once; a day without samples has no line, the next one has.
    void aDayOnceTheClockIsBorneOut()
    {
        Rig rig;
        const qint64 start = rig.clock.now;
        rig.run(start, 10);
        QVERIFY(rig.record.days().empty());
        rig.run(start + 10 * kMinute, 120);
        QCOMPARE(rig.dates(), QList<QDate>{QDate(2027, 3, 10)});
        QCOMPARE(rig.recordStore.adds, 1);
        QCOMPARE(rig.record.days().front(), (HealthDay{QDate(2027, 3, 10), 43.5, 50, 312}));

        // Off for a day; then on again.
        rig.run(start + 2 * kDay, 30);
        QCOMPARE(rig.dates(), (QList<QDate>{QDate(2027, 3, 10), QDate(2027, 3, 12)}));
        QCOMPARE(rig.recordStore.adds, 2);
    }

    // A clock read days ahead for a moment writes no day; a clock that
    // stays ahead does, once it has been borne out.
    void clockAhead()
    {
        Rig rig;
        const qint64 start = rig.clock.now;
        rig.run(start, 30);
        rig.run(start + 30 * kMinute + 40 * kDay, 1);
        rig.run(start + 31 * kMinute, 5);
        QCOMPARE(rig.dates(), QList<QDate>{QDate(2027, 3, 10)});
        rig.run(start + 40 * kDay, 15);
        QCOMPARE(rig.dates(), (QList<QDate>{QDate(2027, 3, 10), QDate(2027, 4, 19)}));
    }

    // A clock set back writes no day over one held: at most a day the
    // record lacks, in its place by date; nothing held is lost.
    void clockBehind()
    {
        Rig rig;
        const qint64 start = rig.clock.now;
        rig.run(start, 30);
        rig.run(start - 5 * kDay, 30, {40, 50, 300});
        // Back on the right clock, the day held keeps its first health.
        rig.run(start + 40 * kMinute, 15, {30, 50, 1});
        QCOMPARE(rig.dates(), (QList<QDate>{QDate(2027, 3, 5), QDate(2027, 3, 10)}));
        QCOMPARE(rig.record.days().back().fullWh, 43.5);
    }

    // Unknown or absurd health notes nothing, and a failed write is tried
    // again at the next sample.
    void nothingToNoteAndFailedWrites()
    {
        Rig rig;
        const qint64 start = rig.clock.now;
        rig.run(start, 30, {});
        rig.run(start + 30 * kMinute, 5, {80, 50, 1});
        QCOMPARE(rig.recordStore.adds, 0);
        rig.recordStore.refuseWrites = true;
        rig.run(start + 35 * kMinute, 2);
        QCOMPARE(rig.recordStore.adds, 2);
        QVERIFY(rig.record.days().empty());
        rig.recordStore.refuseWrites = false;
        rig.run(start + 37 * kMinute, 2);
        QCOMPARE(rig.recordStore.adds, 3);
        QCOMPARE(rig.dates(), QList<QDate>{QDate(2027, 3, 10)});
    }
};

QTEST_GUILESS_MAIN(TestHealthRecordState)
#include "tst_health_record.moc"
