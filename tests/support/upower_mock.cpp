/*
 * Runs a private message bus and Python service mocks on it as child processes, and drives the
 * mocks over D-Bus. A test first starts the bus, then builds a mock with the bus address and
 * starts it; only then do the control calls have a service to reach. Those calls share one
 * blocking path, and their replies are turned into a bool and an error text in one place.
 */
#include "support/upower_mock.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUuid>

namespace ampelle::test {

namespace {

const QString kDaemonPath = QStringLiteral("/org/freedesktop/UPower");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kDeviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
// Bounds each blocking control call, so a mock that hangs fails the test instead of stalling it.
constexpr int kCallTimeoutMs = 3000;

// One entry of the methods argument, a(ssss), of the mock's AddObject.
struct MockMethod {
    QString name;
    QString inSignature;
    QString outSignature;
    QString code;
};

// The order of the four strings is the wire format and must match the reading operator below. Qt
// D-Bus needs both operators to register the type.
QDBusArgument &operator<<(QDBusArgument &argument, const MockMethod &method)
{
    argument.beginStructure();
    argument << method.name << method.inSignature << method.outSignature << method.code;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MockMethod &method)
{
    argument.beginStructure();
    argument >> method.name >> method.inSignature >> method.outSignature >> method.code;
    argument.endStructure();
    return argument;
}

// Asks a child to end, and makes it.
void end(QProcess &process)
{
    // Makes a second stop harmless, such as an explicit stop() followed by the destructor's.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A child that ignores the polite request is killed after three seconds, so stopping one takes
    // about six seconds at worst.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

} // namespace ampelle::test

// The macro must stand at global scope, so the namespace is closed before it and reopened after
// it.
Q_DECLARE_METATYPE(ampelle::test::MockMethod)

namespace ampelle::test {

bool PrivateBus::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder for the bus");
        return false;
    }
    QFile model(QStringLiteral(AMPELLE_TEST_BUS_CONFIG));
    if (!model.open(QIODevice::ReadOnly)) {
        *error = model.fileName() + QStringLiteral(": ") + model.errorString();
        return false;
    }
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Each bus gets its own copy of the model configuration, with every @DIR@ replaced by this
    // object's temporary folder.
    file.write(model.readAll().replace("@DIR@", m_dir.path().toUtf8()));
    // Closing flushes the buffered text, so the daemon finds a complete file when it starts.
    file.close();

    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // Without forking, the daemon stays the process that m_daemon can stop. The 1 is the standard
    // output descriptor, which is read below.
    m_daemon.setArguments(
        {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000)) {
        *error = QStringLiteral("dbus-daemon: ") + m_daemon.errorString();
        return false;
    }
    // The daemon prints its address once it listens.
    QByteArray line;
    const QDeadlineTimer deadline(10000);
    // The address may arrive in pieces, so reading goes on until the newline. The single deadline
    // covers all the pieces: if the first takes 4 s, about 6 s remain for the rest.
    while (!line.contains('\n') && !deadline.hasExpired() && m_daemon.waitForReadyRead(deadline.remainingTime()))
        line += m_daemon.readAllStandardOutput();
    m_address = QString::fromUtf8(line.trimmed());
    if (m_address.isEmpty()) {
        *error
            = QStringLiteral("dbus-daemon printed no address: ") + QString::fromUtf8(m_daemon.readAllStandardError());
        return false;
    }
    return true;
}

void PrivateBus::stop()
{
    end(m_daemon);
}

// Qt keeps bus connections by name and would hand back an existing one for a repeated name, so a
// UUID keeps two mocks of the same template apart. The name is built from m_template, since the
// parameter has been moved from; this relies on m_template being declared before m_control.
ServiceMock::ServiceMock(const QString &busAddress, QString templateName, QString service)
    : m_address(busAddress)
    , m_template(std::move(templateName))
    , m_service(std::move(service))
    , m_control(QDBusConnection::connectToBus(
          busAddress, m_template + QStringLiteral("-mock-control-") + QUuid::createUuid().toString()))
{
    // The list type is registered as well as its element, because addDevice sends a list of
    // methods even when it is empty.
    qDBusRegisterMetaType<MockMethod>();
    qDBusRegisterMetaType<QList<MockMethod>>();
}

bool ServiceMock::start(const QByteArray &parameters, QString *error)
{
    // The constructor cannot report a failed connection, so it comes to light here.
    if (!m_control.isConnected()) {
        *error = QStringLiteral("no connection to the test bus: ") + m_control.lastError().message();
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The mock is told to use the system bus, and this variable makes that the private one.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    // Nor may the mock reach a real session bus.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    m_process.setProcessEnvironment(environment);
    // Debian's dbusmock is in the system interpreter's packages, which a
    // python3 found first on PATH (a virtual environment) may not see.
    m_process.setProgram(qEnvironmentVariable("DBUSMOCK_PYTHON", QStringLiteral("/usr/bin/python3")));
    QStringList args{QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
        QStringLiteral("--template"), m_template};
    if (!parameters.isEmpty())
        args << QStringLiteral("-p") << QString::fromUtf8(parameters);
    m_process.setArguments(args);
    // The mock's error output goes straight to the test's own, where a Python traceback can be
    // seen.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // It logs every call on its output.
    if (m_log.isEmpty())
        m_process.setStandardOutputFile(QProcess::nullDevice());
    else
        m_process.setStandardOutputFile(m_log, QIODevice::Append);

    QDBusConnectionInterface *bus = m_control.interface();
    const QDBusReply<QString> before = bus->serviceOwner(m_service);
    // Taken before the process starts, to tell a new owner from an old one. If the name belonged
    // to :1.4, readiness means seeing another unique name, such as :1.7; with no owner before, any
    // name will do.
    const QString previousOwner = before.isValid() ? before.value() : QString();
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        *error = QStringLiteral("the mock did not start: ") + m_process.errorString();
        return false;
    }
    // Ready once it owns the name (another mock may have owned it before).
    // Calls made from then on wait until its template is loaded.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const QDBusReply<QString> owner = bus->serviceOwner(m_service);
        if (owner.isValid() && !owner.value().isEmpty() && owner.value() != previousOwner)
            return true;
        if (m_process.state() == QProcess::NotRunning) {
            *error = QStringLiteral("the mock ended with status %1").arg(m_process.exitCode());
            return false;
        }
        QThread::msleep(10);
    }
    *error = QStringLiteral("the mock did not take its name within 10 s");
    return false;
}

