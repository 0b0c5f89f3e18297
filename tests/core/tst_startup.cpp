#include "core/application.h"
#include "core/frmMeter.h"
#include "forms/clsAlphaBlend.h"
#include "meter/frmMeter1.h"
#include "notify/frmMsg.h"
#include "splash/frmSplash.h"
#include "state/globals.h"
#include "support/test_platform.h"

#include <QAction>
#include <QTest>

using namespace ampelle;

namespace {

// An application over a fresh test platform; the environment's platform is
// moved into it, the fakes stay reachable through the references.
struct TestApp {
    test::TestEnvironment env;
    std::unique_ptr<Application> app;

    TestApp() { app = std::make_unique<Application>(std::move(env.platform)); }
    Globals &g() { return app->globals(); }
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

    void statusWindowOpensWhereItWasDesigned()
    {
        TestApp t;
        t.app->start();
        frmMeter *main = t.app->mainWindow();
        main->Show();
        // The client area stands where it was designed; a frame lies around it.
        QCOMPARE(main->geometry().topLeft(), QPoint(9030 / 15, 3645 / 15));
        QCOMPARE(main->size(), QSize(4380 / 15, 2775 / 15));
        QCOMPARE(main->windowTitle(), QStringLiteral("Laptop Power"));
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
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
