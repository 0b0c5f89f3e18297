/*
 * Checks how the extra settings are read from a settings store and written back to it. Each test
 * builds a store over an empty temporary directory, puts text in it by hand, through the store or
 * not at all, and then reads it with readExtraSettings. What comes back is compared with the
 * expected values, and stderr is captured where complaints matter. The table-driven test also
 * saves the result through a second store on the same directory, so one row covers reading,
 * falling back to a default and writing.
 */
#include "platform/settings_store.h"
#include "state/extra_settings.h"
#include "state/settings_keys.h"
#include "support/captured_stderr.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ampelle;

namespace {

// readExtraSettings takes no application name, so the tests' texts reach it only while this
// matches the name it reads under.
const QString kApp = QStringLiteral("Ampelle");

} // namespace

// Each test declares its directory before its stores; destruction runs in reverse, so the
// directory is removed only after the stores using it are gone.
class TestExtraSettings : public QObject {
    Q_OBJECT

private slots:
    // The manual page's example of a command, written by hand into the
    // file as the page shows it, runs the program it names with its blank
    // kept, and the argument after it.
    void theManualPagesCommandKeepsItsQuotes()
    {
        const QString manual = QString::fromLatin1(storedSetting(Setting::CriticalCommand).manual);
        const qsizetype from = manual.indexOf(QStringLiteral("CriticalCommand="));
        // The example ends at the first closing parenthesis after the key, so a command containing
        // one would be cut short here.
        const qsizetype to = manual.indexOf(u')', from);
        QVERIFY(from >= 0 && to > from);
        const QByteArray line = manual.mid(from, to - from).toUtf8();
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        {
            // The inner block closes the file, and so writes out its buffer, before the settings
            // are read.
            QFile f(store.location(kApp));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Extras]\nCriticalAction=command\n" + line + '\n');
        }
        const ExtraSettings extras = readExtraSettings(store);
        QCOMPARE(extras.criticalCommand, QStringLiteral("\"/home/me/my scripts/rec.sh\" now"));
        // Without the quotes the path would split at its blank, giving three parts: /home/me/my,
        // scripts/rec.sh and now.
        QCOMPARE(QProcess::splitCommand(extras.criticalCommand),
            QStringList({QStringLiteral("/home/me/my scripts/rec.sh"), QStringLiteral("now")}));
    }

    void missingKeysTakeTheirDefaults()
    {
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        test::CapturedStderr captured;
        const ExtraSettings extras = readExtraSettings(store);
        // A missing key is silent, unlike a text that is refused; the one-line count in
        // storedTextsAreRead relies on this, as its other keys are missing.
        QCOMPARE(captured.text(), QByteArray());
        QCOMPARE(extras.trayLevel, false);
        QCOMPARE(extras.criticalAction, CriticalAction::None);
        QCOMPARE(extras.criticalLevel, 5);
        QCOMPARE(extras.criticalDelay, 60);
        QCOMPARE(extras.criticalCommand, QString());
        QCOMPARE(extras.chargedNote, false);
        QCOMPARE(extras.deviceWarning, false);
        QCOMPARE(extras.deviceLowLevel, 10);
    }

    // Each stored text as it is read: what the option takes is kept, what
    // it does not gets one line on stderr and the default.
    void storedTextsAreRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("complains");
        // `read` is the text found after saving again, so numbers and flags compare as strings:
        // "7.5" is read as 8 and comes back as "8". A changed text need not complain: a flag of
        // "2" turns into "0" silently, while "yes" gives "0" and a line on stderr.
        const struct {
            const char *name;
            const char *key;
            const char *text;
            const char *read;
            bool complains;
        } rows[] = {
            {"level", "CriticalLevel", "12", "12", false},
            {"level with blanks", "CriticalLevel", " 12 ", "12", false},
            {"level at the top", "CriticalLevel", "100", "100", false},
            {"level of 0", "CriticalLevel", "0", "5", true},
            {"level over 100", "CriticalLevel", "101", "5", true},
            {"level with a fraction, rounded", "CriticalLevel", "7.5", "8", false},
            {"level with a comma", "CriticalLevel", "7,0", "5", true},
            {"level of words", "CriticalLevel", "low", "5", true},
            {"delay", "CriticalDelay", "120", "120", false},
            {"delay of 0", "CriticalDelay", "0", "60", true},
            {"delay too long", "CriticalDelay", "99999", "60", true},
            {"flag on", "TrayLevel", "1", "1", false},
            {"flag of 2, off as a designed check box", "TrayLevel", "2", "0", false},
            {"flag of words", "TrayLevel", "yes", "0", true},
            {"action", "CriticalAction", "hibernate", "hibernate", false},
            {"action in capitals", "CriticalAction", "Power-Off", "none", true},
            {"unknown action", "CriticalAction", "explode", "none", true},
            {"command as it stands", "CriticalCommand", "  a 'b c' ", "  a 'b c' ", false},
            {"device warning on", "DeviceWarning", "1", "1", false},
            {"device level", "DeviceLowLevel", "20", "20", false},
            {"device level of 100", "DeviceLowLevel", "100", "10", true},
            {"device level of 0", "DeviceLowLevel", "0", "10", true},
        };
        for (const auto &row : rows)
            QTest::addRow("%s", row.name) << QString::fromLatin1(row.key) << QString::fromLatin1(row.text)
                                          << QString::fromLatin1(row.read) << row.complains;
    }

    void storedTextsAreRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, read);
        QFETCH(bool, complains);
        QTemporaryDir dir;
        QSettingsStore store(dir.path());
        store.SaveSetting(kApp, QString::fromLatin1(kExtrasSection), key, text);
        QVERIFY(store.flush(kApp));

        // Capturing starts after the text is stored, and the output is taken before saving again,
        // so only lines from reading are counted.
        test::CapturedStderr captured;
        const ExtraSettings extras = readExtraSettings(store);
        const QByteArray err = captured.text();
        QCOMPARE(err.count('\n'), complains ? 1 : 0);
        if (complains)
            QVERIFY2(err.startsWith("ampelle: setting " + key.toLatin1() + " holds"), err.constData());

        // Saved again, the section holds what was read.
        QSettingsStore again(dir.path());
        saveExtraSettings(again, extras);
        QVERIFY(again.flush(kApp));
        // No row expects an empty text, so with the empty default a key that was not saved fails
        // the comparison.
        QCOMPARE(again.GetSetting(kApp, QString::fromLatin1(kExtrasSection), key, QString()), read);
        // Nothing of it lands among the designed options.
        QCOMPARE(again.GetSetting(kApp, QStringLiteral("Options"), key, QStringLiteral("absent")), "absent");
    }
};

QTEST_GUILESS_MAIN(TestExtraSettings)
#include "tst_extra_settings.moc"
