#pragma once

#include <QString>

namespace ampelle {

class SettingsStore;

// What the program does when the battery reaches the critical action's
// level; in the order of the option's words in the settings table.
enum class CriticalAction { None, Suspend, HybridSleep, Hibernate, PowerOff, Command };

// The options beyond the designed ones (the table's section Extras), as the
// program uses them.
struct ExtraSettings {
    // Every option at its default in the table.
    ExtraSettings();

    // The tray icon shows the charge, and its tip the status.
    bool trayLevel;
    CriticalAction criticalAction;
    // At or below this percentage on battery the action counts down.
    int criticalLevel;
    // Seconds of the countdown.
    int criticalDelay;
    // The program and its arguments, split as a shell would split them but
    // run without one.
    QString criticalCommand;
    // One strip when the battery becomes full on mains.
    bool chargedNote;
    // One strip when another device's battery falls to deviceLowLevel.
    bool deviceWarning;
    int deviceLowLevel;
};

// Reads the options; a missing key takes its default, and a value that is
// not one the option takes gets one line on standard error and the default.
ExtraSettings readExtraSettings(SettingsStore &store);
// Saves every one of them (not flushed).
void saveExtraSettings(SettingsStore &store, const ExtraSettings &extras);

// The option's word for an action ("suspend", "power-off").
QString criticalActionName(CriticalAction action);

} // namespace ampelle
