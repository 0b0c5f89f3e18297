#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <string>

namespace ampelle {

namespace {

// A socket's path must fit the system's address field (108 bytes on Linux,
// 104 elsewhere); a longer one goes into the user's private folder in the
// temporary folder.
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
{
    if (m_socketPath.toLocal8Bit().size() > kLongestSocketPath)
        m_socketPath = QDir(privateRuntimeFolder()).filePath(name + QStringLiteral(".socket"));
}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The base directory rules ignore a relative path.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return runtime;
    return privateRuntimeFolder();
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
    for (const QString &folder : {QFileInfo(m_lockPath).absolutePath(), QFileInfo(m_socketPath).absolutePath()}) {
        const QString problem = folderNotPrivate(folder);
        if (!problem.isEmpty()) {
            //: A line on standard error after "ampelle: "; %1 tells whose the folder is.
            m_message = QCoreApplication::translate(
                "ampelle::SingleInstance", "cannot keep to one instance: %1, where its lock would be; starting anyway")
                            .arg(problem);
            return Claim::Unguarded;
        }
    }
    for (int tries = 1;; ++tries) {
        m_lock = std::make_unique<FileLock>(QFileInfo(m_lockPath).filesystemAbsoluteFilePath(), FileLock::Wait::No);
        if (m_lock->held()) {
            // For people who look.
            m_lock->note(std::to_string(QCoreApplication::applicationPid()) + '\n');
            listen();
            return Claim::First;
        }
        if (!m_lock->busy()) {
            m_lock.reset();
            //: A line on standard error after "ampelle: "; %1 is the lock file.
            m_message = QCoreApplication::translate("ampelle::SingleInstance",
                "cannot keep to one instance: no lock file can be made at %1; starting anyway")
                            .arg(QDir::toNativeSeparators(m_lockPath));
            return Claim::Unguarded;
        }
        m_lock.reset();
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
    if (m_lock) {
        m_lock->removeAndRelease();
        m_lock.reset();
    }
}

} // namespace ampelle
