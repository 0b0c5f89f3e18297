#include "core/application.h"
#include "core/frmMeter.h"
#include "forms/clsAlphaBlend.h"
#include "meter/frmMeter1.h"
#include "notify/frmMsg.h"
#include "settings/frmConfig.h"
#include "splash/frmSplash.h"
#include "state/battery_history.h"
#include "state/globals.h"
#include "support/test_platform.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace ampelle;

namespace {

// An application over a fresh test platform; the environment's platform is
// moved into it, the fakes stay reachable through the references.
struct TestApp {
    test::TestEnvironment env;
    std::unique_ptr<Application> app;

    // With the one-instance guard when one is given.
    explicit TestApp(std::unique_ptr<SingleInstance> instance = nullptr)
    {
        env.host.os.instance = std::move(instance);
        app = std::make_unique<Application>(std::move(env.host));
    }
    Globals &g() { return app->globals(); }
};

// The guard of a first start, in a folder of its own.
struct HeldInstance {
    QTemporaryDir folder;
    std::unique_ptr<SingleInstance> instance
        = std::make_unique<SingleInstance>(folder.path(), QStringLiteral("ampelle-test"));
    QString lock = instance->lockPath();
    QString socket = instance->socketPath();

    bool held() const { return QFile::exists(lock) && listening(); }
    bool gone() const { return !QFile::exists(lock) && !listening(); }

#ifdef _WIN32
    // The socket is a named pipe, which is there while it is served.
    bool listening() const
    {
        const std::wstring pipe = L"\\\\.\\pipe\\" + socket.toStdWString();
        return WaitNamedPipeW(pipe.c_str(), 1) || GetLastError() == ERROR_SEM_TIMEOUT;
    }
#else
    bool listening() const
    {
        return QFile::exists(socket);
    }
#endif
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void loadSetsUpInOrder()
    {
        TestApp t;
        t.env.power.set(0, 80, 3600);
        t.env.store("MeterRight", "1");
        // Cleared before the splash reads it, or it would type the About text.
        t.g().bAboutMode = true;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        QVERIFY(main);

        QCOMPARE(main->iLastACStatus, qint16(0));
        QCOMPARE(main->iDebugPercent, qint16(-1));
        QVERIFY(!main->bTrayIconAdded);
        QVERIFY(!t.g().bAboutMode);
        QVERIFY(!t.g().bMeterFaded);

        // The status window stays hidden; the splash is up and typing.
        QVERIFY(!main->Visible());
        frmSplash *splash = main->m_frmSplash.existing();
        QVERIFY(splash && splash->Visible());
        QCOMPARE(splash->sSplashText, QStringLiteral("Initialising Application...."));
        QCOMPARE(splash->tm_fadein.Interval(), 17);
        QCOMPARE(t.env.power.acReads, 1);

        // The meter is loaded but not displayed.
        frmMeter1 *meter = main->m_frmMeter1.existing();
        QVERIFY(meter && !meter->Visible());

        QCOMPARE(main->tim_check_system2.Interval(), 2000);
        QVERIFY(main->tim_check_system2.Enabled());
        QVERIFY(t.g().oAlphaBlend);
        QCOMPARE(t.g().iMeterRight, qint16(1));

        // No tray icon before the first tick.
        QVERIFY(t.env.tray.calls.isEmpty());
    }

    void statusWindowOpensWhereItWasDesigned_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("client");

        QTest::newRow("1280x800 at 0, 0") << QRect(0, 0, 1280, 800) << QPoint(602, 243);
        QTest::newRow("primary right of and below another")
            << QRect(1920, 312, 1280, 800) << QPoint(1920 + 602, 312 + 243);
        QTest::newRow("primary left of the origin") << QRect(-1024, 0, 1024, 768) << QPoint(-1024 + 602, 243);
        // The designed place would run off the right edge: moved in.
        QTest::newRow("800x600, moved in from the right") << QRect(0, 0, 800, 600) << QPoint(800 - 292, 243);
        QTest::newRow("640x400 beside another, moved in both ways")
            << QRect(-640, 100, 640, 400) << QPoint(-292, 100 + 400 - 185);
    }

