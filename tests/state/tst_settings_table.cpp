/*
 * Checks the settings table and the functions that work on its rows: which texts an option takes,
 * what a load gives back, how a refusal is worded, and the manual entries built from the rows.
 * Most slots come in pairs, where the _data() slot fills a table and Qt Test runs the slot of the
 * same name once for each row of it. Options from the table are looked up by id with
 * storedSetting(), while the rows made here are handed to the functions directly. Where a message
 * on standard error matters, a CapturedStderr is made before the load that may write it.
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
// The default 0.5 differs from the texts tried below, so a test can tell a value that was read
// from a fall-back.
constexpr StoredSetting kRatio{
    Setting::ShowGraph, kExtrasSection, "Ratio", "0.5", OptionKind::NumberText, {0, 1, false}, "A ratio."};
// The choices stand in one text with a bar between them; messages list them with commas instead.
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
            // A position must have an empty default, as no place is saved at first; other kinds
            // must pass their own check. The key is given as the message so that a failure names
            // the row.
            if (entry.kind == OptionKind::Position)
                QVERIFY2(!*entry.defaultText, entry.key);
            else
                QVERIFY2(optionAccepts(entry, QString::fromLatin1(entry.defaultText)), entry.key);
            // Positions are held to this too, since manualEntries() prints an entry for them as
            // well.
            QVERIFY2(*entry.manual, entry.key);
        }
    }

    void accepts_data()
    {
        QTest::addColumn<Setting>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("16-bit: the upper end") << Setting::MessageTransparency << "32767" << true;
        QTest::newRow("16-bit: past it") << Setting::MessageTransparency << "32768" << false;
        // The range applies to the rounded number: -32768.4 becomes -32768, the lowest 16-bit
        // value, and is taken.
        QTest::newRow("16-bit: rounds into range") << Setting::MessageTransparency << "-32768.4" << true;
        QTest::newRow("16-bit: a word") << Setting::MessageTransparency << "half" << false;
        // A flag is not limited to 0 and 1.
        QTest::newRow("flag: any 16-bit number") << Setting::FadeMeter << "7" << true;
        // This row names no range, so a number far past 16 bits passes.
        QTest::newRow("number text: any number") << Setting::BatteryFull << "1e300" << true;
        QTest::newRow("number text: a decimal comma is no number") << Setting::BatteryFull << "97,5" << false;
        // The value is kept as text, yet the 16-bit limit of 32767 still holds for it.
        QTest::newRow("whole number text: past 16 bits") << Setting::DisplayDuration << "40000" << false;
        QTest::newRow("colour") << Setting::ColourDrainFill << "00FF00" << true;
        QTest::newRow("colour: seven digits") << Setting::ColourDrainFill << "00ff000" << false;
        QTest::newRow("menu check: anything") << Setting::ShowGraph << "yes" << true;
        // An empty text has to pass here, because it is how a position that was never saved looks.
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
        // What loadInt16() gives: the number itself, or the row's default 5 when the text is
        // refused.
        QTest::addColumn<int>("loaded");
        QTest::newRow("lower end") << "1" << true << 1;
        QTest::newRow("upper end") << "100" << true << 100;
        // A half goes to the even neighbour, so 100.5 becomes 100; rounding it up would give 101,
        // which is out of range.
        QTest::newRow("rounds down to the end") << "100.5" << true << 100;
        QTest::newRow("below") << "0" << false << 5;
        QTest::newRow("above") << "101" << false << 5;
        QTest::newRow("no number") << "five" << false << 5;
    }

    void rangeOfItsOwn()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(optionAccepts(kLevel, text), accepted);
        // Made only now, so that it holds nothing but what the load writes; standard error is
        // restored when the slot ends.
        test::CapturedStderr err;
        // The cast matches the int column, as QTEST compares values of the same type.
        QTEST(int(loadInt16(kLevel, text)), "loaded");
        // Only a text the option does not take is reported, once.
        QCOMPARE(err.text().count("ampelle: setting Level holds"), accepted ? 0 : 1);
    }

    void whatTheDialogAsksFor_data()
    {
        QTest::addColumn<Setting>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("16-bit number") << Setting::MessageTransparency
                                       << "Please enter a number from -32768 to 32767 for \"Name\".";
        QTest::newRow("whole number text")
            << Setting::DisplayDuration << "Please enter a number from -32768 to 32767 for \"Name\".";
        // Without a range in the row, the sentence leaves out the "from ... to ..." part.
        QTest::newRow("number text") << Setting::BatteryCritical << "Please enter a number for \"Name\".";
        QTest::newRow("colour") << Setting::ColourChargeText
                                << "Please enter six hexadecimal digits, two each for red, green and blue (such as "
                                   "ff0000), for \"Name\".";
    }

    void whatTheDialogAsksFor()
    {
        QFETCH(Setting, id);
        // The caller chooses the name to show, so the sentence says "Name" and not the row's key.
        QTEST(optionRefusal(storedSetting(id), QStringLiteral("Name")), "expected");
    }

    void addedKinds()
    {
        QCOMPARE(optionRefusal(kLevel, QStringLiteral("Level")),
            QStringLiteral("Please enter a number from 1 to 100 for \"Level\"."));
        QCOMPARE(optionRefusal(kRatio, QStringLiteral("Ratio")),
            QStringLiteral("Please enter a number from 0 to 1 for \"Ratio\"."));
        QVERIFY(optionAccepts(kRatio, QStringLiteral("0.25")));
        QVERIFY(!optionAccepts(kRatio, QStringLiteral("1.5")));
        QCOMPARE(numberOrDefault(kRatio, QStringLiteral("0.25")), 0.25);
        // 2 lies outside 0 to 1, so the default text "0.5" is returned as a number.
        QCOMPARE(numberOrDefault(kRatio, QStringLiteral("2")), 0.5);

        QCOMPARE(optionRefusal(kAction, QStringLiteral("Action")),
            QStringLiteral("Please enter one of suspend, hibernate, command for \"Action\"."));
        QVERIFY(optionAccepts(kAction, QStringLiteral("hibernate")));
        // Choices are compared with regard to case.
        QVERIFY(!optionAccepts(kAction, QStringLiteral("Hibernate")));
        test::CapturedStderr err;
        QCOMPARE(loadChoice(kAction, QStringLiteral("command")), QStringLiteral("command"));
        // text() adds up everything since the capture began, so it must be empty here for the
        // exact comparison below to show the second load's message alone.
        QVERIFY(err.text().isEmpty());
        QCOMPARE(loadChoice(kAction, QStringLiteral("reboot")), QStringLiteral("suspend"));
        QCOMPARE(err.text(),
            QByteArray("ampelle: setting Action holds \"reboot\", which is not one of suspend, hibernate, command; "
                       "using suspend\n"));
    }

    void positions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::addColumn<qint64>("value");
        QTest::newRow("none saved") << "" << false << qint64(0);
        QTest::newRow("negative") << "-1280" << true << qint64(-1280);
        // Seven days of 86400 seconds, well past 16 bits, which is why positions are read as
        // qint64.
        QTest::newRow("a week in seconds") << "604800" << true << qint64(604800);
        QTest::newRow("not whole") << "12.5" << false << qint64(0);
        QTest::newRow("a word") << "left" << false << qint64(0);
    }

    void positions()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        const std::optional<qint64> value = loadPosition(text);
        // QCOMPARE leaves the slot on a mismatch, so the value below is only taken out when there
        // is one.
        QCOMPARE(value.has_value(), known);
        if (known)
            QTEST(*value, "value");
    }

    void manualEntriesOfASection()
    {
        const QString options = manualEntries(kSettingsSection);
        // Each entry opens with one .TP line, so counting those lines counts the options of the
        // section.
        QCOMPARE(options.count(QStringLiteral(".TP\n")), int(kDesignedSettings));
        QVERIFY(options.startsWith(
            QStringLiteral(".TP\n.BR ShowGraph \" (default 0)\"\nThe check mark of the menu item Show Line Graph.\n")));
        // The design's numbers take any 16-bit value: no range is named.
        QVERIFY(options.contains(QStringLiteral(".BR MessageTransparency \" (default 50)\"\n")));
        // Positions have no default.
        QVERIFY(manualEntries(kGraphSection).contains(QStringLiteral(".TP\n.B Span\n")));
        QVERIFY(!manualEntries(kGraphSection).contains(QStringLiteral("ShowGraph")));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code moc makes for it has to be included
// after the class.
QTEST_MAIN(TestSettingsTable)
#include "tst_settings_table.moc"
