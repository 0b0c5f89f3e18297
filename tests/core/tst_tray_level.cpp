/*
 * Checks the picture and tip of the tray icon while the battery level is shown there. A case
 * builds a Rig, which sets a power reading and, if asked, the stored TrayLevel option before it
 * creates the meter window, then calls the window's timer handler by hand for each tick. Results
 * are read from the fake tray: current picture and tip, a count of changes to either, and the tray
 * record calls. The counts matter because an icon set again without need would look the same.
 */
#include "core/frmMeter.h"
#include "state/device_icon.h"
#include "state/globals.h"
#include "state/level_icon.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QTest>

using namespace ampelle;

Q_DECLARE_METATYPE(ampelle::LevelLook)

namespace {

constexpr qint16 kBattery = PowerSource::kAcBattery;
constexpr qint16 kMains = PowerSource::kAcMains;
constexpr qint16 kUnknown = PowerSource::kUnknown;

struct Rig : test::MeterFixture {

    explicit Rig(bool levelOn)
    {
        // The reading and the option have to be set before main.get(), which builds the window on
        // first use. A value stored later needs LoadSettings, as in
        // turnedOffTheDesignedIconComesBack.
        env.power.set(kBattery, 57, 83 * 60);
        if (levelOn)
            env.storeExtra("TrayLevel", "1");
        main.get();
    }

    // Calls the timer handler directly, so a tick is finished when this returns and no real time
    // passes. The default of 83 * 60 = 4980 seconds reads as 1:23 in the tip. Fields such as wear
    // or heldAtLimit have to be set on env.power before the call.
    void tick(qint16 ac, qint16 percent, qint32 seconds = 83 * 60, double watts = PowerSource::kUnknownDraw)
    {
        env.power.set(ac, percent, seconds);
        env.power.watts = watts;
        main->tim_check_system2_Timer();
    }

