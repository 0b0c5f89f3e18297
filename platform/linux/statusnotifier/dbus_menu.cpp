/*
 * Exports a QMenu over D-Bus: calls arrive at the adaptor, which reads the live QAction objects
 * through the DBusMenu that owns it. Both work on one table of ids, filled as layouts are built,
 * so a host learns an item's id from GetLayout before it can ask about the item or click it. In
 * the other direction, an event filter on the menus collects changes, and a zero timer reports
 * them in one batch with a new revision.
 */
#include "platform/linux/statusnotifier/dbus_menu.h"

#include <QActionEvent>
#include <QActionGroup>
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QMenu>
#include <QTimer>

namespace ampelle {

namespace {

const QString kUnknownId = QStringLiteral("com.canonical.dbusmenu.Error.UnknownId");

} // namespace

// The protocol's methods, as the bus calls them.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_CLASSINFO("D-Bus Introspection",
        "  <interface name=\"com.canonical.dbusmenu\">\n"
        "    <property name=\"Version\" type=\"u\" access=\"read\"/>\n"
        "    <property name=\"TextDirection\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Status\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"IconThemePath\" type=\"as\" access=\"read\"/>\n"
        "    <method name=\"GetLayout\">\n"
        "      <arg type=\"i\" name=\"parentId\" direction=\"in\"/>\n"
        "      <arg type=\"i\" name=\"recursionDepth\" direction=\"in\"/>\n"
        "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
        "      <arg type=\"u\" name=\"revision\" direction=\"out\"/>\n"
        "      <arg type=\"(ia{sv}av)\" name=\"layout\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"GetGroupProperties\">\n"
        "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
        "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
        "      <arg type=\"a(ia{sv})\" name=\"properties\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"GetProperty\">\n"
        "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
        "      <arg type=\"s\" name=\"name\" direction=\"in\"/>\n"
        "      <arg type=\"v\" name=\"value\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"Event\">\n"
        "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
        "      <arg type=\"s\" name=\"eventId\" direction=\"in\"/>\n"
        "      <arg type=\"v\" name=\"data\" direction=\"in\"/>\n"
        "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"EventGroup\">\n"
        "      <arg type=\"a(isvu)\" name=\"events\" direction=\"in\"/>\n"
        "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"AboutToShow\">\n"
        "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
        "      <arg type=\"b\" name=\"needUpdate\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"AboutToShowGroup\">\n"
        "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
        "      <arg type=\"ai\" name=\"updatesNeeded\" direction=\"out\"/>\n"
        "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <signal name=\"ItemsPropertiesUpdated\">\n"
        "      <arg type=\"a(ia{sv})\" name=\"updatedProps\"/>\n"
        "      <arg type=\"a(ias)\" name=\"removedProps\"/>\n"
        "    </signal>\n"
        "    <signal name=\"LayoutUpdated\">\n"
        "      <arg type=\"u\" name=\"revision\"/>\n"
        "      <arg type=\"i\" name=\"parent\"/>\n"
        "    </signal>\n"
        "    <signal name=\"ItemActivationRequested\">\n"
        "      <arg type=\"i\" name=\"id\"/>\n"
        "      <arg type=\"u\" name=\"timestamp\"/>\n"
        "    </signal>\n"
        "  </interface>\n")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // The adaptor is a child of the menu it serves: ExportAdaptors finds it that way, and it is
    // deleted with its parent, so m_menu is valid throughout its life.
    explicit DBusMenuAdaptor(DBusMenu *menu)
        : QDBusAbstractAdaptor(menu)
        , m_menu(menu)
    {
        // The signals of the two classes differ in the case of their first letter, so relaying by
        // equal names would not join them; they are connected by hand below.
        setAutoRelaySignals(false);
        connect(menu, &DBusMenu::layoutUpdated, this, &DBusMenuAdaptor::LayoutUpdated);
        connect(menu, &DBusMenu::itemsPropertiesUpdated, this, &DBusMenuAdaptor::ItemsPropertiesUpdated);
    }

    uint version() const { return 3; }
    // The QMenu belongs to someone else and may be gone already; the answer is then left to right.
    QString textDirection() const
    {
        return m_menu->m_menu && m_menu->m_menu->layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                                      : QStringLiteral("ltr");
    }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames, ampelle::MenuLayout &layout)
    {
        // For an unknown id, unknown() has already sent the error reply, and Qt then drops the
        // value returned here.
        if (!m_menu->unknown(parentId))
            layout = m_menu->layout(parentId, m_menu->menuOf(parentId), recursionDepth, propertyNames);
        return m_menu->m_revision;
    }

    // Ids without an action are left out rather than failing the call, so the answer may be
    // shorter than the request. That goes for id 0 as well, which stands for the menu and has no
    // action.
    QList<ampelle::MenuItemProperties> GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames)
    {
        MenuItemPropertiesList items;
        for (int id : ids) {
            if (QAction *action = m_menu->action(id))
                items.append({id, m_menu->properties(action, propertyNames)});
        }
        return items;
    }

    QDBusVariant GetProperty(int id, const QString &name)
    {
        QAction *action = m_menu->action(id);
        if (!action) {
            // Called only for its error reply; the empty value returned after it is not sent.
            m_menu->unknown(id);
            return {};
        }
        return QDBusVariant(m_menu->properties(action, {name}).value(name));
    }

    void Event(int id, const QString &eventId, const QDBusVariant &, uint)
    {
        // Id 0 is the menu itself. It passes this check but has no action, so even a click on it
        // does nothing.
        if (id != 0 && m_menu->unknown(id))
            return;
        if (eventId != QLatin1String("clicked"))
            return;
        // After the answer: the action's handler may open a modal dialog.
        if (QAction *action = m_menu->action(id)) {
            // The action is the timer's context, so a click whose action is destroyed before the
            // timer fires is dropped. Enabled and visible are checked when it fires, as either may
            // have changed since the host drew the menu.
            QTimer::singleShot(0, action, [action] {
                if (action->isEnabled() && action->isVisible())
                    action->trigger();
            });
        }
    }

    QList<int> EventGroup(const QList<ampelle::MenuEvent> &events)
    {
        QList<int> errors;
        for (const MenuEvent &event : events) {
            // The id is looked up directly rather than with unknown(), which would answer the
            // whole call with an error because of one bad id. The other events are still carried
            // out.
            if (event.id != 0 && !m_menu->action(event.id))
                errors.append(event.id);
            else
                Event(event.id, event.eventId, event.data, event.timestamp);
        }
        return errors;
    }

    // The menu's items are always up to date when read.
    bool AboutToShow(int id)
    {
        if (id != 0)
            m_menu->unknown(id);
        return false;
    }

    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
    {
        for (int id : ids) {
            if (id != 0 && !m_menu->action(id))
                idErrors.append(id);
        }
        // No item needs an update before it is shown; bad ids are reported through idErrors alone.
        return {};
    }

