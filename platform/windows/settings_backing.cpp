#include "platform/settings_backing.h"

#include <windows.h>

namespace ampelle {

bool settingsInRegistry()
{
    return true;
}

const char *registryFolder()
{
    // Where the per-user settings functions of the runtime that earlier
    // builds of the program ran on kept each program's sections, as text
    // values: the settings an earlier install left are read as they are.
    return "VB and VBA Program Settings";
}

std::optional<FileStamp> fileStamp(const std::filesystem::path &path)
{
    // No file number without opening the file: the size and the time of the
    // last write (in steps of 100 ns) tell a file's states apart.
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info))
        return std::nullopt;
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    const std::uint64_t written
        = (std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    return FileStamp{0, 0, size, std::int64_t(written) * 100};
}

} // namespace ampelle
