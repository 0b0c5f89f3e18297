#include "core/frmMeter.h"

#include "meter/Module1.h"
#include "notify/frmMsg.h"
#include "state/globals.h"

#include <algorithm>
#include <limits>

namespace ampelle {

namespace {

// Opacity of the message window for a transparency in percent: 256 less
// 2.55 times the percentage, taken downwards. The double nearest to 2.55 lies
// just below it, so a positive percentage loses one before the division,
// which makes the multiples of 20 come out one lower than the exact product.
// The constant is 256 so that 0 % asks for more than opaque; the window
// helper clamps it to 255.
qint16 messageOpacity(qint16 transparency)
{
    const qint32 t = transparency;
    qint32 scaled;
    if (t >= 1) {
        scaled = (255 * t - 1) / 100;
    } else {
        // Integer division truncates towards zero; round a negative quotient
        // downwards instead.
        const qint32 n = 255 * t;
        scaled = n / 100 - (n % 100 != 0 ? 1 : 0);
    }
    const qint32 opacity = 256 - scaled;
    // Percentages far outside 0..100 would overflow the 16-bit opacity;
    // they are as transparent or as opaque as the window can be.
    return static_cast<qint16>(
        std::clamp<qint32>(opacity, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

} // namespace

void frmMeter::ShowMessage(const QString &text, const qint16 &seconds)
{
    raiseMessage(text, seconds, false);
}

void frmMeter::ShowNotice(const QString &text, qint16 seconds)
{
    raiseMessage(text, seconds, true);
}

void frmMeter::closeNotice()
{
    if (frmMsg *msg = m_frmMsg.existing())
        msg->Unload();
}

qint16 frmMeter::messageSeconds()
{
    return durationOrDefault(DisplayDuration);
}

void frmMeter::raiseMessage(const QString &text, qint16 seconds, bool shrinkToFit)
{
    frmMsg *msg = m_frmMsg.get();
    msg->iTimMsg = seconds;
    msg->setText(text, shrinkToFit);
    // Enabling a running timer keeps its rhythm.
    msg->timDelay.setEnabled(true);
    // Centred when it is not on screen yet; left where it is otherwise.
    msg->Show();
    SetTopmost(g, *msg);
    qint16 opacity = messageOpacity(g.iMessageTransparency);
    SetFormOpacity(g, *msg, opacity, false);
    emit messageShown(text, seconds);
}

} // namespace ampelle
