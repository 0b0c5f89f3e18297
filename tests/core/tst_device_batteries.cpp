#include "core/device_lines.h"
#include "core/frmMeter.h"
#include "core/translations.h"
#include "state/globals.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QSignalSpy>
#include <QTest>

using namespace ampelle;

namespace {

constexpr qint16 kBattery = PowerSource::kAcBattery;

DeviceBattery device(const char *id, DeviceKind kind, std::optional<int> percent, const char *model = "",
    CoarseLevel level = CoarseLevel::None, bool charging = false)
{
    return {id, kind, model, percent, level, charging};
}

DeviceBattery mouse(int percent, bool charging = false)
{
    return device("/mouse", DeviceKind::Mouse, percent, "M185", CoarseLevel::None, charging);
}

// The main window on battery at 57 %, with the other batteries the test
// gives the power source, its strips recorded.
struct Rig : test::MeterFixture {
    std::unique_ptr<QSignalSpy> messages;

    Rig()
        : Rig(QList<QPair<QString, QString>>{})
    {}
    explicit Rig(const QList<QPair<QString, QString>> &extras)
    {
        env.power.set(kBattery, 57, 83 * 60);
        for (const auto &[key, text] : extras)
            env.storeExtra(key, text);
        main.get();
        messages = std::make_unique<QSignalSpy>(main.existing(), &frmMeter::messageShown);
    }

    // One tick with these devices; the strips it raised.
    QStringList tick(std::vector<DeviceBattery> devices, std::vector<DeviceBattery> system = {})
    {
        env.power.devices = {std::move(devices), std::move(system)};
        const qsizetype before = messages->size();
        main->tim_check_system2_Timer();
        QStringList texts;
        for (qsizetype i = before; i < messages->size(); ++i)
            texts << messages->at(i).at(0).toString();
        return texts;
    }

    QString tip()
    {
        const QList<test::FakeTrayIcon *> icons = env.trayArea.icons();
        return icons.size() == 1 ? icons.first()->tip : QString();
    }

    QStringList rows()
    {
        QStringList texts;
        for (int i = 0; i < main->deviceRows().count(); ++i)
            texts << main->deviceRows().text(i).Caption();
        return texts;
    }

    void advanceHours(int hours) { env.clock.now += qint64(hours) * 3600; }
};

QStringList folders()
{
    return {QStringLiteral(AMPELLE_TRANSLATIONS)};
}

} // namespace

