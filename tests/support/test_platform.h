#pragma once

#include "core/globals.h"
#include "platform/platform.h"
#include "platform/scripted_power_source.h"
#include "platform/settings_store.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <optional>

namespace ampelle::test {

// Records every call of the tray shell and answers as the real one does:
// an add succeeds once per window and identifier, a delete succeeds only for
// an icon that was added.
class FakeTrayShell : public TrayShell {
public:
    struct Call {
        quint32 message;
        QByteArray record;
        bool result;
    };

    bool Shell_NotifyIconA(quint32 message, const QByteArray &record) override;

    QList<Call> calls;
    QList<QPair<HWND, quint32>> icons;
};

// Records the addresses it is asked to open; raises the given error instead
// when one is set.
class FakeUrlShell : public UrlShell {
public:
    bool ShellExecuteA(HWND hWnd, const QString &operation, const QString &file, const QString &parameters,
        const QString &directory, int showCommand) override;

    QStringList opened;
    std::optional<Error> failWith;
};

// Answers input boxes from a queue (nullopt is a cancelled box) and records
// every box shown.
class ScriptedDialogs : public Dialogs {
public:
    void MsgBox(const QString &text, const QString &title) override;
    std::optional<QString> InputBox(const QString &prompt, const QString &title, const QString &defaultText) override;

    struct Box {
        QString text;
        QString title;
        QString defaultText;
    };
    QList<Box> messageBoxes;
    QList<Box> inputBoxes;
    std::deque<std::optional<QString>> answers;
};

// A platform of fakes around a real window layer, with a settings store in a
// fresh temporary folder, and the shared state on top of it.
struct TestEnvironment {
    TestEnvironment();

    QTemporaryDir settingsFolder;
    Platform platform;
    Globals g;

    ScriptedPowerSource &power;
    QSettingsStore &settings;
    FakeTrayShell &tray;
    FakeUrlShell &urls;
    ScriptedDialogs &dialogs;
    WindowLayer &windows;
    QList<int> endProgramCalls;

    // Writes a value under the program's application and section.
    void store(const QString &key, const QString &text);
    // Reads a value, or nullopt when the key is absent.
    std::optional<QString> stored(const QString &key);
};

} // namespace ampelle::test
