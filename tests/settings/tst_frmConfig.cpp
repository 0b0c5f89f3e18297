/*
 * Runs the settings dialog against a prepared store and checks what it shows, what Done saves or
 * refuses, what the other ways out leave behind, and how the window looks, takes the focus and is
 * read aloud. A test sets up its own TestEnvironment with the store, the shared values in env.g,
 * the message boxes and the page opener, then reaches the dialog through a FormHolder, whose
 * exists() tells whether it is still open. What the dialog is to load must be stored before the
 * dialog is made. controlFor() and dialogSettings() join options to controls, so that loops can
 * check them from the program's own table. Two wrappers, one around the store and one around the
 * page opener, bring about failures and record calls.
 */
#include "forms/form_holder.h"
#include "settings/frmConfig.h"
#include "state/links.h"
#include "state/settings_keys.h"
#include "state/version.h"
#ifndef _WIN32
#include "support/full_disk.h"
#endif
#include "support/test_platform.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <string_view>

using namespace ampelle;
using ampelle::test::TestEnvironment;

namespace {

// Takes the name from the program's own table, so a key renamed there is followed here without an
// edit.
QString key(Setting id)
{
    return QString::fromLatin1(storedSetting(id).key);
}

// Kept as text and not turned into a number, since the tests compare it with what a text box shows
// and what Done stores.
QString defaultText(Setting id)
{
    return QString::fromLatin1(storedSetting(id).defaultText);
}

// The control that edits each option: exactly one of the two is set.
struct Control {
    CheckBox *check = nullptr;
    TextBox *text = nullptr;
};

// Pairs options and controls by hand, independently of the dialog's own pairing, so that a control
// wired to the wrong option shows up. The pointers are the dialog's members and must not be used
// once the dialog has closed.
Control controlFor(frmConfig *c, Setting id)
{
    switch (id) {
    // The line graph has no control in this dialog, so it leaves the switch and gets the empty
    // result.
    case Setting::ShowGraph:
        break;
    case Setting::DisplaySwitch:
        return {c->chkDisplaySwitch, nullptr};
    case Setting::DisplayCritical:
        return {c->chkDisplayCritical, nullptr};
    case Setting::DisplayDuration:
        return {nullptr, c->txtDisplayDuration};
    case Setting::BatteryFull:
        return {nullptr, c->txtFullLevel};
    case Setting::BatteryCritical:
        return {nullptr, c->txtCriticalLevel};
    case Setting::FlashMessage:
        return {c->chkFlashMessage, nullptr};
    case Setting::MessageTransparency:
        return {nullptr, c->txtDisplayTransparency};
    case Setting::ColourDrainBackground:
        return {nullptr, c->txtColDrainBg};
    case Setting::ColourDrainOutline:
        return {nullptr, c->txtColDrainOut};
    case Setting::ColourDrainFill:
        return {nullptr, c->txtColDrainFill};
    case Setting::ColourDrainText:
        return {nullptr, c->txtColDrainTxt};
    case Setting::ColourChargeBackground:
        return {nullptr, c->txtColChargeBg};
    case Setting::ColourChargeOutline:
        return {nullptr, c->txtColChargeOut};
    case Setting::ColourChargeFill:
        return {nullptr, c->txtColChargeFill};
    case Setting::ColourChargeText:
        return {nullptr, c->txtColChargeTxt};
    case Setting::DisableTransparency:
        return {c->chkDisableTrans, nullptr};
    case Setting::FadeMeter:
        return {c->chkFade, nullptr};
    case Setting::MeterRight:
        return {c->chkMeterRight, nullptr};
    default:
        break;
    }
    // Both pointers are null here. Loops such as the one in emptyStoreShowsEveryDefault() use text
    // as soon as check is null, so an option added to the main section of kSettings needs a case
    // above before dialogSettings() hands it out.
    return {};
}

// The eighteen options the dialog edits.
QList<Setting> dialogSettings()
{
    QList<Setting> ids;
    for (const StoredSetting &entry : kSettings) {
        // The string_view makes this a comparison of characters and not of addresses.
        if (entry.section == std::string_view(kSettingsSection) && entry.id != Setting::ShowGraph)
            ids.append(entry.id);
    }
    return ids;
}

// Goes through the main section of the table, the line graph included, and stops at the first key
// with a value. An option stored as an empty text counts as stored, because the optional is tested
// and not its text. Keys outside that section go unnoticed.
bool storeIsEmpty(TestEnvironment &env)
{
    for (const StoredSetting &entry : kSettings) {
        if (entry.section == std::string_view(kSettingsSection) && env.stored(QString::fromLatin1(entry.key)))
            return false;
    }
    return true;
}

// A store that reads through to another but refuses to write, in one of the
// two ways a store can: before the writes or when they are flushed.
class RefusingStore : public SettingsStore {
public:
    // CanWrite refuses at the question asked before writing; Flush lets the writes pass and fails
    // at the end. The number of saves tells the two apart.
    enum class Refuses { CanWrite, Flush };

    RefusingStore(SettingsStore &inner, Refuses refuses)
        : m_inner(inner)
        , m_refuses(refuses)
    {}

    QString GetSetting(const QString &app, const QString &section, const QString &k, const QString &def) override
    {
        // Reading still works, so a dialog over this store loads the texts of the wrapped one.
        return m_inner.GetSetting(app, section, k, def);
    }
    // The write is counted and dropped; the wrapped store stays as it was.
    void SaveSetting(const QString &, const QString &, const QString &, const QString &) override { ++saves; }
    // This and flush() say yes unless they are the chosen way to refuse, so a test meets one kind
    // of failure at a time.
    bool canWrite(const QString &) override { return m_refuses != Refuses::CanWrite; }
    bool flush(const QString &) override { return m_refuses != Refuses::Flush; }

