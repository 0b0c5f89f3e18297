#pragma once

#include "platform/command_launcher.h"
#include "platform/power_actions.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <string>

namespace ampelle::test {

// A login manager that answers each action as the test sets it (Yes unless
// told otherwise) and records the requests. A request is answered at once
// with `failure`, or kept for the test to answer when `holdRequests` is set.
class FakePowerActions : public PowerActions {
public:
    Answer canTake(Action action, std::string *error) override
    {
        ++questions;
        const Answer answer = answers.value(action, Answer::Yes);
        if (answer == Answer::Unknown)
            *error = "no system bus";
        return answer;
    }
    void take(Action action, std::function<void(const std::string &failure)> done) override
    {
        requests.append(action);
        if (holdRequests)
            held.append(std::move(done));
        else
            done(failure);
    }

    double systemActionPercent() override { return systemPercent; }

    QMap<Action, Answer> answers;
    double systemPercent = -1;
    std::string failure;
    bool holdRequests = false;
    QList<std::function<void(const std::string &)>> held;
    QList<Action> requests;
    int questions = 0;
};

// Records the commands it is asked to start; fails them with `failure` when set.
class FakeCommandLauncher : public CommandLauncher {
public:
    QString start(const QStringList &command) override
    {
        started.append(command);
        return failure;
    }

    QList<QStringList> started;
    QString failure;
};

} // namespace ampelle::test
