#include "state/device_icon.h"
#include "state/version.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

using namespace ampelle;

namespace {

// The largest difference of one channel between two pictures of one size,
// and the share of pixels that differ at all.
struct Difference {
    int largest = 0;
    double share = 0;    // of pixels that differ at all
    double farShare = 0; // of pixels that differ by more than a quarter
};

Difference compare(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    Difference d;
    int differing = 0;
    int far = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.largest = std::max(d.largest, most);
            differing += most > 0;
            far += most > 64;
        }
    }
    d.share = double(differing) / (x.width() * x.height());
    d.farShare = double(far) / (x.width() * x.height());
    return d;
}

// The colour at a point of the 32-unit design grid.
QRgb at(const QImage &image, double x, double y)
{
    const double scale = image.width() / 32.0;
    return image.pixel(int(x * scale), int(y * scale));
}

} // namespace

class TestDeviceIcon : public QObject {
    Q_OBJECT

private slots:
    void showsTheDeviceAtEverySize_data()
    {
        QTest::addColumn<int>("pixels");
        for (int size : kDeviceIconSizes)
            QTest::addRow("%d px", size) << size;
        QTest::addRow("48 px, 32 at a scale factor of 1.5") << 48;
    }

    void showsTheDeviceAtEverySize()
    {
        QFETCH(int, pixels);
        const QImage image = drawDeviceIcon(pixels).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(pixels, pixels));
        // Transparent around the device, which stands in the middle.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(pixels - 1, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(2, pixels / 2)), 0);
        QCOMPARE(qAlpha(image.pixel(pixels - 3, pixels / 2)), 0);
        // A grey body, a greenish screen and a red light, each where it was drawn.
        QCOMPARE(QColor(at(image, 16, 28.5)), QColor(168, 168, 168));
        QCOMPARE(QColor(at(image, 16.5, 11.5)), QColor(120, 170, 150));
        const QColor light(at(image, 22, 27));
        QVERIFY2(light.red() > 150 && light.green() < 80 && light.blue() < 80, qPrintable(light.name()));
    }

    void edgesFallOnWholePixels_data()
    {
        QTest::addColumn<int>("pixels");
        for (int size : kDeviceIconSizes)
            QTest::addRow("%d px", size) << size;
    }

    // A line through the screen and the keys crosses only straight edges;
    // on whole pixels every pixel on it has one of the drawing's own colours
    // (a blurred or scaled icon mixes them at each edge).
    void edgesFallOnWholePixels()
    {
        QFETCH(int, pixels);
        const QImage image = drawDeviceIcon(pixels).convertToFormat(QImage::Format_ARGB32);
        const QList<QRgb> flat{0, qRgb(64, 64, 64), qRgb(168, 168, 168), qRgb(208, 208, 208), qRgb(40, 40, 40),
            qRgb(120, 170, 150), qRgb(110, 110, 110)};
        const int across = int(11.5 * pixels / 32);
        const int down = int(16.5 * pixels / 32);
        for (int i = 0; i < pixels; ++i) {
            const QRgb onRow = image.pixel(i, across);
            const QRgb onColumn = image.pixel(down, i);
            QVERIFY2(flat.contains(qAlpha(onRow) ? onRow : 0),
                qPrintable(QStringLiteral("row %1, column %2: #%3").arg(across).arg(i).arg(onRow, 8, 16)));
            QVERIFY2(flat.contains(qAlpha(onColumn) ? onColumn : 0),
                qPrintable(QStringLiteral("column %1, row %2: #%3").arg(down).arg(i).arg(onColumn, 8, 16)));
        }
    }

    void pixmapsArePaintedForTheirDevicePixels_data()
    {
        QTest::addColumn<int>("logical");
        QTest::addColumn<qreal>("ratio");
        for (int logical : {16, 22, 32}) {
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%d px at %.1f", logical, ratio) << logical << ratio;
        }
    }

    // The tray and the window manager ask for the icon in device pixels; it
    // is painted for them, not a 32-pixel picture scaled up or down.
    void pixmapsArePaintedForTheirDevicePixels()
    {
        QFETCH(int, logical);
        QFETCH(qreal, ratio);
        const QPixmap pixmap = deviceIcon().pixmap(QSize(logical, logical), ratio);
        const int device = int(std::lround(logical * ratio));
        QCOMPARE(pixmap.size(), QSize(device, device));
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(compare(pixmap.toImage(), drawDeviceIcon(device)).largest, 0);
    }

    void aScaledPictureWouldBeTold()
    {
        // The check above can tell a painted icon from a scaled one.
        const QImage scaled = drawDeviceIcon(32).scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(compare(scaled, drawDeviceIcon(64)).largest > 40);
    }

    void theInstalledFilesAreTheSameDrawing_data()
    {
        QTest::addColumn<int>("pixels");
        for (int size : kDeviceIconSizes)
            QTest::addRow("%d px", size) << size;
    }

    // The build writes the icon theme's files from the drawing: each PNG is
    // the drawing at its size, and the SVG renders as the drawing does.
    void theInstalledFilesAreTheSameDrawing()
    {
        QFETCH(int, pixels);
        const QString folder = QStringLiteral(AMPELLE_ICON_FOLDER);
        const QString file = QLatin1String(kAppId);
        const QImage png(QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(pixels).arg(file));
        QCOMPARE(png.size(), QSize(pixels, pixels));
        QCOMPARE(compare(png, drawDeviceIcon(pixels)).largest, 0);

        QSvgRenderer svg(QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, file));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 32, 32));
        QImage rendered(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter p(&rendered);
        svg.render(&p);
        p.end();
        // Where the 32-unit grid divides the size, the two differ only in the
        // antialiased fringes of the round parts. At other sizes the drawing
        // moves its edges to whole pixels and the SVG does not.
        const Difference d = compare(rendered, drawDeviceIcon(pixels));
        const QString seen = QStringLiteral("%1 % of the pixels differ, %2 % by more than a quarter")
                                 .arg(d.share * 100)
                                 .arg(d.farShare * 100);
        if (pixels % 32 == 0)
            QVERIFY2(d.share < 0.03 && d.farShare < 0.002, qPrintable(seen));
        else
            QVERIFY2(d.farShare < 0.25, qPrintable(seen));
    }
};

QTEST_MAIN(TestDeviceIcon)
#include "tst_device_icon.moc"
