/*
 * Checks how stored option texts become the values the meter works with, and how the menu and the
 * settings dialog write them back. Most tests put a text into the test store, call LoadSettings
 * and compare the fields of the form or of the shared globals; some also capture standard error to
 * check the one line that names an unusable text. Numbers are rounded, limited or replaced by a
 * default, while colours are kept as written. The tests near the end cover toggles, a full disk
 * and the file traffic of one settings dialog.
 */
#include "core/frmMeter.h"
#include "settings/frmConfig.h"
#include "state/globals.h"
#include "state/settings_keys.h"
#include "support/captured_stderr.h"
#ifndef _WIN32
#include "support/file_watch.h"
#include "support/full_disk.h"
#endif
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace ampelle;

namespace {

// The field a colour key loads into; null for other keys.
const QString *colourCopy(const frmMeter &m, const QString &key)
{
    // The pointers lead into the form passed in, so a result is valid only as long as that form
    // lives, and it shows whatever the latest load put there.
    const QList<QPair<const char *, const QString *>> copies{
        {"ColourDrainBackground", &m.ColourDrainBackground},
        {"ColourDrainOutline", &m.ColourDrainOutline},
        {"ColourDrainFill", &m.ColourDrainFill},
        {"ColourDrainText", &m.ColourDrainText},
        {"ColourChargeBackground", &m.ColourChargeBackground},
        {"ColourChargeOutline", &m.ColourChargeOutline},
        {"ColourChargeFill", &m.ColourChargeFill},
        {"ColourChargeText", &m.ColourChargeText},
    };
    for (const auto &[name, copy] : copies) {
        if (key == QLatin1String(name))
            return copy;
    }
    // Null tells the caller that there is no colour field to compare, as for the DisplaySwitch
    // row.
    return nullptr;
}

} // namespace

class TestLoadSettings : public QObject {
    Q_OBJECT

private slots:
    void emptyStoreGivesEveryDefault()
    {
        test::MeterFixture fx;
        // Nothing has been stored, so the values below are the defaults. The numeric levels and
        // the duration are held as text, the switches as 16-bit numbers.
        fx.main->LoadSettings();

        QVERIFY(!fx.main->mPopLineGraph->isChecked());
        QCOMPARE(fx.main->DisplaySwitch, qint16(0));
        QCOMPARE(fx.main->DisplayCritical, qint16(0));
        QCOMPARE(fx.main->DisplayDuration, QStringLiteral("3"));
        QCOMPARE(fx.main->BatteryFull, QStringLiteral("97"));
        QCOMPARE(fx.main->BatteryCritical, QStringLiteral("10"));
        QCOMPARE(fx.env.g.iFlashMessage, qint16(0));
        QCOMPARE(fx.env.g.iMessageTransparency, qint16(50));
        QCOMPARE(fx.main->ColourDrainBackground, QStringLiteral("ffffff"));
        QCOMPARE(fx.main->ColourDrainOutline, QStringLiteral("ff0000"));
        QCOMPARE(fx.main->ColourDrainFill, QStringLiteral("00ff00"));
        QCOMPARE(fx.main->ColourDrainText, QStringLiteral("000000"));
        QCOMPARE(fx.main->ColourChargeBackground, QStringLiteral("ffffff"));
        QCOMPARE(fx.main->ColourChargeOutline, QStringLiteral("404000"));
        QCOMPARE(fx.main->ColourChargeFill, QStringLiteral("00ff00"));
        QCOMPARE(fx.main->ColourChargeText, QStringLiteral("000000"));
        QCOMPARE(fx.main->DisableTransparency, qint16(0));
        QCOMPARE(fx.env.g.iFadeMeter, qint16(0));
        QCOMPARE(fx.env.g.iMeterRight, qint16(0));
        // Loading reads and never writes.
        QVERIFY(!fx.env.stored("DisplaySwitch").has_value());
    }

    void numberCopiesAreRounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("loaded");

