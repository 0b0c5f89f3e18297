#include "platform/power_actions.h"

#include <memory>
#include <string>

namespace ampelle {

namespace {

// The critical action's system actions go through the login manager, which
// Windows does not have; only a command of the user's own is offered there.
class NoPowerActions : public PowerActions {
public:
    Answer canTake(Action, std::string *) override { return Answer::NotAvailable; }
    void take(Action, std::function<void(const std::string &)> done) override { done("not available on this system"); }
    // Nor does the system act by itself at a level the program could read.
    double systemActionPercent() override { return -1; }
};

} // namespace

std::unique_ptr<PowerActions> createSystemPowerActions()
{
    return std::make_unique<NoPowerActions>();
}

} // namespace ampelle
