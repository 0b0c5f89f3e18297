#pragma once

#include "platform/linux/statusnotifier/status_notifier_types.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAction;
class QMenu;

namespace ampelle {

// A menu exported over the bus as com.canonical.dbusmenu, for a tray host
// that draws an item's menu itself. The host reads the menu's items as they
// stand at each call; a click it reports runs the item's action from the
// event loop, after the call has been answered, so a handler that opens a
// modal dialog never keeps the host waiting. Adding, removing or changing
// an item tells the host once the current event has been handled.
//
// The menu's own id is 0; each action has an id of its own for as long as
// the exporter lives.
class DBusMenu : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    DBusMenu(QDBusConnection bus, QString path, QMenu *menu, QObject *parent = nullptr);
    ~DBusMenu() override;

    QString path() const { return m_path; }
    // The layout's revision; it grows with each change told.
    uint revision() const { return m_revision; }

    // The item's properties as the host reads them; `names` picks some (all
    // when empty).
    QVariantMap properties(QAction *action, const QStringList &names = {}) const;
    // An item's label, its mnemonic marked as the protocol marks it.
    static QString label(const QString &text);

signals:
    void layoutUpdated(uint revision, int parent);
    void itemsPropertiesUpdated(
        const QList<ampelle::MenuItemProperties> &updated, const QList<ampelle::MenuItemRemovedProperties> &removed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class DBusMenuAdaptor;

    int idOf(QAction *action);
    QAction *action(int id) const;
    QMenu *menuOf(int id) const;
    void watch(QMenu *menu);
    MenuLayout layout(int id, QMenu *menu, int depth, const QStringList &names);
    bool unknown(int id);
    void tellChanges();

    QDBusConnection m_bus;
    QString m_path;
    QPointer<QMenu> m_menu;
    QHash<QAction *, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    bool m_layoutChanged = false;
    QList<QPointer<QAction>> m_changed;
    bool m_told = true;
};

} // namespace ampelle
