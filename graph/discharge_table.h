#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

namespace ampelle {

// A small table of text drawn in one widget: a row of headings and the rows
// under it, each column as wide as its widest text, the first aligned left
// and the others right. As many rows show as its height holds; the wheel
// scrolls through the rest. Lighter than an item view, which would cost the
// window more memory than everything else it shows.
class DischargeTable : public QWidget {
    Q_OBJECT

public:
    explicit DischargeTable(QStringList headings, QWidget *parent = nullptr);

    void setRows(std::vector<QStringList> rows);
    int rowCount() const { return int(m_rows.size()); }
    QString text(int row, int column) const { return m_rows[std::size_t(row)].value(column); }
    // The first row shown.
    int firstShown() const { return m_first; }
    // How many rows its height shows at once.
    static constexpr int kRowsShown = 3;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int rowHeight() const { return fontMetrics().height() + 6; }

    QStringList m_headings;
    std::vector<QStringList> m_rows;
    int m_first = 0;
};

} // namespace ampelle
