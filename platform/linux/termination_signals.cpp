#include "platform/termination_requests.h"

#include "platform/linux/x11/x11_connection_loss.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ampelle {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// A signal handler reaches nothing but process-wide state, so these two are
// it: the write end of the pipe that wakes the event loop, and whether a
// request has come. Both are set before the handler is installed.
volatile std::sig_atomic_t requestSeen = 0;
volatile std::sig_atomic_t wakeFd = -1;

// Only async-signal-safe calls: write, signal, raise.
extern "C" void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    if (requestSeen) {
        // The second request: the default action, which ends the process
        // as soon as this handler returns.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    } else {
        requestSeen = 1;
        const char byte = static_cast<char>(signal);
        [[maybe_unused]] const ssize_t written = write(wakeFd, &byte, 1);
    }
    errno = savedErrno;
}

// The signals through the self-pipe: the handler writes a byte, the event
// loop reads it and runs the program's own way out. Beside them, the session
// manager and the X connection.
class TerminationSignals : public TerminationRequests {
public:
    ~TerminationSignals() override
    {
        if (!m_notifier)
            return;
        for (int signal : kSignals)
            std::signal(signal, SIG_DFL);
        wakeFd = -1;
        requestSeen = 0;
        close(m_pipe[0]);
        close(m_pipe[1]);
    }

    void watch(Handlers handlers) override
    {
        if (m_notifier)
            return;
        m_session = watchSessionManager(handlers.save);
        m_connectionLoss = watchX11ConnectionLoss(handlers.lastMoment);
        if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_onRequest = std::move(handlers.end);
        m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { woken(); });
        wakeFd = m_pipe[1];

        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        // One handler at a time: a second signal waits for the first to be
        // noted, and then finds it.
        for (int signal : kSignals)
            sigaddset(&action.sa_mask, signal);
        action.sa_flags = SA_RESTART;
        for (int signal : kSignals)
            sigaction(signal, &action, nullptr);
    }

private:
    void woken()
    {
        char bytes[16];
        while (read(m_pipe[0], bytes, sizeof bytes) > 0) {}
        if (m_handled)
            return;
        m_handled = true;
        m_onRequest();
    }

    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onRequest;
    bool m_handled = false;
    std::shared_ptr<void> m_session;
    std::shared_ptr<void> m_connectionLoss;
};

} // namespace

std::unique_ptr<TerminationRequests> createSystemTerminationRequests()
{
    return std::make_unique<TerminationSignals>();
}

} // namespace ampelle
