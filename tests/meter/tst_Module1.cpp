/*
 * Checks how SetFormOpacity and SetTopmost change a window. Each test builds its own
 * TestEnvironment, whose shared state g is passed to both functions, so nothing carries over from
 * one test or table row to the next. The opacity tests put a clsAlphaBlend into g before their
 * first call, then read the result from the screen and, in two of them, from the window's style
 * bits too. The largest test runs from a table that crosses the kind of window, the faded state
 * and the fade-step flag.
 */
#include "forms/clsAlphaBlend.h"
#include "meter/Module1.h"
#include "support/test_platform.h"

#include "forms/form.h"

#include <QTest>

using namespace ampelle;
using ampelle::test::TestEnvironment;

namespace {

// An opacity no request in these tests asks for.
constexpr qint16 kUnrecorded = 77;

// A window that says whether it steps out of the pointer's way. Every one
// here bears the meter's name, so what the window says decides, not its name.
class FadingForm : public Form {
public:
    FadingForm(WindowLayer &windows, const QString &name, bool fadesAway)
        : Form(windows, name)
        , m_fadesAway(fadesAway)
    {}
    // In the table test this answer is the only thing that differs between a meter row and a
    // message row, since both windows are named frmMeter1.
    bool fadesOutOfPointersWay() const override { return m_fadesAway; }

private:
    bool m_fadesAway;
};

} // namespace

class TestModule1 : public QObject {
    Q_OBJECT

private slots:
    void setFormOpacity_data()
    {
        // The window steps out of the pointer's way, as the meter does.
        QTest::addColumn<bool>("fadesAway");
        // Goes into g.bMeterFaded before the call. It holds back ordinary requests for a window
        // that fades away, but not fade steps.
        QTest::addColumn<bool>("faded");
        QTest::addColumn<bool>("fadeStep");
        QTest::addColumn<int>("opacity");
        // -1: nothing applied, the alpha the window had stays.
        QTest::addColumn<int>("applied");
        // SetFormOpacity writes the clamped value back into the caller's variable, so a request
        // for 300 leaves 255 there. A request held back returns unclamped.
        QTest::addColumn<int>("callerAfter");
        // What g.iMeterOpacity holds after the call. It stays at kUnrecorded for fade steps and
        // for windows that do not fade away.
        QTest::addColumn<int>("recorded");

        // Last: whether the window lets the pointer's clicks through.
        QTest::addColumn<bool>("passesClicks");

        const int none = -1;
        const int unrecorded = kUnrecorded;
        QTest::newRow("above range") << false << false << false << 300 << 255 << 255 << unrecorded << false;
        QTest::newRow("below range") << false << false << false << -5 << 0 << 0 << unrecorded << true;
        QTest::newRow("unseen") << false << false << false << 0 << 0 << 0 << unrecorded << true;
        // The lowest opacity that still keeps the clicks: 0 lets them through, 1 does not.
        QTest::newRow("barely seen") << false << false << false << 1 << 1 << 1 << unrecorded << false;
        QTest::newRow("in range") << false << false << false << 129 << 129 << 129 << unrecorded << false;
        // The record takes the raw 300 while the window and the caller get 255, so recording has
        // to come before the clamp.
        QTest::newRow("meter records before clamping") << true << false << false << 300 << 255 << 255 << 300 << false;
        QTest::newRow("meter records a negative target") << true << false << false << -128 << 0 << 0 << -128 << true;
        QTest::newRow("meter held back while out of the way")
            << true << true << false << 120 << none << 120 << 120 << false;
        QTest::newRow("meter held back, not clamped") << true << true << false << 300 << none << 300 << 300 << false;
        // The request for 0 is recorded but not applied. The window stays at 200 and so keeps its
        // clicks.
        QTest::newRow("meter held back at 0") << true << true << false << 0 << none << 0 << 0 << false;
        // A fade step reaches the window although the meter is faded, and leaves the recorded
        // opacity alone, so the steps of a fade do not overwrite the last one requested.
        QTest::newRow("meter fade step while out of the way")
            << true << true << true << 40 << 40 << 40 << unrecorded << false;
        // The meter stepping aside on its spot keeps the pointer.
        QTest::newRow("meter fade step to 0") << true << true << true << 0 << 0 << 0 << unrecorded << false;
        QTest::newRow("meter fade step capped") << true << true << true << 275 << 255 << 255 << unrecorded << false;
        QTest::newRow("meter fade step while shown") << true << false << true << 60 << 60 << 60 << unrecorded << false;
        QTest::newRow("message while the meter is out of the way")
            << false << true << false << 129 << 129 << 129 << unrecorded << false;
    }

