/*
 * Checks what one power status update writes to the status window, to the meter window and to the
 * shared percentage. Each test builds a new Fixture, sets the fake power source, calls
 * takePowerReading() and then UpdatePowerStatus(), and compares the windows afterwards. That order
 * matters because the update works from the reading already taken. The fixture first fills the
 * targets with marker values, so a text or number the update skipped shows up as its marker.
 */
#include "core/frmMeter.h"
#include "meter/frmMeter1.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QTest>

using namespace ampelle;
using ampelle::test::TestEnvironment;

namespace {

// What the update writes, read back from the windows.
struct Shown {
    // shown() fills these by position, so their order must match its return list; two swapped
    // texts would still compile.
    QString label1, label2, label3, lblTime, lblPercent;
    float fillHeight = 0, fillTop = 0;
    int iPercent = 0;
};

// Texts and values no update writes, so a test can tell what it left alone.
constexpr float kUntouchedHeight = 1695;
constexpr float kUntouchedTop = 600;
// No row of update_data() expects 33, so finding it afterwards means the shared percentage was not
// written.
constexpr int kUntouchedPercent = 33;
const QString kUntouched = QStringLiteral("untouched");

// The base class is built first, so main already exists when f is set, and f must stay declared
// ahead of meter, which is reached through it. Both are plain pointers into objects the base
// holds, valid only as long as the fixture.
struct Fixture : test::MeterFixture {
    frmMeter *f = main.get();
    frmMeter1 *meter = f->m_frmMeter1.get();

    Fixture()
    {
        for (Label *label : {f->Label1, f->Label2, f->Label3, meter->lblTime, meter->lblPercent})
            label->setCaption(kUntouched);
        meter->shpPercent->setHeight(kUntouchedHeight);
        meter->shpPercent->setTop(kUntouchedTop);
        env.g.iPercent = kUntouchedPercent;
        // Start-up has read the AC status once already.
        env.power.acReads = env.power.percentReads = env.power.lifeTimeReads = 0;
    }

    // Copies the values out, so a later update does not change a Shown already taken.
    Shown shown() const
    {
        return {f->Label1->Caption(), f->Label2->Caption(), f->Label3->Caption(), meter->lblTime->Caption(),
            meter->lblPercent->Caption(), meter->shpPercent->Height(), meter->shpPercent->Top(), env.g.iPercent};
    }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to supply its rows.
class TestStatusUpdate : public QObject {
    Q_OBJECT

private slots:
    // Each row streams its values in the order the columns are added here; the first four are
    // input, the rest expected output.
    void update_data()
    {
        QTest::addColumn<int>("ac");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seconds");
        // -1 leaves the reading in force; 0 already counts as a percentage to show.
        QTest::addColumn<int>("debugPercent");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<QString>("lblTime");
        QTest::addColumn<QString>("lblPercent");
        // The height is the outline's height times the percentage, and the top is the outline's
        // bottom plus 10 minus that height. At 80%: 2415 * 0.8 = 1932, and 2695 + 10 - 1932 = 773.
        QTest::addColumn<float>("fillHeight");
        QTest::addColumn<float>("fillTop");
        QTest::addColumn<int>("iPercent");

        const QString battery = QStringLiteral("Not using AC power");
        const QString mains = QStringLiteral("Using AC power");
        const QString noTime = QStringLiteral("Cannot determine remaining battery time");
        const QString u = kUntouched;
        const float uh = kUntouchedHeight;
        const float ut = kUntouchedTop;
        const int up = kUntouchedPercent;

        // Outline: top 280, height 2415, so its bottom edge is at 2695.
        QTest::newRow("80% on battery") << 0 << 80 << 14339 << -1 << battery << "80%"
                                        << "3:58"
                                        << "3:58"
                                        << "80%" << 1932.0f << 773.0f << 80;
        // An empty fill has height 0 and its top at 2695 + 10 = 2705.
        QTest::newRow("empty") << 0 << 0 << 0 << -1 << battery << "0%"
                               << "0:00"
                               << "0:00"
                               << "0%" << 0.0f << 2705.0f << 0;
        // An unknown time gives a sentence in the status window but the short "Chg" on the meter.
        // The full fill starts at 290, ten below the outline's top.
        QTest::newRow("full on mains") << 1 << 100 << -1 << -1 << mains << "100%" << noTime << "Chg"
                                       << "100%" << 2415.0f << 290.0f << 100;
        // Without a charge the fill and the shared percentage keep their markers, while the meter
        // still gets a bare "%". 59 seconds shows as 0:00 because seconds are dropped, not
        // rounded.
        QTest::newRow("unknown charge ignores the test percentage")
            << 255 << 255 << 59 << 50 << "Unknown AC power status"
            << "Battery charge status not known"
            << "0:00"
            << "0:00"
            << "%" << uh << ut << up;
        QTest::newRow("test percentage replaces the reading") << 0 << 60 << 3600 << 50 << battery << "50%"
                                                              << "1:00"
                                                              << "1:00"
                                                              << "50%" << 1207.5f << 1497.5f << 50;
        QTest::newRow("test percentage 0") << 0 << 70 << 3600 << 0 << battery << "0%"
                                           << "1:00"
                                           << "1:00"
                                           << "0%" << 0.0f << 2705.0f << 0;
        // Nothing is clamped: 2415 * 1.5 = 3622.5, which puts the top at 2705 - 3622.5 = -917.5.
        QTest::newRow("test percentage above 100") << 0 << 70 << 3600 << 150 << battery << "150%"
                                                   << "1:00"
                                                   << "1:00"
                                                   << "150%" << 3622.5f << -917.5f << 150;
        // Status 2 writes no text, unlike 255, which has its own. 40000 seconds is 11 h 6 min 40
        // s, and the minutes are padded to two digits.
        QTest::newRow("other AC status keeps its text") << 2 << 45 << 40000 << -1 << u << "45%"
                                                        << "11:06"
                                                        << "11:06"
                                                        << "45%" << 1086.75f << 1618.25f << 45;
        QTest::newRow("more than a day keeps counting hours") << 0 << 90 << 96000 << -1 << battery << "90%"
                                                              << "26:40"
                                                              << "26:40"
                                                              << "90%" << 2173.5f << 531.5f << 90;
    }

