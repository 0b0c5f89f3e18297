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
    raiseMessage(text, seconds, frmMsg::Look::Designed);
}

void frmMeter::ShowNotice(const QString &text, qint16 seconds)
{
    raiseMessage(text, seconds, frmMsg::Look::Fitted);
}

void frmMeter::showCountdown(const QString &text)
{
    raiseMessage(text, 0, frmMsg::Look::Urgent);
}

void frmMeter::frmMsg_Click()
{
    // Only the countdown's strip answers a click; a message that replaced
    // it has a strip of its own.
    if (frmMsg *msg = m_frmMsg.existing(); msg && msg->look() == frmMsg::Look::Urgent)
        m_criticalCountdown.stopByUser();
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

void frmMeter::raiseMessage(const QString &text, qint16 seconds, frmMsg::Look look)
{
    // The urgent strip and the others differ in size and colours: a change
    // between them builds the strip afresh, centred in its new size.
    const bool urgent = look == frmMsg::Look::Urgent;
    if (frmMsg *shown = m_frmMsg.existing(); shown && (shown->look() == frmMsg::Look::Urgent) != urgent)
        shown->Unload();
    frmMsg *msg = m_frmMsg.get();
    msg->iTimMsg = seconds;
    msg->setText(text, look);
    // Enabling a running timer keeps its rhythm.
    msg->timDelay.setEnabled(true);
    // Centred when it is not on screen yet; left where it is otherwise.
    msg->Show();
    SetTopmost(g, *msg);
    // The urgent strip is opaque whatever the messages' transparency.
    qint16 opacity = urgent ? qint16(255) : messageOpacity(g.iMessageTransparency);
    SetFormOpacity(g, *msg, opacity, false);
    emit messageShown(text, seconds);
}

} // namespace ampelle