    // Null unless the tray holds exactly one icon, so an absent icon and one added twice are both
    // caught.
    test::FakeTrayIcon *icon()
    {
        const QList<test::FakeTrayIcon *> icons = env.trayArea.icons();
        return icons.size() == 1 ? icons.first() : nullptr;
    }
};

// QIcon has no comparison of its own, so both sides are drawn at the same size, at a pixel ratio
// of 1.0 whatever the screen has, and in one format; the images can then be compared by their
// pixels.
QImage image(const QIcon &icon, int pixels = 22)
{
    return icon.pixmap(QSize(pixels, pixels), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestTrayLevel : public QObject {
    Q_OBJECT

private slots:
    void offByDefaultTheDesignedIconStays()
    {
        Rig rig(false);
        for (qint16 percent : {57, 40, 20})
            rig.tick(kBattery, percent);
        rig.tick(kMains, 20);
        QVERIFY(rig.icon());
        QCOMPARE(rig.icon()->iconChanges, 0);
        QCOMPARE(rig.icon()->tipChanges, 0);
        QCOMPARE(rig.icon()->tip, "Ampelle");
        QCOMPARE(image(rig.icon()->icon), image(deviceIcon()));
        // The one record call of the design, as it always was.
        QCOMPARE(rig.env.tray.calls.size(), 1);
        QCOMPARE(rig.env.tray.calls.first().message, NIM_ADD);
    }

    // The picture and the tip are replaced when what they show changes, and
    // only then: ticks that read the same send the tray nothing.
    void replacedOnlyWhenTheShownLevelOrStateChanges()
    {
        Rig rig(true);
        rig.tick(kBattery, 57);
        test::FakeTrayIcon *icon = rig.icon();
        QVERIFY(icon);
        // Added with the designed record, then given the level.
        QCOMPARE(rig.env.tray.calls.size(), 1);
        QCOMPARE(icon->iconChanges, 1);
        QCOMPARE(icon->tipChanges, 1);
        QCOMPARE(image(icon->icon), image(levelIcon(LevelLook::OnBattery, 57)));

        // Equal readings have to leave both counters at 1, so a tick must compare with what was
        // last shown instead of setting the icon each time.
        for (int i = 0; i < 5; ++i)
            rig.tick(kBattery, 57);
        QCOMPARE(icon->iconChanges, 1);
        QCOMPARE(icon->tipChanges, 1);

        rig.tick(kBattery, 56);
        QCOMPARE(icon->iconChanges, 2);
        QCOMPARE(icon->tipChanges, 2);
        QCOMPARE(image(icon->icon), image(levelIcon(LevelLook::OnBattery, 56)));

        // Only the time left changes: the tip, not the picture.
        rig.tick(kBattery, 56, 80 * 60);
        QCOMPARE(icon->iconChanges, 2);
        QCOMPARE(icon->tipChanges, 3);

        rig.tick(kMains, 56);
        QCOMPARE(icon->iconChanges, 3);
        QCOMPARE(image(icon->icon), image(levelIcon(LevelLook::OnMains, 56)));

        rig.env.power.percent = kUnknown;
        rig.tick(kMains, kUnknown);
        QCOMPARE(icon->iconChanges, 4);
        QCOMPARE(image(icon->icon), image(levelIcon(LevelLook::Unknown, 0)));
        // Unknown stays unknown whatever else moves.
        rig.tick(kBattery, kUnknown);
        QCOMPARE(icon->iconChanges, 4);
        QCOMPARE(rig.env.tray.calls.size(), 1);
    }

    void theTipTellsTheStatus_data()
    {
        QTest::addColumn<qint16>("ac");
        QTest::addColumn<qint16>("percent");
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<double>("watts");
        QTest::addColumn<bool>("heldAtLimit");
        QTest::addColumn<QString>("tip");
        // A part whose value is unknown (-1 for seconds or watts) is left out together with its
        // comma. The draw is rounded to whole watts, 8.6 to 9 and 12.4 to 12. On mains, 80% is
        // called charging but 97% is not, and being held at the limit replaces the word charging
        // at the same 80%.
        const struct {
            const char *name;
            qint16 ac;
            qint16 percent;
            qint32 seconds;
            double watts;
            bool held;
            const char *tip;
        } rows[] = {
            {"battery, time and draw", kBattery, 57, 83 * 60, 8.6, false, "Ampelle: 57% on battery, 1:23 left, 9 W"},
            {"battery, time only", kBattery, 57, 83 * 60, -1, false, "Ampelle: 57% on battery, 1:23 left"},
            {"battery, draw only", kBattery, 57, -1, 12.4, false, "Ampelle: 57% on battery, 12 W"},
            {"battery, neither", kBattery, 5, -1, -1, false, "Ampelle: 5% on battery"},
            {"charging", kMains, 80, -1, -1, false, "Ampelle: 80%, charging"},
            {"full on mains", kMains, 97, -1, -1, false, "Ampelle: 97%, on mains power"},
            {"held at the charge limit", kMains, 80, -1, -1, true, "Ampelle: 80%, held at its charge limit"},
            {"source unknown", kUnknown, 40, -1, -1, false, "Ampelle: 40%"},
            {"charge unknown", kBattery, kUnknown, -1, -1, false, "Ampelle: battery status unknown"},
        };
        for (const auto &row : rows)
            QTest::addRow("%s", row.name)
                << row.ac << row.percent << row.seconds << row.watts << row.held << QString::fromLatin1(row.tip);
    }

    void theTipTellsTheStatus()
    {
        QFETCH(qint16, ac);
        QFETCH(qint16, percent);
        QFETCH(qint32, seconds);
        QFETCH(double, watts);
        QFETCH(bool, heldAtLimit);
        QFETCH(QString, tip);
        Rig rig(true);
        rig.env.power.heldAtLimit = heldAtLimit;
        rig.tick(ac, percent, seconds, watts);
        QCOMPARE(rig.icon()->tip, tip);
    }

    // The wear follows the status on a line of its own, only where the
    // batteries tell a design capacity that makes sense.
    void theTipTellsTheHealth_data()
    {
        // Health is full over design capacity: 43.5 / 50 = 87%, and 52 / 50 = 104% is still shown.
        // 80 / 50 = 160% is dropped, and a zero on either side drops the whole line, cycles
        // included. A cycle count of -1 drops just the count.
        QTest::addColumn<double>("fullWh");
        QTest::addColumn<double>("designWh");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QString>("tip");
        const QString status = QStringLiteral("Ampelle: 57% on battery, 1:23 left");
        QTest::newRow("worn, with cycles") << 43.5 << 50.0 << 312 << status + "\nBattery health 87%, 312 cycles";
        QTest::newRow("no cycles") << 43.5 << 50.0 << -1 << status + "\nBattery health 87%";
        QTest::newRow("new and a little above its design")
            << 52.0 << 50.0 << 3 << status + "\nBattery health 104%, 3 cycles";
        QTest::newRow("no design") << 43.5 << 0.0 << 312 << status;
        QTest::newRow("far above its design") << 80.0 << 50.0 << 312 << status;
        QTest::newRow("no full capacity") << 0.0 << 50.0 << 312 << status;
    }

    void theTipTellsTheHealth()
    {
        QFETCH(double, fullWh);
        QFETCH(double, designWh);
        QFETCH(int, cycles);
        Rig rig(true);
        rig.env.power.wear = {fullWh, designWh, cycles};
        rig.tick(kBattery, 57);
        QTEST(rig.icon()->tip, "tip");
    }

    // While charging, the time until charged where the source tells it (to
    // the charge limit where one is set); full or held, none.
    void theTipTellsTheTimeToFull_data()
    {
        QTest::addColumn<qint16>("percent");
        QTest::addColumn<qint32>("toFull");
        QTest::addColumn<bool>("heldAtLimit");
        QTest::addColumn<QString>("tip");

        QTest::newRow("charging") << qint16(60) << qint32(80 * 60) << false
                                  << "Ampelle: 60%, charging, 1:20 until charged";
        QTest::newRow("charging, no time") << qint16(60) << qint32(-1) << false << "Ampelle: 60%, charging";
        QTest::newRow("full") << qint16(97) << qint32(600) << false << "Ampelle: 97%, on mains power";
        QTest::newRow("held") << qint16(80) << qint32(-1) << true << "Ampelle: 80%, held at its charge limit";
    }

    void theTipTellsTheTimeToFull()
    {
        QFETCH(qint16, percent);
        QFETCH(qint32, toFull);
        QFETCH(bool, heldAtLimit);
        Rig rig(true);
        rig.env.power.toFull = toFull;
        rig.env.power.heldAtLimit = heldAtLimit;
        // The tick still passes its default 4980 seconds of battery time; on mains that must not
        // show up as 1:23.
        rig.tick(kMains, percent);
        QTEST(rig.icon()->tip, "tip");
    }

    void turnedOffTheDesignedIconComesBack()
    {
        Rig rig(true);
        rig.tick(kBattery, 57);
        QCOMPARE(rig.icon()->iconChanges, 1);
        rig.env.storeExtra("TrayLevel", "0");
        // The stored 0 reaches the window through LoadSettings; the next tick then puts the
        // designed icon and tip back.
        rig.main->LoadSettings();
        rig.tick(kBattery, 50);
        QCOMPARE(rig.icon()->tip, "Ampelle");
        QCOMPARE(image(rig.icon()->icon), image(deviceIcon()));
        // One change set the level and one took it away; a further tick with a new percentage must
        // not add a third.
        rig.tick(kBattery, 40);
        QCOMPARE(rig.icon()->iconChanges, 2);
        QCOMPARE(rig.icon()->tipChanges, 2);
    }

    void aTrayThatRefusedTheIconIsLeftAlone()
    {
        Rig rig(true);
        // The refusal is in place before the first tick. Two ticks with different levels then
        // still leave a single record call, so the record is not sent again.
        rig.env.trayArea.refuseIcons = true;
        rig.tick(kBattery, 57);
        rig.tick(kBattery, 50);
        QVERIFY(rig.env.trayArea.icons().isEmpty());
        QCOMPARE(rig.env.tray.calls.size(), 1);
    }
};

QTEST_MAIN(TestTrayLevel)
#include "tst_tray_level.moc"