        QTest::newRow("two") << "2" << 2;
        // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves upwards
        // would pass the second row and fail the first.
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("blanks") << " 1 " << 1;
        // -999 is no loaded value but a mark for expected() below, meaning that the key's own
        // default is due. It lies outside the other numbers in this table, so it cannot be
        // confused with one.
        QTest::newRow("garbage gives the default") << "on" << -999;
        // 99999 does not fit into 16 bits, so it has to be dealt with before the value is
        // narrowed.
        QTest::newRow("out of range: the default or the nearer end") << "99999" << 99999;
        QTest::newRow("empty gives the default") << "" << -999;
    }

    // Every key with a number copy: the value, or for text no conversion
    // takes the key's own default; a number beyond the key's range is the
    // default too, or the nearer end where the range says so.
    void numberCopiesAreRounded()
    {
        QFETCH(QString, text);
        QFETCH(int, loaded);
        test::MeterFixture fx;
        // One text goes into each flag and 16-bit key at the same time, so a single load tests it
        // against the different ranges and defaults.
        for (const StoredSetting &entry : kSettings) {
            if (entry.kind == OptionKind::Flag || entry.kind == OptionKind::Int16)
                fx.env.store(entry.key, text);
        }
        fx.main->LoadSettings();

        // Works out the result from the same settings table that supplies the keys, so a changed
        // range or default is followed here without an edit. The literal values are pinned down by
        // the other tests.
        auto expected = [&](Setting id) {
            const StoredSetting &entry = storedSetting(id);
            const qint16 byDefault = qint16(QString::fromLatin1(entry.defaultText).toInt());
            const OptionRange &r = entry.range;
            if (loaded == -999)
                return byDefault;
            // With "2", MessageTransparency lies within 0 to 100 and stays 2, while
            // DisableTransparency ends at 1 and goes on to the next step.
            if (loaded >= r.least && loaded <= r.most)
                return qint16(loaded);
            // 99999 becomes 100 for MessageTransparency, which takes the nearer end, but 0 for
            // DisplaySwitch, which falls back to its default. The value is limited first and
            // narrowed to 16 bits afterwards; the other way round it could wrap into the range.
            return r.beyond == Beyond::Nearest ? qint16(std::clamp<double>(loaded, r.least, r.most)) : byDefault;
        };
        QCOMPARE(fx.main->DisplaySwitch, expected(Setting::DisplaySwitch));
        QCOMPARE(fx.main->DisplayCritical, expected(Setting::DisplayCritical));
        QCOMPARE(fx.env.g.iFlashMessage, expected(Setting::FlashMessage));
        QCOMPARE(fx.env.g.iMessageTransparency, expected(Setting::MessageTransparency));
        QCOMPARE(fx.main->DisableTransparency, expected(Setting::DisableTransparency));
        QCOMPARE(fx.env.g.iFadeMeter, expected(Setting::FadeMeter));
        QCOMPARE(fx.env.g.iMeterRight, expected(Setting::MeterRight));
    }

    // A value the design's conversions would make a broken screen of, met in
    // a hand-edited file, is used as its nearest sound value; a value that
    // cannot be read is used as the default. Either gets one line, once per
    // load, however often the tick then converts the copy.
    void valuesThatWouldBreakTheScreen_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("line");
        // Builds the full expected line, with its line break, from the key, the stored text, the
        // reason and the replacement. Rows that expect silence give an empty string instead.
        const auto line = [](const char *key, const char *text, const char *why, const char *instead) {
            return QStringLiteral("ampelle: setting %1 holds \"%2\", which is %3; using %4\n")
                .arg(QLatin1String(key), QLatin1String(text), QLatin1String(why), QLatin1String(instead));
        };
        QTest::newRow("duration negative") << "DisplayDuration"
                                           << "-5"
                                           << "1" << line("DisplayDuration", "-5", "outside 1 to 32767", "1");
        // 0.5 rounds to the even 0, which is below the least duration of 1, so 1 is used.
        QTest::newRow("duration rounds to 0") << "DisplayDuration"
                                              << "0.5"
                                              << "1" << line("DisplayDuration", "0.5", "outside 1 to 32767", "1");
        // 32768 is one more than a signed 16-bit number can hold; the nearer end, 32767, is used.
        QTest::newRow("duration past 16 bits")
            << "DisplayDuration"
            << "32768"
            << "32767" << line("DisplayDuration", "32768", "outside 1 to 32767", "32767");
        // Too large even for a double, so it counts as unreadable and gives the default 3, not the
        // upper end 32767.
        QTest::newRow("duration beyond a double")
            << "DisplayDuration"
            << "1e999"
            << "3" << line("DisplayDuration", "1e999", "not a number that can be read", "3");
        QTest::newRow("duration nan") << "DisplayDuration"
                                      << "nan"
                                      << "3" << line("DisplayDuration", "nan", "not a number that can be read", "3");
        // 0.6 rounds to 1 and is therefore in range. The copy keeps the stored text, leading blank
        // included, and not the rounded number.
        QTest::newRow("duration kept as stored") << "DisplayDuration"
                                                 << " 0.6"
                                                 << " 0.6"
                                                 << "";
        QTest::newRow("full level below 0") << "BatteryFull"
                                            << "-20"
                                            << "0" << line("BatteryFull", "-20", "outside 0 to 100", "0");
        QTest::newRow("full level beyond a double")
            << "BatteryFull"
            << "1e999"
            << "97" << line("BatteryFull", "1e999", "not a number that can be read", "97");
        QTest::newRow("full level infinite")
            << "BatteryFull"
            << "inf"
            << "97" << line("BatteryFull", "inf", "not a number that can be read", "97");
        // Huge but still a finite double, so it is a number out of range and takes the upper end,
        // unlike 1e999 above, which gives the default.
        QTest::newRow("full level huge") << "BatteryFull"
                                         << "1e300"
                                         << "100" << line("BatteryFull", "1e300", "outside 0 to 100", "100");
        // A comma is not taken as a decimal point, and the 97 in front of it is not used on its
        // own. The result is 97 because that is the default.
        QTest::newRow("full level decimal comma")
            << "BatteryFull"
            << "97,5"
            << "97" << line("BatteryFull", "97,5", "not a number that can be read", "97");
        QTest::newRow("full level a fraction kept") << "BatteryFull"
                                                    << "97.5"
                                                    << "97.5"
                                                    << "";
        QTest::newRow("critical level above 100") << "BatteryCritical"
                                                  << "150"
                                                  << "100" << line("BatteryCritical", "150", "outside 0 to 100", "100");
        // The level is compared before any rounding: -0.25 would round to 0 and pass, yet it is
        // reported. The duration is judged by its rounded value instead.
        QTest::newRow("critical level a fraction beyond")
            << "BatteryCritical"
            << "-0.25"
            << "0" << line("BatteryCritical", "-0.25", "outside 0 to 100", "0");
        QTest::newRow("critical level 32768") << "BatteryCritical"
                                              << "32768"
                                              << "100" << line("BatteryCritical", "32768", "outside 0 to 100", "100");
    }

    void valuesThatWouldBreakTheScreen()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, copy);
        QFETCH(QString, line);
        // The environment is declared before the form holder, so it is destroyed after it; the
        // form keeps using env.g until then.
        test::TestEnvironment env;
        env.store(key, text);
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        // The form is brought up before the capture starts, so what start-up may print is not
        // counted. The comparison below then sees the output of exactly one load.
        main.get();
        QByteArray written;
        {
            // The inner block ends the capture before the comparisons. The text has to be fetched
            // inside it, while the capture object still exists.
            test::CapturedStderr captured;
            main->LoadSettings();
            written = captured.text();
        }
        QCOMPARE(QString::fromLocal8Bit(written), line);
        // Covers the three keys used in the data rows. Any other key would be compared with
        // BatteryCritical, so a row for a new key needs a branch here.
        const QString *loaded = key == QLatin1String("DisplayDuration") ? &main->DisplayDuration
            : key == QLatin1String("BatteryFull")                       ? &main->BatteryFull
                                                                        : &main->BatteryCritical;
        QCOMPARE(*loaded, copy);
        // What is stored stays as the user wrote it.
        QCOMPARE(env.stored(key), text);
    }

    // The 16-bit copies the same way: a transparency beyond 0 to 100 and an
    // always-display switch other than 0 or 1.
    void switchesAndTransparencyBeyondTheirRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copy");
        QTest::addColumn<QString>("line");
        QTest::newRow("transparency 500")
            << "MessageTransparency"
            << "500" << 100
            << "ampelle: setting MessageTransparency holds \"500\", which is outside 0 to 100; using 100\n";
        QTest::newRow("transparency -5")
            << "MessageTransparency"
            << "-5" << 0 << "ampelle: setting MessageTransparency holds \"-5\", which is outside 0 to 100; using 0\n";
        // 100.5 rounds to the even 100, which is in range, so no line is written.
        QTest::newRow("transparency rounds onto 100") << "MessageTransparency"
                                                      << "100.5" << 100 << "";
        // Beyond 16 bits, and still the nearer end is used: 40000 gives 100, not the default 50.
        QTest::newRow("transparency past 16 bits")
            << "MessageTransparency"
            << "40000" << 100
            << "ampelle: setting MessageTransparency holds \"40000\", which is outside 0 to 100; using 100\n";
        QTest::newRow("transparency a word")
            << "MessageTransparency"
            << "half" << 50
            << "ampelle: setting MessageTransparency holds \"half\", which is not a number that can be read; "
               "using 50\n";
        QTest::newRow("always display 2")
            << "DisableTransparency"
            << "2" << 1 << "ampelle: setting DisableTransparency holds \"2\", which is outside 0 to 1; using 1\n";
        QTest::newRow("always display -1")
            << "DisableTransparency"
            << "-1" << 0 << "ampelle: setting DisableTransparency holds \"-1\", which is outside 0 to 1; using 0\n";
        // Rounding comes before the range check, so 1.4 counts as 1 and nothing is reported.
        QTest::newRow("always display 1.4 rounds onto 1") << "DisableTransparency"
                                                          << "1.4" << 1 << "";
        QTest::newRow("always display yes")
            << "DisableTransparency"
            << "yes" << 0
            << "ampelle: setting DisableTransparency holds \"yes\", which is not a number that can be read; "
               "using 0\n";
        // Switches whose every 16-bit number counts as on or off stay so.
        QTest::newRow("announce switch 2") << "DisplaySwitch"
                                           << "2" << 2 << "";
        // This switch falls back to its default 0 instead of the nearer end 32767, and the reason
        // in the line is worded differently from the range message above.
        QTest::newRow("announce switch past 16 bits")
            << "DisplaySwitch"
            << "32768" << 0
            << "ampelle: setting DisplaySwitch holds \"32768\", which is not a whole number in range; using 0\n";
    }

    void switchesAndTransparencyBeyondTheirRange()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, copy);
        QFETCH(QString, line);
        test::TestEnvironment env;
        env.store(key, text);
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        main.get();
        QByteArray written;
        {
            test::CapturedStderr captured;
            main->LoadSettings();
            written = captured.text();
        }
        QCOMPARE(QString::fromLocal8Bit(written), line);
        // DisplaySwitch is the fallback of this choice, so a row with a further key needs its own
        // branch. MessageTransparency is read from the shared globals, the other two from the
        // form.
        const qint16 loaded = key == QLatin1String("MessageTransparency") ? env.g.iMessageTransparency
            : key == QLatin1String("DisableTransparency")                 ? main->DisableTransparency
                                                                          : main->DisplaySwitch;
        // QCOMPARE wants the same type on both sides, and the data column holds an int.
        QCOMPARE(int(loaded), copy);
    }

    void textCopiesAreKeptAsStored()
    {
        test::MeterFixture fx;
        fx.env.store("DisplayDuration", " 5.5");
        fx.env.store("BatteryFull", "97.5");
        // Not a hexadecimal colour, but the load does not replace it: colours have no fallback to
        // a default once a text is stored.
        fx.env.store("ColourDrainOutline", "FF00zz");
        fx.main->LoadSettings();
        QCOMPARE(fx.main->DisplayDuration, QStringLiteral(" 5.5"));
        QCOMPARE(fx.main->BatteryFull, QStringLiteral("97.5"));
        QCOMPARE(fx.main->ColourDrainOutline, QStringLiteral("FF00zz"));
    }

    void showGraphIsCheckedOnlyForOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checked");
        QTest::newRow("one") << "1" << true;
        // The text is read as a number and not compared with "1" letter by letter.
        QTest::newRow("one as a real") << "1.0" << true;
        QTest::newRow("zero") << "0" << false;
        // The entry is checked for the value 1 alone; 2 and -1 are not taken as "on", although
        // they are not zero.
        QTest::newRow("two") << "2" << false;
        QTest::newRow("minus one") << "-1" << false;
        QTest::newRow("garbage") << "yes" << false;
    }

    void showGraphIsCheckedOnlyForOne()
    {
        QFETCH(QString, text);
        QFETCH(bool, checked);
        test::MeterFixture fx;
        fx.env.store("ShowGraph", text);
        fx.main->LoadSettings();
        QCOMPARE(fx.main->mPopLineGraph->isChecked(), checked);
    }

    void lineGraphToggleIsStoredAndSurvivesALoad()
    {
        test::MeterFixture fx;
        // 2 loads as unchecked, so the click below turns the mark on and replaces the 2 with a
        // plain 1.
        fx.env.store("ShowGraph", "2");
        fx.main->LoadSettings();
        QVERIFY(!fx.main->mPopLineGraph->isChecked());

        fx.main->mPopLineGraph_Click();
        QVERIFY(fx.main->mPopLineGraph->isChecked());
        QCOMPARE(fx.env.stored("ShowGraph"), QStringLiteral("1"));

        // A fresh window (a restart) shows the stored state.
        FormHolder<frmMeter> restarted([&] { return new frmMeter(fx.env.g); });
        // The second form shares the store with the first but has a menu of its own, so its mark
        // can only come from what was stored.
        restarted->LoadSettings();
        QVERIFY(restarted->mPopLineGraph->isChecked());

        // The first form is clicked again, and its own mark was on, so this click stores "0".
        fx.main->mPopLineGraph_Click();
        QVERIFY(!fx.main->mPopLineGraph->isChecked());
        QCOMPARE(fx.env.stored("ShowGraph"), QStringLiteral("0"));
    }

    // A stored text that cannot be used as it is meant gets one line on
    // standard error naming the key and the text; the copy is still what
    // the design makes of it (a colour stays as stored).
    void unusableTextIsNamedOnStderr_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        // The first place takes the key, the second the stored text and the third a sample colour,
        // which in these rows is the key's default.
        const QString colourLine = QStringLiteral(
            "ampelle: setting %1 holds \"%2\", which is not a colour of six hexadecimal digits (such as %3); "
            "the meter does not appear while it is in use\n");
        QTest::newRow("five digits") << "ColourDrainFill"
                                     << "00ff0" << colourLine.arg("ColourDrainFill", "00ff0", "00ff00");
        QTest::newRow("seven digits") << "ColourChargeText"
                                      << "0000000" << colourLine.arg("ColourChargeText", "0000000", "000000");
        // The leading # of web colours is not accepted; the six digits must stand alone.
        QTest::newRow("hash first") << "ColourDrainBackground"
                                    << "#ffffff" << colourLine.arg("ColourDrainBackground", "#ffffff", "ffffff");
        QTest::newRow("not hexadecimal") << "ColourChargeOutline"
                                         << "40400g" << colourLine.arg("ColourChargeOutline", "40400g", "404000");
        // A key stored with an empty text is not the same as a missing key: it is reported and
        // stays empty, where a missing one would give 000000.
        QTest::newRow("empty") << "ColourDrainText"
                               << "" << colourLine.arg("ColourDrainText", "", "000000");
        // Blanks are not trimmed from a colour, whereas numbers are read in spite of them.
        QTest::newRow("blank around") << "ColourDrainOutline"
                                      << " ff0000" << colourLine.arg("ColourDrainOutline", " ff0000", "ff0000");
        QTest::newRow("upper case is a colour") << "ColourChargeFill"
                                                << "ABCDEF"
                                                << "";
        QTest::newRow("number that is no number")
            << "DisplaySwitch"
            << "on"
            << "ampelle: setting DisplaySwitch holds \"on\", which is not a whole number in range; using 0\n";
    }

    void unusableTextIsNamedOnStderr()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, line);
        test::MeterFixture fx;
        fx.env.store(key, text);
        // Start-up is over before the capture begins, so one load has to account for the whole
        // captured text.
        fx.main.get();
        QByteArray written;
        {
            test::CapturedStderr captured;
            fx.main->LoadSettings();
            written = captured.text();
        }
        QCOMPARE(QString::fromLocal8Bit(written), line);
        // For a colour key the unusable text must still be in the field unchanged. The
        // DisplaySwitch row has no such field and is checked by its line alone.
        if (const QString *copy = colourCopy(*fx.main.get(), key))
            QCOMPARE(*copy, text);
    }

