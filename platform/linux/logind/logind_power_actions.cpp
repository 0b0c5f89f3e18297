#include "platform/linux/logind/logind_power_actions.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace ampelle {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");
constexpr int kQuestionTimeoutMs = 1000;
constexpr int kRequestTimeoutMs = 10000;

QString methodName(PowerActions::Action action)
{
    switch (action) {
    case PowerActions::Action::Suspend:
        return QStringLiteral("Suspend");
    case PowerActions::Action::HybridSleep:
        return QStringLiteral("HybridSleep");
    case PowerActions::Action::Hibernate:
        return QStringLiteral("Hibernate");
    case PowerActions::Action::PowerOff:
        break;
    }
    return QStringLiteral("PowerOff");
}

std::string errorText(const QDBusError &error)
{
    return (error.name() + QStringLiteral(": ") + error.message()).toStdString();
}

const char *kNoBus = "no system bus";

} // namespace

LogindPowerActions::LogindPowerActions(QDBusConnection bus)
    : m_bus(std::move(bus))
{}

PowerActions::Answer LogindPowerActions::canTake(Action action, std::string *error)
{
    if (!m_bus.isConnected()) {
        *error = kNoBus;
        return Answer::Unknown;
    }
    const QDBusMessage question
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Can") + methodName(action));
    const QDBusMessage reply = m_bus.call(question, QDBus::Block, kQuestionTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        *error = errorText(QDBusError(reply));
        return Answer::Unknown;
    }
    const QString word = reply.arguments().value(0).toString();
    for (Answer answer : {Answer::Yes, Answer::Challenge, Answer::No, Answer::NotAvailable}) {
        if (word == QLatin1String(answerWord(answer)))
            return answer;
    }
    *error = "logind answered \"" + word.toStdString() + '"';
    return Answer::Unknown;
}

void LogindPowerActions::take(Action action, std::function<void(const std::string &failure)> done)
{
    if (!m_bus.isConnected()) {
        done(kNoBus);
        return;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(kService, kPath, kInterface, methodName(action));
    // interactive: false, so a request that needs the user's authorisation
    // is refused rather than left waiting for an agent's dialog.
    request << false;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request, kRequestTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<> reply = *call;
        done(reply.isError() ? errorText(reply.error()) : std::string());
    });
}

std::unique_ptr<PowerActions> createSystemPowerActions()
{
    return std::make_unique<LogindPowerActions>(QDBusConnection::systemBus());
}

} // namespace ampelle
