#include "core/tray_level.h"

#include "forms/convert.h"
#include "platform/power_source.h"
#include "state/globals.h"
#include "state/health_record.h"

#include <cmath>

namespace ampelle {

TrayLevel::TrayLevel(Globals &globals, QIcon designed)
    : g(globals)
    , m_designed(std::move(designed))
{}

QString TrayLevel::tip(qint16 ac, qint16 percent, const PowerReading &reading, bool full) const
{
    const QString status = statusTip(ac, percent, reading, full);
    // The wear after the status, on a line of its own.
    const QString health = batteryHealthText(reading.health);
    return health.isEmpty() ? status : status + u'\n' + health;
}

QString TrayLevel::statusTip(qint16 ac, qint16 percent, const PowerReading &reading, bool full) const
{
    if (percent == PowerSource::kUnknown)
        return tr("Ampelle: battery status unknown");
    if (ac == PowerSource::kAcMains) {
        if (reading.held) {
            //: The tray icon's tip on mains while the battery is kept from charging at
            //: the limit set for it (%1 is its charge in percent).
            return tr("Ampelle: %1%, held at its charge limit").arg(percent);
        }
        if (full)
            return tr("Ampelle: %1%, on mains power").arg(percent);
        if (reading.secondsToFull != PowerSource::kUnknownTime) {
            //: The tray icon's tip while the battery charges: %2 is the time (such as
            //: 1:20) until it is as full as it will get, at its charge limit where one
            //: is set.
            return tr("Ampelle: %1%, charging, %2 until charged").arg(percent).arg(hoursMinutes(reading.secondsToFull));
        }
        return tr("Ampelle: %1%, charging").arg(percent);
    }
    if (ac != PowerSource::kAcBattery)
        return tr("Ampelle: %1%").arg(percent);

    QString left;
    if (reading.seconds && *reading.seconds != PowerSource::kUnknownTime)
        left = hoursMinutes(*reading.seconds);
    // In whole watts, so that the tip (which some trays are sent on every
    // change) does not change with each tick's reading.
    const QString draw = reading.watts >= 0 ? decimalText(std::lround(reading.watts)) : QString();
    if (!left.isEmpty() && !draw.isEmpty())
        return tr("Ampelle: %1% on battery, %2 left, %3 W").arg(percent).arg(left, draw);
    if (!left.isEmpty())
        return tr("Ampelle: %1% on battery, %2 left").arg(percent).arg(left);
    if (!draw.isEmpty())
        return tr("Ampelle: %1% on battery, %2 W").arg(percent).arg(draw);
    return tr("Ampelle: %1% on battery").arg(percent);
}

void TrayLevel::show(const PowerReading &reading, qint16 percentShown, bool full)
{
    TrayShell &tray = *g.host.trayShell;
    const NotifyIconData &nid = g.nidTray;
    if (!g.extras.trayLevel) {
        // Turned off: the designed picture and tip come back.
        if (m_shown) {
            tray.setIconImage(nid.hWnd, nid.uID, m_designed);
            tray.setTip(nid.hWnd, nid.uID, nid.tipText());
            m_shown.reset();
        }
        return;
    }

    // A reading without the mains status says nothing of the charge either.
    const qint16 ac = reading.ac.value_or(PowerSource::kUnknown);
    const qint16 percent = reading.ac && reading.percentKnown() ? percentShown : PowerSource::kUnknown;

    Shown shown;
    shown.look = percent == PowerSource::kUnknown ? LevelLook::Unknown
        : ac == PowerSource::kAcBattery           ? LevelLook::OnBattery
        : ac == PowerSource::kAcMains             ? LevelLook::OnMains
                                                  : LevelLook::Unknown;
    shown.percent = shown.look == LevelLook::Unknown ? -1 : percent;
    shown.tip = tip(ac, percent, reading, full);
    for (const QString &line : m_deviceLines)
        shown.tip += QLatin1Char('\n') + line;

    // Trays that keep a copy of the icon are sent each change; a tick that
    // shows what the last one did sends nothing.
    if (!m_shown || m_shown->look != shown.look || m_shown->percent != shown.percent) {
        if (!tray.setIconImage(nid.hWnd, nid.uID, levelIcon(shown.look, shown.percent)))
            return;
    }
    if (!m_shown || m_shown->tip != shown.tip)
        tray.setTip(nid.hWnd, nid.uID, shown.tip);
    m_shown = shown;
}

} // namespace ampelle
