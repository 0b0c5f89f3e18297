/*
 * Turns notify-icon records into tray icons, and clicks on those icons into calls of a form's
 * Form_MouseMove. Shell_NotifyIconA decodes a record and adds or deletes the icon kept under its
 * window handle and identifier; the menu, picture and tip calls find icons by the same pair. A
 * click goes through mouseMessage and a queued connection to deliver, which looks the form up by
 * handle only then.
 */
#include "forms/tray_shell.h"

#include "forms/form.h"
#include "forms/twips.h"

#include <QtEndian>

#include <cstring>

namespace ampelle {

void NotifyIconData::setTip(const QByteArray &fixedText)
{
    // Cleared first, so a shorter tip leaves no tail of a longer one behind it.
    szTip.fill('\0');
    std::memcpy(
        szTip.data(), fixedText.constData(), static_cast<size_t>(std::min<qsizetype>(fixedText.size(), kTipLength)));
}

QByteArray NotifyIconData::toAnsi() const
{
    QByteArray bytes(kByteSize, '\0');
    char *p = bytes.data();
    const quint32 fields[]
        = {cbSize, static_cast<quint32>(hWnd), uID, uFlags, uCallbackMessage, static_cast<quint32>(hIcon)};
    // Six fields of four bytes bring p to offset 24, where the 64 bytes of the tip fill the record
    // up to 88.
    for (quint32 field : fields) {
        qToLittleEndian(field, p);
        p += 4;
    }
    std::memcpy(p, szTip.data(), kTipLength);
    return bytes;
}

NotifyIconData NotifyIconData::fromAnsi(const QByteArray &bytes)
{
    NotifyIconData nid;
    // A record that is too short comes back with cbSize 0, which Shell_NotifyIconA refuses. Bytes
    // beyond the 88th are ignored.
    if (bytes.size() < kByteSize)
        return nid;
    const char *p = bytes.constData();
    // Each call reads four bytes and moves on, so the calls below must keep the order in which
    // toAnsi writes the fields.
    auto next = [&p] {
        const quint32 v = qFromLittleEndian<quint32>(p);
        p += 4;
        return v;
    };
    nid.cbSize = next();
    nid.hWnd = static_cast<HWND>(next());
    nid.uID = next();
    nid.uFlags = next();
    nid.uCallbackMessage = next();
    nid.hIcon = static_cast<HICON>(next());
    std::memcpy(nid.szTip.data(), p, kTipLength);
    return nid;
}

QString NotifyIconData::tipText() const
{
    // A tip of 64 bytes without a NUL is taken whole, since the search then stops at the end of
    // the array.
    const auto end = std::find(szTip.begin(), szTip.end(), '\0');
    return QString::fromLatin1(szTip.data(), static_cast<qsizetype>(end - szTip.begin()));
}

TrayShell::TrayShell(TrayService &tray, WindowLayer &windows)
    : m_tray(tray)
    , m_windows(windows)
{}

TrayShell::~TrayShell() = default;

namespace {

// The mouse message a click sends to an icon's window. Qt reports a click
// when the button goes down and has no word for its release, so a click is
// taken as the button's release.
int mouseMessage(TrayButton button, TrayClick click)
{
    // A double click of the middle button gives the same message as a single one.
    switch (button) {
    case TrayButton::Left:
        return click == TrayClick::Double ? WM_LBUTTONDBLCLK : WM_LBUTTONUP;
    case TrayButton::Right:
        return click == TrayClick::Double ? WM_RBUTTONDBLCLK : WM_RBUTTONUP;
    case TrayButton::Middle:
        return WM_MBUTTONUP;
    }
    return 0;
}

} // namespace

bool TrayShell::Shell_NotifyIconA(quint32 message, const QByteArray &record)
{
    const NotifyIconData nid = NotifyIconData::fromAnsi(record);
    if (nid.cbSize != NotifyIconData::kByteSize || nid.hWnd == 0)
        return false;
    const IconKey key(nid.hWnd, nid.uID);

    // A delete is handled before the window is looked up, so an icon can still be removed after
    // its window has gone. Erasing the entry destroys the icon.
    if (message == NIM_DELETE)
        return m_icons.erase(key) > 0;
    // A second add for the same window and identifier fails and leaves the first icon as it is.
    if (message != NIM_ADD || m_icons.count(key) || !m_windows.window(nid.hWnd))
        return false;

    // A field whose flag is not set is ignored, whatever it holds: the icon or the tip is then
    // empty.
    std::unique_ptr<TrayIcon> icon = m_tray.showIcon((nid.uFlags & NIF_ICON) ? m_windows.icon(nid.hIcon) : QIcon(),
        (nid.uFlags & NIF_TIP) ? nid.tipText() : QString());
    if (!icon)
        return false;
    if (nid.uFlags & NIF_MESSAGE) {
        // The handle is captured, not the window, so a click still queued when the window goes is
        // dropped in deliver.
        const HWND target = nid.hWnd;
        // Queued, as a posted message would be: the window's handler may pop up
        // a menu and even end the program, which must not happen inside the
        // tray icon's own event handling.
        connect(
            icon.get(), &TrayIcon::activated, this,
            [this, target](TrayButton button, TrayClick click) { deliver(target, mouseMessage(button, click)); },
            Qt::QueuedConnection);
    }
    m_icons.emplace(key, std::move(icon));
    return true;
}

TrayIcon *TrayShell::added(HWND hWnd, quint32 uID) const
{
    // The map keeps ownership; the pointer is good only until the icon is deleted.
    const auto it = m_icons.find(IconKey(hWnd, uID));
    return it == m_icons.end() ? nullptr : it->second.get();
}

bool TrayShell::offerMenu(HWND hWnd, quint32 uID, QMenu *menu)
{
    TrayIcon *icon = added(hWnd, uID);
    if (icon)
        icon->offerMenu(menu);
    return icon;
}

bool TrayShell::setIconImage(HWND hWnd, quint32 uID, const QIcon &image)
{
    TrayIcon *icon = added(hWnd, uID);
    if (icon)
        icon->setIcon(image);
    return icon;
}

bool TrayShell::setTip(HWND hWnd, quint32 uID, const QString &tip)
{
    TrayIcon *icon = added(hWnd, uID);
    if (icon)
        icon->setToolTip(tip);
    return icon;
}

void TrayShell::deliver(HWND hWnd, int mouseMessage)
{
    // The cast gives null for a handle without a window and for a window that is no Form, and the
    // message is dropped. A left release arrives as 514 * 15 = 7710.
    if (auto *form = qobject_cast<Form *>(m_windows.window(hWnd)))
        form->Form_MouseMove(0, 0, static_cast<float>(mouseMessage * kTwipsPerPixelX), 0.0f);
}

} // namespace ampelle
