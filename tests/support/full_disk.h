#pragma once

// Linux only: Windows has no limit on the size of one process's files, and
// the tests that fill the disk are built on Linux alone.

#include <sys/resource.h>

#include <csignal>

namespace ampelle::test {

// While it lives, no file of this process can grow past a few bytes: a write
// beyond them fails as on a full disk (EFBIG instead of ENOSPC), even for
// root and without mounting anything.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 16)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // A write past the limit raises SIGXFSZ, whose default ends the process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace ampelle::test
