#include "graph/battery_graph.h"

#include "state/battery_history.h"

#include <QDateTime>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ampelle {

QColor mix(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
        float(a.greenF() + (b.greenF() - a.greenF()) * share), float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

namespace {

// 1, 2 or 5 times a power of ten, at least the value.
double niceCeiling(double value)
{
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    return 10 * power;
}

} // namespace

BatteryGraph::BatteryGraph(const BatteryHistory &history, QWidget *parent)
    : QWidget(parent)
    , m_history(history)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BatteryGraph::setSpan(qint64 seconds)
{
    m_span = std::max<qint64>(seconds, 60);
    update();
}

void BatteryGraph::setEnd(qint64 time)
{
    m_end = time;
    update();
}

QRectF BatteryGraph::plotArea() const
{
    const QFontMetrics fm = fontMetrics();
    // Room for the scales' labels at the sides, as wide as the widest the
    // draw's scale has (at least two digits, whether or not a draw is known,
    // so the plot does not jump for the common scales); the legend above and
    // the times below, each clear of the scales' labels that stand half a
    // line out beyond the plot's top and bottom.
    qreal wattsWidth = fm.horizontalAdvance(tr("%1 W").arg(QStringLiteral("00")));
    for (const QString &label : wattsLabels(wattsScale(m_history.between(m_end - m_span, m_end))))
        wattsWidth = std::max<qreal>(wattsWidth, fm.horizontalAdvance(label));
    const qreal left = fm.horizontalAdvance(QStringLiteral("100 %")) + 10;
    const qreal right = wattsWidth + 10;
    const qreal top = std::ceil(fm.height() * 1.5) + 6;
    const qreal bottom = std::ceil(fm.height() * 1.5) + 4;
    return QRectF(left, top, std::max<qreal>(width() - left - right, 10), std::max<qreal>(height() - top - bottom, 10));
}

QStringList BatteryGraph::wattsLabels(double scale)
{
    if (scale <= 0)
        return {};
    QStringList labels;
    for (double w : {0.0, scale / 2, scale})
        //: A value on the draw's scale: %1 is a number of watts.
        labels << tr("%1 W").arg(QLocale().toString(w, 'g', 3));
    return labels;
}

std::vector<BatteryGraph::Label> BatteryGraph::labels() const
{
    const QFontMetrics fm = fontMetrics();
    const QRectF plot = plotArea();
    const qreal h = fm.height();
    std::vector<Label> labels;
    for (int pct = 0; pct <= 100; pct += 25) {
        const QString text = QStringLiteral("%1 %").arg(pct);
        const qreal w = fm.horizontalAdvance(text);
        labels.push_back({QRectF(plot.left() - 5 - w, yOf(pct) - h / 2, w, h), text});
    }
    const QStringList watts = wattsLabels(wattsScale(m_history.between(m_end - m_span, m_end)));
    for (qsizetype i = 0; i < watts.size(); ++i) {
        const qreal y = plot.bottom() - plot.height() * double(i) / 2;
        labels.push_back({QRectF(plot.right() + 5, y - h / 2, fm.horizontalAdvance(watts[i]), h), watts[i]});
    }
    // The times, below the scales' lowest labels; a label that has no room
    // beside the one before it is left out, and none goes past the sides.
    qreal lastRight = -1e9;
    for (const Tick &tick : timeTicks()) {
        const qreal w = fm.horizontalAdvance(tick.label);
        const qreal x = std::clamp(xOf(tick.time) - w / 2, 0.0, std::max<qreal>(width() - w, 0));
        if (x < lastRight + 6 || x + w > width())
            continue;
        labels.push_back({QRectF(x, plot.bottom() + h / 2 + 2, w, h), tick.label});
        lastRight = x + w;
    }
    // The legend, above the scales' highest labels at the plot's right, each
    // entry a swatch and a name; entries that do not fit are left out from
    // the last.
    std::vector<QString> legend{tr("Charge"), tr("On mains")};
    if (!watts.isEmpty())
        legend.push_back(tr("Draw"));
    const auto legendWidth = [&] {
        qreal w = 0;
        for (const QString &name : legend)
            w += kSwatchWidth + fm.horizontalAdvance(name);
        return w;
    };
    while (!legend.empty() && legendWidth() > width())
        legend.pop_back();
    qreal x = std::max<qreal>(plot.right() - legendWidth(), 0);
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const qreal w = fm.horizontalAdvance(legend[i]);
        labels.push_back({QRectF(x + kSwatchWidth, plot.top() - h / 2 - 2 - h, w, h), legend[i], int(i)});
        x += kSwatchWidth + w;
    }
    return labels;
}

