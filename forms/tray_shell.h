#pragma once

#include "forms/window_layer.h"
#include "platform/tray_service.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPair>

#include <array>
#include <map>
#include <memory>

// <windows.h> defines the constants below as macros of the same values; in
// a file that included it first, the shell's own take their place.
#ifdef _WIN32
#undef NIM_ADD
#undef NIM_DELETE
#undef NIF_MESSAGE
#undef NIF_ICON
#undef NIF_TIP
#undef WM_MOUSEMOVE
#undef WM_LBUTTONDOWN
#undef WM_LBUTTONUP
#undef WM_LBUTTONDBLCLK
#undef WM_RBUTTONDOWN
#undef WM_RBUTTONUP
#undef WM_RBUTTONDBLCLK
#undef WM_MBUTTONUP
#endif

namespace ampelle {

inline constexpr quint32 NIM_ADD = 0;
inline constexpr quint32 NIM_DELETE = 2;
inline constexpr quint32 NIF_MESSAGE = 1;
inline constexpr quint32 NIF_ICON = 2;
inline constexpr quint32 NIF_TIP = 4;

// Mouse message numbers that reach the window of a tray icon.
inline constexpr int WM_MOUSEMOVE = 512;
inline constexpr int WM_LBUTTONDOWN = 513;
inline constexpr int WM_LBUTTONUP = 514;
inline constexpr int WM_LBUTTONDBLCLK = 515;
inline constexpr int WM_RBUTTONDOWN = 516;
inline constexpr int WM_RBUTTONUP = 517;
inline constexpr int WM_RBUTTONDBLCLK = 518;
inline constexpr int WM_MBUTTONUP = 520;

// The notify-icon record in its 88-byte ANSI form: six 32-bit fields and a
// tip of 64 characters ended by a NUL.
struct NotifyIconData {
    static constexpr int kTipLength = 64;
    static constexpr int kByteSize = 6 * 4 + kTipLength;

    quint32 cbSize = 0;
    HWND hWnd = 0;
    quint32 uID = 0;
    quint32 uFlags = 0;
    quint32 uCallbackMessage = 0;
    HICON hIcon = 0;
    std::array<char, kTipLength> szTip{};

    // Copies up to 64 bytes into the tip field; the rest of it is zero.
    void setTip(const QByteArray &fixedText);

    // Little-endian, fields in order, as it goes to the shell.
    QByteArray toAnsi() const;
    static NotifyIconData fromAnsi(const QByteArray &bytes);
    // The tip up to its first NUL.
    QString tipText() const;
};

// The notification-area shell as the windows' code calls it: one call that
// adds or deletes an icon, given the record in its 88-byte form, over the
// tray service. An add shows an icon with the record's icon and tip; a
// delete removes the icon added for the same window and identifier, and
// fails, changing nothing, for a record that matches no icon. Clicks on an
// icon reach the record's window as the callback message: its
// Form_MouseMove gets the mouse message number times the twips per pixel in
// place of the horizontal position.
class TrayShell : public QObject {
    Q_OBJECT

public:
    TrayShell(TrayService &tray, WindowLayer &windows);
    ~TrayShell() override;

    // `record` is the 88-byte form of a NotifyIconData. Returns success.
    virtual bool Shell_NotifyIconA(quint32 message, const QByteArray &record);

    // Offers a popup menu with the icon added for the window and identifier
    // to trays that show an icon's menu themselves. Returns false, changing
    // nothing, when there is no such icon.
    bool offerMenu(HWND hWnd, quint32 uID, QMenu *menu);

    // Gives the icon added for the window and identifier another picture or
    // tip, drawn by the program rather than named by a handle in a record.
    // Return false, changing nothing, when there is no such icon.
    bool setIconImage(HWND hWnd, quint32 uID, const QIcon &icon);
    bool setTip(HWND hWnd, quint32 uID, const QString &tip);

    // Sends a mouse message number to the icon's window, as a click would.
    void deliver(HWND hWnd, int mouseMessage);

private:
    using IconKey = std::pair<HWND, quint32>;
    TrayIcon *added(HWND hWnd, quint32 uID) const;

    TrayService &m_tray;
    WindowLayer &m_windows;
    std::map<IconKey, std::unique_ptr<TrayIcon>> m_icons;
};

} // namespace ampelle