    void setFormOpacity()
    {
        QFETCH(bool, fadesAway);
        QFETCH(bool, faded);
        QFETCH(bool, fadeStep);
        QFETCH(int, opacity);
        QFETCH(int, applied);
        TestEnvironment env;
        env.g.oAlphaBlend = std::make_unique<clsAlphaBlend>(env.windows);
        env.g.bMeterFaded = faded;
        env.g.iMeterOpacity = kUnrecorded;
        FadingForm form(env.windows, QStringLiteral("frmMeter1"), fadesAway);
        form.Show();
        // The window is already translucent at 200.
        env.windows.SetWindowLongA(form.hWnd(), GWL_EXSTYLE, WS_EX_LAYERED);
        // The layered style has to be set first, or the alpha is refused. No row expects 200 to be
        // applied, so a request that should have been held back shows up as a changed alpha.
        env.windows.SetLayeredWindowAttributes(form.hWnd(), 0, 200, LWA_ALPHA);

        qint16 iOpacity = static_cast<qint16>(opacity);
        SetFormOpacity(env.g, form, iOpacity, fadeStep);

        QTEST(int(iOpacity), "callerAfter");
        QTEST(int(env.g.iMeterOpacity), "recorded");
        // For a held-back row, -1 becomes the starting 200; otherwise the expected value is used,
        // such as 255 for a request of 300.
        const quint8 alpha = static_cast<quint8>(applied < 0 ? 200 : applied);
        QCOMPARE(env.screen.opacity(&form), std::optional<quint8>(alpha));
        QVERIFY(form.Visible());
        QTEST(env.screen.transparentForInput(&form), "passesClicks");
        // The same column is checked against the style bit as well as the screen, so the two
        // cannot drift apart.
        QTEST(bool(env.windows.GetWindowLongA(form.hWnd(), GWL_EXSTYLE) & WS_EX_TRANSPARENT), "passesClicks");
    }

    void opacityMakesTheWindowLayered()
    {
        TestEnvironment env;
        env.g.oAlphaBlend = std::make_unique<clsAlphaBlend>(env.windows);
        Form form(env.windows, QStringLiteral("frmMsg"));
        form.Show();
        // Other extended style bits are kept.
        constexpr qint32 otherBit = 0x8;
        // The window starts without WS_EX_LAYERED, so SetFormOpacity has to add it without
        // overwriting the bit already there.
        env.windows.SetWindowLongA(form.hWnd(), GWL_EXSTYLE, otherBit);

        qint16 iOpacity = 0;
        SetFormOpacity(env.g, form, iOpacity, false);
        // Unseen, it lets the pointer's clicks through to the windows under it.
        QCOMPARE(env.windows.GetWindowLongA(form.hWnd(), GWL_EXSTYLE), otherBit | WS_EX_LAYERED | WS_EX_TRANSPARENT);
        QCOMPARE(env.screen.opacity(&form), std::optional<quint8>(0));
        QVERIFY(env.screen.transparentForInput(&form));
        // Fully transparent still counts as shown.
        QVERIFY(form.Visible());

        // Going from 0 to 180 must take WS_EX_TRANSPARENT off again, or a visible window would go
        // on ignoring clicks.
        iOpacity = 180;
        SetFormOpacity(env.g, form, iOpacity, false);
        QCOMPARE(env.windows.GetWindowLongA(form.hWnd(), GWL_EXSTYLE), otherBit | WS_EX_LAYERED);
        QCOMPARE(env.screen.opacity(&form), std::optional<quint8>(180));
        QVERIFY(!env.screen.transparentForInput(&form));
    }

    void oneHelperServesEveryWindow()
    {
        TestEnvironment env;
        env.g.oAlphaBlend = std::make_unique<clsAlphaBlend>(env.windows);
        FadingForm meter(env.windows, QStringLiteral("frmMeter1"), true);
        Form message(env.windows, QStringLiteral("frmMsg"));
        qint16 a = 90;
        qint16 b = 30;
        SetFormOpacity(env.g, meter, a, false);
        SetFormOpacity(env.g, message, b, false);
        // Both windows are read only after both calls, so setting the message to 30 would be
        // caught if it also changed the meter's 90.
        QCOMPARE(env.screen.opacity(&meter), std::optional<quint8>(90));
        QCOMPARE(env.screen.opacity(&message), std::optional<quint8>(30));
    }

    void setTopmost()
    {
        TestEnvironment env;
        Form form(env.windows, QStringLiteral("frmMsg"));
        form.setGeometryTwips({1500, 1500, 3000, 600});
        form.Show();
        const QRect before = form.geometry();

        // Leaving out the last argument puts the window on top. The calls then go off and on
        // again, so each state is reached from the other.
        SetTopmost(env.g, form);
        QVERIFY(env.screen.staysOnTop(&form));
        SetTopmost(env.g, form, false);
        QVERIFY(!env.screen.staysOnTop(&form));
        SetTopmost(env.g, form, true);
        QVERIFY(env.screen.staysOnTop(&form));

        // Neither moved nor resized, and still shown.
        QCOMPARE(form.geometry(), before);
        QVERIFY(form.Visible());
    }
};

QTEST_MAIN(TestModule1)
#include "tst_Module1.moc"
