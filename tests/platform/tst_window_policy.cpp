#include "platform/window_policy.h"

#include <QTest>

using namespace ampelle;

Q_DECLARE_METATYPE(ampelle::SessionOffer)

namespace {

// The offers of the sessions the program was tried on, as their X servers
// and window managers answer.
SessionOffer bareServer()
{
    SessionOffer offer;
    offer.alphaVisual = true;
    return offer;
}

// A window manager in the manner of xfwm4, openbox, KWin and mutter on X11.
SessionOffer fullWindowManager(bool xwayland)
{
    SessionOffer offer;
    offer.windowManager = true;
    offer.keepsAbove = true;
    offer.activatesOnRequest = true;
    offer.xwayland = xwayland;
    offer.alphaVisual = true;
    return offer;
}

// The X11 window managers of wlroots and weston: neither keeps a window
// above others, both bring one to the front on request.
SessionOffer plainXWaylandManager()
{
    SessionOffer offer;
    offer.windowManager = true;
    offer.activatesOnRequest = true;
    offer.xwayland = true;
    offer.alphaVisual = true;
    return offer;
}

} // namespace

class TestWindowPolicy : public QObject {
    Q_OBJECT

private slots:
    void followsWhatTheSessionOffers_data()
    {
        QTest::addColumn<SessionOffer>("offer");
        QTest::addColumn<bool>("unmanaged");
        QTest::addColumn<bool>("paintedAlpha");
        QTest::addColumn<bool>("pointerOnlyOverX11");
        QTest::addColumn<bool>("activateThroughWm");
        QTest::addColumn<bool>("stepAside");

        QTest::newRow("X server without a window manager") << bareServer() << false << false << false << false << false;
        QTest::newRow("window manager that keeps windows above, X11")
            << fullWindowManager(false) << false << false << false << true << false;
        QTest::newRow("the same under XWayland") << fullWindowManager(true) << false << true << true << true << true;
        QTest::newRow("XWayland manager without the above state")
            << plainXWaylandManager() << true << true << true << true << true;

        SessionOffer noAlpha = plainXWaylandManager();
        noAlpha.alphaVisual = false;
        QTest::newRow("XWayland without a 32-bit visual") << noAlpha << true << false << true << true << false;

        SessionOffer minimal;
        minimal.windowManager = true;
        QTest::newRow("X11 window manager that supports neither state nor activation")
            << minimal << true << false << false << false << false;

        // A stale _NET_SUPPORTED left by a window manager that has gone
        // counts for nothing.
        SessionOffer leftOver = bareServer();
        leftOver.keepsAbove = true;
        leftOver.activatesOnRequest = true;
        QTest::newRow("supported list of a window manager that has gone")
            << leftOver << false << false << false << false << false;
    }

    void followsWhatTheSessionOffers()
    {
        QFETCH(SessionOffer, offer);
        const WindowPolicy policy = choosePolicy(offer);
        QTEST(policy.unmanagedOverlays, "unmanaged");
        QTEST(policy.paintedAlpha, "paintedAlpha");
        QTEST(policy.pointerSeenOnlyOverX11, "pointerOnlyOverX11");
        QTEST(policy.activateThroughWindowManager, "activateThroughWm");
        QTEST(policy.stepAsideInPlace, "stepAside");
    }
};

QTEST_APPLESS_MAIN(TestWindowPolicy)
#include "tst_window_policy.moc"
