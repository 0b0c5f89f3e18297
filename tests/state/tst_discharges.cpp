#include "state/discharges.h"

#include <QTest>

using namespace ampelle;

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 3600;
constexpr qint64 kStart = 1766390400;

// A history written a stretch at a time: a sample a minute from the end of
// the last stretch (or after a gap), the charge running linearly.
struct Fixture {
    BatteryHistory::Samples samples;
    qint64 now = kStart;

    // `minutes` samples on `ac`, from `fromPercent` to `toPercent`, at
    // `watts` (or at `peak` for the middle sample).
    Fixture &run(int ac, qint64 minutes, int fromPercent, int toPercent, double watts = -1, double peak = -1)
    {
        for (qint64 i = 0; i < minutes; ++i) {
            const int percent = int(fromPercent + (toPercent - fromPercent) * i / std::max<qint64>(minutes - 1, 1));
            const double w = peak >= 0 && i == minutes / 2 ? peak : watts;
            samples.push_back({now, percent, ac, w});
            now += kMinute;
        }
        return *this;
    }
    // Nothing recorded for a while: asleep or off.
    Fixture &gap(qint64 seconds)
    {
        now += seconds - kMinute;
        return *this;
    }
};

} // namespace

class TestDischarges : public QObject {
    Q_OBJECT

private slots:
    // Four hours at 10 W from 100 % to 40 %: 40 Wh, and a full charge of
    // 50 Wh lasts five hours at that use; without the full capacity, the
    // time for the charge used, scaled to 100 %.
    void oneLong()
    {
        Fixture f;
        f.run(1, 30, 100, 100).run(0, 4 * 60 + 1, 100, 40, 10).run(1, 30, 40, 60);
        const qint64 unplugged = kStart + 30 * kMinute;
        const std::vector<Discharge> found = findDischarges(f.samples, kStart, f.now, 50);
        QCOMPARE(found.size(), std::size_t(1));
        const Discharge &d = found.front();
        QCOMPARE(d.from, unplugged);
        QCOMPARE(d.to, unplugged + (4 * 60 + 1) * kMinute);
        QVERIFY(!d.running);
        QCOMPARE(d.seconds, (4 * 60 + 1) * kMinute);
        QCOMPARE(d.percentFrom, 100);
        QCOMPARE(d.percentTo, 40);
        QCOMPARE(d.averageWatts, 10.0);
        QCOMPARE(d.peakWatts, 10.0);
        QVERIFY(qAbs(d.wattHours - 40.17) < 0.01);
        QCOMPARE(d.fullChargeSeconds, 5 * kHour);
        QCOMPARE(findDischarges(f.samples, kStart, f.now).front().fullChargeSeconds, d.seconds * 100 / 60);
    }

    // A sleep on battery stays inside its discharge and counts for none of
    // its figures; plugged in after a gap, a discharge ends with its last
    // sample; unknown power sources end nothing; a draw never known leaves
    // the energy unknown.
    void severalWithGapsAndSleeps()
    {
        Fixture f;
        f.run(1, 10, 90, 90)
            .run(0, 60, 90, 70, 8)
            .gap(2 * kHour)
            .run(0, 30, 69, 60, 12, 30)
            .run(1, 60, 60, 80)
            .run(0, 45, 80, 65, 10, 20)
            .run(255, 3, 65, 65)
            .run(0, 5, 64, 63, 10)
            .gap(6 * kHour)
            .run(1, 10, 63, 70)
            .run(0, 20, 70, 60);
        const std::vector<Discharge> found = findDischarges(f.samples, kStart, f.now);
        QCOMPARE(found.size(), std::size_t(3));

        const Discharge &slept = found[0];
        QCOMPARE(slept.to - slept.from, 59 * kMinute + 2 * kHour + 30 * kMinute);
        QCOMPARE(slept.seconds, 59 * kMinute + 30 * kMinute);
        QCOMPARE(slept.percentTo, 60);
        QCOMPARE(slept.peakWatts, 30.0);
        QVERIFY(slept.averageWatts > 8 && slept.averageWatts < 12);
        QVERIFY(qAbs(slept.wattHours - slept.averageWatts * double(slept.seconds) / 3600) < 1e-9);

        const Discharge &cut = found[1];
        QCOMPARE(cut.peakWatts, 20.0);
        QCOMPARE(cut.percentFrom, 80);
        QCOMPARE(cut.percentTo, 63);
        // Its end is its last sample, not the plug-in six hours on.
        QCOMPARE(cut.to, cut.from + (45 + 3 + 5 - 1) * kMinute);
        QVERIFY(!cut.running);

        const Discharge &running = found[2];
        QVERIFY(running.running);
        QCOMPARE(running.to, f.now - kMinute);
        QCOMPARE(running.wattHours, Discharge::kUnknown);
        QCOMPARE(running.averageWatts, Discharge::kUnknown);
        QCOMPARE(running.fullChargeSeconds, running.seconds * 100 / 10);
    }

    // The range takes the discharges that reach into it, each whole.
    void theRangeShown_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("firstFrom");
        // Mains 1 h, battery 1 h, mains 1 h, battery 1 h.
        QTest::newRow("everything") << kStart << kStart + 4 * kHour << 2 << kStart + kHour;
        QTest::newRow("the second only") << kStart + 2 * kHour + kMinute << kStart + 4 * kHour << 1
                                         << kStart + 3 * kHour;
        QTest::newRow("the middle of the first")
            << kStart + 90 * kMinute << kStart + 100 * kMinute << 1 << kStart + kHour;
        QTest::newRow("mains only") << kStart << kStart + 30 * kMinute << 0 << qint64(0);
    }

    void theRangeShown()
    {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        Fixture f;
        f.run(1, 60, 50, 80).run(0, 60, 80, 60, 9).run(1, 60, 60, 90).run(0, 60, 90, 70, 9);
        const std::vector<Discharge> found = findDischarges(f.samples, from, to);
        QTEST(int(found.size()), "count");
        if (!found.empty())
            QTEST(found.front().from, "firstFrom");
    }
};

QTEST_GUILESS_MAIN(TestDischarges)
#include "tst_discharges.moc"
