#include "graph/health_graph.h"

#include "graph/battery_graph.h"
#include "state/health_record.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ampelle {

namespace {

QString percentLabel(int percent)
{
    return QStringLiteral("%1 %").arg(QLocale().toString(percent));
}

// The months a label may stand at, as steps between labels.
constexpr int kMonthSteps[] = {1, 2, 3, 6, 12, 24, 60, 120};

} // namespace

HealthGraph::HealthGraph(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HealthGraph::setDays(std::vector<HealthDay> days)
{
    m_days = std::move(days);
    m_trend = fitHealthTrend(m_days);
    m_projected = m_trend.monthReaching(kMark);
    m_lowest = kMark;
    m_highest = 100;
    for (const HealthDay &d : m_days) {
        m_lowest = std::min(m_lowest, d.percent());
        m_highest = std::max(m_highest, d.percent());
    }
    update();
}

QDate HealthGraph::axisFirst() const
{
    if (m_days.empty())
        return QDate::currentDate().addMonths(-1);
    // A month at least, so a few days do not spread across the whole plot.
    const QDate first = m_days.front().date;
    return std::min(first, m_days.back().date.addDays(-30));
}

QDate HealthGraph::axisLast() const
{
    if (m_days.empty())
        return QDate::currentDate();
    const QDate last = m_days.back().date;
    // The axis runs on to a projected month still ahead, unless that would
    // squeeze the record into a sliver of the plot.
    const qint64 recorded = std::max<qint64>(m_days.front().date.daysTo(last), 365);
    if (m_projected && *m_projected > last && last.daysTo(*m_projected) <= 2 * recorded)
        return m_projected->addMonths(1);
    return last;
}

double HealthGraph::scaleLow() const
{
    return std::max(0.0, std::floor((m_lowest - 2) / 10) * 10);
}

double HealthGraph::scaleHigh() const
{
    // 100 % at the top unless a day stands above it.
    return std::min(std::ceil(std::max(m_highest, 100.0) / 10) * 10, 120.0);
}

QRectF HealthGraph::plotArea() const
{
    const QFontMetrics fm = fontMetrics();
    const qreal h = fm.height();
    const qreal left = fm.horizontalAdvance(percentLabel(100)) + 10;
    // Room for half a date label at the right, whose label is centred on
    // its month.
    const qreal right = fm.horizontalAdvance(QLocale().toString(QDate(2000, 12, 31), QLocale::ShortFormat)) / 2 + 6;
    const qreal top = h * qreal(headings().size()) + h / 2 + 6;
    const qreal bottom = h * 1.5 + 6;
    return QRectF(left, top, std::max<qreal>(width() - left - right, 1), std::max<qreal>(height() - top - bottom, 1));
}

qreal HealthGraph::xOf(QDate day) const
{
    const QRectF plot = plotArea();
    const qint64 span = std::max<qint64>(axisFirst().daysTo(axisLast()), 1);
    return plot.left() + plot.width() * double(axisFirst().daysTo(day)) / double(span);
}

qreal HealthGraph::yOf(double percent) const
{
    const QRectF plot = plotArea();
    const double low = scaleLow(), high = scaleHigh();
    return plot.bottom() - plot.height() * (percent - low) / (high - low);
}

std::vector<QString> HealthGraph::headings() const
{
    if (m_days.empty())
        return {tr("No battery health recorded yet")};
    const HealthDay &last = m_days.back();
    std::vector<QString> lines{batteryHealthText({last.fullWh, last.designWh, last.cycles})};
    const QLocale locale;
    if (m_projected && *m_projected > last.date)
        //: %1 is a month and its year, such as "May 2029".
        lines.push_back(
            tr("80% of design expected in %1").arg(locale.toString(*m_projected, QStringLiteral("MMMM yyyy"))));
    else if (m_projected)
        lines.push_back(tr("Below 80% of design"));
    else if (m_trend.first.daysTo(m_trend.last) < HealthTrend::kDaysToProject)
        lines.push_back(tr("Too few weeks recorded to project"));
    else
        lines.push_back(tr("Not wearing towards 80% of design"));
    return lines;
}

std::vector<HealthGraph::Label> HealthGraph::labels() const
{
    const QFontMetrics fm = fontMetrics();
    const QRectF plot = plotArea();
    const qreal h = fm.height();
    std::vector<Label> labels;

    // The headings, a line each; a text wider than the window is cut at a
    // word's end with an ellipsis rather than past the edge.
    qreal y = 2;
    for (const QString &line : headings()) {
        const QString text = fm.elidedText(line, Qt::ElideRight, std::max(width() - 4, 0));
        labels.push_back({QRectF(2, y, fm.horizontalAdvance(text), h), text});
        y += h;
    }

    // The percent scale, every ten points, or every twenty where the rows
    // would crowd.
    const double low = scaleLow(), high = scaleHigh();
    const int step = (high - low) / 10 * (h + 2) > plot.height() ? 20 : 10;
    for (int pct = int(low); pct <= int(high); pct += step) {
        const QString text = percentLabel(pct);
        const qreal w = fm.horizontalAdvance(text);
        labels.push_back({QRectF(plot.left() - 5 - w, yOf(pct) - h / 2, w, h), text});
    }

    // The dates: the first of a month, every few months, as many as fit.
    if (!m_days.empty()) {
        const QLocale locale;
        const qreal labelWidth = fm.horizontalAdvance(locale.toString(QDate(2000, 12, 31), QLocale::ShortFormat)) + 12;
        const qint64 days = std::max<qint64>(axisFirst().daysTo(axisLast()), 1);
        const double perMonth = plot.width() * 30.44 / double(days);
        // Weeks on a short axis, starting on the locale's first day of the
        // week; months on a longer one, from a year's start.
        QDate at;
        int weeks = 0;
        int months = kMonthSteps[std::size(kMonthSteps) - 1];
        const double perWeek = perMonth / 30.44 * 7;
        if (days < 200 && perWeek * 2 >= labelWidth) {
            weeks = perWeek >= labelWidth ? 1 : 2;
            at = axisFirst();
            while (at.dayOfWeek() != int(locale.firstDayOfWeek()))
                at = at.addDays(1);
        } else {
            for (int stepMonths : kMonthSteps) {
                if (perMonth * stepMonths >= labelWidth) {
                    months = stepMonths;
                    break;
                }
            }
            at = QDate(axisFirst().year(), 1, 1);
            while (at < axisFirst())
                at = at.addMonths(months);
        }
        const auto step = [&](QDate d) { return weeks > 0 ? d.addDays(7 * weeks) : d.addMonths(months); };
        qreal lastRight = -1e9;
        for (; at <= axisLast(); at = step(at)) {
            const QString text = locale.toString(at, QLocale::ShortFormat);
            const qreal w = fm.horizontalAdvance(text);
            const qreal x = std::clamp(xOf(at) - w / 2, 0.0, std::max<qreal>(width() - w, 0));
            if (x < lastRight + 6 || x + w > width())
                continue;
            labels.push_back({QRectF(x, plot.bottom() + h / 2 + 2, w, h), text});
            lastRight = x + w;
        }
    }
    return labels;
}

void HealthGraph::paintEvent(QPaintEvent *)
{
    const QPalette pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    const QColor dots = pal.color(QPalette::Highlight);
    const QColor grid = mix(base, text, 0.15);

    QPainter p(this);
    p.fillRect(rect(), pal.color(QPalette::Window));
    const QRectF plot = plotArea();
    p.fillRect(plot, base);

    const std::vector<Label> all = labels();
    p.setPen(QPen(grid, 0));
    const double low = scaleLow(), high = scaleHigh();
    for (int pct = int(low); pct <= int(high); pct += 10)
        p.drawLine(QPointF(plot.left(), yOf(pct)), QPointF(plot.right(), yOf(pct)));

    p.setClipRect(plot);
    // The mark the projection aims at.
    p.setPen(QPen(mix(base, text, 0.5), 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), yOf(kMark)), QPointF(plot.right(), yOf(kMark)));

    // A dot a day, drawn as one batch of points; the scales worked out once.
    const QDate first = axisFirst();
    const double perDay = plot.width() / double(std::max<qint64>(first.daysTo(axisLast()), 1));
    const double perPoint = plot.height() / (high - low);
    std::vector<QPointF> points;
    points.reserve(m_days.size());
    for (const HealthDay &d : m_days)
        points.emplace_back(
            plot.left() + perDay * double(first.daysTo(d.date)), plot.bottom() - perPoint * (d.percent() - low));
    p.setPen(QPen(dots, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(points.data(), int(points.size()));

    // The trend over the days, on to the projected month where there is one.
    if (m_trend.fitted) {
        p.setRenderHint(QPainter::Antialiasing);
        const QDate from = m_trend.first;
        const QDate to = std::max(m_trend.last, m_projected.value_or(m_trend.last));
        p.setPen(QPen(text, 1.5));
        p.drawLine(QPointF(xOf(from), yOf(m_trend.percentOn(from))),
            QPointF(xOf(m_trend.last), yOf(m_trend.percentOn(m_trend.last))));
        if (to > m_trend.last) {
            p.setPen(QPen(text, 1.5, Qt::DotLine));
            p.drawLine(QPointF(xOf(m_trend.last), yOf(m_trend.percentOn(m_trend.last))),
                QPointF(xOf(to), yOf(m_trend.percentOn(to))));
        }
        if (m_projected) {
            p.setPen(QPen(mix(base, text, 0.5), 1, Qt::DotLine));
            p.drawLine(QPointF(xOf(*m_projected), plot.top()), QPointF(xOf(*m_projected), plot.bottom()));
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setClipping(false);

    p.setPen(QPen(grid, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.setPen(text);
    for (const Label &label : all)
        p.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);
}

} // namespace ampelle
