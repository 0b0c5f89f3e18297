#pragma once

#include "platform/form.h"

namespace ampelle {

struct Globals;

// The settings dialog.
class frmConfig : public Form {
    Q_OBJECT

public:
    explicit frmConfig(Globals &g);

private:
    Globals &g;
};

} // namespace ampelle
