#include "platform/linux/sysfs/supply_tree.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ampelle {

namespace {

constexpr std::array<const char *, SupplyTree::kAttributeCount> kFileNames{"online", "status", "present", "capacity",
    "energy_now", "energy_full", "charge_now", "charge_full", "power_now", "current_now", "voltage_now",
    "voltage_min_design", "time_to_empty_now", "charge_control_end_threshold", "energy_full_design",
    "charge_full_design", "cycle_count"};

std::string trimmed(const std::string &text)
{
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    // For blank text the search from the front ends at end() and the one from the back at begin(),
    // so first lies past last and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

// A reading that can give a content and a size in one unit: energy, or
// charge when energy_now is not to be had.
bool hasOwnShare(const Supply &s)
{
    // The same choice of unit as amountsOf() in sysfs_power_source.cpp. If the two part ways,
    // capacity may go unread when percentOf() falls back on it.
    const bool inCharge = !s.energyNow && s.chargeNow;
    const std::optional<double> now = inCharge ? s.chargeNow : s.energyNow;
    const std::optional<double> full = inCharge ? s.chargeFull : s.energyFull;
    return now && *now >= 0 && full && *full > 0;
}

} // namespace

std::optional<double> parseNumber(const std::string &text)
{
    const std::string t = trimmed(text);
    const char *begin = t.data();
    const char *end = t.data() + t.size();
    // from_chars takes a minus sign but no plus.
    if (begin != end && *begin == '+')
        ++begin;
    long long value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    // Text left over after the digits ("12abc"), a number too large for long long and an empty
    // text all give no value.
    if (error != std::errc() || at != end || begin == end)
        return std::nullopt;
    return double(value);
}

SupplyTree::SupplyTree(std::string folder, SupplyFiles &files)
    : m_folder(std::move(folder))
    , m_files(files)
{}

// Closes files through m_files, so that object must outlive the tree.
SupplyTree::~SupplyTree()
{
    for (Tracked &t : m_tracked)
        closeFiles(t);
}

void SupplyTree::closeFiles(Tracked &t)
{
    for (SupplyFiles::Handle &h : t.files) {
        if (h >= 0)
            m_files.close(h);
        // Files found missing return to untried as well, so a reopened supply looks for them
        // again.
        h = kUntried;
    }
    t.sizeRead.fill(false);
    t.readingsSinceSizes = 0;
    t.lastStatus.clear();
}

std::optional<std::string> SupplyTree::text(Tracked &t, Attribute a)
{
    SupplyFiles::Handle &h = t.files[a];
    if (h == kUntried)
        h = m_files.open(t.folder + kFileNames[a]);
    if (h == SupplyFiles::kNoFile)
        return std::nullopt;
    std::optional<std::string> read = m_files.read(h);
    if (!read)
        return std::nullopt;
    return trimmed(*read);
}

std::optional<double> SupplyTree::number(Tracked &t, Attribute a)
{
    const std::optional<std::string> read = text(t, a);
    return read ? parseNumber(*read) : std::nullopt;
}

std::optional<double> SupplyTree::size(Tracked &t, Attribute a)
{
    if (!t.sizeRead[a]) {
        t.sizes[a] = number(t, a);
        // Set even when the read gave nothing, so a missing size is not asked for again until the
        // flags are cleared.
        t.sizeRead[a] = true;
    }
    return t.sizes[a];
}

// type and scope never change while a supply stays; they are read here once,
// before anything else of it.
void SupplyTree::open(Tracked &t, const SupplyFiles::Entry &entry, std::optional<std::uint64_t> stamp)
{
    closeFiles(t);
    t.fixed = Supply();
    t.fixed.name = entry.name;
    t.fixed.id = entry.id;
    // Taken before any file is opened, so a change in between shows as a different stamp at the
    // next reading.
    t.stamp = stamp;
    t.folder = m_folder + '/' + entry.name + '/';
    const std::string &base = t.folder;
    for (const auto &[field, name] : {std::pair{&Supply::type, "type"}, std::pair{&Supply::scope, "scope"}}) {
        const SupplyFiles::Handle h = m_files.open(base + name);
        if (h == SupplyFiles::kNoFile)
            continue;
        // An unreadable scope becomes empty, which isSystem() counts as the machine's own.
        t.fixed.*field = trimmed(m_files.read(h).value_or(std::string()));
        m_files.close(h);
    }
}

void SupplyTree::readOne(Tracked &t, Supply &s)
{
    s = t.fixed;
    if (!s.isSystem())
        return;
    if (!s.isBattery()) {
        s.online = number(t, Online);
        return;
    }
    s.status = text(t, Status).value_or(std::string());
    s.present = number(t, Present);
    if (!s.isSystemBattery())
        return;
    if (s.status != t.lastStatus || ++t.readingsSinceSizes >= kSizesEvery) {
        t.sizeRead.fill(false);
        t.readingsSinceSizes = 0;
        t.lastStatus = s.status;
    }
    s.energyNow = number(t, EnergyNow);
    if (s.energyNow) {
        s.energyFull = size(t, EnergyFull);
        s.powerNow = number(t, PowerNow);
    } else {
        s.chargeNow = number(t, ChargeNow);
        s.chargeFull = size(t, ChargeFull);
        s.currentNow = number(t, CurrentNow);
        s.voltageMinDesign = size(t, VoltageMinDesign);
        if (!s.voltageMinDesign || *s.voltageMinDesign <= 0)
            s.voltageNow = number(t, VoltageNow);
    }
    readWear(t, s);
    // A battery that stands on mains without charging may be held at its
    // end threshold, which its capacity is compared with; one that charges
    // charges up to it.
    const bool standing = s.status == "Not charging";
    if (standing || s.status == "Charging")
        s.chargeEndThreshold = size(t, ChargeEndThreshold);
    if (!hasOwnShare(s) || (standing && s.chargeEndThreshold)) {
        s.capacity = number(t, Capacity);
        // The kernel's percentage runs from 0 to 100; anything else is unknown.
        if (s.capacity && (*s.capacity < 0 || *s.capacity > 100))
            s.capacity.reset();
    }
}

// The design size in the unit the battery's full size is read in, and its
// cycles: sizes, read as rarely as they are.
void SupplyTree::readWear(Tracked &t, Supply &s)
{
    if (s.energyNow)
        s.energyFullDesign = size(t, EnergyFullDesign);
    else
        s.chargeFullDesign = size(t, ChargeFullDesign);
    s.cycleCount = size(t, CycleCount);
}

const std::vector<Supply> &SupplyTree::read()
{
    std::vector<SupplyFiles::Entry> &entries = m_entries;
    if (!m_files.list(m_folder, entries))
        entries.clear();
    // m_tracked keeps this order, which lets the comparison below go position by position.
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.name < b.name; });

    const auto isEntry = [](const SupplyFiles::Entry &entry, const Tracked &t) {
        return t.fixed.name == entry.name && t.fixed.id == entry.id;
    };
    // A supply whose folder changed, or one new, opens afresh.
    const auto follow = [this](Tracked &t, const SupplyFiles::Entry &entry) {
        const std::optional<std::uint64_t> stamp = m_files.stamp(m_folder, entry.name);
        if (!stamp || t.fixed.name.empty() || t.stamp != stamp)
            open(t, entry, stamp);
    };
    if (std::equal(entries.begin(), entries.end(), m_tracked.begin(), m_tracked.end(), isEntry)) {
        // The same supplies as before, the usual case.
        for (std::size_t i = 0; i < entries.size(); ++i)
            follow(m_tracked[i], entries[i]);
    } else {
        // Supplies that left the folder, or came back as another, let go of
        // their files.
        std::vector<Tracked> &kept = m_kept;
        kept.clear();
        for (const SupplyFiles::Entry &entry : entries) {
            auto it
                = std::find_if(m_tracked.begin(), m_tracked.end(), [&](const Tracked &t) { return isEntry(entry, t); });
            kept.emplace_back();
            Tracked &t = kept.back();
            if (it != m_tracked.end()) {
                t = std::move(*it);
                // Handles are plain integers that a move only copies. Without this reset the
                // closing loop below would close files the kept supply still uses.
                it->files.fill(kUntried);
                it->fixed.name.clear();
            } else {
                // The array has no initial values, and open() starts by closing whatever handles
                // it finds there.
                t.files.fill(kUntried);
            }
            follow(t, entry);
        }
        for (Tracked &gone : m_tracked)
            closeFiles(gone);
        std::swap(m_tracked, kept);
    }

    std::vector<Supply> &supplies = m_supplies;
    supplies.resize(m_tracked.size());
    for (std::size_t i = 0; i < m_tracked.size(); ++i)
        readOne(m_tracked[i], supplies[i]);

    // A single battery may give its driver's own estimate of the time left.
    const auto isOwn = [](const Supply &s) { return s.isSystemBattery(); };
    // Counted after all supplies are read, because isSystemBattery() depends on present. With two
    // batteries, one driver's estimate would not speak for both.
    if (std::count_if(supplies.begin(), supplies.end(), isOwn) == 1) {
        const auto at = std::find_if(supplies.begin(), supplies.end(), isOwn);
        at->timeToEmpty = number(m_tracked[std::size_t(at - supplies.begin())], TimeToEmpty);
    }
    return supplies;
}

} // namespace ampelle
