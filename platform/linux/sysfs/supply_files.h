#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ampelle {

// What the power-supply reader asks of the file system: folder listings, a
// stamp that tells when a folder's files were added, removed or replaced, and
// files kept open and read again from their start. Nothing here waits on a
// file: an open or a read that would wait fails instead.
class SupplyFiles {
public:
    virtual ~SupplyFiles() = default;

    struct Entry {
        std::string name;
        // Tells a supply from one that left and came back under its name.
        std::uint64_t id = 0;
        bool operator==(const Entry &) const = default;
    };
    // The entries of a folder, without . and .., in place of what entries
    // held; false when it cannot be listed.
    virtual bool list(const std::string &folder, std::vector<Entry> &entries) = 0;

    // Equal stamps of a sub-folder of the folder last listed mean its files
    // are the ones it held before; nullopt when it cannot be looked at.
    virtual std::optional<std::uint64_t> stamp(const std::string &folder, const std::string &name) = 0;

    using Handle = int;
    static constexpr Handle kNoFile = -1;
    // kNoFile when the file does not exist or cannot be opened.
    virtual Handle open(const std::string &path) = 0;
    // The file's text from its first byte, at most a page; nullopt when it
    // cannot be read now.
    virtual std::optional<std::string> read(Handle file) = 0;
    virtual void close(Handle file) = 0;
};

// Over the system's own calls: non-blocking opens, pread from offset 0, and
// the folder listed kept open between listings.
std::unique_ptr<SupplyFiles> createSupplyFiles();

} // namespace ampelle
