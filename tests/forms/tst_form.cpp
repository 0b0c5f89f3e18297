/*
 * Checks windows, their timers and their placing against a fake window system. A small form counts
 * the events it receives, and the tests drive it directly or through a holder that creates it on
 * demand, then compare the counts and the resulting pixel geometry. Sizes are given in twips,
 * fifteen to a pixel here, so the expected numbers follow from division and rounding. The tests
 * share no state: those that use the form build a screen, a window layer and a form of their own,
 * in that order, because each is constructed from the one before.
 */
#include "forms/form.h"
#include "forms/form_holder.h"
#include "forms/label.h"
#include "forms/timer.h"
#include "forms/twips.h"
#include "support/test_host.h"

#include <QTest>

using namespace ampelle;

namespace {

class ProbeForm : public Form {
public:
    explicit ProbeForm(WindowLayer &windows)
        : Form(windows, QStringLiteral("frmProbe"))
    {
        // Qt's pos() includes the window frame; without one, the positions compared below are
        // those of the form itself.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // 1500 by 750 twips is 100 by 50 pixels, the size the centring tests count on.
        setGeometryTwips({0, 0, 1500, 750});
    }

    Timer tm_probe{this, &ProbeForm::tm_probe_Timer};
    void tm_probe_Timer() { ++ticks; }

    int loads = 0;
    int activations = 0;
    int unloads = 0;
    int ticks = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Unload() override { ++unloads; }
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    // Enabled() keeps what was asked for, while isRunning() also needs an interval above 0.
    // Setting the interval to 0 therefore stops the timer but leaves it enabled, and a later
    // interval starts it again without another setEnabled.
    void timerState()
    {
        test::FakeWindowSystem screen;
        WindowLayer windows(screen);
        ProbeForm form(windows);
        Timer &t = form.tm_probe;
        QVERIFY(!t.Enabled());
        QVERIFY(!t.isRunning());

        t.setEnabled(true);
        QVERIFY2(!t.isRunning(), "an interval of 0 never fires");
        t.setInterval(100);
        QVERIFY(t.isRunning());
        t.setInterval(0);
        QVERIFY(!t.isRunning());
        QVERIFY(t.Enabled());
        t.setInterval(5000);
        QVERIFY(t.isRunning());
        t.setEnabled(false);
        QVERIFY(!t.isRunning());
        QCOMPARE(t.Interval(), 5000);
    }

    void holderCreatesOnFirstUseAndForgetsOnUnload()
    {
        test::FakeWindowSystem screen;
        WindowLayer windows(screen);
        int created = 0;
        FormHolder<ProbeForm> holder([&] {
            ++created;
            return new ProbeForm(windows);
        });
        QVERIFY(!holder.exists());
        QVERIFY(!holder.existing());

        ProbeForm *first = holder.get();
        QCOMPARE(first->loads, 1);
        QCOMPARE(holder.get(), first);
        QCOMPARE(created, 1);

        first->tm_probe.setInterval(1000);
        first->tm_probe.setEnabled(true);
        // The form is still read after Unload, so it has to outlive that call. The comparison of
        // addresses below depends on this too: a freed form's address could be reused for the
        // second one.
        first->Unload();
        QCOMPARE(first->unloads, 1);
        QVERIFY2(!first->tm_probe.isRunning(), "unloading stops the window's timers");
        // Unloading twice must raise Form_Unload only once.
        first->Unload();
        QCOMPARE(first->unloads, 1);
        QVERIFY(!holder.exists());
        QVERIFY(!windows.window(first->hWnd()));

        ProbeForm *second = holder.get();
        QVERIFY(second != first);
        QCOMPARE(created, 2);
        QCOMPARE(second->loads, 1);
    }

    void eachShowingActivates()
    {
        test::FakeWindowSystem screen;
        WindowLayer windows(screen);
        FormHolder<ProbeForm> holder([&] { return new ProbeForm(windows); });
        ProbeForm *form = holder.get();
        // Getting the form from the holder loads it but does not activate it. Activation comes
        // with the change from hidden to visible, so the second Show in a row adds nothing.
        QCOMPARE(form->activations, 0);
        form->Show();
        QVERIFY(form->Visible());
        QCOMPARE(form->activations, 1);
        form->Show();
        QCOMPARE(form->activations, 1);
        form->Hide();
        QVERIFY(!form->Visible());
        form->Show();
        QCOMPARE(form->activations, 2);
    }

    void geometryIsKeptInTwipsAndPlacedAtWholePixels()
    {
        test::FakeWindowSystem screen;
        WindowLayer windows(screen);
        ProbeForm form(windows);
        // 377.5 / 15 is 25.17, placed at pixel 25, yet Left() must return the unrounded twips.
        form.setLeft(377.5f);
        form.setTop(150);
        QCOMPARE(form.Left(), 377.5f);
        QCOMPARE(form.pos(), QPoint(25, 10));
        QCOMPARE(form.size(), QSize(100, 50));
        form.setHeight(2055);
        QCOMPARE(form.height(), 137);
    }

    // A control placed where Qt happened to put it by default still counts
    // as placed, so that its first showing keeps its size; one placed again
    // where it stands is left alone.
    void controlPlacedAtItsDefaultPlaceKeepsItsSize()
    {
        QWidget window;
        window.resize(300, 300);
        Label label(&window, QStringLiteral("probe"));
        label.setCaption(QStringLiteral("a caption much wider than the place given to it"));
        const QRect standing = label.geometry();
        const TwipsRect twips = toTwips(standing);
        placeTwips(&label, twips);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label.geometry(), standing);

        // The size is changed without placeTwips, so placing at the same twips again must compare
        // with where the label really stands, not with the last request.
        label.resize(10, 10);
        placeTwips(&label, twips);
        QCOMPARE(label.geometry(), standing);
    }

    void centredOnTheScreen()
    {
        test::FakeWindowSystem system;
        WindowLayer windows(system);
        ProbeForm form(windows);
        form.Show();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(form.pos(), screen.topLeft() + QPoint((screen.width() - 100) / 2, (screen.height() - 50) / 2));
    }

    // Centred on the primary screen wherever it stands, at whole pixels.
    void centredOnThePrimaryScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("position");

        QTest::newRow("at 0, 0") << QRect(0, 0, 1280, 800) << QPoint(590, 375);
        QTest::newRow("right of and below another") << QRect(1920, 312, 1280, 800) << QPoint(2510, 687);
        QTest::newRow("left of and above the origin") << QRect(-1024, -768, 1024, 768) << QPoint(-562, -409);
        // (1365 - 100) / 2 is 632.5, and 100 + 632.5 gives 733; (767 - 50) / 2 is 358.5 and gives
        // 359.
        QTest::newRow("odd size, halves rounded") << QRect(100, 0, 1365, 767) << QPoint(733, 359);
    }

    void centredOnThePrimaryScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, position);
        test::FakeWindowSystem system;
        system.screen = screen;
        WindowLayer windows(system);
        ProbeForm form(windows);
        form.Show();
        QCOMPARE(form.pos(), position);
    }

    // The size comes from the rounded edges, not from rounding the size itself. In the second case
    // top 773 becomes 52 and bottom 2705 becomes 180, so the height is 128, although 1932 / 15
    // alone would round to 129.
    void twipsRectangleRoundsEachEdge()
    {
        QCOMPARE(toPixels({-15, -15, 4215, 300}), QRect(-1, -1, 281, 20));
        QCOMPARE(toPixels({40, 773, 255, 1932}), QRect(3, 52, 17, 128));
    }
};

// Q_OBJECT in a source file needs its generated .moc included after the class.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
