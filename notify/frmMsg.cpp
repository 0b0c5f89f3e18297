#include "notify/frmMsg.h"

#include "state/globals.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <limits>

namespace ampelle {

namespace {

// The urgent strip: as wide as the designed one and tall enough for two lines
// of the countdown's text in its font and a third for the hint below it.
constexpr float kUrgentWidth = 9705;
constexpr float kUrgentHeight = 2100;
constexpr float kUrgentMargin = 120;
constexpr qreal kUrgentPoints = 22;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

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

void frmMsg::setText(const QString &text, Look look)
{
    if (look == Look::Urgent && m_look != Look::Urgent)
        takeUrgentLook();
    m_look = look;
    QFont font = m_designedFont;
    if (look == Look::Urgent) {
        font.setPointSizeF(kUrgentPoints);
        font.setWeight(QFont::Bold);
    }
    const auto tooLarge = [this, look, &text](const QFont &f) {
        const QFontMetrics metrics(f);
        if (look == Look::Fitted)
            return metrics.horizontalAdvance(text) > lblMsg->width();
        const QRect needed = metrics.boundingRect(lblMsg->contentsRect(), kTextFlags, text);
        return needed.width() > lblMsg->width() || needed.height() > lblMsg->height();
    };
    if (look != Look::Designed) {
        while (font.pointSizeF() > 8 && tooLarge(font))
            font.setPointSizeF(font.pointSizeF() - 1);
    }
    if (lblMsg->font() != font)
        lblMsg->setFont(font);
    lblMsg->setCaption(text);
}

void frmMsg::takeUrgentLook()
{
    // Opaque and dark, so that it stands out from whatever is under it and
    // from the designed white messages.
    const OleColour back = rgbColour(150, 20, 20);
    setGeometryTwips({0, 0, kUrgentWidth, kUrgentHeight});
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(back));
    setPalette(p);
    lblMsg->setGeometryTwips(
        {kUrgentMargin, kUrgentMargin, kUrgentWidth - 2 * kUrgentMargin, kUrgentHeight - 2 * kUrgentMargin});
    lblMsg->setBackColor(back);
    lblMsg->setForeColor(rgbColour(255, 255, 255));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    // A click anywhere on it answers, the text included.
    setCursor(Qt::PointingHandCursor);
}

void frmMsg::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void frmMsg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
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
    // The urgent strip keeps its text in sight.
    if (m_look == Look::Urgent)
        return;
    // The first tick turns the system colour black; white on the white strip
    // then hides the text every other tick.
    if (lblMsg->ForeColor() == 0)
        lblMsg->setForeColor(rgbColour(255, 255, 255));
    else
        lblMsg->setForeColor(0);
}

} // namespace ampelle
