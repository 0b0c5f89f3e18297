#pragma once

#include "platform/power_actions.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

namespace ampelle {

// UPower's own critical level from the text of its configuration file: the
// section [UPower]'s PercentageAction (2 where the file leaves it out), or
// below 0 where UsePercentageForPolicy turns the percentages off.
double upowerActionPercent(const QByteArray &config);

// org.freedesktop.login1.Manager on the given bus (the system bus for the
// program, a private one in tests). Every question has a timeout of a
// second; a request, which the manager answers once it has started on it,
// of ten. UPower's level comes from its configuration file, which is not on
// the bus; it is read at each question, and a file that cannot be read
// tells nothing.
class LogindPowerActions : public PowerActions {
public:
    static constexpr const char *kUPowerConfig = "/etc/UPower/UPower.conf";

    explicit LogindPowerActions(QDBusConnection bus, QString upowerConfig = QString::fromLatin1(kUPowerConfig));

    Answer canTake(Action action, std::string *error) override;
    void take(Action action, std::function<void(const std::string &failure)> done) override;
    double systemActionPercent() override;

private:
    QDBusConnection m_bus;
    QString m_upowerConfig;
};

} // namespace ampelle
