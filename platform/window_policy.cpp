#include "platform/window_policy.h"

namespace ampelle {

WindowPolicy choosePolicy(const SessionOffer &offer)
{
    WindowPolicy policy;
    // Without any window manager nobody moves or restacks a window, managed
    // or not; with one that knows the above state, the windows are managed
    // as the design has them.
    policy.unmanagedOverlays = offer.windowManager && !offer.keepsAbove;
    policy.paintedAlpha = offer.xwayland && offer.alphaVisual;
    policy.pointerSeenOnlyOverX11 = offer.xwayland;
    policy.stepAsideInPlace = policy.pointerSeenOnlyOverX11 && policy.paintedAlpha;
    policy.activateThroughWindowManager = offer.windowManager && offer.activatesOnRequest;
    return policy;
}

} // namespace ampelle
