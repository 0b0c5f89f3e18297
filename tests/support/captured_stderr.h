#pragma once

#include <QByteArray>

#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ampelle::test {

// While it lives, what the process writes to standard error goes into a pipe
// (a pipe, not a file, so that no limit on file sizes applies); text() gives
// what was written so far. Meant for a few lines: the pipe holds 64 KiB.
// (On Windows, Qt writes its messages to standard error only with
// QT_FORCE_STDERR_LOGGING set, as the tests' environment does.)
class CapturedStderr {
public:
    CapturedStderr()
    {
        std::fflush(stderr);
#ifdef _WIN32
        if (_pipe(m_pipe, 64 * 1024, _O_BINARY) != 0)
            return;
        m_saved = _dup(2);
        _dup2(m_pipe[1], 2);
#else
        if (pipe(m_pipe) != 0)
            return;
        fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
        m_saved = dup(STDERR_FILENO);
        dup2(m_pipe[1], STDERR_FILENO);
#endif
    }
    ~CapturedStderr()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            restore(m_saved);
            closeFd(m_saved);
        }
        for (int fd : m_pipe) {
            if (fd >= 0)
                closeFd(fd);
        }
    }
    CapturedStderr(const CapturedStderr &) = delete;
    CapturedStderr &operator=(const CapturedStderr &) = delete;

    QByteArray text()
    {
        std::fflush(stderr);
        char buffer[4096];
        int n = 0;
        while (m_pipe[0] >= 0 && (n = readSome(m_pipe[0], buffer, sizeof buffer)) > 0)
            m_text.append(buffer, n);
        return m_text;
    }

private:
#ifdef _WIN32
    static void restore(int fd)
    {
        _dup2(fd, 2);
    }
    static void closeFd(int fd)
    {
        _close(fd);
    }
    // An anonymous pipe cannot be made non-blocking: only what it holds is read.
    static int readSome(int fd, char *buffer, unsigned size)
    {
        DWORD waiting = 0;
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
        if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr) || waiting == 0)
            return 0;
        return _read(fd, buffer, waiting < size ? waiting : size);
    }
#else
    static void restore(int fd)
    {
        dup2(fd, STDERR_FILENO);
    }
    static void closeFd(int fd)
    {
        close(fd);
    }
    static int readSome(int fd, char *buffer, unsigned size)
    {
        return int(read(fd, buffer, size));
    }
#endif

    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    QByteArray m_text;
};

} // namespace ampelle::test
