#pragma once

#include "core/command_line.h"
#include "platform/single_instance.h"

#include <memory>
#include <optional>

namespace ampelle {

// Claims the one instance for this user and the display Qt opened, once the
// application object exists. Gives `instance` the guard to keep for the run
// and returns nothing; or, when another instance holds the guard, returns
// the status this run ends with: 0 when the running one showed its status
// window, 1 when it did not answer in time or could not show it. Says on
// stderr, in one line, when it is not simply the first.
std::optional<int> claimOneInstance(const CommandLine &commandLine, std::unique_ptr<SingleInstance> &instance);

} // namespace ampelle
