#include "meter/frmMeter1.h"

#include "forms/twips.h"
#include "meter/Module1.h"
#include "state/globals.h"

namespace ampelle {

namespace {

// How the meter gets out of the pointer's way and comes back.
constexpr int kPointerCheckInterval = 5000; // ms from the touch to the first look for the pointer
// ms between the looks that follow while the pointer stays on the meter's
// spot, so the meter is back within a second of the pointer leaving it
constexpr int kPointerRecheckInterval = 500;
constexpr int kFadeStepInterval = 100; // ms between fade-in steps
constexpr qint16 kFadeStep = 20;       // opacity added per step

} // namespace

void frmMeter1::fadeOnPointer()
{
    // Where the window system sees the pointer leave only the window it
    // leaves, the meter steps aside on its spot, fully transparent; moves
    // over it then are the pointer staying, which the check looks after.
    const bool inPlace = g.host.windowLayer->StepsAsideInPlace();
    if (inPlace && g.bMeterFaded && tm_faded.isRunning())
        return;
    if (Visible()) {
        g.bMeterFaded = true;
        if (inPlace) {
            qint16 transparent = 0;
            SetFormOpacity(g, *this, transparent, true);
        } else {
            Hide();
        }
        tm_faded.setInterval(kPointerCheckInterval);
        tm_faded.setEnabled(true);
    } else {
        // A move that arrives after the window was hidden: the pointer is
        // still about, so the wait starts over.
        tm_faded.setEnabled(false);
        tm_faded.setInterval(0);
        tm_faded.setEnabled(true);
        tm_faded.setInterval(kPointerCheckInterval);
    }
    // Last, so a fade-in still running ends at its next step.
    iFadeLevel = 255;
}

void frmMeter1::tm_faded_Timer()
{
    // Where the pointer cannot be seen it is over none of the X server's
    // windows, so not over the meter, which stays on its spot where the
    // window system sees only the pointer over its own windows.
    QPoint pointer;
    const bool seen = g.host.windowLayer->GetCursorPos(pointer);
    // The area the meter asked for, moved and resized to where the window
    // system really put it.
    const QRect asked = toPixels({Left(), Top(), Width(), Height()});
    QRect placed = asked;
    g.host.windowLayer->GetWindowRect(hWnd(), placed);
    const double left = static_cast<double>(Left()) / kTwipsPerPixelX + (placed.x() - asked.x());
    const double top = static_cast<double>(Top()) / kTwipsPerPixelY + (placed.y() - asked.y());
    const double width = static_cast<double>(Width()) / kTwipsPerPixelX + (placed.width() - asked.width());
    const double height = static_cast<double>(Height()) / kTwipsPerPixelY + (placed.height() - asked.height());
    const bool inside
        = seen && left < pointer.x() && pointer.x() < left + width && top < pointer.y() && pointer.y() < top + height;
    if (inside) {
        if (tm_faded.Interval() != kPointerRecheckInterval)
            tm_faded.setInterval(kPointerRecheckInterval);
        return;
    }

    // Shown fully transparent first, then faded in.
    iFadeLevel = 0;
    SetFormOpacity(g, *this, iFadeLevel, true);
    Show();
    tm_faded.setEnabled(false);
    tm_fade.setInterval(kFadeStepInterval);
    tm_fade.setEnabled(true);
}

void frmMeter1::tm_fade_Timer()
{
    if (!g.bMeterFaded)
        return;
    // Compared before the step, so the last step may pass the target by up
    // to 19; the next ordinary request applies the target itself.
    if (iFadeLevel < g.iMeterOpacity) {
        iFadeLevel += kFadeStep;
        SetFormOpacity(g, *this, iFadeLevel, true);
    } else {
        tm_fade.setEnabled(false);
        g.bMeterFaded = false;
    }
}

} // namespace ampelle
