#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

#include <functional>
#include <memory>

namespace ampelle {

// The system asking the program to end, or telling it that it is about to
// be ended: a logout, a kill, Ctrl+C in the terminal it was started from,
// the display going away.
class TerminationRequests {
public:
    // What the program does on each kind. All are called on the
    // user-interface thread.
    struct Handlers {
        // Asked to end: the program's own way out, as Exit. Called from the
        // event loop, for the first request only; a further request, while
        // the program is ending, ends it at once.
        std::function<void()> end;
        // The session is being saved, and may end soon after: write what is
        // kept between runs now.
        std::function<void()> save;
        // The program is being ended from outside and has no way out of its
        // own (the X connection broke; Qt ends the program as soon as this
        // returns): write what is kept between runs and let go of the lock,
        // touching no window. Called at most once.
        std::function<void()> lastMoment;
    };

    virtual ~TerminationRequests() = default;

    // From now on each request calls its handler.
    virtual void watch(Handlers handlers) = 0;
};

// The system's own requests: on Linux the signals SIGTERM, SIGINT and SIGHUP,
// the session manager and the X connection breaking; on Windows the end of
// the session and the session manager.
std::unique_ptr<TerminationRequests> createSystemTerminationRequests();

// The session manager's requests that concern the program, where the
// platform has one: saving the session calls `save`, as long as the watch
// returned is kept. Needs the application object.
std::shared_ptr<void> watchSessionManager(std::function<void()> save);

} // namespace ampelle
