#pragma once

#include "core/frmMeter.h"
#include "support/test_platform.h"

namespace ampelle::test {

// The main window over the test environment, as the program makes it. It is
// created and loaded (start-up: the splash, the settings, the monitor) at the
// first use of main, so a test sets the power source and stores options
// before that.
struct MeterFixture {
    TestEnvironment env;
    FormHolder<frmMeter> main{[this] { return new frmMeter(env.g); }};

    // One tick of the monitor.
    void tick() { main->tim_check_system2_Timer(); }
};

} // namespace ampelle::test
