#include "core/frmMeter.h"

#include "forms/colour.h"
#include "forms/convert.h"
#include "state/extra_settings.h"
#include "state/globals.h"
#include "state/settings_keys.h"

#include <QAction>

#include <cstdio>

namespace ampelle {

namespace {

// A 16-bit copy of a stored text. Text that cannot be converted (only a
// hand-edited store holds such text) gives the key's default, and one line
// on standard error says so.
qint16 loadInt16(const StoredSetting &entry, const QString &text)
{
    try {
        return toInt16(text);
    } catch (const Error &) {
        std::fprintf(stderr, "ampelle: setting %s holds \"%s\", which is not a whole number in range; using %s\n",
            entry.key, text.toLocal8Bit().constData(), entry.defaultText);
        return toInt16(QString::fromLatin1(entry.defaultText));
    }
}

// A colour text is kept as stored. One the meter cannot paint (only a
// hand-edited store holds such text) keeps the meter from appearing while
// its set is in use; one line on standard error says why.
QString loadColour(const StoredSetting &entry, const QString &text)
{
    if (!isColourText(text))
        std::fprintf(stderr,
            "ampelle: setting %s holds \"%s\", which is not a colour of six hexadecimal digits (such as %s); "
            "the meter does not appear while it is in use\n",
            entry.key, text.toLocal8Bit().constData(), entry.defaultText);
    return text;
}

// The menu check is set when the stored text reads as the number 1.
bool loadMenuCheck(const QString &text)
{
    try {
        return toReal(text) == 1.0;
    } catch (const Error &) {
        return false;
    }
}

} // namespace

void frmMeter::LoadSettings()
{
    SettingsStore &store = *g.host.os.settings;
    const QString app = QString::fromLatin1(kSettingsApp);
    const QString section = QString::fromLatin1(kSettingsSection);

    for (const StoredSetting &entry : kSettings) {
        const QString text
            = store.GetSetting(app, section, QString::fromLatin1(entry.key), QString::fromLatin1(entry.defaultText));
        switch (entry.id) {
        case Setting::ShowGraph:
            mPopLineGraph->setChecked(loadMenuCheck(text));
            break;
        case Setting::DisplaySwitch:
            DisplaySwitch = loadInt16(entry, text);
            break;
        case Setting::DisplayCritical:
            DisplayCritical = loadInt16(entry, text);
            break;
        case Setting::DisplayDuration:
            DisplayDuration = text;
            break;
        case Setting::BatteryFull:
            BatteryFull = text;
            break;
        case Setting::BatteryCritical:
            BatteryCritical = text;
            break;
        case Setting::FlashMessage:
            g.iFlashMessage = loadInt16(entry, text);
            break;
        case Setting::MessageTransparency:
            g.iMessageTransparency = loadInt16(entry, text);
            break;
        case Setting::ColourDrainBackground:
            ColourDrainBackground = loadColour(entry, text);
            break;
        case Setting::ColourDrainOutline:
            ColourDrainOutline = loadColour(entry, text);
            break;
        case Setting::ColourDrainFill:
            ColourDrainFill = loadColour(entry, text);
            break;
        case Setting::ColourDrainText:
            ColourDrainText = loadColour(entry, text);
            break;
        case Setting::ColourChargeBackground:
            ColourChargeBackground = loadColour(entry, text);
            break;
        case Setting::ColourChargeOutline:
            ColourChargeOutline = loadColour(entry, text);
            break;
        case Setting::ColourChargeFill:
            ColourChargeFill = loadColour(entry, text);
            break;
        case Setting::ColourChargeText:
            ColourChargeText = loadColour(entry, text);
            break;
        case Setting::DisableTransparency:
            DisableTransparency = loadInt16(entry, text);
            break;
        case Setting::FadeMeter:
            g.iFadeMeter = loadInt16(entry, text);
            break;
        case Setting::MeterRight:
            g.iMeterRight = loadInt16(entry, text);
            break;
        }
    }
    g.extras = readExtraSettings(store, app);
}

void frmMeter::mPopLineGraph_Click()
{
    const bool wasChecked = mPopLineGraph->isChecked();
    mPopLineGraph->setChecked(!wasChecked);
    const QString app = QString::fromLatin1(kSettingsApp);
    const QString section = QString::fromLatin1(kSettingsSection);
    const QString key = QString::fromLatin1(storedSetting(Setting::ShowGraph).key);
    g.host.os.settings->SaveSetting(app, section, key, wasChecked ? QStringLiteral("0") : QStringLiteral("1"));
    if (!g.host.os.settings->flush(app))
        std::fprintf(stderr, "ampelle: the settings store cannot be written; Show Line Graph is not saved\n");
    if (wasChecked)
        closeLineGraph();
    else
        openLineGraph(true);
}

} // namespace ampelle
