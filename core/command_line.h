#pragma once

#include <QString>

#include <optional>

namespace ampelle {

// What the command line asks of this run.
struct CommandLine {
    // Set when the run ends here, before the application starts: the exit
    // status (0 after --help or --version, 2 after a mistake).
    std::optional<int> exitStatus;
    // The X display named with -display, empty for the environment's.
    QString display;
};

// Reads the command line before any application object exists, so --help
// and --version answer without a display and without reading the settings.
// Prints the help and version on stdout, a mistake and the usage on stderr.
// Qt's own options (-platform, -display, -style, ...) are accepted and left
// in argv for the application object to read.
CommandLine readCommandLine(int argc, const char *const *argv);

} // namespace ampelle
