#pragma once

#include "forms/host.h"
#include "forms/tray_shell.h"
#include "support/fake_services.h"

#include <QTemporaryDir>

namespace ampelle::test {

// The tray shell over the fake tray, recording every call and its result.
class RecordingTrayShell : public TrayShell {
public:
    using TrayShell::TrayShell;

    struct Call {
        quint32 message;
        QByteArray record;
        bool result;
    };

    bool Shell_NotifyIconA(quint32 message, const QByteArray &record) override;

    QList<Call> calls;
};

// Fakes for every service, a settings store in a fresh temporary folder,
// and the windows' host over them.
struct TestHost {
    TestHost();

    QTemporaryDir settingsFolder;
    Host host;

    FakeWindowSystem &screen;
    ScriptedPowerSource &power;
    QSettingsStore &settings;
    FakeTrayService &trayArea;
    RecordingTrayShell &tray;
    FakeUrlOpener &urls;
    ScriptedDialogs &dialogs;
    ManualClock &clock;
    MemoryHistoryStore &historyStore;
    FakeTerminationRequests &termination;
    FakePowerActions &powerActions;
    FakeCommandLauncher &commands;
    WindowLayer &windows;
    QList<int> endProgramCalls;
};

} // namespace ampelle::test
