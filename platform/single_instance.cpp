#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace ampelle {

namespace {

// A socket's path must fit the system's address field (108 bytes on Linux,
// 104 elsewhere); a longer one goes by its bare name into the temporary
// folder, where the name alone tells users and displays apart.
constexpr int kLongestSocketPath = 100;

const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "shown\n";

QString safeForFileName(QString text)
{
    for (QChar &c : text) {
        const bool safe = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'_' || c == u'-';
        if (!safe)
            c = u'_';
    }
    return text;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, const QString &name)
    : m_lockPath(QDir(folder).filePath(name + QStringLiteral(".lock")))
    , m_socketName(QDir(folder).filePath(name + QStringLiteral(".socket")))
    , m_lock(m_lockPath)
{
    if (m_socketName.toLocal8Bit().size() > kLongestSocketPath)
        m_socketName = name + QStringLiteral(".socket");
    // Only a lock whose process has gone is stale, however old it is.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            answer(socket);
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    // Qt's stand-in is a folder of the user's own (on Linux in the temporary
    // folder, made private to the user), where other users cannot leave a
    // lock of the same name.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return own.isEmpty() ? QDir::tempPath() : own;
}

QString SingleInstance::nameFor(const QString &display, const QString &platform)
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = QDir::home().dirName();
    // ":0" and ":0.0" are one display.
    QString where = display;
    qsizetype digits = where.size();
    while (digits > 0 && where[digits - 1] >= u'0' && where[digits - 1] <= u'9')
        --digits;
    if (digits < where.size() && digits > 0 && where[digits - 1] == u'.')
        where.truncate(digits - 1);
    if (where.isEmpty())
        where = platform;
    return safeForFileName(QStringLiteral("ampelle-%1-%2").arg(user, where));
}

SingleInstance::Claim SingleInstance::claim()
{
    const QDeadlineTimer deadline(5000);
    for (;;) {
        if (m_lock.tryLock(0)) {
            listen();
            return Claim::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            //: A line on standard error after "ampelle: "; %1 is the lock file.
            m_message = tr("cannot keep to one instance: no lock file can be made at %1; starting anyway")
                            .arg(QDir::toNativeSeparators(m_lockPath));
            return Claim::Unguarded;
        }
        if (askRunningInstance())
            return Claim::Asked;
        // The holder may have taken the lock a moment ago and not be
        // listening yet, or be ending and about to free it.
        if (deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    m_message = tr("already running on this display, but the running one does not answer");
    return Claim::Asked;
}

void SingleInstance::listen()
{
    // What a run that crashed left behind; the lock says it has gone.
    QLocalServer::removeServer(m_socketName);
    if (!m_server.listen(m_socketName)) {
        m_message = tr("later starts cannot reach this one: %1").arg(m_server.errorString());
    }
}

bool SingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(1000))
        return false;
    // The answer says the request arrived; a holder too busy to answer in
    // time is still there, and still the one instance.
    QByteArray received;
    const QDeadlineTimer deadline(2000);
    while (!received.contains(kShowAnswer) && !deadline.hasExpired()
        && socket.waitForReadyRead(int(deadline.remainingTime())))
        received += socket.readAll();
    const bool shown = received.contains(kShowAnswer);
    m_message = shown ? tr("already running on this display; its status window is shown")
                      : tr("already running on this display; it was asked to show its status window");
    return true;
}

void SingleInstance::answer(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == kShowRequest) {
            socket->write(kShowAnswer);
            socket->flush();
            emit showRequested();
        }
        socket->disconnectFromServer();
    });
}

} // namespace ampelle
