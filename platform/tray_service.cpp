#include "platform/tray_service.h"

#include <QCursor>
#include <QEventLoop>
#include <QMenu>
#include <QSystemTrayIcon>

namespace ampelle {

namespace {

class QtTrayIcon : public TrayIcon {
public:
    QtTrayIcon(const QIcon &icon, const QString &tip)
        : m_icon(icon)
    {
        m_icon.setToolTip(tip);
        // Qt reports a click when the button goes down and has no word for
        // its release, nor for a right or middle double-click.
        connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            switch (reason) {
            case QSystemTrayIcon::Trigger:
                emit activated(TrayButton::Left, TrayClick::Single);
                break;
            case QSystemTrayIcon::DoubleClick:
                emit activated(TrayButton::Left, TrayClick::Double);
                break;
            case QSystemTrayIcon::Context:
                emit activated(TrayButton::Right, TrayClick::Single);
                break;
            case QSystemTrayIcon::MiddleClick:
                emit activated(TrayButton::Middle, TrayClick::Single);
                break;
            case QSystemTrayIcon::Unknown:
                break;
            }
        });
        m_icon.show();
    }

    // Exported over D-Bus where the icon is a StatusNotifierItem. On the X
    // tray protocol Qt pops the menu up itself on a right press, before it
    // reports the click; popUpMenu then finds it open.
    void offerMenu(QMenu *menu) override { m_icon.setContextMenu(menu); }

    void setIcon(const QIcon &icon) override { m_icon.setIcon(icon); }
    void setToolTip(const QString &tip) override { m_icon.setToolTip(tip); }

private:
    QSystemTrayIcon m_icon;
};

} // namespace

std::unique_ptr<TrayIcon> QtTrayService::showIcon(const QIcon &icon, const QString &tip)
{
    return std::make_unique<QtTrayIcon>(icon, tip);
}

void QtTrayService::popUpMenu(QMenu *menu)
{
    if (menu->isVisible()) {
        QEventLoop untilClosed;
        QObject::connect(menu, &QMenu::aboutToHide, &untilClosed, &QEventLoop::quit, Qt::QueuedConnection);
        untilClosed.exec();
        return;
    }
    menu->exec(QCursor::pos());
}

} // namespace ampelle