    int saves = 0;

private:
    // Borrowed, so the wrapped store has to outlive this one.
    SettingsStore &m_inner;
    Refuses m_refuses;
};

// Opens pages through another shell, noting the application-wide pointer
// at the moment of each call.
class PointerWatchingShell : public UrlShell {
public:
    // The base class asks for an opener, but the override below hands its calls to inner, which is
    // borrowed and has to outlive this shell.
    explicit PointerWatchingShell(UrlShell &inner, UrlOpener &opener)
        : UrlShell(opener)
        , m_inner(inner)
    {}

    // Takes its notes before passing the call on, so the pointer recorded is the one in force
    // while the page is being opened.
    bool ShellExecuteA(ampelle::HWND hWnd, const QString &operation, const QString &file, const QString &parameters,
        const QString &directory, int showCommand) override
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        // Qt's cursor shapes start at 0, so -1 can stand for no application-wide pointer without
        // being taken for a shape.
        pointers.append(cursor ? int(cursor->shape()) : -1);
        // The address is left out of the note; openingPages() reads it from env.urls.opened.
        calls.append({operation, parameters, directory, showCommand});
        return m_inner.ShellExecuteA(hWnd, operation, file, parameters, directory, showCommand);
    }

    struct Call {
        QString operation;
        QString parameters;
        QString directory;
        int showCommand;
    };
    // Grows together with calls, one entry for each call, so the same index in both lists belongs
    // to the same call.
    QList<int> pointers;
    QList<Call> calls;

private:
    UrlShell &m_inner;
};

