#pragma once

#include "platform/linux/sysfs/supply_files.h"

#include <map>
#include <string>
#include <vector>

namespace ampelle::test {

// A power-supply folder in memory that counts what is asked of it. Paths are
// "<root>/<supply>/<file>". Adding or removing a file changes its supply's
// stamp, as it changes a real folder's; rewriting a file does not. A supply
// removed and added again comes back as another.
class FakeSupplyFiles : public SupplyFiles {
public:
    explicit FakeSupplyFiles(std::string root)
        : m_root(std::move(root))
    {}

    // "supply/file=value" entries, as the kernel writes them.
    void write(const std::vector<std::string> &entries);
    void removeFile(const std::string &supply, const std::string &file);
    void removeSupply(const std::string &supply);

    bool list(const std::string &folder, std::vector<Entry> &entries) override;
    std::optional<std::uint64_t> stamp(const std::string &folder, const std::string &name) override;
    Handle open(const std::string &path) override;
    std::optional<std::string> read(Handle file) override;
    void close(Handle file) override;

    // Calls so far, by "supply/file" for opens and reads.
    int lists = 0;
    std::map<std::string, int> opens;
    std::map<std::string, int> reads;
    int openFiles() const;
    void resetCounts();
    int totalOpens() const;
    int totalReads() const;
    // Every file of the supply that was opened or read.
    std::vector<std::string> touched(const std::string &supply) const;

private:
    struct Folder {
        std::uint64_t id = 0;
        std::uint64_t stamp = 0;
        std::map<std::string, std::string> files;
    };
    std::string relative(const std::string &path) const;

    std::string m_root;
    std::map<std::string, Folder> m_folders;
    std::vector<std::string> m_handles; // "supply/file" per handle, empty once closed
    std::uint64_t m_nextId = 1;
};

} // namespace ampelle::test
