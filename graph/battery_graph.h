#pragma once

#include "platform/history_store.h"
#include "state/battery_history.h"

#include <QColor>
#include <QWidget>

#include <deque>
#include <optional>
#include <vector>

namespace ampelle {

// The colour `share` of the way from a to b, for the graphs' shades.
QColor mix(const QColor &a, const QColor &b, double share);

// The line graph of a battery history over a span of time that ends at a
// given moment: the charge as a line on a 0-100 % scale, the periods on
// mains power shaded, gaps in the record left empty, and the draw in watts,
// where known, as a thinner line on a scale of its own at the right. Under
// the pointer a marker follows the time.
class BatteryGraph : public QWidget {
    Q_OBJECT

public:
    explicit BatteryGraph(const BatteryHistory &history, QWidget *parent = nullptr);

    void setSpan(qint64 seconds);
    qint64 span() const { return m_span; }
    // The moment at the right edge.
    void setEnd(qint64 time);
    qint64 end() const { return m_end; }

    // Where the plot stands in the widget, and where a time and a charge
    // fall in it.
    QRectF plotArea() const;
    qreal xOf(qint64 time) const;
    qreal yOf(double percent) const;
    qint64 timeAt(qreal x) const;

    // A text around the plot (a scale's, a time's or the legend's), and
    // where it is drawn; a legend entry has its swatch before it.
    struct Label {
        QRectF rect;
        QString text;
        int legendEntry = -1; // 0 charge, 1 on mains, 2 draw
    };
    // Every text drawn around the plot, each inside the widget and none over
    // another.
    std::vector<Label> labels() const;

    // The recorded sample nearest to a time, unless the time lies in a gap
    // of the record or outside it.
    std::optional<HistorySample> sampleAt(qint64 time) const;

    // A polyline's points (left to right) thinned for drawing: of the points
    // in one column of the given width, only the first, the highest, the
    // lowest and the last are kept, in their order, so the line covers the
    // same pixels with at most four points a column. A column spans
    // [n * width, (n + 1) * width), as a pixel does.
    static std::vector<QPointF> thinned(const std::vector<QPointF> &points, qreal columnWidth);
    // The same, a point at a time, keeping no more than those four a column.
    class Thinning {
    public:
        explicit Thinning(qreal columnWidth)
            : m_columnWidth(columnWidth)
        {}
        void add(const QPointF &point);
        // How many points were added since the last take().
        std::size_t added() const { return m_added; }
        std::vector<QPointF> take();

    private:
        struct Kept {
            QPointF point;
            std::size_t index = 0;
        };
        void close();

        qreal m_columnWidth;
        qreal m_column = 0;
        std::size_t m_added = 0;
        Kept m_first, m_top, m_bottom, m_last;
        std::vector<QPointF> m_points;
    };
    // Where there are more than two points a column, a line through them is
    // drawn as what it covers of each column: from the column's highest to
    // its lowest point, half the line's width beyond. A bar a column is far
    // quicker to draw than a line that turns at every point, and at that
    // density looks the same.
    static std::vector<QRectF> band(const std::vector<QPointF> &points, qreal columnWidth, qreal halfWidth);

    QSize sizeHint() const override { return {640, 320}; }
    QSize minimumSizeHint() const override { return {320, 180}; }

signals:
    // The pointer stands over the plot at this time.
    void pointedAt(qint64 time);
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Tick {
        qint64 time;
        QString label;
    };
    std::vector<Tick> timeTicks() const;
    using Samples = BatteryHistory::Stretch;
    // The top of the watts scale, 0 when no draw is known in the span.
    static double wattsScale(Samples samples);
    static QStringList wattsLabels(double scale);
    // A legend entry's swatch and the room around it, before its name.
    static constexpr qreal kSwatchWidth = 36;

    const BatteryHistory &m_history;
    qint64 m_span = 24 * 3600;
    qint64 m_end = 0;
    std::optional<qint64> m_pointer;
};

} // namespace ampelle
