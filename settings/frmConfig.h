#pragma once

#include "forms/dialog_controls.h"
#include "forms/form.h"
#include "forms/label.h"
#include "state/extra_settings.h"
#include "state/settings_keys.h"

#include <vector>

namespace ampelle {

struct Globals;

// The settings dialog: shows the stored options (all but the line-graph
// check mark), saves them when Done is pressed and links to two web pages.
// It is created afresh for each showing and discarded when it closes.
class frmConfig : public Form {
    Q_OBJECT

public:
    explicit frmConfig(Globals &g);

    // Controls on the window
    Label *Label10 = nullptr;
    Label *lblVersion = nullptr;
    Frame *Frame1 = nullptr;
    Frame *Frame3 = nullptr;
    Frame *Frame4 = nullptr;
    Frame *Frame5 = nullptr;
    Frame *Frame2 = nullptr;
    CommandButton *cmdDone = nullptr;
    Line *Line1 = nullptr;
    Label *Label7 = nullptr;
    Label *Label8 = nullptr;
    Image *Image1 = nullptr;

    // Frame1, "Messages"
    CheckBox *chkDisplaySwitch = nullptr;
    CheckBox *chkDisplayCritical = nullptr;
    CheckBox *chkFlashMessage = nullptr;
    Label *Label5 = nullptr;
    TextBox *txtDisplayDuration = nullptr;
    Label *Label6 = nullptr;
    Label *Label19 = nullptr;
    TextBox *txtDisplayTransparency = nullptr;
    Label *Label20 = nullptr;

    // Frame2, "Thresholds"
    Label *Label1 = nullptr;
    TextBox *txtCriticalLevel = nullptr;
    Label *Label3 = nullptr;
    Label *Label2 = nullptr;
    TextBox *txtFullLevel = nullptr;
    Label *Label4 = nullptr;

    // Frame3, "Colours - Battery Drain"
    Label *Label11 = nullptr;
    TextBox *txtColDrainBg = nullptr;
    Label *Label12 = nullptr;
    TextBox *txtColDrainOut = nullptr;
    Label *Label13 = nullptr;
    TextBox *txtColDrainFill = nullptr;
    Label *Label14 = nullptr;
    TextBox *txtColDrainTxt = nullptr;

    // Frame4, "Colours - Charging"
    Label *Label18 = nullptr;
    TextBox *txtColChargeBg = nullptr;
    Label *Label17 = nullptr;
    TextBox *txtColChargeOut = nullptr;
    Label *Label16 = nullptr;
    TextBox *txtColChargeFill = nullptr;
    Label *Label15 = nullptr;
    TextBox *txtColChargeTxt = nullptr;

    // Frame5, "Bar Graph Display"
    CheckBox *chkDisableTrans = nullptr;
    CheckBox *chkFade = nullptr;
    CheckBox *chkMeterRight = nullptr;

    // Frame6, "More Options", below the designed controls: the options
    // beyond the design.
    Frame *Frame6 = nullptr;
    CheckBox *chkTrayLevel = nullptr;
    CheckBox *chkChargedNote = nullptr;
    Label *lblCriticalAction = nullptr;
    ComboBox *cboCriticalAction = nullptr;
    Label *lblCriticalLevel = nullptr;
    TextBox *txtCriticalActionLevel = nullptr;
    Label *lblCriticalPercent = nullptr;
    Label *lblCriticalDelay = nullptr;
    TextBox *txtCriticalDelay = nullptr;
    Label *lblCriticalSeconds = nullptr;
    Label *lblCriticalCommand = nullptr;
    TextBox *txtCriticalCommand = nullptr;
    // What the choices need: a warning about UPower's own level, a
    // command, or an action the system does not allow now.
    Label *lblCriticalNote = nullptr;
    CheckBox *chkDeviceWarning = nullptr;
    Label *lblDeviceLowLevel = nullptr;
    TextBox *txtDeviceLowLevel = nullptr;
    Label *lblDevicePercent = nullptr;

    // Handlers
    void cmdDone_Click();
    void criticalChoice_Change();
    void Image1_Click();
    void Label8_Click();
    void Image1_MouseMove(int button, int shift, float x, float y);
    void Label8_MouseMove(int button, int shift, float x, float y);

protected:
    void Form_Load() override;
    // Enter presses Done; Escape closes the dialog without saving.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The control that edits one stored option: a check box or a text box,
    // which must hold what the option's kind and range take before Done
    // saves it.
    struct Field {
        Setting id;
        CheckBox *check = nullptr;
        TextBox *text = nullptr;
        // What the refusal message calls the field: its label's caption,
        // after the frame's caption where the label alone is ambiguous.
        Label *label = nullptr;
        Frame *frame = nullptr;
    };

    void buildControls();
    void buildMoreOptions();
    // The critical actions the dialog offers: none, the system's actions
    // that it allows now, and a command; and the stored one whatever it is,
    // so that opening the dialog never changes it.
    void offerCriticalActions(CriticalAction stored);
    CriticalAction chosenCriticalAction() const;
    void setFocusOrder();
    // The names and descriptions a screen reader gives the controls.
    void nameForScreenReaders();
    const Field *firstRefused() const;
    QString fieldName(const Field &f) const;
    void openPage(const QString &address);

    Globals &g;
    std::vector<Field> m_fields;
    // UPower's own critical level, below 0 when it is not known.
    double m_systemActionPercent = -1;
};

} // namespace ampelle
