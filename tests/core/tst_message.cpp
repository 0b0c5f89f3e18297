/*
 * Shows messages through the main form and checks the window that appears: its layout, opacity,
 * blinking, count-down and closing. A test builds a Program, sets the globals that steer the
 * message, calls show() and then inspects msg(). The timer handlers are called by hand, so seconds
 * pass without waiting. A further message works out the opacity again but leaves the blinking as
 * it was decided when the window opened, so a global must be set before the show() it is meant
 * for.
 */
#include "core/frmMeter.h"
#include "forms/clsAlphaBlend.h"
#include "notify/frmMsg.h"
#include "state/globals.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <limits>

using namespace ampelle;

namespace {

// The program after start-up, with the translucency helper in place.
struct Program : test::MeterFixture {

    Program()
    {
        main.get();
        env.g.oAlphaBlend = std::make_unique<clsAlphaBlend>(env.windows);
    }

    // Fetch the window before its last tick: closing empties the main form's slot, so a test that
    // looks at a closed window must hold its own pointer.
    frmMsg *msg() { return main->m_frmMsg.existing(); }
    void show(const QString &text, qint16 seconds) { main->ShowMessage(text, seconds); }
};

// The message window's centred position on the primary screen, in twips,
// each edge at the nearest whole pixel.
QPoint centredTwips()
{
    // At 15 twips to the pixel the window of 647 x 45 pixels measures 9705 x 675 twips. On a
    // screen 1920 pixels wide, (28800 - 9705) / 2 / 15 is 636.5, which lround takes to 637, so the
    // left edge is at 9555 twips. Dividing by 2.0 keeps the half that decides the rounding.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int left = screen.x() + static_cast<int>(std::lround((screen.width() * 15 - 9705) / 2.0 / 15));
    const int top = screen.y() + static_cast<int>(std::lround((screen.height() * 15 - 675) / 2.0 / 15));
    return {left * 15, top * 15};
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) < 96 && qGreen(pixel) < 96 && qBlue(pixel) < 96;
}

// Pixels of the image, within the rectangle, that are dark text.
int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: a rectangle 60
    // wide from 0 covers 0 to 59. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class TestMessage : public QObject {
    Q_OBJECT

