#include "platform/display_check.h"

namespace ampelle {

// A Windows desktop is there whenever a program with windows can start.
std::optional<std::string> displayProblem(int, char **)
{
    return std::nullopt;
}

// No X display here.
std::optional<std::string> displayInUse()
{
    return std::nullopt;
}

} // namespace ampelle