signals:
    void ItemsPropertiesUpdated(const QList<ampelle::MenuItemProperties> &updatedProps,
        const QList<ampelle::MenuItemRemovedProperties> &removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    DBusMenu *m_menu;
};

DBusMenu::DBusMenu(QDBusConnection bus, QString path, QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_path(std::move(path))
    , m_menu(menu)
{
    registerStatusNotifierTypes();
    // Not a leak: the adaptor is owned by this object as its child.
    new DBusMenuAdaptor(this);
    watch(menu);
    m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
}

DBusMenu::~DBusMenu()
{
    // The path is free again after this, so another exporter may take it, but only if it registers
    // after this destructor has run.
    m_bus.unregisterObject(m_path);
}

// Turns Qt's mnemonic mark & into _ and doubles real underscores, so "&Save_as && quit" becomes
// "_Save__as & quit". A single & at the very end marks nothing and is kept.
QString DBusMenu::label(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&' && i + 1 < text.size()) {
            out += text[++i] == u'&' ? QStringLiteral("&") : QStringLiteral("_") + text[i];
        } else if (c == u'_') {
            out += QStringLiteral("__");
        } else {
            out += c;
        }
    }
    return out;
}

QVariantMap DBusMenu::properties(QAction *action, const QStringList &names) const
{
    QVariantMap all;
    if (action->isSeparator()) {
        all.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        all.insert(QStringLiteral("type"), QStringLiteral("standard"));
        all.insert(QStringLiteral("label"), label(action->text()));
        if (action->isCheckable()) {
            // Only an exclusive group makes its items radio buttons; a checkable action in any
            // other group, or in none, is a check mark.
            const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
            all.insert(QStringLiteral("toggle-type"), radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
            all.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        if (action->menu())
            all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    all.insert(QStringLiteral("enabled"), action->isEnabled());
    all.insert(QStringLiteral("visible"), action->isVisible());
    // The whole map is built first and then narrowed. Names that do not apply to the item, such as
    // toggle-state on a separator, are left out of the result without an error.
    if (names.isEmpty())
        return all;
    QVariantMap picked;
    for (const QString &name : names) {
        if (all.contains(name))
            picked.insert(name, all.value(name));
    }
    return picked;
}

// Gives an action its id the first time it is met, and the same one from then on. Ids count up
// from 1 and are not handed out again after an action is destroyed, so a late call from the host
// cannot reach a different item.
int DBusMenu::idOf(QAction *action)
{
    auto it = m_ids.find(action);
    if (it != m_ids.end())
        return *it;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // The pointer serves only as a key here, since the action is already being destroyed. Without
    // the removal, a new action allocated at the same address would inherit the old id.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
    });
    // Submenus are watched from the moment their item gets its id, so their changes are reported
    // too.
    if (action->menu())
        watch(action->menu());
    return id;
}

QAction *DBusMenu::action(int id) const
{
    return m_actions.value(id);
}

// Null means either an unknown id or an item without a submenu; callers that must tell them apart
// ask unknown() first.
QMenu *DBusMenu::menuOf(int id) const
{
    if (id == 0)
        return m_menu;
    QAction *item = action(id);
    return item ? item->menu() : nullptr;
}

void DBusMenu::watch(QMenu *menu)
{
    if (menu)
        menu->installEventFilter(this);
}

// Builds the node for id and, through recursion, those below it. As a side effect it gives ids to
// the children it meets.
MenuLayout DBusMenu::layout(int id, QMenu *menu, int depth, const QStringList &names)
{
    MenuLayout node;
    node.id = id;
    if (id != 0) {
        if (QAction *item = action(id))
            node.properties = properties(item, names);
    } else {
        node.properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    // Depth counts the levels still to go down: 0 stops at this node, 1 adds the children without
    // their own children, and a negative depth stays at -1 and reaches the whole tree.
    if (!menu || depth == 0)
        return node;
    for (QAction *child : menu->actions()) {
        const int childId = idOf(child);
        node.children.append(layout(childId, child->menu(), depth < 0 ? -1 : depth - 1, names));
    }
    return node;
}

// True means the id is bad and, during a bus call, that the error reply has been sent, so the
// caller must not answer again. The menu's own id, 0, is always known.
bool DBusMenu::unknown(int id)
{
    if (id == 0 || action(id))
        return false;
    if (calledFromDBus())
        sendErrorReply(kUnknownId, QStringLiteral("No menu item with id %1").arg(id));
    return true;
}

// Only takes notes and returns false in every case, so that the menu still handles its own events.
bool DBusMenu::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
        m_layoutChanged = true;
        break;
    case QEvent::ActionChanged:
        // An action changed several times before the report is listed once; its properties are
        // read when the report goes out, so the last state is the one sent.
        if (!m_changed.contains(static_cast<QActionEvent *>(event)->action()))
            m_changed.append(static_cast<QActionEvent *>(event)->action());
        break;
    default:
        return false;
    }
    // m_told is true while no report is pending. The first change starts the timer and later ones
    // join it, so ten items added in one handler give one signal.
    if (m_told) {
        m_told = false;
        QTimer::singleShot(0, this, &DBusMenu::tellChanges);
    }
    return false;
}

void DBusMenu::tellChanges()
{
    m_told = true;
    MenuItemPropertiesList updated;
    // The list is emptied before anything is emitted, so changes made meanwhile go into the next
    // report. Actions destroyed since are null by now, and one without an id has not been given to
    // a host, so both are skipped.
    for (const QPointer<QAction> &action : std::exchange(m_changed, {})) {
        if (action && m_ids.contains(action))
            updated.append({m_ids.value(action), properties(action)});
    }
    if (!updated.isEmpty())
        emit itemsPropertiesUpdated(updated, {});
    // A change of an item's kind or of its submenu is a change of the layout
    // too; so is any change while items come and go.
    if (std::exchange(m_layoutChanged, false) || !updated.isEmpty())
        emit layoutUpdated(++m_revision, 0);
}

} // namespace ampelle

#include "dbus_menu.moc"