    void update()
    {
        QFETCH(int, ac);
        QFETCH(int, percent);
        QFETCH(int, seconds);
        QFETCH(int, debugPercent);
        Fixture fx;
        fx.env.power.set(static_cast<std::int16_t>(ac), static_cast<std::int16_t>(percent), seconds);
        // Set ahead of both calls, so it is in place whichever of them looks at it.
        fx.f->iDebugPercent = static_cast<qint16>(debugPercent);

        fx.f->takePowerReading();
        fx.f->UpdatePowerStatus();

        const Shown s = fx.shown();
        QTEST(s.label1, "label1");
        QTEST(s.label2, "label2");
        // The third label is checked against the column named timeText.
        QTEST(s.label3, "timeText");
        QTEST(s.lblTime, "lblTime");
        QTEST(s.lblPercent, "lblPercent");
        QTEST(s.fillHeight, "fillHeight");
        QTEST(s.fillTop, "fillTop");
        QTEST(s.iPercent, "iPercent");
        // The update does not show the meter, and works from the one
        // reading taken before it: each value was asked for once.
        QVERIFY(!fx.meter->Visible());
        QCOMPARE(fx.env.power.acReads, 1);
        QCOMPARE(fx.env.power.percentReads, 1);
        QCOMPARE(fx.env.power.lifeTimeReads, 1);
    }

    // On mains at the charge limit the third line says the battery is held
    // there, with the charge shown beside it; without a charge, or not held,
    // it says what it always did.
    void heldAtTheChargeLimit_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("debugPercent");
        QTest::addColumn<QString>("timeText");

        const QString noTime = QStringLiteral("Cannot determine remaining battery time");
        // The number in the sentence is the charge being shown, so a test percentage of 50
        // replaces the 80 that was read.
        QTest::newRow("held at 80 %") << 80 << true << -1 << "Battery held at its charge limit, 80%";
        QTest::newRow("held, a test percentage") << 80 << true << 50 << "Battery held at its charge limit, 50%";
        QTest::newRow("held, charge unknown") << 255 << true << -1 << noTime;
        QTest::newRow("not held") << 80 << false << -1 << noTime;
    }

