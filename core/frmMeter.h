#pragma once

#include "forms/form.h"
#include "forms/form_holder.h"
#include "forms/label.h"
#include "forms/timer.h"
#include "state/extra_settings.h"
#include "state/level_icon.h"
#include "state/settings_keys.h"

#include <QIcon>
#include <QString>

#include <array>
#include <optional>
#include <string>

class QAction;
class QMenu;

namespace ampelle {

struct Globals;
class frmMeter1;
class frmMsg;
class frmSplash;
class frmConfig;
class frmGraph;

// The program's start-up window and its controller. It stays hidden, owns
// the monitor timer, the power status source, the settings copies and the
// tray icon with its menu, and shows itself as a small status window when
// the tray icon is clicked.
class frmMeter : public Form {
    Q_OBJECT

public:
    explicit frmMeter(Globals &g);
    ~frmMeter() override;

    // Controls
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label3 = nullptr;
    Timer tim_check_system2{this, &frmMeter::tim_check_system2_Timer};
    // The critical action's countdown, one tick a second.
    Timer tim_critical{this, &frmMeter::tim_critical_Timer};
    QMenu *mPopupSys = nullptr;
    QAction *mPopSettings = nullptr;
    QAction *mPopAbout = nullptr;
    QAction *mPopLineGraph = nullptr;
    QAction *mPopSep = nullptr;
    QAction *mPopExit = nullptr;
    QAction *mPopDebugPct = nullptr;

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

    QIcon Icon() const { return m_icon; }
    HICON iconHandle() const { return m_iconHandle; }

    // Start-up, shutdown and settings
    void Form_Load() override;
    void Form_Unload() override;
    void mPopExit_Click();
    void LoadSettings();
    void mPopLineGraph_Click();

    // Status
    void UpdatePowerStatus();

    // Meter colours
    void ApplyMeterColours(bool bCharging);
    static QString SwapColourBytes(const QString &sColour);

    // Messages
    void ShowMessage(const QString &text, const qint16 &seconds);
    // The same for the texts of the options beyond the design, which are
    // longer: one too wide for the strip is set smaller.
    void ShowNotice(const QString &text, qint16 seconds);

    // Monitor
    void tim_check_system2_Timer();
    // Adds a sample to the battery history when one is due.
    void recordHistory();

    // The level in the tray icon, where the option asks for it: the icon
    // and its tip replaced when what they show changes, and the designed
    // ones given back when the option is turned off.
    void showLevelInTray();
    QString levelTip(qint16 ac, qint16 percent);

    // The critical action: armed while on mains, started once per discharge
    // at its level on battery, counted down a second at a time and given
    // up when mains power returns.
    void checkCriticalAction(qint16 S);
    void tim_critical_Timer();
    bool criticalCountingDown() const { return iCriticalSecondsLeft > 0; }
    bool bCriticalArmed = true;
    qint32 iCriticalSecondsLeft = 0;

    // The note when the battery becomes full on mains, once per charge.
    void checkChargedNote(qint16 S, bool full);
    bool bChargedNoted = false;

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

signals:
    // Every message the window raises, as it raises it.
    void messageShown(const QString &text, qint16 seconds);
    // The critical action was taken (asked of the system, or its command
    // started); failure is empty when it went through.
    void criticalActionDone(ampelle::CriticalAction action, const QString &failure);

protected:
    // The status window opens where it was designed, not centred.
    void placeBeforeFirstShow() override;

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
    bool countsAsFull();

    Globals &g;
    QIcon m_icon;
    HICON m_iconHandle = 0;
    std::array<ConvertedColour, 8> m_colours;

    // What the tray icon shows while the level option is on.
    struct TrayLevel {
        LevelLook look = LevelLook::Unknown;
        int percent = -1;
        QString tip;
    };
    std::optional<TrayLevel> m_trayLevel;

    void raiseMessage(const QString &text, qint16 seconds, bool shrinkToFit);
    QString criticalCountdownText(CriticalAction action, qint32 seconds) const;
    QString criticalActionVerb(CriticalAction action) const;
    void cancelCriticalCountdown();
    void takeCriticalAction();
    void reportCriticalFailure(CriticalAction action, const QString &why);
    // The action the countdown is for, chosen when it started.
    CriticalAction m_countingAction = CriticalAction::None;
    // The previous tick found the battery charging on mains.
    bool m_wasChargingOnMains = false;
};

} // namespace ampelle
