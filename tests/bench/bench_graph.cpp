// Prints what a repaint of the line graph costs over a full week of history
// (10,080 samples, one a minute) at each span the window offers, in the
// window's default size: the graph widget painted into an image, as a
// resize or an expose paints it; then the health view's repaint over five
// years of daily points, and the listing of a week's discharges. Figures
// only; no limits.

#include "graph/battery_graph.h"
#include "graph/frmGraph.h"
#include "graph/health_graph.h"
#include "state/battery_history.h"
#include "state/discharges.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace ampelle;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repaints = std::max(5, argc > 1 ? std::atoi(argv[1]) : 200);

    test::TestEnvironment env;
    // A week of days: on battery from 100 % down to 20 % in five hours at
    // 8 to 12 W, then two hours on mains back up, over and over.
    const qint64 end = env.clock.now;
    const qint64 samples = BatteryHistory::kKeptSeconds / BatteryHistory::kRecordEverySeconds;
    for (qint64 i = 0; i < samples; ++i) {
        const qint64 t = end - (samples - 1 - i) * BatteryHistory::kRecordEverySeconds;
        const qint64 minute = i % 420;
        const bool mains = minute >= 300;
        const double percent = mains ? 20 + 80.0 * double(minute - 300) / 120 : 100 - 80.0 * double(minute) / 300;
        const double watts = mains ? HistorySample::kUnknownDraw : 10 + 2 * std::sin(double(i) / 7);
        env.g.history->append({t, int(std::lround(percent)), mains ? 1 : 0, watts});
    }

    BatteryGraph graph(*env.g.history);
    graph.resize(680, 400);
    graph.setEnd(end);
    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    std::printf("history: %zu samples over 7 days; graph %d x %d; %d repaints a span\n",
        env.g.history->samples().size(), graph.width(), graph.height(), repaints);
    const char *names[] = {"1 hour", "6 hours", "24 hours", "7 days"};
    for (std::size_t s = 0; s < std::size(frmGraph::kSpans); ++s) {
        graph.setSpan(frmGraph::kSpans[s]);
        for (int i = 0; i < 3; ++i)
            graph.render(&image);
        std::vector<double> costs;
        for (int i = 0; i < repaints; ++i) {
            QElapsedTimer timer;
            timer.start();
            graph.render(&image);
            costs.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(costs.begin(), costs.end());
        std::printf("graph repaint, %s: %.2f ms (median; fastest %.2f, slowest %.2f)\n", names[s],
            costs[costs.size() / 2], costs.front(), costs.back());
    }

    // Five years of days, wearing five points a year with a scatter.
    std::vector<HealthDay> days;
    const QDate first = QDate(2027, 1, 1);
    for (int i = 0; i < 5 * 365; ++i)
        days.push_back({first.addDays(i), 0.5 * (99 - 5.0 / 365 * i + std::sin(i * 0.7)), 50, i / 2});
    HealthGraph health;
    health.resize(graph.size());
    health.setDays(days);
    const auto median = [&](const auto &work) {
        for (int i = 0; i < 3; ++i)
            work();
        std::vector<double> costs;
        for (int i = 0; i < repaints; ++i) {
            QElapsedTimer timer;
            timer.start();
            work();
            costs.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(costs.begin(), costs.end());
        return costs;
    };
    const std::vector<double> healthCosts = median([&] { health.render(&image); });
    std::printf("health repaint, 5 years: %.2f ms (median; fastest %.2f, slowest %.2f; %zu days)\n",
        healthCosts[healthCosts.size() / 2], healthCosts.front(), healthCosts.back(), days.size());
    std::size_t found = 0;
    const std::vector<double> listCosts = median(
        [&] { found = findDischarges(env.g.history->samples(), end - BatteryHistory::kKeptSeconds, end).size(); });
    std::printf("discharges of 7 days: %.2f ms (median; fastest %.2f, slowest %.2f; %zu discharges)\n",
        listCosts[listCosts.size() / 2], listCosts.front(), listCosts.back(), found);
    return 0;
}
