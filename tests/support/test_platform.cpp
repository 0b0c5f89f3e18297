#include "support/test_platform.h"

#include "state/settings_keys.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace ampelle::test {

void FakeWindowSystem::setOpacity(QWidget *window, quint8 alpha)
{
    ++requests;
    m_opacity.insert(window, alpha);
}

void FakeWindowSystem::setStaysOnTop(QWidget *window, bool onTop)
{
    ++requests;
    m_onTop.insert(window, onTop);
}

std::optional<QPoint> FakeWindowSystem::pointerPosition() const
{
    if (pointerUnknown)
        return std::nullopt;
    return pointer.value_or(QCursor::pos());
}

void FakeWindowSystem::keepPointerWatch(QWidget *window)
{
    m_pointerWatches[window].append(window->isVisible());
}

void FakeWindowSystem::bringToFront(QWidget *window)
{
    ++requests;
    ++m_frontRequests[window];
}

void FakeWindowSystem::prepareWindow(QWidget *window, bool inTaskbar, bool onTop)
{
    m_preparations[window].append({inTaskbar, onTop, window->isVisible()});
    if (onTop)
        setStaysOnTop(window, true);
}

QRect FakeWindowSystem::primaryScreen() const
{
    if (screen)
        return *screen;
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

std::optional<quint8> FakeWindowSystem::opacity(const QWidget *window) const
{
    const auto it = m_opacity.constFind(window);
    if (it == m_opacity.cend())
        return std::nullopt;
    return *it;
}

std::unique_ptr<TrayIcon> FakeTrayService::showIcon(const QIcon &icon, const QString &tip)
{
    if (refuseIcons)
        return nullptr;
    auto made = std::make_unique<FakeTrayIcon>(icon, tip);
    m_icons.append(made.get());
    return made;
}

void FakeTrayService::popUpMenu(QMenu *menu)
{
    popups.append(menu);
    if (answerMenu)
        answerMenu(menu);
}

QList<FakeTrayIcon *> FakeTrayService::icons() const
{
    QList<FakeTrayIcon *> alive;
    for (const QPointer<FakeTrayIcon> &icon : m_icons) {
        if (icon)
            alive.append(icon.data());
    }
    return alive;
}

bool RecordingTrayShell::Shell_NotifyIconA(quint32 message, const QByteArray &record)
{
    const bool result = TrayShell::Shell_NotifyIconA(message, record);
    calls.append({message, record, result});
    return result;
}

bool FakeUrlOpener::openWebPage(const QString &address)
{
    if (failWith)
        throw *failWith;
    opened.append(address);
    return true;
}

void ScriptedDialogs::MsgBox(const QString &text, const QString &title)
{
    messageBoxes.append({text, title, {}});
}

std::optional<QString> ScriptedDialogs::InputBox(
    const QString &prompt, const QString &title, const QString &defaultText)
{
    inputBoxes.append({prompt, title, defaultText});
    if (answers.empty())
        return std::nullopt;
    const bool confirmed = answers.front().has_value();
    const QString text = answers.front().value_or(QString());
    answers.pop_front();
    if (!confirmed)
        return std::nullopt;
    return text;
}

bool FakeTerminationRequests::request()
{
    if (!m_onRequest)
        return false;
    m_onRequest();
    return true;
}

namespace {

Services fakeServices(const QString &settingsFolder)
{
    Services s;
    s.windows = std::make_unique<FakeWindowSystem>();
    s.power = std::make_unique<ScriptedPowerSource>();
    s.settings = std::make_unique<QSettingsStore>(settingsFolder);
    s.tray = std::make_unique<FakeTrayService>();
    s.urls = std::make_unique<FakeUrlOpener>();
    s.dialogs = std::make_unique<ScriptedDialogs>();
    s.clock = std::make_unique<ManualClock>();
    s.history = std::make_unique<MemoryHistoryStore>();
    s.termination = std::make_unique<FakeTerminationRequests>();
    return s;
}

Host makeHost(const QString &settingsFolder)
{
    Host h(fakeServices(settingsFolder));
    h.tray = std::make_unique<RecordingTrayShell>(*h.os.tray, *h.windows);
    return h;
}

} // namespace

TestEnvironment::TestEnvironment()
    : host(makeHost(settingsFolder.path()))
    , g(host)
    , screen(static_cast<FakeWindowSystem &>(*host.os.windows))
    , power(static_cast<ScriptedPowerSource &>(*host.os.power))
    , settings(static_cast<QSettingsStore &>(*host.os.settings))
    , trayArea(static_cast<FakeTrayService &>(*host.os.tray))
    , tray(static_cast<RecordingTrayShell &>(*host.tray))
    , urls(static_cast<FakeUrlOpener &>(*host.os.urls))
    , dialogs(static_cast<ScriptedDialogs &>(*host.os.dialogs))
    , clock(static_cast<ManualClock &>(*host.os.clock))
    , historyStore(static_cast<MemoryHistoryStore &>(*host.os.history))
    , termination(static_cast<FakeTerminationRequests &>(*host.os.termination))
    , windows(*host.windows)
{
    host.os.endProgram = [this](int code) { endProgramCalls.append(code); };
}

void TestEnvironment::store(const QString &key, const QString &text)
{
    settings.SaveSetting(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), key, text);
    settings.flush(QString::fromLatin1(kSettingsApp));
}

std::optional<QString> TestEnvironment::stored(const QString &key)
{
    // A default no stored value can equal tells an absent key.
    const QString absent = QStringLiteral("\x01absent");
    const QString value
        = settings.GetSetting(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), key, absent);
    if (value == absent)
        return std::nullopt;
    return value;
}

} // namespace ampelle::test
