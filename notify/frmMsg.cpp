#include "notify/frmMsg.h"

#include "state/globals.h"

#include <QFontMetrics>

#include <limits>

namespace ampelle {

frmMsg::frmMsg(Globals &globals)
    : Form(*globals.host.windowLayer, QStringLiteral("frmMsg"))
    , g(globals)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometryTwips({0, 0, 9705, 675});
    setShowInTaskbar(false);
    setKeptOnTop(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(rgbColour(255, 255, 255)));
    setPalette(p);

    lblMsg = new Label(this, QStringLiteral("lblMsg"));
    lblMsg->setGeometryTwips({0, 0, 9615, 615});
    lblMsg->setBackColor(rgbColour(255, 255, 255));
    lblMsg->setForeColor(kSysButtonText);
    lblMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font;
    font.setFamilies(
        {QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(24);
    font.setWeight(QFont::Normal);
    lblMsg->setFont(font);
    m_designedFont = font;
    lblMsg->setCaption(QStringLiteral("Label1"));

    timDelay.setInterval(1000);
    tm_flash.setInterval(750);
}

void frmMsg::setText(const QString &text, bool shrinkToFit)
{
    QFont font = m_designedFont;
    if (shrinkToFit) {
        const int room = lblMsg->width();
        while (font.pointSizeF() > 8 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPointSizeF(font.pointSizeF() - 1);
    }
    if (lblMsg->font() != font)
        lblMsg->setFont(font);
    lblMsg->setCaption(text);
}

void frmMsg::Form_Activate()
{
    if (g.iFlashMessage == 1)
        tm_flash.setEnabled(true);
}

void frmMsg::timDelay_Timer()
{
    // A window shown with no seconds left never reaches 0 and stays until a
    // later message gives it a count; after about nine hours its count rests
    // at the lowest value instead of wrapping round to a positive one.
    if (iTimMsg > std::numeric_limits<qint16>::min())
        --iTimMsg;
    if (iTimMsg == 0) {
        timDelay.setEnabled(false);
        Unload();
    }
}

void frmMsg::tm_flash_Timer()
{
    // The first tick turns the system colour black; white on the white strip
    // then hides the text every other tick.
    if (lblMsg->ForeColor() == 0)
        lblMsg->setForeColor(rgbColour(255, 255, 255));
    else
        lblMsg->setForeColor(0);
}

} // namespace ampelle
