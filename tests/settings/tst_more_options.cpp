/*
 * Checks the Frame6 group of the frmConfig dialog: where it lies, what it shows and offers, which
 * input it refuses and what reaches the settings. Each test builds its own TestEnvironment and
 * prepares it before the dialog is created, because the dialog is expected to show that state from
 * the start. The tests then set the controls directly and, where saving matters, call
 * cmdDone_Click(). A refusal leaves cfg.exists() true and a message in env.dialogs.messageBoxes;
 * success ends the dialog, and the stored settings are read back.
 */
#include "forms/form_holder.h"
#include "settings/frmConfig.h"
#include "state/globals.h"
#include "state/settings_keys.h"
#include "support/test_platform.h"

#include <QTest>

using namespace ampelle;
using ampelle::test::TestEnvironment;

namespace {

using Action = PowerActions::Action;
using Answer = PowerActions::Answer;

QStringList items(ComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

void choose(ComboBox *box, const QString &text)
{
    // An offer without this exact text gives index -1 and so no selection, which shows up only in
    // the checks that follow.
    box->setCurrentIndex(box->findText(text));
}

} // namespace

// The settings dialog's group of the options beyond the design.
class TestMoreOptions : public QObject {
    Q_OBJECT

private slots:
    void theGroupLiesBelowEveryDesignedControl()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        frmConfig *dialog = cfg.get();
        dialog->Show();
        const QRect group = dialog->Frame6->geometry();
        // Only direct children share the dialog's coordinates with Frame6. A control inside
        // another frame has a position relative to that frame, which can't be compared with group.
        for (QWidget *designed : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (designed == dialog->Frame6)
                continue;
            // QRect::bottom() is top + height - 1, so a control at 100 with a height of 20 ends at
            // 119 and may touch a group that starts at 120.
            QVERIFY2(designed->geometry().bottom() < group.top(), qPrintable(designed->objectName()));
        }
        QVERIFY(group.bottom() < dialog->height());
        QVERIFY(dialog->rect().contains(group));
        for (QWidget *control : dialog->Frame6->findChildren<QWidget *>())
            QVERIFY2(dialog->Frame6->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }

    void defaultsAreShown()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        QVERIFY(!cfg->chkTrayLevel->isChecked());
        QVERIFY(!cfg->chkChargedNote->isChecked());
        QCOMPARE(cfg->cboCriticalAction->currentText(), "None");
        QCOMPARE(cfg->txtCriticalActionLevel->Text(), "5");
        QCOMPARE(cfg->txtCriticalDelay->Text(), "60");
        QCOMPARE(cfg->txtCriticalCommand->Text(), "");
        QCOMPARE(cfg->lblCriticalNote->Caption(), "");
        QVERIFY(!cfg->chkDeviceWarning->isChecked());
        QCOMPARE(cfg->txtDeviceLowLevel->Text(), "10");
    }

    // Only what the system allows without asking is offered; a stored
    // action it does not allow now stays chosen, marked, so opening and
    // closing the dialog changes nothing.
    void theOfferFollowsWhatTheSystemAllows()
    {
        TestEnvironment env;
        // Challenge counts like No here: of the four actions only Suspend and Power off are
        // offered, between None and Run a command.
        env.powerActions.answers = {{Action::Suspend, Answer::Yes}, {Action::HybridSleep, Answer::Challenge},
            {Action::Hibernate, Answer::No}, {Action::PowerOff, Answer::Yes}};
        {
            FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
            QCOMPARE(items(cfg->cboCriticalAction), (QStringList{"None", "Suspend", "Power off", "Run a command"}));
        }
        // The inner block has ended the first dialog; the second one must be created after this
        // write to find the stored action.
        env.storeExtra("CriticalAction", "hibernate");
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        // The marked entry stands between Suspend and Power off, not at the end. Hybrid sleep is
        // neither allowed nor stored, so it stays out.
        QCOMPARE(items(cfg->cboCriticalAction),
            (QStringList{"None", "Suspend", "Hibernate (not allowed now)", "Power off", "Run a command"}));
        QCOMPARE(cfg->cboCriticalAction->currentText(), "Hibernate (not allowed now)");
        QVERIFY(cfg->lblCriticalNote->Caption().startsWith("The system does not allow this action now"));
        // Done without any change has to turn the marked text back into Hibernate; saving None
        // instead would lose the user's choice.
        cfg->cmdDone_Click();
        QVERIFY(!cfg.exists());
        QCOMPARE(readExtraSettings(env.settings).criticalAction, CriticalAction::Hibernate);
    }

