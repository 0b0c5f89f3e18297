#include "core/one_instance.h"

#include "platform/display_check.h"

#include <QGuiApplication>

#include <cstdio>

namespace ampelle {

std::optional<int> claimOneInstance(const CommandLine &commandLine, std::unique_ptr<SingleInstance> &instance)
{
    // The display Qt opened, however it was named; on a platform without
    // one (offscreen), the display the command line or the environment names.
    QString display;
    if (const std::optional<std::string> opened = displayInUse())
        display = QString::fromLocal8Bit(opened->c_str());
    else
        display = commandLine.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : commandLine.display;
    auto guard = std::make_unique<SingleInstance>(
        SingleInstance::defaultFolder(), SingleInstance::nameFor(display, QGuiApplication::platformName()));
    const SingleInstance::Claim claim = guard->claim();
    if (!guard->message().isEmpty())
        std::fprintf(stderr, "ampelle: %s\n", guard->message().toLocal8Bit().constData());
    switch (claim) {
    case SingleInstance::Claim::Shown:
        return 0;
    case SingleInstance::Claim::NotAnswering:
        return 1;
    case SingleInstance::Claim::First:
    case SingleInstance::Claim::Unguarded:
        break;
    }
    instance = std::move(guard);
    return std::nullopt;
}

} // namespace ampelle
