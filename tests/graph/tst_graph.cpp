#include "forms/form_holder.h"
#include "graph/battery_graph.h"
#include "graph/frmGraph.h"
#include "state/battery_history.h"
#include "support/captured_stderr.h"
#ifndef _WIN32
#include "support/full_disk.h"
#endif
#include "support/test_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

using namespace ampelle;

namespace {

// Seconds since the epoch, on a whole hour in UTC. Fixtures count back from this fixed instant and
// not from the real clock, so the samples and the values expected from them are the same on each
// run.
constexpr qint64 kEnd = 1766390400;
constexpr qint64 kHour = 3600;

// Six hours: two on battery from 100 % to 60 % drawing 10 W, an hour
// without record, an hour on mains from 60 % to 80 %, and two hours on
// battery from 80 % to 40 % drawing 8 W.
void recordFixture(BatteryHistory &history)
{
    // Appends a sample a minute, with the charge running linearly between the two ends. The end
    // time is left out: the first stretch stops a minute early, at 100 - 40 * 7140 / 7200 = 60.33,
    // rounded to 60. Halfway, at kEnd - 5 h, it gives 100 - 40 * 3600 / 7200 = 80, the value two
    // tests look for.
    const auto stretch = [&](qint64 from, qint64 to, int ac, double pctFrom, double pctTo, double watts) {
        for (qint64 t = from; t < to; t += 60) {
            const double pct = pctFrom + (pctTo - pctFrom) * double(t - from) / double(to - from);
            history.append({t, int(std::lround(pct)), ac, watts});
        }
    };
    stretch(kEnd - 6 * kHour, kEnd - 4 * kHour, 0, 100, 60, 10);
    stretch(kEnd - 3 * kHour, kEnd - 2 * kHour, 1, 60, 80, HistorySample::kUnknownDraw);
    // stretch leaves its end out, so one second is added to get a sample at kEnd itself. Its
    // charge, 80 - 40 * 7200 / 7201, rounds to the 40 % that the window must give as its latest
    // reading.
    stretch(kEnd - 2 * kHour, kEnd + 1, 0, 80, 40, 8);
}

// Fixed colours keep the expected pixels independent of the desktop's theme. The checks below
// count on a white base and a pure blue highlight.
QPalette fixedPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0, 0, 255));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Window, QColor(230, 230, 230));
    p.setColor(QPalette::WindowText, Qt::black);
    return p;
}

// Pure blue at coverage a over white leaves red at 255 * (1 - a), so the limit of 120 asks for
// slightly more than half coverage. Faint edges of the line do not count, nor does the mains
// shade, whose red is 191.
bool isLine(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 120 && qGreen(c) < 120;
}

bool nearColour(QRgb c, QColor want)
{
    return std::abs(qRed(c) - want.red()) <= 2 && std::abs(qGreen(c) - want.green()) <= 2
        && std::abs(qBlue(c) - want.blue()) <= 2;
}

// The rows of a test run at scale factors 1 and 2.
void scaleRows()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("scale 1") << qreal(1);
    QTest::newRow("scale 2") << qreal(2);
}

} // namespace

class TestGraph : public QObject {
    Q_OBJECT

private slots:
    void pixels_data() { scaleRows(); }

