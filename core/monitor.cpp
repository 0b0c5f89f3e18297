#include "core/frmMeter.h"

#include "forms/convert.h"
#include "meter/Module1.h"
#include "meter/frmMeter1.h"
#include "splash/frmSplash.h"
#include "state/globals.h"
#include "state/settings_table.h"

#include <QMenu>

namespace ampelle {

// A level or duration as stored. Only a hand-edited store can hold text that
// is not a number here; such a use takes the key's default, so a bad value
// never stops the monitor.
double frmMeter::levelOrDefault(const QString &text, Setting id)
{
    return numberOrDefault(storedSetting(id), text);
}

bool frmMeter::countsAsFull() const
{
    // So does a battery that stands on mains at the threshold its charging
    // stops at, which is as full as it will get (unless the Debug percentage
    // stands in for the measured one).
    const bool held = iDebugPercent < 0 && m_reading.held;
    return held || !(levelOrDefault(BatteryFull, Setting::BatteryFull) > g.iPercent);
}

qint16 frmMeter::durationOrDefault(const QString &text)
{
    return qint16(numberOrDefault(storedSetting(Setting::DisplayDuration), text));
}

void frmMeter::takePowerReading()
{
    PowerSource &power = *g.host.os.power;
    power.refresh();
    m_reading = power.reading();
}

void frmMeter::tim_check_system2_Timer()
{
    // 1. Status texts, the meter's texts and bar, and iPercent, all from the
    //    one reading of the power status this tick takes; the rest of the
    //    tick works from the same reading.
    takePowerReading();
    UpdatePowerStatus();

    // 2. The start-up splash closes; the same window as About stays.
    if (frmSplash *splash = m_frmSplash.existing(); splash && splash->Visible() && !g.bAboutMode)
        splash->Unload();

    // 3. The tray icon, added once; the result of the call is not looked at.
    if (!bTrayIconAdded) {
        NotifyIconData &nid = g.nidTray;
        nid.cbSize = NotifyIconData::kByteSize;
        nid.hWnd = hWnd();
        nid.uID = 1;
        nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        // Clicks on the icon come back as pointer movement of this window.
        nid.uCallbackMessage = WM_MOUSEMOVE;
        nid.hIcon = iconHandle();
        QByteArray tip("Ampelle");
        tip.append('\0');
        tip.append(QByteArray(NotifyIconData::kTipLength - tip.size(), ' '));
        nid.setTip(tip);
        g.host.trayShell->Shell_NotifyIconA(NIM_ADD, nid.toAnsi());
        // Trays that show the icon's menu themselves get the same menu.
        g.host.trayShell->offerMenu(nid.hWnd, nid.uID, mPopupSys);
        bTrayIconAdded = true;
    }
    // The other batteries, which the same reading gave.
    const DeviceBatteries &devices = g.host.os.power->deviceBatteries();
    m_deviceRows.show(devices);
    m_trayLevel.setDeviceLines(DeviceLines::tipLines(devices));
    m_trayLevel.show(m_reading, g.iPercent, countsAsFull());
    m_deviceWarning.check(devices);

    // The primary screen may have moved or changed size since the meter was
    // placed (a monitor plugged in, a laptop docked): it follows to its edge.
    if (frmMeter1 *shown = m_frmMeter1.existing())
        shown->followScreen();

    // The critical action weighs every tick's reading itself, one that
    // cannot tell the status included, and mains power stops a running
    // countdown before the announcements below are made. It goes by the
    // measured level: the Debug test percentage only runs it as a test.
    m_criticalCountdown.check(m_reading, iDebugPercent);

    // 4. The status this tick decides on. When it cannot be read the tick
    //    ends here and changes nothing, so a passing fault is never
    //    announced as a switch.
    if (!m_reading.ac)
        return;
    const qint16 S = *m_reading.ac;

    frmMeter1 *meter = m_frmMeter1.get();

    // 5. Opaque mode: the meter always shown and fully opaque.
    if (DisableTransparency == 1) {
        if (!meter->Visible() && !g.bMeterFaded) {
            meter->Show();
            SetTopmost(g, *meter);
        }
        qint16 opaque = 255;
        SetFormOpacity(g, *meter, opaque, false);
    }

    // 6. The power state. A level equal to the percentage already counts as
    //    low or as full.
    const bool full = countsAsFull();
    if (S == PowerSource::kAcBattery) {
        if (DisableTransparency == 0)
            ApplyMeterColours(false);
        const double critical = levelOrDefault(BatteryCritical, Setting::BatteryCritical);
        if (critical >= g.iPercent && DisplayCritical > 0 && !bLowBatteryWarned) {
            bLowBatteryWarned = true;
            //: The low-battery message; %1 is the charge in percent, a whole number.
            ShowMessage(tr("Warning: Low Battery (%1% remaining)").arg(decimalText(g.iPercent)),
                durationOrDefault(DisplayDuration));
        }
    } else if (S == PowerSource::kAcMains) {
        if (!full)
            ApplyMeterColours(true);
        else if (DisableTransparency == 0)
            meter->Hide();
    }

    // 7. Announcements. Only an announced switch to battery re-arms the
    //    low-battery warning.
    if (S != iLastACStatus && DisplaySwitch > 0) {
        if (S == PowerSource::kAcBattery) {
            bLowBatteryWarned = false;
            ShowMessage(tr("Switched to Battery Power"), durationOrDefault(DisplayDuration));
        }
        if (S == PowerSource::kAcMains && !full)
            ShowMessage(tr("Charging Battery..."), durationOrDefault(DisplayDuration));
        if (S == PowerSource::kAcMains && full)
            ShowMessage(tr("Switched to Mains Power"), durationOrDefault(DisplayDuration));
    }

    m_chargedNote.check(S, m_reading.percentKnown(), full);

    // 8.
    iLastACStatus = S;

    // A sample is due once a minute and at a switch of the power source,
    // which iLastACStatus holds for this tick.
    m_historyRecorder.record(m_reading, iLastACStatus);
}

} // namespace ampelle
