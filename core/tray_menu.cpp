#include "core/frmMeter.h"

#include "forms/convert.h"
#include "forms/tray_shell.h"
#include "platform/error.h"
#include "settings/frmConfig.h"
#include "splash/frmSplash.h"
#include "state/globals.h"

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
    const std::optional<QString> answer
        = g.host.os.dialogs->InputBox(tr("Enter percent remaining"), tr("Debug Percentage"), decimalText(proposed));
    // A cancelled box, or an answer that is no number in the 16-bit range,
    // keeps the test percentage as it was.
    if (!answer)
        return;
    try {
        iDebugPercent = toInt16(*answer);
    } catch (const Error &) {}
}

void frmMeter::mPopCancelCritical_Click()
{
    m_criticalCountdown.stopByUser();
}

} // namespace ampelle
