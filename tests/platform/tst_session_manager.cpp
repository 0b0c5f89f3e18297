#include "platform/termination_requests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTest>

#include <QtGui/private/qguiapplication_p.h>

using namespace ampelle;

// The session manager's requests as Qt passes them on: the calls Qt makes
// when the session manager (on X11) or Windows (at WM_QUERYENDSESSION) asks
// for the session to be saved, made here the same way.
class TestSessionManager : public QObject {
    Q_OBJECT

private slots:
    void savingTheSessionSavesTheProgramsState()
    {
        int saved = 0;
        std::shared_ptr<void> watch = watchSessionManager([&] { ++saved; });
        QGuiApplicationPrivate::instance()->commitData();
        QCOMPARE(saved, 1);
        QGuiApplicationPrivate::instance()->commitData();
        QCOMPARE(saved, 2);

        watch.reset();
        QGuiApplicationPrivate::instance()->commitData();
        QCOMPARE(saved, 2);
    }

    // The autostart entry starts the program at login; a restored session
    // must not start it a second time.
    void aSavedSessionDoesNotStartTheProgramAgain()
    {
        const std::shared_ptr<void> watch = watchSessionManager([] {});
        std::optional<QSessionManager::RestartHint> hint;
        // Connected after the watch, so it sees what the watch left.
        const QMetaObject::Connection seen = connect(qApp, &QGuiApplication::saveStateRequest, this,
            [&](QSessionManager &manager) { hint = manager.restartHint(); });
        QGuiApplicationPrivate::instance()->saveState();
        disconnect(seen);
        QCOMPARE(hint, std::optional(QSessionManager::RestartNever));
    }
};

QTEST_MAIN(TestSessionManager)
#include "tst_session_manager.moc"