    void heldAtTheChargeLimit()
    {
        QFETCH(int, percent);
        QFETCH(bool, held);
        QFETCH(int, debugPercent);
        Fixture fx;
        // The time is unknown in every row, so the hold alone decides between the two sentences.
        fx.env.power.set(PowerSource::kAcMains, static_cast<std::int16_t>(percent), PowerSource::kUnknownTime);
        fx.env.power.heldAtLimit = held;
        fx.f->iDebugPercent = static_cast<qint16>(debugPercent);
        fx.f->takePowerReading();
        fx.f->UpdatePowerStatus();
        QTEST(fx.shown().label3, "timeText");
        // The hold changes only the status window's sentence; the meter reads "Chg" in every row.
        QCOMPARE(fx.shown().lblTime, QStringLiteral("Chg"));
    }

    void fillFollowsTheOutline()
    {
        // The fill is computed from the outline as it stands, not from the
        // design values.
        Fixture fx;
        fx.meter->shpOutline->setGeometryTwips({40, 300, 255, 2000});
        fx.env.power.set(0, 25, 0);
        fx.f->takePowerReading();
        fx.f->UpdatePowerStatus();
        // A quarter of 2000 is 500, and the outline's bottom at 300 + 2000 = 2300 gives a top of
        // 2300 + 10 - 500 = 1810.
        QCOMPARE(fx.meter->shpPercent->Height(), 500.0f);
        QCOMPARE(fx.meter->shpPercent->Top(), 1810.0f);
    }

    // Two updates run on one fixture, so what must survive the second is a fill the first one
    // computed, not a marker. The time still moves on, from 3600 to 1800 seconds.
    void unknownChargeKeepsTheLastFill()
    {
        Fixture fx;
        fx.env.power.set(0, 80, 3600);
        fx.f->takePowerReading();
        fx.f->UpdatePowerStatus();
        fx.env.power.set(0, 255, 1800);
        fx.f->takePowerReading();
        fx.f->UpdatePowerStatus();

        const Shown s = fx.shown();
        QCOMPARE(s.lblPercent, QStringLiteral("%"));
        QCOMPARE(s.lblTime, QStringLiteral("0:30"));
        QCOMPARE(s.fillHeight, 1932.0f);
        QCOMPARE(s.fillTop, 773.0f);
        QCOMPARE(s.iPercent, 80);
    }

    // The rows follow the order in which the values take effect: AC status, percentage, time left.
    // Each later failure leaves one more label written.
    void failedRead_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label2");

        const QString u = kUntouched;
        QTest::newRow("AC status") << "ac" << u << u;
        QTest::newRow("percentage") << "percent"
                                    << "Not using AC power" << u;
        QTest::newRow("time left") << "time"
                                   << "Not using AC power"
                                   << "80%";
    }

    void failedRead()
    {
        QFETCH(QString, failing);
        Fixture fx;
        fx.env.power.set(0, 80, 3600);
        // Exactly one of the three flags becomes true per row; a misspelt name in the rows would
        // make no read fail.
        fx.env.power.failAcStatus = failing == QLatin1String("ac");
        fx.env.power.failPercent = failing == QLatin1String("percent");
        fx.env.power.failLifeTime = failing == QLatin1String("time");

        fx.f->takePowerReading();
        fx.f->UpdatePowerStatus();

        // The steps before the failing read keep their effect; nothing after
        // it is written.
        const Shown s = fx.shown();
        QTEST(s.label1, "label1");
        QTEST(s.label2, "label2");
        QCOMPARE(s.label3, kUntouched);
        QCOMPARE(s.lblTime, kUntouched);
        QCOMPARE(s.lblPercent, kUntouched);
        QCOMPARE(s.fillHeight, kUntouchedHeight);
        QCOMPARE(s.fillTop, kUntouchedTop);
        // Even when only the time fails and the second label already says 80%, the shared
        // percentage is unchanged: it is written after the time has been read, like the meter's
        // texts and fill.
        QCOMPARE(s.iPercent, kUntouchedPercent);
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file, not in a header.
QTEST_MAIN(TestStatusUpdate)
#include "tst_status_update.moc"
