#pragma once

#include "platform/form.h"
#include "platform/label.h"
#include "platform/timer.h"

namespace ampelle {

struct Globals;

// The meter: a slim borderless bar-graph window near the bottom of the
// screen at its left or right edge.
class frmMeter1 : public Form {
    Q_OBJECT

public:
    explicit frmMeter1(Globals &g);

private:
    Globals &g;
};

} // namespace ampelle
