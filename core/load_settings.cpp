/*
 * Loads the stored settings into the window's copies and the shared globals, and handles the menu
 * item that shows or hides the line graph. Loading walks one table that pairs each designed
 * setting with the place of its copy, then reads the extra settings as one group. The graph's menu
 * mark doubles as the copy of its setting, so the click handler changes mark, store and window
 * together.
 */
#include "core/frmMeter.h"

#include "state/extra_settings.h"
#include "state/globals.h"
#include "state/settings_table.h"

#include <QAction>

#include <array>
#include <cstdio>
#include <utility>
#include <variant>

namespace ampelle {

void frmMeter::LoadSettings()
{
    // Where each designed option's copy lives; how it is converted follows
    // from its kind in the table.
    using Copy = std::variant<QAction *, qint16 *, QString *>;
    // The list must have kDesignedSettings entries: with fewer, the rest would hold a null QAction
    // pointer, which the loop would use.
    const std::array<std::pair<Setting, Copy>, kDesignedSettings> copies{{
        {Setting::ShowGraph, mPopLineGraph},
        {Setting::DisplaySwitch, &DisplaySwitch},
        {Setting::DisplayCritical, &DisplayCritical},
        {Setting::DisplayDuration, &DisplayDuration},
        {Setting::BatteryFull, &BatteryFull},
        {Setting::BatteryCritical, &BatteryCritical},
        {Setting::FlashMessage, &g.iFlashMessage},
        {Setting::MessageTransparency, &g.iMessageTransparency},
        {Setting::ColourDrainBackground, &ColourDrainBackground},
        {Setting::ColourDrainOutline, &ColourDrainOutline},
        {Setting::ColourDrainFill, &ColourDrainFill},
        {Setting::ColourDrainText, &ColourDrainText},
        {Setting::ColourChargeBackground, &ColourChargeBackground},
        {Setting::ColourChargeOutline, &ColourChargeOutline},
        {Setting::ColourChargeFill, &ColourChargeFill},
        {Setting::ColourChargeText, &ColourChargeText},
        {Setting::DisableTransparency, &DisableTransparency},
        {Setting::FadeMeter, &g.iFadeMeter},
        {Setting::MeterRight, &g.iMeterRight},
    }};

    SettingsStore &store = *g.host.os.settings;
    for (const auto &[id, copy] : copies) {
        const StoredSetting &entry = storedSetting(id);
        const QString text = storedText(store, id);
        // The pointer type chooses the conversion; only the texts need the table's kind as well,
        // to tell a colour from a number.
        if (QAction *const *check = std::get_if<QAction *>(&copy))
            (*check)->setChecked(loadMenuCheck(text));
        else if (qint16 *const *number = std::get_if<qint16 *>(&copy))
            **number = loadInt16(entry, text);
        else if (entry.kind == OptionKind::ColourText)
            **std::get_if<QString *>(&copy) = loadColour(entry, text);
        else
            // A level or the duration, converted on every tick: a text that
            // cannot be used is said once here and its copy holds the number
            // used in its place.
            **std::get_if<QString *>(&copy) = loadNumberText(entry, text);
    }
    // Assigned in place, so the objects that hold a reference to g.extras see the new values.
    g.extras = readExtraSettings(store);
}

void frmMeter::mPopLineGraph_Click()
{
    // Expects the mark as it stood before the click; the menu's connection undoes Qt's own flip
    // first.
    const bool wasChecked = mPopLineGraph->isChecked();
    mPopLineGraph->setChecked(!wasChecked);
    saveText(*g.host.os.settings, Setting::ShowGraph, wasChecked ? QStringLiteral("0") : QStringLiteral("1"));
    // A failed write is only reported; the mark and the window still change for this run.
    if (!g.host.os.settings->flush(QString::fromLatin1(kSettingsApp)))
        std::fprintf(stderr, "ampelle: the settings store cannot be written; Show Line Graph is not saved\n");
    // The mark is already off when the graph closes, so frmGraph_Unloaded does not call this
    // handler again and turn it back on.
    if (wasChecked)
        closeLineGraph();
    else
        openLineGraph(true);
}

} // namespace ampelle
