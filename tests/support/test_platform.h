#pragma once

#include "forms/host.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "state/globals.h"
#include "support/fake_history.h"
#include "support/scripted_power_source.h"

#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <optional>

namespace ampelle::test {

// A window system that changes nothing on screen and remembers what was
// asked for each window. The pointer stands where the test puts it.
class FakeWindowSystem : public WindowSystem {
public:
    void setOpacity(QWidget *window, quint8 alpha) override;
    void setStaysOnTop(QWidget *window, bool onTop) override;
    std::optional<QPoint> pointerPosition() const override;
    void bringToFront(QWidget *window) override;
    void keepPointerWatch(QWidget *window) override;
    void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) override;
    QRect primaryScreen() const override;

    // What was asked before each showing of a window, oldest first.
    struct Preparation {
        bool inTaskbar;
        bool onTop;
        // The window was on screen when it was asked; it should never be.
        bool wasVisible;
    };
    QList<Preparation> preparations(const QWidget *window) const { return m_preparations.value(window); }

    // The last opacity asked for a window; nullopt until one was.
    std::optional<quint8> opacity(const QWidget *window) const;
    bool staysOnTop(const QWidget *window) const { return m_onTop.value(window, false); }
    int frontRequests(const QWidget *window) const { return m_frontRequests.value(window, 0); }
    // How often a window asked for a watch on the pointer before hiding, and
    // whether it was on screen each time.
    QList<bool> pointerWatches(const QWidget *window) const { return m_pointerWatches.value(window); }
    // Every request so far, for any window.
    int requests = 0;

    // Where the test has put the pointer; until then, where the platform has it.
    std::optional<QPoint> pointer;
    // The window system cannot tell where the pointer is.
    bool pointerUnknown = false;
    // The primary screen as the test has set it; until then, Qt's.
    std::optional<QRect> screen;

private:
    QHash<const QWidget *, quint8> m_opacity;
    QHash<const QWidget *, bool> m_onTop;
    QHash<const QWidget *, int> m_frontRequests;
    QHash<const QWidget *, QList<Preparation>> m_preparations;
    QHash<const QWidget *, QList<bool>> m_pointerWatches;
};

// An icon of the fake tray: the test clicks it by emitting activated().
class FakeTrayIcon : public TrayIcon {
public:
    FakeTrayIcon(const QIcon &icon, const QString &tip)
        : icon(icon)
        , tip(tip)
    {}
    void offerMenu(QMenu *offered) override { menu = offered; }

    QIcon icon;
    QString tip;
    // The menu offered to trays that show it themselves.
    QPointer<QMenu> menu;
};

// A notification area that keeps its icons in a list; popped-up menus are
// recorded and closed at once, as if dismissed, unless the test answers
// them itself.
class FakeTrayService : public TrayService {
public:
    std::unique_ptr<TrayIcon> showIcon(const QIcon &icon, const QString &tip) override;
    void popUpMenu(QMenu *menu) override;

    // The icons in the notification area now.
    QList<FakeTrayIcon *> icons() const;

    // While set, the area takes no icon.
    bool refuseIcons = false;
    QList<QMenu *> popups;
    // Runs while a menu is up, to choose from it.
    std::function<void(QMenu *menu)> answerMenu;

private:
    QList<QPointer<FakeTrayIcon>> m_icons;
};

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

// Records the addresses it is asked to open; raises the given error instead
// when one is set.
class FakeUrlOpener : public UrlOpener {
public:
    bool openWebPage(const QString &address) override;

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

// Requests to end that a test makes with request().
class FakeTerminationRequests : public TerminationRequests {
public:
    void watch(std::function<void()> onRequest) override { m_onRequest = std::move(onRequest); }
    // The system asks the program to end; false when nothing watches.
    bool request();

private:
    std::function<void()> m_onRequest;
};

// Fakes for every service, a settings store in a fresh temporary folder,
// the windows' host over them and the shared state on top of it.
struct TestEnvironment {
    TestEnvironment();

    QTemporaryDir settingsFolder;
    Host host;
    Globals g;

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
    WindowLayer &windows;
    QList<int> endProgramCalls;

    // Writes a value under the program's application and section.
    void store(const QString &key, const QString &text);
    // Reads a value, or nullopt when the key is absent.
    std::optional<QString> stored(const QString &key);
};

} // namespace ampelle::test
