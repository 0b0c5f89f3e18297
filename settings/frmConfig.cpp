/*
 * Shows the stored settings in a fixed dialog and writes them back when the user is done. The
 * constructor builds the controls and m_fields, the table that ties most of them to a setting;
 * loading, checking, saving and naming for screen readers all walk that table. The critical
 * action's list stands outside it and is filled, read and saved by code of its own. Form_Load
 * copies the store into the controls, and cmdDone_Click checks them, writes the store, updates
 * three shared values and closes. Until then an edit changes nothing but the dialog.
 */
#include "settings/frmConfig.h"

#include "forms/colour.h"
#include "forms/convert.h"
#include "forms/fonts.h"
#include "forms/reading_order.h"
#include "forms/shell.h"
#include "platform/error.h"
#include "state/extra_settings.h"
#include "state/globals.h"
#include "state/links.h"
#include "state/settings_table.h"
#include "state/version.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QRegularExpression>

namespace ampelle {

namespace {

// The caption of the dialog's message boxes: the application's title.
const QString kAppTitle = QStringLiteral("Ampelle");

// Marks the offered critical action that the system does not allow now.
constexpr int kNotAllowedRole = Qt::UserRole + 1;

// ShellExecuteA's show command for a normal window.
constexpr int kShowNormal = 1;

QString settingsApp()
{
    return QString::fromLatin1(kSettingsApp);
}

// A check box shows checked what the program takes as 1: a stored "1", a
// number that rounds to 1, or for a switch of the range 0 to 1 a number
// beyond 1 ("2"); any other number and text that is no number show it
// unchecked.
qint16 checkState(const StoredSetting &entry, const QString &stored)
{
    return roundToInt16(numberOrDefault(entry, stored));
}

// A caption as a screen reader speaks it: without the "&" that marks an
// access key, and "&&" as the one "&" it stands for.
QString withoutMnemonic(const QString &caption)
{
    // The character after the mark is kept and the mark dropped, from left to right: "Save &&
    // &quit" becomes "Save & quit", since "&&" is taken as one match before "&q" is looked at. A
    // lone "&" at the very end has nothing after it and stays.
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return QString(caption).replace(mark, QStringLiteral("\\1"));
}

} // namespace

frmConfig::frmConfig(Globals &globals)
    : Form(*globals.host.windowLayer, QStringLiteral("frmConfig"))
    , g(globals)
{
    // A fixed tool window with a title bar but no close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setShowInTaskbar(false);
    setWindowTitle(tr("Ampelle - Settings"));
    // The designed window, grown by the group of further options below it.
    setGeometryTwips({0, 0, 9855, 7515});
    // The layout leaves no room for larger or wider text.
    setFont(defaultFormFont());
    // The controls come first: the tab order is worked out from the controls that exist, and the
    // naming for screen readers walks m_fields, which is empty until buildControls has run.
    buildControls();
    setFocusOrder();
    nameForScreenReaders();
}

// Creates the controls above the further options, then fills m_fields and calls buildMoreOptions
// for the rest. Places are given in twips (1/1440 inch), relative to the parent.
void frmConfig::buildControls()
{
    const auto label = [](QWidget *parent, const char *name, const QString &caption, const TwipsRect &twips) {
        auto *l = new Label(parent, QString::fromLatin1(name));
        // Every label here is one line high: a caption too long for it is cut
        // at the edge rather than wrapped out of sight.
        l->setWordWrap(false);
        l->setCaption(caption);
        l->setGeometryTwips(twips);
        return l;
    };
    const auto check = [](QWidget *parent, const char *name, const QString &caption, const TwipsRect &twips) {
        auto *c = new CheckBox(parent, QString::fromLatin1(name), caption);
        c->setGeometryTwips(twips);
        return c;
    };
    // A text box is drawn over a label that reaches under it.
    const auto text = [](QWidget *parent, const char *name, const TwipsRect &twips) {
        auto *t = new TextBox(parent, QString::fromLatin1(name));
        t->setGeometryTwips(twips);
        // Label13, for one, spans 120 to 2055 while its box starts at 1680. Raising the box keeps
        // it on top whichever of the two is created first.
        t->raise();
        return t;
    };
    QFont colourFont(QStringLiteral("Courier New"));
    colourFont.setPointSizeF(8.25);
    const auto colour = [&](QWidget *parent, const char *name, const TwipsRect &twips) {
        TextBox *t = text(parent, name, twips);
        t->setFont(colourFont);
        return t;
    };
    const auto frame = [](QWidget *parent, const char *name, const QString &caption, const TwipsRect &twips) {
        auto *f = new Frame(parent, QString::fromLatin1(name), caption);
        f->setGeometryTwips(twips);
        return f;
    };

    Label10 = label(this, "Label10", tr("Configure Ampelle to do your bidding!"), {120, 120, 4215, 255});
    Label10->setForeColor(rgbColour(0, 0, 192));
    lblVersion = label(this, "lblVersion", QString(), {7680, 120, 2055, 375});
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // A frame is made before the controls in it, being their parent, and their places count from
    // its corner: txtDisplayDuration at 2640, 1965 inside this frame at 360, 480 stands at 3000,
    // 2445 on the form.
    Frame1 = frame(this, "Frame1", tr("Messages"), {360, 480, 3615, 2655});
    chkDisplaySwitch = check(Frame1, "chkDisplaySwitch",
        tr("Display message when switching from battery to mains (and vice versa)"), {120, 240, 3375, 615});
    chkDisplayCritical = check(Frame1, "chkDisplayCritical",
        tr("Display Critical Battery Message when level goes below the threshold"), {120, 960, 3375, 495});
    chkFlashMessage = check(Frame1, "chkFlashMessage", tr("Flash message?"), {120, 1560, 3375, 255});
    Label5 = label(Frame1, "Label5", tr("Duration to display a message:"), {120, 1965, 2535, 255});
    txtDisplayDuration = text(Frame1, "txtDisplayDuration", {2640, 1965, 375, 285});
    Label6 = label(Frame1, "Label6",
        //: Short for seconds, after the message duration's box; at most three narrow letters.
        tr("sec"), {3120, 1965, 375, 255});
    Label19 = label(Frame1, "Label19", tr("Message transparency:"), {120, 2280, 2415, 255});
    txtDisplayTransparency = text(Frame1, "txtDisplayTransparency", {2640, 2280, 375, 285});
    Label20 = label(Frame1, "Label20", QStringLiteral("%"), {3120, 2280, 135, 255});

    Frame3 = frame(this, "Frame3", tr("Colours - Battery Drain"), {4080, 480, 2775, 1935});
    Label11 = label(Frame3, "Label11", tr("Background:"), {120, 360, 1575, 255});
    txtColDrainBg = colour(Frame3, "txtColDrainBg", {1680, 360, 975, 285});
    Label12 = label(Frame3, "Label12", tr("Graph outline:"), {120, 720, 1575, 255});
    txtColDrainOut = colour(Frame3, "txtColDrainOut", {1680, 720, 975, 285});
    Label13 = label(Frame3, "Label13", tr("Graph fill:"), {120, 1080, 1935, 255});
    txtColDrainFill = colour(Frame3, "txtColDrainFill", {1680, 1080, 975, 285});
    Label14 = label(Frame3, "Label14", tr("Text:"), {120, 1440, 2055, 255});
    txtColDrainTxt = colour(Frame3, "txtColDrainTxt", {1680, 1440, 975, 285});

    // The same four captions as in Frame3. A label alone would not tell the two groups apart, so
    // the rows of both in m_fields also carry their frame, which fieldName puts in front.
    Frame4 = frame(this, "Frame4", tr("Colours - Charging"), {6960, 480, 2775, 1935});
    Label18 = label(Frame4, "Label18", tr("Background:"), {120, 360, 1455, 255});
    txtColChargeBg = colour(Frame4, "txtColChargeBg", {1560, 360, 1095, 285});
    Label17 = label(Frame4, "Label17", tr("Graph outline:"), {120, 720, 1695, 255});
    txtColChargeOut = colour(Frame4, "txtColChargeOut", {1560, 720, 1095, 285});
    Label16 = label(Frame4, "Label16", tr("Graph fill:"), {120, 1080, 1815, 255});
    txtColChargeFill = colour(Frame4, "txtColChargeFill", {1560, 1080, 1095, 285});
    Label15 = label(Frame4, "Label15", tr("Text:"), {120, 1440, 1935, 255});
    txtColChargeTxt = colour(Frame4, "txtColChargeTxt", {1560, 1440, 1095, 285});

    Frame5 = frame(this, "Frame5", tr("Bar Graph Display"), {4080, 2760, 3735, 1455});
    chkDisableTrans = check(Frame5, "chkDisableTrans", tr("Always display meter?"), {120, 360, 3135, 195});
    chkDisableTrans->setToolTip(tr("This will make the meter always visible with no transparency"));
    chkFade = check(Frame5, "chkFade", tr("Hide meter instead of switching sides?"), {120, 680, 3375, 195});
    chkMeterRight = check(Frame5, "chkMeterRight", tr("Start on right hand side?"), {120, 980, 3375, 195});

    Frame2 = frame(this, "Frame2", tr("Thresholds"), {360, 3240, 3615, 975});
    Label1 = label(Frame2, "Label1", tr("Battery Critical Level:"), {120, 360, 2415, 255});
    txtCriticalLevel = text(Frame2, "txtCriticalLevel", {2640, 240, 375, 285});
    Label3 = label(Frame2, "Label3", QStringLiteral("%"), {3120, 360, 135, 255});
    Label2 = label(Frame2, "Label2", tr("Battery Effectively Full Above:"), {120, 600, 2415, 255});
    Label2->setToolTip(tr("Some batteries sit at a high percentage (e.g. 98%) even when they're fully charged"));
    txtFullLevel = text(Frame2, "txtFullLevel", {2640, 550, 375, 285});
    Label4 = label(Frame2, "Label4", QStringLiteral("%"), {3120, 600, 135, 255});

    cmdDone = new CommandButton(this, QStringLiteral("cmdDone"), tr("Done"));
    cmdDone->setGeometryTwips({8280, 3840, 1455, 375});
    cmdDone->setDefault(true);
    connect(cmdDone, &QPushButton::clicked, this, &frmConfig::cmdDone_Click);

    Line1 = new Line(this, QStringLiteral("Line1"));
    Line1->setCoordinates(0, 4320, 9720, 4320);
    Line1->setBorderColor(rgbColour(128, 128, 128));

    Label7 = label(this, "Label7",
        tr("Ampelle watches your laptop's battery. Written and maintained by the Ampelle developers."),
        {120, 4440, 9375, 255});
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setForeColor(rgbColour(64, 0, 0));

    // The caption is the address itself, from the same constant that Label8_Click opens, so what
    // is shown and what is opened cannot drift apart.
    Label8 = label(this, "Label8", QString::fromLatin1(kProductWebSite), {3840, 4920, 2055, 255});
    Label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label8->setForeColor(rgbColour(64, 0, 0));
    onClick(Label8, [this] { Label8_Click(); });
    onMouseMove(Label8, [this](int button, int shift, float x, float y) { Label8_MouseMove(button, shift, x, y); });

    Image1 = new Image(this, QStringLiteral("Image1"));
    Image1->setGeometryTwips({8520, 4560, 930, 465});
    Image1->setPicture(QPixmap(QStringLiteral(":/settings/donate.gif")));
    Image1->setToolTip(tr("Click to show your support!"));
    onClick(Image1, [this] { Image1_Click(); });
    onMouseMove(Image1, [this](int button, int shift, float x, float y) { Image1_MouseMove(button, shift, x, y); });

    // The stored options in the order they are read and saved.
    m_fields = {
        {Setting::DisplaySwitch, chkDisplaySwitch, nullptr},
        {Setting::DisplayCritical, chkDisplayCritical, nullptr},
        {Setting::DisplayDuration, nullptr, txtDisplayDuration, Label5},
        {Setting::BatteryFull, nullptr, txtFullLevel, Label2},
        {Setting::BatteryCritical, nullptr, txtCriticalLevel, Label1},
        {Setting::FlashMessage, chkFlashMessage, nullptr},
        {Setting::MessageTransparency, nullptr, txtDisplayTransparency, Label19},
        {Setting::ColourDrainBackground, nullptr, txtColDrainBg, Label11, Frame3},
        {Setting::ColourDrainOutline, nullptr, txtColDrainOut, Label12, Frame3},
        {Setting::ColourDrainFill, nullptr, txtColDrainFill, Label13, Frame3},
        {Setting::ColourDrainText, nullptr, txtColDrainTxt, Label14, Frame3},
        {Setting::ColourChargeBackground, nullptr, txtColChargeBg, Label18, Frame4},
        {Setting::ColourChargeOutline, nullptr, txtColChargeOut, Label17, Frame4},
        {Setting::ColourChargeFill, nullptr, txtColChargeFill, Label16, Frame4},
        {Setting::ColourChargeText, nullptr, txtColChargeTxt, Label15, Frame4},
        {Setting::DisableTransparency, chkDisableTrans, nullptr},
        {Setting::FadeMeter, chkFade, nullptr},
        {Setting::MeterRight, chkMeterRight, nullptr},
    };
    // Has to follow the assignment to m_fields: it appends its rows to the table, and an
    // assignment made afterwards would throw them away.
    buildMoreOptions();
}

// Builds the group of further options and adds its rows to m_fields, so that loading, checking and
// saving take them up with no code of their own. The list of critical actions gets no row, because
// its entries depend on what the system allows at the time.
void frmConfig::buildMoreOptions()
{
    // These helpers read Frame6 when they are called, not when they are defined, so the frame must
    // be created before the first call of any of them.
    const auto label = [this](const char *name, const QString &caption, const TwipsRect &twips) {
        auto *l = new Label(Frame6, QString::fromLatin1(name));
        l->setWordWrap(false);
        l->setCaption(caption);
        l->setGeometryTwips(twips);
        return l;
    };
    const auto text = [this](const char *name, const TwipsRect &twips) {
        auto *t = new TextBox(Frame6, QString::fromLatin1(name));
        t->setGeometryTwips(twips);
        t->raise();
        return t;
    };
    const auto check = [this](const char *name, const QString &caption, const TwipsRect &twips) {
        auto *c = new CheckBox(Frame6, QString::fromLatin1(name), caption);
        c->setGeometryTwips(twips);
        return c;
    };

    Frame6 = new Frame(this, QStringLiteral("Frame6"), tr("More Options"));
    // The frame ends at 5280 + 2115 = 7395, within the 7515 the constructor gives the window.
    // Another row of options needs both heights raised.
    Frame6->setGeometryTwips({360, 5280, 9375, 2115});
    chkTrayLevel = check("chkTrayLevel", tr("Show the charge in the tray icon"), {120, 300, 4575, 255});
    chkChargedNote = check("chkChargedNote", tr("Display message when the battery is charged"), {4800, 300, 4455, 255});

    lblCriticalAction = label("lblCriticalAction", tr("Critical battery action:"), {120, 690, 2415, 255});
    cboCriticalAction = new ComboBox(Frame6, QStringLiteral("cboCriticalAction"));
    cboCriticalAction->setGeometryTwips({2640, 660, 2175, 315});
    lblCriticalCommand = label("lblCriticalCommand", tr("Command:"), {4920, 690, 975, 255});
    txtCriticalCommand = text("txtCriticalCommand", {5880, 660, 3375, 285});

    lblCriticalLevel = label("lblCriticalLevel", tr("Act at or below:"), {120, 1050, 2415, 255});
    txtCriticalActionLevel = text("txtCriticalActionLevel", {2640, 1020, 375, 285});
    lblCriticalPercent = label("lblCriticalPercent", QStringLiteral("%"), {3120, 1050, 135, 255});
    lblCriticalDelay = label("lblCriticalDelay", tr("Warn for:"), {4920, 1050, 975, 255});
    txtCriticalDelay = text("txtCriticalDelay", {5880, 1020, 495, 285});
    lblCriticalSeconds = label("lblCriticalSeconds", tr("sec"), {6480, 1050, 975, 255});

    // Starts empty and is filled by criticalChoice_Change. The label is one line high and does not
    // wrap, so a note, translated ones included, has to fit its width or it is cut at the edge.
    lblCriticalNote = label("lblCriticalNote", QString(), {120, 1380, 9135, 255});
    lblCriticalNote->setForeColor(rgbColour(192, 0, 0));

    chkDeviceWarning
        = check("chkDeviceWarning", tr("Warn when another device's battery is low"), {120, 1740, 4695, 255});
    lblDeviceLowLevel = label("lblDeviceLowLevel", tr("Low at:"), {4920, 1740, 975, 255});
    txtDeviceLowLevel = text("txtDeviceLowLevel", {5880, 1710, 375, 285});
    lblDevicePercent = label("lblDevicePercent", QStringLiteral("%"), {6360, 1740, 135, 255});

    // A row holds either a check box or a text box: where the check box is null, loading and
    // saving use the text box without a further test. A text row also needs its label, because
    // fieldName reads the label's caption when the text is refused.
    m_fields.push_back({Setting::TrayLevel, chkTrayLevel, nullptr});
    m_fields.push_back({Setting::ChargedNote, chkChargedNote, nullptr});
    // With the frame given, a refusal names this field "More Options: Act at or below", which
    // keeps it apart from the critical level under Thresholds.
    m_fields.push_back({Setting::CriticalLevel, nullptr, txtCriticalActionLevel, lblCriticalLevel, Frame6});
    m_fields.push_back({Setting::CriticalDelay, nullptr, txtCriticalDelay, lblCriticalDelay, Frame6});
    m_fields.push_back({Setting::CriticalCommand, nullptr, txtCriticalCommand, lblCriticalCommand, Frame6});
    m_fields.push_back({Setting::DeviceWarning, chkDeviceWarning, nullptr});
    m_fields.push_back({Setting::DeviceLowLevel, nullptr, txtDeviceLowLevel, lblDeviceLowLevel, Frame6});

    // The note depends on the action, the level and the command together, so a change to any of
    // the three works it out anew. From here on, filling the list or setting one of these texts
    // from code runs the handler as well.
    connect(cboCriticalAction, &QComboBox::currentIndexChanged, this, &frmConfig::criticalChoice_Change);
    connect(txtCriticalActionLevel, &QLineEdit::textChanged, this, &frmConfig::criticalChoice_Change);
    connect(txtCriticalCommand, &QLineEdit::textChanged, this, &frmConfig::criticalChoice_Change);
}

// Fills the list anew and selects the stored action. None and the command are offered whatever the
// system says; a system action is listed if it is allowed now or is the stored one. Where canTake
// never answers Yes, as with the Windows backend, a stored Hibernate gives three entries: None,
// "Hibernate (not allowed now)" and "Run a command".
void frmConfig::offerCriticalActions(CriticalAction stored)
{
    const struct {
        CriticalAction action;
        PowerActions::Action system;
        QString text;
    } systemActions[] = {
        {CriticalAction::Suspend, PowerActions::Action::Suspend, tr("Suspend")},
        {CriticalAction::HybridSleep, PowerActions::Action::HybridSleep, tr("Hybrid sleep")},
        {CriticalAction::Hibernate, PowerActions::Action::Hibernate, tr("Hibernate")},
        {CriticalAction::PowerOff, PowerActions::Action::PowerOff, tr("Power off")},
    };
    // Clearing first lets the function run again without doubling entries. While the list is empty
    // there is no current data, and chosenCriticalAction reads that as the value 0.
    cboCriticalAction->clear();
    cboCriticalAction->addItem(tr("None"), int(CriticalAction::None));
    for (const auto &offer : systemActions) {
        std::string error;
        // Only what the system does without asking: the request may not ask.
        const bool allowed = g.host.os.powerActions->canTake(offer.system, &error) == PowerActions::Answer::Yes;
        if (allowed) {
            cboCriticalAction->addItem(offer.text, int(offer.action));
        } else if (offer.action == stored) {
            // Leaving the stored action out would select None below, and the next Done would then
            // overwrite the user's choice merely because the system refused it at this moment.
            cboCriticalAction->addItem(tr("%1 (not allowed now)").arg(offer.text), int(offer.action));
            // The entry just added is the last one, hence count() - 1. Entries without this mark
            // give an invalid value for the role, which reads as false.
            cboCriticalAction->setItemData(cboCriticalAction->count() - 1, true, kNotAllowedRole);
        }
    }
    cboCriticalAction->addItem(tr("Run a command"), int(CriticalAction::Command));
    // findData gives -1 for an action that is not in the list; raised to 0, that selects the first
    // entry, None.
    cboCriticalAction->setCurrentIndex(std::max(0, cboCriticalAction->findData(int(stored))));
}

// Reads the action from the entry's data, not from its position: the position shifts with the
// actions the system allows, so index 1 may be Suspend on one machine and the command on another.
CriticalAction frmConfig::chosenCriticalAction() const
{
    return CriticalAction(cboCriticalAction->currentData().toInt());
}

// Chooses the one note to show under the critical action; the first case that applies wins, and an
// empty note clears the line. The note only informs: saving is refused by cmdDone_Click, which
// tests for a missing command itself.
void frmConfig::criticalChoice_Change()
{
    const CriticalAction action = chosenCriticalAction();
    const bool acting = action != CriticalAction::None;

    QString note;
    // The level counts only if the system's own percentage is known (a negative one means it is
    // not) and the text is acceptable, so a half-typed level brings up no note. With the system
    // acting at 2, a level of "2" gets the note, because the system would act no later, and "5"
    // does not.
    const StoredSetting &level = storedSetting(Setting::CriticalLevel);
    if (!acting) {
        note.clear();
    } else if (cboCriticalAction->currentData(kNotAllowedRole).toBool()) {
        note = tr("The system does not allow this action now; Ampelle reports it if it cannot act.");
    } else if (action == CriticalAction::Command && txtCriticalCommand->Text().trimmed().isEmpty()) {
        note = tr("Enter the command to run, such as: systemctl hibernate");
    } else if (m_systemActionPercent >= 0 && optionAccepts(level, txtCriticalActionLevel->Text())
        && numberOrDefault(level, txtCriticalActionLevel->Text()) <= m_systemActionPercent) {
        note = tr("UPower acts by itself at %1% (PercentageAction in UPower.conf), before this level is reached.")
                   .arg(m_systemActionPercent);
    }
    lblCriticalNote->setCaption(note);
}

void frmConfig::nameForScreenReaders()
{
    // A screen reader names a field after its label rather than its group:
    // each label is its field's buddy and lends it its text.
    const auto name = [](Label *label, QWidget *field) {
        // The buddy link also makes an access key in the label's caption move the focus to the
        // field, as Qt does for labels.
        label->setBuddy(field);
        field->setAccessibleName(withoutMnemonic(label->Caption()));
    };
    // Rows without a text box are check boxes, which carry their caption themselves and need no
    // label's help.
    for (const Field &f : m_fields) {
        if (f.text && f.label)
            name(f.label, f.text);
    }
    // Named by hand, since the list has no row in m_fields.
    name(lblCriticalAction, cboCriticalAction);
    // The unit after a field describes it.
    const std::pair<TextBox *, Label *> units[] = {{txtDisplayDuration, Label6}, {txtDisplayTransparency, Label20},
        {txtCriticalLevel, Label3}, {txtFullLevel, Label4}, {txtCriticalActionLevel, lblCriticalPercent},
        {txtCriticalDelay, lblCriticalSeconds}, {txtDeviceLowLevel, lblDevicePercent}};
    for (const auto &[field, unit] : units)
        field->setAccessibleDescription(unit->Caption());
    // The picture reads "Donate"; its tip says what a click on it does.
    Image1->setAccessibleName(tr("Donate"));
}

void frmConfig::setFocusOrder()
{
    // Tab follows the controls as they stand, so a control added anywhere
    // takes its place by where it is.
    const QList<QWidget *> order = setReadingTabOrder(this);
    // The first in the order has the focus when the dialog opens.
    if (!order.isEmpty())
        order.first()->setFocus();
}

// Copies the store into the controls. A text goes into its box as storedText returns it, without
// being checked here; one that does not meet its setting's rule stays visible and is refused when
// the user presses Done.
void frmConfig::Form_Load()
{
    lblVersion->setCaption(
        tr("Version %1.%2.%3")
            .arg(decimalText(kVersionMajor), decimalText(kVersionMinor), decimalText(kVersionRevision)));

    SettingsStore &store = *g.host.os.settings;
    for (const Field &f : m_fields) {
        const QString stored = storedText(store, f.id);
        if (f.check)
            f.check->setValue(checkState(storedSetting(f.id), stored));
        else
            f.text->setText(stored);
    }
    // Read before the list is filled, because filling it can run criticalChoice_Change, which
    // compares the level with this percentage.
    m_systemActionPercent = g.host.os.powerActions->systemActionPercent();
    // The action is stored as text, and its position among the setting's choices is taken as the
    // enum's value, so the choices must stand in the order of CriticalAction's values. A text that
    // is not among them gives -1, which is raised to 0 in the next step.
    const qsizetype stored
        = optionChoices(storedSetting(Setting::CriticalAction)).indexOf(storedText(store, Setting::CriticalAction));
    offerCriticalActions(CriticalAction(std::max<qsizetype>(0, stored)));
    // Called outright because the list reports a change only when its index really moves;
    // selecting the entry that is already current sends no signal, and the note might then reflect
    // an earlier state.
    criticalChoice_Change();
}

// Finds the first text that its setting does not accept, or null when each one passes. The order
// is that of m_fields, not of the screen: with both thresholds wrong, the full level is reported
// before the critical level that stands above it. The critical action's level and delay are
// checked even while None is chosen. The pointer leads into m_fields and holds as long as the
// table is not changed.
const frmConfig::Field *frmConfig::firstRefused() const
{
    for (const Field &f : m_fields) {
        if (!f.text)
            continue;
        if (!optionAccepts(storedSetting(f.id), f.text->Text()))
            return &f;
    }
    return nullptr;
}

// Builds the name a message uses for a field, from its label and, if the row has one, its frame:
// "Background:" in Frame3 becomes "Colours - Battery Drain: Background", while "Message
// transparency:", which has no frame, becomes "Message transparency". The row must have a label.
QString frmConfig::fieldName(const Field &f) const
{
    // The label without its colon: ":" in most languages, after a space in
    // French, the full-width one in Chinese.
    QString name = f.label->Caption().trimmed();
    // Trimming again after the colon is cut removes the space that French puts before it: "Texte
    // :" first becomes "Texte " and then "Texte".
    if (name.endsWith(u':') || name.endsWith(QChar(0xFF1A)))
        name = name.chopped(1).trimmed();
    if (f.frame)
        //: A field's name in a refusal: the frame's caption, then the label's.
        name = tr("%1: %2").arg(f.frame->Caption(), name);
    return name;
}

// Saves and closes, or explains why not and leaves the dialog open with the edits in it. The
// checks come before the first write, so a refused field or a missing command leaves the store
// untouched. The Enter keys reach this as well as the button does.
void frmConfig::cmdDone_Click()
{
    // The rest of the program converts these texts when it uses them, so
    // nothing is saved until each one holds what its conversion takes.
    if (const Field *refused = firstRefused()) {
        g.host.os.dialogs->MsgBox(optionRefusal(storedSetting(refused->id), fieldName(*refused)), kAppTitle);
        // The row has a text box for certain: firstRefused passes over those without one.
        // Selecting the text lets the user type over it at once.
        refused->text->setFocus(Qt::OtherFocusReason);
        refused->text->selectAll();
        return;
    }
    // A command to run needs one.
    if (chosenCriticalAction() == CriticalAction::Command && txtCriticalCommand->Text().trimmed().isEmpty()) {
        // A row made up on the spot so that fieldName can word the name like any other, here "More
        // Options: Command"; it is not added to the table. A command of nothing but spaces counts
        // as missing.
        const Field command{Setting::CriticalCommand, nullptr, txtCriticalCommand, lblCriticalCommand, Frame6};
        g.host.os.dialogs->MsgBox(tr("Please enter a command for \"%1\".").arg(fieldName(command)), kAppTitle);
        txtCriticalCommand->setFocus(Qt::OtherFocusReason);
        return;
    }

    // A store that cannot take the values keeps the dialog open, so the
    // edits are not lost.
    const QString cannotSave = tr(
        "Unable to save the settings: the settings store cannot be written. Your changes are still in the dialog.");
    SettingsStore &store = *g.host.os.settings;
    // Asked before the first saveText, so a store known to be read-only is not given any of the
    // values. The flush further down catches a write that fails all the same.
    if (!store.canWrite(settingsApp())) {
        g.host.os.dialogs->MsgBox(cannotSave, kAppTitle);
        return;
    }
    // A check box is saved as the decimal text of its value, the form that checkState reads back
    // on the next load.
    for (const Field &f : m_fields)
        saveText(store, f.id, f.check ? decimalText(f.check->Value()) : f.text->Text());
    // Saved by name, not by number, to match the lookup among the setting's choices in Form_Load.
    saveText(store, Setting::CriticalAction, criticalActionName(chosenCriticalAction()));
    // Has to succeed before the shared values below change; on failure the running program keeps
    // the ones it had and the dialog stays open.
    if (!store.flush(settingsApp())) {
        g.host.os.dialogs->MsgBox(cannotSave, kAppTitle);
        return;
    }

    // Three shared values from the controls; the opener's reload, right
    // after the dialog has closed, takes up everything else that was saved.
    g.iMessageTransparency = toInt16(txtDisplayTransparency->Text());
    g.iFlashMessage = chkFlashMessage->Value();
    g.iFadeMeter = chkFade->Value();
    // Comes last, after the shared values are set, since the opener goes on with its reload once
    // the dialog has closed.
    Unload();
}

void frmConfig::Image1_Click()
{
    openPage(QString::fromLatin1(kDonationPage));
}

void frmConfig::Label8_Click()
{
    openPage(QString::fromLatin1(kProductWebSite));
}

// Sets the pointer's shape while the mouse is over the picture, to show that it can be clicked.
// The arguments are there because the handler is given them, and none is needed.
void frmConfig::Image1_MouseMove(int button, int shift, float x, float y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    setMousePointer(Image1, kPointerArrowQuestion);
}

void frmConfig::Label8_MouseMove(int button, int shift, float x, float y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    setMousePointer(Label8, kPointerArrowQuestion);
}

// Opens a web page through the system's shell under an hourglass pointer. A failure raised as
// Error becomes a message with the address, the reason and the number, so a click on the link or
// the picture does not let it out; exceptions of other types are not caught here.
void frmConfig::openPage(const QString &address)
{
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. A missed
    // restore would leave the hourglass over the whole program.
    QGuiApplication::setOverrideCursor(QCursor(pointerShape(kPointerHourglass)));
    // Back to the default pointer however the handler ends.
    struct RestorePointer {
        // Runs on the normal way out and also when an exception unwinds the function, which a
        // plain call at the end would not.
        ~RestorePointer() { QGuiApplication::restoreOverrideCursor(); }
    } restorePointer;
    try {
        g.host.urls->ShellExecuteA(hWnd(), QStringLiteral("open"), address, QString(), QString(), kShowNormal);
    } catch (const Error &e) {
        // The reason in the user's language where it was marked for
        // translation (context "Error"), else as raised.
        //: %1 is the web address, %2 the reason, %3 the error number.
        g.host.os.dialogs->MsgBox(
            tr("Unable to load '%1' : %2 (Error %3)")
                .arg(address, QCoreApplication::translate("Error", e.what()), decimalText(e.number())),
            kAppTitle);
    }
}

// Gives the dialog its keys: Enter acts as Done, with the same checks, and Escape closes without
// saving. A key arrives here only if the focused control has not used it up itself.
void frmConfig::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so
    // both are listed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdDone_Click();
        return;
    case Qt::Key_Escape:
        // Goes straight to Unload, past the store and the shared values, so the edits are dropped.
        Unload();
        return;
    default:
        Form::keyPressEvent(event);
    }
}

} // namespace ampelle
