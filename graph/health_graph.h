#pragma once

#include "platform/health_record.h"
#include "state/health_trend.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace ampelle {

// The batteries' health over the long record: a dot a day (full capacity in
// percent of the design), the fitted trend as a line, the 80 % mark, and,
// where the trend has run long enough, the month in which it reaches that
// mark, to which the line and the time axis then run on. Above the plot the
// latest day's health and the projection in words; the dates below in the
// user's short date format.
class HealthGraph : public QWidget {
    Q_OBJECT

public:
    explicit HealthGraph(QWidget *parent = nullptr);

    // The days to show, in date order; the trend is fitted here, once.
    void setDays(std::vector<HealthDay> days);
    const HealthTrend &trend() const { return m_trend; }
    // The month the trend reaches 80 % of the design in, where it tells one.
    std::optional<QDate> projectedMonth() const { return m_projected; }

    QRectF plotArea() const;
    qreal xOf(QDate day) const;
    qreal yOf(double percent) const;

    struct Label {
        QRectF rect;
        QString text;
    };
    // Every text drawn, each inside the widget and none over another.
    std::vector<Label> labels() const;

    QSize sizeHint() const override { return {640, 320}; }
    QSize minimumSizeHint() const override { return {320, 180}; }

    static constexpr double kMark = 80;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The days the time axis runs over, and the percent scale.
    QDate axisFirst() const;
    QDate axisLast() const;
    double scaleLow() const;
    double scaleHigh() const;
    std::vector<QString> headings() const;

    std::vector<HealthDay> m_days;
    HealthTrend m_trend;
    std::optional<QDate> m_projected;
    double m_lowest = kMark;
    double m_highest = 100;
};

} // namespace ampelle