class TestDeviceBatteries : public QObject {
    Q_OBJECT

private slots:
    // The lines of the tip and of the status window, in English and in
    // another language, which puts its own words and marks in them.
    void linesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("tipLines");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("English") << "en" << QStringList{"Mouse M185: 40%", "Keyboard: low", "Headset: 90%, charging"}
                                 << QStringList{"Battery 1: 80%", "Battery 2: level unknown", "Mouse M185: 40%",
                                        "Keyboard: low", "Headset: 90%, charging"};
        QTest::newRow("German") << "de" << QStringList{"Maus M185: 40 %", "Tastatur: niedrig", "Headset: 90 %, lädt"}
                                << QStringList{"Akku 1: 80 %", "Akku 2: Stand unbekannt", "Maus M185: 40 %",
                                       "Tastatur: niedrig", "Headset: 90 %, lädt"};
        QTest::newRow("French") << "fr"
                                << QStringList{"Souris M185 : 40 %", "Clavier : faible", "Casque : 90 %, en charge"}
                                << QStringList{"Batterie 1 : 80 %", "Batterie 2 : niveau inconnu", "Souris M185 : 40 %",
                                       "Clavier : faible", "Casque : 90 %, en charge"};
    }

    void linesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, tipLines);
        QFETCH(QStringList, rows);
        const Translations translations({language}, folders(), nullptr);
        Rig rig(QList<QPair<QString, QString>>{{"TrayLevel", "1"}});
        rig.tick({mouse(40), device("/kb", DeviceKind::Keyboard, std::nullopt, "", CoarseLevel::Low),
                     device("/hs", DeviceKind::Headset, 90, "", CoarseLevel::None, true)},
            {device("BAT0", DeviceKind::SystemBattery, 80), device("BAT1", DeviceKind::SystemBattery, std::nullopt)});
        QStringList tip = rig.tip().split(u'\n');
        QCOMPARE(tip.size(), 4);
        tip.removeFirst();
        QCOMPARE(tip, tipLines);
        QCOMPARE(rig.rows(), rows);
    }

    // The tip names the laptop first and at most three devices after it;
    // without the level in the tray it keeps the designed tip.
    void theTipHoldsAFewLines()
    {
        Rig rig(QList<QPair<QString, QString>>{{"TrayLevel", "1"}});
        std::vector<DeviceBattery> many;
        for (int i = 0; i < 5; ++i)
            many.push_back(device(std::to_string(i).c_str(), DeviceKind::Phone, 50 + i));
        rig.tick(many);
        QCOMPARE(rig.tip(), QStringLiteral("Ampelle: 57% on battery, 1:23 left\nPhone: 50%\nPhone: 51%\nPhone: 52%"));
        rig.tick({});
        QCOMPARE(rig.tip(), QStringLiteral("Ampelle: 57% on battery, 1:23 left"));

        Rig designed;
        designed.tick({mouse(40)});
        QCOMPARE(designed.tip(), QStringLiteral("Ampelle"));
        // The status window shows them all the same.
        QCOMPARE(designed.rows(), QStringList{"Mouse M185: 40%"});
    }

    // Lines below the designed ones, a picture of the kind before each; the
    // window grows for more than its designed room holds and shrinks back,
    // and its designed controls stay where they were.
    void theStatusWindowGrowsBelowItsDesignedPart()
    {
        Rig rig;
        frmMeter &main = *rig.main.get();
        const float designedHeight = main.Height();
        const QRect label3 = main.Label3->geometry();
        rig.tick({});
        QCOMPARE(main.deviceRows().count(), 0);
        QCOMPARE(main.Height(), designedHeight);

        rig.tick({mouse(40)});
        QCOMPARE(main.deviceRows().count(), 1);
        QVERIFY(main.deviceRows().text(0).geometry().top() > label3.bottom());
        QVERIFY(!main.deviceRows().picture(0).pixmap().isNull());
        QCOMPARE(main.Height(), designedHeight);

        std::vector<DeviceBattery> six;
        for (int i = 0; i < 6; ++i)
            six.push_back(device(std::to_string(i).c_str(), DeviceKind::Keyboard, 60));
        rig.tick(six);
        QCOMPARE(main.deviceRows().count(), 6);
        const QRect last = main.deviceRows().text(5).geometry();
        QVERIFY(main.Height() > designedHeight);
        QVERIFY2(last.bottom() < main.height(), qPrintable(QString::number(main.height())));
        QCOMPARE(main.Label3->geometry(), label3);

        // Gone, they are forgotten and the window is as designed again.
        rig.tick({});
        QCOMPARE(main.deviceRows().count(), 0);
        QCOMPARE(main.Height(), designedHeight);
        QCOMPARE(main.Label3->geometry(), label3);
    }

    // One strip when a device falls to its level, at most once a day for
    // each, none while it charges; the laptop's own batteries never.
    void theWarningIsCalm()
    {
        Rig rig(QList<QPair<QString, QString>>{{"DeviceWarning", "1"}});
        const QStringList low{QStringLiteral("Low battery: Mouse M185: 10%")};
        QVERIFY(rig.tick({mouse(11)}).isEmpty());
        QCOMPARE(rig.tick({mouse(10)}), low);
        QVERIFY(rig.tick({mouse(9)}).isEmpty());
        // Charged a little and down again the same day: no second strip.
        QVERIFY(rig.tick({mouse(15)}).isEmpty());
        QVERIFY(rig.tick({mouse(10)}).isEmpty());
        // Out of range and back: still the same day.
        QVERIFY(rig.tick({}).isEmpty());
        QVERIFY(rig.tick({mouse(10)}).isEmpty());
        // The next day, after standing above the level, a strip again; not
        // for lying low all along.
        rig.advanceHours(24);
        QVERIFY(rig.tick({mouse(8)}).isEmpty());
        QVERIFY(rig.tick({mouse(30)}).isEmpty());
        QCOMPARE(rig.tick({mouse(10)}), low);

        // Another device has a day of its own; the system batteries none.
        const DeviceBattery keyboard = device("/kb", DeviceKind::Keyboard, std::nullopt, "", CoarseLevel::Critical);
        QCOMPARE(rig.tick({mouse(10), keyboard},
                     {device("BAT0", DeviceKind::SystemBattery, 3), device("BAT1", DeviceKind::SystemBattery, 2)}),
            QStringList{"Low battery: Keyboard: critical"});
    }

    void noWarningWhileCharging()
    {
        Rig rig({{"DeviceWarning", "1"}, {"DeviceLowLevel", "20"}});
        QVERIFY(rig.tick({mouse(30, true)}).isEmpty());
        QVERIFY(rig.tick({mouse(5, true)}).isEmpty());
        QVERIFY(rig.tick({mouse(5, true)}).isEmpty());
        // Unplugged while low, it is warned of at once.
        QCOMPARE(rig.tick({mouse(20)}), QStringList{"Low battery: Mouse M185: 20%"});
    }

    void noWarningByDefault()
    {
        Rig rig;
        QVERIFY(rig.tick({mouse(50)}).isEmpty());
        QVERIFY(rig.tick({mouse(3)}).isEmpty());
        QVERIFY(!rig.env.g.extras.deviceWarning);
    }
};

QTEST_MAIN(TestDeviceBatteries)
#include "tst_device_batteries.moc"
