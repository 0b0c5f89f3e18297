#pragma once

#include "forms/colour.h"
#include "forms/form.h"
#include "forms/form_holder.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "forms/timer.h"

#include <QString>
#include <QWidget>

class QPushButton;

namespace ampelle {

struct Globals;

// The start-up splash, which is also the About window. It types a short
// status text onto its band, one character per tick.
class frmSplash : public Form {
    Q_OBJECT

public:
    explicit frmSplash(Globals &g);

    // Controls, from the bottom of the drawing order to the top
    Label *lblApp = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Shape *Shape1 = nullptr;
    Label *lblSplashWt = nullptr;
    Label *Label3 = nullptr;
    Label *lblSplashBlk = nullptr;
    QPushButton *cmdOK = nullptr;
    Timer tm_fadein{this, &frmSplash::tm_fadein_Timer};

    // The status text being typed and how many of its characters the white
    // copy shows.
    QString sSplashText;
    qint16 iCharsShown = 0;

    void Form_Activate() override;
    void Form_Deactivate() override;
    void tm_fadein_Timer();
    void cmdOK_Click();

    // The OK button lies inside the client area, so it can be seen and used.
    bool isOkReachable() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Globals &g;
};

// Opens the splash as the About window: from now on it types the About text,
// the monitor leaves it open, and it is tall enough to show its OK button.
void showAbout(Globals &g, FormHolder<frmSplash> &splash);

} // namespace ampelle
