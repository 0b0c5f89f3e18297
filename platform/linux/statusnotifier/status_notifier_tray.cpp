/*
 * Shows tray icons through the StatusNotifierItem protocol, or through the fallback service when
 * no host is there to draw them. The service opens a bus connection for each icon and asks the
 * watcher whether a host is registered; only then does it build a StatusNotifierIcon, which takes
 * over that connection. The icon exports itself through an adaptor, announces itself to the
 * watcher and tells the host of changes by signals, while clicks come back through the adaptor as
 * activated(). A menu, if offered, is exported on the same connection.
 */
#include "platform/linux/statusnotifier/status_notifier_tray.h"

#include "platform/linux/statusnotifier/dbus_menu.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>

namespace ampelle {

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");

// How long the watcher is waited for when an icon is first shown.
constexpr int kWatcherTimeoutMs = 2000;

// Whether a tray host is there to draw items. The connection is checked first, as the bus
// interface is there only when connected, and then the watcher's name, so that a desktop without a
// watcher is told at once. The property call blocks for up to 2 s; an error, a timeout or an empty
// reply counts as no host.
bool hostRegistered(const QDBusConnection &bus)
{
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kWatcher))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // The watcher's interface has the same name as its service, so kWatcher serves for both.
    get << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kWatcherTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace

// The item's protocol, as the bus calls it.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_CLASSINFO("D-Bus Introspection",
        "  <interface name=\"org.kde.StatusNotifierItem\">\n"
        "    <property name=\"Category\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Id\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Title\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Status\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"WindowId\" type=\"i\" access=\"read\"/>\n"
        "    <property name=\"IconThemePath\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Menu\" type=\"o\" access=\"read\"/>\n"
        "    <property name=\"ItemIsMenu\" type=\"b\" access=\"read\"/>\n"
        "    <property name=\"IconName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"IconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
        "    <property name=\"OverlayIconName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"OverlayIconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
        "    <property name=\"AttentionIconName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"AttentionIconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
        "    <property name=\"AttentionMovieName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"ToolTip\" type=\"(sa(iiay)ss)\" access=\"read\"/>\n"
        "    <method name=\"ContextMenu\">\n"
        "      <arg name=\"x\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"y\" type=\"i\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"Activate\">\n"
        "      <arg name=\"x\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"y\" type=\"i\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"SecondaryActivate\">\n"
        "      <arg name=\"x\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"y\" type=\"i\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"Scroll\">\n"
        "      <arg name=\"delta\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"orientation\" type=\"s\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <signal name=\"NewTitle\"/>\n"
        "    <signal name=\"NewIcon\"/>\n"
        "    <signal name=\"NewAttentionIcon\"/>\n"
        "    <signal name=\"NewOverlayIcon\"/>\n"
        "    <signal name=\"NewMenu\"/>\n"
        "    <signal name=\"NewToolTip\"/>\n"
        "    <signal name=\"NewStatus\">\n"
        "      <arg name=\"status\" type=\"s\"/>\n"
        "    </signal>\n"
        "  </interface>\n")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(ampelle::SniPictures IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ none)
    Q_PROPERTY(ampelle::SniPictures OverlayIconPixmap READ noPictures)
    Q_PROPERTY(QString AttentionIconName READ none)
    Q_PROPERTY(ampelle::SniPictures AttentionIconPixmap READ noPictures)
    Q_PROPERTY(QString AttentionMovieName READ none)
    Q_PROPERTY(ampelle::SniToolTip ToolTip READ toolTip)