qreal BatteryGraph::xOf(qint64 time) const
{
    const QRectF plot = plotArea();
    return plot.left() + plot.width() * double(time - (m_end - m_span)) / double(m_span);
}

qreal BatteryGraph::yOf(double percent) const
{
    const QRectF plot = plotArea();
    return plot.bottom() - plot.height() * percent / 100.0;
}

qint64 BatteryGraph::timeAt(qreal x) const
{
    const QRectF plot = plotArea();
    return m_end - m_span + std::llround((x - plot.left()) / plot.width() * double(m_span));
}

std::optional<HistorySample> BatteryGraph::sampleAt(qint64 time) const
{
    const auto &all = m_history.samples();
    const auto next
        = std::upper_bound(all.begin(), all.end(), time, [](qint64 t, const HistorySample &s) { return t < s.time; });
    std::optional<HistorySample> before, after;
    if (next != all.begin())
        before = *(next - 1);
    if (next != all.end())
        after = *next;
    if (before && after) {
        if (BatteryHistory::isGap(*before, *after))
            return std::nullopt;
        return time - before->time <= after->time - time ? before : after;
    }
    if (before && time - before->time <= BatteryHistory::kGapSeconds)
        return before;
    if (after && after->time - time <= BatteryHistory::kGapSeconds)
        return after;
    return std::nullopt;
}

std::vector<BatteryGraph::Tick> BatteryGraph::timeTicks() const
{
    const QLocale locale;
    std::vector<Tick> ticks;
    const qint64 from = m_end - m_span;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(from);
    if (m_span > 2 * 24 * 3600) {
        // Midnights, labelled with their dates.
        for (QDate day = start.date().addDays(1); QDateTime(day, QTime(0, 0)).toSecsSinceEpoch() <= m_end;
             day = day.addDays(1))
            ticks.push_back(
                {QDateTime(day, QTime(0, 0)).toSecsSinceEpoch(), locale.toString(day, QLocale::ShortFormat)});
        return ticks;
    }
    // Steps that divide a day, counted from local midnight.
    const qint64 step = m_span <= 3600 ? 600 : m_span <= 6 * 3600 ? 3600 : 3 * 3600;
    // The locale's short time, without seconds where it has them.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss")).remove(QStringLiteral(".ss"));
    const QDateTime midnight(start.date(), QTime(0, 0));
    for (QDateTime t = midnight; t.toSecsSinceEpoch() <= m_end; t = t.addSecs(step)) {
        if (t.toSecsSinceEpoch() >= from)
            ticks.push_back({t.toSecsSinceEpoch(), locale.toString(t.time(), format)});
    }
    return ticks;
}

double BatteryGraph::wattsScale(Samples samples)
{
    double most = -1;
    for (const HistorySample &s : samples) {
        if (s.drawKnown())
            most = std::max(most, s.watts);
    }
    if (most < 0)
        return 0;
    return niceCeiling(std::max(most, 1.0));
}

void BatteryGraph::Thinning::add(const QPointF &point)
{
    const qreal column = std::floor(point.x() / m_columnWidth);
    if (m_added == 0 || column != m_column) {
        close();
        m_column = column;
        m_first = m_top = m_bottom = m_last = {point, m_added};
    } else {
        if (point.y() < m_top.point.y())
            m_top = {point, m_added};
        if (point.y() > m_bottom.point.y())
            m_bottom = {point, m_added};
        m_last = {point, m_added};
    }
    ++m_added;
}

