#pragma once

#include "forms/host.h"
#include "forms/tray_shell.h"
#include "state/extra_settings.h"

#include <QtGlobal>

#include <memory>

namespace ampelle {

class BatteryHistory;
class HealthRecord;
class clsAlphaBlend;

// The program-wide shared state. The application owns one and hands it to
// every window, so each run (and each test) starts from fresh values.
struct Globals {
    explicit Globals(Host &host);
    ~Globals();

    Host &host;

    // The percentage as last shown by the status update.
    qint16 iPercent = 0;
    // The splash window plays the About window.
    bool bAboutMode = false;
    // The meter is out of the pointer's way (hidden or fading back in).
    bool bMeterFaded = false;
    // The opacity last asked for the meter by an ordinary request; the
    // target of its fade-in. Stored as asked, so it may lie outside 0..255.
    qint16 iMeterOpacity = 0;
    // The one translucency helper, created at start-up.
    std::unique_ptr<clsAlphaBlend> oAlphaBlend;

    // Settings read outside the main window.
    qint16 iFlashMessage = 0;
    qint16 iMessageTransparency = 0;
    qint16 iFadeMeter = 0;
    qint16 iMeterRight = 0;
    // The options beyond the designed ones, as last loaded or saved.
    ExtraSettings extras;

    // The tray icon record: all zero until the first monitor tick fills it.
    NotifyIconData nidTray;

    // What the monitor has recorded of the battery, for the line graph.
    std::unique_ptr<BatteryHistory> history;
    // The long record of the batteries' wear, a day a line.
    std::unique_ptr<HealthRecord> healthRecord;
};

} // namespace ampelle
