#include "platform/instance_socket.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <map>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ampelle {

namespace {

bool fillAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Closes the descriptor when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int fd)
        : fd(fd)
    {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
};

} // namespace

QString privateRuntimeFolder()
{
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("ampelle-%1").arg(::geteuid()));
    // Made for the user alone; one that is there already is checked by
    // folderNotPrivate() before it is used.
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    return folder;
}

QString folderNotPrivate(const QString &folder)
{
    struct stat found {};
    if (::stat(QFile::encodeName(folder).constData(), &found) != 0)
        return {};
    if (found.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to user %2").arg(folder).arg(found.st_uid);
    if ((found.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("others may write in %1").arg(folder);
    return {};
}

Knock askToShow(const QString &path, int answerWithinMs)
{
    sockaddr_un address;
    if (!fillAddress(path, address))
        return Knock::NobodyListens;
    struct stat found {};
    if (::lstat(address.sun_path, &found) == 0 && found.st_uid != ::geteuid())
        return Knock::NobodyListens;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.fd < 0)
        return Knock::NobodyListens;
    // Without blocking, a full backlog (a holder that has stopped taking
    // calls) is EAGAIN rather than a wait.
    if (::connect(socket.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return Knock::NobodyListens;
    // The process that listens, as the system knows it.
    ucred peer{};
    socklen_t peerSize = sizeof peer;
    if (::getsockopt(socket.fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::geteuid())
        return Knock::NobodyListens;
    const qsizetype requestSize = qsizetype(std::strlen(kShowRequest));
    if (::send(socket.fd, kShowRequest, size_t(requestSize), MSG_NOSIGNAL) != requestSize)
        return Knock::NobodyListens;

    QByteArray answer;
    const QDeadlineTimer deadline(answerWithinMs);
    while (!answer.contains('\n')) {
        pollfd readable{socket.fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Knock::NoAnswer;
        char bytes[32];
        const ssize_t got = ::read(socket.fd, bytes, sizeof bytes);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return Knock::NoAnswer; // hung up without a whole answer
        answer.append(bytes, got);
        if (answer.size() > kLongestLine)
            return Knock::NoAnswer;
    }
    return knockFor(answer);
}

namespace {

// The listening socket and the starts connected to it, each watched by the
// event loop.
class ServedSocket : public InstanceSocket {
public:
    explicit ServedSocket(std::function<bool()> onShow)
        : m_onShow(std::move(onShow))
    {}
    ~ServedSocket() override { close(); }

    bool listen(const QString &path, QString &error) override
    {
        close();
        sockaddr_un address;
        if (!fillAddress(path, address)) {
            error = QStringLiteral("the socket's path is too long: %1").arg(path);
            return false;
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        ::unlink(address.sun_path);
        // The socket is made with the process's file mode mask, which leaves
        // others without write access, which connecting needs; then it is
        // narrowed to the user alone.
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
            error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            ::unlink(address.sun_path);
            return false;
        }
        m_fd = fd;
        m_path = QByteArray(address.sun_path);
        m_listener = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(m_listener.get(), &QSocketNotifier::activated, [this] { accept(); });
        return true;
    }

    void close() override
    {
        m_starts.clear();
        if (m_fd < 0)
            return;
        m_listener.reset();
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_path.constData());
        m_path.clear();
    }

private:
    // A start that connected: its request so far.
    struct Start {
        explicit Start(int fd)
            : socket(fd)
            , notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read))
        {}
        ~Start()
        {
            // It may be the notifier whose signal is being handled.
            notifier->setEnabled(false);
            notifier.release()->deleteLater();
        }
        Descriptor socket;
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray request;
    };

    void accept()
    {
        for (;;) {
            const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0)
                return;
            auto start = std::make_unique<Start>(fd);
            QObject::connect(start->notifier.get(), &QSocketNotifier::activated, [this, fd] { read(fd); });
            m_starts[fd] = std::move(start);
        }
    }

    void read(int fd)
    {
        const auto it = m_starts.find(fd);
        if (it == m_starts.end())
            return;
        Start &start = *it->second;
        char bytes[32];
        const ssize_t got = ::read(fd, bytes, sizeof bytes);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got > 0)
            start.request.append(bytes, got);
        const bool whole = start.request.contains('\n');
        if (!whole && got > 0 && start.request.size() <= kLongestLine)
            return;
        // A whole line, or the start hung up or said too much: only the one
        // request is answered, and the call ends either way.
        if (whole && start.request == kShowRequest) {
            const char *answer = m_onShow() ? kShownAnswer : kNotShownAnswer;
            // A few bytes on a fresh socket go out at once.
            [[maybe_unused]] const ssize_t sent = ::send(fd, answer, std::strlen(answer), MSG_NOSIGNAL);
        }
        m_starts.erase(fd);
    }

    std::function<bool()> m_onShow;
    int m_fd = -1;
    QByteArray m_path;
    std::unique_ptr<QSocketNotifier> m_listener;
    std::map<int, std::unique_ptr<Start>> m_starts;
};

} // namespace

std::unique_ptr<InstanceSocket> createInstanceSocket(std::function<bool()> onShow)
{
    return std::make_unique<ServedSocket>(std::move(onShow));
}

} // namespace ampelle