#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
    // A toggle the disk has no room for leaves the stored state as it was:
    // the next load shows that, and the next toggle with room again is
    // stored as usual.
    void lineGraphToggleOnAFullDisk()
    {
        test::MeterFixture fx;
        // A known "0" is stored while there is still room, so a failed save can be told from one
        // that went through.
        fx.env.store("ShowGraph", "0");
        fx.main->LoadSettings();
        QByteArray written;
        {
            // Both objects act only within this block: once it is left, the disk has room again
            // and the later toggle can be stored.
            test::FullDisk full;
            test::CapturedStderr captured;
            fx.main->mPopLineGraph_Click();
            written = captured.text();
        }
        // The mark changes on screen even though the save failed, so the menu and the store
        // disagree until the next load.
        QVERIFY(fx.main->mPopLineGraph->isChecked());
        QCOMPARE(written, QByteArray("ampelle: the settings store cannot be written; Show Line Graph is not saved\n"));
        QCOMPARE(fx.env.stored("ShowGraph"), QStringLiteral("0"));
        // The load brings the mark back to the stored "0". Without it the click below would turn
        // the mark off and store "0" instead of "1".
        fx.main->LoadSettings();
        QVERIFY(!fx.main->mPopLineGraph->isChecked());

        fx.main->mPopLineGraph_Click();
        QCOMPARE(fx.env.stored("ShowGraph"), QStringLiteral("1"));
    }
