/*
 * Assembles a Host from the fakes and gives tests typed references to them. The casts are
 * unchecked, so each must name the very type that fakeServices() or makeHost() created.
 */
#include "support/test_host.h"

namespace ampelle::test {

bool RecordingTrayShell::Shell_NotifyIconA(quint32 message, const QByteArray &record)
{
    const bool result = TrayShell::Shell_NotifyIconA(message, record);
    calls.append({message, record, result});
    return result;
}

namespace {

Host makeHost(const QString &settingsFolder)
{
    Host h(fakeServices(settingsFolder));
    // Must be in place before TestHost binds its tray reference, which casts this object to
    // RecordingTrayShell.
    h.trayShell = std::make_unique<RecordingTrayShell>(*h.os.tray, *h.windowLayer);
    return h;
}

} // namespace

// settingsFolder is declared before host, so its path exists when makeHost() runs and the folder
// outlives the host.
TestHost::TestHost()
    : host(makeHost(settingsFolder.path()))
    , screen(static_cast<FakeWindowSystem &>(*host.os.windows))
    , power(static_cast<ScriptedPowerSource &>(*host.os.power))
    , settings(static_cast<QSettingsStore &>(*host.os.settings))
    , trayArea(static_cast<FakeTrayService &>(*host.os.tray))
    , tray(static_cast<RecordingTrayShell &>(*host.trayShell))
    , urls(static_cast<FakeUrlOpener &>(*host.os.urls))
    , dialogs(static_cast<ScriptedDialogs &>(*host.os.dialogs))
    , clock(static_cast<ManualClock &>(*host.os.clock))
    , historyStore(static_cast<MemoryHistoryStore &>(*host.os.history))
    , termination(static_cast<FakeTerminationRequests &>(*host.os.termination))
    , powerActions(static_cast<FakePowerActions &>(*host.os.powerActions))
    , commands(static_cast<FakeCommandLauncher &>(*host.os.commands))
    , windows(*host.windowLayer)
{
    // Stores the exit code instead of ending the test process.
    host.os.endProgram = [this](int code) { endProgramCalls.append(code); };
}

} // namespace ampelle::test
