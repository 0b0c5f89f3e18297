#include "graph/battery_graph.h"
#include "graph/discharge_table.h"
#include "graph/frmGraph.h"
#include "graph/health_graph.h"
#include "state/battery_history.h"
#include "state/globals.h"
#include "state/health_record.h"
#include "support/fake_history.h"
#include "support/test_platform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace ampelle;

namespace {

// `count` days from `first`, wearing `perYear` points a year from `at` with
// a little scatter.
std::vector<HealthDay> wearing(int count, QDate first = QDate(2025, 3, 1), double at = 97, double perYear = 5)
{
    std::vector<HealthDay> days;
    for (int i = 0; i < count; ++i) {
        const double percent = at - perYear / 365 * i + 0.6 * std::sin(i * 0.7);
        days.push_back({first.addDays(i), 0.5 * percent, 50, 100 + i / 2});
    }
    return days;
}

// The program's own texts in a language, for as long as it lives.
class Language {
public:
    explicit Language(const QString &name)
    {
        QLocale::setDefault(QLocale(name));
        if (name == QLatin1String("en"))
            return;
        m_translator = std::make_unique<QTranslator>();
        QVERIFY2(m_translator->load(QStringLiteral("ampelle_") + name, QStringLiteral(AMPELLE_TRANSLATIONS)),
            qPrintable(name));
        QCoreApplication::installTranslator(m_translator.get());
    }
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        QLocale::setDefault(QLocale::c());
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace

class TestHealthGraph : public QObject {
    Q_OBJECT

private slots:
    // Drawn offscreen in two languages, no text is cut at the window's
    // edges or drawn over another, whatever the record's length and the
    // window's size; the dates are labelled and the words are the language's.
    void labelsStayWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("days");
        QTest::addColumn<QSize>("size");
        for (const char *language : {"en", "de"}) {
            for (int days : {0, 1, 10, 60, 400, 5 * 365}) {
                for (const QSize &size : {QSize(320, 180), QSize(680, 400), QSize(1400, 300)})
                    QTest::addRow("%s, %d days, %dx%d", language, days, size.width(), size.height())
                        << QString::fromLatin1(language) << days << size;
            }
        }
    }

    void labelsStayWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, days);
        QFETCH(QSize, size);
        const Language shown(language);
        HealthGraph graph;
        graph.resize(size);
        graph.setDays(wearing(days));
        QImage image(size, QImage::Format_ARGB32);
        graph.render(&image);

