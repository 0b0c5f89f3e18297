#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace ampelle {

// Whether the system keeps per-user settings in its registry (Windows)
// rather than in files under the user's configuration folder.
bool settingsInRegistry();

// The key under HKEY_CURRENT_USER\Software that holds each application's
// key of settings, in the registry; empty where there is none.
const char *registryFolder();

// What tells one state of a file from another without reading it: a file
// replaced by another (a new file renamed onto its name) or written again
// has another stamp. Fields a system does not report stay 0.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    // The time of the last write, in nanoseconds.
    std::int64_t modified = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file the path names, following links; nothing when there
// is no such file.
std::optional<FileStamp> fileStamp(const std::filesystem::path &path);

} // namespace ampelle