    void pixels()
    {
        QFETCH(qreal, scale);
        test::TestEnvironment env;
        recordFixture(*env.g.history);
        BatteryGraph graph(*env.g.history);
        graph.setPalette(fixedPalette());
        graph.resize(600, 300);
        graph.setSpan(6 * kHour);
        graph.setEnd(kEnd);

        QImage image((QSizeF(graph.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        graph.render(&image);
        const QRectF plot = graph.plotArea();
        const auto px
            = [&](qreal x, qreal y) { return image.pixel(int(std::floor(x * scale)), int(std::floor(y * scale))); };
        // The rows of the plot, in device pixels, at a logical x.
        const auto column = [&](qint64 time) {
            QList<QPair<qreal, QRgb>> rows;
            const int x = int(std::floor(graph.xOf(time) * scale));
            for (int y = int(std::ceil(plot.top() * scale)) + 1; y < int(plot.bottom() * scale) - 1; ++y)
                rows.append({y / scale, image.pixel(x, y)});
            return rows;
        };

        // Five hours back the battery stood at 80 %: the line crosses there.
        QList<qreal> lineRows;
        for (const auto &[y, c] : column(kEnd - 5 * kHour)) {
            if (isLine(c))
                lineRows << y;
        }
        QVERIFY2(!lineRows.isEmpty(), "no line in the column");
        const qreal mean = std::accumulate(lineRows.begin(), lineRows.end(), 0.0) / lineRows.size();
        QVERIFY2(std::abs(mean - graph.yOf(80)) <= 1.5,
            qPrintable(QStringLiteral("line at %1, 80 % at %2").arg(mean).arg(graph.yOf(80))));
        QVERIFY(lineRows.last() - lineRows.first() <= 4);

        // On mains the plot is shaded, on battery it is not.
        const QColor shade(191, 191, 255);
        QVERIFY(nearColour(px(graph.xOf(kEnd - 150 * 60), graph.yOf(10)), shade));
        QVERIFY(nearColour(px(graph.xOf(kEnd - 150 * 60), graph.yOf(90)), shade));
        QVERIFY(nearColour(px(graph.xOf(kEnd - 5 * kHour + 10 * 60), graph.yOf(10)), Qt::white));

        // In the hour without record: no line, no shade, only the grid.
        const QColor grid(217, 217, 217);
        for (qint64 t : {kEnd - 4 * kHour + 5 * 60, kEnd - 210 * 60, kEnd - 3 * kHour - 5 * 60}) {
            for (const auto &[y, c] : column(t)) {
                QVERIFY2(nearColour(c, Qt::white) || nearColour(c, grid),
                    qPrintable(QStringLiteral("pixel %1 at y %2 in the gap").arg(QColor(c).name()).arg(y)));
            }
        }
    }

    // A window that is not the active one draws as the active one does: the
    // Windows style makes the inactive highlight the colour of the window,
    // which would take the line and the mains band with it.
    void inactiveWindowKeepsTheLineAndTheBand()
    {
        test::TestEnvironment env;
        recordFixture(*env.g.history);
        BatteryGraph graph(*env.g.history);
        QPalette palette = fixedPalette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Window));
        palette.setColor(QPalette::Inactive, QPalette::Base, palette.color(QPalette::Window));
        graph.setPalette(palette);
        graph.resize(600, 300);
        graph.setSpan(6 * kHour);
        graph.setEnd(kEnd);
        QWidget other;
        graph.show();
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(other.isActiveWindow());
        QVERIFY(!graph.isActiveWindow());

        const QImage image = graph.grab().toImage();
        const QRectF plot = graph.plotArea();
        int linePixels = 0;
        const int x = int(graph.xOf(kEnd - 5 * kHour));
        for (int y = int(plot.top()) + 1; y < int(plot.bottom()) - 1; ++y)
            linePixels += isLine(image.pixel(x, y));
        QVERIFY2(linePixels > 0, "no line in the column");
        QVERIFY(nearColour(image.pixel(int(graph.xOf(kEnd - 150 * 60)), int(graph.yOf(10))), QColor(191, 191, 255)));
        QVERIFY(nearColour(image.pixel(int(graph.xOf(kEnd - 5 * kHour + 10 * 60)), int(graph.yOf(10))), Qt::white));
    }

    void valueUnderThePointer()
    {
        test::TestEnvironment env;
        env.clock.now = kEnd;
        recordFixture(*env.g.history);
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        frmGraph &window = *holder.get();
        window.cboSpan->setCurrentIndex(1); // 6 hours
        window.resize(700, 420);
        window.Show();
        QVERIFY(window.lblLatest->text().contains(QStringLiteral("40 %, on battery, 8.0 W")));

        BatteryGraph *graph = window.graph;
        // Aims by time: xOf gives the place, and the height is the same for each probe. sendEvent
        // delivers the move before it returns, so the label can be read without running the event
        // loop.
        const auto pointAt = [&](qint64 time) {
            QMouseEvent move(QEvent::MouseMove, QPointF(graph->xOf(time), graph->yOf(50)),
                graph->mapToGlobal(QPointF(graph->xOf(time), graph->yOf(50))), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
            QCoreApplication::sendEvent(graph, &move);
            return window.lblPointer->text();
        };
        QVERIFY2(pointAt(kEnd - 5 * kHour).endsWith(QStringLiteral(": 80 %, on battery, 10.0 W")),
            qPrintable(window.lblPointer->text()));
        // Halfway through the mains stretch: 60 + 20 * 1800 / 3600 = 70. That stretch was recorded
        // with kUnknownDraw, so no watts may follow. Comparing the end of the text leaves open
        // what stands before the colon.
        QVERIFY(pointAt(kEnd - 150 * 60).endsWith(QStringLiteral(": 70 %, on mains")));
        QVERIFY(pointAt(kEnd - 210 * 60).endsWith(QStringLiteral(": not recorded")));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(graph, &leave);
        QVERIFY(window.lblPointer->text().isEmpty());
    }

    void newSamplesMoveTheGraphOn()
    {
        test::TestEnvironment env;
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        frmGraph &window = *holder.get();
        QCOMPARE(window.lblLatest->text(), QStringLiteral("Nothing recorded yet"));
        // The clock is moved before the sample goes in, because the window reacts while append
        // runs: its end and its label are checked straight afterwards, with no event loop in
        // between.
        env.clock.now = kEnd + 60;
        env.g.history->append({kEnd + 60, 33, 1, HistorySample::kUnknownDraw});
        QCOMPARE(window.graph->end(), kEnd + 60);
        QVERIFY(window.lblLatest->text().endsWith(QStringLiteral(": 33 %, on mains")));
        // A clock set back: the graph follows it, and tells the sample
        // taken then, not the later one.
        env.clock.now = kEnd - 3600;
        // This sample is 3660 seconds older than the one appended before it, so the history
        // receives times out of order. Choosing the latest by time would still give 33 %; the last
        // one appended gives 34 %.
        env.g.history->append({kEnd - 3600, 34, 0, HistorySample::kUnknownDraw});
        QCOMPARE(window.graph->end(), kEnd - 3600);
        QVERIFY(window.lblLatest->text().endsWith(QStringLiteral(": 34 %, on battery")));
    }

    void placeSizeAndSpanAreRemembered()
    {
        test::TestEnvironment env;
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        holder->Show();
        // Counted from the corner of the available area, since panels or the arrangement of
        // screens can put that corner somewhere other than 0, 0.
        const QPoint place = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 50);
        holder->resize(720, 430);
        holder->move(place);
        // Index 3 is the 7 days, saved as 7 * 24 * 3600 = 604800. The setting holds seconds and
        // not the index, so its meaning does not hang on the order of the list.
        holder->cboSpan->setCurrentIndex(3);
        holder->Unload();
        QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Width", {}), QStringLiteral("720"));
        QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Span", {}), QStringLiteral("604800"));

        holder->Show();
        QCOMPARE(holder->size(), QSize(720, 430));
        QCOMPARE(holder->pos(), place);
        QCOMPARE(holder->cboSpan->currentText(), QStringLiteral("7 days"));
        QCOMPARE(holder->graph->span(), 7 * 24 * kHour);
        holder->Unload();
    }

    // The place is kept as the window's inside, the frame left out, and put
    // back as the inside: closed and opened again, time after time, the
    // window stands where it stood, frame and all (the offscreen windows
    // have a frame of a few pixels).
    void reopensWhereItWasClosed()
    {
        test::TestEnvironment env;
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        holder->Show();
        const QRect inside(
            QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(60, 70), QSize(700, 420));
        holder->setGeometry(inside);
        const QRect frame = holder->frameGeometry();
        QVERIFY2(frame.topLeft() != inside.topLeft(), "the windows have no frame to tell from their inside");
        for (int reopening = 1; reopening <= 3; ++reopening) {
            holder->Unload();
            QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Left", {}), QString::number(inside.x()));
            QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Top", {}), QString::number(inside.y()));
            QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Width", {}), QString::number(inside.width()));
            QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Height", {}), QString::number(inside.height()));
            holder->Show();
            QCOMPARE(env.screen.placements(holder.get()), QList<QRect>{inside});
            QCOMPARE(holder->geometry(), inside);
            QCOMPARE(holder->frameGeometry(), frame);
        }
    }

    // Wherever the saved place lies, the window opens whole on a screen: a
    // place no screen shows any more (a monitor unplugged since) is not taken
    // back, one partly beyond a screen's edge is moved in.
    void opensOnAScreen_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("keptWhereItWas");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The area enclosing all screens. The four rows that lie off every screen are placed
        // beyond it, which keeps them off whatever the arrangement: a window at all.left() - 5000
        // and 720 wide still ends 4280 pixels short of it.
        QRect all;
        for (const QScreen *s : QGuiApplication::screens())
            all |= s->availableGeometry();
        // The one place expected back unchanged. It needs a primary screen with at least 760 x 480
        // available: 40 + 720 across and 50 + 430 down.
        QTest::newRow("on the screen") << QRect(screen.topLeft() + QPoint(40, 50), QSize(720, 430)) << true;
        QTest::newRow("far left of every screen") << QRect(all.left() - 5000, screen.top() + 50, 720, 430) << false;
        QTest::newRow("far right of every screen") << QRect(all.right() + 2000, screen.top() + 50, 720, 430) << false;
        QTest::newRow("below every screen") << QRect(screen.left() + 40, all.bottom() + 3000, 720, 430) << false;
        QTest::newRow("above every screen") << QRect(screen.left() + 40, all.top() - 3000, 720, 430) << false;
        // QRect::right() is left + width - 1. On a screen covering 0 to 1919 the window would
        // start at 1909, with 11 of its 720 columns showing.
        QTest::newRow("a sliver on the right edge") << QRect(screen.right() - 10, screen.top() + 50, 720, 430) << false;
        QTest::newRow("larger than the screen") << QRect(screen.topLeft(), screen.size() + QSize(800, 600)) << false;
        QTest::newRow("a size too small") << QRect(screen.topLeft() + QPoint(40, 50), QSize(5, 5)) << false;
    }

