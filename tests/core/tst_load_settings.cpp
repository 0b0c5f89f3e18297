#include "core/frmMeter.h"
#include "state/globals.h"
#include "state/settings_keys.h"
#include "support/test_platform.h"

#include <QAction>
#include <QTest>

using namespace ampelle;

class TestLoadSettings : public QObject {
    Q_OBJECT

private slots:
    void emptyStoreGivesEveryDefault()
    {
        test::TestEnvironment env;
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        main->LoadSettings();

        QVERIFY(!main->mPopLineGraph->isChecked());
        QCOMPARE(main->DisplaySwitch, qint16(0));
        QCOMPARE(main->DisplayCritical, qint16(0));
        QCOMPARE(main->DisplayDuration, QStringLiteral("3"));
        QCOMPARE(main->BatteryFull, QStringLiteral("97"));
        QCOMPARE(main->BatteryCritical, QStringLiteral("10"));
        QCOMPARE(env.g.iFlashMessage, qint16(0));
        QCOMPARE(env.g.iMessageTransparency, qint16(50));
        QCOMPARE(main->ColourDrainBackground, QStringLiteral("ffffff"));
        QCOMPARE(main->ColourDrainOutline, QStringLiteral("ff0000"));
        QCOMPARE(main->ColourDrainFill, QStringLiteral("00ff00"));
        QCOMPARE(main->ColourDrainText, QStringLiteral("000000"));
        QCOMPARE(main->ColourChargeBackground, QStringLiteral("ffffff"));
        QCOMPARE(main->ColourChargeOutline, QStringLiteral("404000"));
        QCOMPARE(main->ColourChargeFill, QStringLiteral("00ff00"));
        QCOMPARE(main->ColourChargeText, QStringLiteral("000000"));
        QCOMPARE(main->DisableTransparency, qint16(0));
        QCOMPARE(env.g.iFadeMeter, qint16(0));
        QCOMPARE(env.g.iMeterRight, qint16(0));
        // Loading reads and never writes.
        QVERIFY(!env.stored("DisplaySwitch").has_value());
    }

    void numberCopiesAreRounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("loaded");

        QTest::newRow("two") << "2" << 2;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("blanks") << " 1 " << 1;
        QTest::newRow("garbage gives the default") << "on" << -999;
        QTest::newRow("out of range gives the default") << "99999" << -999;
        QTest::newRow("empty gives the default") << "" << -999;
    }

    // Every key with a number copy: the value, or the key's own default for
    // text no conversion takes.
    void numberCopiesAreRounded()
    {
        QFETCH(QString, text);
        QFETCH(int, loaded);
        test::TestEnvironment env;
        for (const StoredSetting &entry : kSettings) {
            if (entry.kind == CopyKind::Int16)
                env.store(entry.key, text);
        }
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        main->LoadSettings();

        auto expected = [&](Setting id) {
            return qint16(loaded == -999 ? QString(storedSetting(id).defaultText).toInt() : loaded);
        };
        QCOMPARE(main->DisplaySwitch, expected(Setting::DisplaySwitch));
        QCOMPARE(main->DisplayCritical, expected(Setting::DisplayCritical));
        QCOMPARE(env.g.iFlashMessage, expected(Setting::FlashMessage));
        QCOMPARE(env.g.iMessageTransparency, expected(Setting::MessageTransparency));
        QCOMPARE(main->DisableTransparency, expected(Setting::DisableTransparency));
        QCOMPARE(env.g.iFadeMeter, expected(Setting::FadeMeter));
        QCOMPARE(env.g.iMeterRight, expected(Setting::MeterRight));
    }

    void textCopiesAreKeptAsStored()
    {
        test::TestEnvironment env;
        env.store("DisplayDuration", " 5.5");
        env.store("BatteryFull", "97.5");
        env.store("ColourDrainOutline", "FF00zz");
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        main->LoadSettings();
        QCOMPARE(main->DisplayDuration, QStringLiteral(" 5.5"));
        QCOMPARE(main->BatteryFull, QStringLiteral("97.5"));
        QCOMPARE(main->ColourDrainOutline, QStringLiteral("FF00zz"));
    }

    void showGraphIsCheckedOnlyForOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checked");
        QTest::newRow("one") << "1" << true;
        QTest::newRow("one as a real") << "1.0" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("two") << "2" << false;
        QTest::newRow("minus one") << "-1" << false;
        QTest::newRow("garbage") << "yes" << false;
    }

    void showGraphIsCheckedOnlyForOne()
    {
        QFETCH(QString, text);
        QFETCH(bool, checked);
        test::TestEnvironment env;
        env.store("ShowGraph", text);
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        main->LoadSettings();
        QCOMPARE(main->mPopLineGraph->isChecked(), checked);
    }

    void lineGraphToggleIsStoredAndSurvivesALoad()
    {
        test::TestEnvironment env;
        env.store("ShowGraph", "2");
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        main->LoadSettings();
        QVERIFY(!main->mPopLineGraph->isChecked());

        main->mPopLineGraph_Click();
        QVERIFY(main->mPopLineGraph->isChecked());
        QCOMPARE(env.stored("ShowGraph"), QStringLiteral("1"));

        // A fresh window (a restart) shows the stored state.
        FormHolder<frmMeter> restarted([&] { return new frmMeter(env.g); });
        restarted->LoadSettings();
        QVERIFY(restarted->mPopLineGraph->isChecked());

        main->mPopLineGraph_Click();
        QVERIFY(!main->mPopLineGraph->isChecked());
        QCOMPARE(env.stored("ShowGraph"), QStringLiteral("0"));
    }

    void menuClickTogglesOnce()
    {
        test::TestEnvironment env;
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        main->LoadSettings();
        main->mPopLineGraph->trigger();
        QVERIFY(main->mPopLineGraph->isChecked());
        QCOMPARE(env.stored("ShowGraph"), QStringLiteral("1"));
        main->mPopLineGraph->trigger();
        QVERIFY(!main->mPopLineGraph->isChecked());
        QCOMPARE(env.stored("ShowGraph"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestLoadSettings)
#include "tst_load_settings.moc"
