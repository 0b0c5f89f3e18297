/*
 * Checks how power actions are asked for and requested over D-Bus, how UPower's own action level
 * is read, and how commands are started. One private bus serves the whole run, while every test
 * row gets a new mock object and a new client connection. A test that needs a login manager calls
 * startMock before it uses the actions; one that leaves this out finds nobody owning the service.
 * Answers to canTake come back directly, those to take through a callback that the helper of the
 * same name waits for.
 */
#include "platform/command_launcher.h"
#include "platform/linux/logind/logind_power_actions.h"
#include "support/upower_mock.h"

#include <QDBusConnection>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace ampelle;
using ampelle::test::LogindMock;
using ampelle::test::PrivateBus;

// Lets the table columns carry these enums. The macro must stand outside every namespace, and it
// comes before the short aliases, hence the full names.
Q_DECLARE_METATYPE(ampelle::PowerActions::Action)
Q_DECLARE_METATYPE(ampelle::PowerActions::Answer)

namespace {

using Action = PowerActions::Action;
using Answer = PowerActions::Answer;

const QString kManagerPath = QLatin1String(LogindMock::kManagerPath);
const QString kManager = QLatin1String(LogindMock::kManagerInterface);

} // namespace

// The login manager over a private system bus with python3-dbusmock's
// logind template on it, and the command launcher over real processes.
class TestLogindPowerActions : public QObject {
    Q_OBJECT

    PrivateBus m_bus;
    // Made anew in init but not started there, so that each test chooses the manager's answers, or
    // has no manager.
    std::unique_ptr<LogindMock> m_mock;
    // Qt keeps connections by name for the whole process, and asking for a name in use gives back
    // the existing one. The counter makes the names differ: "client-1" for the first row run,
    // "client-2" for the next.
    QString m_clientName;
    // Not connected until init assigns a real connection, as the class has no default constructor.
    QDBusConnection m_client{QString()};
    int m_clients = 0;

    // A failed start returns from this helper only; the test is marked as failed but runs on.
    void startMock(const QByteArray &parameters)
    {
        QString error;
        QVERIFY2(m_mock->start(parameters, &error), qPrintable(error));
    }

