#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace ampelle {

// What the command line asks of this run.
struct CommandLine {
    // Set when the run ends here, before the application starts: the exit
    // status (0 after --help or --version, 2 after a mistake).
    std::optional<int> exitStatus;
    // The X display named with -display (the last one, as Qt reads it),
    // empty for the environment's.
    QString display;
    // The arguments to give Qt: as they came, but for Qt's options written
    // with their value after "=" (-display=:1, --style=Fusion), which this
    // command line accepts and Qt does not read: those are the two words Qt
    // reads (-display :1), so that Qt opens the display this run is named
    // after.
    std::vector<std::string> qtArguments;
};

// Qt's arguments as the application object takes them: a count and a
// vector of writable strings ending in a null pointer, both of which must
// outlive the application object.
struct QtArgv {
    explicit QtArgv(std::vector<std::string> arguments);
    QtArgv(const QtArgv &) = delete;
    QtArgv &operator=(const QtArgv &) = delete;

    int argc = 0;
    char **argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_arguments;
    std::vector<char *> m_pointers;
};

// Reads the command line before any application object exists, so --help
// and --version answer without a display and without reading the settings.
// Prints the help and version on stdout, a mistake and the usage on stderr.
// Qt's own options (-platform, -display, -style, ...) are accepted and left
// in argv for the application object to read.
CommandLine readCommandLine(int argc, const char *const *argv);

} // namespace ampelle
