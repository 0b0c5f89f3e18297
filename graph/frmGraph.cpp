#include "graph/frmGraph.h"

#include "forms/convert.h"
#include "graph/battery_graph.h"
#include "graph/discharge_table.h"
#include "graph/health_graph.h"
#include "platform/clock.h"
#include "state/battery_history.h"
#include "state/device_icon.h"
#include "state/discharges.h"
#include "state/globals.h"
#include "state/health_record.h"
#include "state/settings_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

namespace ampelle {

namespace {

constexpr QSize kDefaultSize{680, 400};

QString stateName(int acStatus)
{
    //: The power source of a recorded sample, after its charge.
    switch (acStatus) {
    case 0:
        return QCoreApplication::translate("ampelle::frmGraph", "on battery");
    case 1:
        return QCoreApplication::translate("ampelle::frmGraph", "on mains");
    default:
        return QCoreApplication::translate("ampelle::frmGraph", "power source unknown");
    }
}

} // namespace

frmGraph::frmGraph(Globals &globals)
    : Form(*globals.host.windowLayer, QStringLiteral("frmGraph"))
    , g(globals)
{
    setWindowFlags(Qt::Tool);
    setWindowTitle(tr("Ampelle - Battery History"));
    setWindowIcon(QIcon(QPixmap::fromImage(drawDeviceIcon())));

    cboSpan = new QComboBox(this);
    //: The spans of the graph, after "Show the last".
    cboSpan->addItems({tr("1 hour"), tr("6 hours"), tr("24 hours"), tr("7 days")});
    lblLatest = new QLabel(this);
    lblLatest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    graph = new BatteryGraph(*g.history, this);
    lblPointer = new QLabel(this);
    lblPointer->setMinimumHeight(lblPointer->fontMetrics().height());
    cmdHealth = new QPushButton(tr("Battery health"), this);
    cmdHealth->setCheckable(true);
    // Its text whole within the frame, in every language.
    cmdHealth->setMinimumWidth(cmdHealth->fontMetrics().horizontalAdvance(cmdHealth->text())
        + 2 * cmdHealth->style()->pixelMetric(QStyle::PM_ButtonMargin) + 8);
    health = new HealthGraph(this);
    views = new QStackedWidget(this);
    views->addWidget(graph);
    views->addWidget(health);
    //: The headings of the discharges' table: when unplugged, the time on battery, the energy used, the average
    //: and the highest draw, and how long a full charge would last at that average.
    tblDischarges = new DischargeTable(
        {tr("Unplugged"), tr("On battery"), tr("Used"), tr("Average"), tr("Peak"), tr("Full charge")}, this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Show the last"), this));
    top->addWidget(cboSpan);
    top->addWidget(cmdHealth);
    top->addStretch();
    top->addWidget(lblLatest);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(views, 1);
    layout->addWidget(tblDischarges);
    layout->addWidget(lblPointer);

    connect(cboSpan, &QComboBox::currentIndexChanged, this, &frmGraph::cboSpan_Change);
    connect(graph, &BatteryGraph::pointedAt, this, &frmGraph::graph_PointedAt);
    connect(graph, &BatteryGraph::pointerLeft, lblPointer, &QLabel::clear);
    connect(g.history.get(), &BatteryHistory::changed, this, &frmGraph::refresh);
    connect(cmdHealth, &QPushButton::toggled, this, &frmGraph::cmdHealth_Toggled);
    // A span chosen, the one shown too, brings the charge back.
    connect(cboSpan, &QComboBox::activated, this, [this] { cmdHealth->setChecked(false); });
    connect(g.healthRecord.get(), &HealthRecord::changed, this, &frmGraph::healthChanged);
    healthChanged();
}

QString frmGraph::describe(const HistorySample &sample)
{
    const QLocale locale;
    const QString time = locale.toString(QDateTime::fromSecsSinceEpoch(sample.time), QLocale::ShortFormat);
    if (sample.drawKnown())
        //: A recorded sample: %1 the time, %2 the charge in percent, %3 the power source, %4 the draw in watts.
        return tr("%1: %2 %, %3, %4 W")
            .arg(time, QString::number(sample.percent), stateName(sample.acStatus),
                locale.toString(sample.watts, 'f', 1));
    //: A recorded sample: %1 the time, %2 the charge in percent, %3 the power source.
    return tr("%1: %2 %, %3").arg(time, QString::number(sample.percent), stateName(sample.acStatus));
}

void frmGraph::Form_Load()
{
    const std::optional<qint64> span = loadPosition(storedText(*g.host.os.settings, Setting::GraphSpan));
    const auto saved = std::find(std::begin(kSpans), std::end(kSpans), span.value_or(0));
    cboSpan->setCurrentIndex(saved != std::end(kSpans) ? int(saved - std::begin(kSpans)) : spanShowingAll());
    cboSpan_Change();
}

int frmGraph::spanShowingAll() const
{
    // The shortest span that reaches back to the oldest sample, so a short
    // history fills the graph rather than standing at its right edge.
    const qint64 now = g.host.os.clock->secondsSinceEpoch();
    const auto &samples = g.history->samples();
    const qint64 recorded = samples.empty() ? 0 : now - samples.front().time;
    for (int i = 0; i < int(std::size(kSpans)); ++i) {
        if (kSpans[i] >= recorded)
            return i;
    }
    return int(std::size(kSpans)) - 1;
}

void frmGraph::placeBeforeFirstShow()
{
    SettingsStore &store = *g.host.os.settings;
    int values[4] = {};
    bool all = true;
    const Setting keys[] = {Setting::GraphLeft, Setting::GraphTop, Setting::GraphWidth, Setting::GraphHeight};
    for (int i = 0; i < 4; ++i) {
        const std::optional<qint64> value = loadPosition(storedText(store, keys[i]));
        all = all && value && *value >= INT_MIN && *value <= INT_MAX;
        values[i] = all ? int(*value) : 0;
    }
    const QRect saved(values[0], values[1], values[2], values[3]);
    const QSize least = minimumSizeHint();
    // The screen that shows most of the saved place; none when no screen
    // shows any of it (a monitor unplugged since).
    const QScreen *home = nullptr;
    qint64 shown = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect part = screen->availableGeometry().intersected(saved);
        const qint64 area = part.isEmpty() ? 0 : qint64(part.width()) * part.height();
        if (area > shown) {
            shown = area;
            home = screen;
        }
    }
    if (all && home && saved.width() >= least.width() && saved.height() >= least.height()) {
        // Taken back whole on that screen: no larger than it, moved in from
        // its edges where it stood partly beyond them.
        const QRect area = home->availableGeometry();
        const QSize size = saved.size().boundedTo(area.size()).expandedTo(least);
        windows().placeWindow(hWnd(),
            QRect(QPoint(std::clamp(saved.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                      std::clamp(saved.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))),
                size));
        return;
    }
    // Centred, and no larger than the screen (a small one, or a large scale).
    QSize size = kDefaultSize;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        size = size.boundedTo(area.size() * 0.9).expandedTo(least);
        windows().placeWindow(hWnd(), QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
        return;
    }
    resize(size);
}

void frmGraph::Form_Unload()
{
    SettingsStore &store = *g.host.os.settings;
    // The inside's place, as it is put back (the frame's would move the
    // window by the frame's size at each reopening).
    QRect place;
    windows().GetWindowRect(hWnd(), place);
    saveText(store, Setting::GraphLeft, QString::number(place.x()));
    saveText(store, Setting::GraphTop, QString::number(place.y()));
    saveText(store, Setting::GraphWidth, QString::number(place.width()));
    saveText(store, Setting::GraphHeight, QString::number(place.height()));
    saveText(store, Setting::GraphSpan, QString::number(graph->span()));
    if (!store.flush(QString::fromLatin1(kSettingsApp)))
        std::fprintf(stderr, "ampelle: the settings store cannot be written; the line graph's place is not saved\n");
}

void frmGraph::refresh()
{
    graph->setEnd(g.host.os.clock->secondsSinceEpoch());
    listDischarges();
    const std::optional<HistorySample> latest = g.history->latest();
    // With the health shown, the health now; otherwise the latest sample.
    const QString wear = batteryHealthText(g.healthRecord->latest());
    if (cmdHealth->isChecked() && !wear.isEmpty())
        lblLatest->setText(wear);
    else
        lblLatest->setText(
            //: %1 is the newest recorded sample.
            latest ? tr("Latest: %1").arg(describe(*latest)) : tr("Nothing recorded yet"));
}

void frmGraph::listDischarges()
{
    const qint64 end = graph->end();
    const std::vector<Discharge> found
        = findDischarges(g.history->samples(), end - graph->span(), end, g.healthRecord->latest().fullWh);
    const QLocale locale;
    const auto watts = [&](double w) {
        return w >= 0 ? QStringLiteral("%1 W").arg(locale.toString(w, 'f', 1)) : QStringLiteral("-");
    };
    std::vector<QStringList> rows;
    rows.reserve(found.size());
    // The latest first.
    for (auto d = found.rbegin(); d != found.rend(); ++d) {
        const QString time = hoursMinutes(d->seconds);
        rows.push_back({locale.toString(QDateTime::fromSecsSinceEpoch(d->from), QLocale::ShortFormat),
            //: The time on battery of a discharge still under way.
            d->running ? tr("%1 so far").arg(time) : time,
            d->wattHours >= 0 ? QStringLiteral("%1 Wh").arg(locale.toString(d->wattHours, 'f', 1))
                              : QStringLiteral("-"),
            watts(d->averageWatts), watts(d->peakWatts),
            d->fullChargeSeconds >= 0 ? hoursMinutes(d->fullChargeSeconds) : QStringLiteral("-")});
    }
    tblDischarges->setRows(std::move(rows));
    tblDischarges->setVisible(!cmdHealth->isChecked() && !found.empty());
}

void frmGraph::healthChanged()
{
    health->setDays(g.healthRecord->days());
}

void frmGraph::cmdHealth_Toggled(bool shown)
{
    views->setCurrentWidget(shown ? static_cast<QWidget *>(health) : graph);
    lblPointer->clear();
    refresh();
}

void frmGraph::cboSpan_Change()
{
    const int index = std::clamp(cboSpan->currentIndex(), 0, int(std::size(kSpans)) - 1);
    graph->setSpan(kSpans[index]);
    refresh();
}

void frmGraph::graph_PointedAt(qint64 time)
{
    const std::optional<HistorySample> sample = graph->sampleAt(time);
    if (sample)
        lblPointer->setText(describe(*sample));
    else
        //: %1 is a time the pointer is at, when nothing was recorded then.
        lblPointer->setText(
            tr("%1: not recorded").arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat)));
}

} // namespace ampelle
