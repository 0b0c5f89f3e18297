#include "platform/termination_requests.h"

namespace ampelle {

namespace {

// A Windows GUI program has no console whose Ctrl+C or closing could reach
// it, and the end of the session comes to it as window messages, which Qt
// turns into the application quitting. So there is nothing to watch: this
// backend never calls its callback.
class NoTerminationRequests : public TerminationRequests {
public:
    void watch(std::function<void()>) override {}
};

} // namespace

std::unique_ptr<TerminationRequests> createSystemTerminationRequests()
{
    return std::make_unique<NoTerminationRequests>();
}

} // namespace ampelle