public:
    explicit StatusNotifierItemAdaptor(StatusNotifierIcon *icon)
        : QDBusAbstractAdaptor(icon)
        , m_icon(icon)
    {
        // The icon's signals have other names than the protocol's, so each is connected by hand.
        setAutoRelaySignals(false);
        connect(icon, &StatusNotifierIcon::iconChanged, this, &StatusNotifierItemAdaptor::NewIcon);
        connect(icon, &StatusNotifierIcon::toolTipChanged, this, &StatusNotifierItemAdaptor::NewToolTip);
        connect(icon, &StatusNotifierIcon::menuChanged, this, &StatusNotifierItemAdaptor::NewMenu);
    }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QCoreApplication::applicationName(); }
    QString title() const { return QGuiApplication::applicationDisplayName(); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString iconThemePath() const { return m_icon->iconThemePath(); }
    QDBusObjectPath menu() const { return m_icon->menuPath(); }
    // Tells the host that the item takes clicks of its own and is more than a menu.
    bool itemIsMenu() const { return false; }
    QString iconName() const { return m_icon->iconName(); }
    SniPictures iconPixmap() const { return m_icon->pictures(); }
    // Shared by the properties for overlay, attention and movie names, which this item does not
    // use.
    QString none() const { return {}; }
    SniPictures noPictures() const { return {}; }
    // The tip goes in as the tooltip's title; the longer text after it stays empty.
    SniToolTip toolTip() const { return {m_icon->iconName(), m_icon->pictures(), m_icon->toolTip(), {}}; }

public slots:
    // The three calls become mouse buttons. The screen position the host sends is dropped, so
    // whoever handles activated() must find its own place for a menu.
    void ContextMenu(int, int) { m_icon->activate(TrayButton::Right); }
    void Activate(int, int) { m_icon->activate(TrayButton::Left); }
    void SecondaryActivate(int, int) { m_icon->activate(TrayButton::Middle); }
    void Scroll(int, const QString &) {}

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewMenu();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    StatusNotifierIcon *m_icon;
};

// The order matters: the picture is set and the object exported before the watcher hears of the
// item, since a host may read the properties as soon as it does.
StatusNotifierIcon::StatusNotifierIcon(QDBusConnection bus, QString themeRoot, const QIcon &icon, const QString &tip)
    : m_bus(std::move(bus))
    , m_theme(themeRoot)
    , m_tip(tip)
    , m_watcher(kWatcher, m_bus, QDBusServiceWatcher::WatchForRegistration)
{
    registerStatusNotifierTypes();
    // No adaptor is connected yet, so this first change sends no signal on the bus.
    setIcon(icon);
    new StatusNotifierItemAdaptor(this);
    m_bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors);
    // The name is the process's and a number the bus has not seen for it.
    const QString prefix = QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
    // Stops at the first number the bus grants, so a process's second icon usually gets 2. If none
    // of 1 to 99 is granted, m_service stays empty and the item is not announced to the watcher.
    for (int n = 1; n < 100 && m_service.isEmpty(); ++n) {
        if (m_bus.registerService(prefix + QString::number(n)))
            m_service = prefix + QString::number(n);
    }
    // A watcher that starts later (a panel restarted) knows nothing of the
    // items registered with the one before.
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &StatusNotifierIcon::registerWithWatcher);
    registerWithWatcher();
}

// The menu goes first, because its exporter unregisters its path on the connection that is closed
// at the end.
StatusNotifierIcon::~StatusNotifierIcon()
{
    m_menu.reset();
    m_bus.unregisterObject(kItemPath);
    if (!m_service.isEmpty())
        m_bus.unregisterService(m_service);
    // Closes the connection by its name, so the bus handed to the constructor must belong to this
    // icon alone. showIcon() sees to that by opening a new one for each icon.
    QDBusConnection::disconnectFromBus(m_bus.name());
}

