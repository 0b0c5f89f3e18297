/*
 * Holds an exclusive lock on a file's first byte from construction to destruction. Failing to open
 * the file, an error other than contention, or about two seconds of tries (400 steps of 5 ms) ends
 * the constructor without setting m_held.
 */
#include "platform/file_lock.h"

#include <windows.h>

namespace ampelle {

namespace {

// How long a lock another process holds is waited for, in steps of 5 ms.
constexpr int kWaitSteps = 400;

} // namespace

FileLock::FileLock(const std::filesystem::path &path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    for (int step = 0; step < kWaitSteps; ++step) {
        OVERLAPPED start{};
        // Returns at once instead of blocking, which lets the loop give up.
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
            m_held = true;
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION)
            return;
        Sleep(5);
    }
}

FileLock::~FileLock()
{
    // A lock that was not won still leaves an open handle to close.
    if (m_handle == -1)
        return;
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    if (m_held) {
        OVERLAPPED start{};
        UnlockFileEx(file, 0, 1, 0, &start);
    }
    CloseHandle(file);
}

} // namespace ampelle
