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
    // How the strip looks: as designed; as designed with a text too wide for
    // it set smaller; or as the urgent strip of a countdown, taller, opaque
    // in a colour of its own, its text bold, wrapped and centred both ways.
    enum class Look { Designed, Fitted, Urgent };

    explicit frmMsg(Globals &g);

    // Controls
    Label *lblMsg = nullptr;
    Timer timDelay{this, &frmMsg::timDelay_Timer};
    Timer tm_flash{this, &frmMsg::tm_flash_Timer};

    // Seconds left before the window closes.
    qint16 iTimMsg = 0;

    // Sets the text in the given look. A text too large for the strip in
    // that look's font gets a smaller size that fits, unless the look is
    // the designed one. A strip that took the urgent look keeps its size and
    // colours: the other looks are for strips that never took it.
    void setText(const QString &text, Look look);
    Look look() const { return m_look; }

    void Form_Activate() override;
    void timDelay_Timer();
    void tm_flash_Timer();

signals:
    // The strip was clicked.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void takeUrgentLook();

    Globals &g;
    QFont m_designedFont;
    Look m_look = Look::Designed;
};

} // namespace ampelle
