#include "platform/file_lock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ampelle {

namespace {

// How long a lock another process holds is waited for: 2 s in steps of
// 1 ms, short enough that a writer which lets go and takes the lock again at
// once does not shut this one out for the whole wait.
constexpr int kWaitSteps = 2000;
// How often a lock file that was removed while it was being locked, or
// another user's, is made again.
constexpr int kOpenTries = 5;

// Whether the path still names the open file: a holder that ended removed it
// while this process was waiting for its lock.
bool stillThere(int fd, const std::filesystem::path &path)
{
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

} // namespace

FileLock::FileLock(const std::filesystem::path &path, Wait wait)
    : m_path(path)
{
    for (int open = 0; open < kOpenTries; ++open) {
        struct stat found {};
        if (wait == Wait::No && ::lstat(path.c_str(), &found) == 0 && found.st_uid != ::geteuid()
            && ::unlink(path.c_str()) != 0)
            return;
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        // Polled rather than waited for in the kernel, so that a writer
        // stopped while it holds the lock cannot hold up this program for
        // good.
        const int steps = wait == Wait::No ? 1 : kWaitSteps;
        bool locked = false;
        for (int step = 0; step < steps && !locked; ++step) {
            locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (locked || (errno != EWOULDBLOCK && errno != EINTR))
                break;
            if (step + 1 < steps) {
                const timespec pause{0, 1000 * 1000};
                ::nanosleep(&pause, nullptr);
            }
        }
        if (locked && !stillThere(fd, path)) {
            ::close(fd);
            continue;
        }
        m_handle = fd;
        m_held = locked;
        m_busy = !locked && errno == EWOULDBLOCK;
        return;
    }
}

FileLock::~FileLock()
{
    close();
}

void FileLock::close()
{
    // Closing the file lets go of the lock.
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));
    m_handle = -1;
    m_held = false;
}

bool FileLock::note(std::string_view text)
{
    const int fd = static_cast<int>(m_handle);
    return m_held && ::ftruncate(fd, 0) == 0
        && ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

void FileLock::removeAndRelease()
{
    if (m_held)
        ::unlink(m_path.c_str());
    close();
}

} // namespace ampelle
