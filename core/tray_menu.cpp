#include "core/frmMeter.h"

#include "forms/convert.h"
#include "forms/tray_shell.h"
#include "platform/error.h"
#include "settings/frmConfig.h"
#include "splash/frmSplash.h"
#include "state/globals.h"

#include <QKeyEvent>
#include <QMenu>

#include <cmath>

namespace ampelle {

long frmMeter::TrayMessageNumber(float x, bool scaleIsPixels)
{
    const double position = scaleIsPixels ? double(x) : double(x) / kTwipsPerPixelX;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double n = std::nearbyint(position);
    // No message has a number this far out; such a position means nothing.
    if (!(std::fabs(n) < 2147483647.0))
        return 0;
    return static_cast<long>(n);
}

void frmMeter::Form_MouseMove(int button, int shift, float x, float y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(y);

    // The tray icon's messages arrive as pointer movement whose horizontal
    // position carries the message number; this window measures in twips.
    switch (TrayMessageNumber(x, false)) {
    case WM_LBUTTONUP:
        // A left click puts the status window away when it is on screen and
        // brings it up otherwise. A double click, reported after the click
        // of its first press, brings it up: the window it leaves is shown.
        if (Visible() && !isMinimized()) {
            Hide();
            break;
        }
        [[fallthrough]];
    case WM_LBUTTONDBLCLK:
        setWindowState(Qt::WindowNoState);
        g.host.windowLayer->SetForegroundWindow(hWnd());
        Show();
        break;
    case WM_RBUTTONUP:
        g.host.windowLayer->SetForegroundWindow(hWnd());
        g.host.os.tray->popUpMenu(mPopupSys);
        break;
    default:
        break;
    }
}

void frmMeter::keyPressEvent(QKeyEvent *event)
{
    // Escape puts the status window away; the program keeps running.
    if (event->key() == Qt::Key_Escape) {
        Hide();
        return;
    }
    Form::keyPressEvent(event);
}

void frmMeter::mPopSettings_Click()
{
    // Returns once the dialog has closed, however it was closed.
    m_frmConfig.get()->Show(Form::Modality::Modal);
    LoadSettings();
}

void frmMeter::mPopAbout_Click()
{
    showAbout(g, m_frmSplash);
}

void frmMeter::mPopDebugPct_Click()
{
    const qint16 proposed = iDebugPercent != -1 ? iDebugPercent : g.iPercent;
    const QString title = tr("Debug Percentage");
    const std::optional<QString> answer
        = g.host.os.dialogs->InputBox(tr("Enter percent remaining"), title, decimalText(proposed));
    // Cancel, or an empty answer, goes back to the measured percentage.
    if (!answer || answer->trimmed().isEmpty()) {
        iDebugPercent = -1;
        return;
    }
    // A number, rounded to a whole one, from 0 to 100; anything else is
    // refused and the test percentage stays as it was.
    try {
        const qint16 percent = toInt16(*answer);
        if (percent >= 0 && percent <= 100) {
            iDebugPercent = percent;
            return;
        }
    } catch (const Error &) {}
    g.host.os.dialogs->MsgBox(
        tr("The test percentage must be a number from 0 to 100; leave it empty to show the measured one again."),
        title);
}

void frmMeter::mPopCancelCritical_Click()
{
    m_criticalCountdown.stopByUser();
}

} // namespace ampelle
