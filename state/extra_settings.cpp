/*
 * Moves the extra options between their stored texts and the typed fields of ExtraSettings.
 * Defaults and stored values go through the same readOptions(), which differs only in where it
 * gets each text, so both are parsed by the same rules. Saving writes the forms that readOptions()
 * understands.
 */
#include "state/extra_settings.h"

#include "forms/convert.h"
#include "state/settings_table.h"

namespace ampelle {

namespace {

// Sets every option from its text, which textOf(Setting) gives.
template <typename TextOf> void readOptions(ExtraSettings &extras, TextOf textOf)
{
    const auto number = [&](Setting id) { return loadInt16(storedSetting(id), textOf(id)); };
    const StoredSetting &action = storedSetting(Setting::CriticalAction);
    const QStringList words = optionChoices(action);
    extras.trayLevel = number(Setting::TrayLevel) == 1;
    // The word's position in the table is the enum's value, so the two orders must match: position
    // 1 is Suspend. A word not found gives -1, which is raised to 0, None.
    extras.criticalAction
        = CriticalAction(std::max<qsizetype>(0, words.indexOf(loadChoice(action, textOf(Setting::CriticalAction)))));
    extras.criticalLevel = number(Setting::CriticalLevel);
    extras.criticalDelay = number(Setting::CriticalDelay);
    extras.criticalCommand = textOf(Setting::CriticalCommand);
    extras.chargedNote = number(Setting::ChargedNote) == 1;
    extras.deviceWarning = number(Setting::DeviceWarning) == 1;
    extras.deviceLowLevel = number(Setting::DeviceLowLevel);
}

} // namespace

ExtraSettings::ExtraSettings()
{
    readOptions(*this, [](Setting id) { return QString::fromLatin1(storedSetting(id).defaultText); });
}

QString criticalActionName(CriticalAction action)
{
    // value() gives an empty string, not a failed access, for a number beyond the list of words.
    return optionChoices(storedSetting(Setting::CriticalAction)).value(int(action));
}

ExtraSettings readExtraSettings(SettingsStore &store)
{
    ExtraSettings extras;
    readOptions(extras, [&](Setting id) { return storedText(store, id); });
    return extras;
}

void saveExtraSettings(SettingsStore &store, const ExtraSettings &extras)
{
    // Switches are stored as 1 or 0, since reading takes 1 alone as on.
    saveText(store, Setting::TrayLevel, decimalText(extras.trayLevel ? 1 : 0));
    saveText(store, Setting::CriticalAction, criticalActionName(extras.criticalAction));
    saveText(store, Setting::CriticalLevel, decimalText(extras.criticalLevel));
    saveText(store, Setting::CriticalDelay, decimalText(extras.criticalDelay));
    saveText(store, Setting::CriticalCommand, extras.criticalCommand);
    saveText(store, Setting::ChargedNote, decimalText(extras.chargedNote ? 1 : 0));
    saveText(store, Setting::DeviceWarning, decimalText(extras.deviceWarning ? 1 : 0));
    saveText(store, Setting::DeviceLowLevel, decimalText(extras.deviceLowLevel));
}

} // namespace ampelle