private slots:
    void design()
    {
        Program p;
        p.show(QStringLiteral("Switched to Mains Power"), 3);
        frmMsg *msg = p.msg();
        QVERIFY(msg);
        QVERIFY(msg->isVisible());
        QVERIFY(msg->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(msg->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(msg->size(), QSize(647, 45));
        QCOMPARE(msg->lblMsg->geometry(), QRect(0, 0, 641, 41));
        QCOMPARE(msg->lblMsg->Caption(), QStringLiteral("Switched to Mains Power"));
        QCOMPARE(msg->lblMsg->ForeColor(), kSysButtonText);
        QCOMPARE(msg->lblMsg->font().pointSizeF(), 24.0);
        QCOMPARE(msg->Left(), float(centredTwips().x()));
        QCOMPARE(msg->Top(), float(centredTwips().y()));
        QVERIFY(p.env.screen.staysOnTop(msg));
        QVERIFY(msg->timDelay.Enabled());
        QCOMPARE(msg->timDelay.Interval(), 1000);
        QCOMPARE(msg->tm_flash.Interval(), 750);
    }

    void opacity_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<int>("alpha");

        // The rows fit 256 minus 2.55 times the transparency, with the product's fraction cut off
        // and the result held to 0 to 255. For 10 the product 25.5 counts as 25, giving 231. At
        // 20, 80 and 100, where the product is whole, it counts one less: 51 counts as 50 and
        // gives 206.
        QTest::newRow("0 asks 256, clamped opaque") << 0 << 255;
        QTest::newRow("1") << 1 << 254;
        QTest::newRow("10") << 10 << 231;
        QTest::newRow("20, one below the exact product") << 20 << 206;
        QTest::newRow("25") << 25 << 193;
        QTest::newRow("50") << 50 << 129;
        QTest::newRow("75") << 75 << 65;
        QTest::newRow("80, one below the exact product") << 80 << 53;
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("101 fully transparent") << 101 << 0;
        QTest::newRow("negative is opaque") << -1 << 255;
        // These rows reach both ends of qint16. At 20000 the product is 51000, too large for 16
        // bits, so a result that wrapped round instead of being clamped would show.
        QTest::newRow("far above 100 stays transparent") << 20000 << 0;
        QTest::newRow("highest stays transparent") << 32767 << 0;
        QTest::newRow("far below 0 stays opaque") << -20000 << 255;
        QTest::newRow("lowest stays opaque") << -32768 << 255;
    }

    void opacity()
    {
        QFETCH(int, transparency);
        QFETCH(int, alpha);
        Program p;
        p.env.g.iMeterOpacity = 77;
        p.env.g.iMessageTransparency = static_cast<qint16>(transparency);
        p.show(QStringLiteral("Charging Battery..."), 3);
        QCOMPARE(p.env.screen.opacity(p.msg()), std::optional<quint8>(quint8(alpha)));
        QCOMPARE(int(p.env.g.iMeterOpacity), 77);
        // A strip no one can see lets the pointer's clicks through to the
        // windows under it; one that can be seen takes them.
        QCOMPARE(p.env.screen.transparentForInput(p.msg()), alpha == 0);
    }

    // The next message seen again takes the pointer's clicks again.
    void unseenStripGivesTheClicksBack()
    {
        Program p;
        // 500 is far beyond fully transparent, so the window is up but unseen; it stays open and
        // the second message reuses it.
        p.env.g.iMessageTransparency = 500;
        p.show(QStringLiteral("first"), 3);
        QVERIFY(p.env.screen.transparentForInput(p.msg()));
        QVERIFY(p.msg()->isVisible());
        p.env.g.iMessageTransparency = 50;
        p.show(QStringLiteral("second"), 3);
        QVERIFY(!p.env.screen.transparentForInput(p.msg()));
    }

    void opacityReappliedByNextMessage()
    {
        Program p;
        p.env.g.iMessageTransparency = 50;
        p.show(QStringLiteral("first"), 3);
        p.env.g.iMessageTransparency = 0;
        p.show(QStringLiteral("second"), 3);
        QCOMPARE(p.env.screen.opacity(p.msg()), std::optional<quint8>(255));
    }

    void closesAtTick_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("one second") << 1;
        QTest::newRow("three seconds") << 3;
    }

    void closesAtTick()
    {
        QFETCH(int, seconds);
        Program p;
        p.show(QStringLiteral("Switched to Battery Power"), static_cast<qint16>(seconds));
        frmMsg *msg = p.msg();
        // With 3 seconds, ticks 1 and 2 leave 2 and 1 and the window stays. With 1 second the loop
        // does not run, and the tick below it closes the window.
        for (int tick = 1; tick < seconds; ++tick) {
            msg->timDelay_Timer();
            QVERIFY2(msg->isVisible(), qPrintable(QStringLiteral("closed at tick %1").arg(tick)));
            QCOMPARE(int(msg->iTimMsg), seconds - tick);
        }
        // The object outlives its closing, since its deletion waits for the event loop; that is
        // why msg can still be questioned here.
        msg->timDelay_Timer();
        QVERIFY(msg->isUnloaded());
        QVERIFY(!msg->isVisible());
        QVERIFY(!msg->timDelay.Enabled());
        QVERIFY(!p.main->m_frmMsg.exists());
    }

    void zeroSecondsStayUntilNextMessage()
    {
        Program p;
        p.show(QStringLiteral("stays"), 0);
        frmMsg *msg = p.msg();
        // Being at or below zero does not close the window, only counting down to zero does: from
        // 0 the first tick gives -1 and moves further away.
        for (int tick = 1; tick <= 5; ++tick)
            msg->timDelay_Timer();
        QVERIFY(msg->isVisible());
        QCOMPARE(int(msg->iTimMsg), -5);

        p.show(QStringLiteral("goes"), 2);
        QCOMPARE(p.msg(), msg);
        msg->timDelay_Timer();
        QVERIFY(msg->isVisible());
        msg->timDelay_Timer();
        QVERIFY(msg->isUnloaded());
    }

    void countRestsAtLowest()
    {
        Program p;
        // One below -32768 would wrap to 32767 in 16 bits and start a count that does end, hours
        // later. The count has to stay put while the timer keeps running.
        p.show(QStringLiteral("stays"), std::numeric_limits<qint16>::min());
        frmMsg *msg = p.msg();
        msg->timDelay_Timer();
        msg->timDelay_Timer();
        QCOMPARE(msg->iTimMsg, std::numeric_limits<qint16>::min());
        QVERIFY(msg->isVisible());
        QVERIFY(msg->timDelay.Enabled());
    }

    void secondMessageRestartsCountInPlace()
    {
        Program p;
        p.show(QStringLiteral("first"), 3);
        frmMsg *msg = p.msg();
        // Two ticks leave 1 of 3, so without a fresh count the next tick would close the second
        // message.
        msg->timDelay_Timer();
        msg->timDelay_Timer();
        // Moved away from the centre, so a re-centring would show.
        msg->setLeft(300);
        msg->setTop(450);

        p.show(QStringLiteral("second"), 2);
        QCOMPARE(p.msg(), msg);
        QCOMPARE(msg->lblMsg->Caption(), QStringLiteral("second"));
        QCOMPARE(int(msg->iTimMsg), 2);
        QCOMPARE(msg->Left(), 300.0f);
        QCOMPARE(msg->Top(), 450.0f);
        QCOMPARE(msg->pos(), QPoint(20, 30));
        QVERIFY(msg->timDelay.isRunning());
        msg->timDelay_Timer();
        QVERIFY(msg->isVisible());
        msg->timDelay_Timer();
        QVERIFY(msg->isUnloaded());
    }

    void nextMessageBuildsWindowAfresh()
    {
        Program p;
        p.env.g.iFlashMessage = 1;
        p.show(QStringLiteral("first"), 1);
        QPointer<frmMsg> first = p.msg();
        const ampelle::HWND firstHandle = first->hWnd();
        // Blink and move the first window, so that a colour or position carried over to the second
        // would be noticed.
        first->tm_flash_Timer();
        first->setLeft(300);
        first->timDelay_Timer();
        QVERIFY(first->isUnloaded());
        // No event loop runs inside this test, so the pending deletion has to be carried out by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        p.show(QStringLiteral("second"), 2);
        frmMsg *second = p.msg();
        QVERIFY(second);
        QVERIFY(second->hWnd() != firstHandle);
        QVERIFY(second->isVisible());
        QCOMPARE(second->lblMsg->Caption(), QStringLiteral("second"));
        QCOMPARE(second->lblMsg->ForeColor(), kSysButtonText);
        QCOMPARE(second->Left(), float(centredTwips().x()));
        QCOMPARE(second->Top(), float(centredTwips().y()));
        QVERIFY(second->tm_flash.Enabled());
        QVERIFY(p.env.screen.staysOnTop(second));
        QVERIFY(p.env.screen.opacity(second).has_value());
    }

    void blinking_data()
    {
        QTest::addColumn<int>("flash");
        QTest::addColumn<bool>("blinks");
        QTest::newRow("off") << 0 << false;
        QTest::newRow("on") << 1 << true;
        // The flag must equal 1; being non-zero is not enough.
        QTest::newRow("2 is not on") << 2 << false;
    }

    void blinking()
    {
        QFETCH(int, flash);
        QFETCH(bool, blinks);
        Program p;
        p.env.g.iFlashMessage = static_cast<qint16>(flash);
        p.show(QStringLiteral("Switched to Battery Power"), 3);
        QCOMPARE(p.msg()->tm_flash.Enabled(), blinks);
        // A further message while it is up starts nothing new.
        p.env.g.iFlashMessage = 1;
        // With the flag now 1, the rows for 0 and 2 would start blinking here if it were read
        // again.
        p.show(QStringLiteral("Charging Battery..."), 3);
        QCOMPARE(p.msg()->tm_flash.Enabled(), blinks);
    }

    void blinkColours()
    {
        Program p;
        p.env.g.iFlashMessage = 1;
        p.show(QStringLiteral("Switched to Battery Power"), 3);
        Label *label = p.msg()->lblMsg;
        QCOMPARE(label->ForeColor(), kSysButtonText);
        // Black comes first, then white, in turn; the system text colour is only the starting
        // point.
        const OleColour expected[] = {0, rgbColour(255, 255, 255), 0, rgbColour(255, 255, 255)};
        for (OleColour colour : expected) {
            p.msg()->tm_flash_Timer();
            QCOMPARE(label->ForeColor(), colour);
        }
    }

    void drawnText()
    {
        Program p;
        p.env.g.iFlashMessage = 1;
        p.show(QStringLiteral("Switched to Mains Power"), 3);
        frmMsg *msg = p.msg();

        QImage image = msg->grab().toImage();
        QCOMPARE(image.size(), QSize(647, 45));
        // Covers the label's full height of 41 rows but only columns 200 to 446. Asking for more
        // than 20 dark pixels, not an exact count, leaves room for differences in how the font is
        // drawn.
        const QRect middle(200, 0, 247, 41);
        QVERIFY(darkPixels(image, middle) > 20);
        // Centred: the text keeps clear of both ends of the strip.
        QCOMPARE(darkPixels(image, QRect(0, 0, 60, 45)), 0);
        QCOMPARE(darkPixels(image, QRect(587, 0, 60, 45)), 0);
        QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
        // This point lies beyond the label's 641 x 41 pixels and samples the window's own
        // background, while (2, 2) is on the label.
        QCOMPARE(image.pixel(644, 43), qRgb(255, 255, 255));

        // The second blink paints the text white on white.
        msg->tm_flash_Timer();
        msg->tm_flash_Timer();
        image = msg->grab().toImage();
        QCOMPARE(darkPixels(image, image.rect()), 0);
        msg->tm_flash_Timer();
        image = msg->grab().toImage();
        QVERIFY(darkPixels(image, middle) > 20);
    }
};

QTEST_MAIN(TestMessage)
#include "tst_message.moc"
