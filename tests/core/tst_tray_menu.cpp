/*
 * Drives the meter window as the tray would and checks what its menu commands do. Tray events
 * arrive through Form_MouseMove with the message number packed into x, so the cases call it
 * directly and then look at the window's visibility, its requests to come to the front and the
 * menus popped up. Input boxes are answered from a queue filled beforehand. An open menu or
 * settings dialog runs a nested event loop that blocks the test; a zero-delay timer queued before
 * the call does the work inside that loop and has to close the menu or dialog so that the call
 * returns.
 */
#include "core/frmMeter.h"
#include "forms/form_holder.h"
#include "forms/tray_shell.h"
#include "settings/frmConfig.h"
#include "splash/frmSplash.h"
#include "state/settings_keys.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace ampelle;
using ampelle::test::TestEnvironment;

// Lets a test column hold a cancelled input box, which has no value, apart from one answered with
// empty text.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QString key(Setting id)
{
    return QString::fromLatin1(storedSetting(id).key);
}

// Every in-memory copy of the settings, as text.
QStringList settingCopies(frmMeter &m, const Globals &g)
{
    const auto n = [](qint16 v) { return QString::number(v); };
    // The graph setting is read from the check mark of its menu item. One list lets two moments be
    // compared in a single QCOMPARE; a setting left out of it could change unnoticed in
    // settingsDialog.
    return {m.mPopLineGraph->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"), n(m.DisplaySwitch),
        n(m.DisplayCritical), m.DisplayDuration, m.BatteryFull, m.BatteryCritical, n(g.iFlashMessage),
        n(g.iMessageTransparency), m.ColourDrainBackground, m.ColourDrainOutline, m.ColourDrainFill, m.ColourDrainText,
        m.ColourChargeBackground, m.ColourChargeOutline, m.ColourChargeFill, m.ColourChargeText,
        n(m.DisableTransparency), n(g.iFadeMeter), n(g.iMeterRight)};
}

