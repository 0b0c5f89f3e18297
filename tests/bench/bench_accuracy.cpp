// How far the time left shown is from the true time to empty. Discharge
// traces are replayed at the monitor's two-second rhythm in virtual time
// through three ways of working the time out: Ampelle's estimator, the
// content over the instant's draw, and an exponential average of the draw
// with a time constant of 200 s. For each trace it prints the absolute error
// at 1, 5, 15 and 30 minutes after the mains was pulled, then the median
// error of each way at each point, the largest change between two ticks of
// Ampelle's time under a steady load, and whether the targets are met.
//
//   bench_accuracy HISTORY_FILE
//
// The history file gives one trace (its last discharge, replayed from its
// per-minute draws) and, from the discharges before it, the typical draw
// that trace starts from. A time that cannot be shown counts as wrong by
// the whole true time.

#include "platform/history_store.h"
#include "platform/time_left_estimator.h"
#include "state/battery_history.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace ampelle;

namespace {

constexpr double kTick = 2;
constexpr double kPoints[] = {1, 5, 15, 30};
constexpr int kPointCount = 4;

// Numbers of their own, so the traces are the same on every system.
class Noise {
public:
    explicit Noise(std::uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15ull + 1)
    {}
    double uniform()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return double(m_state >> 11) / double(1ull << 53);
    }
    double normal()
    {
        const double u = std::max(uniform(), 1e-12);
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * uniform());
    }

private:
    std::uint64_t m_state;
};

// One tick of a trace: the draw the machine really had, what the battery
// told, and the seconds the machine slept before it.
struct Tick {
    double draw = 0;
    double reported = 0;
    double sleptBefore = 0;
    double drainedAsleep = 0;
};

struct Trace {
    std::string name;
    double content = 0; // Wh at unplugging
    double typical = 0; // the user's typical draw, W; 0 without history
    bool steady = false;
    bool drawKnown = true;
    std::vector<Tick> ticks; // until empty
};

// Ticks of a draw until the content is gone; report turns the true draw of
// a tick (and its index) into what the battery tells.
Trace makeTrace(std::string name, double content, double typical, bool steady, const std::function<double(int)> &draw,
    const std::function<double(int, double)> &report)
{
    Trace t{std::move(name), content, typical, steady, true, {}};
    double left = content;
    for (int i = 0; left > 0; ++i) {
        Tick k;
        k.draw = draw(i);
        k.reported = report(i, k.draw);
        left -= k.draw * kTick / 3600;
        t.ticks.push_back(k);
    }
    return t;
}

// The last discharge of the history, replayed from its minutes: the draw of
// each minute, with the jitter of two-second readings, on a battery of
// 52 Wh. Its typical draw comes from the samples before it.
Trace historyTrace(const std::vector<HistorySample> &samples, Noise &noise)
{
    std::size_t end = samples.size();
    while (end > 0 && samples[end - 1].acStatus != 0)
        --end;
    std::size_t begin = end;
    while (begin > 0 && samples[begin - 1].acStatus == 0)
        --begin;
    const BatteryHistory::Samples before(samples.begin(), samples.begin() + std::ptrdiff_t(begin));
    const double typical = BatteryHistory::typicalDrawOnBattery(before.begin(), before.end());
    std::vector<double> minutes;
    for (std::size_t i = begin; i < end; ++i)
        minutes.push_back(samples[i].watts > 0 ? samples[i].watts : 9.0);
    const double content = 52.0 * samples[begin].percent / 100;
    // Past the recorded stretch the machine draws as in its last half hour.
    double tail = 0;
    const std::size_t from = minutes.size() > 30 ? minutes.size() - 30 : 0;
    for (std::size_t i = from; i < minutes.size(); ++i)
        tail += minutes[i] / double(minutes.size() - from);
    return makeTrace(
        "from the recorded history", content, typical, false,
        [minutes, tail](int i) {
            const std::size_t minute = std::size_t(i * kTick / 60);
            return minute < minutes.size() ? minutes[minute] : tail;
        },
        [&noise](int i, double w) { return i < 5 ? 0.0 : w * (1 + 0.08 * noise.normal()); });
}

