#include "core/frmMeter.h"

#include "forms/clsAlphaBlend.h"
#include "graph/frmGraph.h"
#include "meter/frmMeter1.h"
#include "notify/frmMsg.h"
#include "settings/frmConfig.h"
#include "splash/frmSplash.h"
#include "state/battery_history.h"
#include "state/device_icon.h"
#include "state/globals.h"
#include "state/health_record.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

namespace ampelle {

frmMeter::frmMeter(Globals &globals)
    : Form(*globals.host.windowLayer, QStringLiteral("frmMeter"))
    , m_frmMeter1([this] { return new frmMeter1(g); })
    , m_frmSplash([this] { return new frmSplash(g); })
    , m_frmMsg([this] {
        auto *msg = new frmMsg(g);
        connect(msg, &frmMsg::clicked, this, &frmMeter::frmMsg_Click);
        return msg;
    })
    , m_frmConfig([this] { return new frmConfig(g); })
    , m_frmGraph([this] {
        auto *graph = new frmGraph(g);
        connect(graph, &Form::unloaded, this, &frmMeter::frmGraph_Unloaded);
        return graph;
    })
    , g(globals)
    , m_icon(deviceIcon())
    , m_trayLevel(globals, m_icon)
    , m_criticalCountdown(globals, *this, this)
    , m_chargedNote(globals.extras, *this)
    , m_historyRecorder(globals)
    , m_deviceRows(*this, 1200)
    , m_deviceWarning(globals.extras, *this, [&globals] { return globals.host.os.clock->secondsSinceEpoch(); })
{
    // A small fixed tool window: title bar and close box, no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Laptop Power"));
    setShowInTaskbar(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setGeometryTwips({kStatusLeft, kStatusTop, 4380, 2775});
    // Unloading this window ends the program only once the windows it opened
    // (a message still counting, the About window) have gone as well, so it
    // stays in memory with them until the program ends.
    setDeleteOnUnload(false);

    setWindowIcon(m_icon);
    m_iconHandle = windows().registerIcon(m_icon);

    const float tops[] = {120, 480, 840};
    Label **labels[] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new Label(this, QStringLiteral("Label%1").arg(i + 1));
        (*labels[i])->setGeometryTwips({120, tops[i], 3855, 255});
    }

    mPopupSys = new QMenu(QStringLiteral("&SysTray"), this);
    mPopSettings = mPopupSys->addAction(tr("&Settings"), this, &frmMeter::mPopSettings_Click);
    mPopAbout = mPopupSys->addAction(tr("About"), this, &frmMeter::mPopAbout_Click);
    mPopLineGraph = mPopupSys->addAction(tr("Show Line Graph"));
    mPopLineGraph->setCheckable(true);
    // A checkable action flips its own mark before it reports the click; the
    // handler decides from the mark as it stood, so undo the flip first.
    connect(mPopLineGraph, &QAction::triggered, this, [this] {
        mPopLineGraph->setChecked(!mPopLineGraph->isChecked());
        mPopLineGraph_Click();
    });
    mPopSep = mPopupSys->addSeparator();
    mPopExit = mPopupSys->addAction(tr("E&xit"), this, &frmMeter::mPopExit_Click);
    mPopDebugPct = mPopupSys->addAction(tr("Debug - Set Percentage"), this, &frmMeter::mPopDebugPct_Click);

    // Not in the menu until a countdown runs, so the menu is as designed
    // the rest of the time.
    mPopCancelCritical = new QAction(this);
    connect(mPopCancelCritical, &QAction::triggered, this, &frmMeter::mPopCancelCritical_Click);
    connect(&m_criticalCountdown, &CriticalCountdown::countingChanged, this, [this](bool counting) {
        if (counting) {
            mPopCancelCritical->setText(m_criticalCountdown.cancelText());
            mPopupSys->insertAction(mPopSettings, mPopCancelCritical);
        } else {
            mPopupSys->removeAction(mPopCancelCritical);
        }
    });
}

frmMeter::~frmMeter() = default;

void frmMeter::placeBeforeFirstShow()
{
    // Where it was designed, measured from the primary screen's corner, and
    // moved in as far as needed to stand on that screen.
    const TwipsRect screen = screenTwips();
    const auto inside = [](float designed, float start, float length, float size) {
        return std::max(start, std::min(start + designed, start + length - size));
    };
    setLeft(inside(kStatusLeft, screen.left, screen.width, Width()));
    setTop(inside(kStatusTop, screen.top, screen.height, Height()));
}

void frmMeter::Form_Load()
{
    // 1. The status at start-up is the first "previous" status, so the first
    //    tick announces only a change made after start-up. A source that
    //    cannot be read counts as unknown.
    iLastACStatus = g.host.os.power->reading().ac.value_or(PowerSource::kUnknown);

    // 2. The splash reads bAboutMode when it is activated in step 3.
    g.bMeterFaded = false;
    iDebugPercent = -1;
    bTrayIconAdded = false;
    g.bAboutMode = false;

    // 3. The start-up splash.
    frmSplash *splash = m_frmSplash.get();
    splash->Show();
    splash->tm_fadein.setInterval(17);

    // 4. The meter window, loaded but not displayed.
    m_frmMeter1.get()->Hide();

    // 5. The monitor; its first tick comes two seconds from now.
    tim_check_system2.setInterval(2000);
    tim_check_system2.setEnabled(true);

    // 6.
    g.oAlphaBlend = std::make_unique<clsAlphaBlend>(*g.host.windowLayer);

    // 7.
    LoadSettings();

    // 8. What earlier runs recorded of the battery, and from it the draw
    //    the time left starts from at the beginning of a discharge.
    g.history->load();
    g.healthRecord->load();
    g.host.os.power->setTypicalDraw(g.history->typicalDrawOnBattery());

    // 9. A line graph left open in the last run comes back once the splash
    //    has gone, without taking the focus.
    connect(
        splash, &Form::unloaded, this,
        [this] {
            if (mPopLineGraph->isChecked() && !isUnloaded())
                openLineGraph(false);
        },
        Qt::SingleShotConnection);
}

void frmMeter::Form_Unload()
{
    if (frmMeter1 *meter = m_frmMeter1.existing())
        meter->Unload();
    // The graph closes with the program and keeps its mark, so it comes
    // back next time.
    if (frmGraph *graph = m_frmGraph.existing()) {
        disconnect(graph, &Form::unloaded, this, nullptr);
        graph->Unload();
    }
    g.history->flush();
    // Removes the icon added with this record; an all-zero record (no tick
    // has run yet) is refused, which is not noticed.
    g.host.trayShell->Shell_NotifyIconA(NIM_DELETE, g.nidTray.toAnsi());
}

void frmMeter::mPopExit_Click()
{
    Unload();
    g.host.os.endProgram(0);
}

} // namespace ampelle
