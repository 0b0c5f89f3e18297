#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

class QMenu;

namespace ampelle {

enum class TrayButton { Left, Right, Middle };
enum class TrayClick { Single, Double };

// One icon in the desktop's notification area. It stays there until the
// object is destroyed.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // Offers the icon's popup menu to the desktop, for trays that show an
    // icon's menu themselves: StatusNotifierItem hosts that read the menu
    // the icon exports and never report a right click. Trays that report a
    // right click still do, through activated(). The menu's items keep
    // running their own handlers, whoever shows it.
    virtual void offerMenu(QMenu *menu) = 0;

    // Replace the picture and the tip the icon was shown with. Trays that
    // keep their own copy (StatusNotifierItem hosts) are told of each call,
    // so callers make one only for a change.
    virtual void setIcon(const QIcon &icon) = 0;
    virtual void setToolTip(const QString &tip) = 0;

signals:
    // The user clicked the icon. Sent as the desktop reports it, from inside
    // the icon's own event handling.
    void activated(ampelle::TrayButton button, ampelle::TrayClick click);
};

// The desktop's notification area.
class TrayService {
public:
    virtual ~TrayService() = default;

    // Puts an icon with a tip into the notification area.
    virtual std::unique_ptr<TrayIcon> showIcon(const QIcon &icon, const QString &tip) = 0;
    // Pops up a menu at the pointer and returns once it has closed, after the
    // chosen item's handler has run. A menu that the tray has already opened
    // for the same click is not opened a second time; the call waits for it
    // to close.
    virtual void popUpMenu(QMenu *menu) = 0;
};

// Over QSystemTrayIcon.
class QtTrayService : public TrayService {
public:
    std::unique_ptr<TrayIcon> showIcon(const QIcon &icon, const QString &tip) override;
    void popUpMenu(QMenu *menu) override;
};

// The system's notification area, as the system's own backend offers it.
std::unique_ptr<TrayService> createSystemTrayService();

} // namespace ampelle