std::vector<Trace> traces(const std::vector<HistorySample> &history)
{
    std::vector<Trace> all;
    Noise noise(33);

    // Office work: 9 W wandering slowly, readings jittering by 10 %.
    {
        double wander = 0;
        all.push_back(makeTrace(
            "office, steady with jitter", 45, 10.4, true,
            [&](int) {
                wander = std::clamp(wander + 0.02 * noise.normal(), -1.0, 1.0);
                return 9 + wander;
            },
            [&](int, double w) { return w * (1 + 0.10 * noise.normal()); }));
    }
    // Browsing: a lighter, jumpier draw.
    all.push_back(makeTrace(
        "browsing, jumpy", 40, 6.2, true, [&](int) { return 7.0 * (1 + 0.15 * noise.normal()); },
        [&](int, double w) { return w * (1 + 0.05 * noise.normal()); }));
    // Readings of 0 for 20 s after the cable is pulled, then a few far too
    // low before the battery has measured its draw.
    all.push_back(makeTrace(
        "zeros after unplugging", 50, 9.5, false, [&](int) { return 11 * (1 + 0.08 * noise.normal()); },
        [](int i, double w) { return i < 10 ? 0.0
                                  : i < 14  ? 2.5
                                            : w; }));
    // A build now and then: 35 W for one to three minutes every five to ten.
    {
        int burstEnd = -1;
        int next = 90;
        all.push_back(makeTrace(
            "compile bursts", 50, 11, false,
            [&, burstEnd, next](int i) mutable {
                if (i == next) {
                    burstEnd = i + 30 + int(noise.uniform() * 60);
                    next = burstEnd + 150 + int(noise.uniform() * 150);
                }
                return (i < burstEnd ? 35.0 : 8.0) * (1 + 0.08 * noise.normal());
            },
            [&](int, double w) { return w * (1 + 0.04 * noise.normal()); }));
    }
    // A film after a few minutes of mail: 7 W, then 12 W with decoding
    // peaks of a second or two.
    all.push_back(makeTrace(
        "video", 45, 9, false,
        [&](int i) { return (i < 150 ? 7.0 : 12.0 + (noise.uniform() < 0.05 ? 10 : 0)) * (1 + 0.06 * noise.normal()); },
        [&](int, double w) { return w * (1 + 0.05 * noise.normal()); }));
    // The lid shut three minutes in, for forty minutes; after the resume
    // the battery reports a spike and then nothing for a few readings.
    {
        Trace t = makeTrace(
            "resume from sleep", 48, 9, false, [&](int) { return 10 * (1 + 0.08 * noise.normal()); },
            [&](int i, double w) { return i >= 90 && i < 93 ? 30.0
                                       : i >= 93 && i < 97  ? 0.0
                                                            : w; });
        t.ticks[90].sleptBefore = 40 * 60;
        t.ticks[90].drainedAsleep = 0.4;
        all.push_back(t);
    }
    // A battery that tells no draw, only its content.
    {
        Trace t = makeTrace(
            "unknown draw", 40, 9, false, [&](int) { return 9.5 * (1 + 0.08 * noise.normal()); },
            [](int, double) { return -1.0; });
        t.drawKnown = false;
        all.push_back(t);
    }
    if (!history.empty())
        all.push_back(historyTrace(history, noise));
    return all;
}

struct Result {
    double error[3][kPointCount]; // minutes: Ampelle, instant, average
    double largestJump = 0;       // Ampelle's, in percent
};

