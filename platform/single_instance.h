#pragma once

#include "platform/file_lock.h"
#include "platform/instance_socket.h"

#include <QString>

#include <functional>
#include <memory>

namespace ampelle {

// Keeps the program to one instance per user and display. The first start
// holds a lock file and listens on a local socket beside it; a later start
// finds the lock held, asks the holder over the socket to show its status
// window, and is told to end. A lock left by a run that crashed is taken
// over (the system let go of it when the run ended); a held lock never is,
// whether its holder answers or not. Only a folder of the user's alone holds
// them: in one that another user owns or may write in, the run goes on
// unguarded; a lock file or a socket of another user's counts for nothing.
class SingleInstance {
public:
    enum class Claim {
        First,        // this run is the one instance and listens for later starts
        Shown,        // another instance runs and showed its status window
        NotAnswering, // another instance holds the lock and did not show it
        Unguarded,    // no lock can be kept here; this run goes on without one
    };

    // Tries for the lock this often before a holder that never listens counts
    // as not answering; between tries, the pause given to claim().
    static constexpr int kTries = 100;
    static constexpr int kPauseMs = 50;
    // How long a holder that took the request has to answer it.
    static constexpr int kAnswerWithinMs = 2000;

    // `folder` holds the lock and the socket; `name` tells users and
    // displays apart.
    SingleInstance(const QString &folder, const QString &name);
    ~SingleInstance();

    // A later start asked this instance to show itself; returns whether it
    // did. Set before claim().
    void onShowRequest(std::function<bool()> show) { m_show = std::move(show); }

    // Needs the application object (for the event loop that answers later
    // starts). `pause` runs between two tries, by default kPauseMs of sleep.
    Claim claim(const std::function<void()> &pause = {});
    // One line on what happened, for a claim that was not simply First.
    QString message() const { return m_message; }

    // Stops answering and lets go of the lock, at once: the program is
    // ending, and the next start is the one instance.
    void release();

    QString lockPath() const { return m_lockPath; }
    QString socketPath() const { return m_socketPath; }

    // Where the lock lives: $XDG_RUNTIME_DIR, else privateRuntimeFolder().
    static QString defaultFolder();
    // The user's name and the display (its screen number dropped); without
    // an X display, the Qt platform's name.
    static QString nameFor(const QString &display, const QString &platform);

private:
    void listen();

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<FileLock> m_lock;
    std::function<bool()> m_show;
    std::unique_ptr<InstanceSocket> m_socket;
    QString m_message;
};

} // namespace ampelle
