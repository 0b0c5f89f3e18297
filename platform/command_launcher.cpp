/*
 * Starts a detached program and hands any failure back as text instead of throwing.
 */
#include "platform/command_launcher.h"

#include <QProcess>

namespace ampelle {

QString ProcessCommandLauncher::start(const QStringList &command)
{
    if (command.isEmpty() || command.first().isEmpty())
        return QStringLiteral("no command is set");
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    // The program reads end-of-file at once instead of sharing this process's input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return command.first() + QStringLiteral(": ") + process.errorString();
    return {};
}

} // namespace ampelle