    void badNumbersAreRefusedAsInTheDesignedBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The rows take the nearest whole number outside each end: 0 and 101 for 1 to 100, 0 and
        // 3601 for 1 to 3600, and further down 0 and 100 for 1 to 99. Words, a comma and an empty
        // box must be refused too.
        const QString level = "Please enter a number from 1 to 100 for \"More Options: Act at or below\".";
        const QString delay = "Please enter a number from 1 to 3600 for \"More Options: Warn for\".";
        QTest::addRow("level 0") << "txtCriticalActionLevel"
                                 << "0" << level;
        QTest::addRow("level 101") << "txtCriticalActionLevel"
                                   << "101" << level;
        QTest::addRow("level of words") << "txtCriticalActionLevel"
                                        << "low" << level;
        QTest::addRow("level with a comma") << "txtCriticalActionLevel"
                                            << "5,5" << level;
        QTest::addRow("level empty") << "txtCriticalActionLevel"
                                     << "" << level;
        QTest::addRow("no delay") << "txtCriticalDelay"
                                  << "0" << delay;
        QTest::addRow("delay of an hour and more") << "txtCriticalDelay"
                                                   << "3601" << delay;
        const QString device = "Please enter a number from 1 to 99 for \"More Options: Low at\".";
        QTest::addRow("device level 0") << "txtDeviceLowLevel"
                                        << "0" << device;
        QTest::addRow("device level 100") << "txtDeviceLowLevel"
                                          << "100" << device;
        QTest::addRow("device level of words") << "txtDeviceLowLevel"
                                               << "ten" << device;
    }

    void badNumbersAreRefusedAsInTheDesignedBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg->Show();
        auto *edit = cfg->findChild<TextBox *>(box);
        QVERIFY(edit);
        edit->setText(text);
        // A valid change goes along with the bad number, to show that one refused box holds back
        // the whole group, in env.g.extras as well as in the store.
        cfg->chkTrayLevel->setChecked(true);
        cfg->cmdDone_Click();
        QVERIFY(cfg.exists());
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        QCOMPARE(env.dialogs.messageBoxes[0].text, message);
        QCOMPARE(env.dialogs.messageBoxes[0].title, "Ampelle");
        // Nothing saved.
        QVERIFY(!env.g.extras.trayLevel);
        QCOMPARE(readExtraSettings(env.settings).trayLevel, false);
    }

    void aCommandToRunNeedsOne()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        choose(cfg->cboCriticalAction, "Run a command");
        QCOMPARE(cfg->lblCriticalNote->Caption(), "Enter the command to run, such as: systemctl hibernate");
        // Blanks alone count as no command, so Done refuses them though the box is not empty.
        cfg->txtCriticalCommand->setText("   ");
        cfg->cmdDone_Click();
        QVERIFY(cfg.exists());
        QCOMPARE(env.dialogs.messageBoxes.size(), 1);
        QCOMPARE(env.dialogs.messageBoxes[0].text, "Please enter a command for \"More Options: Command\".");

        cfg->txtCriticalCommand->setText("systemctl hibernate");
        // The hint goes as soon as the box holds a command, before Done. The same dialog is then
        // accepted, so the refusal has left it usable.
        QCOMPARE(cfg->lblCriticalNote->Caption(), "");
        cfg->cmdDone_Click();
        QVERIFY(!cfg.exists());
        const ExtraSettings saved = readExtraSettings(env.settings);
        QCOMPARE(saved.criticalAction, CriticalAction::Command);
        QCOMPARE(saved.criticalCommand, "systemctl hibernate");
    }

    // UPower's own action at its PercentageAction comes first where the
    // chosen level is at or below it.
    void aLevelAtOrBelowUPowersOwnIsWarnedAbout_data()
    {
        QTest::addColumn<double>("upower");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("warned");
        QTest::addRow("below") << 5.0 << "Suspend"
                               << "4" << true;
        QTest::addRow("at it") << 5.0 << "Suspend"
                               << "5" << true;
        QTest::addRow("above") << 5.0 << "Suspend"
                               << "6" << false;
        // A level of 4 is above 3.5, so there is no warning; rounding 3.5 up to 4 first would give
        // one.
        QTest::addRow("a fraction above") << 3.5 << "Suspend"
                                          << "4" << false;
        QTest::addRow("no action") << 5.0 << "None"
                                   << "4" << false;
        // -1 stands for a level that is not known; even 1, the lowest level the dialog accepts,
        // brings no warning then.
        QTest::addRow("UPower's level unknown") << -1.0 << "Suspend"
                                                << "1" << false;
        // An empty box must not be read as 0, which would lie below 5 and bring the warning while
        // the user is still typing.
        QTest::addRow("no number yet") << 5.0 << "Suspend"
                                       << "" << false;
    }

    void aLevelAtOrBelowUPowersOwnIsWarnedAbout()
    {
        QFETCH(double, upower);
        QFETCH(QString, action);
        QFETCH(QString, level);
        QFETCH(bool, warned);
        TestEnvironment env;
        env.powerActions.systemPercent = upower;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        choose(cfg->cboCriticalAction, action);
        cfg->txtCriticalActionLevel->setText(level);
        const QString note = cfg->lblCriticalNote->Caption();
        // arg() writes 5.0 as 5, so the text expected is "at 5%". One comparison serves both kinds
        // of row, as startsWith() must equal warned.
        QCOMPARE(note.startsWith(
                     QStringLiteral("UPower acts by itself at %1% (PercentageAction in UPower.conf)").arg(upower)),
            warned);
        if (!warned)
            QCOMPARE(note, "");
    }

    void doneSavesTheGroupInItsOwnSection()
    {
        TestEnvironment env;
        FormHolder<frmConfig> cfg([&] { return new frmConfig(env.g); });
        cfg->chkTrayLevel->setChecked(true);
        cfg->chkChargedNote->setChecked(true);
        choose(cfg->cboCriticalAction, "Power off");
        // 8, 30 and 15 differ from the defaults 5, 60 and 10, so a value that was not saved can't
        // pass for a saved one.
        cfg->txtCriticalActionLevel->setText("8");
        cfg->txtCriticalDelay->setText("30");
        cfg->chkDeviceWarning->setChecked(true);
        cfg->txtDeviceLowLevel->setText("15");
        cfg->cmdDone_Click();
        QVERIFY(!cfg.exists());

        QSettingsStore reread(env.settingsFolder.path());
        const ExtraSettings saved = readExtraSettings(reread);
        QVERIFY(saved.trayLevel && saved.chargedNote);
        QCOMPARE(saved.criticalAction, CriticalAction::PowerOff);
        QCOMPARE(saved.criticalLevel, 8);
        QCOMPARE(saved.criticalDelay, 30);
        QVERIFY(saved.deviceWarning);
        QCOMPARE(saved.deviceLowLevel, 15);
        const QString app = QString::fromLatin1(kSettingsApp);
        QCOMPARE(reread.GetSetting(app, QString::fromLatin1(kExtrasSection), "CriticalAction", ""), "power-off");
        // The default "absent" comes back only if kSettingsSection has no such key; an empty
        // default could not tell a missing key from an empty value.
        QCOMPARE(reread.GetSetting(app, QString::fromLatin1(kSettingsSection), "CriticalAction", "absent"), "absent");
    }
};

QTEST_MAIN(TestMoreOptions)
#include "tst_more_options.moc"
