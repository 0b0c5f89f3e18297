// The real program as a process: how it ends when the system asks it to, and
// how it refuses to start without a display.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// A settings file as a user may have it, byte for byte.
const QByteArray kSettings = "[Options]\nBatteryFull=95\nShowGraph=1\n";

// The signals the process catches, from its status in /proc.
quint64 caughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

bool catches(qint64 pid, int signal)
{
    return caughtSignals(pid) & (quint64(1) << (signal - 1));
}

bool isStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the command name in brackets.
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "T";
}

// The program on Qt's offscreen platform with no display at all, its own
// settings home holding kSettings and an empty power-supply folder.
struct Program {
    QTemporaryDir home;
    QProcess process;

    Program()
    {
        QDir(home.path()).mkpath(QStringLiteral("config/Ampelle"));
        QDir(home.path()).mkpath(QStringLiteral("power_supply"));
        QFile file(settingsFile());
        file.open(QIODevice::WriteOnly);
        file.write(kSettings);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QString settingsFile() const { return home.filePath(QStringLiteral("config/Ampelle/Ampelle.conf")); }

    QByteArray settings() const
    {
        QFile file(settingsFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Started with the display given, or none, in a Wayland session when a
    // Wayland display is given.
    // QT_QPA_PLATFORM is left unset unless one is given.
    void start(const QStringList &arguments, const QString &display = {}, const QString &waylandDisplay = {},
        const QString &platform = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("XDG_SESSION_TYPE"));
        if (!waylandDisplay.isEmpty()) {
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        }
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("AMPELLE_POWER_SUPPLY_DIR"), home.filePath(QStringLiteral("power_supply")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(AMPELLE_PROGRAM), arguments);
    }
};

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void signalEndsLikeExit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    // The program's own way out, status 0, and the settings file untouched.
    void signalEndsLikeExit()
    {
        QFETCH(int, signal);
        Program program;
        program.start({QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.process.waitForStarted());
        const qint64 pid = program.process.processId();
        QTRY_VERIFY_WITH_TIMEOUT(catches(pid, SIGTERM) && catches(pid, SIGINT) && catches(pid, SIGHUP), 20000);

        QCOMPARE(::kill(pid, signal), 0);
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QCOMPARE(program.settings(), kSettings);
    }

    // Two requests before the program could act on the first: the second
    // ends it at once, by its signal's own default.
    void secondSignalEndsAtOnce()
    {
        Program program;
        program.start({QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.process.waitForStarted());
        const qint64 pid = program.process.processId();
        QTRY_VERIFY_WITH_TIMEOUT(catches(pid, SIGTERM) && catches(pid, SIGINT), 20000);

        // Stopped, the process receives both together when it goes on.
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        QTRY_VERIFY_WITH_TIMEOUT(isStopped(pid), 20000);
        QCOMPARE(::kill(pid, SIGTERM), 0);
        QCOMPARE(::kill(pid, SIGINT), 0);
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(program.settings(), kSettings);
    }

    void noDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("reason");
        QTest::newRow("DISPLAY unset") << QStringList() << ""
                                       << ""
                                       << "DISPLAY is not set";
        QTest::newRow("no server") << QStringList() << ":4093"
                                   << ""
                                   << "no X server answers at \":4093\"";
        QTest::newRow("not a display name") << QStringList() << "nowhere"
                                            << ""
                                            << "\"nowhere\" is not a display name";
        QTest::newRow("Wayland without XWayland") << QStringList() << ""
                                                  << "wayland-9"
                                                  << "DISPLAY is not set: this Wayland session has no XWayland";
        // The display named on the command line is the one tried, with no
        // DISPLAY set or over the one that is.
        const QString none = QStringLiteral("no X server answers at \":4094\"");
        QTest::newRow("-display, DISPLAY unset")
            << QStringList{QStringLiteral("-display"), QStringLiteral(":4094")} << ""
            << "" << none;
        QTest::newRow("--display, DISPLAY unset")
            << QStringList{QStringLiteral("--display"), QStringLiteral(":4094")} << ""
            << "" << none;
        QTest::newRow("--display=, DISPLAY unset") << QStringList{QStringLiteral("--display=:4094")} << ""
                                                   << "" << none;
        QTest::newRow("-display=, DISPLAY unset") << QStringList{QStringLiteral("-display=:4094")} << ""
                                                  << "" << none;
        QTest::newRow("--display= over DISPLAY") << QStringList{QStringLiteral("--display=:4094")} << "nowhere"
                                                 << "" << none;
        QTest::newRow("the last of two") << QStringList{QStringLiteral("-display"), QStringLiteral(":1"),
            QStringLiteral("--display=:4094")}
                                         << ""
                                         << "" << none;
    }

    // One line and status 1, not an abort.
    void noDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, reason);
        Program program;
        program.start(arguments, display, waylandDisplay);
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(program.process.readAllStandardError()),
            QStringLiteral("ampelle: cannot open the display: %1; Ampelle needs an X11 session\n").arg(reason));
        QCOMPARE(program.settings(), kSettings);
    }

    // A platform Qt has no plugin for: one line naming it and those there
    // are, and status 1, not an abort.
    void unknownPlatform_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("asked");
        QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuch")} << ""
                                   << "nosuch";
        QTest::newRow("--platform") << QStringList{QStringLiteral("--platform"), QStringLiteral("nosuch")} << ""
                                    << "nosuch";
        QTest::newRow("QT_QPA_PLATFORM") << QStringList() << "nosuch"
                                         << "nosuch";
        QTest::newRow("-platform over QT_QPA_PLATFORM")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuch")} << "offscreen"
            << "nosuch";
        QTest::newRow("with options") << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuch:size=4x4")}
                                      << ""
                                      << "nosuch:size=4x4";
        QTest::newRow("a list of unknown ones") << QStringList() << "nosuch;nothere"
                                                << "nosuch;nothere";
    }

    void unknownPlatform()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(QString, asked);
        Program program;
        program.start(arguments, {}, {}, environment);
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(program.process.readAllStandardError());
        const QString start = QStringLiteral("ampelle: Qt has no platform \"%1\"; it has: ").arg(asked);
        QVERIFY2(err.startsWith(start) && err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
        const QStringList available = err.mid(start.size()).trimmed().split(QStringLiteral(", "));
        QVERIFY2(available.contains(QStringLiteral("offscreen")), qPrintable(err));
        QCOMPARE(program.settings(), kSettings);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
