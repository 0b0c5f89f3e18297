#pragma once

#include <array>

namespace ampelle {

// Where every option is stored.
inline constexpr const char *kSettingsApp = "Ampelle";
inline constexpr const char *kSettingsSection = "Options";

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
};

// How the in-memory copy of a key holds it.
enum class CopyKind {
    MenuCheck, // the check mark of "Show Line Graph"
    Int16,     // a 16-bit signed number, rounded when loaded
    Text,      // the stored text, converted where it is used
};

struct StoredSetting {
    Setting id;
    const char *key;
    const char *defaultText;
    CopyKind kind;
};

// The nineteen stored options in the order they are loaded. The loader, the
// settings dialog and the tests all read keys and defaults from here.
inline constexpr std::array<StoredSetting, 19> kSettings{{
    {Setting::ShowGraph, "ShowGraph", "0", CopyKind::MenuCheck},
    {Setting::DisplaySwitch, "DisplaySwitch", "0", CopyKind::Int16},
    {Setting::DisplayCritical, "DisplayCritical", "0", CopyKind::Int16},
    {Setting::DisplayDuration, "DisplayDuration", "3", CopyKind::Text},
    {Setting::BatteryFull, "BatteryFull", "97", CopyKind::Text},
    {Setting::BatteryCritical, "BatteryCritical", "10", CopyKind::Text},
    {Setting::FlashMessage, "FlashMessage", "0", CopyKind::Int16},
    {Setting::MessageTransparency, "MessageTransparency", "50", CopyKind::Int16},
    {Setting::ColourDrainBackground, "ColourDrainBackground", "ffffff", CopyKind::Text},
    {Setting::ColourDrainOutline, "ColourDrainOutline", "ff0000", CopyKind::Text},
    {Setting::ColourDrainFill, "ColourDrainFill", "00ff00", CopyKind::Text},
    {Setting::ColourDrainText, "ColourDrainText", "000000", CopyKind::Text},
    {Setting::ColourChargeBackground, "ColourChargeBackground", "ffffff", CopyKind::Text},
    {Setting::ColourChargeOutline, "ColourChargeOutline", "404000", CopyKind::Text},
    {Setting::ColourChargeFill, "ColourChargeFill", "00ff00", CopyKind::Text},
    {Setting::ColourChargeText, "ColourChargeText", "000000", CopyKind::Text},
    {Setting::DisableTransparency, "DisableTransparency", "0", CopyKind::Int16},
    {Setting::FadeMeter, "FadeMeter", "0", CopyKind::Int16},
    {Setting::MeterRight, "MeterRight", "0", CopyKind::Int16},
}};

constexpr const StoredSetting &storedSetting(Setting id)
{
    return kSettings[static_cast<std::size_t>(id)];
}

} // namespace ampelle

namespace ampelle {

constexpr bool settingsInDeclarationOrder()
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (static_cast<std::size_t>(kSettings[i].id) != i)
            return false;
    }
    return true;
}
static_assert(settingsInDeclarationOrder(), "storedSetting() indexes the table by Setting");

} // namespace ampelle
