/*
 * Drives the splash window, both as it appears at start-up and as the About window, and checks its
 * typed text, focus handling, keys, size and drawing. Most tests build a fresh Program, take the
 * window from its main form and call the timer's handler directly instead of waiting for real
 * ticks. The typing rests on one counter, iCharsShown, which sets how much of the text the white
 * label holds, with the black label one character behind. The drawing test reads pixels from a
 * grab of the window.
 */
#include "core/frmMeter.h"
#include "splash/frmSplash.h"
#include "state/globals.h"
#include "state/version.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace ampelle;

namespace {

// The program right after start-up, with its splash on screen.
struct Program : test::MeterFixture {

    // Building the main form is enough to bring the splash up; the tests rely on it being there as
    // soon as this returns.
    Program() { main.get(); }

    // Null once the window has been unloaded, so about() tests the result before using it.
    frmSplash *splash() { return main->m_frmSplash.existing(); }

    // The About item after the start-up splash has gone.
    frmSplash *about()
    {
        // Without this unload showAbout would take over the window that is still up, as
        // aboutWhileSplashIsUp shows, and the test would not get a newly built one.
        if (frmSplash *s = splash())
            s->Unload();
        showAbout(env.g, main->m_frmSplash);
        return splash();
    }
};

// Types until the timer stops, checking both copies after every tick; gives
// the number of ticks, or minus the tick at which a copy was wrong.
int typeAll(frmSplash *s)
{
    const QString text = s->sSplashText;
    int ticks = 0;
    // The bound ends the loop if the timer never stops. From a fresh start with 28 characters it
    // allows 30 ticks, one more than the right 29, so a timer that runs on gives a wrong count
    // instead of a hang.
    while (s->tm_fadein.Enabled() && ticks <= text.size() + 1) {
        s->tm_fadein_Timer();
        ++ticks;
        const int shown = s->iCharsShown;
        // After the fifth tick of the start-up text the white label must hold "Initi" and the
        // black one "Init". Past the end left() gives the whole text, so the last tick changes
        // only the black label.
        if (s->lblSplashWt->Caption() != text.left(shown) || s->lblSplashBlk->Caption() != text.left(shown - 1))
            return -ticks;
    }
    return ticks;
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// QRect's right() and bottom() are the last column and row inside, hence the <= in both loops:
// QRect(125, 0, 153, 18) covers columns 125 to 277 and rows 0 to 17. The area must lie within the
// image. A lambda passed as the test must capture nothing, or it would not convert to the function
// pointer.
int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void startUpSplash()
    {
        Program p;
        frmSplash *s = p.splash();
        QVERIFY(s);
        QVERIFY(s->isVisible());
        QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s->size(), QSize(278, 103));
        QCOMPARE(s->tm_fadein.Interval(), 17);
        QVERIFY(s->tm_fadein.Enabled());
        QCOMPARE(s->sSplashText, QStringLiteral("Initialising Application...."));
        QCOMPARE(int(s->iCharsShown), 0);
        QVERIFY(!s->isOkReachable());
        // The button exists in splash mode too, but lies outside the 103 rows the window shows.
        QVERIFY(!s->rect().intersects(s->cmdOK->geometry()));
        // It leaves the keyboard with the window the user is typing in.
        QVERIFY(s->testAttribute(Qt::WA_ShowWithoutActivating));
    }

    // A text takes one tick more than it has characters, since the black label ends one tick after
    // the white: 28 characters give 29 ticks, 8 give 9.
    void typing_data()
    {
        QTest::addColumn<bool>("aboutMode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ticks");
        QTest::newRow("splash") << false << QStringLiteral("Initialising Application....") << 29;
        QTest::newRow("about") << true << QStringLiteral("About...") << 9;
    }

    void typing()
    {
        QFETCH(bool, aboutMode);
        QFETCH(QString, text);
        QFETCH(int, ticks);
        Program p;
        frmSplash *s = aboutMode ? p.about() : p.splash();
        QCOMPARE(s->sSplashText, text);
        QVERIFY(s->lblSplashWt->Caption().isEmpty());
        QVERIFY(s->lblSplashBlk->Caption().isEmpty());

        s->tm_fadein_Timer();
        QCOMPARE(s->lblSplashWt->Caption(), text.left(1));
        QCOMPARE(s->lblSplashBlk->Caption(), QString());
        // One tick was made by hand above, so typeAll counts one fewer: 28 for the splash, 8 for
        // About.
        QCOMPARE(typeAll(s), ticks - 1);
        QVERIFY(!s->tm_fadein.Enabled());
        QCOMPARE(s->lblSplashWt->Caption(), text);
        QCOMPARE(s->lblSplashBlk->Caption(), text);
    }

