#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/timer.h"

namespace ampelle {

struct Globals;

// The notification strip: one line of large text, centred on the screen. It
// counts down its seconds and closes itself, and blinks its text when the
// settings ask for it.
class frmMsg : public Form {
    Q_OBJECT

public:
    explicit frmMsg(Globals &g);

    // Controls
    Label *lblMsg = nullptr;
    Timer timDelay{this, &frmMsg::timDelay_Timer};
    Timer tm_flash{this, &frmMsg::tm_flash_Timer};

    // Seconds left before the window closes.
    qint16 iTimMsg = 0;

    // Sets the text in the designed font; a text too wide for the strip in
    // it, where shrinking is asked for, gets a smaller size that fits.
    void setText(const QString &text, bool shrinkToFit);

    void Form_Activate() override;
    void timDelay_Timer();
    void tm_flash_Timer();

private:
    Globals &g;
    QFont m_designedFont;
};

} // namespace ampelle