void BatteryGraph::Thinning::close()
{
    if (m_added == 0)
        return;
    // The line enters the column at its first point, reaches its top and
    // its bottom in their order and leaves at its last: the same pixels as
    // through every point.
    const bool topFirst = m_top.index < m_bottom.index;
    const Kept picks[] = {m_first, topFirst ? m_top : m_bottom, topFirst ? m_bottom : m_top, m_last};
    std::size_t previous = picks[0].index;
    m_points.push_back(picks[0].point);
    for (const Kept &pick : picks) {
        if (pick.index != previous) {
            m_points.push_back(pick.point);
            previous = pick.index;
        }
    }
}

std::vector<QPointF> BatteryGraph::Thinning::take()
{
    close();
    m_added = 0;
    return std::exchange(m_points, {});
}

std::vector<QPointF> BatteryGraph::thinned(const std::vector<QPointF> &points, qreal columnWidth)
{
    Thinning thinning(columnWidth);
    for (const QPointF &point : points)
        thinning.add(point);
    return thinning.take();
}

std::vector<QRectF> BatteryGraph::band(const std::vector<QPointF> &points, qreal columnWidth, qreal halfWidth)
{
    // Each column's highest and lowest point, reaching to the last of the
    // column before and the first of the next, so that the steps between
    // them are covered.
    std::vector<QRectF> columns;
    for (std::size_t i = 0; i < points.size();) {
        const qreal column = std::floor(points[i].x() / columnWidth);
        qreal top = points[i].y(), bottom = top;
        const auto reach = [&](const QPointF &point) {
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        };
        if (i > 0)
            reach(points[i - 1]);
        for (; i < points.size() && std::floor(points[i].x() / columnWidth) == column; ++i)
            reach(points[i]);
        if (i < points.size())
            reach(points[i]);
        columns.emplace_back(column * columnWidth, top - halfWidth, columnWidth, bottom - top + 2 * halfWidth);
    }
    return columns;
}

