#include "platform/window_system.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// A window that counts the presses of the pointer's buttons it gets.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

} // namespace

using namespace ampelle;

class TestWindowSystem : public QObject {
    Q_OBJECT

private slots:
    // A shown window made transparent for the pointer stays shown where it
    // was, with the native window told; made to take the pointer again, it
    // does, still shown.
    void transparentForInputKeepsAShownWindowShown()
    {
        QtWindowSystem system;
        QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
        window.setGeometry(40, 50, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow *native = window.windowHandle();
        QVERIFY(native);

        system.setTransparentForInput(&window, true);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowHandle(), native);
        QCOMPARE(window.geometry(), QRect(40, 50, 200, 30));
        QVERIFY(native->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowTransparentForInput));
        // The other flags stay.
        QVERIFY(native->flags().testFlag(Qt::FramelessWindowHint));

        system.setTransparentForInput(&window, false);
        QVERIFY(window.isVisible());
        QVERIFY(!native->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowTransparentForInput));
    }

    // A window not shown yet takes the flag into its next showing.
    void transparentForInputBeforeShowing()
    {
        QtWindowSystem system;
        QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
        system.setTransparentForInput(&window, true);
        QVERIFY(!window.isVisible());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    }

    // On an X server, with a click made by the server's test extension: a
    // window transparent for input above another lets the click through
    // to it, and takes it again once it is not. Run where the platform is
    // xcb and xdotool is there (the end-to-end displays); skipped elsewhere.
    void clickGoesThroughOnX11()
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (QGuiApplication::platformName() != QLatin1String("xcb") || xdotool.isEmpty())
            QSKIP("needs an X server and xdotool");
        QtWindowSystem system;
        PressCounter below(nullptr, Qt::FramelessWindowHint | Qt::Tool);
        PressCounter above(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
        for (PressCounter *w : {&below, &above}) {
            w->setGeometry(100, 100, 200, 100);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        above.raise();
        const auto click = [&] {
            QProcess::execute(xdotool,
                {QStringLiteral("mousemove"), QStringLiteral("150"), QStringLiteral("150"), QStringLiteral("click"),
                    QStringLiteral("1")});
        };

        click();
        QTRY_COMPARE(above.presses, 1);
        QCOMPARE(below.presses, 0);

        system.setTransparentForInput(&above, true);
        QVERIFY(above.isVisible());
        click();
        QTRY_COMPARE(below.presses, 1);
        QCOMPARE(above.presses, 1);

        system.setTransparentForInput(&above, false);
        click();
        QTRY_COMPARE(above.presses, 2);
        QCOMPARE(below.presses, 1);
    }
};

QTEST_MAIN(TestWindowSystem)
#include "tst_window_system.moc"
