#pragma once

#include "platform/form.h"
#include "platform/label.h"
#include "platform/timer.h"

namespace ampelle {

struct Globals;

// The start-up splash, which is also the About window.
class frmSplash : public Form {
    Q_OBJECT

public:
    explicit frmSplash(Globals &g);

    Timer tm_fadein{this, &frmSplash::tm_fadein_Timer};
    void tm_fadein_Timer() {}

private:
    Globals &g;
};

} // namespace ampelle