void BatteryGraph::paintEvent(QPaintEvent *)
{
    // The active window's colours whether or not the window is active: the
    // Windows style's inactive highlight is the window's colour, which would
    // hide the line and the mains band.
    QPalette pal = palette();
    pal.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    const QColor base = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    const QColor charge = pal.color(QPalette::Highlight);
    const QColor mains = mix(base, charge, 0.25);
    const QColor grid = mix(base, text, 0.15);
    const QColor draw = mix(base, text, 0.7);

    QPainter p(this);
    p.fillRect(rect(), pal.color(QPalette::Window));
    const QRectF plot = plotArea();
    p.fillRect(plot, base);

    const qint64 from = m_end - m_span;
    const Samples samples = m_history.between(from, m_end);
    const std::size_t count = samples.size();
    const qreal perSecond = plot.width() / double(m_span);
    const auto xAt = [&](qint64 time) { return plot.left() + double(time - from) * perSecond; };
    p.setClipRect(plot);

    // Mains periods: from a sample on mains to the next one, unless the
    // record has a gap between them; one area for each stretch of them.
    // Whole pixels, so no edge is blended.
    std::optional<std::pair<qreal, qreal>> shaded;
    const auto shade = [&] {
        if (shaded)
            p.fillRect(
                QRectF(shaded->first, plot.top(), std::max<qreal>(shaded->second - shaded->first, 1), plot.height()),
                mains);
        shaded.reset();
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const HistorySample &a = samples[i], &b = samples[i + 1];
        if (a.acStatus != 1 || BatteryHistory::isGap(a, b)) {
            shade();
            continue;
        }
        const qreal x0 = std::round(xAt(a.time)), x1 = std::round(xAt(b.time));
        if (shaded && x0 <= shaded->second)
            shaded->second = x1;
        else {
            shade();
            shaded = {x0, x1};
        }
    }
    shade();

    // Grid: every quarter of the charge, and the time ticks.
    p.setPen(QPen(grid, 0));
    for (int pct = 25; pct < 100; pct += 25)
        p.drawLine(QPointF(plot.left(), std::round(yOf(pct)) + 0.5), QPointF(plot.right(), std::round(yOf(pct)) + 0.5));
    for (const Tick &tick : timeTicks()) {
        const qreal x = std::round(xOf(tick.time)) + 0.5;
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    p.setRenderHint(QPainter::Antialiasing);
    const double watts = wattsScale(samples);
    // Each run of samples without a gap: thinned to a few points a pixel
    // column, or a bar a column where it is denser than two a column; a
    // lone sample is a dot.
    const qreal column = 1.0 / std::max<qreal>(devicePixelRatioF(), 1.0);
    const auto drawRuns = [&](const QColor &colour, qreal width, auto valueOf, auto known) {
        QPainterPath path;
        std::vector<QRectF> areas;
        Thinning run(column);
        qreal runFrom = 0, runTo = 0;
        const auto endRun = [&] {
            const std::size_t added = run.added();
            const std::vector<QPointF> points = run.take();
            if (added == 1) {
                path.moveTo(points.front());
                path.addEllipse(points.front(), width, width);
            } else if (double(added) > 2 * ((runTo - runFrom) / column + 1)) {
                const std::vector<QRectF> bars = band(points, column, width / 2);
                areas.insert(areas.end(), bars.begin(), bars.end());
            } else if (added > 1) {
                path.moveTo(points.front());
                for (std::size_t i = 1; i < points.size(); ++i)
                    path.lineTo(points[i]);
            }
        };
        for (std::size_t i = 0; i < count; ++i) {
            const HistorySample &s = samples[i];
            if (!known(s) || (i > 0 && BatteryHistory::isGap(samples[i - 1], s)))
                endRun();
            if (!known(s))
                continue;
            const QPointF point(xAt(s.time), valueOf(s));
            if (run.added() == 0)
                runFrom = point.x();
            runTo = point.x();
            run.add(point);
        }
        endRun();
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        for (const QRectF &r : areas)
            p.fillRect(r, colour);
    };
    if (watts > 0) {
        drawRuns(
            draw, 1.0, [&](const HistorySample &s) { return plot.bottom() - plot.height() * s.watts / watts; },
            [](const HistorySample &s) { return s.drawKnown(); });
    }
    drawRuns(
        charge, 2.0, [&](const HistorySample &s) { return plot.bottom() - plot.height() * s.percent / 100.0; },
        [](const HistorySample &) { return true; });

    // The latest value, marked.
    if (count > 0) {
        const HistorySample &last = samples.back();
        p.setPen(Qt::NoPen);
        p.setBrush(charge);
        p.drawEllipse(QPointF(xOf(last.time), yOf(last.percent)), 3.5, 3.5);
    }

    // The pointer's time, and the value there.
    if (m_pointer) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(text, 0, Qt::DotLine));
        const qreal x = std::round(xOf(*m_pointer)) + 0.5;
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (const std::optional<HistorySample> s = sampleAt(*m_pointer)) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(text, 1));
            p.setBrush(base);
            p.drawEllipse(QPointF(xOf(s->time), yOf(s->percent)), 3.5, 3.5);
        }
    }

    // Frame, scales and legend.
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(base, text, 0.4), 0));
    p.drawRect(plot.adjusted(-0.5, -0.5, -0.5, -0.5));
    const QColor swatches[] = {charge, mains, draw};
    for (const Label &label : labels()) {
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);
        if (label.legendEntry < 0)
            continue;
        // The swatch before the name: a band for the mains, a line as thick
        // as its line for the others.
        const qreal y = label.rect.center().y();
        const qreal x = label.rect.left() - kSwatchWidth + 14;
        const qreal thick = label.legendEntry == 1 ? 10 : label.legendEntry == 0 ? 2 : 1;
        p.fillRect(QRectF(x, y - thick / 2, 16, thick), swatches[label.legendEntry]);
    }
}

void BatteryGraph::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPointF pos = event->position();
    if (!plotArea().contains(pos)) {
        if (m_pointer) {
            m_pointer.reset();
            update();
            emit pointerLeft();
        }
        return;
    }
    m_pointer = timeAt(pos.x());
    update();
    emit pointedAt(*m_pointer);
}

void BatteryGraph::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_pointer.reset();
    update();
    emit pointerLeft();
}

} // namespace ampelle
