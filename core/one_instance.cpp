#include "core/one_instance.h"

#include <QGuiApplication>

#include <cstdio>

namespace ampelle {

std::unique_ptr<SingleInstance> claimOneInstance(const CommandLine &commandLine)
{
    const QString display = commandLine.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : commandLine.display;
    auto instance = std::make_unique<SingleInstance>(
        SingleInstance::defaultFolder(), SingleInstance::nameFor(display, QGuiApplication::platformName()));
    const SingleInstance::Claim claim = instance->claim();
    if (!instance->message().isEmpty())
        std::fprintf(stderr, "ampelle: %s\n", instance->message().toLocal8Bit().constData());
    if (claim == SingleInstance::Claim::Asked)
        return nullptr;
    return instance;
}

} // namespace ampelle
