/*
 * Records what is asked through the service interfaces in plain containers and counters for a test
 * to read back, and takes the answers to give from public fields the test sets. The fake window
 * system overwrites opacity and flags per window but appends preparations and placements. Hooks
 * and handlers run synchronously, finishing before the call that triggered them returns.
 * fakeServices() hands out a fresh set, owned by the returned Services.
 */
#include "support/fake_services.h"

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

void FakeWindowSystem::setTransparentForInput(QWidget *window, bool transparent)
{
    ++requests;
    m_transparentForInput.insert(window, transparent);
}

std::optional<QPoint> FakeWindowSystem::pointerPosition() const
{
    if (pointerUnknown)
        return std::nullopt;
    return pointer.value_or(QCursor::pos());
}

void FakeWindowSystem::bringToFront(QWidget *window)
{
    ++requests;
    ++m_frontRequests[window];
}

void FakeWindowSystem::prepareWindow(QWidget *window, bool inTaskbar, bool onTop)
{
    // Visibility is read at the moment of the call, since a later look could not tell whether the
    // window was already shown. With onTop true, setStaysOnTop() also adds one to requests; with
    // false, any earlier on-top state stays.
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

void FakeWindowSystem::placeWindow(QWidget *window, const QRect &inside)
{
    m_placements[window].append(inside);
    window->setGeometry(inside);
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
    // The caller owns the icon; the QPointer here turns null once it is destroyed, which is how
    // icons() knows to skip it.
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

bool FakeUrlOpener::openWebPage(const QString &address)
{
    // Thrown before the append, so a failed address is not listed in opened.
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
    // Both parts are copied out before pop_front() destroys the front element. With answers
    // holding "5" and then nullopt, three calls return "5", nullopt, and nullopt again from the
    // empty queue; a confirmed empty text still comes back as a value.
    const bool confirmed = answers.front().has_value();
    const QString text = answers.front().value_or(QString());
    answers.pop_front();
    if (!confirmed)
        return std::nullopt;
    return text;
}

bool FakeTerminationRequests::call(const std::function<void()> &handler)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!handler)
        return false;
    handler();
    return true;
}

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
    s.healthRecord = std::make_unique<MemoryHealthRecordStore>();
    s.termination = std::make_unique<FakeTerminationRequests>();
    s.powerActions = std::make_unique<FakePowerActions>();
    s.commands = std::make_unique<FakeCommandLauncher>();
    return s;
}

} // namespace ampelle::test
