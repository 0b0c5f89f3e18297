/*
 * Asks logind over D-Bus whether a power action can be taken, requests it, and reads UPower's
 * action level from a configuration file. Question and request share one method name, the question
 * with "Can" in front. The question blocks the caller for up to its timeout; the request returns
 * at once and reports through its callback from the event loop, or before returning when the bus
 * is not connected.
 */
#include "platform/linux/logind/logind_power_actions.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>

namespace ampelle {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");
constexpr int kQuestionTimeoutMs = 1000;
constexpr int kRequestTimeoutMs = 10000;

// An action without a case of its own ends up as PowerOff, so a new one needs its case here.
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

// "[UPower]" followed by "PercentageAction=5" gives 5; with "UsePercentageForPolicy=false" added
// it gives -1. Where a key is repeated, the last readable value counts.
double upowerActionPercent(const QByteArray &config)
{
    // UPower's defaults for what the file leaves out.
    double percent = 2;
    bool usePercentage = true;
    bool inSection = false;
    for (QByteArray line : config.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            // Another section's header ends this one, so the same keys there are ignored.
            inSection = line == "[UPower]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "PercentageAction") {
            bool ok = false;
            // QByteArray reads numbers with '.' whatever the locale.
            const double read = value.toDouble(&ok);
            // A value that is not a number leaves the level as it was.
            if (ok)
                percent = read;
        } else if (key == "UsePercentageForPolicy") {
            // Only "false", in any letter case, turns percentages off; "no" or "0" leaves them on.
            usePercentage = value.compare("false", Qt::CaseInsensitive) != 0;
        }
    }
    return usePercentage ? percent : -1;
}

LogindPowerActions::LogindPowerActions(QDBusConnection bus, QString upowerConfig)
    : m_bus(std::move(bus))
    , m_upowerConfig(std::move(upowerConfig))
{}

double LogindPowerActions::systemActionPercent()
{
    QFile file(m_upowerConfig);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Far more than any such file holds.
    return upowerActionPercent(file.read(64 * 1024));
}

// Writes to error only when the result is Unknown, and then without checking the pointer, so it
// must not be null.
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
    // value(0) makes a reply without arguments an empty word instead of an access out of range.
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
    // The watcher has no parent and deletes itself once finished, so the call outlives this
    // object. Whatever done refers to must last until then.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request, kRequestTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done](QDBusPendingCallWatcher *call) {
        // Deferred, because the watcher is still emitting the signal handled here.
        call->deleteLater();
        const QDBusPendingReply<> reply = *call;
        // An empty string tells the caller that the request succeeded.
        done(reply.isError() ? errorText(reply.error()) : std::string());
    });
}

std::unique_ptr<PowerActions> createSystemPowerActions()
{
    return std::make_unique<LogindPowerActions>(QDBusConnection::systemBus());
}

} // namespace ampelle