        const std::vector<HealthGraph::Label> labels = graph.labels();
        int dates = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QRectF &r = labels[i].rect;
            QVERIFY2(QRectF(graph.rect()).contains(r), qPrintable(labels[i].text + QStringLiteral(" is cut off")));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!r.intersects(labels[j].rect),
                    qPrintable(labels[i].text + QStringLiteral(" is over ") + labels[j].text));
            if (r.top() > graph.plotArea().bottom())
                ++dates;
            // Shortened only where the window is too narrow for the words.
            if (size.width() >= 680)
                QVERIFY2(!labels[i].text.contains(QChar(0x2026)), qPrintable(labels[i].text));
        }
        if (days > 0)
            QVERIFY2(dates >= 2, "fewer than two dates are labelled");
        const QString heading = labels.front().text;
        QCOMPARE(heading.startsWith(QLatin1String(days > 0 ? "Battery health" : "No battery health")),
            language == QLatin1String("en"));
    }

    // The heading tells the health of the latest day and the projection;
    // the axis runs on to a projected month near enough.
    void headingAndProjection_data()
    {
        QTest::addColumn<std::vector<HealthDay>>("days");
        QTest::addColumn<QString>("projection");
        QTest::addColumn<bool>("axisToMonth");
        QTest::newRow("three weeks") << wearing(21) << "Too few weeks recorded to project" << false;
        QTest::newRow("a year") << wearing(365, QDate(2025, 3, 1), 90) << "80% of design expected in March 2027"
                                << true;
        QTest::newRow("a year, far from the mark") << wearing(365) << "80% of design expected in July 2028" << false;
        QTest::newRow("flat") << wearing(200, QDate(2025, 3, 1), 95, 0) << "Not wearing towards 80% of design" << false;
        QTest::newRow("below the mark") << wearing(100, QDate(2025, 3, 1), 79) << "Below 80% of design" << false;
    }

    void headingAndProjection()
    {
        QFETCH(std::vector<HealthDay>, days);
        QFETCH(bool, axisToMonth);
        const Language shown(QStringLiteral("en"));
        HealthGraph graph;
        graph.resize(680, 400);
        graph.setDays(days);
        const std::vector<HealthGraph::Label> labels = graph.labels();
        const HealthDay &last = days.back();
        QCOMPARE(labels[0].text,
            QStringLiteral("Battery health %1%, %2 cycles").arg(std::lround(last.percent())).arg(last.cycles));
        QTEST(labels[1].text, "projection");
        if (axisToMonth)
            QVERIFY(graph.xOf(*graph.projectedMonth()) <= graph.plotArea().right());
        else
            QCOMPARE(graph.xOf(last.date), graph.plotArea().right());
    }

    // The window's button shows the health over the long record in the
    // graph's place, with the health now beside it; a span chosen brings the
    // charge back.
    void theWindowShowsTheHealth()
    {
        test::TestEnvironment env;
        auto &record = static_cast<test::MemoryHealthRecordStore &>(*env.host.os.healthRecord);
        record.stored = wearing(90);
        env.g.healthRecord->load();
        env.g.healthRecord->note({43, 50, 150}, 1766390400, false);
        frmGraph window(env.g);
        window.Show();
        QVERIFY(window.views->currentWidget() != window.health);
        window.cmdHealth->click();
        QCOMPARE(window.views->currentWidget(), window.health);
        QCOMPARE(window.lblLatest->text(), "Battery health 86%, 150 cycles");
        QVERIFY(window.health->trend().fitted);
        QCOMPARE(window.health->labels().front().text, "Battery health 95%, 144 cycles");

        // A new day recorded shows at once.
        record.stored.push_back({QDate(2025, 6, 1), 40, 50, 200});
        env.g.healthRecord->load();
        QCOMPARE(window.health->labels().front().text, "Battery health 80%, 200 cycles");
        QCOMPARE(window.health->trend().last, QDate(2025, 6, 1));

        // The span shown, chosen again from the list.
        emit window.cboSpan->activated(window.cboSpan->currentIndex());
        QCOMPARE(window.views->currentWidget(), window.graph);
        QVERIFY(!window.cmdHealth->isChecked());
    }

    // Under the graph a row for each discharge of the span, the latest
    // first, with its figures; the health view puts the table away.
    void theWindowListsTheDischarges()
    {
        test::TestEnvironment env;
        auto &clock = static_cast<test::ManualClock &>(*env.host.os.clock);
        const qint64 start = clock.now - 5 * 3600;
        qint64 t = start;
        const auto run = [&](int ac, int minutes, double watts) {
            for (int i = 0; i < minutes; ++i, t += 60)
                env.g.history->append({t, 50, ac, watts});
        };
        run(1, 30, -1);
        run(0, 120, 12);
        run(1, 60, -1);
        run(0, 31, 9);
        clock.now = t - 60;
        frmGraph window(env.g);
        window.Show();
        DischargeTable *table = window.tblDischarges;
        QVERIFY(table->isVisibleTo(&window));
        QCOMPARE(table->rowCount(), 2);
        const auto cell = [&](int row, int column) { return table->text(row, column); };
        QCOMPARE(cell(0, 1), "0:30 so far");
        QCOMPARE(cell(0, 2), "4.5 Wh");
        QCOMPARE(cell(0, 3), "9.0 W");
        QCOMPARE(cell(1, 0), QLocale().toString(QDateTime::fromSecsSinceEpoch(start + 30 * 60), QLocale::ShortFormat));
        QCOMPARE(cell(1, 1), "2:00");
        QCOMPARE(cell(1, 2), "24.0 Wh");
        QCOMPARE(cell(1, 4), "12.0 W");
        // The charge stood still: no full charge's time without the capacity.
        QCOMPARE(cell(1, 5), "-");

        window.cmdHealth->click();
        QVERIFY(!table->isVisibleTo(&window));
        window.cmdHealth->click();
        QVERIFY(table->isVisibleTo(&window));
    }

    // The wheel scrolls through the rows its height does not show, and no
    // further than the last of them.
    void theTableScrolls()
    {
        DischargeTable table({QStringLiteral("a"), QStringLiteral("b")});
        std::vector<QStringList> rows;
        for (int i = 0; i < 5; ++i)
            rows.push_back({QString::number(i), QStringLiteral("x")});
        table.setRows(rows);
        table.resize(table.sizeHint());
        const auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&table, &event);
        };
        QCOMPARE(table.firstShown(), 0);
        for (int i = 0; i < 4; ++i)
            wheel(-120);
        QCOMPARE(table.firstShown(), 5 - DischargeTable::kRowsShown);
        wheel(120);
        QCOMPARE(table.firstShown(), 5 - DischargeTable::kRowsShown - 1);
        // Fewer rows later: the view stays within them.
        rows.resize(2);
        table.setRows(rows);
        QCOMPARE(table.firstShown(), 0);
    }
};

QTEST_MAIN(TestHealthGraph)
#include "tst_health_graph.moc"
