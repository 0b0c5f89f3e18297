/*
 * Checks the command line in two ways. Two of the tests start the program as a child process and
 * judge its streams and exit status, while the third calls readCommandLine in the test's own
 * process and looks at the fields it returns. Each test is fed by its _data partner, whose rows Qt
 * Test runs one by one, with the cells fetched by column name. The English help text serves both
 * as an expected output and as the mark by which the language test knows that a row wants an exact
 * match.
 */
#include "core/command_line.h"
#include "state/version.h"
#include "support/program_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ampelle;

namespace {

// The help as the program writes it in its own English.
const QString kEnglishHelp
    = QStringLiteral("Usage: ampelle [options]\n"
                     "A battery meter for laptops: the battery and mains status in the system tray,\n"
                     "in a slim bar graph at a bottom corner of the screen, and in short messages\n"
                     "when the power source changes. A second start on the same display shows the\n"
                     "running one's status window.\n"
                     "Qt's standard options, such as -platform and -display, are accepted as well.\n"
                     "\n"
                     "Options:\n"
                     "  -h, --help     Show this help and exit.\n"
                     "  -v, --version  Show the version and exit.\n");

} // namespace

// The command line of the real program, run without a display: what it
// prints where, and with which exit status.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row streams its cells in the order of the columns, and their types must match those
    // that QFETCH names in the test. An empty list in a stream's column is itself an expectation:
    // that stream must stay silent.
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("onStdout");
        QTest::addColumn<QStringList>("onStderr");

        // Built from kVersionText, so a new version number needs no change here. The line break is
        // part of the expected text.
        const QString version = QStringLiteral("Ampelle %1\n").arg(QLatin1String(kVersionText));
        // Fragments that are looked up one by one, so neither their order nor the text between
        // them is checked with these rows. The language test compares the English help as a whole.
        const QStringList usage{
            QStringLiteral("Usage: ampelle [options]"), QStringLiteral("-v, --version"), QStringLiteral("-h, --help")};

        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << usage << QStringList();
        QTest::newRow("help, short") << QStringList{QStringLiteral("-h")} << 0 << usage << QStringList();
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringList{version}
                                 << QStringList();
        QTest::newRow("version, short") << QStringList{QStringLiteral("-v")} << 0 << QStringList{version}
                                        << QStringList();
        // A rejected option gives status 2, with the complaint and the usage on stderr and nothing
        // on stdout. The complaint names the option without its dashes.
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QStringList()
                                        << (QStringList{QStringLiteral("ampelle: Unknown option 'frobnicate'.")}
                                               + usage);
        // The error wins although a valid --version follows: the status is 2 and the version must
        // not reach stdout.
        QTest::newRow("unknown option before --version")
            << QStringList{QStringLiteral("--frobnicate"), QStringLiteral("--version")} << 2 << QStringList()
            << QStringList{QStringLiteral("Unknown option 'frobnicate'")};
        QTest::newRow("an argument it does not take")
            << QStringList{QStringLiteral("battery")} << 2 << QStringList()
            << (QStringList{QStringLiteral("ampelle: unexpected argument: battery")} + usage);
        // -platform and -style take the next word as their value, -reverse takes none. Were
        // "offscreen" or "Fusion" read as a separate argument, the run would end with status 2,
        // like the "battery" row above, instead of reaching --version.
        QTest::newRow("Qt options with and without a value")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                   QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")}
            << 0 << QStringList{version} << QStringList();
        // The option is the last word, so there is nothing left to be its value.
        QTest::newRow("a Qt option that lacks its value")
            << QStringList{QStringLiteral("-platform")} << 2 << QStringList()
            << QStringList{QStringLiteral("Missing value after '-platform'.")};
    }

    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, onStdout);
        QFETCH(QStringList, onStderr);

        // A fresh directory for each row, so that whatever is found in it at the end was made by
        // this one run.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        test::ProgramProcess program(root.path());
        // The exit code and the output mean something only after a successful run, so a failure
        // ends the row here with the process's own error text.
        QVERIFY2(program.run(arguments), qPrintable(program.process.errorString()));
        const QString out = QString::fromLocal8Bit(program.process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.process.readAllStandardError());

        QCOMPARE(program.process.exitCode(), status);
        for (const QString &text : onStdout)
            QVERIFY2(out.contains(text), qPrintable(QStringLiteral("stdout lacks '%1': %2").arg(text, out)));
        for (const QString &text : onStderr)
            QVERIFY2(err.contains(text), qPrintable(QStringLiteral("stderr lacks '%1': %2").arg(text, err)));
        // With an empty list the loops above check nothing, so silence needs a comparison of its
        // own. A stray warning on stderr would fail the --version rows here.
        if (onStdout.isEmpty())
            QCOMPARE(out, QString());
        if (onStderr.isEmpty())
            QCOMPARE(err, QString());

        // Nothing was made on the way: no settings file, no instance lock.
        const QStringList made = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(made.isEmpty(), qPrintable(made.join(u' ')));
    }

    // Qt reads its options as two words only; the command line takes the
    // "=" forms as well and hands them on to Qt as two words, so that the
    // display the run is named after is the one Qt opens.
    void qtIsGivenTheTwoWordForms_data()
    {
        // The arguments start with the program name, as in main's argv, and forQt is the complete
        // list expected back, program name included. An empty display means that no option named
        // one.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("forQt");
        const QString program = QStringLiteral("ampelle");
        // The split keeps the dashes as they were typed: "--display=:92" becomes "--display" and
        // ":92", not "-display".
        QTest::newRow("--display=:92") << QStringList{program, QStringLiteral("--display=:92")} << ":92"
                                       << QStringList{program, QStringLiteral("--display"), QStringLiteral(":92")};
        QTest::newRow("-display=:92") << QStringList{program, QStringLiteral("-display=:92")} << ":92"
                                      << QStringList{program, QStringLiteral("-display"), QStringLiteral(":92")};
        QTest::newRow("-display :92") << QStringList{program, QStringLiteral("-display"), QStringLiteral(":92")}
                                      << ":92"
                                      << QStringList{program, QStringLiteral("-display"), QStringLiteral(":92")};
        QTest::newRow("--display :92") << QStringList{program, QStringLiteral("--display"), QStringLiteral(":92")}
                                       << ":92"
                                       << QStringList{program, QStringLiteral("--display"), QStringLiteral(":92")};
        // The later option decides the display, ":2", yet both pairs are passed on in their order.
        QTest::newRow("the last of two, as Qt takes it")
            << QStringList{program, QStringLiteral("-display=:1"), QStringLiteral("--display"), QStringLiteral(":2")}
            << ":2"
            << QStringList{program, QStringLiteral("-display"), QStringLiteral(":1"), QStringLiteral("--display"),
                   QStringLiteral(":2")};
        // Only the first "=" separates: "--style=a=b" gives "--style" and "a=b".
        QTest::newRow("a value holding '='") << QStringList{program, QStringLiteral("--style=a=b")} << ""
                                             << QStringList{program, QStringLiteral("--style"), QStringLiteral("a=b")};
        // Here "-display=:3" is the title's text. It must be neither split nor taken for the
        // display, which therefore stays empty.
        QTest::newRow("the value of a two-word option is left whole")
            << QStringList{program, QStringLiteral("-title"), QStringLiteral("-display=:3")} << ""
            << QStringList{program, QStringLiteral("-title"), QStringLiteral("-display=:3")};
        QTest::newRow("a flag and the environment's display")
            << QStringList{program, QStringLiteral("-reverse"), QStringLiteral("-platform=offscreen")} << ""
            << QStringList{
                   program, QStringLiteral("-reverse"), QStringLiteral("-platform"), QStringLiteral("offscreen")};
    }

    void qtIsGivenTheTwoWordForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QStringList, forQt);
        // bytes owns the characters that argv points into, so it must outlive the call and stay
        // unchanged once the pointers are taken. The list is therefore filled completely before
        // the second loop starts.
        std::vector<QByteArray> bytes;
        std::vector<const char *> argv;
        for (const QString &argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        for (const QByteArray &argument : bytes)
            argv.push_back(argument.constData());
        // argv has no closing null pointer here, so the reading has to go by the count.
        const CommandLine line = readCommandLine(int(argv.size()), argv.data());
        QVERIFY(!line.exitStatus);
        QCOMPARE(line.display, display);
        QStringList got;
        for (const std::string &argument : line.qtArguments)
            got.append(QString::fromStdString(argument));
        QCOMPARE(got, forQt);
    }

    // The help and the command line's complaints in the desktop's language,
    // Qt's own words (the usage line, an unknown option) with them; the
    // program's own English, to the byte, where the messages' locale is C or
    // POSIX or English comes first.
    void speaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("onStdout");
        QTest::addColumn<QStringList>("onStderr");

        // The test recognises an English row by this very list, so a row that expects English to
        // the byte must pass it unaltered.
        const QStringList english{kEnglishHelp};
        const QStringList englishComplaint{QStringLiteral("ampelle: Unknown option 'frobnicate'.\n") + kEnglishHelp};
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"}
                                << QStringList{"Aufruf: ampelle [Optionen]",
                                       "Eine Akkuanzeige für Laptops: Akku- und Netzstatus",
                                       "  -h, --help     Diese Hilfe anzeigen und beenden.\n"}
                                << QStringList{"ampelle: Unbekannte Option 'frobnicate'.\nAufruf: ampelle [Optionen]"};
        // LANGUAGE is a list in order of preference: "fr:de" picks French before German, and over
        // the German LANG.
        QTest::newRow("LANGUAGE first: French")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"}
            << QStringList{"  -v, --version  Afficher la version et quitter.\n"} << QStringList{"Option inconnue"};
        QTest::newRow("LC_ALL over LANG: Russian")
            << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=ru_RU.UTF-8"}
            << QStringList{"  -h, --help     Показать эту справку и выйти.\n"} << QStringList{"ampelle: "};
        QTest::newRow("LC_MESSAGES: Japanese")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}
            << QStringList{"  -h, --help     このヘルプを表示して終了します。\n"} << QStringList{"ampelle: "};
        // Swedish is passed over and the next entry, pt_BR, is used.
        QTest::newRow("a language it lacks, then Brazilian Portuguese")
            << QStringList{"LANG=sv_SE.UTF-8", "LANGUAGE=sv:pt_BR"}
            << QStringList{"  -h, --help     Mostra esta ajuda e sai.\n"} << QStringList{"ampelle: "};
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << english << englishComplaint;
        // A C locale switches LANGUAGE off, so "de" has no effect.
        QTest::newRow("C, whatever LANGUAGE says")
            << QStringList{"LANG=C", "LANGUAGE=de"} << english << englishComplaint;
        QTest::newRow("POSIX over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=POSIX", "LANGUAGE=de"} << english
                                         << englishComplaint;
        QTest::newRow("British English") << QStringList{"LANG=en_GB.UTF-8"} << english << englishComplaint;
        // English as the first entry ends the search, although German follows and LANG is German
        // too.
        QTest::newRow("English before German")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_US:de"} << english << englishComplaint;
        QTest::newRow("a language it lacks") << QStringList{"LANG=sv_SE.UTF-8"} << english << englishComplaint;
    }

    void speaksTheDesktopsLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, onStdout);
        QFETCH(QStringList, onStderr);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Two runs for each row, one for the help on stdout and one for the complaint on stderr,
        // both with the same environment.
        test::ProgramProcess help(root.path());
        test::ProgramProcess wrong(root.path());
        for (test::ProgramProcess *program : {&help, &wrong}) {
            // The name is the part before the first "=", the value all that follows, so a value
            // could hold further "=" signs.
            for (const QString &setting : environment)
                program->setEnv(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
        QVERIFY(help.run({QStringLiteral("--help")}));
        QVERIFY(wrong.run({QStringLiteral("--frobnicate")}));
        // Decoded as UTF-8 whatever locale the test itself runs in, since the rows hold Cyrillic
        // and Japanese text.
        const QString out = QString::fromUtf8(help.process.readAllStandardOutput());
        const QString err = QString::fromUtf8(wrong.process.readAllStandardError());
        QCOMPARE(QString::fromUtf8(help.process.readAllStandardError()), QString());
        QCOMPARE(help.process.exitCode(), 0);
        QCOMPARE(wrong.process.exitCode(), 2);
        for (const QString &text : onStdout)
            QVERIFY2(out.contains(text), qPrintable(QStringLiteral("stdout lacks '%1': %2").arg(text, out)));
        for (const QString &text : onStderr)
            QVERIFY2(err.contains(text), qPrintable(QStringLiteral("stderr lacks '%1': %2").arg(text, err)));
        // English is the design's text to the byte; a translation shares
        // none of its sentences.
        const bool english = onStdout == QStringList{kEnglishHelp};
        // The searches above would let extra text pass; equality does not.
        if (english) {
            QCOMPARE(out, kEnglishHelp);
            QCOMPARE(err, onStderr.first());
        } else {
            // Some rows look for no more than "ampelle: " on stderr, which an English complaint
            // would satisfy as well. These two checks rule that out.
            QVERIFY2(!out.contains(QStringLiteral("Show this help")), qPrintable(out));
            QVERIFY2(!err.contains(QStringLiteral("Unknown option")), qPrintable(err));
        }
    }
};

// Runs the tests under a QCoreApplication, so the test program needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
