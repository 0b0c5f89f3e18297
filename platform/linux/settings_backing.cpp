/*
 * Reports that no registry is used here, and stamps a file by device, inode, size and modification
 * time.
 */
#include "platform/settings_backing.h"

#include <sys/stat.h>

namespace ampelle {

bool settingsInRegistry()
{
    return false;
}

const char *registryFolder()
{
    return "";
}

std::optional<FileStamp> fileStamp(const std::filesystem::path &path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // The time is in nanoseconds: 2 s and 5 ns give 2'000'000'005.
    return FileStamp{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::uint64_t(info.st_size),
        std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

} // namespace ampelle
