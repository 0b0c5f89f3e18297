#include "platform/linux/sysfs/supply_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace ampelle {

namespace {

// A folder changed this recently may change again within the same tick of
// the file system's coarse clock, which its stamp would not show.
constexpr std::int64_t kSettleNanoseconds = 2'000'000'000;

// What changes the set of files in a supply's folder, or the folder itself.
constexpr std::uint32_t kFolderEvents
    = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

std::int64_t nanoseconds(const timespec &t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Stamps come from a watch on each supply's folder where the system gives
// watches: a folder's stamp moves on with each change the watch reports, and
// the reports are collected once per listing with one read that does not
// wait. Without watches, a stamp is the folder's change time.
class SystemSupplyFiles : public SupplyFiles {
public:
    SystemSupplyFiles()
        : m_notifyFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {}
    ~SystemSupplyFiles() override
    {
        forgetFolder();
        if (m_notifyFd >= 0)
            ::close(m_notifyFd);
    }

    bool list(const std::string &folder, std::vector<Entry> &entries) override
    {
        entries.clear();
        // The folder stays open from one listing to the next and is read
        // again from its start.
        if (m_folderFd >= 0 && (folder != m_folder || ::lseek(m_folderFd, 0, SEEK_SET) != 0))
            forgetFolder();
        if (m_folderFd < 0) {
            m_folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (m_folderFd < 0)
                return false;
            m_folder = folder;
        }
        alignas(dirent64) char buffer[4096];
        for (;;) {
            const long n = ::syscall(SYS_getdents64, m_folderFd, buffer, sizeof buffer);
            if (n < 0) {
                forgetFolder();
                entries.clear();
                return false;
            }
            if (n == 0)
                break;
            for (long at = 0; at < n;) {
                const auto *d = reinterpret_cast<const dirent64 *>(buffer + at);
                at += d->d_reclen;
                if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0)
                    continue;
                entries.push_back({d->d_name, std::uint64_t(d->d_ino)});
            }
        }
        // A folder that was removed lists as empty through the old handle;
        // an empty listing opens the folder afresh next time.
        if (entries.empty())
            forgetFolder();
        collectChanges();
        dropWatchesNotIn(entries);
        return true;
    }

    std::optional<std::uint64_t> stamp(const std::string &folder, const std::string &name) override
    {
        const bool listed = m_folderFd >= 0 && folder == m_folder;
        if (listed && m_notifyFd >= 0) {
            if (const std::optional<std::uint64_t> watched = watchedStamp(name))
                return watched;
        }
        struct stat st {};
        const std::string path = listed ? name : folder + '/' + name;
        if (::fstatat(listed ? m_folderFd : AT_FDCWD, path.c_str(), &st, 0) != 0)
            return std::nullopt;
        const std::int64_t changed = nanoseconds(st.st_mtim);
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        // Kernel folders never change; a test's folder that just did gets a
        // stamp of its own each time, so its files are opened afresh.
        if (nanoseconds(now) - changed < kSettleNanoseconds)
            return ++m_unsettled | (std::uint64_t(1) << 63);
        return (std::uint64_t(changed) * 1000003u) ^ std::uint64_t(st.st_ino);
    }

    Handle open(const std::string &path) override
    {
        // Non-blocking, so that a pipe left in the tree does not hold the open.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        return fd < 0 ? kNoFile : fd;
    }

    std::optional<std::string> read(Handle file) override
    {
        // Each read from the start gives a fresh value; a pipe cannot be
        // read at an offset and fails here at once.
        char buffer[4096];
        const ssize_t n = ::pread(file, buffer, sizeof buffer, 0);
        if (n < 0)
            return std::nullopt;
        return std::string(buffer, std::size_t(n));
    }

    void close(Handle file) override { ::close(file); }

private:
    struct Watch {
        std::string name;
        std::uint64_t id = 0; // the folder's entry in the listing it was set up for
        int wd = -1;          // -1 once the system has let go of it
        std::uint64_t stamp = 0;
    };

    void forgetFolder()
    {
        if (m_folderFd >= 0)
            ::close(m_folderFd);
        m_folderFd = -1;
        m_listed.clear();
        for (const Watch &w : m_watches) {
            if (w.wd >= 0)
                ::inotify_rm_watch(m_notifyFd, w.wd);
        }
        m_watches.clear();
    }

    // Lets go of a watch that no other name shares.
    void unwatch(const Watch &w)
    {
        const auto sharing
            = std::count_if(m_watches.begin(), m_watches.end(), [&](const Watch &o) { return o.wd == w.wd; });
        if (w.wd >= 0 && sharing <= 1)
            ::inotify_rm_watch(m_notifyFd, w.wd);
    }

    // The stamp of a listed supply's folder from its watch, set up on first
    // asking and again when the name stands for another folder; nullopt
    // when the folder cannot be watched.
    std::optional<std::uint64_t> watchedStamp(const std::string &name)
    {
        const auto listed
            = std::find_if(m_listed.begin(), m_listed.end(), [&](const Entry &e) { return e.name == name; });
        if (listed == m_listed.end())
            return std::nullopt;
        auto w = std::find_if(m_watches.begin(), m_watches.end(), [&](const Watch &w) { return w.name == name; });
        if (w != m_watches.end() && w->wd >= 0 && w->id == listed->id)
            return w->stamp;
        if (w != m_watches.end()) {
            unwatch(*w);
            m_watches.erase(w);
        }
        const int wd = ::inotify_add_watch(m_notifyFd, (m_folder + '/' + name).c_str(), kFolderEvents);
        if (wd < 0)
            return std::nullopt;
        // The same folder under two names shares one watch; each name keeps
        // its own stamp.
        m_watches.push_back({name, listed->id, wd, ++m_nextStamp});
        return m_watches.back().stamp;
    }

    // Moves on the stamp of every folder a change was reported for. A queue
    // that overflowed lost reports: every folder counts as changed.
    void collectChanges()
    {
        if (m_notifyFd < 0)
            return;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_notifyFd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                for (Watch &w : m_watches) {
                    if (e->mask & IN_Q_OVERFLOW)
                        w.stamp = ++m_nextStamp;
                    else if (w.wd == e->wd) {
                        w.stamp = ++m_nextStamp;
                        if (e->mask & IN_IGNORED)
                            w.wd = -1;
                    }
                }
            }
        }
    }

    void dropWatchesNotIn(const std::vector<Entry> &entries)
    {
        if (entries == m_listed)
            return;
        m_listed = entries;
        for (std::size_t i = m_watches.size(); i-- > 0;) {
            const Watch &w = m_watches[i];
            if (std::find(entries.begin(), entries.end(), Entry{w.name, w.id}) == entries.end()) {
                unwatch(w);
                m_watches.erase(m_watches.begin() + std::ptrdiff_t(i));
            }
        }
    }

    std::string m_folder;
    int m_folderFd = -1;
    std::uint64_t m_unsettled = 0;
    int m_notifyFd = -1;
    std::vector<Entry> m_listed;
    std::vector<Watch> m_watches;
    std::uint64_t m_nextStamp = 0;
};

} // namespace

std::unique_ptr<SupplyFiles> createSupplyFiles()
{
    return std::make_unique<SystemSupplyFiles>();
}

} // namespace ampelle
