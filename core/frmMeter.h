#pragma once

#include "core/charged_note.h"
#include "core/critical_countdown.h"
#include "core/device_lines.h"
#include "core/device_warning.h"
#include "core/history_recorder.h"
#include "core/notices.h"
#include "core/tray_level.h"
#include "forms/form.h"
#include "forms/form_holder.h"
#include "forms/label.h"
#include "forms/timer.h"
#include "notify/frmMsg.h"
#include "platform/power_source.h"
#include "state/settings_keys.h"

#include <QIcon>
#include <QString>

#include <array>

class QAction;
class QMenu;

namespace ampelle {

struct Globals;
class frmMeter1;
class frmSplash;
class frmConfig;
class frmGraph;

// The program's start-up window and its controller. It stays hidden, owns
// the monitor timer, the power status source, the settings copies and the
// tray icon with its menu, and shows itself as a small status window when
// the tray icon is clicked. The options beyond the design are classes of
// their own that it owns and calls from the monitor's tick, each handed the
// tick's one reading of the power status; they raise their texts on its
// message strip through Notices.
class frmMeter : public Form, public Notices {
    Q_OBJECT

public:
    explicit frmMeter(Globals &g);
    ~frmMeter() override;

    // Controls
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label3 = nullptr;
    Timer tim_check_system2{this, &frmMeter::tim_check_system2_Timer};
    QMenu *mPopupSys = nullptr;
    QAction *mPopSettings = nullptr;
    QAction *mPopAbout = nullptr;
    QAction *mPopLineGraph = nullptr;
    QAction *mPopSep = nullptr;
    QAction *mPopExit = nullptr;
    QAction *mPopDebugPct = nullptr;
    // Stops the critical action's countdown; in the menu, at its top, only
    // while the countdown runs.
    QAction *mPopCancelCritical = nullptr;

    // State shared between the handlers
    qint16 iLastACStatus = 0;
    qint16 iDebugPercent = 0;
    bool bTrayIconAdded = false;
    bool bLowBatteryWarned = false;

    // In-memory copies of the settings, named after their keys
    qint16 DisplaySwitch = 0;
    qint16 DisplayCritical = 0;
    QString DisplayDuration;
    QString BatteryFull;
    QString BatteryCritical;
    QString ColourDrainBackground;
    QString ColourDrainOutline;
    QString ColourDrainFill;
    QString ColourDrainText;
    QString ColourChargeBackground;
    QString ColourChargeOutline;
    QString ColourChargeFill;
    QString ColourChargeText;
    qint16 DisableTransparency = 0;

    // The other windows: the meter lives for the whole run, the others are
    // created afresh for each showing.
    FormHolder<frmMeter1> m_frmMeter1;
    FormHolder<frmSplash> m_frmSplash;
    FormHolder<frmMsg> m_frmMsg;
    FormHolder<frmConfig> m_frmConfig;
    FormHolder<frmGraph> m_frmGraph;

    HICON iconHandle() const { return m_iconHandle; }

    // Start-up, shutdown and settings
    void Form_Load() override;
    void Form_Unload() override;
    void mPopExit_Click();
    void LoadSettings();
    void mPopLineGraph_Click();

    // Status. A tick takes one reading of the power source (a refresh and its
    // values), from which UpdatePowerStatus and everything after it work.
    void takePowerReading();
    void UpdatePowerStatus();

    // Meter colours
    void ApplyMeterColours(bool bCharging);
    static QString SwapColourBytes(const QString &sColour);

    // Messages
    void ShowMessage(const QString &text, const qint16 &seconds);
    // The same for the texts of the options beyond the design, which are
    // longer: one too wide for the strip is set smaller.
    void ShowNotice(const QString &text, qint16 seconds) override;
    void showCountdown(const QString &text) override;
    void closeNotice() override;
    qint16 messageSeconds() override;
    // A click on the message strip.
    void frmMsg_Click();

    // Monitor
    void tim_check_system2_Timer();

    // The status window's lines of the other batteries, below its designed ones.
    const DeviceRows &deviceRows() const { return m_deviceRows; }

    // The critical action, whose countdown runs on a timer of its own.
    CriticalCountdown &criticalCountdown() { return m_criticalCountdown; }

    // The line graph window, kept in step with the mark of "Show Line Graph".
    // Opened at start-up it leaves the focus where it is.
    void openLineGraph(bool takeFocus);
    void closeLineGraph();
    void frmGraph_Unloaded();

    // Tray icon messages and menu
    void Form_MouseMove(int button, int shift, float x, float y) override;
    // The tray message number carried in a pointer position: the position
    // itself in a pixel scale, otherwise twips divided by the twips per pixel;
    // rounded to the nearest whole number, halves to even.
    static long TrayMessageNumber(float x, bool scaleIsPixels);
    void mPopSettings_Click();
    void mPopAbout_Click();
    void mPopDebugPct_Click();
    void mPopCancelCritical_Click();

signals:
    // Every message the window raises, as it raises it.
    void messageShown(const QString &text, qint16 seconds);

protected:
    // The status window opens where it was designed, not centred.
    void placeBeforeFirstShow() override;
    // Escape puts the status window away.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The status window's designed place, in twips from the screen's corner.
    static constexpr float kStatusLeft = 9030;
    static constexpr float kStatusTop = 3645;

    // The meter's colours as last converted, one for each text of the
    // two sets, so that a tick whose colours stay converts none of them.
    struct ConvertedColour {
        QString text;
        OleColour value = 0;
        bool converted = false;
    };
    OleColour convertedColour(ConvertedColour &slot, const QString &sColour);

    // A level or duration as stored; text that is no number gives the key's default.
    static double levelOrDefault(const QString &text, Setting id);
    static qint16 durationOrDefault(const QString &text);
    // The battery counts as full: at or above the full level, or held at
    // the charge limit on mains.
    bool countsAsFull() const;

    Globals &g;
    QIcon m_icon;
    HICON m_iconHandle = 0;
    std::array<ConvertedColour, 8> m_colours;
    // The reading of the power source the current tick took.
    PowerReading m_reading;

    void raiseMessage(const QString &text, qint16 seconds, frmMsg::Look look);

    // The options beyond the design, in the order a tick calls them.
    TrayLevel m_trayLevel;
    CriticalCountdown m_criticalCountdown;
    ChargedNote m_chargedNote;
    HistoryRecorder m_historyRecorder;
    DeviceRows m_deviceRows;
    DeviceWarning m_deviceWarning;
};

} // namespace ampelle
