/*
 * Keeps power supplies and their files in memory and counts the listings, opens and reads made on
 * them. A handle is an index into m_handles, which stores the file's name and not its content, so
 * each read looks the file up again and gives its present text. Tests change the folders with
 * write() and the remove methods, then compare the counts.
 */
#include "support/fake_supply_files.h"

#include <algorithm>

namespace ampelle::test {

namespace {

// Splits at the first slash: "BAT0/capacity" gives "BAT0" and "capacity". Without a slash the
// second part is empty.
std::pair<std::string, std::string> split(const std::string &path)
{
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos)
        return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

int sum(const std::map<std::string, int> &counts)
{
    int n = 0;
    for (const auto &[name, count] : counts)
        n += count;
    return n;
}

} // namespace

void FakeSupplyFiles::write(const std::vector<std::string> &entries)
{
    for (const std::string &entry : entries) {
        const std::size_t equals = entry.find('=');
        const auto [supply, file] = split(entry.substr(0, equals));
        // Leaves a known supply as it is; only a new one takes the next id. Ids are not reused,
        // which is how a supply that was removed and added again is told from the old one.
        auto [it, added] = m_folders.try_emplace(supply);
        if (added)
            it->second.id = m_nextId++;
        // Has to come before the assignment below, which would create the file and hide that it is
        // new. Two new files bring the stamp to 2, and rewriting one leaves it there.
        if (!it->second.files.count(file))
            ++it->second.stamp;
        it->second.files[file] = entry.substr(equals + 1) + '\n';
    }
}

void FakeSupplyFiles::removeFile(const std::string &supply, const std::string &file)
{
    auto it = m_folders.find(supply);
    // erase() tells whether the file was there, so removing an absent one does not move the stamp.
    if (it != m_folders.end() && it->second.files.erase(file) > 0)
        ++it->second.stamp;
}

void FakeSupplyFiles::removeSupply(const std::string &supply)
{
    m_folders.erase(supply);
}

std::string FakeSupplyFiles::relative(const std::string &path) const
{
    // Looks for the root at the start of the path only; a path outside it gives an empty name.
    if (path.rfind(m_root + '/', 0) != 0)
        return {};
    return path.substr(m_root.size() + 1);
}

bool FakeSupplyFiles::list(const std::string &folder, std::vector<Entry> &entries)
{
    ++lists;
    entries.clear();
    if (folder != m_root)
        return false;
    for (const auto &[name, f] : m_folders)
        entries.push_back({name, f.id});
    return true;
}

std::optional<std::uint64_t> FakeSupplyFiles::stamp(const std::string &folder, const std::string &name)
{
    const auto it = m_folders.find(name);
    if (folder != m_root || it == m_folders.end())
        return std::nullopt;
    return it->second.stamp;
}

SupplyFiles::Handle FakeSupplyFiles::open(const std::string &path)
{
    const std::string name = relative(path);
    // Counted before the file is looked up, so an open that fails counts as well.
    ++opens[name];
    const auto [supply, file] = split(name);
    const auto it = m_folders.find(supply);
    if (it == m_folders.end() || !it->second.files.count(file))
        return kNoFile;
    m_handles.push_back(name);
    return Handle(m_handles.size() - 1);
}

std::optional<std::string> FakeSupplyFiles::read(Handle file)
{
    const std::string &name = m_handles.at(std::size_t(file));
    ++reads[name];
    const auto [supply, leaf] = split(name);
    const auto it = m_folders.find(supply);
    // A file whose supply went away cannot be read any more.
    if (it == m_folders.end() || !it->second.files.count(leaf))
        return std::nullopt;
    return it->second.files.at(leaf);
}

void FakeSupplyFiles::close(Handle file)
{
    // Emptied but not erased, as erasing would shift the index of every later handle.
    m_handles.at(std::size_t(file)).clear();
}

int FakeSupplyFiles::openFiles() const
{
    int n = 0;
    for (const std::string &h : m_handles)
        n += h.empty() ? 0 : 1;
    return n;
}

void FakeSupplyFiles::resetCounts()
{
    lists = 0;
    opens.clear();
    reads.clear();
}

int FakeSupplyFiles::totalOpens() const
{
    return sum(opens);
}

int FakeSupplyFiles::totalReads() const
{
    return sum(reads);
}

std::vector<std::string> FakeSupplyFiles::touched(const std::string &supply) const
{
    std::vector<std::string> files;
    for (const auto *counts : {&opens, &reads}) {
        for (const auto &[name, count] : *counts) {
            // A file that was both opened and read is listed once.
            if (count > 0 && split(name).first == supply
                && std::find(files.begin(), files.end(), split(name).second) == files.end())
                files.push_back(split(name).second);
        }
    }
    return files;
}

} // namespace ampelle::test