// Hands the event straight to the control instead of moving the real pointer, so the result does
// not depend on the display. sendEvent() returns after the control has handled it, and the caller
// can check the effect at once.
void sendMouseMove(QWidget *control)
{
    // A point just inside the top left corner; the event also needs the same point in screen
    // coordinates, which mapToGlobal() works out.
    const QPointF pos(2, 2);
    QMouseEvent move(QEvent::MouseMove, pos, control->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

} // namespace

// A slot whose name ends in _data fills a table for the slot of the same name without the ending,
// which Qt Test then runs once for each row. QFETCH and QTEST look the columns up by name at run
// time, so a column renamed in one place has to be renamed in the other.
class TestFrmConfig : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each row of data, also when a failed check has made
    // the test return early. Application-wide pointers form a stack, hence a loop and not a single
    // restore.
    void cleanup()
    {
        // A failed check must not leave the hourglass for the next test.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // With nothing stored, check boxes have to be clear and text boxes have to hold the default
    // from the table. Showing a default must not store it.
    void emptyStoreShowsEveryDefault()
    {
        TestEnvironment env;
        // Declared after env, so it is destroyed before env: the dialog is built on env.g and must
        // not outlive it.
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        for (Setting id : dialogSettings()) {
            const Control control = controlFor(cfg.get(), id);
            if (control.check)
                QVERIFY2(!control.check->isChecked(), qPrintable(key(id)));
            else
                QCOMPARE(control.text->Text(), defaultText(id));
        }
        // Loading reads and writes nothing else.
        QVERIFY(storeIsEmpty(env));
    }

    // Loading neither checks nor tidies what is stored. The texts are ones that a check would
    // refuse or a conversion would change: a leading blank, a fraction, letters, upper case and a
    // colour that is too short. A stored empty text has to stay empty and must not turn into the
    // default.
    void storedTextsShownExactly()
    {
        TestEnvironment env;
        const QMap<Setting, QString> texts{
            {Setting::DisplayDuration, QStringLiteral(" 5")},
            {Setting::BatteryFull, QStringLiteral("99.5")},
            {Setting::BatteryCritical, QStringLiteral("abc")},
            {Setting::MessageTransparency, QString()},
            {Setting::ColourDrainFill, QStringLiteral("ABCDEF")},
            {Setting::ColourChargeText, QStringLiteral("#12")},
        };
        for (auto it = texts.begin(); it != texts.end(); ++it)
            env.store(key(it.key()), it.value());
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QCOMPARE(controlFor(cfg.get(), it.key()).text->Text(), it.value());
        // An option with nothing stored still gets its default while others around it have stored
        // texts.
        QCOMPARE(cfg->txtColDrainBg->Text(), defaultText(Setting::ColourDrainBackground));
    }

    void storedCheckState_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        // The always-display switch, whose range is 0 to 1, shows what the
        // program makes of the text: a number beyond 1 counts as 1.
        QTest::addColumn<bool>("alwaysDisplay");

        QTest::newRow("1") << "1" << true << true;
        QTest::newRow("0") << "0" << false << false;
        // 1.4 rounds to 1, which is the value of a ticked box.
        QTest::newRow("fraction rounding to 1") << "1.4" << true << true;
        // 2 is a number but not 1, so an ordinary box stays clear, while the always-display switch
        // brings it down to the top of its range and is ticked.
        QTest::newRow("2") << "2" << false << true;
        QTest::newRow("-1") << "-1" << false << false;
        QTest::newRow("not a number") << "yes" << false << false;
        QTest::newRow("empty") << "" << false << false;
        // 70000 does not fit into 16 bits, whose highest value is 32767. Ordinary boxes stay
        // clear; the switch again counts it as 1.
        QTest::newRow("out of range") << "70000" << false << true;
    }

    void storedCheckState()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        QFETCH(bool, alwaysDisplay);
        TestEnvironment env;
        for (Setting id : dialogSettings()) {
            // Options are picked by kind and not by control, so the same text may also land under
            // an option that has a text box; the loop below passes over those.
            if (storedSetting(id).kind == OptionKind::Flag || storedSetting(id).kind == OptionKind::Int16)
                env.store(key(id), stored);
        }
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        for (Setting id : dialogSettings()) {
            // An option with a text box gives a null check and is skipped. For a stored 2 the
            // expected state is ticked for DisableTransparency and clear for the other boxes.
            if (CheckBox *box = controlFor(cfg.get(), id).check)
                QCOMPARE(box->isChecked(), id == Setting::DisableTransparency ? alwaysDisplay : checked);
        }
    }

    // Done on an untouched dialog writes the defaults out, so afterwards each of its options has a
    // key. That also ties the text a clear box saves to the default in the table. The line graph
    // has no control here and must not gain a key.
    void doneWritesEveryOptionButTheLineGraph()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg->cmdDone_Click();

        for (Setting id : dialogSettings()) {
            const std::optional<QString> value = env.stored(key(id));
            // Comes before the value is read: an empty optional must not be dereferenced, and a
            // failed check leaves the test here.
            QVERIFY2(value.has_value(), qPrintable(key(id)));
            QCOMPARE(*value, defaultText(id));
        }
        QVERIFY(!env.stored(key(Setting::ShowGraph)));
        QVERIFY(env.dialogs.messageBoxes.isEmpty());
        QVERIFY(!cfg.exists());
    }

    // One save has two results: the store gets the characters as typed, while some of the shared
    // values in env.g get the numbers made from them.
    void doneSavesTextsAsTypedAndRefreshesSharedValues()
    {
        TestEnvironment env;
        // Stored beforehand to show that Done leaves the line graph's key as it is.
        env.store(key(Setting::ShowGraph), QStringLiteral("1"));
        // The first three shared values start from numbers that the save below does not give, so a
        // match afterwards proves a refresh. iMeterRight is the opposite case: it has to keep its
        // 7, since Done does not carry that option over.
        env.g.iMessageTransparency = 99;
        env.g.iFlashMessage = 0;
        env.g.iFadeMeter = 0;
        env.g.iMeterRight = 7;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });

        cfg->chkDisplayCritical->setChecked(true);
        cfg->chkFlashMessage->setChecked(true);
        cfg->chkFade->setChecked(true);
        cfg->txtDisplayDuration->setText(QStringLiteral("5.5"));
        // A leading blank and an exponent are both fine in a number field: " 5" counts as 5 and
        // "2e1" as 20, inside the range of 0 to 100.
        cfg->txtFullLevel->setText(QStringLiteral(" 5"));
        cfg->txtCriticalLevel->setText(QStringLiteral("2e1"));
        cfg->txtDisplayTransparency->setText(QStringLiteral("24.5"));
        cfg->txtColChargeOut->setText(QStringLiteral("A0b0C0"));
        // A click on the button and not a call of its handler, so the connection between the two
        // is tested as well.
        QTest::mouseClick(cfg->cmdDone, Qt::LeftButton);

        QCOMPARE(env.stored(key(Setting::DisplayCritical)), QStringLiteral("1"));
        QCOMPARE(env.stored(key(Setting::FlashMessage)), QStringLiteral("1"));
        QCOMPARE(env.stored(key(Setting::FadeMeter)), QStringLiteral("1"));
        QCOMPARE(env.stored(key(Setting::DisplaySwitch)), QStringLiteral("0"));
        QCOMPARE(env.stored(key(Setting::DisplayDuration)), QStringLiteral("5.5"));
        QCOMPARE(env.stored(key(Setting::BatteryFull)), QStringLiteral(" 5"));
        QCOMPARE(env.stored(key(Setting::BatteryCritical)), QStringLiteral("2e1"));
        QCOMPARE(env.stored(key(Setting::MessageTransparency)), QStringLiteral("24.5"));
        QCOMPARE(env.stored(key(Setting::ColourChargeOutline)), QStringLiteral("A0b0C0"));
        QCOMPARE(env.stored(key(Setting::ShowGraph)), QStringLiteral("1"));

        // 24.5 rounds to the even neighbour.
        QCOMPARE(env.g.iMessageTransparency, qint16(24));
        QCOMPARE(env.g.iFlashMessage, qint16(1));
        QCOMPARE(env.g.iFadeMeter, qint16(1));
        QCOMPARE(env.g.iMeterRight, qint16(7));
        QVERIFY(!cfg.exists());
    }

    // The key goes to a text box and not to the button, so the dialog itself has to treat Return
    // as Done.
    void enterPressesDone()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg->txtDisplayDuration->setText(QStringLiteral("8"));
        QTest::keyClick(cfg->txtDisplayDuration, Qt::Key_Return);
        QCOMPARE(env.stored(key(Setting::DisplayDuration)), QStringLiteral("8"));
        QVERIFY(!cfg.exists());
    }

    void closingWithoutDoneWritesNothing_data()
    {
        // The word in the row picks the branch of the test below; an unknown word would fall
        // through to closing the window.
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("unloaded") << "unload";
        QTest::newRow("window closed") << "close";
    }

    // Edits a box and a number that both have a shared value, so that a leak into either the store
    // or env.g would be seen.
    void closingWithoutDoneWritesNothing()
    {
        QFETCH(QString, how);
        TestEnvironment env;
        env.g.iFlashMessage = 0;
        env.g.iMessageTransparency = 50;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        // Valid until the dialog closes. After that the test asks cfg and env and leaves this
        // pointer alone.
        frmConfig *dialog = cfg.get();
        // Shown first, so that Escape and close() meet an open window as they would for a user.
        dialog->Show();
        dialog->chkFlashMessage->setChecked(true);
        dialog->txtDisplayTransparency->setText(QStringLiteral("10"));

        if (how == QLatin1String("escape"))
            QTest::keyClick(dialog->txtDisplayTransparency, Qt::Key_Escape);
        else if (how == QLatin1String("unload"))
            dialog->Unload();
        else
            dialog->close();

        QVERIFY(!cfg.exists());
        QVERIFY(storeIsEmpty(env));
        QCOMPARE(env.g.iFlashMessage, qint16(0));
        QCOMPARE(env.g.iMessageTransparency, qint16(50));
    }

    // A row gives the object name of a box, the text typed into it and the field name the message
    // has to quote.
    void refusedInput_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fieldName");

        // The labels in the dialog end in a colon, as accessibleNames_data() has them; the
        // messages quote them without it.
        const QString duration = QStringLiteral("Duration to display a message");
        const QString transparency = QStringLiteral("Message transparency");
        const QString critical = QStringLiteral("Battery Critical Level");
        const QString full = QStringLiteral("Battery Effectively Full Above");
        QTest::newRow("duration: letters") << "txtDisplayDuration"
                                           << "abc" << duration;
        QTest::newRow("duration: empty") << "txtDisplayDuration"
                                         << "" << duration;
        QTest::newRow("duration: beyond 16 bits") << "txtDisplayDuration"
                                                  << "70000" << duration;
        QTest::newRow("duration: negative") << "txtDisplayDuration"
                                            << "-5" << duration;
        QTest::newRow("duration: 0") << "txtDisplayDuration"
                                     << "0" << duration;
        // 0.5 lies halfway and goes to the even neighbour 0, below the lowest duration of 1. The
        // 0.6 in acceptedInput_data() rounds to 1 and passes.
        QTest::newRow("duration: rounds onto 0") << "txtDisplayDuration"
                                                 << "0.5" << duration;
        QTest::newRow("transparency: 500") << "txtDisplayTransparency"
                                           << "500" << transparency;
        QTest::newRow("transparency: below 0") << "txtDisplayTransparency"
                                               << "-1" << transparency;
        // The range is applied after rounding here: 100.6 becomes 101 and is refused, while 100.4
        // becomes 100 and is accepted.
        QTest::newRow("transparency: rounds past 100") << "txtDisplayTransparency"
                                                       << "100.6" << transparency;
        QTest::newRow("critical level: 150") << "txtCriticalLevel"
                                             << "150" << critical;
        // -20 written with an exponent; what counts is the value and not the look of the text.
        QTest::newRow("critical level: below 0") << "txtCriticalLevel"
                                                 << "-2e1" << critical;
        QTest::newRow("full level: -20") << "txtFullLevel"
                                         << "-20" << full;
        // This level may be a fraction and is not rounded first. Rounded to the even neighbour,
        // 100.5 would become 100 and pass, yet it has to be refused.
        QTest::newRow("full level: past 100") << "txtFullLevel"
                                              << "100.5" << full;
        // The largest double is about 1.8e308, so this text has no finite value. It has to end in
        // the same refusal as letters do.
        QTest::newRow("full level: beyond a double") << "txtFullLevel"
                                                     << "1e999" << full;
        QTest::newRow("transparency: letters") << "txtDisplayTransparency"
                                               << "abc" << transparency;
        QTest::newRow("transparency: empty") << "txtDisplayTransparency"
                                             << "" << transparency;
        QTest::newRow("critical level: letters") << "txtCriticalLevel"
                                                 << "abc" << critical;
        QTest::newRow("critical level: empty") << "txtCriticalLevel"
                                               << "" << critical;
        QTest::newRow("full level: letters") << "txtFullLevel"
                                             << "abc" << full;
        QTest::newRow("full level: empty") << "txtFullLevel"
                                           << "" << full;
        // The labels of the colour fields occur in both colour groups, so the message has to name
        // the group as well.
        QTest::newRow("drain colour: five digits") << "txtColDrainBg"
                                                   << "12345"
                                                   << "Colours - Battery Drain: Background";
        QTest::newRow("charge colour: not hexadecimal") << "txtColChargeTxt"
                                                        << "gg0000"
                                                        << "Colours - Charging: Text";
        // A leading blank, which a number field accepts, is refused in a colour field.
        QTest::newRow("charge colour: blank around") << "txtColChargeFill"
                                                     << " 00ff00"
                                                     << "Colours - Charging: Graph fill";
    }

    // A refusal has to be complete: one message, nothing stored, no shared value changed, the
    // dialog open, and the focus in the offending box with its text as typed. The same dialog must
    // then still be able to save.
    void refusedInput()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, fieldName);
        TestEnvironment env;
        env.g.iMessageTransparency = 50;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        // A misspelt object name in a row gives null, which the check below reports before the box
        // is used.
        auto *box = cfg->findChild<TextBox *>(control);
        QVERIFY(box);
        // Another edit, which must not be saved either.
        cfg->chkMeterRight->setChecked(true);
        box->setText(text);

        cfg->cmdDone_Click();

        QVERIFY(cfg.exists());
        QVERIFY(storeIsEmpty(env));
        QCOMPARE(env.g.iMessageTransparency, qint16(50));
        // Asks the dialog and not the application, because a dialog remembers its focused child
        // even when its window is not active.
        QCOMPARE(cfg->focusWidget(), box);
        QCOMPARE(box->Text(), text);
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        // Searched for together with its quotation marks, so that a longer name containing this
        // one does not match.
        QVERIFY2(env.dialogs.messageBoxes[0].text.contains(u'"' + fieldName + u'"'),
            qPrintable(env.dialogs.messageBoxes[0].text));
        QCOMPARE(env.dialogs.messageBoxes[0].title, QStringLiteral("Ampelle"));

        // Once the field is put right, Done saves and closes.
        box->setText(
            box->font().family() == QStringLiteral("Courier New") ? QStringLiteral("00aa00") : QStringLiteral("12"));
        // The text just set depends on the font: a box in Courier New is a colour box and gets
        // 00aa00, another gets 12, which lies both in 1 to 32767 and in 0 to 100.
        cfg->cmdDone_Click();
        QVERIFY(!cfg.exists());
        // The edit held back by the refusal is saved along with the corrected field.
        QCOMPARE(env.stored(key(Setting::MeterRight)), QStringLiteral("1"));
    }

    // The refusal names the field and the numbers it takes, in one
    // sentence, for letters as for a number out of range.
    void refusalNamesTheRange_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("duration: letters")
            << "txtDisplayDuration"
            << "abc"
            << "Please enter a number from 1 to 32767 for \"Duration to display a message\".";
        QTest::newRow("duration: -5") << "txtDisplayDuration"
                                      << "-5"
                                      << "Please enter a number from 1 to 32767 for \"Duration to display a message\".";
        QTest::newRow("transparency: 500") << "txtDisplayTransparency"
                                           << "500"
                                           << "Please enter a number from 0 to 100 for \"Message transparency\".";
        // A five followed by the letter O, which is easily taken for 50.
        QTest::newRow("transparency: letters") << "txtDisplayTransparency"
                                               << "5O"
                                               << "Please enter a number from 0 to 100 for \"Message transparency\".";
        QTest::newRow("critical level: 150") << "txtCriticalLevel"
                                             << "150"
                                             << "Please enter a number from 0 to 100 for \"Battery Critical Level\".";
        QTest::newRow("full level: -20")
            << "txtFullLevel"
            << "-20"
            << "Please enter a number from 0 to 100 for \"Battery Effectively Full Above\".";
        // A comma is not read as the decimal sign: 97,5 is refused, while 97.5 with a point is
        // accepted.
        QTest::newRow("full level: a decimal comma")
            << "txtFullLevel"
            << "97,5"
            << "Please enter a number from 0 to 100 for \"Battery Effectively Full Above\".";
    }

    void refusalNamesTheRange()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg->findChild<TextBox *>(control)->setText(text);
        cfg->cmdDone_Click();
        QVERIFY(cfg.exists());
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        // Compares the whole sentence with the column of the current row, where refusedInput()
        // looks for the field name alone.
        QTEST(env.dialogs.messageBoxes[0].text, "refusal");
    }

    // There is no column for a result: a row passes if Done closes the dialog without a message
    // and something has been stored.
    void acceptedInput_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");

        QTest::newRow("duration: rounds onto 1") << "txtDisplayDuration"
                                                 << "0.6";
        // The highest signed 16-bit number; 32768 would no longer fit.
        QTest::newRow("duration: the longest") << "txtDisplayDuration"
                                               << "32767";
        QTest::newRow("transparency: rounds onto the highest") << "txtDisplayTransparency"
                                                               << "100.4";
        QTest::newRow("transparency: opaque") << "txtDisplayTransparency"
                                              << "0";
        QTest::newRow("full level: a fraction") << "txtFullLevel"
                                                << "97.5";
        QTest::newRow("full level: 100") << "txtFullLevel"
                                         << "100";
        QTest::newRow("critical level: 0") << "txtCriticalLevel"
                                           << "0";
        // 1e1 is 10, well inside 0 to 100.
        QTest::newRow("critical level: exponent") << "txtCriticalLevel"
                                                  << "1e1";
        QTest::newRow("colour: upper case") << "txtColDrainOut"
                                            << "ABCDEF";
    }

    void acceptedInput()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg->findChild<TextBox *>(control)->setText(text);
        cfg->cmdDone_Click();
        QVERIFY(env.dialogs.messageBoxes.isEmpty());
        QVERIFY(!cfg.exists());
        // Shows that the dialog closed because it saved, and not as if it had been abandoned.
        QVERIFY(!storeIsEmpty(env));
    }

    // The first row fails in the file-backed store itself, the other two in a RefusingStore, once
    // before the writes and once after them.
    void storeThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("settings file is a folder") << "folder";
        QTest::newRow("checked store refuses") << "canWrite";
        QTest::newRow("flush fails") << "flush";
    }

    void storeThatCannotBeWritten()
    {
        QFETCH(QString, failure);
        TestEnvironment env;
        env.g.iFadeMeter = 0;
        // Taken out of the host but kept alive here, because RefusingStore reads through it and
        // env gets it back at the end.
        std::unique_ptr<SettingsStore> original = std::move(env.host.os.settings);
        QTemporaryDir blocked;
        if (failure == QLatin1String("folder")) {
            // Where the settings file should be stands a folder, which even
            // root cannot open as a file.
            QVERIFY(QDir(blocked.path()).mkdir(QString::fromLatin1(kSettingsApp) + QStringLiteral(".conf")));
            // The folder made above has to bear the very name this store gives its file; under
            // another name nothing would be in the way and the save would succeed.
            env.host.os.settings = std::make_unique<QSettingsStore>(blocked.path());
        } else {
            env.host.os.settings = std::make_unique<RefusingStore>(*original,
                failure == QLatin1String("flush") ? RefusingStore::Refuses::Flush : RefusingStore::Refuses::CanWrite);
        }

        {
            // The surrounding braces end the dialog before the failing store is replaced further
            // down.
            FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
            cfg->chkFade->setChecked(true);
            cfg->txtFullLevel->setText(QStringLiteral("90"));
            cfg->cmdDone_Click();

            QVERIFY(cfg.exists());
            // One message for the whole save, however many writes were tried.
            QCOMPARE(env.dialogs.messageBoxes.size(), 1);
            QVERIFY2(env.dialogs.messageBoxes[0].text.startsWith(QStringLiteral("Unable to save the settings")),
                qPrintable(env.dialogs.messageBoxes[0].text));
            QCOMPARE(env.dialogs.messageBoxes[0].title, QStringLiteral("Ampelle"));
            // The edits are still there to try again.
            QVERIFY(cfg->chkFade->isChecked());
            QCOMPARE(cfg->txtFullLevel->Text(), QStringLiteral("90"));
            // A shared value may change after a successful save, but not after this one, although
            // the box is ticked.
            QCOMPARE(env.g.iFadeMeter, qint16(0));
            // The cast gives null for the folder row, whose store keeps no count. When the flush
            // fails, all 26 writes have been tried; when canWrite() refuses, there must be none.
            if (auto *refusing = dynamic_cast<RefusingStore *>(env.host.os.settings.get()))
                // The designed eighteen and the eight options of the group below them.
                QCOMPARE(refusing->saves, failure == QLatin1String("flush") ? 18 + 8 : 0);
        }
        // Gives env its own store back and destroys the failing one. No dialog is left by now that
        // could still use that.
        env.host.os.settings = std::move(original);
    }

