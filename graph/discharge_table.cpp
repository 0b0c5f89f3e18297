/*
 * Paints a grid of strings straight onto one widget and scrolls it by whole rows. The first
 * visible row is the only scroll state: new rows and the wheel both clamp it and then ask for a
 * repaint, so painting can index the rows without checking. Column widths are measured afresh at
 * each paint.
 */
#include "graph/discharge_table.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace ampelle {

DischargeTable::DischargeTable(QStringList headings, QWidget *parent)
    : QWidget(parent)
    , m_headings(std::move(headings))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DischargeTable::setRows(std::vector<QStringList> rows)
{
    m_rows = std::move(rows);
    // The scroll position survives new rows, pulled back only if the list got shorter: at row 4 of
    // 7, a new list of 5 gives 2, and one of 3 or fewer gives 0.
    m_first = std::clamp(m_first, 0, std::max(0, rowCount() - kRowsShown));
    update();
}

QSize DischargeTable::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    int width = 0;
    for (const QString &heading : m_headings)
        width += fm.horizontalAdvance(heading) + 16;
    // One row more for the headings, and a pixel for the frame's bottom line below the last row.
    return {width, rowHeight() * (kRowsShown + 1) + 1};
}

void DischargeTable::wheelEvent(QWheelEvent *event)
{
    // One row an event, however large the delta; a purely sideways turn moves nothing.
    const int step = event->angleDelta().y() > 0 ? -1 : event->angleDelta().y() < 0 ? 1 : 0;
    m_first = std::clamp(m_first + step, 0, std::max(0, rowCount() - kRowsShown));
    update();
    event->accept();
}

void DischargeTable::paintEvent(QPaintEvent *)
{
    const QPalette pal = palette();
    const QFontMetrics fm = fontMetrics();
    const int h = rowHeight();
    const int last = std::min(rowCount(), m_first + kRowsShown);

    // Each column as wide as its widest text, the room left to the first.
    const int columns = int(m_headings.size());
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        int w = fm.horizontalAdvance(m_headings[c]);
        // Only the rows in view are measured, so columns may shift while scrolling.
        for (int r = m_first; r < last; ++r)
            w = std::max(w, fm.horizontalAdvance(text(r, c)));
        widths[std::size_t(c)] = w + 16;
    }
    int total = 0;
    for (int w : widths)
        total += w;
    // Widths of 100, 60 and 60 in a widget 300 wide make the first 180. With no room left over,
    // none shrinks.
    if (!widths.empty())
        widths.front() += std::max(0, width() - total);

    QPainter p(this);
    p.fillRect(rect(), pal.color(QPalette::Base));
    p.fillRect(QRect(0, 0, width(), h), pal.color(QPalette::Button));
    const QColor line = pal.color(QPalette::Mid);
    p.setPen(line);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawLine(0, h, width(), h);
    const auto drawRow = [&](int y, const QStringList &cells, bool heading) {
        int x = 0;
        for (int c = 0; c < columns; ++c) {
            const QRect cell(x + 8, y, widths[std::size_t(c)] - 16, h);
            const Qt::Alignment align = heading ? Qt::AlignHCenter : c == 0 ? Qt::AlignLeft : Qt::AlignRight;
            // value() gives an empty text where a row has fewer cells than there are headings.
            p.drawText(cell, int(align | Qt::AlignVCenter), cells.value(c));
            x += widths[std::size_t(c)];
        }
    };
    p.setPen(pal.color(QPalette::ButtonText));
    drawRow(0, m_headings, true);
    p.setPen(pal.color(QPalette::Text));
    for (int r = m_first; r < last; ++r)
        drawRow(h * (r - m_first + 1), m_rows[std::size_t(r)], false);
}

} // namespace ampelle
