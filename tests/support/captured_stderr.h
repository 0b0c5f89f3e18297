#pragma once

#include <QByteArray>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ampelle::test {

// While it lives, what the process writes to standard error goes into a pipe
// (a pipe, not a file, so that no limit on file sizes applies); text() gives
// what was written so far. Meant for a few lines: the pipe holds 64 KiB.
class CapturedStderr {
public:
    CapturedStderr()
    {
        std::fflush(stderr);
        if (pipe(m_pipe) != 0)
            return;
        fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
        m_saved = dup(STDERR_FILENO);
        dup2(m_pipe[1], STDERR_FILENO);
    }
    ~CapturedStderr()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
        for (int fd : m_pipe) {
            if (fd >= 0)
                close(fd);
        }
    }
    CapturedStderr(const CapturedStderr &) = delete;
    CapturedStderr &operator=(const CapturedStderr &) = delete;

    QByteArray text()
    {
        std::fflush(stderr);
        char buffer[4096];
        ssize_t n = 0;
        while (m_pipe[0] >= 0 && (n = read(m_pipe[0], buffer, sizeof buffer)) > 0)
            m_text.append(buffer, n);
        return m_text;
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    QByteArray m_text;
};

} // namespace ampelle::test
