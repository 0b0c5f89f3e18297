#include "support/program_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace ampelle;

namespace {

// The program on Qt's offscreen platform, chosen on its command line.
const QStringList kOffscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};

// A folder shared by the starts of one test: one home, one runtime folder.
struct Machine {
    QTemporaryDir root;

    Machine()
    {
        QDir dir(root.path());
        dir.mkpath(QStringLiteral("home"));
        dir.mkpath(QStringLiteral("config"));
        dir.mkpath(QStringLiteral("power_supply"));
        dir.mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    std::unique_ptr<test::ProgramProcess> program(const QString &display = QStringLiteral(":7"))
    {
        auto p = std::make_unique<test::ProgramProcess>(root.path());
        // The offscreen platform has no display; the guard goes by the name.
        p->setEnv(QStringLiteral("DISPLAY"), display);
        return p;
    }

    QString runtime(const QString &name = QString()) const
    {
        return QDir(root.path()).filePath(QStringLiteral("runtime/") + name);
    }
    QStringList runtimeFiles() const
    {
        return QDir(runtime()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// Started, and listening for later starts: its socket is there.
bool listening(const Machine &m, const QString &display = QStringLiteral("_7"))
{
    return QFile::exists(m.runtime(QStringLiteral("ampelle-tester-%1.socket").arg(display)));
}

// The process named in the lock file, which starts with its id.
qint64 lockHolder(const Machine &m)
{
    QFile lock(m.runtime(QStringLiteral("ampelle-tester-_7.lock")));
    if (!lock.open(QIODevice::ReadOnly))
        return -1;
    return lock.readLine().trimmed().toLongLong();
}

bool running(const test::ProgramProcess &p)
{
    return p.process.state() == QProcess::Running;
}

// A later start that found the first and ended: status 0, one line.
void expectToldAndEnded(test::ProgramProcess &later)
{
    if (later.process.state() != QProcess::NotRunning)
        QVERIFY(later.process.waitForFinished(30000));
    QCOMPARE(later.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.process.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(later.process.readAllStandardError());
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.startsWith(QStringLiteral("ampelle: already running on this display; its status window is shown")),
        qPrintable(err));
}

} // namespace

// Two real processes of the program, one user and one display.
class TestOneInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartAsksTheFirstAndEnds()
    {
        Machine m;
        auto first = m.program();
        first->start(kOffscreen);
        QTRY_VERIFY_WITH_TIMEOUT(listening(m), 30000);

        auto second = m.program();
        second->start(kOffscreen);
        expectToldAndEnded(*second);
        QVERIFY(running(*first));
        QCOMPARE(m.runtimeFiles(),
            (QStringList{QStringLiteral("ampelle-tester-_7.lock"), QStringLiteral("ampelle-tester-_7.socket")}));
    }

    void aCrashedRunsLockIsTakenOver()
    {
        Machine m;
        auto crashed = m.program();
        crashed->start(kOffscreen);
        QTRY_VERIFY_WITH_TIMEOUT(listening(m), 30000);
        crashed->process.kill(); // SIGKILL: no clean-up at all
        QVERIFY(crashed->process.waitForFinished(30000));
        QVERIFY2(QFile::exists(m.runtime(QStringLiteral("ampelle-tester-_7.lock"))), "the lock was left behind");
        QVERIFY(listening(m));

        // The next start runs normally: it holds the lock, so a start after it
        // is told and ends.
        auto next = m.program();
        next->start(kOffscreen);
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(m), next->process.processId(), 30000);
        auto later = m.program();
        later->start(kOffscreen);
        expectToldAndEnded(*later);
        QVERIFY(running(*next));
    }

    // A first instance that holds the lock but does not answer (stopped
    // here, as a hung one would be) is neither taken over nor said to have
    // shown anything: the later start says so in one line and ends with 1.
    void aStoppedFirstIsNotTakenOver()
    {
        Machine m;
        auto first = m.program();
        first->start(kOffscreen);
        QTRY_VERIFY_WITH_TIMEOUT(listening(m), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(m), first->process.processId(), 30000);
        QCOMPARE(::kill(pid_t(first->process.processId()), SIGSTOP), 0);

        auto later = m.program();
        later->start(kOffscreen);
        const bool ended = later->process.waitForFinished(30000);
        ::kill(pid_t(first->process.processId()), SIGCONT);
        QVERIFY(ended);
        QCOMPARE(later->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->process.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(later->process.readAllStandardError());
        QCOMPARE(
            err, QStringLiteral("ampelle: already running on this display, but the running one does not answer\n"));
        QCOMPARE(lockHolder(m), first->process.processId());
        QVERIFY(listening(m));

        // Going again, the first answers the next start.
        auto next = m.program();
        next->start(kOffscreen);
        expectToldAndEnded(*next);
        QVERIFY(running(*first));
    }

    // Asked by a signal to end, the instance lets go of its lock and its
    // socket, and the next start is the one instance.
    void aSignalEndsTheInstanceAndFreesTheGuard_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void aSignalEndsTheInstanceAndFreesTheGuard()
    {
        QFETCH(int, signal);
        Machine m;
        auto first = m.program();
        first->start(kOffscreen);
        // Said while the start-up window loads, after the signals are watched.
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += first->process.readAllStandardError()).contains("battery history"), 30000);
        QVERIFY(listening(m));
        QCOMPARE(::kill(pid_t(first->process.processId()), signal), 0);
        QVERIFY(first->process.waitForFinished(30000));
        QCOMPARE(first->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->process.exitCode(), 0);
        QCOMPARE(m.runtimeFiles(), QStringList());

        auto next = m.program();
        next->start(kOffscreen);
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(m), next->process.processId(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(listening(m), 30000);
    }

    void twoStartsAtOnceLeaveOne()
    {
        Machine m;
        auto a = m.program();
        auto b = m.program();
        a->start(kOffscreen);
        b->start(kOffscreen);
        const auto ended = [](const test::ProgramProcess &p) { return p.process.state() == QProcess::NotRunning; };
        QTRY_VERIFY_WITH_TIMEOUT(ended(*a) || ended(*b), 30000);
        test::ProgramProcess &told = ended(*a) ? *a : *b;
        test::ProgramProcess &stays = ended(*a) ? *b : *a;
        expectToldAndEnded(told);
        QVERIFY(running(stays));
    }

    void othersRunTheirOwn_data()
    {
        QTest::addColumn<QString>("otherDisplay");
        QTest::addColumn<QString>("otherUser");
        QTest::newRow("another display") << QStringLiteral(":8") << QStringLiteral("tester");
        QTest::newRow("another user") << QStringLiteral(":7") << QStringLiteral("someone");
    }

    void othersRunTheirOwn()
    {
        QFETCH(QString, otherDisplay);
        QFETCH(QString, otherUser);
        Machine m;
        auto first = m.program();
        first->start(kOffscreen);
        QTRY_VERIFY_WITH_TIMEOUT(listening(m), 30000);

        auto other = m.program(otherDisplay);
        other->setEnv(QStringLiteral("USER"), otherUser);
        other->start(kOffscreen);
        QTRY_COMPARE_WITH_TIMEOUT(m.runtimeFiles().size(), 4, 30000);
        QVERIFY(running(*first));
        QVERIFY(running(*other));
    }

    void unwritableRuntimeFolderStartsAnyway()
    {
        Machine m;
        auto p = m.program();
        // A folder below a plain file cannot be made, not even by root.
        QFile plain(m.runtime(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        p->setEnv(QStringLiteral("XDG_RUNTIME_DIR"), plain.fileName() + QStringLiteral("/runtime"));
        p->start(kOffscreen);

        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += p->process.readAllStandardError()).contains("starting anyway\n"), 30000);
        const QList<QByteArray> ours = [&] {
            QList<QByteArray> lines;
            // Other parts of the program say their own lines at start (the
            // power source in use, the history); the guard says one.
            for (const QByteArray &line : err.split('\n')) {
                if (line.startsWith("ampelle:") && line.contains("one instance"))
                    lines.append(line);
            }
            return lines;
        }();
        QCOMPARE(ours.size(), 1);
        QVERIFY2(ours.first().startsWith("ampelle: cannot keep to one instance"), ours.first().constData());
        QVERIFY(running(*p));
    }
};

QTEST_GUILESS_MAIN(TestOneInstance)
#include "tst_one_instance.moc"