#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
    // A save the disk has no room for is reported once and keeps the dialog
    // open; with room again the next Done saves and closes.
    void doneAfterFailedSave()
    {
        // A stored 97 and a typed 90 make it plain which of the two the file holds at each point.
        TestEnvironment env;
        env.store(key(Setting::BatteryFull), QStringLiteral("97"));
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg->txtFullLevel->setText(QStringLiteral("90"));
        {
            // The disk counts as full for as long as this object lives. The braces end that before
            // the store is read and Done is tried again.
            test::FullDisk full;
            cfg->cmdDone_Click();
        }
        QVERIFY(cfg.exists());
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        // The failed save has neither replaced nor damaged what was stored before.
        QCOMPARE(env.stored(key(Setting::BatteryFull)), QStringLiteral("97"));

        // Nothing is typed again, so the edit has to have survived the failure in the dialog.
        cfg->cmdDone_Click();
        QVERIFY(!cfg.exists());
        // Still the message of the first attempt; the second one adds none.
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        QCOMPARE(env.stored(key(Setting::BatteryFull)), QStringLiteral("90"));
        // This key did not exist before and its box was not touched, so the later save has written
        // the full set and not just the changed field.
        QCOMPARE(env.stored(key(Setting::MeterRight)), QStringLiteral("0"));
    }