Result replay(const Trace &trace)
{
    Result r{};
    TimeLeftEstimator ampelle;
    ampelle.setTypicalDraw(trace.typical);
    double average = -1;
    double clock = 1000;
    // A minute on mains first: the estimator sees the cable pulled.
    for (int i = 0; i < 30; ++i, clock += kTick)
        ampelle.add({clock, false, trace.content, -1, true});

    // The true time to empty at each tick: the awake time until the
    // content, sleeps' drain included, is gone.
    std::size_t empty = 0;
    for (double left = trace.content; empty < trace.ticks.size() && left > 0; ++empty)
        left -= trace.ticks[empty].drainedAsleep + trace.ticks[empty].draw * kTick / 3600;

    double content = trace.content;
    double awake = 0;
    double lastShown = -1;

    int point = 0;
    for (std::size_t i = 0; i < empty; ++i) {
        const Tick &k = trace.ticks[i];
        clock += k.sleptBefore;
        content -= k.drainedAsleep;
        const double told = k.reported > 0 ? k.reported : 0;
        ampelle.add({clock, true, content, trace.drawKnown ? told : -1, true});
        if (told > 0)
            average = average < 0 ? told : average + (told - average) * kTick / 200;

        const double truth = double(empty - i) * kTick;
        const double shown[3] = {double(ampelle.seconds()), told > 0 ? content / told * 3600 : -1,
            average > 0 ? content / average * 3600 : -1};
        if (trace.steady && shown[0] > 0 && lastShown > 600)
            r.largestJump = std::max(r.largestJump, std::abs(shown[0] - lastShown) / lastShown * 100);
        lastShown = shown[0];

        if (point < kPointCount && awake >= kPoints[point] * 60) {
            for (int way = 0; way < 3; ++way)
                r.error[way][point] = (shown[way] > 0 ? std::abs(shown[way] - truth) : truth) / 60;
            ++point;
        }
        content -= k.draw * kTick / 3600;
        awake += kTick;
        clock += kTick;
    }
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<HistorySample> history;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_accuracy: cannot read %s\n", argv[1]);
            return 1;
        }
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (const std::optional<HistorySample> s = parseHistoryLine(line))
                history.push_back(*s);
        }
    }

    const char *ways[3] = {"Ampelle", "instant", "EMA 200 s"};
    std::printf("Absolute error of the time left, minutes, at 1 / 5 / 15 / 30 min after unplugging\n");
    std::printf("%-28s %7s   %-27s%-27s%-27s\n", "trace", "true", ways[0], ways[1], ways[2]);
    std::vector<double> perPoint[3][kPointCount];
    double largestJump = 0;
    for (const Trace &trace : traces(history)) {
        const Result r = replay(trace);
        std::printf("%-28s %4.0f m ", trace.name.c_str(), trace.ticks.size() * kTick / 60);
        for (int way = 0; way < 3; ++way) {
            std::printf(" ");
            for (int p = 0; p < kPointCount; ++p) {
                std::printf("%6.1f", r.error[way][p]);
                perPoint[way][p].push_back(r.error[way][p]);
            }
            std::printf("   ");
        }
        std::printf("\n");
        if (trace.steady)
            largestJump = std::max(largestJump, r.largestJump);
    }

    std::printf("%-28s %7s ", "median", "");
    bool half = true;
    bool noWorse = true;
    double medians[3][kPointCount];
    for (int way = 0; way < 3; ++way) {
        std::printf(" ");
        for (int p = 0; p < kPointCount; ++p) {
            medians[way][p] = median(perPoint[way][p]);
            std::printf("%6.1f", medians[way][p]);
        }
        std::printf("   ");
    }
    std::printf("\n");
    for (int p = 0; p < kPointCount; ++p) {
        half = half && medians[0][p] <= medians[1][p] / 2;
        noWorse = noWorse && medians[0][p] <= medians[2][p];
    }
    std::printf("largest change between ticks under a steady load: %.2f %%\n", largestJump);
    std::printf("target: median at most half the instant figure's at every point: %s\n", half ? "met" : "NOT met");
    std::printf("target: median no larger than the 200 s average's at every point: %s\n", noWorse ? "met" : "NOT met");
    std::printf("target: largest change between ticks under a steady load below 5 %%: %s\n",
        largestJump < 5 ? "met" : "NOT met");
    return 0;
}
