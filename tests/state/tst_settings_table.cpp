/*
 * Checks how the table of stored settings judges, loads and describes option texts. Most tests
 * look a real row up by its id and give it a text; the rows defined here cover kinds and ranges
 * the same way but are passed in directly. The same text meets several functions: optionAccepts
 * decides, the loaders replace a refused text and report it on standard error, numberOrDefault
 * replaces it silently, and optionRefusal words the dialog's request. Tests that care about
 * reports hold a CapturedStderr around the call.
 */
#include "state/settings_table.h"
#include "support/captured_stderr.h"

#include <QTest>

using namespace ampelle;

namespace {

// Rows of the kinds the added options use, which the design's nineteen do
// not show: a number with a range of its own, and a choice.
constexpr StoredSetting kLevel{
    Setting::ShowGraph, kExtrasSection, "Level", "5", OptionKind::Int16, {1, 100, true}, "A level."};
// These rows borrow the id of ShowGraph, which has no effect here because no test finds them by
// id. The default 0.5 differs from both ends of the range, so a result shows whether a refused
// text became the default or a bound.
constexpr StoredSetting kRatio{
    Setting::ShowGraph, kExtrasSection, "Ratio", "0.5", OptionKind::NumberText, {0, 1, false}, "A ratio."};
constexpr StoredSetting kAnyReal{
    Setting::ShowGraph, kExtrasSection, "Real", "1", OptionKind::NumberText, kAnyNumber, "Any real number."};
// The last field lists the choices separated by bars; the messages show them joined with commas.
constexpr StoredSetting kAction{Setting::ShowGraph, kExtrasSection, "Action", "suspend", OptionKind::Choice, kNoRange,
    "What to do.", "suspend|hibernate|command"};

} // namespace

class TestSettingsTable : public QObject {
    Q_OBJECT

private slots:
    // A default is stored whenever a key is missing, so it must be what the
    // option takes; a row that breaks this fails here.
    void everyDefaultIsAccepted()
    {
        for (const StoredSetting &entry : kSettings) {
            // A position has no sensible default, so its default text must be empty, though not a
            // null pointer, since the first character is read.
            if (entry.kind == OptionKind::Position)
                QVERIFY2(!*entry.defaultText, entry.key);
            else
                QVERIFY2(optionAccepts(entry, QString::fromLatin1(entry.defaultText)), entry.key);
            // Each row also needs a description, as manualEntries prints it.
            QVERIFY2(*entry.manual, entry.key);
        }
    }

    void accepts_data()
    {
        QTest::addColumn<Setting>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("16-bit: the upper end") << Setting::FadeMeter << "32767" << true;
        QTest::newRow("16-bit: past it") << Setting::FadeMeter << "32768" << false;
        // Numbers of this kind are rounded before the range check: -32768.4 becomes -32768, the
        // lowest 16-bit value.
        QTest::newRow("16-bit: rounds into range") << Setting::FadeMeter << "-32768.4" << true;
        QTest::newRow("16-bit: a word") << Setting::FadeMeter << "half" << false;
        // A flag is not limited to 0 and 1, unlike DisableTransparency below, which refuses 2.
        QTest::newRow("flag: any 16-bit number") << Setting::FadeMeter << "7" << true;
        QTest::newRow("transparency: opaque") << Setting::MessageTransparency << "0" << true;
        // Halves round to the even neighbour, so 100.5 becomes 100 and passes, while 100.6 becomes
        // 101 and does not.
        QTest::newRow("transparency: rounds onto 100") << Setting::MessageTransparency << "100.5" << true;
        QTest::newRow("transparency: past 100") << Setting::MessageTransparency << "100.6" << false;
        QTest::newRow("transparency: below 0") << Setting::MessageTransparency << "-1" << false;
        QTest::newRow("level: a fraction") << Setting::BatteryFull << "97.5" << true;
        QTest::newRow("level: the lower end") << Setting::BatteryCritical << "0" << true;
        // Levels keep their fraction and are compared unrounded, so even a hundredth above 100 is
        // refused.
        QTest::newRow("level: past 100") << Setting::BatteryFull << "100.01" << false;
        QTest::newRow("level: below 0") << Setting::BatteryCritical << "-0.5" << false;
        QTest::newRow("level: beyond a double") << Setting::BatteryFull << "1e999" << false;
        QTest::newRow("level: not a number") << Setting::BatteryFull << "nan" << false;
        QTest::newRow("level: infinite") << Setting::BatteryCritical << "inf" << false;
        QTest::newRow("number text: a decimal comma is no number") << Setting::BatteryFull << "97,5" << false;
        // The lower end is 1 after rounding: 0.6 becomes 1, but 0.5 goes to the even 0 and is
        // refused.
        QTest::newRow("duration: rounds onto 1") << Setting::DisplayDuration << "0.6" << true;
        QTest::newRow("duration: rounds onto 0") << Setting::DisplayDuration << "0.5" << false;
        QTest::newRow("duration: negative") << Setting::DisplayDuration << "-5" << false;
        QTest::newRow("whole number text: past 16 bits") << Setting::DisplayDuration << "32768" << false;
        QTest::newRow("always display: on") << Setting::DisableTransparency << "1" << true;
        QTest::newRow("always display: 2") << Setting::DisableTransparency << "2" << false;
        QTest::newRow("colour") << Setting::ColourDrainFill << "00FF00" << true;
        QTest::newRow("colour: seven digits") << Setting::ColourDrainFill << "00ff000" << false;
        QTest::newRow("menu check: anything") << Setting::ShowGraph << "yes" << true;
        // Even the empty text passes here; whether a position is usable is decided by
        // loadPosition, tested in positions().
        QTest::newRow("position: anything") << Setting::GraphLeft << "" << true;
    }

