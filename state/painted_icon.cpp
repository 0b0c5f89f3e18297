/*
 * Wraps a paint function in a QIconEngine, so that a QIcon has its pictures drawn on demand
 * instead of taken from stored images. pixmap() makes a clear image and draws through paint(),
 * which fits a square into the rectangle; availableSizes() names the sizes a reader of the icon
 * may pick.
 */
#include "state/painted_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ampelle {

namespace {

class PaintedIconEngine : public QIconEngine {
public:
    PaintedIconEngine(IconPainter paint, QList<int> sizes, QString key)
        : m_paint(std::move(paint))
        , m_sizes(std::move(sizes))
        , m_key(std::move(key))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The shorter side sets the square, centred along the longer one: a 32 by 20 rectangle
        // gives 20 pixels, moved 6 to the right.
        const int pixels = std::min(rect.width(), rect.height());
        painter->save();
        painter->translate(rect.x() + (rect.width() - pixels) / 2, rect.y() + (rect.height() - pixels) / 2);
        m_paint(*painter, pixels);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show wherever the painter leaves gaps.
        image.fill(Qt::transparent);
        QPainter p(&image);
        paint(&p, image.rect(), mode, state);
        // Painting must end before the image is read.
        p.end();
        return QPixmap::fromImage(image);
    }

    // The sizes named, and each of them at the device pixel ratio of every
    // screen: a tray that copies the icon's pixels (a StatusNotifierItem
    // host) then finds the size it draws at a scale factor too, rather than
    // scaling one of another size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<qreal> ratios{1.0};
        for (const QScreen *screen : QGuiApplication::screens()) {
            if (!ratios.contains(screen->devicePixelRatio()))
                ratios.append(screen->devicePixelRatio());
        }
        QList<int> pixels;
        for (qreal ratio : ratios) {
            for (int s : m_sizes) {
                // Size 22 at ratio 1.5 becomes 33. Different pairs can meet, as 16 at 2 and 32 at
                // 1, so repeats are dropped.
                const int device = int(std::lround(s * ratio));
                if (!pixels.contains(device))
                    pixels.append(device);
            }
        }
        std::sort(pixels.begin(), pixels.end());
        QList<QSize> sizes;
        for (int s : pixels)
            sizes.append(QSize(s, s));
        return sizes;
    }

    QIconEngine *clone() const override { return new PaintedIconEngine(m_paint, m_sizes, m_key); }
    QString key() const override { return m_key; }

private:
    IconPainter m_paint;
    QList<int> m_sizes;
    QString m_key;
};

} // namespace

QIcon paintedIcon(IconPainter paint, QList<int> sizes, QString key)
{
    // QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(std::move(paint), std::move(sizes), std::move(key)));
}

} // namespace ampelle