    void statusWindowOpensWhereItWasDesigned()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, client);
        TestApp t;
        t.env.screen.screen = screen;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        main->Show();
        // The client area stands where it was designed, counted from the
        // primary screen's corner; a frame lies around it.
        QCOMPARE(main->geometry().topLeft(), client);
        QVERIFY(screen.contains(main->geometry()));
        QCOMPARE(main->size(), QSize(4380 / 15, 2775 / 15));
        QCOMPARE(main->windowTitle(), QStringLiteral("Laptop Power"));
    }

    void aSecondStartsRequestShowsTheStatusWindowAsALeftClickDoes()
    {
        TestApp t;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        QVERIFY(!main->Visible());
        t.app->showStatusWindow();
        QVERIFY(main->Visible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Laptop Power"));
        QCOMPARE(t.env.screen.frontRequests(main), 1);
        // Again while it is up: brought to the front once more.
        t.app->showStatusWindow();
        QCOMPARE(t.env.screen.frontRequests(main), 2);
    }

    // No window of the program gets a taskbar or pager entry, and the two
    // kept on top are above from the moment they appear: the desktop is
    // asked before each showing, never after the window is up.
    void windowsAskTheDesktopBeforeEachShowing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("onTop");

        QTest::newRow("status window") << "frmMeter" << false;
        QTest::newRow("meter") << "frmMeter1" << true;
        QTest::newRow("message strip") << "frmMsg" << true;
        QTest::newRow("splash and About") << "frmSplash" << false;
        QTest::newRow("settings dialog") << "frmConfig" << false;
    }

    void windowsAskTheDesktopBeforeEachShowing()
    {
        QFETCH(QString, window);
        QFETCH(bool, onTop);
        TestApp t;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        Form *form = nullptr;
        if (window == QLatin1String("frmMeter"))
            form = main;
        else if (window == QLatin1String("frmMeter1"))
            form = main->m_frmMeter1.get();
        else if (window == QLatin1String("frmMsg"))
            form = main->m_frmMsg.get();
        else if (window == QLatin1String("frmSplash"))
            form = main->m_frmSplash.get();
        else
            form = main->m_frmConfig.get();
        form->Hide();
        const qsizetype before = t.env.screen.preparations(form).size();

        for (int showing = 1; showing <= 2; ++showing) {
            form->Show();
            form->Hide();
        }
        const auto asked = t.env.screen.preparations(form);
        QCOMPARE(asked.size(), before + 2);
        for (const auto &p : asked) {
            QVERIFY(!p.inTaskbar);
            QCOMPARE(p.onTop, onTop);
            QVERIFY(!p.wasVisible);
        }
        QCOMPARE(t.env.screen.staysOnTop(form), onTop);
    }

    void unreadableSourceAtStartCountsAsUnknown()
    {
        TestApp t;
        t.env.power.failAcStatus = true;
        t.app->start();
        QCOMPARE(t.app->mainWindow()->iLastACStatus, qint16(255));
    }

    void unloadRemovesTheIconAddedWithTheRecord()
    {
        TestApp t;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        NotifyIconData &nid = t.g().nidTray;
        nid.cbSize = NotifyIconData::kByteSize;
        nid.hWnd = main->hWnd();
        nid.uID = 1;
        nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        nid.uCallbackMessage = WM_MOUSEMOVE;
        nid.hIcon = main->iconHandle();
        QVERIFY(t.env.tray.Shell_NotifyIconA(NIM_ADD, nid.toAnsi()));
        QPointer<frmMeter1> meter = main->m_frmMeter1.existing();

        main->Unload();

        QVERIFY(meter.isNull() || meter->isUnloaded());
        const auto &last = t.env.tray.calls.last();
        QCOMPARE(last.message, NIM_DELETE);
        QCOMPARE(last.record, nid.toAnsi());
        QVERIFY(last.result);
        QVERIFY(t.env.trayArea.icons().isEmpty());
    }

    void unloadBeforeTheFirstTickIsRefusedSilently()
    {
        TestApp t;
        t.app->start();
        t.app->mainWindow()->Unload();
        const auto &last = t.env.tray.calls.last();
        QCOMPARE(last.message, NIM_DELETE);
        QCOMPARE(last.record, QByteArray(NotifyIconData::kByteSize, '\0'));
        QVERIFY(!last.result);
    }

    void exitUnloadsAndEndsAtOnce()
    {
        TestApp t;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        // A message window still counting does not keep the program alive.
        main->m_frmMsg.get()->Show();
        main->mPopExit_Click();
        QVERIFY(!t.app->mainWindow());
        QCOMPARE(t.env.endProgramCalls, QList<int>{0});
        QCOMPARE(t.env.tray.calls.last().message, NIM_DELETE);
    }

    // The system asking the program to end takes the way of Exit: the icon
    // is removed, the program ends with 0, and only once.
    void terminationRequestGoesTheWayOfExit()
    {
        TestApp t;
        QVERIFY2(!t.env.termination.request(), "watched before the start");
        t.app->start();
        t.app->mainWindow()->tim_check_system2_Timer();
        QCOMPARE(t.env.trayArea.icons().size(), 1);

        QVERIFY(t.env.termination.request());
        QVERIFY(!t.app->mainWindow());
        QVERIFY(t.env.trayArea.icons().isEmpty());
        QCOMPARE(t.env.endProgramCalls, QList<int>{0});
        t.env.termination.request();
        QCOMPARE(t.env.endProgramCalls, QList<int>{0});
    }

    void closingTheStatusWindowEndsOnceNoOtherWindowIsLeft()
    {
        TestApp t;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        // Only the status window's own close, nothing else ends the program.
        main->m_frmSplash.existing()->Unload();
        frmMsg *msg = main->m_frmMsg.get();
        msg->Show();
        main->Show();

        main->close();
        QVERIFY(!t.app->mainWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(t.env.endProgramCalls.isEmpty(), "a message window is still open");
        QVERIFY(!msg->isUnloaded());
        QVERIFY(msg->Visible());

        msg->Unload();
        QCOMPARE(t.env.endProgramCalls, QList<int>{0});
    }

    // Each way out writes the run's history and lets go of the one-instance
    // lock before the program ends, so nothing recorded is lost and the next
    // start is the one instance.
    void everyEndSavesTheHistoryAndLetsGoOfTheLock_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Exit") << "exit";
        QTest::newRow("the status window's close box") << "close box";
        QTest::newRow("a signal") << "request";
        QTest::newRow("the event loop ending on its own") << "event loop";
        QTest::newRow("the X connection breaking") << "last moment";
    }

    void everyEndSavesTheHistoryAndLetsGoOfTheLock()
    {
        QFETCH(QString, end);
        HeldInstance guard;
        QCOMPARE(guard.instance->claim(), SingleInstance::Claim::First);
        TestApp t(std::move(guard.instance));
        t.env.power.set(0, 80, 3600);
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        main->tim_check_system2_Timer();
        QCOMPARE(t.g().history->samples().size(), std::size_t(1));
        QVERIFY2(t.env.historyStore.stored.empty(), "written before the end");
        QVERIFY(guard.held());

        if (end == QLatin1String("exit")) {
            main->mPopExit_Click();
        } else if (end == QLatin1String("close box")) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the splash, closed by the tick
            main->Show();
            main->close();
        } else if (end == QLatin1String("request")) {
            QVERIFY(t.env.termination.request());
        } else if (end == QLatin1String("event loop")) {
            // What Qt emits when its event loop ends for a reason of its own.
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        } else {
            QVERIFY(t.env.termination.lastMoment());
        }

        QCOMPARE(t.env.historyStore.stored.size(), std::size_t(1));
        QVERIFY2(guard.gone(), "the lock or the socket was left behind");
        if (end == QLatin1String("last moment")) {
            // Qt ends the program itself; no window is touched on the way.
            QVERIFY(t.env.endProgramCalls.isEmpty());
            QVERIFY(t.app->mainWindow());
        } else {
            QCOMPARE(t.env.endProgramCalls, QList<int>{0});
            QVERIFY(!t.app->mainWindow());
        }
    }

    // Saving the session (before a logout) writes the history and nothing
    // more: the program runs on, and keeps to one instance.
    void savingTheSessionWritesTheHistoryAndRunsOn()
    {
        HeldInstance guard;
        QCOMPARE(guard.instance->claim(), SingleInstance::Claim::First);
        TestApp t(std::move(guard.instance));
        t.env.power.set(0, 80, 3600);
        t.app->start();
        t.app->mainWindow()->tim_check_system2_Timer();

        QVERIFY(t.env.termination.saveSession());
        QCOMPARE(t.env.historyStore.stored.size(), std::size_t(1));
        QVERIFY(guard.held());
        QVERIFY(t.app->mainWindow());
        QVERIFY(t.env.endProgramCalls.isEmpty());
    }

    // A later start's request shows the status window while the program
    // runs, and is refused once it is ending.
    void aShowRequestShowsTheStatusWindowUntilTheEnd()
    {
        TestApp t;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        QVERIFY(!main->Visible());
        QVERIFY(t.app->showStatusWindow());
        QVERIFY(main->Visible());
        main->mPopExit_Click();
        QVERIFY(!t.app->showStatusWindow());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
