#include "platform/linux/supply_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace ampelle {

namespace {

// A folder changed this recently may change again within the same tick of
// the file system's coarse clock, which its stamp would not show.
constexpr std::int64_t kSettleNanoseconds = 2'000'000'000;

std::int64_t nanoseconds(const timespec &t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

class SystemSupplyFiles : public SupplyFiles {
public:
    ~SystemSupplyFiles() override { forgetFolder(); }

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
        return true;
    }

    std::optional<std::uint64_t> stamp(const std::string &folder, const std::string &name) override
    {
        struct stat st {};
        const bool listed = m_folderFd >= 0 && folder == m_folder;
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
    void forgetFolder()
    {
        if (m_folderFd >= 0)
            ::close(m_folderFd);
        m_folderFd = -1;
    }

    std::string m_folder;
    int m_folderFd = -1;
    std::uint64_t m_unsettled = 0;
};

} // namespace

std::unique_ptr<SupplyFiles> createSupplyFiles()
{
    return std::make_unique<SystemSupplyFiles>();
}

} // namespace ampelle