    void opensOnAScreen()
    {
        QFETCH(QRect, saved);
        QFETCH(bool, keptWhereItWas);
        test::TestEnvironment env;
        env.settings.SaveSetting("Ampelle", "Graph", "Left", QString::number(saved.x()));
        env.settings.SaveSetting("Ampelle", "Graph", "Top", QString::number(saved.y()));
        env.settings.SaveSetting("Ampelle", "Graph", "Width", QString::number(saved.width()));
        env.settings.SaveSetting("Ampelle", "Graph", "Height", QString::number(saved.height()));
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        holder->Show();
        // The place asked for the window's inside.
        QCOMPARE(env.screen.placements(holder.get()).size(), 1);
        const QRect place = env.screen.placements(holder.get()).last();
        QCOMPARE(place == saved, keptWhereItWas);
        const auto screens = QGuiApplication::screens();
        QVERIFY2(std::any_of(screens.begin(), screens.end(),
                     [&](const QScreen *s) { return s->availableGeometry().contains(place); }),
            qPrintable(QStringLiteral("at %1, %2, %3 x %4")
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())));
    }

    // With no span saved, the window opens on the shortest that shows the
    // whole history.
    void firstSpanShowsTheWholeHistory_data()
    {
        QTest::addColumn<qint64>("recorded");
        QTest::addColumn<QString>("span");
        // -1 means no sample at all; 0 would already record one, at kEnd.
        QTest::newRow("nothing yet") << qint64(-1) << QStringLiteral("1 hour");
        QTest::newRow("a few minutes") << qint64(5 * 60) << QStringLiteral("1 hour");
        // The limit belongs to the shorter span: 3600 seconds still fit 1 hour. Three hours do
        // not, and get 6; twelve exceed 6 and get 24.
        QTest::newRow("exactly an hour") << kHour << QStringLiteral("1 hour");
        QTest::newRow("three hours") << 3 * kHour << QStringLiteral("6 hours");
        QTest::newRow("half a day") << 12 * kHour << QStringLiteral("24 hours");
        QTest::newRow("two days") << 48 * kHour << QStringLiteral("7 days");
    }

    void firstSpanShowsTheWholeHistory()
    {
        QFETCH(qint64, recorded);
        QFETCH(QString, span);
        test::TestEnvironment env;
        env.clock.now = kEnd;
        for (qint64 t = kEnd - recorded; recorded >= 0 && t <= kEnd; t += 60)
            env.g.history->append({t, 50, 0, HistorySample::kUnknownDraw});
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        holder->Show();
        QCOMPARE(holder->cboSpan->currentText(), span);
        // A saved span is taken back whatever the history.
        holder->cboSpan->setCurrentIndex(2);
        holder->Unload();
        holder->Show();
        QCOMPARE(holder->cboSpan->currentText(), QStringLiteral("24 hours"));
    }

