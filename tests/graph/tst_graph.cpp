#include "forms/form_holder.h"
#include "graph/battery_graph.h"
#include "graph/frmGraph.h"
#include "state/battery_history.h"
#include "support/test_platform.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numeric>

using namespace ampelle;

namespace {

constexpr qint64 kEnd = 1766390400;
constexpr qint64 kHour = 3600;

// Six hours: two on battery from 100 % to 60 % drawing 10 W, an hour
// without record, an hour on mains from 60 % to 80 %, and two hours on
// battery from 80 % to 40 % drawing 8 W.
void recordFixture(BatteryHistory &history)
{
    const auto stretch = [&](qint64 from, qint64 to, int ac, double pctFrom, double pctTo, double watts) {
        for (qint64 t = from; t < to; t += 60) {
            const double pct = pctFrom + (pctTo - pctFrom) * double(t - from) / double(to - from);
            history.append({t, int(std::lround(pct)), ac, watts});
        }
    };
    stretch(kEnd - 6 * kHour, kEnd - 4 * kHour, 0, 100, 60, 10);
    stretch(kEnd - 3 * kHour, kEnd - 2 * kHour, 1, 60, 80, HistorySample::kUnknownDraw);
    stretch(kEnd - 2 * kHour, kEnd + 1, 0, 80, 40, 8);
}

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

bool isLine(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 120 && qGreen(c) < 120;
}

bool near(QRgb c, QColor want)
{
    return std::abs(qRed(c) - want.red()) <= 2 && std::abs(qGreen(c) - want.green()) <= 2
        && std::abs(qBlue(c) - want.blue()) <= 2;
}

} // namespace

class TestGraph : public QObject {
    Q_OBJECT

private slots:
    void pixels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << qreal(1);
        QTest::newRow("scale 2") << qreal(2);
    }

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
        QVERIFY(near(px(graph.xOf(kEnd - 150 * 60), graph.yOf(10)), shade));
        QVERIFY(near(px(graph.xOf(kEnd - 150 * 60), graph.yOf(90)), shade));
        QVERIFY(near(px(graph.xOf(kEnd - 5 * kHour + 10 * 60), graph.yOf(10)), Qt::white));

        // In the hour without record: no line, no shade, only the grid.
        const QColor grid(217, 217, 217);
        for (qint64 t : {kEnd - 4 * kHour + 5 * 60, kEnd - 210 * 60, kEnd - 3 * kHour - 5 * 60}) {
            for (const auto &[y, c] : column(t)) {
                QVERIFY2(near(c, Qt::white) || near(c, grid),
                    qPrintable(QStringLiteral("pixel %1 at y %2 in the gap").arg(QColor(c).name()).arg(y)));
            }
        }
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
        const auto pointAt = [&](qint64 time) {
            QMouseEvent move(QEvent::MouseMove, QPointF(graph->xOf(time), graph->yOf(50)),
                graph->mapToGlobal(QPointF(graph->xOf(time), graph->yOf(50))), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
            QCoreApplication::sendEvent(graph, &move);
            return window.lblPointer->text();
        };
        QVERIFY2(pointAt(kEnd - 5 * kHour).endsWith(QStringLiteral(": 80 %, on battery, 10.0 W")),
            qPrintable(window.lblPointer->text()));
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
        env.clock.now = kEnd + 60;
        env.g.history->append({kEnd + 60, 33, 1, HistorySample::kUnknownDraw});
        QCOMPARE(window.graph->end(), kEnd + 60);
        QVERIFY(window.lblLatest->text().endsWith(QStringLiteral(": 33 %, on mains")));
    }

    void placeSizeAndSpanAreRemembered()
    {
        test::TestEnvironment env;
        FormHolder<frmGraph> holder([&] { return new frmGraph(env.g); });
        holder->Show();
        QCOMPARE(holder->cboSpan->currentText(), QStringLiteral("24 hours"));
        holder->resize(720, 430);
        holder->move(40, 50);
        holder->cboSpan->setCurrentIndex(3);
        holder->Unload();
        QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Width", {}), QStringLiteral("720"));
        QCOMPARE(env.settings.GetSetting("Ampelle", "Graph", "Span", {}), QStringLiteral("604800"));

        holder->Show();
        QCOMPARE(holder->size(), QSize(720, 430));
        QCOMPARE(holder->pos(), QPoint(40, 50));
        QCOMPARE(holder->cboSpan->currentText(), QStringLiteral("7 days"));
        QCOMPARE(holder->graph->span(), 7 * 24 * kHour);
        holder->Unload();

        // A place no screen shows any more is not taken back.
        env.settings.SaveSetting("Ampelle", "Graph", "Left", "-5000");
        holder->Show();
        QVERIFY(holder->pos() != QPoint(-5000, 50));
        QVERIFY(holder->isVisible());
    }
};

QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
