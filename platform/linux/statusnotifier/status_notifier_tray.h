#pragma once

#include "platform/linux/statusnotifier/status_notifier_types.h"
#include "platform/linux/statusnotifier/tray_icon_theme.h"
#include "platform/tray_service.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QString>

#include <memory>

namespace ampelle {

class DBusMenu;

// One icon as a StatusNotifierItem: its own connection to the session bus,
// under the name org.kde.StatusNotifierItem-<pid>-<n>, registered with the
// desktop's watcher again whenever a watcher starts. Besides the pictures
// themselves (IconPixmap) it names its picture (IconName) in a theme folder
// of its own (IconThemePath), where each size is a file, so that a host
// drawing by name draws the picture of its size unscaled. The menu offered
// is exported at /MenuBar.
class StatusNotifierIcon : public TrayIcon {
    Q_OBJECT

public:
    StatusNotifierIcon(QDBusConnection bus, QString themeRoot, const QIcon &icon, const QString &tip);
    ~StatusNotifierIcon() override;

    void offerMenu(QMenu *menu) override;
    void setIcon(const QIcon &icon) override;
    void setToolTip(const QString &tip) override;

    QString serviceName() const { return m_service; }
    QString iconName() const { return m_iconName; }
    QString iconThemePath() const { return m_theme.path(); }
    SniPictures pictures() const { return m_pictures; }
    QString toolTip() const { return m_tip; }
    QDBusObjectPath menuPath() const;

    // The sizes an icon is sent in: those trays draw at, and the sizes the
    // icon names as its own (its sizes at the screens' scale factors), up
    // to 64 pixels.
    static QList<int> sizesSent(const QIcon &icon);

    // What the bus asks of the item.
    void activate(TrayButton button);

signals:
    void iconChanged();
    void toolTipChanged();
    void menuChanged();

private:
    void registerWithWatcher();

    QDBusConnection m_bus;
    QString m_service;
    TrayIconTheme m_theme;
    QString m_iconName;
    SniPictures m_pictures;
    QString m_tip;
    std::unique_ptr<DBusMenu> m_menu;
    QDBusServiceWatcher m_watcher;
};

// The desktop's notification area as StatusNotifierItems where a watcher
// with a host answers on the session bus when an icon is shown; elsewhere
// (an X tray, or no tray at all yet) Qt's tray icon, as before.
class StatusNotifierTrayService : public TrayService {
public:
    // `busAddress`: the bus to use, the session bus when empty.
    // `themeRoot`: the folder the icons' theme folders are made in, the
    // user's runtime folder when empty.
    explicit StatusNotifierTrayService(QString busAddress = {}, QString themeRoot = {});

    std::unique_ptr<TrayIcon> showIcon(const QIcon &icon, const QString &tip) override;
    void popUpMenu(QMenu *menu) override;

private:
    QDBusConnection connect(const QString &name) const;

    QString m_address;
    QString m_themeRoot;
    int m_icons = 0;
    QtTrayService m_fallback;
};

} // namespace ampelle
