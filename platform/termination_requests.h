#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <functional>
#include <memory>

namespace ampelle {

// The system asking the program to end: a logout, a kill, Ctrl+C in the
// terminal it was started from.
class TerminationRequests {
public:
    virtual ~TerminationRequests() = default;

    // From now on the first request calls onRequest on the user-interface
    // thread, from the event loop; a further request, while the program is
    // ending, ends it at once.
    virtual void watch(std::function<void()> onRequest) = 0;
};

// The system's own requests: on Linux the signals SIGTERM, SIGINT and SIGHUP.
std::unique_ptr<TerminationRequests> createSystemTerminationRequests();

} // namespace ampelle
