/*
 * Follows the batteries of attached devices, as opposed to the system's own, and turns their
 * supply files into a kind, a charge and a charging flag. update() takes the current list of
 * supplies, matches it against the last one, and calls read() for newcomers at once and for known
 * devices at intervals. m_tracked and m_batteries run in parallel: an index means the same device
 * in both, so they have to change together.
 */
#include "platform/linux/sysfs/device_supplies.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace ampelle {

namespace {

std::string lowered(std::string text)
{
    // tolower() is undefined for negative values other than EOF, which a plain char can hold for
    // bytes outside ASCII.
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool mentions(const std::string &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char *w) { return text.find(w) != std::string::npos; });
}

CoarseLevel levelOf(const std::string &text)
{
    constexpr std::array<std::pair<const char *, CoarseLevel>, 5> kLevels{
        {{"Critical", CoarseLevel::Critical}, {"Low", CoarseLevel::Low}, {"Normal", CoarseLevel::Normal},
            {"High", CoarseLevel::High}, {"Full", CoarseLevel::Full}}};
    for (const auto &[word, level] : kLevels) {
        // The match is exact and case-sensitive, so it counts on readFile() having cut the line
        // end.
        if (text == word)
            return level;
    }
    return CoarseLevel::None;
}

} // namespace

DeviceSupplies::DeviceSupplies(std::string folder, SupplyFiles &files)
    : m_folder(std::move(folder))
    , m_files(files)
{}

DeviceKind DeviceSupplies::kindOf(const std::string &name, const std::string &model)
{
    // The first match wins, so the order below matters: hidpp_battery_0 with the model "Wireless
    // Keyboard" is a Keyboard, and falls through to Mouse when the model says nothing.
    const std::string text = lowered(name + ' ' + model);
    if (mentions(text, {"mouse", "trackball"}))
        return DeviceKind::Mouse;
    if (mentions(text, {"keyboard", "keys"}))
        return DeviceKind::Keyboard;
    if (mentions(text, {"touchpad", "trackpad"}))
        return DeviceKind::Touchpad;
    if (mentions(text, {"controller", "gamepad", "joy", "xpad", "dualshock", "dualsense", "wiimote"}))
        return DeviceKind::GameController;
    if (mentions(text, {"wacom", "tablet", "stylus", "pen"}))
        return DeviceKind::Tablet;
    if (mentions(text, {"headset", "headphone", "earbud", "buds"}))
        return DeviceKind::Headset;
    // Logitech's receivers pair mice far more often than anything else.
    if (mentions(text, {"hidpp"}))
        return DeviceKind::Mouse;
    return DeviceKind::Other;
}

std::optional<std::string> DeviceSupplies::readFile(const std::string &supply, const char *file)
{
    const SupplyFiles::Handle h = m_files.open(m_folder + '/' + supply + '/' + file);
    if (h == SupplyFiles::kNoFile)
        return std::nullopt;
    std::optional<std::string> text = m_files.read(h);
    // Closed before the result is looked at, so a failed read does not leak the handle.
    m_files.close(h);
    if (text) {
        while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back())))
            text->pop_back();
    }
    return text;
}

void DeviceSupplies::read(const Tracked &t, DeviceBattery &battery)
{
    // An empty id marks a battery not read before. Name, model and kind are then kept, and later
    // readings refresh just the charge and the status.
    if (battery.id.empty()) {
        battery.id = t.name;
        battery.model = readFile(t.name, "model_name").value_or(std::string());
        battery.kind = kindOf(t.name, battery.model);
    }
    // Both are cleared first so that an old value does not outlive its source. A capacity of 87
    // sets percent and leaves the level at None; one of 255 is out of range, and capacity_level
    // decides instead.
    battery.percent.reset();
    battery.level = CoarseLevel::None;
    const std::optional<double> capacity = parseNumber(readFile(t.name, "capacity").value_or(std::string()));
    if (capacity && *capacity >= 0 && *capacity <= 100)
        battery.percent = int(*capacity);
    else
        battery.level = levelOf(readFile(t.name, "capacity_level").value_or(std::string()));
    // A status that cannot be read compares unequal and so counts as not charging.
    battery.charging = readFile(t.name, "status") == "Charging";
}

void DeviceSupplies::update(const std::vector<Supply> &supplies)
{
    const auto isDevice = [](const Supply &s) { return s.isBattery() && !s.isSystem(); };
    // While something is still tracked the work goes on even without a device in the list, since
    // that is how the last one gets dropped.
    if (m_tracked.empty() && std::none_of(supplies.begin(), supplies.end(), isDevice))
        return;

    // A supply that left is forgotten; one that came back under its name is
    // another and read afresh.
    std::vector<Tracked> tracked;
    std::vector<DeviceBattery> batteries;
    for (const Supply &s : supplies) {
        if (!isDevice(s))
            continue;
        const auto it = std::find_if(
            m_tracked.begin(), m_tracked.end(), [&](const Tracked &t) { return t.name == s.name && t.id == s.id; });
        if (it == m_tracked.end()) {
            tracked.push_back({s.name, s.id, 0});
            batteries.emplace_back();
            read(tracked.back(), batteries.back());
            continue;
        }
        tracked.push_back(*it);
        // The old entry may be moved from, as the whole vector is replaced below.
        batteries.push_back(std::move(m_batteries[std::size_t(it - m_tracked.begin())]));
        // The count starts at 0 with the first reading: were kReadEvery 3, a device would be read
        // at its first, fourth and seventh update.
        if (++tracked.back().sinceRead >= kReadEvery) {
            tracked.back().sinceRead = 0;
            read(tracked.back(), batteries.back());
        }
    }
    m_tracked = std::move(tracked);
    m_batteries = std::move(batteries);
}

} // namespace ampelle
