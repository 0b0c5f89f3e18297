#include "state/health_trend.h"

#include <algorithm>
#include <cmath>

namespace ampelle {

namespace {

struct Line {
    double a = 0; // at day 0
    double b = 0; // per day
};

// Least squares through (x, y) where `use` holds; nullopt when the x do not spread.
std::optional<Line> leastSquares(
    const std::vector<double> &x, const std::vector<double> &y, const std::vector<bool> &use)
{
    double n = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (use[i]) {
            n += 1;
            sx += x[i];
            sy += y[i];
        }
    }
    if (n < 2)
        return std::nullopt;
    const double mx = sx / n;
    const double my = sy / n;
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (use[i]) {
            sxx += (x[i] - mx) * (x[i] - mx);
            sxy += (x[i] - mx) * (y[i] - my);
        }
    }
    if (sxx <= 0)
        return std::nullopt;
    const double b = sxy / sxx;
    return Line{my - b * mx, b};
}

} // namespace

HealthTrend fitHealthTrend(const std::vector<HealthDay> &days)
{
    HealthTrend trend;
    if (days.size() < 2)
        return trend;
    const QDate first = days.front().date;
    std::vector<double> x, y;
    x.reserve(days.size());
    y.reserve(days.size());
    for (const HealthDay &d : days) {
        x.push_back(double(first.daysTo(d.date)));
        y.push_back(d.percent());
    }
    std::vector<bool> use(days.size(), true);
    std::optional<Line> line = leastSquares(x, y, use);
    if (!line)
        return trend;

    // The days far from the first fit are left out of the second: beyond
    // three times the residuals' median absolute deviation scaled to a
    // standard deviation, and at least half a point, so a record that
    // barely scatters keeps every day.
    std::vector<double> residuals(days.size());
    for (std::size_t i = 0; i < days.size(); ++i)
        residuals[i] = std::abs(y[i] - (line->a + line->b * x[i]));
    std::vector<double> sorted = residuals;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const double limit = std::max(3 * 1.4826 * sorted[sorted.size() / 2], 0.5);
    for (std::size_t i = 0; i < days.size(); ++i)
        use[i] = residuals[i] <= limit;
    if (const std::optional<Line> again = leastSquares(x, y, use))
        line = again;

    trend.fitted = true;
    trend.first = first;
    trend.last = days.back().date;
    trend.percentAtFirst = line->a;
    trend.perDay = line->b;
    return trend;
}

std::optional<QDate> HealthTrend::monthReaching(double percent) const
{
    if (!fitted || first.daysTo(last) < kDaysToProject || perDay * 365 > -kLeastFallPerYear)
        return std::nullopt;
    const double days = (percent - percentAtFirst) / perDay;
    if (!std::isfinite(days) || days > double(first.daysTo(last) + kMostDaysAhead))
        return std::nullopt;
    const QDate day = first.addDays(qint64(std::floor(days)));
    return QDate(day.year(), day.month(), 1);
}

} // namespace ampelle