void ServiceMock::stop()
{
    end(m_process);
}

// Adding and removing a device both build the path here, so the same short name reaches the same
// object: "AC" gives /org/freedesktop/UPower/devices/AC.
QString UPowerMock::devicePath(const QString &name)
{
    return QStringLiteral("/org/freedesktop/UPower/devices/") + name;
}

// Failures, timeouts included, come back as an error message rather than an exception, so callers
// pass the result to answered().
QDBusMessage ServiceMock::call(
    const QString &path, const QString &interface, const QString &method, const QVariantList &args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, path, interface, method);
    message.setArguments(args);
    return m_control.call(message, QDBus::Block, kCallTimeoutMs);
}

// Writes the error text only on failure; after a success it still holds whatever it held before.
bool ServiceMock::answered(const QDBusMessage &reply, QString *error)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    *error = reply.errorName() + u' ' + reply.errorMessage();
    return false;
}

bool ServiceMock::addMethod(const QString &path, const QString &interface, const QString &name,
    const QString &inSignature, const QString &outSignature, const QString &code, QString *error)
{
    return answered(
        call(path, kMockInterface, QStringLiteral("AddMethod"), {interface, name, inSignature, outSignature, code}),
        error);
}

// An empty list can mean no calls or a failed request; only the error text tells them apart.
QStringList ServiceMock::calls(const QString &path, QString *error)
{
    const QDBusMessage reply = call(path, kMockInterface, QStringLiteral("GetCalls"), {});
    QStringList calls;
    if (!answered(reply, error))
        return calls;
    // a(tsav): the time, the method and its arguments.
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    // The nested containers are read by hand, and every begin needs its matching end in reverse
    // order, or the next entry would be read from the wrong place.
    list.beginArray();
    while (!list.atEnd()) {
        quint64 time = 0;
        QString method;
        QVariantList args;
        list.beginStructure();
        list >> time >> method;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant arg;
            // Each argument travels inside a variant, which has to be unwrapped to reach the value
            // itself.
            list >> arg;
            args.append(arg.variant());
        }
        list.endArray();
        list.endStructure();
        QStringList words{method};
        // A call Foo with the arguments "a" and 5 becomes "Foo a 5". An argument without a text
        // form, such as a structure, leaves an empty word.
        for (const QVariant &arg : args)
            words.append(arg.toString());
        calls.append(words.join(u' '));
    }
    list.endArray();
    return calls;
}

bool UPowerMock::setDisplay(const QVariantMap &properties, QString *error)
{
    return answered(call(QLatin1String(kDisplayPath), kMockInterface, QStringLiteral("UpdateProperties"),
                        {kDeviceInterface, properties}),
        error);
}

bool UPowerMock::setProperty(
    const QString &path, const QString &interface, const QString &name, const QVariant &value, QString *error)
{
    // Set expects a variant as its third argument. Without the explicit wrapper, the value would
    // be sent under its own type and the signature would not match.
    return answered(call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                        {interface, name, QVariant::fromValue(QDBusVariant(value))}),
        error);
}

bool UPowerMock::addDevice(const QString &name, const QVariantMap &properties, QString *error)
{
    const QString path = devicePath(name);
    // The template's own AddAC would announce a device without a type
    // before a test could give it one.
    return answered(call(kDaemonPath, kMockInterface, QStringLiteral("AddObject"),
                        {path, kDeviceInterface, properties, QVariant::fromValue(QList<MockMethod>())}),
               error)
        && emitSignal(kDaemonPath, QStringLiteral("org.freedesktop.UPower"), QStringLiteral("DeviceAdded"),
            QStringLiteral("o"), {QVariant::fromValue(QDBusObjectPath(path))}, error);
}

// Takes a full path, unlike removeDevice, which takes the short name given to addDevice.
bool UPowerMock::removeObject(const QString &path, QString *error)
{
    return answered(call(kDaemonPath, kMockInterface, QStringLiteral("RemoveObject"), {path}), error);
}

bool UPowerMock::removeDevice(const QString &name, QString *error)
{
    return answered(call(kDaemonPath, kMockInterface, QStringLiteral("RemoveDevice"),
                        {QVariant::fromValue(QDBusObjectPath(devicePath(name)))}),
        error);
}

// The arguments travel as variants, so the signature has to state their types and number: "o" goes
// with exactly one object path.
bool UPowerMock::emitSignal(const QString &path, const QString &interface, const QString &name,
    const QString &signature, const QVariantList &args, QString *error)
{
    return answered(
        call(path, kMockInterface, QStringLiteral("EmitSignal"), {interface, name, signature, args}), error);
}

} // namespace ampelle::test
