#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

namespace ampelle::test {

// A private dbus-daemon standing in for the system bus, one per test
// process, so tests running side by side share nothing. Nothing can be
// started on it by activation; the daemon is a child of the test and ends
// with it.
class PrivateBus {
public:
    ~PrivateBus() { stop(); }
    bool start(QString *error);
    void stop();
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

// One of python3-dbusmock's templates on a system bus, owning the
// template's service name. Every call has a bounded timeout.
class ServiceMock {
public:
    ServiceMock(const QString &busAddress, QString templateName, QString service);
    ~ServiceMock() { stop(); }

    // The mock's log of every call it gets is added to this file from the
    // next start() on; one line a call, such as "<time> GetAll <path> <interface>".
    void logCallsTo(const QString &file) { m_log = file; }

    // Starts the mock with the template's parameters (JSON) and waits until
    // it owns its service name.
    bool start(const QByteArray &parameters, QString *error);
    void stop();
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }

    // A method of the object's interface, replaced by one that runs the
    // Python code given (dbusmock's AddMethod).
    bool addMethod(const QString &path, const QString &interface, const QString &name, const QString &inSignature,
        const QString &outSignature, const QString &code, QString *error);
    // The calls the object has received, as "Method arg arg", oldest first.
    QStringList calls(const QString &path, QString *error);

protected:
    QDBusMessage call(const QString &path, const QString &interface, const QString &method, const QVariantList &args);
    bool answered(const QDBusMessage &reply, QString *error);

    QString m_address;
    QString m_template;
    QString m_service;
    QString m_log;
    QDBusConnection m_control;
    QProcess m_process;
};

// python3-dbusmock's logind template: org.freedesktop.login1.
class LogindMock : public ServiceMock {
public:
    static constexpr const char *kManagerPath = "/org/freedesktop/login1";
    static constexpr const char *kManagerInterface = "org.freedesktop.login1.Manager";

    explicit LogindMock(const QString &busAddress)
        : ServiceMock(busAddress, QStringLiteral("logind"), QStringLiteral("org.freedesktop.login1"))
    {}
};

// python3-dbusmock's upower template, with the calls that drive it.
class UPowerMock : public ServiceMock {
public:
    static constexpr const char *kDisplayPath = "/org/freedesktop/UPower/devices/DisplayDevice";

    explicit UPowerMock(const QString &busAddress)
        : ServiceMock(busAddress, QStringLiteral("upower"), QStringLiteral("org.freedesktop.UPower"))
    {}

    // The display device's properties, all in one change signal.
    bool setDisplay(const QVariantMap &properties, QString *error);
    // One property of an object set through the properties interface, with
    // whatever D-Bus type the value has.
    bool setProperty(
        const QString &path, const QString &interface, const QString &name, const QVariant &value, QString *error);
    // A device of its own with the given properties, announced once it is
    // complete.
    bool addDevice(const QString &name, const QVariantMap &properties, QString *error);
    bool removeDevice(const QString &name, QString *error);
    // An object of the service gone without a word, as if it never was.
    bool removeObject(const QString &path, QString *error);
    // A signal sent as the service from path.
    bool emitSignal(const QString &path, const QString &interface, const QString &name, const QString &signature,
        const QVariantList &args, QString *error);

    static QString devicePath(const QString &name);
};

} // namespace ampelle::test