#ifndef _WIN32 // a full disk for one process is Linux's file-size limit
    void aPlaceThatCannotBeSavedIsTold()
    {
        test::TestEnvironment env;
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        holder->Show();
        test::CapturedStderr err;
        {
            test::FullDisk full;
            holder->Unload();
        }
        QVERIFY2(
            err.text().contains("ampelle: the settings store cannot be written; the line graph's place is not saved"),
            err.text().constData());
        test::CapturedStderr quiet;
        holder->Show();
        holder->Unload();
        QCOMPARE(quiet.text(), QByteArray());
    }
#endif

    // The read-out under the pointer tells the nearer of the two samples
    // around it: the charge there, and on battery until the plug-in's.
    void readOutTakesTheNearerSample_data()
    {
        // In seconds from kEnd the samples lie at -600, -540, -480 and -360. A pointer at -585 is
        // 15 s from the first and 45 s from the second, hence 50 %. One at -498 is 18 s before the
        // plug-in and 42 s after the last sample on battery, hence on mains. Both of those
        // neighbours hold 49 %, so there the power source alone tells them apart.
        QTest::addColumn<qint64>("pointer");
        QTest::addColumn<QString>("told");
        // On battery at -10 and -9 minutes, plugged in at -8.
        QTest::newRow("nearer the first") << kEnd - 10 * 60 + 15 << QStringLiteral("50 %, on battery");
        QTest::newRow("nearer the second") << kEnd - 9 * 60 - 15 << QStringLiteral("49 %, on battery");
        QTest::newRow("just after the last on battery") << kEnd - 9 * 60 + 18 << QStringLiteral("49 %, on battery");
        QTest::newRow("just before the plug-in") << kEnd - 8 * 60 - 18 << QStringLiteral("49 %, on mains");
        QTest::newRow("after the plug-in") << kEnd - 6 * 60 - 20 << QStringLiteral("52 %, on mains");
    }

    void readOutTakesTheNearerSample()
    {
        QFETCH(qint64, pointer);
        QFETCH(QString, told);
        test::TestEnvironment env;
        env.clock.now = kEnd;
        env.g.history->append({kEnd - 10 * 60, 50, 0, HistorySample::kUnknownDraw});
        env.g.history->append({kEnd - 9 * 60, 49, 0, HistorySample::kUnknownDraw});
        env.g.history->append({kEnd - 8 * 60, 49, 1, HistorySample::kUnknownDraw});
        env.g.history->append({kEnd - 6 * 60, 52, 1, HistorySample::kUnknownDraw});
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        frmGraph &window = *holder.get();
        window.cboSpan->setCurrentIndex(0); // 1 hour
        window.resize(700, 420);
        window.Show();
        BatteryGraph *graph = window.graph;
        const QPointF at(graph->xOf(pointer), graph->yOf(50));
        QMouseEvent move(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &move);
        // The pixel's time is within a few seconds of the one aimed at.
        QVERIFY(std::abs(graph->timeAt(at.x()) - pointer) <= 6);
        // The times aimed at keep at least 12 s from the midpoint between two samples (-522
        // against -510), so an error of up to 6 s cannot change which one is nearer.
        QVERIFY2(window.lblPointer->text().endsWith(told), qPrintable(window.lblPointer->text()));
    }

    // Thinned to a few points a pixel column, or drawn as a bar a column, a
    // line covers the same pixels as through every sample: no dip or peak of
    // a column disappears.
    void thinningKeepsEveryColumnsLowestAndHighest_data()
    {
        scaleRows();
    }

    void thinningKeepsEveryColumnsLowestAndHighest()
    {
        QFETCH(qreal, scale);
        // A week a minute apart across 600 pixels: a slow walk, with lone
        // dips and peaks of one sample each.
        const QSize size(600, 300);
        std::vector<QPointF> points;
        double y = 150;
        quint32 seed = 12345;
        // The fixed seed gives the same walk on each run, and the unsigned product simply wraps at
        // 32 bits. The top four bits are 0 to 15, so a step lies between -7.5 * 0.4 = -3 and 3.
        for (int i = 0; i < 10080; ++i) {
            seed = seed * 1664525u + 1013904223u;
            y = std::clamp(y + (int(seed >> 28) - 7.5) * 0.4, 20.0, 280.0);
            // True for i = 500, 1497 and so on, ten times in all. 997 is odd, so even and odd i
            // alternate, and with them peaks at 5 and dips at 295. Both lie outside the walk's 20
            // to 280, so a lost spike changes the reach of its column.
            const bool spike = i % 997 == 500;
            points.emplace_back(5 + 590.0 * i / 10079, spike ? (i % 2 ? 295.0 : 5.0) : y);
        }
        // The second argument is the width of one device pixel in logical units: 1, or 0.5 at
        // scale 2. At most four points a column makes 2400 or 4800, both below half of the 10080
        // samples.
        const std::vector<QPointF> thinned = BatteryGraph::thinned(points, 1 / scale);
        QVERIFY(thinned.size() <= std::size_t(4 * 600 * scale));
        QVERIFY(thinned.size() < points.size() / 2);

        const auto draw = [&](const std::vector<QPointF> &line) {
            QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            QPainter p(&image);
            // A pen of width 0 is cosmetic: one device pixel wide at either scale. Without
            // antialiasing the pixels are black or white, which extent relies on.
            p.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
            // Segment by segment: a polyline's pixels also depend on where
            // its previous segment ended.
            for (std::size_t i = 1; i < line.size(); ++i)
                p.drawLine(line[i - 1], line[i]);
            return image;
        };
        const QImage full = draw(points), thin = draw(thinned);
        // In every column the thinned points reach exactly as high and as
        // low as all of them.
        const auto reach = [&](const std::vector<QPointF> &line) {
            std::map<int, std::pair<qreal, qreal>> columns;
            for (const QPointF &pt : line) {
                // A new column starts with this point as both its ends; for a known one
                // try_emplace changes nothing, and the next line widens the pair. The maps are
                // compared exactly, so thinning has to pass on original y values and not averages.
                auto [it, added] = columns.try_emplace(int(std::floor(pt.x() * scale)), pt.y(), pt.y());
                it->second = {std::min(it->second.first, pt.y()), std::max(it->second.second, pt.y())};
            }
            return columns;
        };
        QVERIFY(reach(thinned) == reach(points));

        // Drawn, they light the same rows of each pixel column, but for the
        // rasterizer's steps: a long segment may step its last rows into the
        // next column where short ones did not.
        const auto extent = [](const QImage &image, int x) {
            int top = -1, bottom = -1;
            for (int row = 0; row < image.height(); ++row) {
                if (qRed(image.pixel(x, row)) < 128) {
                    if (top < 0)
                        top = row;
                    bottom = row;
                }
            }
            return std::pair{top, bottom};
        };
        // Two logical pixels, thus 2 or 4 device rows. Whether a column is empty is compared
        // separately below, because an empty one gives -1 and would pass as close to a line in row
        // 1.
        const int within = int(2 * scale);
        for (int x = 0; x < full.width(); ++x) {
            const auto [fullTop, fullBottom] = extent(full, x);
            const auto [thinTop, thinBottom] = extent(thin, x);
            QVERIFY2((fullTop < 0) == (thinTop < 0) && std::abs(fullTop - thinTop) <= within
                    && std::abs(fullBottom - thinBottom) <= within,
                qPrintable(QStringLiteral("column %1: rows %2..%3 drawn whole, %4..%5 thinned")
                               .arg(x)
                               .arg(fullTop)
                               .arg(fullBottom)
                               .arg(thinTop)
                               .arg(thinBottom)));
        }

        // So dense, the line is drawn as a bar a column: each covers what
        // the line through every point lights in its column, and reaches no
        // further than that line does there and in the columns beside it.
        QImage bars(full.size(), QImage::Format_RGB32);
        bars.setDevicePixelRatio(scale);
        bars.fill(Qt::white);
        {
            QPainter p(&bars);
            // A bar over a flat stretch may have no height, and filling it would paint nothing.
            // Half a device pixel above and below gives it the thickness of the pen used in draw.
            for (const QRectF &bar : BatteryGraph::band(thinned, 1 / scale, 0))
                p.fillRect(bar.adjusted(0, -0.5 / scale, 0, 0.5 / scale), Qt::black);
        }
        // The outermost columns are left out because both neighbours are read.
        for (int x = 1; x + 1 < full.width(); ++x) {
            const auto [fullTop, fullBottom] = extent(full, x);
            const auto [barTop, barBottom] = extent(bars, x);
            if (fullTop < 0)
                continue;
            int highest = fullTop, lowest = fullBottom;
            for (int beside : {x - 1, x + 1}) {
                const auto [top, bottom] = extent(full, beside);
                // An empty neighbour is skipped: its top of -1 would become the highest row and
                // lift the upper limit altogether.
                if (top >= 0) {
                    highest = std::min(highest, top);
                    lowest = std::max(lowest, bottom);
                }
            }
            // Rows count downwards, so the smaller number is the higher. The first two conditions
            // reject a bar that is too short, the last two one that reaches too far.
            QVERIFY2(barTop <= fullTop + within && barBottom >= fullBottom - within && barTop >= highest - within
                    && barBottom <= lowest + within,
                qPrintable(QStringLiteral("column %1: rows %2..%3 drawn whole, %4..%5 as a bar")
                               .arg(x)
                               .arg(fullTop)
                               .arg(fullBottom)
                               .arg(barTop)
                               .arg(barBottom)));
        }
    }

    // The draw's scale ends at 1, 2 or 5 times a power of ten, the least
    // that holds the largest draw in the span (and no less than 1 W): a
    // largest draw of exactly such a value is its own scale's top.
    void drawScaleHoldsTheLargestDraw_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("top");
        QTest::newRow("no draw at all") << 0.0 << 1.0;
        QTest::newRow("half a watt") << 0.5 << 1.0;
        QTest::newRow("exactly 1 W") << 1.0 << 1.0;
        QTest::newRow("just over 1 W") << 1.01 << 2.0;
        QTest::newRow("exactly 2 W") << 2.0 << 2.0;
        QTest::newRow("just over 2 W") << 2.01 << 5.0;
        QTest::newRow("exactly 5 W") << 5.0 << 5.0;
        QTest::newRow("just over 5 W") << 5.01 << 10.0;
        QTest::newRow("just under 10 W") << 9.99 << 10.0;
        QTest::newRow("exactly 10 W") << 10.0 << 10.0;
        QTest::newRow("just over 10 W") << 10.01 << 20.0;
        QTest::newRow("exactly 50 W") << 50.0 << 50.0;
    }

    void drawScaleHoldsTheLargestDraw()
    {
        QFETCH(double, largest);
        QFETCH(double, top);
        test::TestEnvironment env;
        for (qint64 t = kEnd - kHour; t <= kEnd; t += 60)
            env.g.history->append({t, 50, 0, t == kEnd - kHour / 2 ? largest : largest / 4});
        BatteryGraph graph(*env.g.history);
        graph.resize(680, 400);
        graph.setSpan(kHour);
        graph.setEnd(kEnd);
        QStringList scale;
        for (const BatteryGraph::Label &label : graph.labels()) {
            if (label.text.endsWith(QStringLiteral(" W")))
                scale << label.text;
        }
        const QLocale locale;
        QCOMPARE(scale,
            QStringList({QStringLiteral("0 W"), locale.toString(top / 2, 'g', 3) + QStringLiteral(" W"),
                locale.toString(top, 'g', 3) + QStringLiteral(" W")}));
    }

    // No text around the plot is cut off or drawn over another, whatever the
    // span, the size, the time of day at the right edge, or the draw's scale.
    void labelsStayWhole_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<double>("watts");
        // Local time, so the right edge falls just after or just before a midnight in whatever
        // zone the test runs. With three ends, three sizes and three draws, each span yields 27
        // rows.
        const QDateTime midnight(QDate(2025, 12, 22), QTime(0, 0));
        const struct {
            const char *name;
            qint64 end;
        } ends[] = {{"just after midnight", midnight.toSecsSinceEpoch() + 60},
            {"in the morning", midnight.toSecsSinceEpoch() + 8 * kHour},
            {"just before midnight", midnight.toSecsSinceEpoch() + 24 * kHour - 60}};
        const QSize sizes[] = {QSize(320, 180), QSize(680, 400), QSize(1400, 300)};
        for (qint64 span : frmGraph::kSpans) {
            for (const QSize &size : sizes) {
                for (const auto &end : ends) {
                    for (double watts : {-1.0, 8.0, 120.0})
                        QTest::addRow("%llds, %dx%d, %s, %g W", span, size.width(), size.height(), end.name, watts)
                            << span << size << end.end << watts;
                }
            }
        }
    }

    void labelsStayWhole()
    {
        QFETCH(qint64, span);
        QFETCH(QSize, size);
        QFETCH(qint64, end);
        QFETCH(double, watts);
        test::TestEnvironment env;
        // A sample a minute for short spans, about 500 samples for long ones: 3600 / 500 is 7,
        // raised to 60, while 604800 / 500 gives a step of 1209 seconds.
        for (qint64 t = end - span; t <= end; t += std::max<qint64>(60, span / 500))
            env.g.history->append({t, 50, 0, watts});
        BatteryGraph graph(*env.g.history);
        graph.resize(size);
        graph.setSpan(span);
        graph.setEnd(end);
        const std::vector<BatteryGraph::Label> labels = graph.labels();
        int times = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QRectF &r = labels[i].rect;
            QVERIFY2(QRectF(graph.rect()).contains(r), qPrintable(labels[i].text + QStringLiteral(" is cut off")));
            // Comparing with the earlier labels alone covers each pair once. Rectangles that
            // merely touch do not intersect.
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!r.intersects(labels[j].rect),
                    qPrintable(labels[i].text + QStringLiteral(" is over ") + labels[j].text));
            // Labels that start below the plot are counted as times.
            if (r.top() > graph.plotArea().bottom() + 1)
                ++times;
        }
        QVERIFY2(times >= 2, "fewer than two times are labelled");
        // A negative draw must leave the watt scale without labels; otherwise exactly three are
        // expected, whether the draw is 8 or 120.
        QCOMPARE(std::count_if(labels.begin(), labels.end(), [](const auto &l) { return l.text.endsWith(" W"); }),
            watts < 0 ? 0 : 3);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after it.
QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