// The menu's captions in order, "-" for a separator.
QStringList captionsOf(const QMenu *menu)
{
    QStringList captions;
    // QAction::text() keeps the & that marks the shortcut letter, so the expected captions carry
    // it too.
    for (const QAction *action : menu->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// The order counts: exportedMenu uses a caption's index here as the index of the action, and reads
// the graph item at 2.
const QStringList kMenuCaptions{"&Settings", "About", "Show Line Graph", "-", "E&xit", "Debug - Set Percentage"};

} // namespace

class TestTrayMenu : public QObject {
    Q_OBJECT

private slots:
    void messageNumber_data()
    {
        // A twips value is divided by 15 before rounding: 7702.5 / 15 = 513.5. Halves go to the
        // even neighbour, so 513.5 and 514.5 both give 514, while 7702.4 / 15 is about 513.49 and
        // gives 513. With pixels true, x is the number itself.
        QTest::addColumn<float>("x");
        QTest::addColumn<bool>("pixels");
        QTest::addColumn<long>("n");

        QTest::newRow("twips: whole") << 7710.0f << false << 514L;
        QTest::newRow("twips: 513.5 rounds up to even") << 7702.5f << false << 514L;
        QTest::newRow("twips: 515.5 rounds up to even") << 7732.5f << false << 516L;
        QTest::newRow("twips: 516.5 rounds down to even") << 7747.5f << false << 516L;
        QTest::newRow("twips: just below a half") << 7702.4f << false << 513L;
        QTest::newRow("pixels: whole") << 517.0f << true << 517L;
        QTest::newRow("pixels: 514.5 rounds down to even") << 514.5f << true << 514L;
        QTest::newRow("pixels: 515.5 rounds up to even") << 515.5f << true << 516L;
        QTest::newRow("pixels: negative half") << -2.5f << true << -2L;
    }

    void messageNumber()
    {
        QFETCH(float, x);
        QFETCH(bool, pixels);
        QFETCH(long, n);
        QCOMPARE(frmMeter::TrayMessageNumber(x, pixels), n);
    }

    void trayMessages_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<QString>("action");

        // Packs a message number the way the handler expects it: at 15 twips a pixel,
        // WM_LBUTTONUP, 514, becomes 7710.
        const auto message = [](int n) { return float(n * kTwipsPerPixelX); };
        QTest::newRow("512 pointer moved") << message(WM_MOUSEMOVE) << "nothing";
        QTest::newRow("513 left pressed") << message(WM_LBUTTONDOWN) << "nothing";
        QTest::newRow("514 left released") << message(WM_LBUTTONUP) << "show";
        QTest::newRow("515 left double-click") << message(WM_LBUTTONDBLCLK) << "show";
        QTest::newRow("516 right pressed") << message(WM_RBUTTONDOWN) << "nothing";
        QTest::newRow("517 right released") << message(WM_RBUTTONUP) << "menu";
        QTest::newRow("518 right double-click") << message(WM_RBUTTONDBLCLK) << "nothing";
        QTest::newRow("513.5 rounds to 514") << 7702.5f << "show";
        QTest::newRow("515.5 rounds to 516") << 7732.5f << "nothing";
        // The status window's own pointer movement: its width is 4380 twips.
        QTest::newRow("pointer at the status window's right edge") << 4380.0f << "nothing";
        QTest::newRow("pointer at the status window's left edge") << 0.0f << "nothing";
    }

    void trayMessages()
    {
        QFETCH(float, x);
        QFETCH(QString, action);
        test::MeterFixture fx;
        // Minimised beforehand, so a show has to restore the state as well as make the window
        // visible; for the other messages the window must stay hidden and minimised.
        fx.main->setWindowState(Qt::WindowMinimized);

        fx.main->Form_MouseMove(0, 0, x, 300.0f);

        const bool shows = action == QLatin1String("show");
        const bool pops = action == QLatin1String("menu");
        QCOMPARE(fx.main->Visible(), shows);
        QCOMPARE(fx.main->windowState() == Qt::WindowNoState, shows);
        // Opening the menu also brings the window to the front, though it stays hidden.
        QCOMPARE(fx.env.screen.frontRequests(fx.main.get()), shows || pops ? 1 : 0);
        QCOMPARE(fx.env.trayArea.popups, pops ? QList<QMenu *>{fx.main->mPopupSys} : QList<QMenu *>{});
    }

    // A double click as the tray delivers it: the click of its first press,
    // then the double click; each brings the window up.
    void doubleClickShowsTheWindowEachTime()
    {
        test::MeterFixture fx;
        // The two presses do nothing; the release and the double click each ask for the front,
        // which makes 2.
        for (int n : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK})
            fx.main->Form_MouseMove(0, 0, float(n * kTwipsPerPixelX), 0.0f);
        QVERIFY(fx.main->Visible());
        QCOMPARE(fx.env.screen.frontRequests(fx.main.get()), 2);
    }

    // A left click on the icon brings the status window up, the next puts
    // it away; a double click always leaves it up, whichever state it found.
    void leftClicksOnTheIcon_data()
    {
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("frontRequests");

        // Hiding adds no front request, so the count is the number of times the window was brought
        // up plus the menu openings.
        QTest::newRow("one click shows it") << QList<int>{WM_LBUTTONDOWN, WM_LBUTTONUP} << true << 1;
        QTest::newRow("a second click hides it")
            << QList<int>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP} << false << 1;
        QTest::newRow("a third click shows it again")
            << QList<int>{WM_LBUTTONUP, WM_LBUTTONUP, WM_LBUTTONUP} << true << 2;
        // As Qt reports a double click: the first press's click, then the double click.
        QTest::newRow("a double click on the hidden window") << QList<int>{WM_LBUTTONUP, WM_LBUTTONDBLCLK} << true << 2;
        // The first click of the pair hides the window that was up, and the double click then has
        // to show it again: requests 1 and 2, with a hide between them.
        QTest::newRow("a double click on the shown window")
            << QList<int>{WM_LBUTTONUP, WM_LBUTTONUP, WM_LBUTTONDBLCLK} << true << 2;
        QTest::newRow("a click after a double click hides it")
            << QList<int>{WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP} << false << 2;
        QTest::newRow("two double clicks")
            << QList<int>{WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDBLCLK} << true << 3;
        // The right click asks for the front but leaves the window's visibility alone, so the next
        // left click still finds it shown and hides it.
        QTest::newRow("the menu between two clicks")
            << QList<int>{WM_LBUTTONUP, WM_RBUTTONUP, WM_LBUTTONUP} << false << 2;
    }

    void leftClicksOnTheIcon()
    {
        QFETCH(QList<int>, messages);
        QFETCH(bool, shown);
        QFETCH(int, frontRequests);
        test::MeterFixture fx;
        for (int n : messages)
            fx.main->Form_MouseMove(0, 0, float(n * kTwipsPerPixelX), 0.0f);
        QCOMPARE(fx.main->Visible(), shown);
        QCOMPARE(fx.env.screen.frontRequests(fx.main.get()), frontRequests);
        // Put away, it is only hidden: the program and its icon stay.
        QVERIFY(fx.env.endProgramCalls.isEmpty());
    }

    void minimisedStatusWindowComesBackOnAClick()
    {
        test::MeterFixture fx;
        fx.main->Form_MouseMove(0, 0, float(WM_LBUTTONUP * kTwipsPerPixelX), 0.0f);
        // A minimised window is still visible to Qt, so the click can't toggle on visibility
        // alone: it has to restore the window, with a second front request, instead of hiding it.
        fx.main->setWindowState(Qt::WindowMinimized);
        fx.main->Form_MouseMove(0, 0, float(WM_LBUTTONUP * kTwipsPerPixelX), 0.0f);
        QVERIFY(fx.main->Visible());
        QCOMPARE(fx.main->windowState(), Qt::WindowNoState);
        QCOMPARE(fx.env.screen.frontRequests(fx.main.get()), 2);
    }

    void escapePutsTheStatusWindowAway_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Escape hides it") << int(Qt::Key_Escape) << false;
        QTest::newRow("another key leaves it") << int(Qt::Key_Space) << true;
    }

    void escapePutsTheStatusWindowAway()
    {
        QFETCH(int, key);
        QFETCH(bool, shown);
        test::MeterFixture fx;
        // A tick with a reading runs first so that the tray has its icon, which is counted after
        // the key.
        fx.env.power.set(0, 80, 3600);
        fx.main->tim_check_system2_Timer();
        fx.main->Form_MouseMove(0, 0, float(WM_LBUTTONUP * kTwipsPerPixelX), 0.0f);
        QVERIFY(fx.main->Visible());

        QTest::keyClick(fx.main.get(), Qt::Key(key));

        QCOMPARE(fx.main->Visible(), shown);
        QVERIFY(fx.env.endProgramCalls.isEmpty());
        QCOMPARE(fx.env.trayArea.icons().size(), 1);
        // The next click brings it back.
        fx.main->Form_MouseMove(0, 0, float(WM_LBUTTONUP * kTwipsPerPixelX), 0.0f);
        // The click toggles: after Escape it shows the window; after Space, which left it up, it
        // hides it.
        QCOMPARE(fx.main->Visible(), !shown);
    }

    void menuOffersEveryCommand()
    {
        test::MeterFixture fx;
        for (QAction *action : fx.main->mPopupSys->actions()) {
            QVERIFY(action->isVisible());
            QVERIFY(action->isEnabled());
        }
        QCOMPARE(captionsOf(fx.main->mPopupSys), kMenuCaptions);
    }

    // Trays that show the icon's menu themselves (StatusNotifierItem hosts
    // reading the exported menu) get the same menu, and each item chosen
    // from it runs the same handler as from the popped-up menu.
    void exportedMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Settings opens the modal dialog") << "&Settings";
        QTest::newRow("About shows the About window") << "About";
        QTest::newRow("Show Line Graph toggles its mark and the setting") << "Show Line Graph";
        QTest::newRow("Exit ends the program with status 0") << "E&xit";
        QTest::newRow("Debug asks for a test percentage") << "Debug - Set Percentage";
    }

    void exportedMenu()
    {
        QFETCH(QString, item);
        test::MeterFixture fx;
        fx.env.power.set(0, 80, 3600);
        // Exit unloads the window, which stays in memory; through the holder
        // a later look would build a second one.
        frmMeter *main = fx.main.get();
        main->tim_check_system2_Timer();
        QCOMPARE(fx.env.trayArea.icons().size(), 1);
        QMenu *menu = fx.env.trayArea.icons().first()->menu;
        // The same QMenu object is offered to the tray and popped up by the program, so handlers,
        // captions and check marks can't drift apart.
        QCOMPARE(menu, main->mPopupSys);
        QCOMPARE(captionsOf(menu), kMenuCaptions);
        QAction *chosen = menu->actions().at(kMenuCaptions.indexOf(item));

        // The dialog runs modal; it is closed from inside its loop.
        bool dialogWasModal = false;
        if (item == QLatin1String("&Settings")) {
            // Queued before trigger(), which blocks while the dialog is open. The timer fires in
            // the dialog's own loop; existing() returns the dialog without building one, and
            // Unload() ends the loop.
            QTimer::singleShot(0, main, [&] {
                if (frmConfig *dialog = main->m_frmConfig.existing()) {
                    dialogWasModal = dialog->isVisible() && dialog->isModal();
                    dialog->Unload();
                }
            });
        }
        // Queued for every item, though only Debug asks for it; the count of input boxes below
        // shows that the others don't.
        fx.env.dialogs.answers.push_back(QStringLiteral("12"));
        chosen->trigger();

        QCOMPARE(dialogWasModal, item == QLatin1String("&Settings"));
        QCOMPARE(fx.env.g.bAboutMode, item == QLatin1String("About"));
        if (item == QLatin1String("About"))
            QVERIFY(main->m_frmSplash.existing() && main->m_frmSplash.existing()->Visible());
        QCOMPARE(main->mPopLineGraph->isChecked(), item == QLatin1String("Show Line Graph"));
        // A key that was never written counts as off, so value_or supplies the 0 for items that
        // don't touch the setting.
        QCOMPARE(fx.env.stored(key(Setting::ShowGraph)).value_or(QStringLiteral("0")),
            item == QLatin1String("Show Line Graph") ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(fx.env.endProgramCalls, item == QLatin1String("E&xit") ? QList<int>{0} : QList<int>{});
        QCOMPARE(fx.env.dialogs.inputBoxes.size(), item == QLatin1String("Debug - Set Percentage") ? 1 : 0);
        QCOMPARE(main->iDebugPercent, item == QLatin1String("Debug - Set Percentage") ? qint16(12) : qint16(-1));
        // Nothing was popped up by the program on top of the tray's own menu.
        QVERIFY(fx.env.trayArea.popups.isEmpty());

        if (item == QLatin1String("Show Line Graph")) {
            // Chosen again, the mark the tray shows goes off with the setting.
            chosen->trigger();
            QVERIFY(!menu->actions().at(2)->isChecked());
            QCOMPARE(fx.env.stored(key(Setting::ShowGraph)), QStringLiteral("0"));
        }
    }

    // On the X tray protocol Qt opens the offered menu itself on a right
    // press and then reports the click: the program waits for that menu
    // instead of opening it a second time at the pointer.
    void menuOpenedByTheTrayIsNotOpenedAgain()
    {
        test::MeterFixture fx;
        // Hands the request on to the real tray service, so its handling of a menu that is already
        // open is what gets tested.
        fx.env.trayArea.answerMenu = [](QMenu *menu) { QtTrayService().popUpMenu(menu); };
        QMenu *menu = fx.main->mPopupSys;
        // Opened away from the pointer, because a second opening at the pointer would then move
        // the menu and the positions compared below would differ.
        const QPoint openedAt = QCursor::pos() + QPoint(40, 30);
        menu->popup(openedAt);
        // Read back rather than taken from openedAt, because Qt may shift a menu to keep it on the
        // screen.
        const QPoint where = menu->pos();
        QPoint whileWaiting;
        bool openWhileWaiting = false;
        QTimer::singleShot(0, fx.main.get(), [&] {
            openWhileWaiting = menu->isVisible();
            whileWaiting = menu->pos();
            // Return triggers the active action, so the item has to be made active first; hide()
            // ends the wait even if the key did not close the menu.
            menu->setActiveAction(fx.main->mPopDebugPct);
            QTest::keyClick(menu, Qt::Key_Return);
            menu->hide();
        });
        fx.env.dialogs.answers.push_back(QStringLiteral("7"));
        // Returns once the menu has closed, so the values noted by the timer are ready to be
        // checked.
        fx.main->Form_MouseMove(0, 0, float(WM_RBUTTONUP * kTwipsPerPixelX), 0.0f);
        QVERIFY(openWhileWaiting);
        QCOMPARE(whileWaiting, where);
        // The handler of the item chosen from the tray's menu has run once.
        QCOMPARE(fx.env.dialogs.inputBoxes.size(), 1);
        QCOMPARE(fx.main->iDebugPercent, qint16(7));
    }

    void menuDismissedRunsNothing()
    {
        test::MeterFixture fx;
        // The real service pops the menu up.
        fx.env.trayArea.answerMenu = [](QMenu *menu) { QtTrayService().popUpMenu(menu); };
        bool wasOpen = false;
        QTimer::singleShot(0, fx.main.get(), [&] {
            // Noted inside the loop: without it, a menu that never opened would pass the checks
            // below just as well.
            wasOpen = fx.main->mPopupSys->isVisible();
            QTest::keyClick(fx.main->mPopupSys, Qt::Key_Escape);
            fx.main->mPopupSys->hide();
        });
        fx.main->Form_MouseMove(0, 0, float(WM_RBUTTONUP * kTwipsPerPixelX), 0.0f);
        QVERIFY(wasOpen);
        QVERIFY(!fx.main->mPopupSys->isVisible());
        QVERIFY(!fx.env.g.bAboutMode);
        QVERIFY(fx.env.endProgramCalls.isEmpty());
        QVERIFY(fx.env.dialogs.inputBoxes.isEmpty());
    }

    void menuItemChosenRunsItsHandler()
    {
        test::MeterFixture fx;
        fx.env.trayArea.answerMenu = [](QMenu *menu) { QtTrayService().popUpMenu(menu); };
        QTimer::singleShot(0, fx.main.get(), [&] {
            fx.main->mPopupSys->setActiveAction(fx.main->mPopDebugPct);
            QTest::keyClick(fx.main->mPopupSys, Qt::Key_Return);
            fx.main->mPopupSys->hide();
        });
        // The answer may be queued after the timer, as the timer can't fire until the next call
        // runs an event loop.
        fx.env.dialogs.answers.push_back(QStringLiteral("12"));
        fx.main->Form_MouseMove(0, 0, float(WM_RBUTTONUP * kTwipsPerPixelX), 0.0f);
        QCOMPARE(fx.env.dialogs.inputBoxes.size(), 1);
        QCOMPARE(fx.main->iDebugPercent, qint16(12));
    }

    void debugProposal_data()
    {
        QTest::addColumn<int>("debugPercent");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("proposed");

        // Only -1 means that no test percentage is set; -5 is negative too but is proposed as it
        // stands. The measured 80 differs from each set value, so a proposal taken from the wrong
        // one would be noticed.
        QTest::newRow("set to 37") << 37 << 80 << "37";
        QTest::newRow("set to -5") << -5 << 80 << "-5";
        QTest::newRow("set to 0") << 0 << 80 << "0";
        QTest::newRow("none: the shown percentage") << -1 << 64 << "64";
    }

    void debugProposal()
    {
        QFETCH(int, debugPercent);
        QFETCH(int, percent);
        QFETCH(QString, proposed);
        test::MeterFixture fx;
        fx.main->iDebugPercent = qint16(debugPercent);
        fx.env.g.iPercent = qint16(percent);

        fx.main->mPopDebugPct_Click();

        QCOMPARE(fx.env.dialogs.inputBoxes.size(), 1);
        QCOMPARE(fx.env.dialogs.inputBoxes[0].text, QStringLiteral("Enter percent remaining"));
        QCOMPARE(fx.env.dialogs.inputBoxes[0].title, QStringLiteral("Debug Percentage"));
        QCOMPARE(fx.env.dialogs.inputBoxes[0].defaultText, proposed);
    }

    void debugAnswer_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("debugPercent");
        QTest::addColumn<bool>("refused");

        // The test percentage is 37 before each answer.
        const auto text = [](const char *answer) { return std::optional<QString>(QString::fromLatin1(answer)); };
        QTest::newRow("0") << text("0") << 0 << false;
        QTest::newRow("100") << text("100") << 100 << false;
        // Rounding comes first and the range check after it: 2.5 goes to the even 2, 100.4 becomes
        // 100 and passes, 100.6 becomes 101 and is refused.
        QTest::newRow("2.5 rounds to even") << text("2.5") << 2 << false;
        QTest::newRow("100.4 rounds to 100") << text("100.4") << 100 << false;
        QTest::newRow("blanks around a number") << text(" 64 ") << 64 << false;
        QTest::newRow("empty clears it") << text("") << -1 << false;
        QTest::newRow("blanks clear it") << text("   ") << -1 << false;
        // Cancelling is a missing value, not empty text, but has the same effect: back to -1.
        QTest::newRow("cancelled clears it") << std::optional<QString>() << -1 << false;
        // Typing -1 is not a way to clear the test percentage, although -1 is the value that marks
        // it as cleared; the 37 stays.
        QTest::newRow("-1 refused") << text("-1") << 37 << true;
        QTest::newRow("101 refused") << text("101") << 37 << true;
        QTest::newRow("100.6 rounds to 101, refused") << text("100.6") << 37 << true;
        QTest::newRow("250 refused") << text("250") << 37 << true;
        QTest::newRow("not a number refused") << text("abc") << 37 << true;
        QTest::newRow("a decimal comma refused") << text("12,5") << 37 << true;
        QTest::newRow("a number and a sign refused") << text("50%") << 37 << true;
        // 40000 is above 32767, the largest qint16, so it has to be refused like other numbers out
        // of range and not wrap round to 40000 - 65536 = -25536.
        QTest::newRow("beyond 16 bits refused") << text("40000") << 37 << true;
    }

    void debugAnswer()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, debugPercent);
        QFETCH(bool, refused);
        test::MeterFixture fx;
        // 37 is neither the cleared -1 nor one of the accepted answers, so kept, cleared and
        // replaced can be told apart.
        fx.main->iDebugPercent = 37;
        fx.env.dialogs.answers.push_back(answer);

        fx.main->mPopDebugPct_Click();

        QCOMPARE(fx.main->iDebugPercent, qint16(debugPercent));
        QCOMPARE(fx.env.dialogs.inputBoxes.size(), 1);
        QCOMPARE(fx.env.dialogs.messageBoxes.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(fx.env.dialogs.messageBoxes[0].text,
                QStringLiteral("The test percentage must be a number from 0 to 100; leave it empty to show the "
                               "measured one again."));
            QCOMPARE(fx.env.dialogs.messageBoxes[0].title, QStringLiteral("Debug Percentage"));
        }
    }

    // What the status window shows follows the answer from the next tick:
    // a refused answer leaves the test percentage shown, a cleared one
    // brings the measured one back.
    void debugAnswerOnTheStatusWindow_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        QTest::newRow("250 refused: 40 stays") << "250"
                                               << "40%";
        QTest::newRow("abc refused: 40 stays") << "abc"
                                               << "40%";
        QTest::newRow("emptied: the measured 80") << ""
                                                  << "80%";
    }

    void debugAnswerOnTheStatusWindow()
    {
        QFETCH(QString, second);
        QFETCH(QString, shown);
        test::MeterFixture fx;
        fx.env.power.set(0, 80, 3600);
        // Answers are used in the order queued: 40 for the first box, the row's text for the
        // second.
        fx.env.dialogs.answers.push_back(QStringLiteral("40"));
        fx.env.dialogs.answers.push_back(second);
        fx.main->mPopDebugPct_Click();
        fx.main->tim_check_system2_Timer();
        // Without this check, a first answer that had no effect would go unnoticed in the emptied
        // row, which expects the measured 80 anyway.
        QVERIFY(fx.main->Label2->Caption().contains(QStringLiteral("40%")));

        fx.main->mPopDebugPct_Click();
        fx.main->tim_check_system2_Timer();

        QVERIFY2(fx.main->Label2->Caption().contains(shown), qPrintable(fx.main->Label2->Caption()));
    }

    void settingsDialog_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("closed with Escape") << false;
        QTest::newRow("closed with Done") << true;
    }

    void settingsDialog()
    {
        QFETCH(bool, done);
        test::MeterFixture fx;
        // Stored before fx.main is first used, because that builds the window with the settings it
        // finds; the snapshot below then holds these values.
        fx.env.store(key(Setting::ShowGraph), QStringLiteral("1"));
        fx.env.store(key(Setting::DisplaySwitch), QStringLiteral("1"));
        fx.env.store(key(Setting::BatteryFull), QStringLiteral("90"));
        fx.env.store(key(Setting::ColourDrainFill), QStringLiteral("123456"));
        const QStringList before = settingCopies(*fx.main.get(), fx.env.g);

        // The dialog runs modal; its edits are made from inside its loop.
        bool wasModal = false;
        bool monitorRunning = false;
        QTimer::singleShot(0, fx.main.get(), [&] {
            frmConfig *dialog = fx.main->m_frmConfig.existing();
            // Without a dialog nothing is noted and wasModal stays false, so the test fails
            // afterwards instead of crashing in the timer.
            if (!dialog)
                return;
            wasModal = dialog->isVisible() && dialog->isModal();
            monitorRunning = fx.main->tim_check_system2.isRunning();
            dialog->chkDisplaySwitch->setChecked(false);
            dialog->txtFullLevel->setText(QStringLiteral("80"));
            // Return closes the dialog with Done, Escape discards the edits; the key goes to the
            // text field that was just changed.
            QTest::keyClick(dialog->txtFullLevel, done ? Qt::Key_Return : Qt::Key_Escape);
            dialog->Unload(); // in case the key did not close it
        });
        fx.main->mPopSettings_Click();

        QVERIFY(wasModal);
        QVERIFY(monitorRunning);
        // The holder must have let go of the closed dialog, so that the next opening starts with a
        // new one, as settingsDialogIsFreshEachTime expects.
        QVERIFY(!fx.main->m_frmConfig.exists());
        if (done) {
            QCOMPARE(fx.main->DisplaySwitch, qint16(0));
            QCOMPARE(fx.main->BatteryFull, QStringLiteral("80"));
            // The settings that were not edited must come through Done unchanged: the graph is
            // still on and the fill colour is still 123456.
            QVERIFY(fx.main->mPopLineGraph->isChecked());
            QCOMPARE(fx.main->ColourDrainFill, QStringLiteral("123456"));
        } else {
            QCOMPARE(settingCopies(*fx.main.get(), fx.env.g), before);
            QCOMPARE(fx.env.stored(key(Setting::BatteryFull)), QStringLiteral("90"));
            // This key was never stored, so its absence shows that the cancelled dialog did not
            // write out even a value nobody had edited.
            QVERIFY(!fx.env.stored(key(Setting::DisplayDuration)));
        }
    }

    void settingsDialogIsFreshEachTime()
    {
        test::MeterFixture fx;
        QList<QString> shown;
        for (int i = 0; i < 2; ++i) {
            QTimer::singleShot(0, fx.main.get(), [&] {
                frmConfig *dialog = fx.main->m_frmConfig.existing();
                if (!dialog)
                    return;
                // The text is noted before it is overwritten with 9; a 9 in the second entry would
                // mean that the edit had survived.
                shown.append(dialog->txtDisplayDuration->Text());
                dialog->txtDisplayDuration->setText(QStringLiteral("9"));
                dialog->Unload();
            });
            fx.main->mPopSettings_Click();
        }
        // The unsaved edit of the first showing is gone in the second.
        QCOMPARE(shown, (QList<QString>{fx.main->DisplayDuration, fx.main->DisplayDuration}));
    }

    void aboutChosenTwice()
    {
        test::MeterFixture fx;
        // Taken before the first About so that the pointers can be compared later; existing() does
        // not build a splash if there is none.
        frmSplash *splash = fx.main->m_frmSplash.existing();

        fx.main->mPopAbout_Click();
        QVERIFY(fx.env.g.bAboutMode);
        QVERIFY(fx.main->m_frmSplash.existing());
        frmSplash *about = fx.main->m_frmSplash.existing();
        // The start-up splash, still open, becomes the About window.
        QVERIFY(splash);
        QCOMPARE(about, splash);
        QCOMPARE(about->Height(), 2055.0f);
        QVERIFY(about->Visible());

        fx.main->mPopAbout_Click();
        QVERIFY(fx.env.g.bAboutMode);
        QCOMPARE(fx.main->m_frmSplash.existing(), about);
        QCOMPARE(about->Height(), 2055.0f);
        QVERIFY(about->Visible());

        // Once closed, the next About builds the window again at that height.
        about->Unload();
        fx.main->mPopAbout_Click();
        QVERIFY(fx.main->m_frmSplash.existing());
        QCOMPARE(fx.main->m_frmSplash.existing()->Height(), 2055.0f);
        QVERIFY(fx.main->m_frmSplash.existing()->Visible());
        QVERIFY(fx.env.g.bAboutMode);
    }
};

QTEST_MAIN(TestTrayMenu)
#include "tst_tray_menu.moc"
