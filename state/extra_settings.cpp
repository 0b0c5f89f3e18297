/*
 * Translates between the stored text of the extra options and the typed fields of ExtraSettings.
 * Both directions go through the settings table, so a value is read and written under the same
 * key. The critical action is stored as a word whose position in the table's list equals its enum
 * value.
 */
#include "state/extra_settings.h"

#include "forms/convert.h"
#include "state/settings_table.h"

namespace ampelle {

namespace {

qint16 number(SettingsStore &store, Setting id)
{
    return loadInt16(storedSetting(id), storedText(store, id));
}

} // namespace

QString criticalActionName(CriticalAction action)
{
    // Hibernate is 3 and so gives the fourth word; a value outside the list gives an empty string.
    return optionChoices(storedSetting(Setting::CriticalAction)).value(int(action));
}

ExtraSettings readExtraSettings(SettingsStore &store)
{
    const StoredSetting &action = storedSetting(Setting::CriticalAction);
    const QStringList words = optionChoices(action);
    ExtraSettings extras;
    extras.trayLevel = number(store, Setting::TrayLevel) == 1;
    // indexOf() gives -1 for a word not in the list, which is raised to 0, the action None.
    extras.criticalAction
        = CriticalAction(std::max<qsizetype>(0, words.indexOf(loadChoice(action, storedText(store, action.id)))));
    extras.criticalLevel = number(store, Setting::CriticalLevel);
    extras.criticalDelay = number(store, Setting::CriticalDelay);
    extras.criticalCommand = storedText(store, Setting::CriticalCommand);
    // Only 1 switches the option on; any other number reads as off.
    extras.chargedNote = number(store, Setting::ChargedNote) == 1;
    return extras;
}

void saveExtraSettings(SettingsStore &store, const ExtraSettings &extras)
{
    saveText(store, Setting::TrayLevel, decimalText(extras.trayLevel ? 1 : 0));
    saveText(store, Setting::CriticalAction, criticalActionName(extras.criticalAction));
    saveText(store, Setting::CriticalLevel, decimalText(extras.criticalLevel));
    saveText(store, Setting::CriticalDelay, decimalText(extras.criticalDelay));
    saveText(store, Setting::CriticalCommand, extras.criticalCommand);
    saveText(store, Setting::ChargedNote, decimalText(extras.chargedNote ? 1 : 0));
}

} // namespace ampelle
