#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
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

// python3-dbusmock's upower template on a bus, with the calls that drive it.
// Every call has a bounded timeout.
class UPowerMock {
public:
    static constexpr const char *kDisplayPath = "/org/freedesktop/UPower/devices/DisplayDevice";

    explicit UPowerMock(const QString &busAddress);
    ~UPowerMock() { stop(); }

    // The mock's log of every call it gets is added to this file from the
    // next start() on; one line a call, such as "<time> GetAll <path> <interface>".
    void logCallsTo(const QString &file) { m_log = file; }

    // Starts the mock with the template's parameters (JSON) and waits until
    // it owns org.freedesktop.UPower.
    bool start(const QByteArray &parameters, QString *error);
    void stop();
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }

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

private:
    QDBusMessage call(const QString &path, const QString &interface, const QString &method, const QVariantList &args);
    bool answered(const QDBusMessage &reply, QString *error);

    QString m_address;
    QString m_log;
    QDBusConnection m_control;
    QProcess m_process;
};

} // namespace ampelle::test
