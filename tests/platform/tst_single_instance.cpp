#include "platform/single_instance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ampelle;

// The guard within one process: its names, and how the first instance
// answers a later start. Two real processes are tried in
// tests/core/tst_one_instance.cpp.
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

    void theFirstAnswersAShowRequest()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path(), QStringLiteral("ampelle-test"));
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QCOMPARE(first.message(), QString());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        QLocalSocket later;
        later.connectToServer(folder.filePath(QStringLiteral("ampelle-test.socket")));
        QTRY_COMPARE(later.state(), QLocalSocket::ConnectedState);
        later.write("show\n");
        QByteArray answer;
        QTRY_VERIFY((answer += later.readAll()).contains('\n'));
        QCOMPARE(answer, QByteArray("shown\n"));
        QCOMPARE(shown.size(), 1);
    }

    void anythingElseIsNotARequest()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path(), QStringLiteral("ampelle-test"));
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        QLocalSocket later;
        later.connectToServer(folder.filePath(QStringLiteral("ampelle-test.socket")));
        QTRY_COMPARE(later.state(), QLocalSocket::ConnectedState);
        later.write("quit\n");
        // The instance hangs up on it without an answer.
        QTRY_COMPARE(later.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(later.readAll(), QByteArray());
        QCOMPARE(shown.size(), 0);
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
