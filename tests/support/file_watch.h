#pragma once

// Linux only: Windows tells no one of a file's opens and reads, and the tests
// that count them are built on Linux alone.

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

namespace ampelle::test {

// What happens to one file of a folder while the watch lives, as the kernel
// reports it: each open, whatever its mode; each open for reading only,
// counted as it closes; each complete file renamed onto it; each write into
// it in place (consecutive writes may count as one). The kernel queues an event as the call is made, so the counts
// are exact whenever they are taken. A stat of the file is no event.
class FileWatch {
public:
    struct Counts {
        int opens = 0;
        int reads = 0;
        int replacements = 0;
        int writesInPlace = 0;
    };

    explicit FileWatch(const QString &path)
        : m_name(QFile::encodeName(QDir(path).dirName()))
        , m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const QByteArray folder = QFile::encodeName(QDir::cleanPath(path + QStringLiteral("/..")));
        if (m_fd >= 0)
            // The closes of writers are watched but not counted: the kernel
            // folds an event into the one before it when both are the same,
            // and a close between two opens keeps them apart.
            inotify_add_watch(
                m_fd, folder.constData(), IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MODIFY);
    }
    ~FileWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileWatch(const FileWatch &) = delete;
    FileWatch &operator=(const FileWatch &) = delete;

    bool watching() const { return m_fd >= 0; }

    // What happened since the watch began or since the last call.
    Counts take()
    {
        Counts counts;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t size = read(m_fd, buffer, sizeof buffer);
            if (size <= 0)
                break;
            for (ssize_t at = 0; at < size;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                const char *name = buffer + at + sizeof event;
                at += ssize_t(sizeof event + event.len);
                if (event.len == 0 || m_name != name)
                    continue;
                counts.opens += (event.mask & IN_OPEN) != 0;
                counts.reads += (event.mask & IN_CLOSE_NOWRITE) != 0;
                counts.replacements += (event.mask & IN_MOVED_TO) != 0;
                counts.writesInPlace += (event.mask & IN_MODIFY) != 0;
            }
        }
        return counts;
    }

private:
    QByteArray m_name;
    int m_fd;
};

} // namespace ampelle::test
