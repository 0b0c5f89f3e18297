#include "core/frmMeter.h"

#include "forms/convert.h"
#include "state/globals.h"

#include <cmath>

namespace ampelle {

QString frmMeter::levelTip(qint16 ac, qint16 percent)
{
    if (percent == PowerSource::kUnknown)
        return tr("Ampelle: battery status unknown");
    PowerSource &power = *g.host.os.power;
    if (ac == PowerSource::kAcMains) {
        return countsAsFull() ? tr("Ampelle: %1%, on mains power").arg(percent)
                              : tr("Ampelle: %1%, charging").arg(percent);
    }
    if (ac != PowerSource::kAcBattery)
        return tr("Ampelle: %1%").arg(percent);

    QString left;
    try {
        if (const qint32 seconds = power.BatteryLifeTime(); seconds != PowerSource::kUnknownTime)
            left = hoursMinutes(seconds);
    } catch (const Error &) {}
    // In whole watts, so that the tip (which some trays are sent on every
    // change) does not change with each tick's reading.
    const double watts = power.drawWatts();
    const QString draw = watts >= 0 ? decimalText(std::lround(watts)) : QString();
    if (!left.isEmpty() && !draw.isEmpty())
        return tr("Ampelle: %1% on battery, %2 left, %3 W").arg(percent).arg(left, draw);
    if (!left.isEmpty())
        return tr("Ampelle: %1% on battery, %2 left").arg(percent).arg(left);
    if (!draw.isEmpty())
        return tr("Ampelle: %1% on battery, %2 W").arg(percent).arg(draw);
    return tr("Ampelle: %1% on battery").arg(percent);
}

void frmMeter::showLevelInTray()
{
    TrayShell &tray = *g.host.trayShell;
    const NotifyIconData &nid = g.nidTray;
    if (!g.extras.trayLevel) {
        // Turned off: the designed picture and tip come back.
        if (m_trayLevel) {
            tray.setIconImage(nid.hWnd, nid.uID, m_icon);
            tray.setTip(nid.hWnd, nid.uID, nid.tipText());
            m_trayLevel.reset();
        }
        return;
    }

    qint16 ac = PowerSource::kUnknown;
    qint16 percent = PowerSource::kUnknown;
    try {
        ac = g.host.os.power->ACStatus();
        if (g.host.os.power->BatteryLifePercent() != PowerSource::kUnknown)
            percent = g.iPercent;
    } catch (const Error &) {}

    TrayLevel shown;
    shown.look = percent == PowerSource::kUnknown ? LevelLook::Unknown
        : ac == PowerSource::kAcBattery           ? LevelLook::OnBattery
        : ac == PowerSource::kAcMains             ? LevelLook::OnMains
                                                  : LevelLook::Unknown;
    shown.percent = shown.look == LevelLook::Unknown ? -1 : percent;
    shown.tip = levelTip(ac, percent);

    // Trays that keep a copy of the icon are sent each change; a tick that
    // shows what the last one did sends nothing.
    if (!m_trayLevel || m_trayLevel->look != shown.look || m_trayLevel->percent != shown.percent) {
        if (!tray.setIconImage(nid.hWnd, nid.uID, levelIcon(shown.look, shown.percent)))
            return;
    }
    if (!m_trayLevel || m_trayLevel->tip != shown.tip)
        tray.setTip(nid.hWnd, nid.uID, shown.tip);
    m_trayLevel = shown;
}

} // namespace ampelle
