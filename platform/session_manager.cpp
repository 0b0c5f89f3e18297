#include "platform/termination_requests.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace ampelle {

std::shared_ptr<void> watchSessionManager(std::function<void()> save)
{
    // The connections end with it.
    auto watch = std::make_shared<QObject>();
#ifndef QT_NO_SESSIONMANAGER
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return watch;
    // Before a logout, and when the user saves the session: the session
    // may end right after, with a signal or without one.
    QObject::connect(app, &QGuiApplication::commitDataRequest, watch.get(), [save](QSessionManager &) { save(); });
    // A restored session would start the program a second time beside the
    // start its autostart entry makes, and that second start would bring up
    // the status window at every login.
    QObject::connect(app, &QGuiApplication::saveStateRequest, watch.get(),
        [](QSessionManager &manager) { manager.setRestartHint(QSessionManager::RestartNever); });
#else
    Q_UNUSED(save);
#endif
    return watch;
}

} // namespace ampelle
