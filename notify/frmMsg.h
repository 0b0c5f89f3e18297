#pragma once

#include "platform/form.h"
#include "platform/label.h"
#include "platform/timer.h"

namespace ampelle {

struct Globals;

// The notification strip: one line of large text, centred on the screen.
class frmMsg : public Form {
    Q_OBJECT

public:
    explicit frmMsg(Globals &g);

private:
    Globals &g;
};

} // namespace ampelle
