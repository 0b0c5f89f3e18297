#pragma once

#include "core/command_line.h"
#include "platform/single_instance.h"

#include <memory>

namespace ampelle {

// Claims the one instance for this user and display, once the application
// object exists. Returns the guard to keep for the run; or nothing when
// another instance runs, which has been asked to show its status window,
// and this run ends. Says on stderr, in one line, when it is not simply the
// first.
std::unique_ptr<SingleInstance> claimOneInstance(const CommandLine &commandLine);

} // namespace ampelle
