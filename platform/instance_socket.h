#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace ampelle {

// The local socket over which a later start asks the one instance to show
// itself: one line "show" from the later start, one line back, "shown" when
// the instance showed its status window, "not shown" when it could not.
// On Linux a Unix socket in the runtime folder, readable and writable by the
// user alone; on Windows a local pipe.

// The folder of the user's alone that holds the lock and the socket where
// the system names none ($XDG_RUNTIME_DIR unset): on Linux <temp>/ampelle-<uid>,
// made for the user alone when it is missing.
QString privateRuntimeFolder();
// Why `folder` may not hold the lock and the socket, in a few words: another
// user owns it, or others may write in it. Empty when it may, or when it is
// not there.
QString folderNotPrivate(const QString &folder);

// What asking the instance at a socket gave.
enum class Knock {
    NobodyListens, // no socket there, or nobody of this user's accepts on it
    NoAnswer,      // connected, but no whole answer came in time
    Shown,         // the instance showed its status window
    NotShown,      // the instance answered that it did not
};

// Connects to `path`, asks, and waits for the answer at most `answerWithinMs`
// milliseconds after the request has gone. Never waits to connect: a socket
// nobody accepts on is NobodyListens at once. So is a socket, or a process
// at its end, of another user's: its answer is not believed.
Knock askToShow(const QString &path, int answerWithinMs);

// The instance's end: listens at a path and answers each request from the
// event loop.
class InstanceSocket {
public:
    virtual ~InstanceSocket() = default;

    // Replaces whatever is left at `path` (the caller holds the lock, so it
    // is a crashed run's) and listens there. On failure, says why.
    virtual bool listen(const QString &path, QString &error) = 0;
    // Stops listening, hangs up on the starts still connected and removes
    // the socket. Nothing happens when it does not listen.
    virtual void close() = 0;
};

// Answers each request with what `onShow` returns (true: it showed the
// status window).
std::unique_ptr<InstanceSocket> createInstanceSocket(std::function<bool()> onShow);

// The protocol's lines, shared by both ends and the tests. A line longer
// than kLongestLine is none of them; the end that sent it is hung up on.
inline constexpr char kShowRequest[] = "show\n";
inline constexpr char kShownAnswer[] = "shown\n";
inline constexpr char kNotShownAnswer[] = "not shown\n";
inline constexpr qsizetype kLongestLine = 64;

// What an answer read to its line break means.
Knock knockFor(const QByteArray &answer);

} // namespace ampelle
