#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <cstdint>
#include <filesystem>

namespace ampelle {

// An advisory lock on a file that every writer of some shared data takes
// first, so that two processes of the user never write it at once. The file
// is made when it is missing and never written; it is not the data itself,
// which a writer may replace by another file while the lock stands.
//
// The lock is taken when the object is made and let go when it goes. A lock
// another process holds is waited for a short while (writers hold it for a
// file operation only); held() is false when it could not be had in that time
// or the file could not be opened.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool held() const { return m_held; }

private:
    std::intptr_t m_handle = -1;
    bool m_held = false;
};

} // namespace ampelle