#endif

#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
    // Escape after a failed save: the edits are gone for good. A later write
    // of another key carries none of them, the dialog opened again shows
    // what is stored, and its Done saves and closes.
    void escapeAfterFailedSave()
    {
        TestEnvironment env;
        env.store(key(Setting::BatteryFull), QStringLiteral("97"));
        {
            FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
            frmConfig *dialog = cfg.get();
            dialog->Show();
            dialog->txtFullLevel->setText(QStringLiteral("90"));
            dialog->chkMeterRight->setChecked(true);
            {
                // Lifted again at the closing brace, so that Escape and the writes after it find
                // room on the disk.
                test::FullDisk full;
                dialog->cmdDone_Click();
            }
            QVERIFY(cfg.exists());
            QTest::keyClick(dialog->txtFullLevel, Qt::Key_Escape);
            QVERIFY(!cfg.exists());
        }
        // A write of an unrelated key. Had the failed save left anything waiting in the store, it
        // would reach the file together with this one.
        env.store(key(Setting::ShowGraph), QStringLiteral("1"));
        QCOMPARE(env.stored(key(Setting::BatteryFull)), QStringLiteral("97"));
        // The key has to be absent, not 0: it was not stored before, and the ticked box was given
        // up.
        QCOMPARE(env.stored(key(Setting::MeterRight)), std::nullopt);

        // A second holder makes a new dialog, which loads from the store and knows nothing of the
        // abandoned edits.
        FormHolder<frmConfig> again([&] { return new frmConfig(env.g); });
        QCOMPARE(again->txtFullLevel->Text(), QStringLiteral("97"));
        QVERIFY(!again->chkMeterRight->isChecked());
        again->txtCriticalLevel->setText(QStringLiteral("12"));
        again->cmdDone_Click();
        QVERIFY(!again.exists());
        // This one message stems from the first dialog; the second has saved without any.
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        QCOMPARE(env.stored(key(Setting::BatteryCritical)), QStringLiteral("12"));
        QCOMPARE(env.stored(key(Setting::BatteryFull)), QStringLiteral("97"));
        // The new dialog wrote its full set, so the key now exists with the 0 of a clear box and
        // not the 1 that was abandoned.
        QCOMPARE(env.stored(key(Setting::MeterRight)), QStringLiteral("0"));
    }
