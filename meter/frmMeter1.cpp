#include "meter/frmMeter1.h"

#include "state/globals.h"

#include <QFont>

namespace ampelle {

namespace {

// Left positions at the two edges, and the distance between the meter's
// bottom and the bottom of the screen, in twips.
constexpr float kRightEdgeInset = 800;
constexpr float kLeftEdgeLeft = 375;
constexpr float kBottomGap = 1000;
// How long after a jump moves over the meter are taken for the pointer
// that caused it, in ms. A compositor that reports the pointer to XWayland
// in the window's own coordinates can send a move taken before the jump
// after it; XWayland then puts the pointer on the meter at its new place.
constexpr int kJumpSettleInterval = 250;

QFont labelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

Label *makeLabel(QWidget *parent, const QString &name, const TwipsRect &twips, const QString &caption)
{
    auto *label = new Label(parent, name);
    label->setGeometryTwips(twips);
    label->setCaption(caption);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(labelFont());
    label->setBackColor(rgbColour(0xff, 0xff, 0xff));
    label->setTransparent(false);
    // Pointer movement over a label is movement over the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

frmMeter1::frmMeter1(Globals &globals)
    : Form(*globals.host.windowLayer, QStringLiteral("frmMeter1"))
    , g(globals)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setShowInTaskbar(false);
    setKeptOnTop(true);
    setAutoFillBackground(true);
    setBackColor(rgbColour(0xff, 0xff, 0xff));
    setGeometryTwips({0, 0, 345, 3015});

    // Created from the lowest to the topmost, so each control is drawn over
    // the ones before it: the outline over the labels over the bar.
    shpPercent = new Shape(this, QStringLiteral("shpPercent"));
    shpPercent->setGeometryTwips({40, 600, 255, 1695});
    shpPercent->setFillStyle(Shape::Fill::Solid);
    shpPercent->setFillColor(rgbColour(0x00, 0xff, 0x00));

    // The labels are wider than the window and start left of it, so their
    // centred texts are centred on the window.
    lblPercent = makeLabel(this, QStringLiteral("lblPercent"), {-65, 0, 495, 255}, QStringLiteral("80%"));
    lblPercent->setForeColor(rgbColour(0, 0, 0));
    lblTime = makeLabel(this, QStringLiteral("lblTime"), {-65, 2760, 495, 255}, QStringLiteral("3:58"));
    lblTime->setForeColor(kSysButtonText);

    shpOutline = new Shape(this, QStringLiteral("shpOutline"));
    shpOutline->setGeometryTwips({40, 280, 255, 2415});
    shpOutline->setBorderColor(rgbColour(0, 0, 0));
    shpOutline->setFillStyle(Shape::Fill::Transparent);

    // Both timers stay stopped until the pointer fading starts them; the
    // design interval of tm_faded is replaced each time it is started.
    tm_faded.setInterval(10000);
    tm_jumped.setInterval(kJumpSettleInterval);
}

void frmMeter1::setBackColor(OleColour colour)
{
    // The same colour again changes nothing on screen and repaints nothing.
    if (m_backColourSet && colour == m_backColour)
        return;
    m_backColourSet = true;
    m_backColour = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
}

void frmMeter1::Form_Activate()
{
    // Every activation puts the meter back at the configured edge.
    m_screen = g.host.windowLayer->primaryScreen();
    const TwipsRect screen = screenTwips();
    if (g.iMeterRight == 1)
        setLeft(rightEdgeLeft(screen));
    else
        setLeft(screen.left + kLeftEdgeLeft);
    iMeterSide = g.iMeterRight;
    setTop(screen.top + screen.height - Height() - kBottomGap);
}

float frmMeter1::rightEdgeLeft(const TwipsRect &screen)
{
    return screen.left + screen.width - kRightEdgeInset;
}

void frmMeter1::followScreen()
{
    const QRect now = g.host.windowLayer->primaryScreen();
    if (now == m_screen || !Visible())
        return;
    // The same edge, and the same height above the bottom, of the screen as
    // it stands now.
    m_screen = now;
    const TwipsRect screen = screenTwips();
    setLeft(iMeterSide == 0 ? screen.left + kLeftEdgeLeft : rightEdgeLeft(screen));
    setTop(screen.top + screen.height - Height() - kBottomGap);
}

void frmMeter1::Form_MouseMove(int button, int shift, float x, float y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (g.iFadeMeter != 0) {
        fadeOnPointer();
        return;
    }
    // Moves that were under way when the meter last jumped arrive after the
    // jump: for a moment after it none sends it back, and after that only
    // a pointer seen on the meter where it stands now sends it across.
    if (tm_jumped.Enabled())
        return;
    QPoint pointer;
    QRect placed = geometry();
    g.host.windowLayer->GetWindowRect(hWnd(), placed);
    if (!g.host.windowLayer->GetCursorPos(pointer) || !placed.contains(pointer))
        return;
    // Jump to the other edge, away from the pointer.
    const TwipsRect screen = screenTwips();
    if (iMeterSide == 0) {
        setLeft(rightEdgeLeft(screen));
        iMeterSide = 1;
    } else {
        setLeft(screen.left + kLeftEdgeLeft);
        iMeterSide = 0;
    }
    tm_jumped.setEnabled(true);
}

void frmMeter1::tm_jumped_Timer()
{
    tm_jumped.setEnabled(false);
}

} // namespace ampelle
