#include "platform/single_instance.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <future>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace ampelle;

namespace {

// A later start's end of the socket, as a plain descriptor; -1 when it
// cannot connect.
int connectTo(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True once the other end has hung up; what it sent is added to `received`.
bool hungUp(int fd, QByteArray &received)
{
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, 0) <= 0)
        return false;
    char bytes[64];
    const ssize_t got = ::read(fd, bytes, sizeof bytes);
    if (got > 0)
        received.append(bytes, got);
    return got == 0;
}

// A lock held by one that does not listen (yet), and a later start.
struct HeldLock {
    QTemporaryDir folder;
    QLockFile held{folder.filePath(QStringLiteral("ampelle-test.lock"))};
    SingleInstance later{folder.path(), QStringLiteral("ampelle-test")};
};

// Asks the instance at `path` from another thread, while this one's event
// loop lets the instance answer.
Knock answeredWhileServing(const QString &path)
{
    auto knock = std::async(std::launch::async, [path] { return askToShow(path, 30000); });
    while (knock.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return knock.get();
}

} // namespace

// The guard within one process: its names, how the first instance answers
// a later start, and how a later start tries again. Real processes are
// tried in tests/core/tst_one_instance.cpp.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void nameTellsUsersAndDisplaysApart_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("name");
        QTest::newRow("local display") << "kim"
                                       << ":0"
                                       << "xcb"
                                       << "ampelle-kim-_0";
        QTest::newRow("its screen 0 is the same display") << "kim"
                                                          << ":0.0"
                                                          << "xcb"
                                                          << "ampelle-kim-_0";
        QTest::newRow("a screen number of two digits") << "kim"
                                                       << ":0.12"
                                                       << "xcb"
                                                       << "ampelle-kim-_0";
        QTest::newRow("another display") << "kim"
                                         << ":1"
                                         << "xcb"
                                         << "ampelle-kim-_1";
        QTest::newRow("another user") << "lee"
                                      << ":0"
                                      << "xcb"
                                      << "ampelle-lee-_0";
        QTest::newRow("a remote display") << "kim"
                                          << "host.example.org:10.0"
                                          << "xcb"
                                          << "ampelle-kim-host.example.org_10";
        QTest::newRow("no X display") << "kim"
                                      << ""
                                      << "offscreen"
                                      << "ampelle-kim-offscreen";
        QTest::newRow("a name unfit for files") << "a b/c"
                                                << ":0"
                                                << "xcb"
                                                << "ampelle-a_b_c-_0";
    }

    void nameTellsUsersAndDisplaysApart()
    {
        QFETCH(QString, user);
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, name);
        const QByteArray saved = qgetenv("USER");
        qputenv("USER", user.toLocal8Bit());
        const QString got = SingleInstance::nameFor(display, platform);
        qputenv("USER", saved);
        QCOMPARE(got, name);
    }

    void theFirstAnswersAShowRequest_data()
    {
        QTest::addColumn<bool>("shows");
        QTest::addColumn<int>("knock");
        QTest::newRow("it shows its status window") << true << int(Knock::Shown);
        QTest::newRow("it is ending and shows none") << false << int(Knock::NotShown);
    }

    void theFirstAnswersAShowRequest()
    {
        QFETCH(bool, shows);
        QFETCH(int, knock);
        QTemporaryDir folder;
        SingleInstance first(folder.path(), QStringLiteral("ampelle-test"));
        int asked = 0;
        first.onShowRequest([&] {
            ++asked;
            return shows;
        });
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QCOMPARE(first.message(), QString());

        QCOMPARE(int(answeredWhileServing(first.socketPath())), knock);
        QCOMPARE(asked, 1);
    }

    // Only the user may reach the socket; it lives beside the lock, and
    // both go when the instance lets go, so the next start is the first.
    void theSocketIsTheUsersAloneAndGoesWithTheLock()
    {
        QTemporaryDir folder;
        auto first = std::make_unique<SingleInstance>(folder.path(), QStringLiteral("ampelle-test"));
        QCOMPARE(first->claim(), SingleInstance::Claim::First);
        QCOMPARE(first->socketPath(), folder.filePath(QStringLiteral("ampelle-test.socket")));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(first->socketPath()).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_mode & 0777, mode_t(0600));

        first->release();
        QVERIFY(!QFile::exists(first->socketPath()));
        QVERIFY(!QFile::exists(first->lockPath()));
        SingleInstance next(folder.path(), QStringLiteral("ampelle-test"));
        QCOMPARE(next.claim(), SingleInstance::Claim::First);
        first.reset(); // letting go twice leaves the next one's files alone
        QVERIFY(QFile::exists(next.socketPath()));
        QVERIFY(QFile::exists(next.lockPath()));
    }

    void anythingElseIsNotARequest_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("another word") << QByteArray("quit\n");
        QTest::newRow("a long line without its end") << QByteArray(200, 's');
    }

    void anythingElseIsNotARequest()
    {
        QFETCH(QByteArray, request);
        QTemporaryDir folder;
        SingleInstance first(folder.path(), QStringLiteral("ampelle-test"));
        int asked = 0;
        first.onShowRequest([&] { return ++asked > 0; });
        QCOMPARE(first.claim(), SingleInstance::Claim::First);

        const int fd = connectTo(first.socketPath());
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));
        // The instance hangs up on it without an answer.
        QByteArray answer;
        QTRY_VERIFY(hungUp(fd, answer));
        ::close(fd);
        QCOMPARE(answer, QByteArray());
        QCOMPARE(asked, 0);
    }

    // A later start that finds the lock held by one that does not listen
    // yet tries again, and is answered once the holder listens: here the
    // holder begins to listen in the pause after the first try, so the
    // second try is the one that gets through.
    void aHolderThatListensLateIsAskedAgain()
    {
        HeldLock lock;
        QVERIFY(lock.held.tryLock(0));
        SingleInstance &later = lock.later;
        std::unique_ptr<InstanceSocket> holder;
        int pauses = 0;
        const auto listenLate = [&] {
            if (++pauses > 1)
                return;
            // On the test's thread, whose event loop answers.
            QMetaObject::invokeMethod(
                this,
                [&] {
                    holder = createInstanceSocket([] { return true; });
                    QString error;
                    QVERIFY2(holder->listen(later.socketPath(), error), qPrintable(error));
                },
                Qt::BlockingQueuedConnection);
        };
        auto claim = std::async(std::launch::async, [&] { return later.claim(listenLate); });
        QTRY_VERIFY(claim.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QCOMPARE(claim.get(), SingleInstance::Claim::Shown);
        QCOMPARE(pauses, 1);
        QCOMPARE(later.message(), QStringLiteral("already running on this display; its status window is shown"));
        QVERIFY2(lock.held.isLocked(), "the later start took the lock");
    }

    // A holder that never listens is not taken over: after its tries the
    // later start gives up and says so.
    void aHolderThatNeverListensIsNotTakenOver()
    {
        HeldLock lock;
        QVERIFY(lock.held.tryLock(0));
        SingleInstance &later = lock.later;
        int pauses = 0;
        QCOMPARE(later.claim([&] { ++pauses; }), SingleInstance::Claim::NotAnswering);
        QCOMPARE(pauses, SingleInstance::kTries - 1);
        QCOMPARE(
            later.message(), QStringLiteral("already running on this display, but the running one does not answer"));
        QVERIFY(lock.held.isLocked());
        QVERIFY(!QFile::exists(later.socketPath()));
    }

    // What another user left where the guard lives counts for nothing: a
    // folder of theirs, or one open to all, leaves the run unguarded with a
    // line; a lock file of theirs, held or not, is taken over; a socket of
    // theirs beside a lock of this user's is never asked. The other user is
    // nobody (65534), which only root can plant files for.
    void plantedByAnotherUser_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<int>("claim");
        QTest::addColumn<QString>("message");

        QTest::newRow("their folder") << "folder" << int(SingleInstance::Claim::Unguarded)
                                      << "belongs to user 65534, where its lock would be; starting anyway";
        QTest::newRow("a folder open to all")
            << "open folder" << int(SingleInstance::Claim::Unguarded) << "others may write in";
        QTest::newRow("their lock, held by nobody") << "lock" << int(SingleInstance::Claim::First) << "";
        QTest::newRow("their lock, held") << "held lock" << int(SingleInstance::Claim::First) << "";
        QTest::newRow("their socket, answering")
            << "socket" << int(SingleInstance::Claim::NotAnswering) << "does not answer";
    }

    void plantedByAnotherUser()
    {
        QFETCH(QString, planted);
        QFETCH(int, claim);
        QFETCH(QString, message);
        if (::geteuid() != 0 && planted != QLatin1String("open folder"))
            QSKIP("only root can leave files of another user");
        constexpr uid_t kNobody = 65534;
        QTemporaryDir top;
        const QString folder = top.filePath(QStringLiteral("guard"));
        QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SingleInstance instance(folder, QStringLiteral("ampelle-test"));
        const QByteArray lockPath = QFile::encodeName(instance.lockPath());
        std::optional<QLockFile> ours;
        std::unique_ptr<InstanceSocket> theirs;
        int asked = 0;
        int theirLock = -1;
        if (planted == QLatin1String("folder")) {
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        } else if (planted == QLatin1String("open folder")) {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        } else if (planted.endsWith(QLatin1String("lock"))) {
            theirLock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(theirLock >= 0);
            QCOMPARE(::fchown(theirLock, kNobody, kNobody), 0);
            if (planted == QLatin1String("held lock"))
                QCOMPARE(::flock(theirLock, LOCK_EX | LOCK_NB), 0);
        } else {
            ours.emplace(instance.lockPath());
            QVERIFY(ours->tryLock(0));
            theirs = createInstanceSocket([&] { return ++asked > 0; });
            QString error;
            QVERIFY2(theirs->listen(instance.socketPath(), error), qPrintable(error));
            QCOMPARE(::chown(QFile::encodeName(instance.socketPath()).constData(), kNobody, kNobody), 0);
        }

        int pauses = 0;
        QCOMPARE(int(instance.claim([&] { ++pauses; })), claim);
        QVERIFY2(instance.message().contains(message), qPrintable(instance.message()));
        QVERIFY(!instance.message().contains(u'\n'));
        QCOMPARE(asked, 0);
        // Their socket is not even connected to: each try finds nobody of
        // this user's listening, rather than waiting on them for an answer.
        if (theirs)
            QCOMPARE(pauses, SingleInstance::kTries - 1);
        if (claim == int(SingleInstance::Claim::First)) {
            struct stat lock {};
            QCOMPARE(::stat(lockPath.constData(), &lock), 0);
            QCOMPARE(lock.st_uid, ::geteuid());
            QCOMPARE(lock.st_mode & 0777, mode_t(0600));
        }
        if (theirLock >= 0)
            ::close(theirLock);
    }

    // Without $XDG_RUNTIME_DIR the guard lives in a folder of the user's
    // alone in the temporary folder, made 0700; one planted there by
    // another user is refused.
    void withoutARuntimeFolder_data()
    {
        QTest::addColumn<bool>("plantedByNobody");
        QTest::newRow("made by the first start") << false;
        QTest::newRow("planted by another user") << true;
    }

    void withoutARuntimeFolder()
    {
        QFETCH(bool, plantedByNobody);
        if (plantedByNobody && ::geteuid() != 0)
            QSKIP("only root can leave files of another user");
        QTemporaryDir temp;
        const QByteArray savedTemp = qgetenv("TMPDIR");
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        const QString expected = temp.filePath(QStringLiteral("ampelle-%1").arg(::geteuid()));
        if (plantedByNobody) {
            QVERIFY(QDir().mkdir(expected));
            QCOMPARE(::chown(QFile::encodeName(expected).constData(), 65534, 65534), 0);
        }
        const QString folder = SingleInstance::defaultFolder();
        SingleInstance instance(folder, QStringLiteral("ampelle-test"));
        const SingleInstance::Claim claim = instance.claim();
        qputenv("TMPDIR", savedTemp);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        QCOMPARE(folder, expected);
        struct stat made {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &made), 0);
        if (plantedByNobody) {
            QCOMPARE(claim, SingleInstance::Claim::Unguarded);
            QVERIFY2(
                instance.message().contains(QStringLiteral("belongs to user 65534")), qPrintable(instance.message()));
        } else {
            QCOMPARE(claim, SingleInstance::Claim::First);
            QCOMPARE(made.st_mode & 0777, mode_t(0700));
            QCOMPARE(made.st_uid, ::geteuid());
        }
    }

    void aFolderThatCannotHoldTheLockLeavesTheRunUnguarded()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("not-there"));
        SingleInstance instance(missing, QStringLiteral("ampelle-test"));
        QCOMPARE(instance.claim(), SingleInstance::Claim::Unguarded);
        QVERIFY2(instance.message().contains(QStringLiteral("starting anyway")), qPrintable(instance.message()));
        QVERIFY(!instance.message().contains(u'\n'));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