#endif

#ifndef _WIN32 // Windows tells no one of a file's opens
    // One showing of the settings dialog ended with Done: the dialog reads
    // the file that another program changed when it opens; Done writes it
    // once, and neither Done nor the reload after it reads it again, while
    // the reload takes up every option the dialog saved.
    void oneDoneWritesTheFileOnceAndReadsItNoMore()
    {
        test::TestEnvironment env;
        FormHolder<frmMeter> main([&] { return new frmMeter(env.g); });
        // Started, with its settings loaded.
        QVERIFY(main.get());
        const QString file = env.settings.location(QString::fromLatin1(kSettingsApp));
        {
            // A second store object on the same folder plays the other program. It is flushed
            // here, so its change is in the file before the watch starts and is not counted.
            QSettingsStore other(env.settingsFolder.path());
            other.SaveSetting(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection),
                QStringLiteral("DisplayDuration"), QStringLiteral("7"));
            QVERIFY(other.flush(QString::fromLatin1(kSettingsApp)));
        }
        test::FileWatch watch(file);
        QVERIFY(watch.watching());

        test::FileWatch::Counts opening;
        QString shown;
        // Queued before the click, because mPopSettings_Click does not return until the dialog is
        // done. The timer fires while the dialog is open and works it from inside.
        QTimer::singleShot(0, main.get(), [&] {
            // If no dialog is up by then, the lambda leaves and shown stays empty, so the
            // comparison with "7" fails.
            frmConfig *dialog = main->m_frmConfig.existing();
            if (!dialog)
                return;
            // Taken before anything is edited, so these counts belong to the opening alone. What
            // take() returns later covers the time from here on.
            opening = watch.take();
            shown = dialog->txtDisplayDuration->Text();
            // The three edits end up in different places: the duration in the form, the tray level
            // and the critical level in the shared extras. The checks at the end look at both.
            dialog->txtDisplayDuration->setText(QStringLiteral("8"));
            dialog->chkTrayLevel->setChecked(true);
            dialog->txtCriticalActionLevel->setText(QStringLiteral("8"));
            dialog->cmdDone_Click();
        });
        main->mPopSettings_Click();
        // Covers Done and the reload that follows it, as both have finished when the click
        // returns.
        const test::FileWatch::Counts done = watch.take();

        QCOMPARE(shown, QStringLiteral("7"));
        QCOMPARE(opening.reads, 1);
        QCOMPARE(done.reads, 0);
        // The file is exchanged as a whole, once, and not written in place; three changed options
        // must not cause three writes.
        QCOMPARE(done.replacements, 1);
        QCOMPARE(done.writesInPlace, 0);
        // At most the check that the file can be written.
        QVERIFY2(done.opens <= 1, qPrintable(QString::number(done.opens)));
        // The reload shows the new values although the file was not read again, so they came from
        // what the store already held.
        QCOMPARE(main->DisplayDuration, QStringLiteral("8"));
        QVERIFY(env.g.extras.trayLevel);
        QCOMPARE(env.g.extras.criticalLevel, 8);
    }
#endif

    void menuClickTogglesOnce()
    {
        test::MeterFixture fx;
        fx.main->LoadSettings();
        // trigger() takes the way of a real menu choice, unlike the direct calls of
        // mPopLineGraph_Click above. If the action and its handler both flipped the mark, it would
        // end up unchecked here.
        fx.main->mPopLineGraph->trigger();
        QVERIFY(fx.main->mPopLineGraph->isChecked());
        QCOMPARE(fx.env.stored("ShowGraph"), QStringLiteral("1"));
        fx.main->mPopLineGraph->trigger();
        QVERIFY(!fx.main->mPopLineGraph->isChecked());
        QCOMPARE(fx.env.stored("ShowGraph"), QStringLiteral("0"));
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
QTEST_MAIN(TestLoadSettings)
#include "tst_load_settings.moc"
