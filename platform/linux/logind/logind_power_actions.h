#pragma once

#include "platform/power_actions.h"

#include <QDBusConnection>

namespace ampelle {

// org.freedesktop.login1.Manager on the given bus (the system bus for the
// program, a private one in tests). Every question has a timeout of a
// second; a request, which the manager answers once it has started on it,
// of ten.
class LogindPowerActions : public PowerActions {
public:
    explicit LogindPowerActions(QDBusConnection bus);

    Answer canTake(Action action, std::string *error) override;
    void take(Action action, std::function<void(const std::string &failure)> done) override;

private:
    QDBusConnection m_bus;
};

} // namespace ampelle
