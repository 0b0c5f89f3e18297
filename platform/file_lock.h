#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ampelle {

// An advisory lock on a file that every writer of some shared data takes
// first, so that two processes of the user never write it at once. The file
// is made when it is missing and never written; it is not the data itself,
// which a writer may replace by another file while the lock stands.
//
// The lock is taken when the object is made and let go when it goes (the
// system lets go of it too when its holder ends in any way). A lock another
// process holds is waited for a short while (writers hold it for a file
// operation only), or not at all; held() is false when it could not be had in
// that time or the file could not be opened.
class FileLock {
public:
    enum class Wait {
        Briefly,
        // Not at all. A lock file another user owns is no lock of this
        // user's: where the caller's folder is the user's alone, it is
        // removed and made again.
        No,
    };

    explicit FileLock(const std::filesystem::path &path, Wait wait = Wait::Briefly);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool held() const { return m_held; }
    // Another process holds the lock.
    bool busy() const { return m_busy; }
    // What the held lock's file says from now on, for people who look (the
    // holder's process id).
    bool note(std::string_view text);
    // Removes the file, then lets go of the lock. A process that opened the
    // file before and gets the lock next sees it gone and tries again.
    void removeAndRelease();

private:
    void close();

    std::filesystem::path m_path;
    std::intptr_t m_handle = -1;
    bool m_held = false;
    bool m_busy = false;
};

} // namespace ampelle