// The sizes in pixels at which the icon is sent: five fixed ones and the icon's own square sizes
// up to 64, without duplicates and in rising order. An icon that offers 16, 64 and 128 gives 16,
// 22, 24, 32, 48 and 64.
QList<int> StatusNotifierIcon::sizesSent(const QIcon &icon)
{
    QList<int> sizes{16, 22, 24, 32, 48};
    for (const QSize &size : icon.availableSizes()) {
        if (size.width() == size.height() && size.width() > 0 && size.width() <= 64 && !sizes.contains(size.width()))
            sizes.append(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// Called at construction and again whenever a watcher appears on the bus. The reply is not waited
// for, so a slow watcher does not hold up the program.
void StatusNotifierIcon::registerWithWatcher()
{
    if (m_service.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kWatcher, kWatcherPath, kWatcher, QStringLiteral("RegisterStatusNotifierItem"));
    // By the connection's unique name, as Qt's own items do: a watcher then
    // lists the item by that name and its object path, where some list a
    // well-known name alone.
    call << m_bus.baseService();
    m_bus.asyncCall(call);
}

void StatusNotifierIcon::offerMenu(QMenu *menu)
{
    // The old exporter must be gone before the new one is made, because both use kMenuPath: its
    // destructor unregisters that path and would otherwise take the new menu off the bus.
    m_menu.reset();
    m_bus.unregisterObject(kMenuPath);
    // The exporter does not own the QMenu. With null there is no exporter, and menuPath() then
    // names the path for no menu.
    if (menu)
        m_menu = std::make_unique<DBusMenu>(m_bus, kMenuPath, menu);
    // Sent even when the same menu is offered again, so that the host reads the path and the
    // layout anew.
    emit menuChanged();
}

QDBusObjectPath StatusNotifierIcon::menuPath() const
{
    // The protocol's word for an item without a menu.
    return QDBusObjectPath(m_menu ? kMenuPath : QStringLiteral("/NO_DBUSMENU"));
}

// Keeps the icon both as a name in the theme folder and as pictures, and hands the host both. A
// null icon clears the two.
void StatusNotifierIcon::setIcon(const QIcon &icon)
{
    const QList<int> sizes = sizesSent(icon);
    SniPictures pictures = icon.isNull() ? SniPictures() : sniPictures(icon, sizes);
    const QString name = icon.isNull() ? QString() : m_theme.place(icon, sizes);
    // An equal name is taken to mean an equal picture, so nothing is sent. An empty name says
    // nothing about the picture, so in that case the new pictures are stored and announced every
    // time.
    if (name == m_iconName && !name.isEmpty())
        return;
    m_iconName = name;
    m_pictures = std::move(pictures);
    emit iconChanged();
}

void StatusNotifierIcon::setToolTip(const QString &tip)
{
    if (tip == m_tip)
        return;
    m_tip = tip;
    emit toolTipChanged();
}

// The protocol's calls do not tell of double clicks, so each call is reported as a single one.
void StatusNotifierIcon::activate(TrayButton button)
{
    emit activated(button, TrayClick::Single);
}

// An empty address means the session bus, and an empty theme root the user's runtime folder.
StatusNotifierTrayService::StatusNotifierTrayService(QString busAddress, QString themeRoot)
    : m_address(std::move(busAddress))
    , m_themeRoot(std::move(themeRoot))
{
    if (m_themeRoot.isEmpty())
        m_themeRoot = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// Opens a connection under the given name. Qt hands back the existing connection when the name is
// already in use, so callers need a new name for each one.
QDBusConnection StatusNotifierTrayService::connect(const QString &name) const
{
    return m_address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                               : QDBusConnection::connectToBus(m_address, name);
}

std::unique_ptr<TrayIcon> StatusNotifierTrayService::showIcon(const QIcon &icon, const QString &tip)
{
    // The service's address in hexadecimal and a running number keep the names apart: a service at
    // 0x5a0 whose counter reaches 3 gives "ampelle-tray-5a0-3".
    const QString name = QStringLiteral("ampelle-tray-%1-%2").arg(quintptr(this), 0, 16).arg(++m_icons);
    QDBusConnection bus = connect(name);
    // Decided once for each icon: one given to the fallback stays there even if a host appears
    // later. The connection opened for the question is closed, as no icon will own it.
    if (!hostRegistered(bus)) {
        QDBusConnection::disconnectFromBus(name);
        return m_fallback.showIcon(icon, tip);
    }
    return std::make_unique<StatusNotifierIcon>(bus, m_themeRoot, icon, tip);
}

// A menu the program opens itself goes through the fallback in either case; the exported menu is
// drawn by the host instead.
void StatusNotifierTrayService::popUpMenu(QMenu *menu)
{
    m_fallback.popUpMenu(menu);
}

std::unique_ptr<TrayService> createSystemTrayService()
{
    return std::make_unique<StatusNotifierTrayService>();
}

} // namespace ampelle

#include "status_notifier_tray.moc"
