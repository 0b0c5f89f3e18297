#pragma once

#include "platform/health_record.h"

#include <QDate>

#include <optional>
#include <vector>

namespace ampelle {

// The straight line through a record's daily health, percent of the design
// against the day: least squares over the days, fitted again without the
// days that stand far from the first fit (more than three robust standard
// deviations of its residuals: a reading taken before the battery had
// recalibrated), so a few wild days do not bend it.
struct HealthTrend {
    // A fit needs two days at least a day apart.
    bool fitted = false;
    double percentAtFirst = 0; // the line's value on `first`
    double perDay = 0;         // its change a day
    QDate first, last;         // the days it was fitted over

    // Only a trend that has run this long tells where it leads.
    static constexpr qint64 kDaysToProject = 28;
    // Nor does one that falls by less than this a year, which reaches 80 %
    // beyond any battery's life.
    static constexpr double kLeastFallPerYear = 0.1;
    // A month further out than this is no projection worth showing.
    static constexpr qint64 kMostDaysAhead = 30 * 365;

    double percentOn(QDate day) const { return percentAtFirst + perDay * double(first.daysTo(day)); }
    // The first day of the month in which the line reaches `percent`, when
    // the trend has run kDaysToProject days and falls; it may be in the past
    // (the fit stands below it already). Empty otherwise.
    std::optional<QDate> monthReaching(double percent) const;
};

HealthTrend fitHealthTrend(const std::vector<HealthDay> &days);

} // namespace ampelle
