#pragma once

#include <QString>
#include <QStringList>

namespace ampelle {

// Starts programs of the user's choice, each on its own: no shell reads the
// arguments, and the program is not waited for.
class CommandLauncher {
public:
    virtual ~CommandLauncher() = default;
    // `command` is the program followed by its arguments. Returns an empty
    // text once the program has started, otherwise why it did not.
    virtual QString start(const QStringList &command) = 0;
};

class ProcessCommandLauncher : public CommandLauncher {
public:
    QString start(const QStringList &command) override;
};

} // namespace ampelle
