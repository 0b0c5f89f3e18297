#include "core/frmMeter.h"
#include "meter/frmMeter1.h"
#include "support/meter_edges.h"
#include "support/meter_fixture.h"
#include "support/test_platform.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace ampelle;
using namespace ampelle::test;

// The meter as the monitor drives it: where it stands after the screen
// changes, and what it shows for a reading in the colours loaded.
class TestMeterOnScreen : public QObject {
    Q_OBJECT

private slots:
    // The primary screen moves or changes size while the meter is up (a
    // monitor plugged in, a laptop docked): by the next monitor tick the
    // meter stands at the same edge of the screen as it is now.
    void followsThePrimaryScreen_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QRect>("after");

        QTest::newRow("left edge, screen moved right and down") << 0 << QRect(1920, 312, 1280, 800);
        QTest::newRow("right edge, screen moved right and down") << 1 << QRect(1920, 312, 1280, 800);
        QTest::newRow("right edge, screen moved left of the origin") << 1 << QRect(-1024, 0, 1024, 768);
        QTest::newRow("right edge, smaller screen") << 1 << QRect(0, 0, 800, 600);
        QTest::newRow("left edge, taller screen") << 0 << QRect(0, 0, 1280, 1024);
        QTest::newRow("right edge, after a side switch") << 2 << QRect(0, 200, 1600, 900);
    }

    void followsThePrimaryScreen()
    {
        QFETCH(int, side);
        QFETCH(QRect, after);
        test::MeterFixture fx;
        fx.env.power.set(0, 80, 7200);
        fx.env.store(QStringLiteral("MeterRight"), side == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        fx.env.screen.screen = QRect(0, 0, 1280, 800);
        frmMeter *f = fx.main.get();
        f->tim_check_system2_Timer();
        frmMeter1 *m = f->m_frmMeter1.get();
        QVERIFY(m->Visible());
        const TwipsRect before = toTwips(*fx.env.screen.screen);
        QCOMPARE(m->Left(), side == 0 ? leftEdgeLeft(before) : rightEdgeLeft(before));
        if (side == 2) {
            // Touched with fading off: from the right edge to the left one.
            fx.env.g.iFadeMeter = 0;
            fx.env.screen.pointer = m->geometry().topLeft() + QPoint(10, 100);
            m->Form_MouseMove(0, 0, 150, 1500);
            QCOMPARE(m->Left(), leftEdgeLeft(before));
        }

        fx.env.screen.screen = after;
        f->tim_check_system2_Timer();
        const TwipsRect now = toTwips(after);
        QCOMPARE(m->Left(), side == 1 ? rightEdgeLeft(now) : leftEdgeLeft(now));
        QCOMPARE(m->Top(), meterTop(now));
        QVERIFY2(after.contains(m->geometry()),
            qPrintable(QStringLiteral("meter at %1,%2").arg(m->geometry().x()).arg(m->geometry().y())));

        // A tick on an unchanged screen leaves it where it stands.
        const QPoint placed = m->pos();
        f->tim_check_system2_Timer();
        QCOMPARE(m->pos(), placed);
    }

    void picture_data()
    {
        QTest::addColumn<bool>("charging");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("outline");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        // First pixel row of the bar: the fill's top in twips over 15,
        // rounded (outline 280 + 2415, bar bottom 10 twips below it).
        QTest::addColumn<int>("fillTopRow");

        QTest::newRow("draining at 80%") << false << 80 << QColor(0xff, 0xff, 0xff) << QColor(0xff, 0x00, 0x00)
                                         << QColor(0x00, 0xff, 0x00) << QColor(0x00, 0x00, 0x00) << 52;
        QTest::newRow("charging at 40%") << true << 40 << QColor(0xff, 0xf0, 0xe0) << QColor(0x40, 0x40, 0x00)
                                         << QColor(0x00, 0xc0, 0x20) << QColor(0x00, 0x00, 0x80) << 116;
    }

    void picture()
    {
        QFETCH(bool, charging);
        QFETCH(int, percent);
        QFETCH(QColor, background);
        QFETCH(QColor, outline);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QFETCH(int, fillTopRow);

        test::MeterFixture fx;
        fx.env.power.set(charging ? 1 : 0, static_cast<std::int16_t>(percent), charging ? -1 : 7200);
        frmMeter *f = fx.main.get();
        if (charging) {
            // The charge defaults, with a background of its own and a few
            // colours of their own, so every role shows in the picture.
            f->ColourChargeBackground = QStringLiteral("fff0e0");
            f->ColourChargeFill = QStringLiteral("00c020");
            f->ColourChargeText = QStringLiteral("000080");
        }
        f->takePowerReading();
        f->UpdatePowerStatus();
        f->ApplyMeterColours(charging);
        frmMeter1 *m = f->m_frmMeter1.get();
        QVERIFY(m->Visible());

        const QImage image = m->grab().toImage();
        QCOMPARE(image.size(), QSize(23, 201));
        const auto at = [&](int x, int y) { return image.pixelColor(x, y); };

        // Window background beside the outline (it spans pixel columns 3..19
        // and rows 19..179).
        QCOMPARE(at(1, 100), background);
        QCOMPARE(at(21, 100), background);
        QCOMPARE(at(11, 185), background);
        // The outline's border, drawn over the bar where they meet.
        QCOMPARE(at(3, 30), outline);
        QCOMPARE(at(19, 30), outline);
        QCOMPARE(at(11, 19), outline);
        QCOMPARE(at(3, 170), outline);
        QCOMPARE(at(19, 170), outline);
        QCOMPARE(at(11, 179), outline);
        // Inside the outline: background above the bar, fill from its top.
        QCOMPARE(at(11, 25), background);
        QCOMPARE(at(11, fillTopRow - 1), background);
        QCOMPARE(at(11, fillTopRow), fill);
        QCOMPARE(at(4, fillTopRow + 1), fill);
        QCOMPARE(at(11, 178), fill);

        // The percentage label: its background at the corner, and its text
        // in the text colour. The text is smoothed, so its darkest stroke
        // lies close to the text colour rather than on it.
        QCOMPARE(at(0, 0), background);
        const auto distance = [](QColor a, QColor b) {
            return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
        };
        double nearest = distance(background, text);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 23; ++x)
                nearest = std::min(nearest, distance(at(x, y), text));
        QVERIFY2(nearest < 0.25 * distance(background, text),
            qPrintable(QStringLiteral("nearest pixel to the text colour is %1 away").arg(nearest)));
    }
};

QTEST_MAIN(TestMeterOnScreen)
#include "tst_meter_on_screen.moc"
