/*
 * Takes tray requests as fixed-layout byte records, shows an accepted one as a QSystemTrayIcon and
 * reports its clicks to the window that asked. Shell_NotifyIconA decodes the record through
 * NotifyIconData, then adds or removes an icon in a map keyed by window handle and icon ID. A
 * click comes back through deliver, which looks the window up again and calls its Form_MouseMove
 * with the mouse message carried in the X coordinate.
 */
#include "platform/tray_shell.h"

#include "platform/form.h"
#include "platform/twips.h"

#include <QSystemTrayIcon>
#include <QtEndian>

#include <cstring>

namespace ampelle {

void NotifyIconData::setTip(const QByteArray &fixedText)
{
    // Clearing first removes the tail of a longer earlier tip. A text of kTipLength bytes or more
    // is cut and leaves no terminating zero.
    szTip.fill('\0');
    std::memcpy(
        szTip.data(), fixedText.constData(), static_cast<size_t>(std::min<qsizetype>(fixedText.size(), kTipLength)));
}

QByteArray NotifyIconData::toAnsi() const
{
    // Six little-endian 32-bit fields fill bytes 0 to 23 and the tip starts at 24. Handles are cut
    // to 32 bits to fit.
    QByteArray bytes(kByteSize, '\0');
    char *p = bytes.data();
    const quint32 fields[]
        = {cbSize, static_cast<quint32>(hWnd), uID, uFlags, uCallbackMessage, static_cast<quint32>(hIcon)};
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
    if (bytes.size() < kByteSize)
        return nid;
    const char *p = bytes.constData();
    // Each call moves on four bytes, so the calls below must keep the field order of toAnsi.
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
    // Without a zero in the array, the whole of it is the tip.
    const auto end = std::find(szTip.begin(), szTip.end(), '\0');
    return QString::fromLatin1(szTip.data(), static_cast<qsizetype>(end - szTip.begin()));
}

QtTrayShell::QtTrayShell(WindowLayer &windows)
    : m_windows(windows)
{}

QtTrayShell::~QtTrayShell() = default;

bool QtTrayShell::Shell_NotifyIconA(quint32 message, const QByteArray &record)
{
    const NotifyIconData nid = NotifyIconData::fromAnsi(record);
    if (nid.cbSize != NotifyIconData::kByteSize || nid.hWnd == 0)
        return false;
    const IconKey key(nid.hWnd, nid.uID);

    if (message == NIM_DELETE) {
        // The key is free at once, so the same icon can be added again before deleteLater has run.
        QSystemTrayIcon *icon = m_icons.take(key);
        if (!icon)
            return false;
        icon->hide();
        icon->deleteLater();
        return true;
    }
    // Adding a key that is already present fails and leaves the existing icon as it is.
    if (message != NIM_ADD || m_icons.contains(key) || !m_windows.window(nid.hWnd))
        return false;

    auto *icon = new QSystemTrayIcon(this);
    if (nid.uFlags & NIF_ICON)
        icon->setIcon(m_windows.icon(nid.hIcon));
    if (nid.uFlags & NIF_TIP)
        icon->setToolTip(nid.tipText());
    if (nid.uFlags & NIF_MESSAGE) {
        const HWND target = nid.hWnd;
        // Queued, as a posted message would be: the window's handler may pop up
        // a menu and even end the program, which must not happen inside the
        // tray icon's own event handling. Qt reports a click when the button
        // goes down and has no word for its release, so a click is taken as
        // the button's release.
        connect(
            icon, &QSystemTrayIcon::activated, this,
            [this, target](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    deliver(target, WM_LBUTTONUP);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    deliver(target, WM_LBUTTONDBLCLK);
                    break;
                case QSystemTrayIcon::Context:
                    deliver(target, WM_RBUTTONUP);
                    break;
                case QSystemTrayIcon::MiddleClick:
                    deliver(target, WM_MBUTTONUP);
                    break;
                case QSystemTrayIcon::Unknown:
                    break;
                }
            },
            Qt::QueuedConnection);
    }
    m_icons.insert(key, icon);
    icon->show();
    return true;
}

void QtTrayShell::deliver(HWND hWnd, int mouseMessage)
{
    // WM_LBUTTONUP is 514, so X becomes 514 * kTwipsPerPixelX, and dividing by that factor gives
    // the message back. The window may have gone since the click was queued; the cast then yields
    // null and nothing is called.
    if (auto *form = qobject_cast<Form *>(m_windows.window(hWnd)))
        form->Form_MouseMove(0, 0, static_cast<float>(mouseMessage * kTwipsPerPixelX), 0.0f);
}

} // namespace ampelle
