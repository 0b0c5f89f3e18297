#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace ampelle {

// Keeps the program to one instance per user and display. The first start
// holds a lock file and listens on a local socket beside it; a later start
// finds the lock held, asks the holder over the socket to show itself, and
// is told to end. A lock left by a run that crashed is taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        First,     // this run is the one instance and listens for later starts
        Asked,     // another instance runs; it was asked to show itself
        Unguarded, // no lock can be kept here; this run goes on without one
    };

    // `folder` holds the lock and the socket; `name` tells users and
    // displays apart.
    SingleInstance(const QString &folder, const QString &name);
    ~SingleInstance() override;

    // Needs the application object (for the socket). Tries for a few seconds
    // at most: a start that finds the lock taken by one that is not yet
    // listening asks again.
    Claim claim();
    // One line on what happened, for a claim that was not simply First.
    QString message() const { return m_message; }

    // Where the lock lives: $XDG_RUNTIME_DIR, else Qt's runtime folder for
    // the user, else the temporary folder.
    static QString defaultFolder();
    // The user's name and the display (its screen number dropped); without
    // an X display, the Qt platform's name.
    static QString nameFor(const QString &display, const QString &platform);

signals:
    // A later start asked this instance to show itself.
    void showRequested();

private:
    bool askRunningInstance();
    void listen();
    void answer(class QLocalSocket *socket);

    QString m_lockPath;
    QString m_socketName;
    QLockFile m_lock;
    QLocalServer m_server;
    QString m_message;
};

} // namespace ampelle
