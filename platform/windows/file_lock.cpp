/*
 * Holds an exclusive lock on the first byte of a file for as long as the object keeps its handle
 * open. The constructor opens or creates the file and tries for the lock; m_held then decides
 * whether note() writes and whether close() has a lock to give back.
 */
#include "platform/file_lock.h"

#include <windows.h>

namespace ampelle {

namespace {

// How long a lock another process holds is waited for, in steps of 5 ms.
constexpr int kWaitSteps = 400;

} // namespace

FileLock::FileLock(const std::filesystem::path &path, Wait wait)
    : m_path(path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    // One try without waiting, else 400 tries with 399 pauses of 5 ms between them: about two
    // seconds before m_busy is set.
    const int steps = wait == Wait::No ? 1 : kWaitSteps;
    for (int step = 0; step < steps; ++step) {
        OVERLAPPED start{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
            m_held = true;
            return;
        }
        // An error other than a held lock is not waited out; neither m_held nor m_busy is set
        // then.
        if (GetLastError() != ERROR_LOCK_VIOLATION)
            return;
        if (step + 1 < steps)
            Sleep(5);
    }
    m_busy = true;
}

FileLock::~FileLock()
{
    close();
}

void FileLock::close()
{
    if (m_handle == -1)
        return;
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    if (m_held) {
        OVERLAPPED start{};
        UnlockFileEx(file, 0, 1, 0, &start);
    }
    CloseHandle(file);
    m_handle = -1;
    m_held = false;
}

bool FileLock::note(std::string_view text)
{
    if (!m_held)
        return false;
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    DWORD written = 0;
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && SetEndOfFile(file)
        && WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size();
}

// The name goes before the lock does; an object that does not hold the lock deletes nothing.
void FileLock::removeAndRelease()
{
    if (m_handle == -1)
        return;
    // The file goes once the last handle on it closes.
    if (m_held)
        DeleteFileW(m_path.c_str());
    close();
}

} // namespace ampelle
