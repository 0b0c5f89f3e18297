#include "state/level_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace ampelle;

Q_DECLARE_METATYPE(ampelle::LevelLook)

namespace {

QImage pixels(LevelLook look, int percent, int logical, qreal ratio)
{
    return levelIcon(look, percent)
        .pixmap(QSize(logical, logical), ratio)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The rows of the inside, from the bottom, whose middle pixel has the colour.
int rowsOf(const QImage &image, const QRect &inside, const QColor &colour)
{
    int rows = 0;
    for (int y = inside.bottom(); y >= inside.top(); --y) {
        if (QColor(image.pixel(inside.center().x(), y)) == colour)
            ++rows;
    }
    return rows;
}

} // namespace

class TestLevelIcon : public QObject {
    Q_OBJECT

private slots:
    // The tray's sizes at each scale, for a table of levels on each power
    // source: the pixmap has the device pixels asked for, every pixel is
    // either covered or clear (nothing blurred at the edges), the rim
    // surrounds the inside, and the fill rises from the bottom in
    // proportion to the level.
    void pixelsAtEachSizeAndScale_data()
    {
        QTest::addColumn<LevelLook>("look");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("logical");
        QTest::addColumn<qreal>("ratio");
        const struct {
            LevelLook look;
            const char *name;
        } looks[] = {{LevelLook::OnBattery, "battery"}, {LevelLook::OnMains, "mains"}, {LevelLook::Unknown, "unknown"}};
        for (const auto &look : looks) {
            for (int percent : {0, 1, 5, 25, 50, 99, 100}) {
                if (look.look == LevelLook::Unknown && percent != 50)
                    continue;
                for (int logical : {16, 22, 24}) {
                    for (qreal ratio : {1.0, 1.5, 2.0})
                        QTest::addRow("%s %d%% at %d px x %.1f", look.name, percent, logical, ratio)
                            << look.look << percent << logical << ratio;
                }
            }
        }
    }

    void pixelsAtEachSizeAndScale()
    {
        QFETCH(LevelLook, look);
        QFETCH(int, percent);
        QFETCH(int, logical);
        QFETCH(qreal, ratio);
        const int device = int(std::lround(logical * ratio));
        const QPixmap pixmap = levelIcon(look, percent).pixmap(QSize(logical, logical), ratio);
        QCOMPARE(pixmap.size(), QSize(device, device));
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);

        for (int y = 0; y < device; ++y) {
            for (int x = 0; x < device; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                QVERIFY2(alpha == 0 || alpha == 255,
                    qPrintable(QStringLiteral("%1, %2: alpha %3").arg(x).arg(y).arg(alpha)));
            }
        }

        const LevelIconGeometry g = levelIconGeometry(device, look, percent);
        const LevelIconColours colours = levelIconColours(look, percent);
        // Half the width at least four device pixels, the inside at least two.
        QVERIFY(g.body.width() >= 8 && g.inside.width() >= 2 * 2);
        QVERIFY(QRect(0, 0, device, device).contains(g.body));
        QCOMPARE(QColor(image.pixel(g.body.left(), g.body.center().y())), colours.rim);
        QCOMPARE(QColor(image.pixel(g.body.right(), g.body.center().y())), colours.rim);
        QCOMPARE(QColor(image.pixel(g.cap.center())), colours.rim);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);

