#include "state/version.h"
#include "support/program_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ampelle;

// The command line of the real program, run without a display: what it
// prints where, and with which exit status.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("onStdout");
        QTest::addColumn<QStringList>("onStderr");

        const QString version = QStringLiteral("Ampelle %1\n").arg(QLatin1String(kVersionText));
        const QStringList usage{
            QStringLiteral("Usage: ampelle [options]"), QStringLiteral("-v, --version"), QStringLiteral("-h, --help")};

        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << usage << QStringList();
        QTest::newRow("help, short") << QStringList{QStringLiteral("-h")} << 0 << usage << QStringList();
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringList{version}
                                 << QStringList();
        QTest::newRow("version, short") << QStringList{QStringLiteral("-v")} << 0 << QStringList{version}
                                        << QStringList();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QStringList()
                                        << (QStringList{QStringLiteral("ampelle: Unknown option 'frobnicate'.")}
                                               + usage);
        QTest::newRow("unknown option before --version")
            << QStringList{QStringLiteral("--frobnicate"), QStringLiteral("--version")} << 2 << QStringList()
            << QStringList{QStringLiteral("Unknown option 'frobnicate'")};
        QTest::newRow("an argument it does not take")
            << QStringList{QStringLiteral("battery")} << 2 << QStringList()
            << (QStringList{QStringLiteral("ampelle: unexpected argument: battery")} + usage);
        QTest::newRow("Qt options with and without a value")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                   QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")}
            << 0 << QStringList{version} << QStringList();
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

        QTemporaryDir root;
        QVERIFY(root.isValid());
        test::ProgramProcess program(root.path());
        QVERIFY2(program.run(arguments), qPrintable(program.process.errorString()));
        const QString out = QString::fromLocal8Bit(program.process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.process.readAllStandardError());

        QCOMPARE(program.process.exitCode(), status);
        for (const QString &text : onStdout)
            QVERIFY2(out.contains(text), qPrintable(QStringLiteral("stdout lacks '%1': %2").arg(text, out)));
        for (const QString &text : onStderr)
            QVERIFY2(err.contains(text), qPrintable(QStringLiteral("stderr lacks '%1': %2").arg(text, err)));
        if (onStdout.isEmpty())
            QCOMPARE(out, QString());
        if (onStderr.isEmpty())
            QCOMPARE(err, QString());

        // Nothing was made on the way: no settings file, no instance lock.
        const QStringList made = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(made.isEmpty(), qPrintable(made.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
