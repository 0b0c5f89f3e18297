#pragma once

#include "platform/services.h"
#include "platform/settings_store.h"
#include "support/fake_history.h"
#include "support/fake_power_actions.h"
#include "support/scripted_power_source.h"

#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace ampelle::test {

// A window system that changes nothing on screen and remembers what was
// asked for each window. The pointer stands where the test puts it.
class FakeWindowSystem : public WindowSystem {
public:
    void setOpacity(QWidget *window, quint8 alpha) override;
    void setStaysOnTop(QWidget *window, bool onTop) override;
    void setTransparentForInput(QWidget *window, bool transparent) override;
    std::optional<QPoint> pointerPosition() const override;
    void bringToFront(QWidget *window) override;
    bool stepsAsideInPlace() const override { return stepAside; }
    void prepareWindow(QWidget *window, bool inTaskbar, bool onTop) override;
    QRect primaryScreen() const override;
    // Where the inside is as Qt has it; each place asked for is recorded.
    QRect windowPlace(const QWidget *window) const override { return window->geometry(); }
    void placeWindow(QWidget *window, const QRect &inside) override;
    QList<QRect> placements(const QWidget *window) const { return m_placements.value(window); }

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
    // Whether the pointer's clicks were last let through the window.
    bool transparentForInput(const QWidget *window) const { return m_transparentForInput.value(window, false); }
    int frontRequests(const QWidget *window) const { return m_frontRequests.value(window, 0); }
    // Every request so far, for any window.
    int requests = 0;

    // Where the test has put the pointer; until then, where the platform has it.
    std::optional<QPoint> pointer;
    // The window system cannot tell where the pointer is.
    bool pointerUnknown = false;
    // Windows out of the pointer's way stay on screen, transparent.
    bool stepAside = false;
    // The primary screen as the test has set it; until then, Qt's.
    std::optional<QRect> screen;

private:
    QHash<const QWidget *, quint8> m_opacity;
    QHash<const QWidget *, bool> m_onTop;
    QHash<const QWidget *, bool> m_transparentForInput;
    QHash<const QWidget *, int> m_frontRequests;
    QHash<const QWidget *, QList<Preparation>> m_preparations;
    QHash<const QWidget *, QList<QRect>> m_placements;
};

// An icon of the fake tray: the test clicks it by emitting activated().
class FakeTrayIcon : public TrayIcon {
public:
    FakeTrayIcon(const QIcon &icon, const QString &tip)
        : icon(icon)
        , tip(tip)
    {}
    void offerMenu(QMenu *offered) override { menu = offered; }
    void setIcon(const QIcon &changed) override
    {
        icon = changed;
        ++iconChanges;
    }
    void setToolTip(const QString &changed) override
    {
        tip = changed;
        ++tipChanges;
    }

    QIcon icon;
    QString tip;
    // How many times the picture and the tip were replaced after the icon was shown.
    int iconChanges = 0;
    int tipChanges = 0;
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

// Requests to end that a test makes; each call is false when nothing
// watches.
class FakeTerminationRequests : public TerminationRequests {
public:
    void watch(Handlers handlers) override { m_handlers = std::move(handlers); }
    // The system asks the program to end.
    bool request() { return call(m_handlers.end); }
    // The session is being saved.
    bool saveSession() { return call(m_handlers.save); }
    // The program is about to be ended from outside.
    bool lastMoment() { return call(m_handlers.lastMoment); }

private:
    static bool call(const std::function<void()> &handler);

    Handlers m_handlers;
};

// A fake for every service, the settings in the given folder.
Services fakeServices(const QString &settingsFolder);

} // namespace ampelle::test
