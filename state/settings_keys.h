#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

namespace ampelle {

// Where every option is stored: one application, three sections. The
// designed options keep their section; the graph window keeps its place and
// span in one of its own; every option added since lives in the third.
inline constexpr const char *kSettingsApp = "Ampelle";
inline constexpr const char *kSettingsSection = "Options";
inline constexpr const char *kGraphSection = "Graph";
inline constexpr const char *kExtrasSection = "Extras";

enum class Setting {
    ShowGraph,
    DisplaySwitch,
    DisplayCritical,
    DisplayDuration,
    BatteryFull,
    BatteryCritical,
    FlashMessage,
    MessageTransparency,
    ColourDrainBackground,
    ColourDrainOutline,
    ColourDrainFill,
    ColourDrainText,
    ColourChargeBackground,
    ColourChargeOutline,
    ColourChargeFill,
    ColourChargeText,
    DisableTransparency,
    FadeMeter,
    MeterRight,
    GraphLeft,
    GraphTop,
    GraphWidth,
    GraphHeight,
    GraphSpan,
    TrayLevel,
    CriticalAction,
    CriticalLevel,
    CriticalDelay,
    CriticalCommand,
    ChargedNote,
    DeviceWarning,
    DeviceLowLevel,
};

// What an option holds, which decides how it is loaded, what the settings
// dialog accepts for it and how the manual page describes it.
enum class OptionKind {
    MenuCheck,  // a menu item's check mark: set when the text reads as 1
    Flag,       // a check box: a 16-bit number, checked when it rounds to 1
    Int16,      // a 16-bit number in a text box, rounded when loaded
    NumberText, // kept as the stored text, converted where it is used
    ColourText, // six hexadecimal digits, kept as the stored text
    Choice,     // one word of a fixed list
    Text,       // any text
    Position,   // a whole number the program writes itself; none by default
};

// What a stored number beyond its range's ends loads as (the settings dialog
// refuses it either way): the option's default, as for text that is no
// number, or the nearer end, for an option whose every number once had a
// meaning, the ends meaning the most of it that still works on screen.
enum class Beyond {
    Default,
    Nearest,
};

// The numbers a number option takes. A whole one is rounded (halves to even)
// before it is compared with the ends.
struct OptionRange {
    double least = 0;
    double most = 0;
    bool whole = false;
    Beyond beyond = Beyond::Default;
};

inline constexpr OptionRange kAny16{-32768, 32767, true};
// A level in percent, compared as a real number.
inline constexpr OptionRange kPercentLevel{0, 100, false, Beyond::Nearest};
inline constexpr OptionRange kAnyNumber{
    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), false};
inline constexpr OptionRange kNoRange{};

struct StoredSetting {
    Setting id;
    const char *section;
    const char *key;
    const char *defaultText;
    OptionKind kind;
    OptionRange range;
    // One line of the manual page: what the option does.
    const char *manual;
    // For a Choice, its words, separated by '|'.
    const char *choices = "";
};

