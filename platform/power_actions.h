#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <functional>
#include <memory>
#include <string>

namespace ampelle {

// The machine's own ways of stopping: sleep, hibernation, power off, as the
// system's login manager offers them to the user's session.
class PowerActions {
public:
    enum class Action { Suspend, HybridSleep, Hibernate, PowerOff };

    // Whether the action may be taken now: without asking (Yes), only after
    // the user authorises it (Challenge, which a request that may not ask
    // cannot get), not at all (No), or not on this machine (NotAvailable).
    // Unknown when the manager cannot be asked; the reason is in `error`.
    enum class Answer { Yes, Challenge, No, NotAvailable, Unknown };

    virtual ~PowerActions() = default;

    virtual Answer canTake(Action action, std::string *error) = 0;
    // Asks for the action without any prompt for authorisation. `done` gets
    // an empty text when the manager took the request, otherwise why it was
    // not taken; it runs later from the event loop, or before take returns
    // when the request cannot be sent. Never raises.
    virtual void take(Action action, std::function<void(const std::string &failure)> done) = 0;

    // The percentage at or below which the system's power service takes a
    // critical action of its own, where its configuration can be read and
    // it acts on a percentage; below 0 otherwise.
    virtual double systemActionPercent() = 0;
};

// The manager's word for an answer ("yes", "challenge", "no", "na").
const char *answerWord(PowerActions::Answer answer);

// logind on the system bus on Linux; on Windows none of the actions is available.
std::unique_ptr<PowerActions> createSystemPowerActions();

} // namespace ampelle
