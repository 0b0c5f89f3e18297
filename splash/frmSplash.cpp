#include "splash/frmSplash.h"

#include "forms/fonts.h"
#include "state/globals.h"
#include "state/links.h"
#include "state/version.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ampelle {

namespace {

// Verdana where it is installed; DejaVu Sans shares its wide letter shapes.
QFont verdana(qreal pointSize, QFont::Weight weight)
{
    return faceFont({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")},
        pointSize, weight);
}

Label *makeLabel(QWidget *parent, const QString &name, const TwipsRect &twips, const QString &caption)
{
    auto *label = new Label(parent, name);
    label->setGeometryTwips(twips);
    label->setCaption(caption);
    return label;
}

} // namespace

frmSplash::frmSplash(Globals &globals)
    : Form(*globals.host.windowLayer, QStringLiteral("frmSplash"))
    , g(globals)
{
    // No title bar, a fixed size and no taskbar button.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setShowInTaskbar(false);
    setGeometryTwips({0, 0, 4170, 1545});
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(kSysButtonFace));
    setPalette(p);
    setFont(defaultFormFont());

    lblApp = makeLabel(this, QStringLiteral("lblApp"), {60, 360, 3495, 495}, QStringLiteral("Ampelle"));
    lblApp->setFont(verdana(15.75, QFont::Bold));
    lblApp->setForeColor(rgbColour(0, 0, 64));
    lblApp->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label1 = makeLabel(this, QStringLiteral("Label1"), {120, 840, 3855, 255}, tr("Written by the Ampelle developers"));
    Label1->setFont(verdana(9, QFont::Normal));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label2 = makeLabel(this, QStringLiteral("Label2"), {120, 1200, 3855, 255}, QString::fromLatin1(kProductWebSite));
    Label2->setFont(verdana(9, QFont::Bold));
    Label2->setForeColor(rgbColour(128, 0, 0));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Only the lower edge of the band's border lies inside the window.
    Shape1 = new Shape(this, QStringLiteral("Shape1"));
    Shape1->setGeometryTwips({-15, -15, 4215, 300});
    Shape1->setFillStyle(Shape::Fill::Solid);
    Shape1->setFillColor(rgbColour(128, 128, 255));
    Shape1->setBorderColor(kSysWindowText);

    lblSplashWt = makeLabel(this, QStringLiteral("lblSplashWt"), {40, 30, 1815, 255}, QString());
    lblSplashWt->setForeColor(rgbColour(255, 255, 255));
    lblSplashWt->setTransparent(true);

    Label3 = makeLabel(this, QStringLiteral("Label3"), {3450, 500, 495, 255}, QStringLiteral("v1.0"));

    // The black copy lies exactly over the white one, one character shorter,
    // so the newest character shows white for one tick.
    lblSplashBlk = makeLabel(this, QStringLiteral("lblSplashBlk"), {40, 30, 1815, 255}, QString());
    lblSplashBlk->setForeColor(rgbColour(0, 0, 0));
    lblSplashBlk->setTransparent(true);

    // Below the client area at the design size; the About window is taller.
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(cmdOK, {1320, 1560, 1575, 375});
    connect(cmdOK, &QPushButton::clicked, this, &frmSplash::cmdOK_Click);

    for (QWidget *control :
        std::initializer_list<QWidget *>{lblApp, Label1, Label2, Shape1, lblSplashWt, Label3, lblSplashBlk, cmdOK})
        control->raise();

    tm_fadein.setInterval(17);
}

void frmSplash::Form_Activate()
{
    // The start-up splash appears without taking the keyboard from the
    // window the user is typing in; the About window, asked for, takes it
    // for its OK button.
    setAttribute(Qt::WA_ShowWithoutActivating, !g.bAboutMode);
    Label3->setCaption(QStringLiteral("v%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    lblSplashWt->setCaption(QString());
    lblSplashBlk->setCaption(QString());
    //: Typed out letter by letter in the About window's title band (121 pixels wide).
    const QString about = tr("About...");
    //: Typed out letter by letter in the start-up window's title band (121 pixels wide).
    const QString starting = tr("Initialising Application....");
    sSplashText = g.bAboutMode ? about : starting;
    tm_fadein.setEnabled(true);
    iCharsShown = 0;
}

void frmSplash::tm_fadein_Timer()
{
    ++iCharsShown;
    lblSplashWt->setCaption(sSplashText.left(iCharsShown));
    lblSplashBlk->setCaption(sSplashText.left(iCharsShown - 1));
    if (iCharsShown > sSplashText.length())
        tm_fadein.setEnabled(false);
}

void frmSplash::Form_Deactivate()
{
    tm_fadein.setEnabled(false);
}

void frmSplash::cmdOK_Click()
{
    Unload();
}

bool frmSplash::isOkReachable() const
{
    return rect().intersects(cmdOK->geometry());
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (isOkReachable()) {
            event->accept();
            cmdOK->click();
            return;
        }
        break;
    default:
        break;
    }
    Form::keyPressEvent(event);
}

void showAbout(Globals &g, FormHolder<frmSplash> &splash)
{
    g.bAboutMode = true;
    frmSplash *about = splash.get();
    // The window has no frame, so its outer height is its client height.
    about->setHeight(2055);
    about->Show();
}

} // namespace ampelle
