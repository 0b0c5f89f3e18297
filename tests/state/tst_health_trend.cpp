/*
 * Checks the line fitted to battery health over dated days, and the month in which that line
 * reaches 80 %. Each row of trend_data pairs a computed record with the yearly slope and the month
 * it should give; trend() fits the record and looks at the month only once the slope has passed.
 * The records come from fixed formulas, so a failing row fails the same way on each run.
 */
#include "state/health_trend.h"

#include <QTest>

#include <cmath>

using namespace ampelle;

Q_DECLARE_METATYPE(std::optional<QDate>)

namespace {

const QDate kStart(2027, 1, 1);

// A day every `step` days for `count` days, the health falling by `perDay`
// from `at` points, with a deterministic scatter of `noise` points and every
// `wildEvery`-th day `wild` points off.
std::vector<HealthDay> record(
    int count, double at, double perDay, double noise = 0, int wildEvery = 0, double wild = 0, int step = 1)
{
    std::vector<HealthDay> days;
    for (int i = 0; i < count; i += step) {
        // The factor 1.7 pushes many values past `noise`, and the clamp puts those exactly on the
        // bound.
        double scatter = noise * std::sin(i * 12.9898) * 1.7;
        scatter = std::clamp(scatter, -noise, noise);
        // Added after the clamp, so a wild day leaves the noise band; with wildEvery 20 these are
        // days 10, 30, 50 and so on.
        if (wildEvery > 0 && i % wildEvery == wildEvery / 2)
            scatter += wild;
        const double percent = at - perDay * i + scatter;
        // percent / 2 out of 50 gives `percent` back: 90 % is stored as 45 of 50.
        days.push_back({kStart.addDays(i), percent / 2, 50, i / 3});
    }
    return days;
}

} // namespace

class TestHealthTrend : public QObject {
    Q_OBJECT

private slots:
    void trend_data()
    {
        QTest::addColumn<std::vector<HealthDay>>("days");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<double>("perYear"); // the fitted change, points a year
        QTest::addColumn<std::optional<QDate>>("month");

        // 100 % falling 5 points a year reaches 80 % after four years.
        const double steady = 5.0 / 365;
        // Twenty points at 5 a year take 1460 days, which from 1 January 2027, across the leap day
        // of 2028, ends on 31 December 2030.
        const std::optional<QDate> inFourYears = QDate(2030, 12, 1);
        QTest::newRow("flat") << record(200, 95, 0) << true << 0.0 << std::optional<QDate>();
        QTest::newRow("steady wear") << record(120, 100, steady) << true << -5.0 << inFourYears;
        // Forty records over 120 days: a fit by position in the list instead of by date would give
        // -15 points a year.
        QTest::newRow("steady wear, every third day")
            << record(120, 100, steady, 0, 0, 0, 3) << true << -5.0 << inFourYears;
        QTest::newRow("steady wear over years") << record(3 * 365, 100, steady) << true << -5.0 << inFourYears;
        QTest::newRow("noisy") << record(365, 100, steady, 1.5) << true << -5.0 << inFourYears;
        QTest::newRow("noisy, with wild days") << record(365, 100, steady, 1.0, 20, -15) << true << -5.0 << inFourYears;
        // The line stood at 80 a hundred days before the start, on 23 September 2026, so the month
        // may precede the first record.
        QTest::newRow("below 80 % already")
            << record(60, 79, 0.01) << true << -3.65 << std::optional<QDate>(QDate(2026, 9, 1));
        // 27 days span only 26, while the 29 of the next row span exactly four weeks. The slope is
        // fitted either way; only the month is withheld.
        QTest::newRow("too short to project") << record(27, 100, steady) << true << -5.0 << std::optional<QDate>();
        QTest::newRow("four weeks") << record(29, 100, steady) << true << -5.0 << inFourYears;
        QTest::newRow("gaining after a recalibration")
            << record(100, 85, -0.02) << true << 7.3 << std::optional<QDate>();
        QTest::newRow("falling too slowly to matter")
            << record(100, 95, 0.05 / 365) << true << -0.05 << std::optional<QDate>();
        QTest::newRow("one day") << record(1, 90, 0) << false << 0.0 << std::optional<QDate>();
        QTest::newRow("none") << std::vector<HealthDay>{} << false << 0.0 << std::optional<QDate>();
    }

    void trend()
    {
        QFETCH(std::vector<HealthDay>, days);
        QFETCH(double, perYear);
        const HealthTrend trend = fitHealthTrend(days);
        QTEST(trend.fitted, "fitted");
        if (trend.fitted)
            QVERIFY2(std::abs(trend.perDay * 365 - perYear) < 0.35, qPrintable(QString::number(trend.perDay * 365)));
        QFETCH(std::optional<QDate>, month);
        const std::optional<QDate> found = trend.monthReaching(80);
        // Returns on a mismatch, so *month below is read only when it holds a date.
        QCOMPARE(found.has_value(), month.has_value());
        // The first of a month, within two of the true one where the days
        // scatter.
        if (found) {
            QCOMPARE(found->day(), 1);
            QVERIFY2(std::abs(found->daysTo(*month)) <= 62, qPrintable(found->toString(Qt::ISODate)));
        }
    }
};

QTEST_GUILESS_MAIN(TestHealthTrend)
#include "tst_health_trend.moc"
