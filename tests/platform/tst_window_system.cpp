#include "platform/window_system.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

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
};

QTEST_MAIN(TestWindowSystem)
#include "tst_window_system.moc"