    void focusLossFreezesAndReturnRestarts()
    {
        Program p;
        frmSplash *s = p.splash();
        // The test ticks the typing itself while it waits for the focus to
        // move; an interval of 0 keeps the real timer from ticking as well,
        // and leaves the timer's enabled state to the window.
        s->tm_fadein.setInterval(0);
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        for (int tick = 0; tick < 5; ++tick)
            s->tm_fadein_Timer();

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!s->tm_fadein.Enabled());
        // Five ticks were made before the focus left, and the labels keep that state while the
        // window is inactive.
        QCOMPARE(s->lblSplashWt->Caption(), QStringLiteral("Initi"));
        QCOMPARE(s->lblSplashBlk->Caption(), QStringLiteral("Init"));

        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QVERIFY(s->tm_fadein.Enabled());
        QCOMPARE(int(s->iCharsShown), 0);
        QVERIFY(s->lblSplashWt->Caption().isEmpty());
        QVERIFY(s->lblSplashBlk->Caption().isEmpty());
        // The full count again proves that typing began anew and did not go on from the fifth
        // character.
        QCOMPARE(typeAll(s), 29);
    }

    void versionLabel()
    {
        test::TestEnvironment env;
        // The holder is declared after env, so its window is destroyed before the globals it was
        // given.
        FormHolder<frmSplash> holder([&] { return new frmSplash(env.g); });
        frmSplash *s = holder.get();
        QCOMPARE(s->Label3->Caption(), QStringLiteral("v1.0"));
        s->Show();
        // The label keeps its "v1.0" until the window is shown; only then does it carry the three
        // version numbers.
        QCOMPARE(s->Label3->Caption(),
            QStringLiteral("v") + QString::number(kVersionMajor) + QLatin1Char('.') + QString::number(kVersionMinor)
                + QLatin1Char('.') + QString::number(kVersionRevision));
    }

    void aboutWindowClosesWithOk()
    {
        Program p;
        frmSplash *s = p.about();
        QVERIFY(p.env.g.bAboutMode);
        QVERIFY(s->isVisible());
        // Heights are in units of 15 to the pixel: 2055 / 15 = 137, which is 34 rows more than the
        // splash and makes room for OK.
        QCOMPARE(s->Height(), 2055.0f);
        QCOMPARE(s->size(), QSize(278, 137));
        QVERIFY(s->rect().contains(s->cmdOK->geometry()));
        QVERIFY(s->isOkReachable());
        // Asked for, it takes the keyboard for its OK button.
        QVERIFY(!s->testAttribute(Qt::WA_ShowWithoutActivating));

        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        QVERIFY(s->isUnloaded());
        QVERIFY(!s->isVisible());
        QVERIFY(!p.main->m_frmSplash.exists());

        // Each About builds the window again, tall enough for OK.
        frmSplash *again = p.about();
        QVERIFY(again != s);
        QCOMPARE(again->size(), QSize(278, 137));
    }

    // Asking for About with the splash still up gives no second window: the same one stays and its
    // OK button comes within reach.
    void aboutWhileSplashIsUp()
    {
        Program p;
        frmSplash *s = p.splash();
        showAbout(p.env.g, p.main->m_frmSplash);
        QCOMPARE(p.splash(), s);
        QVERIFY(s->isVisible());
        QVERIFY(s->isOkReachable());
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        QVERIFY(s->isUnloaded());
    }

    void keys_data()
    {
        QTest::addColumn<bool>("aboutMode");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("about, return") << true << int(Qt::Key_Return) << true;
        QTest::newRow("about, keypad enter") << true << int(Qt::Key_Enter) << true;
        QTest::newRow("about, escape") << true << int(Qt::Key_Escape) << true;
        QTest::newRow("about, other key") << true << int(Qt::Key_A) << false;
        QTest::newRow("splash, return") << false << int(Qt::Key_Return) << false;
        QTest::newRow("splash, escape") << false << int(Qt::Key_Escape) << false;
    }

    // The key goes to the button even in splash mode, where Return and Escape must leave the
    // window open.
    void keys()
    {
        QFETCH(bool, aboutMode);
        QFETCH(int, key);
        QFETCH(bool, closes);
        Program p;
        frmSplash *s = aboutMode ? p.about() : p.splash();
        // The keys reach the window through the button, which has the focus.
        QTest::keyClick(s->cmdOK, Qt::Key(key));
        QCOMPARE(s->isUnloaded(), closes);
    }

    void drawing()
    {
        Program p;
        frmSplash *s = p.splash();
        QImage image = s->grab().toImage();
        QCOMPARE(image.size(), QSize(278, 103));

        // The band fills rows 0 to 17, its border is row 18, and the plain window face starts at
        // row 19.
        const QColor band(128, 128, 255);
        QCOMPARE(image.pixelColor(0, 0), band);
        QCOMPARE(image.pixelColor(200, 8), band);
        QCOMPARE(image.pixelColor(277, 17), band);
        // Of the band's border only the lower edge is inside.
        QCOMPARE(image.pixelColor(200, 18), toQColor(kSysWindowText));
        QCOMPARE(image.pixelColor(200, 19), toQColor(kSysButtonFace));
        QCOMPARE(image.pixelColor(200, 100), toQColor(kSysButtonFace));

        // Title, credits and address are drawn in their places.
        auto isTitle = [](QRgb c) { return qBlue(c) < 110 && qRed(c) < 60 && qGreen(c) < 60; };
        auto isAddress = [](QRgb c) { return qRed(c) > 100 && qGreen(c) < 60 && qBlue(c) < 60; };
        QVERIFY(countPixels(image, QRect(4, 24, 226, 33), isTitle) > 20);
        QVERIFY(countPixels(image, QRect(8, 56, 257, 17), isDark) > 20);
        QVERIFY(countPixels(image, QRect(8, 80, 257, 17), isAddress) > 10);
        // Equal counts for everything below the border and for the address area alone mean that no
        // pixel of the address colour lies outside its place.
        QCOMPARE(
            countPixels(image, QRect(0, 19, 278, 84), isAddress), countPixels(image, QRect(8, 80, 257, 17), isAddress));

        // The typed text ends black on the band.
        QCOMPARE(countPixels(image, QRect(0, 0, 278, 18), isDark), 0);
        typeAll(s);
        image = s->grab().toImage();
        QVERIFY(countPixels(image, QRect(3, 2, 121, 16), isDark) > 20);
        // The finished text must stay left of column 125, leaving the rest of the band free of
        // dark pixels.
        QCOMPARE(countPixels(image, QRect(125, 0, 153, 18), isDark), 0);
    }
};

// The windows are widgets and need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
