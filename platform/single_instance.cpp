#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace ampelle {

namespace {

// A socket's path must fit the system's address field (108 bytes on Linux,
// 104 elsewhere); a longer one goes into the temporary folder, where its
// name alone tells users and displays apart.
constexpr int kLongestSocketPath = 100;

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
    , m_socketPath(QDir(folder).filePath(name + QStringLiteral(".socket")))
    , m_lock(m_lockPath)
{
    if (m_socketPath.toLocal8Bit().size() > kLongestSocketPath)
        m_socketPath = QDir(QDir::tempPath()).filePath(name + QStringLiteral(".socket"));
    // Only a lock whose process has gone is stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    release();
}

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

SingleInstance::Claim SingleInstance::claim(const std::function<void()> &pause)
{
    for (int tries = 1;; ++tries) {
        if (m_lock.tryLock(0)) {
            listen();
            return Claim::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            //: A line on standard error after "ampelle: "; %1 is the lock file.
            m_message = QCoreApplication::translate("ampelle::SingleInstance",
                "cannot keep to one instance: no lock file can be made at %1; starting anyway")
                            .arg(QDir::toNativeSeparators(m_lockPath));
            return Claim::Unguarded;
        }
        switch (askToShow(m_socketPath, kAnswerWithinMs)) {
        case Knock::Shown:
            m_message = QCoreApplication::translate(
                "ampelle::SingleInstance", "already running on this display; its status window is shown");
            return Claim::Shown;
        case Knock::NotShown:
            m_message = QCoreApplication::translate("ampelle::SingleInstance",
                "already running on this display, but it is ending and did not show its status window");
            return Claim::NotAnswering;
        case Knock::NoAnswer:
            m_message = QCoreApplication::translate(
                "ampelle::SingleInstance", "already running on this display, but the running one does not answer");
            return Claim::NotAnswering;
        case Knock::NobodyListens:
            break;
        }
        // The holder may have taken the lock a moment ago and not be
        // listening yet, or be ending and about to free it.
        if (tries == kTries)
            break;
        if (pause)
            pause();
        else
            QThread::msleep(kPauseMs);
    }
    m_message = QCoreApplication::translate(
        "ampelle::SingleInstance", "already running on this display, but the running one does not answer");
    return Claim::NotAnswering;
}

void SingleInstance::listen()
{
    m_socket = createInstanceSocket([this] { return m_show && m_show(); });
    QString error;
    if (!m_socket->listen(m_socketPath, error))
        m_message = QCoreApplication::translate("ampelle::SingleInstance", "later starts cannot reach this one: %1")
                        .arg(error);
}

void SingleInstance::release()
{
    // The socket first: a start that finds the lock free must be able to
    // listen where this one did.
    if (m_socket) {
        m_socket->close();
        m_socket.reset();
    }
    if (m_lock.isLocked())
        m_lock.unlock();
}

} // namespace ampelle