        const int height = g.inside.height();
        int expected = 0;
        if (look != LevelLook::Unknown && percent > 0)
            expected = percent == 100 ? height : std::clamp(int(std::lround(percent / 100.0 * height)), 1, height - 1);
        QCOMPARE(rowsOf(image, g.inside, colours.fill), look == LevelLook::Unknown ? height : expected);
        if (look != LevelLook::Unknown)
            QCOMPARE(rowsOf(image, g.inside, colours.empty), height - expected);
    }

    // The sizes trays draw at, at every screen's scale, are among those the
    // icon names (a StatusNotifierItem host is sent those and scales none),
    // each painted to the pixel.
    void namesTheTraysSizesAtEveryScale_data()
    {
        QTest::addColumn<int>("logical");
        for (int logical : {16, 22, 24, 32, 48})
            QTest::addRow("%d px", logical) << logical;
    }

    void namesTheTraysSizesAtEveryScale()
    {
        QFETCH(int, logical);
        const QIcon icon = levelIcon(LevelLook::OnBattery, 50);
        const QList<QSize> sizes = icon.availableSizes();
        QList<qreal> ratios{1.0};
        for (const QScreen *screen : QGuiApplication::screens())
            ratios.append(screen->devicePixelRatio());
        for (qreal ratio : ratios) {
            const int device = int(std::lround(logical * ratio));
            QVERIFY2(sizes.contains(QSize(device, device)),
                qPrintable(QStringLiteral("%1 px at %2x is not named").arg(logical).arg(ratio)));
            const QImage image
                = icon.pixmap(QSize(device, device), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), QSize(device, device));
            for (int y = 0; y < device; ++y) {
                for (int x = 0; x < device; ++x)
                    QVERIFY(qAlpha(image.pixel(x, y)) == 0 || qAlpha(image.pixel(x, y)) == 255);
            }
        }
    }

    // Levels a quarter apart differ by at least two rows at every size, so
    // the level reads at a glance even at 16 pixels.
    void quartersAreTellable_data()
    {
        QTest::addColumn<int>("device");
        for (int device : {16, 22, 24, 33, 36, 44, 48})
            QTest::addRow("%d device px", device) << device;
    }

    void quartersAreTellable()
    {
        QFETCH(int, device);
        int previous = -2;
        for (int percent : {0, 25, 50, 75, 100}) {
            const int rows = levelIconGeometry(device, LevelLook::OnBattery, percent).fill.height();
            QVERIFY2(rows >= previous + 2, qPrintable(QStringLiteral("%1%: %2 rows").arg(percent).arg(rows)));
            previous = rows;
        }
    }

    // On battery the fill is red up to 10 %, amber up to 25 % and green
    // above, the bounds themselves on the warning side; on mains it is blue
    // at every level.
    void fillColourAtTheBounds_data()
    {
        QTest::addColumn<LevelLook>("look");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QColor>("fill");
        const QColor red(210, 30, 30), amber(230, 150, 0), green(40, 160, 60), blue(60, 130, 230);
        QTest::newRow("1 %") << LevelLook::OnBattery << 1 << red;
        QTest::newRow("9 %") << LevelLook::OnBattery << 9 << red;
        QTest::newRow("exactly 10 %") << LevelLook::OnBattery << 10 << red;
        QTest::newRow("11 %") << LevelLook::OnBattery << 11 << amber;
        QTest::newRow("24 %") << LevelLook::OnBattery << 24 << amber;
        QTest::newRow("exactly 25 %") << LevelLook::OnBattery << 25 << amber;
        QTest::newRow("26 %") << LevelLook::OnBattery << 26 << green;
        QTest::newRow("100 %") << LevelLook::OnBattery << 100 << green;
        QTest::newRow("10 % on mains") << LevelLook::OnMains << 10 << blue;
        QTest::newRow("25 % on mains") << LevelLook::OnMains << 25 << blue;
    }

    void fillColourAtTheBounds()
    {
        QFETCH(LevelLook, look);
        QFETCH(int, percent);
        QFETCH(QColor, fill);
        QCOMPARE(levelIconColours(look, percent).fill, fill);
        // As painted: the bottom row of the inside.
        for (int device : {16, 24, 48}) {
            const QImage image = pixels(look, percent, device, 1);
            const QRect inside = levelIconGeometry(device, look, percent).inside;
            QCOMPARE(QColor(image.pixel(inside.center().x(), inside.bottom())), fill);
        }
    }

    void theThreeLooksDiffer()
    {
        for (int logical : {16, 22, 24}) {
            const QImage battery = pixels(LevelLook::OnBattery, 50, logical, 1);
            const QImage mains = pixels(LevelLook::OnMains, 50, logical, 1);
            const QImage unknown = pixels(LevelLook::Unknown, 50, logical, 1);
            QVERIFY(battery != mains && mains != unknown && battery != unknown);
        }
        // On battery the fill warns as the level drops.
        QVERIFY(levelIconColours(LevelLook::OnBattery, 60).fill != levelIconColours(LevelLook::OnBattery, 20).fill);
        QVERIFY(levelIconColours(LevelLook::OnBattery, 20).fill != levelIconColours(LevelLook::OnBattery, 5).fill);
        QCOMPARE(levelIconColours(LevelLook::OnMains, 5).fill, levelIconColours(LevelLook::OnMains, 60).fill);
    }
};

QTEST_MAIN(TestLevelIcon)
#include "tst_level_icon.moc"
