#include "support/test_platform.h"

#include "settings/settings_keys.h"

namespace ampelle::test {

bool FakeTrayShell::Shell_NotifyIconA(quint32 message, const QByteArray &record)
{
    const NotifyIconData nid = NotifyIconData::fromAnsi(record);
    const QPair<HWND, quint32> key(nid.hWnd, nid.uID);
    bool result = false;
    if (record.size() == NotifyIconData::kByteSize && nid.cbSize == NotifyIconData::kByteSize && nid.hWnd != 0) {
        if (message == NIM_ADD && !icons.contains(key)) {
            icons.append(key);
            result = true;
        } else if (message == NIM_DELETE && icons.contains(key)) {
            icons.removeAll(key);
            result = true;
        }
    }
    calls.append({message, record, result});
    return result;
}

bool FakeUrlShell::ShellExecuteA(HWND, const QString &, const QString &file, const QString &, const QString &, int)
{
    if (failWith)
        throw *failWith;
    opened.append(file);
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

namespace {

Platform makePlatform(const QString &settingsFolder)
{
    Platform p;
    p.windows = std::make_unique<WindowLayer>();
    p.power = std::make_unique<ScriptedPowerSource>();
    p.settings = std::make_unique<QSettingsStore>(settingsFolder);
    p.tray = std::make_unique<FakeTrayShell>();
    p.urls = std::make_unique<FakeUrlShell>();
    p.dialogs = std::make_unique<ScriptedDialogs>();
    return p;
}

} // namespace

TestEnvironment::TestEnvironment()
    : platform(makePlatform(settingsFolder.path()))
    , g(platform)
    , power(static_cast<ScriptedPowerSource &>(*platform.power))
    , settings(static_cast<QSettingsStore &>(*platform.settings))
    , tray(static_cast<FakeTrayShell &>(*platform.tray))
    , urls(static_cast<FakeUrlShell &>(*platform.urls))
    , dialogs(static_cast<ScriptedDialogs &>(*platform.dialogs))
    , windows(*platform.windows)
{
    platform.endProgram = [this](int code) { endProgramCalls.append(code); };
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