#endif

    void versionLabel()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        // Put together from the version constants, so a new version number needs no edit here.
        QCOMPARE(cfg->lblVersion->Caption(),
            QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
        // alignment() also carries the vertical part, hence a test of one bit and not for
        // equality.
        QVERIFY(cfg->lblVersion->alignment() & Qt::AlignRight);
    }

    void window()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        frmConfig *dialog = cfg.get();
        dialog->Show();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Ampelle - Settings"));
        // The designed 657 x 376, grown by the group of further options below.
        QCOMPARE(dialog->size(), QSize(657, 501));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const Qt::WindowFlags flags = dialog->windowFlags();
        // Qt::Tool shares its bits with other window types such as Dialog and Popup, so the type
        // is cut out with the mask and compared as a whole.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowTitleHint);
        // A title bar without buttons: Done and Escape are the ways out that the dialog itself
        // offers.
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
        // Centred: the client area splits the screen evenly.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect client = dialog->geometry();
        // Doubling avoids halves. On a screen 1920 wide the even gap beside 657 would be 631.5; at
        // x = 631 the sum is 1262 + 657 - 1920 = -1, which the tolerance of 1 allows. Subtracting
        // the screen's own x and y keeps this right when its corner is not at 0.
        QVERIFY(qAbs(2 * (client.x() - screen.x()) + client.width() - screen.width()) <= 1);
        QVERIFY(qAbs(2 * (client.y() - screen.y()) + client.height() - screen.height()) <= 1);

        // Only the colour boxes use the fixed-pitch face.
        for (Setting id : dialogSettings()) {
            QWidget *control = controlFor(dialog, id).text;
            if (!control)
                control = controlFor(dialog, id).check;
            const bool colour = QString::fromLatin1(storedSetting(id).key).startsWith(QStringLiteral("Colour"));
            // Compares two truth values and so checks both directions: colour boxes have the face
            // and the other controls do not.
            QCOMPARE(control->font().family() == QStringLiteral("Courier New"), colour);
            // family() repeats the name asked for. QFontInfo describes the font really found,
            // which may be a substitute where Courier New is not installed.
            if (colour)
                QVERIFY(QFontInfo(control->font()).fixedPitch());
        }

        QCOMPARE(dialog->chkDisableTrans->toolTip(),
            QStringLiteral("This will make the meter always visible with no transparency"));
        QVERIFY(dialog->chkFade->toolTip().isEmpty());
        QVERIFY(dialog->chkMeterRight->toolTip().isEmpty());
        QCOMPARE(dialog->Image1->toolTip(), QStringLiteral("Click to show your support!"));
        QCOMPARE(dialog->Image1->Picture().size(), QSize(62, 31));
        QCOMPARE(dialog->Label8->Caption(), QString::fromLatin1(kProductWebSite));

        // A text box lies over the label that reaches under it.
        const QWidgetList frameChildren = [&] {
            QWidgetList list;
            // children() can also hold objects that are not widgets; the cast leaves them out and
            // keeps the order of the rest.
            for (QObject *o : dialog->Frame1->children()) {
                if (auto *w = qobject_cast<QWidget *>(o))
                    list.append(w);
            }
            return list;
        }();
        // Because the two overlap, their order matters: Qt paints later siblings over earlier
        // ones, so the box has to come after the label or its text would be covered.
        QVERIFY(dialog->Label5->geometry().intersects(dialog->txtDisplayDuration->geometry()));
        QVERIFY(frameChildren.indexOf(dialog->txtDisplayDuration) > frameChildren.indexOf(dialog->Label5));
    }

    void focusOrder()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        frmConfig *dialog = cfg.get();
        dialog->Show();
        dialog->activateWindow();
        // The window system grants activation in its own time, and until then the application has
        // no focused widget for the loop below to start from.
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        // Top to bottom, left to right: each group read whole where it
        // stands, the three groups of the first line, then the line of the
        // thresholds, the bar graph and Done, then the group below.
        const QStringList expected{"chkDisplaySwitch", "chkDisplayCritical", "chkFlashMessage", "txtDisplayDuration",
            "txtDisplayTransparency", "txtColDrainBg", "txtColDrainOut", "txtColDrainFill", "txtColDrainTxt",
            "txtColChargeBg", "txtColChargeOut", "txtColChargeFill", "txtColChargeTxt", "txtCriticalLevel",
            "txtFullLevel", "chkDisableTrans", "chkFade", "chkMeterRight", "cmdDone", "chkTrayLevel", "chkChargedNote",
            "cboCriticalAction", "txtCriticalCommand", "txtCriticalActionLevel", "txtCriticalDelay", "chkDeviceWarning",
            "txtDeviceLowLevel"};
        QStringList visited;
        // One round more than there are controls: 27 names give 28 visits, the last of which has
        // to be the first control again.
        for (int i = 0; i <= expected.size(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            visited.append(focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Round the whole order and back to its start.
        QCOMPARE(visited, expected + QStringList{expected.first()});

        // Every control that takes Tab is in the order, and within a group
        // each next control stands lower, or on the same line further right.
        QStringList tabbed;
        // StrongFocus and WheelFocus contain the bit of TabFocus, so the masked comparison catches
        // them too and leaves out controls that take the focus by click alone.
        for (const QWidget *w : dialog->findChildren<QWidget *>())
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                tabbed.append(w->objectName());
        // Both lists are sorted because findChildren() follows the object tree and not the focus
        // order. A control that takes Tab but was not added to the expected order makes this fail.
        tabbed.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(tabbed, sorted);
        for (qsizetype i = 1; i < expected.size(); ++i) {
            const QWidget *a = dialog->findChild<QWidget *>(expected[i - 1]);
            const QWidget *b = dialog->findChild<QWidget *>(expected[i]);
            // geometry() is relative to the parent, so positions can be compared between siblings
            // but not across groups.
            if (a->parentWidget() != b->parentWidget())
                continue;
            const QRect ra = a->geometry(), rb = b->geometry();
            // Two controls share a line when their middles are less than half the smaller height
            // apart. With heights of 20 and 24 and middles 3 apart, 3 is less than 10, so they do.
            const bool sameLine = std::abs(ra.center().y() - rb.center().y()) < std::min(ra.height(), rb.height()) / 2;
            QVERIFY2(sameLine ? rb.left() > ra.right() : rb.top() > ra.top(),
                qPrintable(expected[i - 1] + QStringLiteral(" before ") + expected[i]));
        }
    }

    // What a screen reader reads for each field: its label, and the unit
    // after it where there is one.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        QTest::newRow("duration") << "txtDisplayDuration"
                                  << "Duration to display a message:"
                                  << "sec";
        QTest::newRow("transparency") << "txtDisplayTransparency"
                                      << "Message transparency:"
                                      << "%";
        QTest::newRow("critical level") << "txtCriticalLevel"
                                        << "Battery Critical Level:"
                                        << "%";
        QTest::newRow("full level") << "txtFullLevel"
                                    << "Battery Effectively Full Above:"
                                    << "%";
        // Builds the object names from parts, so "Drain" and "Bg" give txtColDrainBg. Two sets of
        // four fields make eight rows, and the set in the row name keeps them apart.
        for (const char *set : {"Drain", "Charge"}) {
            const QString prefix = QStringLiteral("txtCol") + QLatin1String(set);
            QTest::addRow("%s background", set) << prefix + "Bg"
                                                << "Background:"
                                                << "";
            QTest::addRow("%s outline", set) << prefix + "Out"
                                             << "Graph outline:"
                                             << "";
            QTest::addRow("%s fill", set) << prefix + "Fill"
                                          << "Graph fill:"
                                          << "";
            QTest::addRow("%s text", set) << prefix + "Txt"
                                          << "Text:"
                                          << "";
        }
        QTest::newRow("critical action") << "cboCriticalAction"
                                         << "Critical battery action:"
                                         << "";
        QTest::newRow("action level") << "txtCriticalActionLevel"
                                      << "Act at or below:"
                                      << "%";
        QTest::newRow("warning time") << "txtCriticalDelay"
                                      << "Warn for:"
                                      << "sec";
        QTest::newRow("command") << "txtCriticalCommand"
                                 << "Command:"
                                 << "";
        // The picture has no unit after it; its description is the same text as the tooltip
        // checked in window().
        QTest::newRow("donation picture") << "Image1"
                                          << "Donate"
                                          << "Click to show your support!";
    }

    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg.get()->Show();
        QWidget *w = cfg.get()->findChild<QWidget *>(control);
        QVERIFY(w);
        // Qt keeps ownership of the interface, so the test must not delete it.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(w);
        QVERIFY(read);
        // A drop-down is read as its choice on Linux, its label through
        // the relation below; every other control by its own name.
#ifdef Q_OS_UNIX
        const bool dropDown = qobject_cast<QComboBox *>(w);
#else
        const bool dropDown = false;
#endif
        // "None" is the choice the drop-down stands on when nothing is stored. Its label is still
        // checked, through the relations below.
        QCOMPARE(read->text(QAccessible::Name), dropDown ? QStringLiteral("None") : name);
        QCOMPARE(read->text(QAccessible::Description), description);
        // Its label, then its group, are related to it as what labels it.
        QStringList labels;
        // The filter keeps the relations in which the other object labels this one, and the order
        // in which they come is part of the check.
        for (const auto &[other, relation] : read->relations(QAccessible::Label))
            labels.append(other->text(QAccessible::Name));
        // A control standing directly in a group box has two labels, its own first and then the
        // title of the group; one outside a group has none.
        if (auto *group = qobject_cast<QGroupBox *>(w->parentWidget()))
            QCOMPARE(labels, (QStringList{name, group->title()}));
        else
            QCOMPARE(labels, QStringList());
    }

    void openingPages_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        QTest::newRow("donation picture") << "Image1" << QString::fromLatin1(kDonationPage);
        QTest::newRow("web-site address") << "Label8" << QString::fromLatin1(kProductWebSite);
    }

    // Clicks the same link twice, first with an opener that works and then with one that fails.
    // Both times the hourglass has to be gone afterwards and the dialog still open.
    void openingPages()
    {
        QFETCH(QString, control);
        QFETCH(QString, address);
        TestEnvironment env;
        // Taken out of the host but kept alive here, since the watcher passes its calls on to it.
        std::unique_ptr<UrlShell> fake = std::move(env.host.urls);
        auto watching = std::make_unique<PointerWatchingShell>(*fake, env.urls);
        // Bound before the move below, which leaves watching empty while the shell itself stays
        // where it is.
        PointerWatchingShell &watcher = *watching;
        env.host.urls = std::move(watching);
        {
            FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
            auto *link = cfg->findChild<QWidget *>(control);
            QVERIFY(link);

            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(env.urls.opened, QStringList{address});
            // Exactly one entry: one click leads to one call, and the hourglass was showing while
            // it ran.
            QCOMPARE(watcher.pointers, QList<int>{int(Qt::WaitCursor)});
            QCOMPARE(watcher.calls[0].operation, QStringLiteral("open"));
            QVERIFY(watcher.calls[0].parameters.isEmpty());
            QVERIFY(watcher.calls[0].directory.isEmpty());
            QCOMPARE(watcher.calls[0].showCommand, 1);
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
            QVERIFY(env.dialogs.messageBoxes.isEmpty());

            // From here on the opener fails, so the same click has to end in a message that gives
            // the address, the description and the number of the error.
            env.urls.failWith = Error(kErrDeviceUnavailable, "Device unavailable");
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(env.dialogs.messageBoxes.size(), 1);
            QCOMPARE(env.dialogs.messageBoxes[0].text,
                QStringLiteral("Unable to load '") + address + QStringLiteral("' : Device unavailable (Error 68)"));
            QCOMPARE(env.dialogs.messageBoxes[0].title, QStringLiteral("Ampelle"));
            // The hourglass has to be taken down on the failing path as well.
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
            // Opening a page leaves the dialog open.
            QVERIFY(cfg.exists());
        }
        // Destroys the watching shell, so watcher must not be used after this line. The dialog
        // that opened pages through it has already gone.
        env.host.urls = std::move(fake);
    }

    void pointerOverLinks()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        // A braced list in a range-based for needs a single element type, hence the casts to
        // QWidget *.
        for (QWidget *link : {static_cast<QWidget *>(cfg->Image1), static_cast<QWidget *>(cfg->Label8)}) {
            // Qt sets this attribute when a widget is given a pointer of its own. Clear before the
            // move and set after it, it shows that the dialog assigns the pointer on movement and
            // not when it is built.
            QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
            sendMouseMove(link);
            QVERIFY(link->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(link->cursor().shape(), Qt::WhatsThisCursor);
        }
        // Another label has to be unaffected by the moves over the two links.
        QVERIFY(!cfg->Label7->testAttribute(Qt::WA_SetCursor));
        QVERIFY(env.urls.opened.isEmpty());
    }
};

// Creates the QApplication that widgets need. The generated .moc is included after it because the
// class with Q_OBJECT stands in this source and not in a header.
QTEST_MAIN(TestFrmConfig)
#include "tst_frmConfig.moc"