    void accepts()
    {
        QFETCH(Setting, id);
        QFETCH(QString, text);
        QTEST(optionAccepts(storedSetting(id), text), "accepted");
    }

    void rangeOfItsOwn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("loaded");
        QTest::newRow("lower end") << "1" << true << 1;
        QTest::newRow("upper end") << "100" << true << 100;
        QTest::newRow("rounds down to the end") << "100.5" << true << 100;
        // A number outside the range loads as the default 5, not as the nearer end 1.
        QTest::newRow("below") << "0" << false << 5;
        QTest::newRow("above") << "101" << false << 5;
        QTest::newRow("no number") << "five" << false << 5;
    }

    void rangeOfItsOwn()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(optionAccepts(kLevel, text), accepted);
        // Begun after optionAccepts has run, so only what loadInt16 writes is counted.
        test::CapturedStderr err;
        // The cast matches the int column, as QTEST needs both sides to be of one type.
        QTEST(int(loadInt16(kLevel, text)), "loaded");
        // Only a text the option does not take is reported, once.
        QCOMPARE(err.text().count("ampelle: setting Level holds"), accepted ? 0 : 1);
    }

    // Where a number text is converted on use (every tick for the levels),
    // a text the option does not take gives the value the loader puts in
    // its place, and says nothing: the loader has said it once.
    void numberOnUseIsQuiet_data()
    {
        QTest::addColumn<Setting>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("a fraction") << Setting::BatteryFull << "97.5" << 97.5;
        // For these settings a number outside the range becomes the nearest end: 150 gives 100,
        // -20 gives 0 and a duration of -5 gives 1.
        QTest::newRow("above the top") << Setting::BatteryFull << "150" << 100.0;
        QTest::newRow("below the bottom") << Setting::BatteryCritical << "-20" << 0.0;
        // A text with no finite value has no nearest end, so a fallback inside the range is
        // expected: 10 here, and 3 for the duration "inf".
        QTest::newRow("beyond a double") << Setting::BatteryCritical << "1e999" << 10.0;
        // Half to even again: 4.5 gives 4, not 5.
        QTest::newRow("duration rounded") << Setting::DisplayDuration << "4.5" << 4.0;
        QTest::newRow("duration below 1") << Setting::DisplayDuration << "-5" << 1.0;
        QTest::newRow("duration not a number") << Setting::DisplayDuration << "inf" << 3.0;
    }

    void numberOnUseIsQuiet()
    {
        QFETCH(Setting, id);
        QFETCH(QString, text);
        test::CapturedStderr err;
        QTEST(numberOrDefault(storedSetting(id), text), "value");
        // The whole output must be empty, not merely free of the loader's message.
        QCOMPARE(err.text(), QByteArray());
    }

    void whatTheDialogAsksFor_data()
    {
        QTest::addColumn<Setting>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("transparency") << Setting::MessageTransparency
                                      << "Please enter a number from 0 to 100 for \"Name\".";
        // The upper end is that of a 16-bit number, in line with accepts_data, where 32768 is
        // refused.
        QTest::newRow("duration") << Setting::DisplayDuration << "Please enter a number from 1 to 32767 for \"Name\".";
        QTest::newRow("level") << Setting::BatteryCritical << "Please enter a number from 0 to 100 for \"Name\".";
        QTest::newRow("colour") << Setting::ColourChargeText
                                << "Please enter six hexadecimal digits, two each for red, green and blue (such as "
                                   "ff0000), for \"Name\".";
    }

    void whatTheDialogAsksFor()
    {
        QFETCH(Setting, id);
        QTEST(optionRefusal(storedSetting(id), QStringLiteral("Name")), "expected");
    }

    void addedKinds()
    {
        QCOMPARE(optionRefusal(kLevel, QStringLiteral("Level")),
            QStringLiteral("Please enter a number from 1 to 100 for \"Level\"."));
        QCOMPARE(optionRefusal(kRatio, QStringLiteral("Ratio")),
            QStringLiteral("Please enter a number from 0 to 1 for \"Ratio\"."));
        // With kAnyNumber the sentence leaves the range out altogether.
        QCOMPARE(
            optionRefusal(kAnyReal, QStringLiteral("Real")), QStringLiteral("Please enter a number for \"Real\"."));
        QVERIFY(optionAccepts(kRatio, QStringLiteral("0.25")));
        QVERIFY(!optionAccepts(kRatio, QStringLiteral("1.5")));
        QCOMPARE(numberOrDefault(kRatio, QStringLiteral("0.25")), 0.25);
        // 2 is above the range, yet gives the default 0.5 and not the end 1, unlike the settings
        // in numberOnUseIsQuiet_data.
        QCOMPARE(numberOrDefault(kRatio, QStringLiteral("2")), 0.5);

        QCOMPARE(optionRefusal(kAction, QStringLiteral("Action")),
            QStringLiteral("Please enter one of suspend, hibernate, command for \"Action\"."));
        QVERIFY(optionAccepts(kAction, QStringLiteral("hibernate")));
        // Choices are compared with case.
        QVERIFY(!optionAccepts(kAction, QStringLiteral("Hibernate")));
        test::CapturedStderr err;
        QCOMPARE(loadChoice(kAction, QStringLiteral("command")), QStringLiteral("command"));
        QVERIFY(err.text().isEmpty());
        QCOMPARE(loadChoice(kAction, QStringLiteral("reboot")), QStringLiteral("suspend"));
        // text() returns everything since the capture began, so this exact match also proves that
        // the accepted "command" added nothing and that the refusal was reported once.
        QCOMPARE(err.text(),
            QByteArray("ampelle: setting Action holds \"reboot\", which is not one of suspend, hibernate, command; "
                       "using suspend\n"));
    }

    void positions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::addColumn<qint64>("value");
        // In rows that are not known the value is a filler that positions() does not read.
        QTest::newRow("none saved") << "" << false << qint64(0);
        QTest::newRow("negative") << "-1280" << true << qint64(-1280);
        // Positions go beyond 16 bits, hence the qint64.
        QTest::newRow("a week in seconds") << "604800" << true << qint64(604800);
        // A fraction is refused here, where the 16-bit numbers would round it.
        QTest::newRow("not whole") << "12.5" << false << qint64(0);
        QTest::newRow("a word") << "left" << false << qint64(0);
    }

    void positions()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        const std::optional<qint64> value = loadPosition(text);
        QCOMPARE(value.has_value(), known);
        // An empty optional must not be dereferenced, so the value is compared only where one is
        // expected.
        if (known)
            QTEST(*value, "value");
    }

    void manualEntriesOfASection()
    {
        const QString options = manualEntries(kSettingsSection);
        // Each entry opens with one .TP, so this counts entries. An option added to this section
        // without raising kDesignedSettings fails here; the rows above use kExtrasSection instead.
        QCOMPARE(options.count(QStringLiteral(".TP\n")), int(kDesignedSettings));
        QVERIFY(options.startsWith(
            QStringLiteral(".TP\n.BR ShowGraph \" (default 0)\"\nThe check mark of the menu item Show Line Graph.\n")));
        // A number that takes any 16-bit value names no range.
        QVERIFY(options.contains(QStringLiteral(".BR FadeMeter \" (default 0)\"\n")));
        // The range follows the default inside the same parentheses; for FadeMeter above, the
        // parenthesis closes right after the default.
        QVERIFY(options.contains(QStringLiteral(".BR MessageTransparency \" (default 50, 0 to 100)\"\n")));
        QVERIFY(options.contains(QStringLiteral(".BR DisplayDuration \" (default 3, 1 to 32767)\"\n")));
        // Positions have no default.
        QVERIFY(manualEntries(kGraphSection).contains(QStringLiteral(".TP\n.B Span\n")));
        // An entry of another section must not leak into this one.
        QVERIFY(!manualEntries(kGraphSection).contains(QStringLiteral("ShowGraph")));
    }
};

QTEST_MAIN(TestSettingsTable)
#include "tst_settings_table.moc"
