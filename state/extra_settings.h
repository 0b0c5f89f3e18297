#pragma once

#include <QString>

#include <array>

namespace ampelle {

class SettingsStore;

// Where the options beyond the designed ones are stored: a section of their
// own beside the designed one.
inline constexpr const char *kExtrasSection = "Extras";

// What the program does when the battery reaches the critical action's level.
enum class CriticalAction { None, Suspend, HybridSleep, Hibernate, PowerOff, Command };

struct CriticalActionName {
    CriticalAction action;
    const char *stored;
};
// The stored names of the choices, in the order the dialog offers them.
inline constexpr std::array<CriticalActionName, 6> kCriticalActionNames{{
    {CriticalAction::None, "none"},
    {CriticalAction::Suspend, "suspend"},
    {CriticalAction::HybridSleep, "hybrid-sleep"},
    {CriticalAction::Hibernate, "hibernate"},
    {CriticalAction::PowerOff, "power-off"},
    {CriticalAction::Command, "command"},
}};

// One stored option of the section: a flag (0 or 1), a whole number in a
// range, a choice among names or free text.
struct ExtraOption {
    enum Kind { Flag, Number, Choice, Text };
    const char *key;
    const char *defaultText;
    Kind kind;
    int least = 0;
    int most = 0;
};

inline constexpr ExtraOption kTrayLevel{"TrayLevel", "0", ExtraOption::Flag, 0, 1};
inline constexpr ExtraOption kCriticalAction{"CriticalAction", "none", ExtraOption::Choice};
inline constexpr ExtraOption kCriticalLevel{"CriticalLevel", "5", ExtraOption::Number, 1, 100};
inline constexpr ExtraOption kCriticalDelay{"CriticalDelay", "60", ExtraOption::Number, 1, 3600};
inline constexpr ExtraOption kCriticalCommand{"CriticalCommand", "", ExtraOption::Text};
inline constexpr ExtraOption kChargedNote{"ChargedNote", "0", ExtraOption::Flag, 0, 1};

// The options as the program uses them.
struct ExtraSettings {
    // The tray icon shows the charge, and its tip the status.
    bool trayLevel = false;
    CriticalAction criticalAction = CriticalAction::None;
    // At or below this percentage on battery the action counts down.
    int criticalLevel = 5;
    // Seconds of the countdown.
    int criticalDelay = 60;
    // The program and its arguments, split as a shell would split them but
    // run without one.
    QString criticalCommand;
    // One strip when the battery becomes full on mains.
    bool chargedNote = false;
};

// Reads the section; a missing key takes its default, and a value that is
// not one the option takes gets one line on standard error and the default.
ExtraSettings readExtraSettings(SettingsStore &store, const QString &app);
// Saves every option of the section (not flushed).
void saveExtraSettings(SettingsStore &store, const QString &app, const ExtraSettings &extras);

// Reads a stored number or flag into value; false, leaving it, unless the
// text is a whole number within the option's range.
bool readExtraNumber(const ExtraOption &option, const QString &text, int *value);

QString criticalActionName(CriticalAction action);

} // namespace ampelle
