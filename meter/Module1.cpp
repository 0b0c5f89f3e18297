#include "meter/Module1.h"

#include "forms/clsAlphaBlend.h"
#include "forms/form.h"
#include "platform/error.h"
#include "state/globals.h"

namespace ampelle {

void SetTopmost(Globals &g, Form &frm, bool onTop)
{
    const HWND insertAfter = onTop ? HWND_TOPMOST : HWND_NOTOPMOST;
    g.host.windowLayer->SetWindowPos(frm.hWnd(), insertAfter, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void SetFormOpacity(Globals &g, Form &frm, qint16 &iOpacity, bool bFadeStep)
{
    if (frm.fadesOutOfPointersWay()) {
        if (!bFadeStep) {
            g.iMeterOpacity = iOpacity;
            if (g.bMeterFaded)
                return;
        }
    }
    if (iOpacity > 255)
        iOpacity = 255;
    if (iOpacity < 0)
        iOpacity = 0;
    if (!g.oAlphaBlend)
        throw Error(kErrObjectNotSet, "Object variable not set");
    g.oAlphaBlend->setOpacity(static_cast<quint8>(iOpacity));
    g.oAlphaBlend->sethWnd(frm.hWnd());
    g.oAlphaBlend->setTransparent(true);
    // A window asked to be unseen lets the pointer's clicks through to the
    // windows under it. A fade step keeps them: the meter stepping aside on
    // its spot learns from them that the pointer stays, and a fade-in goes
    // on from 0 at once.
    WindowLayer &windows = *g.host.windowLayer;
    const qint32 style = windows.GetWindowLongA(frm.hWnd(), GWL_EXSTYLE);
    const bool unseen = iOpacity == 0 && !bFadeStep;
    windows.SetWindowLongA(frm.hWnd(), GWL_EXSTYLE, unseen ? style | WS_EX_TRANSPARENT : style & ~WS_EX_TRANSPARENT);
}

} // namespace ampelle