    // Takes the action and waits for its answer; nullopt when none came.
    std::optional<std::string> take(PowerActions &actions, Action action)
    {
        std::optional<std::string> answer;
        actions.take(action, [&answer](const std::string &failure) { answer = failure; });
        // The wait runs the event loop, without which a reply from the bus would not be delivered.
        // An answer that holds an empty string means success, so it must be kept apart from
        // nullopt, which means 15 seconds passed with no answer.
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 15000))
            return std::nullopt;
        return answer;
    }

    // Gives the calls the mock recorded on the manager's path, each as the method and its
    // arguments, such as "Suspend false". A failure to fetch them is only logged here; the
    // caller's comparison decides the test.
    QStringList managerCalls()
    {
        QString error;
        const QStringList calls = m_mock->calls(kManagerPath, &error);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        return calls;
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, which could do nothing without the
    // bus.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
    }

    void init()
    {
        m_mock = std::make_unique<LogindMock>(m_bus.address());
        m_clientName = QStringLiteral("client-%1").arg(++m_clients);
        m_client = QDBusConnection::connectToBus(m_bus.address(), m_clientName);
        QVERIFY(m_client.isConnected());
    }

    void cleanup()
    {
        // The mock goes before the connection's name is given up; init then makes both again for
        // the next row.
        m_mock.reset();
        QDBusConnection::disconnectFromBus(m_clientName);
    }

    void canTakeGivesTheManagersAnswer_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Answer>("expected");
        // With "{}" the mock keeps its default answers, and suspend is allowed.
        QTest::addRow("suspend allowed") << QByteArray("{}") << Action::Suspend << Answer::Yes;
        QTest::addRow("suspend refused") << QByteArray(R"({"CanSuspend": "no"})") << Action::Suspend << Answer::No;
        QTest::addRow("suspend after authorisation")
            << QByteArray(R"({"CanSuspend": "challenge"})") << Action::Suspend << Answer::Challenge;
        QTest::addRow("hibernate without swap")
            << QByteArray(R"({"CanHibernate": "na"})") << Action::Hibernate << Answer::NotAvailable;
        // Only the hybrid sleep answer is changed, so asking about suspend by mistake would give
        // Yes and fail the row.
        QTest::addRow("hybrid sleep refused, suspend allowed")
            << QByteArray(R"({"CanHybridSleep": "no"})") << Action::HybridSleep << Answer::No;
        QTest::addRow("power off after authorisation")
            << QByteArray(R"({"CanPowerOff": "challenge"})") << Action::PowerOff << Answer::Challenge;
        QTest::addRow("a word logind does not use")
            << QByteArray(R"({"CanSuspend": "maybe"})") << Action::Suspend << Answer::Unknown;
    }

    void canTakeGivesTheManagersAnswer()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(Action, action);
        QFETCH(Answer, expected);
        startMock(parameters);
        LogindPowerActions actions(m_client);
        std::string error;
        QCOMPARE(actions.canTake(action, &error), expected);
        // The error text is filled exactly when the answer is Unknown. A refusal or a missing
        // ability is a proper answer and leaves it empty.
        QCOMPARE(error.empty(), expected != Answer::Unknown);
    }

    void takeCallsTheActionWithoutAskingTheUser_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("call");
        // The word after the method is its boolean argument, with which logind is told whether it
        // may ask the user for authorisation.
        QTest::addRow("suspend") << Action::Suspend << "Suspend false";
        QTest::addRow("hybrid sleep") << Action::HybridSleep << "HybridSleep false";
        QTest::addRow("hibernate") << Action::Hibernate << "Hibernate false";
        QTest::addRow("power off") << Action::PowerOff << "PowerOff false";
    }

    void takeCallsTheActionWithoutAskingTheUser()
    {
        QFETCH(Action, action);
        QFETCH(QString, call);
        startMock("{}");
        LogindPowerActions actions(m_client);
        QCOMPARE(take(actions, action), std::optional<std::string>(""));
        // The list must hold this one entry, so a request sent twice would fail as well.
        QCOMPARE(managerCalls(), QStringList{call});
    }

    void aRefusedRequestIsReportedWithTheManagersError()
    {
        startMock("{}");
        QString error;
        // Added after the start, so that it takes the place of the template's own Suspend. It
        // takes one boolean ("b"), returns nothing, and its Python body raises a D-Bus error with
        // a chosen name and message; the failure text below joins the two with ": ".
        QVERIFY2(m_mock->addMethod(kManagerPath, kManager, "Suspend", "b", "",
                     "raise dbus.exceptions.DBusException('Not allowed now', "
                     "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')",
                     &error),
            qPrintable(error));
        LogindPowerActions actions(m_client);
        const std::optional<std::string> failure = take(actions, Action::Suspend);
        QVERIFY(failure.has_value());
        QCOMPARE(QString::fromStdString(*failure),
            "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired: Not allowed now");
    }

    void withoutTheManagerTheQuestionAndTheRequestFail()
    {
        // Nothing owns org.freedesktop.login1 on the bus.
        LogindPowerActions actions(m_client);
        std::string error;
        QCOMPARE(actions.canTake(Action::Suspend, &error), Answer::Unknown);
        // Only the error's name is compared, since the wording after it comes from the bus.
        QVERIFY2(QString::fromStdString(error).startsWith("org.freedesktop.DBus.Error.ServiceUnknown"), error.c_str());
        const std::optional<std::string> failure = take(actions, Action::Suspend);
        QVERIFY(failure.has_value());
        QVERIFY2(
            QString::fromStdString(*failure).startsWith("org.freedesktop.DBus.Error.ServiceUnknown"), failure->c_str());
    }

    void withoutASystemBusNothingIsSent()
    {
        const QString name = QStringLiteral("nowhere");
        // The address leads to no socket, so the connection fails at once. It has a name of its
        // own, which leaves the one made in init alone.
        QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
        QVERIFY(!none.isConnected());
        LogindPowerActions actions(none);
        std::string error;
        QCOMPARE(actions.canTake(Action::Hibernate, &error), Answer::Unknown);
        QCOMPARE(error, "no system bus");
        // Answered before take returns.
        std::optional<std::string> failure;
        // Called directly and not through the helper, which would run the event loop and hide an
        // answer that came late.
        actions.take(Action::Hibernate, [&failure](const std::string &why) { failure = why; });
        QCOMPARE(failure, std::optional<std::string>("no system bus"));
        QDBusConnection::disconnectFromBus(name);
    }

    void upowersOwnLevelIsReadFromItsFile_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<double>("percent");
        QTest::addRow("as shipped") << QByteArray("[UPower]\nUsePercentageForPolicy=true\nPercentageLow=20\n"
                                                  "PercentageCritical=5\nPercentageAction=2\n")
                                    << 2.0;
        // Blanks around the key and the value do not count. The policy key is absent here and the
        // percentage still holds, so leaving it out counts as true.
        QTest::addRow("raised") << QByteArray("# comment\n[UPower]\n  PercentageAction = 7 \n") << 7.0;
        QTest::addRow("a fraction") << QByteArray("[UPower]\nPercentageAction=3.5\n") << 3.5;
        // A level that is left out, stands in another section or is not a number falls back to 2.
        QTest::addRow("left out") << QByteArray("[UPower]\nPercentageLow=20\n") << 2.0;
        QTest::addRow("empty file") << QByteArray() << 2.0;
        QTest::addRow("in another section") << QByteArray("[Other]\nPercentageAction=9\n[UPower]\n") << 2.0;
        QTest::addRow("not a number") << QByteArray("[UPower]\nPercentageAction=lots\n") << 2.0;
        // A negative result says that no percentage applies, although one is written in the file.
        QTest::addRow("acting on time instead")
            << QByteArray("[UPower]\nUsePercentageForPolicy=false\nPercentageAction=2\n") << -1.0;
    }

    void upowersOwnLevelIsReadFromItsFile()
    {
        QFETCH(QByteArray, config);
        QFETCH(double, percent);
        QCOMPARE(upowerActionPercent(config), percent);

        QTemporaryDir dir;
        QFile file(dir.filePath("UPower.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
        // Closed before the read below, as the bytes may still sit in the buffer of this QFile.
        file.close();
        QCOMPARE(LogindPowerActions(m_client, file.fileName()).systemActionPercent(), percent);
        // Without the file nothing is known.
        QVERIFY(LogindPowerActions(m_client, dir.filePath("missing")).systemActionPercent() < 0);
    }

    // The command launcher: a program that does not exist is reported, one
    // that does is started with its arguments as given, no shell reading them.
    void aCommandThatDoesNotExistIsReported()
    {
        ProcessCommandLauncher launcher;
        const QString failure = launcher.start({QStringLiteral("/nonexistent/ampelle-no-such-program"), "x"});
        QVERIFY2(failure.startsWith("/nonexistent/ampelle-no-such-program: "), qPrintable(failure));
        // An empty command has no program to start and must be reported too, not taken as started.
        QVERIFY(!launcher.start({}).isEmpty());
    }

    void aCommandRunsWithItsArgumentsAndNoShell()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath("out");
        // A shell would expand the $ and the glob, and split the quoted blank.
        ProcessCommandLauncher launcher;
        // After "-c" and the script, sh takes the next argument as $0, here the output file, and
        // the rest as "$@". printf repeats its format for each of them, so three arguments give
        // three pieces, each ended by '|'. An empty string returned means the program was started.
        QCOMPARE(
            launcher.start({"sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out, "$HOME", "*", "two words"}), QString());
        // The program runs on its own after start returns, so the file is polled for. Its size is
        // checked as well, because the redirection creates it empty before printf writes.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) && QFile(out).size() > 0, 10000);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("$HOME|*|two words|"));
    }
};

// The QCoreApplication made here provides the event loop that the D-Bus replies need.
QTEST_GUILESS_MAIN(TestLogindPowerActions)
#include "tst_logind_power_actions.moc"
