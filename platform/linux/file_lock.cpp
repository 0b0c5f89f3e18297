#include "platform/file_lock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ampelle {

namespace {

// How long a lock another process holds is waited for: 2 s in steps of
// 1 ms, short enough that a writer which lets go and takes the lock again at
// once does not shut this one out for the whole wait.
constexpr int kWaitSteps = 2000;

} // namespace

FileLock::FileLock(const std::filesystem::path &path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    m_handle = fd;
    // Polled rather than waited for in the kernel, so that a writer stopped
    // while it holds the lock cannot hold up this program for good.
    for (int step = 0; step < kWaitSteps; ++step) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        const timespec pause{0, 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

FileLock::~FileLock()
{
    // Closing the file lets go of the lock.
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));
}

} // namespace ampelle
