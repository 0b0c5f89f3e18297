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
}

} // namespace ampelle
