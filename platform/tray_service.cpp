#include "platform/tray_service.h"

#include <QCursor>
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
    menu->exec(QCursor::pos());
}

} // namespace ampelle