// Every stored option, the design's nineteen first, in the order they are
// loaded. Keys, defaults, kinds and ranges are read from here by the loader,
// the settings dialog, the graph window, the manual page and the tests; no
// other source names a key.
inline constexpr std::array<StoredSetting, 32> kSettings{{
    {Setting::ShowGraph, kSettingsSection, "ShowGraph", "0", OptionKind::MenuCheck, kNoRange,
        "The check mark of the menu item Show Line Graph."},
    {Setting::DisplaySwitch, kSettingsSection, "DisplaySwitch", "0", OptionKind::Flag, kAny16,
        "Announce each switch between battery and mains power."},
    {Setting::DisplayCritical, kSettingsSection, "DisplayCritical", "0", OptionKind::Flag, kAny16,
        "Warn when the battery runs low."},
    {Setting::DisplayDuration, kSettingsSection, "DisplayDuration", "3", OptionKind::NumberText,
        {1, 32767, true, Beyond::Nearest}, "Seconds a message stays on screen."},
    {Setting::BatteryFull, kSettingsSection, "BatteryFull", "97", OptionKind::NumberText, kPercentLevel,
        "Percentage from which the battery counts as full; on mains power the meter then goes away. A battery "
        "that the laptop holds at a charge limit below it, without charging, counts as full too."},
    {Setting::BatteryCritical, kSettingsSection, "BatteryCritical", "10", OptionKind::NumberText, kPercentLevel,
        "Percentage at or below which the battery counts as low."},
    {Setting::FlashMessage, kSettingsSection, "FlashMessage", "0", OptionKind::Flag, kAny16,
        "Make the message text blink."},
    {Setting::MessageTransparency, kSettingsSection, "MessageTransparency", "50", OptionKind::Int16,
        {0, 100, true, Beyond::Nearest}, "How see-through the message strip is, in percent."},
    {Setting::ColourDrainBackground, kSettingsSection, "ColourDrainBackground", "ffffff", OptionKind::ColourText,
        kNoRange, "The meter's background while the battery drains."},
    {Setting::ColourDrainOutline, kSettingsSection, "ColourDrainOutline", "ff0000", OptionKind::ColourText, kNoRange,
        "The outline of the meter's bar while the battery drains."},
    {Setting::ColourDrainFill, kSettingsSection, "ColourDrainFill", "00ff00", OptionKind::ColourText, kNoRange,
        "The fill of the meter's bar while the battery drains."},
    {Setting::ColourDrainText, kSettingsSection, "ColourDrainText", "000000", OptionKind::ColourText, kNoRange,
        "The meter's text while the battery drains."},
    {Setting::ColourChargeBackground, kSettingsSection, "ColourChargeBackground", "ffffff", OptionKind::ColourText,
        kNoRange, "The meter's background while the battery charges."},
    {Setting::ColourChargeOutline, kSettingsSection, "ColourChargeOutline", "404000", OptionKind::ColourText, kNoRange,
        "The outline of the meter's bar while the battery charges."},
    {Setting::ColourChargeFill, kSettingsSection, "ColourChargeFill", "00ff00", OptionKind::ColourText, kNoRange,
        "The fill of the meter's bar while the battery charges."},
    {Setting::ColourChargeText, kSettingsSection, "ColourChargeText", "000000", OptionKind::ColourText, kNoRange,
        "The meter's text while the battery charges."},
    {Setting::DisableTransparency, kSettingsSection, "DisableTransparency", "0", OptionKind::Flag,
        {0, 1, true, Beyond::Nearest}, "Keep the meter always on screen and opaque."},
    {Setting::FadeMeter, kSettingsSection, "FadeMeter", "0", OptionKind::Flag, kAny16,
        "Hide the meter from the pointer instead of moving it to the other side."},
    {Setting::MeterRight, kSettingsSection, "MeterRight", "0", OptionKind::Flag, kAny16,
        "Start the meter at the right-hand edge of the screen."},

    {Setting::GraphLeft, kGraphSection, "Left", "", OptionKind::Position, kNoRange,
        "Where the line graph window was last, in pixels from the left of the desktop."},
    {Setting::GraphTop, kGraphSection, "Top", "", OptionKind::Position, kNoRange,
        "Where the line graph window was last, in pixels from the top of the desktop."},
    {Setting::GraphWidth, kGraphSection, "Width", "", OptionKind::Position, kNoRange,
        "The line graph window's last width, in pixels."},
    {Setting::GraphHeight, kGraphSection, "Height", "", OptionKind::Position, kNoRange,
        "The line graph window's last height, in pixels."},
    {Setting::GraphSpan, kGraphSection, "Span", "", OptionKind::Position, kNoRange,
        "How far back the line graph last looked, in seconds (3600, 21600, 86400 or 604800); "
        "without it, the shortest span that shows the whole history."},

    {Setting::TrayLevel, kExtrasSection, "TrayLevel", "0", OptionKind::Flag, kAny16,
        "Show the charge in the tray icon, and the status, time left and draw in its tip."},
    {Setting::CriticalAction, kExtrasSection, "CriticalAction", "none", OptionKind::Choice, kNoRange,
        "What to do when the battery's measured level stands at CriticalLevel or below on battery power for two "
        "readings in a row, after a countdown of CriticalDelay seconds that mains power, the level rising again, "
        "or a click on its strip cancels; once per discharge.",
        "none|suspend|hybrid-sleep|hibernate|power-off|command"},
    {Setting::CriticalLevel, kExtrasSection, "CriticalLevel", "5", OptionKind::Int16, {1, 100, true},
        "Percentage at or below which the critical action starts its countdown."},
    {Setting::CriticalDelay, kExtrasSection, "CriticalDelay", "60", OptionKind::Int16, {1, 3600, true},
        "Seconds the critical action counts down, warning in a strip, before it acts."},
    {Setting::CriticalCommand, kExtrasSection, "CriticalCommand", "", OptionKind::Text, kNoRange,
        "The command the critical action command runs: a program and its arguments, split at blanks "
        "(quotes keep words together, as in CriticalCommand=\"/home/me/my scripts/rec.sh\" now), run without a "
        "shell."},
    {Setting::ChargedNote, kExtrasSection, "ChargedNote", "0", OptionKind::Flag, kAny16,
        "Show one strip when the battery, charging on mains power, reaches BatteryFull."},
    {Setting::DeviceWarning, kExtrasSection, "DeviceWarning", "0", OptionKind::Flag, kAny16,
        "Show one strip when the battery of another device (a wireless mouse, keyboard or headset) falls to "
        "DeviceLowLevel while it does not charge; at most once a day for each device."},
    {Setting::DeviceLowLevel, kExtrasSection, "DeviceLowLevel", "10", OptionKind::Int16, {1, 99, true},
        "Percentage at or below which another device's battery counts as low, for DeviceWarning."},
}};

// The design's options, first in the table, all in kSettingsSection.
inline constexpr std::size_t kDesignedSettings = 19;

constexpr const StoredSetting &storedSetting(Setting id)
{
    return kSettings[static_cast<std::size_t>(id)];
}

constexpr bool settingsInDeclarationOrder()
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (static_cast<std::size_t>(kSettings[i].id) != i)
            return false;
    }
    return true;
}
static_assert(settingsInDeclarationOrder(), "storedSetting() indexes the table by Setting");

constexpr bool designedSettingsFirst()
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if ((std::string_view(kSettings[i].section) == kSettingsSection) != (i < kDesignedSettings))
            return false;
    }
    return true;
}
static_assert(designedSettingsFirst(), "the design's nineteen options come first, and only they are in Options");

constexpr bool keysAreUnique()
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        for (std::size_t j = i + 1; j < kSettings.size(); ++j) {
            if (std::string_view(kSettings[i].section) == kSettings[j].section
                && std::string_view(kSettings[i].key) == kSettings[j].key)
                return false;
        }
    }
    return true;
}
static_assert(keysAreUnique(), "no two options share a key in one section");

} // namespace ampelle
