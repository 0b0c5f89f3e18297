/*
 * Drives the tray icon and its exported menu over a private D-Bus, playing the part of the
 * desktop's panel. One bus serves the whole suite, while each test gets a new watcher process; the
 * icon under test lives in the test's own process. Results are seen by two paths: calls from the
 * test's own bus connection to the icon's service, and the JSON state file that tells what the
 * watcher saw. Test and icon share a thread, so the event loop must run while a call waits, and
 * what arrives later is polled for with the QTRY macros.
 */
#include "platform/linux/statusnotifier/dbus_menu.h"
#include "platform/linux/statusnotifier/status_notifier_tray.h"
#include "support/upower_mock.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ampelle;
using ampelle::test::PrivateBus;

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
// An object's properties are read through this standard interface's Get, with the interface that
// owns the property passed as an argument.
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// An icon of one colour with a one-pixel rim of another, in each size, so
// that a picture scaled from another size shows in its edge.
QIcon framedIcon(QColor fill, const QList<int> &sizes = {16, 22, 24, 32, 48})
{
    // The rim is what remains of the full dark square once the smaller one is painted over it. At
    // size 22 that leaves 20 * 20 = 400 pixels of fill and 84 of rim, counts that the theme folder
    // test checks exactly.
    QIcon icon;
    for (int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.fillRect(0, 0, size, size, QColor(0x28, 0x28, 0x28));
        p.fillRect(1, 1, size - 2, size - 2, fill);
        // The painter lets go of the image before it is turned into a pixmap.
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// The suite's StatusNotifierItem watcher, a host said registered, in a
// process of its own; what it saw is read from its state file.
class Watcher {
public:
    // Returns only once the watcher owns its name on the bus, since an icon shown earlier would
    // find no watcher. On failure it returns false with the reason in `error`, which must not be
    // null.
    bool start(const QString &bus, QString *error)
    {
        m_state = m_dir.filePath(QStringLiteral("state.json"));
        // A second start on the same object must not read the state left by the first.
        QFile::remove(m_state);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // The system's interpreter, which has the D-Bus bindings.
        m_process.start(qEnvironmentVariable("DBUSMOCK_PYTHON", QStringLiteral("/usr/bin/python3")),
            {QStringLiteral(AMPELLE_SNI_WATCHER), bus, m_state});
        // This only tells that the interpreter was launched; whether the script reached the bus is
        // found out by the loop below.
        if (!m_process.waitForStarted(5000)) {
            *error = m_process.errorString();
            return false;
        }
        // A connection of its own, under its own name, so that the probe does not depend on the
        // test's client.
        QDBusConnection client = QDBusConnection::connectToBus(bus, QStringLiteral("watcher-probe"));
        QDeadlineTimer deadline(10000);
        while (!client.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
            // Gives up after 10 seconds, or at once when the script has ended, as it does if its
            // bindings cannot be imported.
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
                *error = QStringLiteral("the watcher took no name");
                return false;
            }
            // Waiting this way runs the event loop, through which m_process also learns that its
            // child has ended.
            QTest::qWait(20);
        }
        // connectToBus hands back an existing connection when the name is already in use, so the
        // probe is dropped here for the next start to open a fresh one.
        QDBusConnection::disconnectFromBus(client.name());
        return true;
    }

    // Asks the process to end and waits up to 5 seconds, so that its bus name is normally free
    // again on return. With no process running it does nothing, so it may be called more than
    // once.
    void stop()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    ~Watcher() { stop(); }

    // Reads the file anew at each call. A file that is missing or does not parse gives an empty
    // object, whose values read as 0 or an empty string; callers therefore poll until the value
    // they expect appears.
    QJsonObject state() const
    {
        QFile file(m_state);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private:
    // Declared before the process, so it is destroyed after it and the state file's folder
    // outlives the one writing there.
    QTemporaryDir m_dir;
    QString m_state;
    QProcess m_process;
};

// The signals a host gets from the exported menu, in order.
class BusSignals : public QObject {
    Q_OBJECT

public:
    // The two lists run in parallel: the name at an index belongs to the message at the same
    // index.
    QStringList members;
    QList<QDBusMessage> messages;
    // Empties both lists together, so that the next comparison sees only the signals of the next
    // change.
    void clear()
    {
        members.clear();
        messages.clear();
    }

public slots:
    // Taking the whole message lets one slot serve signals with different arguments. It is
    // connected by its text signature, so a change of name or parameter must be made in the SLOT()
    // string too.
    void seen(const QDBusMessage &message)
    {
        members.append(message.member());
        messages.append(message);
    }
};

} // namespace

// Holds what the tests share: the bus and the client connection for the whole run, and a watcher
// that is replaced around each test. The helpers turn bus calls into plain values, so the tests
// can compare what a host would be given.
class TestStatusNotifier : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<Watcher> m_watcher;
    // Not connected until initTestCase gives it the private bus's address.
    QDBusConnection m_client{QString()};
    // Stands in for the user's runtime folder; the icons put their theme folders below it.
    QTemporaryDir m_runtime;

    // A call from the test's own connection to the program's, answered in
    // this thread while it waits.
    QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
        const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        // BlockWithGui keeps the event loop turning during the wait. With a plain blocking call
        // the icon, on this same thread, could not answer, and the call would end in a timeout
        // after 5 seconds.
        return m_client.call(message, QDBus::BlockWithGui, 5000);
    }

    QVariant property(const QString &service, const QString &path, const QString &interface, const QString &name)
    {
        // Get wraps its value in a variant, which is unwrapped here. An error reply has no such
        // value and ends as an invalid QVariant, so a failed read looks like an empty string or 0
        // to the caller.
        const QDBusMessage reply = call(service, path, kProperties, QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QVariant itemProperty(const StatusNotifierIcon &icon, const QString &name)
    {
        return property(icon.serviceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface, name);
    }

    // Shows the icon and narrows it to the bus kind, which has the accessors the tests need. When
    // the service chose another kind the result is null and that icon is destroyed, so callers
    // check the pointer first.
    std::unique_ptr<StatusNotifierIcon> showIcon(StatusNotifierTrayService &tray, const QIcon &icon)
    {
        std::unique_ptr<TrayIcon> shown = tray.showIcon(icon, QStringLiteral("Ampelle"));
        auto *item = dynamic_cast<StatusNotifierIcon *>(shown.get());
        if (!item)
            return {};
        // Ownership is given up only after the cast has succeeded, so exactly one pointer owns the
        // icon at each step.
        shown.release();
        return std::unique_ptr<StatusNotifierIcon>(item);
    }

    MenuLayout layout(const QString &service)
    {
        // Asks from the root, id 0, at unlimited depth (-1), and with an empty name list for all
        // properties. The reply holds the revision first and the layout second, hence index 1
        // below.
        const QDBusMessage reply = call(
            service, QStringLiteral("/MenuBar"), kMenuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
        return qdbus_cast<MenuLayout>(reply.arguments().value(1));
    }

private slots:
    void initTestCase()
    {
        // The menu's own types must be known to Qt D-Bus before a call can carry them or
        // qdbus_cast can read them.
        registerStatusNotifierTypes();
        m_bus = std::make_unique<PrivateBus>();
        QString error;
        QVERIFY2(m_bus->start(&error), qPrintable(error));
        m_client = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("test-client"));
        QVERIFY(m_client.isConnected());
    }

    // A new watcher has its own state file, so counts such as items or NewIcon do not carry over
    // from the test before. Qt Test runs this for each data row as well.
    void init()
    {
        m_watcher = std::make_unique<Watcher>();
        QString error;
        QVERIFY2(m_watcher->start(m_bus->address(), &error), qPrintable(error));
    }

    void cleanup() { m_watcher.reset(); }

    // No watcher with a host: Qt's icon (the X tray), and nothing on the bus.
    void withoutAWatcherTheIconIsQtsOwn()
    {
        // Undoes what init() started: the watcher must be off the bus before the icon is shown.
        m_watcher.reset();
        StatusNotifierTrayService tray(m_bus->address(), m_runtime.path());
        std::unique_ptr<TrayIcon> icon = tray.showIcon(framedIcon(Qt::green), QStringLiteral("Ampelle"));
        QVERIFY(icon);
        QVERIFY(!dynamic_cast<StatusNotifierIcon *>(icon.get()));
        const QStringList names = m_client.interface()->registeredServiceNames().value();
        QVERIFY2(names.filter(QStringLiteral("StatusNotifierItem")).isEmpty(), qPrintable(names.join(u' ')));
    }

    // The item registers by its connection's name, under the process's
    // well-known name too, and names its picture in a theme folder that
    // holds it at every size sent, each file the icon's own pixels.
    void theIconIsInTheThemeFolderAtEverySize()
    {
        StatusNotifierTrayService tray(m_bus->address(), m_runtime.path());
        // 44 is a size the trays do not ask for by themselves, and 96 lies above the limit of 64,
        // so the first must be kept and the second left out.
        const QIcon picture = framedIcon(Qt::green, {16, 22, 24, 32, 44, 48, 96});
        std::unique_ptr<StatusNotifierIcon> icon = showIcon(tray, picture);
        QVERIFY(icon);
        QTRY_COMPARE(m_watcher->state().value(QStringLiteral("items")).toInt(), 1);
        QVERIFY(icon->serviceName().startsWith(
            QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid())));
        // Listed by the unique name of the connection that owns that name.
        const QString owner = m_client.interface()->serviceOwner(icon->serviceName()).value();
        // Unique names, given out by the bus itself, begin with a colon; well-known names cannot.
        QVERIFY(owner.startsWith(u':'));
        const QStringList listed
            = property(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("RegisteredStatusNotifierItems"))
                  .toStringList();
        QCOMPARE(listed, QStringList{owner + QStringLiteral("/StatusNotifierItem")});

        const QString name = itemProperty(*icon, QStringLiteral("IconName")).toString();
        const QString theme = itemProperty(*icon, QStringLiteral("IconThemePath")).toString();
        QVERIFY(!name.isEmpty());
        QVERIFY(theme.startsWith(m_runtime.path() + u'/'));
        // Masks out all but the read bits of group and others, which must both be unset.
        QCOMPARE(QFileInfo(theme).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        // The trays' sizes, and the icon's own up to 64 pixels.
        const QList<int> sizes{16, 22, 24, 32, 44, 48};
        QFile index(theme + QStringLiteral("/hicolor/index.theme"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(index.readAll());
        for (int size : sizes) {
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            // For size 22 the text looked for is the section [22x22/apps] followed by Size=22 and
            // Type=Fixed, each on its own line.
            QVERIFY2(
                text.contains(QStringLiteral("[%1]\nSize=%2\nType=Fixed\n").arg(folder).arg(size)), qPrintable(text));
            QImage file(theme + QStringLiteral("/hicolor/") + folder + u'/' + name + QStringLiteral(".png"));
            QCOMPARE(file.size(), QSize(size, size));
            // Both sides are brought to one format, as a loaded PNG and a pixmap may store the
            // same pixels differently. The ratio of 1.0 keeps a scaled screen from changing the
            // pixmap's size.
            QCOMPARE(file.convertToFormat(QImage::Format_ARGB32),
                picture.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
        }
        QVERIFY(!QDir(theme + QStringLiteral("/hicolor/96x96")).exists());

        // The pictures sent over the bus are the same sizes, to the pixel.
        const QJsonArray sent = m_watcher->state().value(QStringLiteral("pixmaps")).toArray();
        QCOMPARE(sent.size(), sizes.size());
        // Compared by index, so the pictures must also be sent in ascending order of size.
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            const QJsonObject pixmap = sent.at(i).toObject();
            QCOMPARE(pixmap.value(QStringLiteral("width")).toInt(), sizes[i]);
            const QJsonObject colours = pixmap.value(QStringLiteral("colours")).toObject();
            QCOMPARE(colours.value(QStringLiteral("00FF00")).toInt(), (sizes[i] - 2) * (sizes[i] - 2));
            QCOMPARE(colours.value(QStringLiteral("282828")).toInt(), 4 * sizes[i] - 4);
        }

        // Its folder goes with it.
        icon.reset();
        // Checked without waiting: the folder must be gone as soon as the icon's destructor
        // returns.
        QVERIFY(!QFileInfo::exists(theme));
    }

    // Each look has a name of its own; the files of the look before stay
    // for a host still loading them, older ones go; the same look again
    // changes nothing.
    void aNewLookIsANewName()
    {
        StatusNotifierTrayService tray(m_bus->address(), m_runtime.path());
        std::unique_ptr<StatusNotifierIcon> icon = showIcon(tray, framedIcon(Qt::green));
        QVERIFY(icon);
        QTRY_COMPARE(m_watcher->state().value(QStringLiteral("items")).toInt(), 1);
        const QString theme = icon->iconThemePath();
        const auto file = [&theme](const QString &name) {
            return theme + QStringLiteral("/hicolor/22x22/apps/") + name + QStringLiteral(".png");
        };
        const QString green = icon->iconName();

        icon->setIcon(framedIcon(Qt::red));
        QTRY_COMPARE(m_watcher->state().value(QStringLiteral("NewIcon")).toInt(), 1);
        const QString red = itemProperty(*icon, QStringLiteral("IconName")).toString();
        QVERIFY(red != green);
        QVERIFY(QFileInfo::exists(file(green)));
        // Pixel (11, 11) lies well inside the one-pixel rim of the 22-pixel picture, so it has the
        // fill's colour.
        QCOMPARE(QImage(file(red)).pixelColor(11, 11), QColor(Qt::red));

        // This is a separate QIcon with equal pixels, so a look has to be recognised by its
        // picture and not by the icon object.
        icon->setIcon(framedIcon(Qt::red));
        QCOMPARE(icon->iconName(), red);
        icon->setIcon(framedIcon(Qt::blue));
        // Three calls of setIcon have been made by now, but only red and blue were new looks, so
        // the count is 2.
        QTRY_COMPARE(m_watcher->state().value(QStringLiteral("NewIcon")).toInt(), 2);
        // Green is now two looks back and its file goes; red is the look just before and stays.
        QVERIFY(!QFileInfo::exists(file(green)));
        QVERIFY(QFileInfo::exists(file(red)));
        QVERIFY(QFileInfo::exists(file(icon->iconName())));

        // Back to a look written before: its own name again.
        icon->setIcon(framedIcon(Qt::green));
        // The name returns although its file was deleted above, so the file has to be written
        // again too.
        QCOMPARE(icon->iconName(), green);
        QVERIFY(QFileInfo::exists(file(green)));
    }

    // The tip as the title, told once for each change; the host's clicks
    // reported as the buttons they stand for.
    void tipAndClicks()
    {
        StatusNotifierTrayService tray(m_bus->address(), m_runtime.path());
        std::unique_ptr<StatusNotifierIcon> icon = showIcon(tray, framedIcon(Qt::green));
        QVERIFY(icon);
        QTRY_COMPARE(m_watcher->state().value(QStringLiteral("items")).toInt(), 1);
        icon->setToolTip(QStringLiteral("Ampelle: 80% on battery"));
        QTRY_COMPARE(
            m_watcher->state().value(QStringLiteral("tooltip")).toString(), QStringLiteral("Ampelle: 80% on battery|"));
        icon->setToolTip(QStringLiteral("Ampelle: 80% on battery"));
        icon->setToolTip(QStringLiteral("Ampelle: 79% on battery"));
        QTRY_COMPARE(
            m_watcher->state().value(QStringLiteral("tooltip")).toString(), QStringLiteral("Ampelle: 79% on battery|"));
        // Three tips were set but the second repeated the first, so only two changes are counted.
        QCOMPARE(m_watcher->state().value(QStringLiteral("NewToolTip")).toInt(), 2);

        QSignalSpy clicks(icon.get(), &TrayIcon::activated);
        const QString path = QStringLiteral("/StatusNotifierItem");
        // The host's three methods, in the order of the buttons listed below; 10 and 20 are the
        // screen position that each one takes.
        for (const char *method : {"Activate", "ContextMenu", "SecondaryActivate"}) {
            const QDBusMessage reply
                = call(icon->serviceName(), path, kItemInterface, QString::fromLatin1(method), {10, 20});
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        }
        QTRY_COMPARE(clicks.size(), 3);
        const QList<TrayButton> buttons{TrayButton::Left, TrayButton::Right, TrayButton::Middle};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(clicks.at(i).at(0).value<TrayButton>(), buttons[i]);
            QCOMPARE(clicks.at(i).at(1).value<TrayClick>(), TrayClick::Single);
        }
    }

    // A watcher that starts again (a panel restarted) is told of the item.
    void aNewWatcherIsToldOfTheItem()
    {
        StatusNotifierTrayService tray(m_bus->address(), m_runtime.path());
        std::unique_ptr<StatusNotifierIcon> icon = showIcon(tray, framedIcon(Qt::green));
        QVERIFY(icon);
        QTRY_COMPARE(m_watcher->state().value(QStringLiteral("items")).toInt(), 1);
        // The assignment destroys the old watcher before the new one is started. Otherwise start()
        // would find the old one's name on the bus and return too early.
        m_watcher = std::make_unique<Watcher>();
        QString error;
        QVERIFY2(m_watcher->start(m_bus->address(), &error), qPrintable(error));
        // The new watcher counts from its own empty state, so 1 means that the icon registered
        // again by itself.
        QTRY_COMPARE(m_watcher->state().value(QStringLiteral("items")).toInt(), 1);
        QTRY_VERIFY(!m_watcher->state().value(QStringLiteral("pixmaps")).toArray().isEmpty());
    }

    void labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("mnemonic first") << "&Settings"
                                        << "_Settings";
        QTest::newRow("mnemonic inside") << "E&xit"
                                         << "E_xit";
        // Two ampersands are Qt's way to write a literal one, so no mnemonic comes of them.
        QTest::newRow("a doubled ampersand") << "Fish && Chips"
                                             << "Fish & Chips";
        // In the exported label a single underscore marks the mnemonic, so a literal one has to be
        // doubled.
        QTest::newRow("an underscore") << "Debug_Set"
                                       << "Debug__Set";
        // No letter follows to be marked, so the ampersand is kept as text.
        QTest::newRow("an ampersand last") << "Tea &"
                                           << "Tea &";
        QTest::newRow("none") << "About"
                              << "About";
    }

    void labels()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QCOMPARE(DBusMenu::label(text), label);
    }

    // The menu as a host reads it, a click run after it is answered, and
    // each change told.
    void theMenuOverTheBus()
    {
        StatusNotifierTrayService tray(m_bus->address(), m_runtime.path());
        std::unique_ptr<StatusNotifierIcon> icon = showIcon(tray, framedIcon(Qt::green));
        QVERIFY(icon);
        // Before a menu is offered, the property holds a path that stands for no menu.
        QCOMPARE(itemProperty(*icon, QStringLiteral("Menu")).value<QDBusObjectPath>().path(),
            QStringLiteral("/NO_DBUSMENU"));

        QMenu menu;
        QAction *settings = menu.addAction(QStringLiteral("&Settings"));
        QAction *graph = menu.addAction(QStringLiteral("Show Line Graph"));
        graph->setCheckable(true);
        menu.addSeparator();
        QAction *exit = menu.addAction(QStringLiteral("E&xit"));
        exit->setEnabled(false);
        icon->offerMenu(&menu);
        QCOMPARE(
            itemProperty(*icon, QStringLiteral("Menu")).value<QDBusObjectPath>().path(), QStringLiteral("/MenuBar"));

        const MenuLayout root = layout(icon->serviceName());
        QCOMPARE(root.id, 0);
        // The separator counts as an item with an id of its own: Settings, graph, separator, Exit.
        QCOMPARE(root.children.size(), 4);
        // A property that was not sent comes back as an invalid variant, which reads as an empty
        // string, 0 or false. Where absence itself matters, contains() is asked instead.
        const auto prop = [&root](int i, const char *name) {
            return root.children.at(i).properties.value(QString::fromLatin1(name));
        };
        QCOMPARE(prop(0, "label").toString(), QStringLiteral("_Settings"));
        QCOMPARE(prop(1, "toggle-type").toString(), QStringLiteral("checkmark"));
        QCOMPARE(prop(1, "toggle-state").toInt(), 0);
        QVERIFY(!root.children.at(0).properties.contains(QStringLiteral("toggle-type")));
        QCOMPARE(prop(2, "type").toString(), QStringLiteral("separator"));
        QCOMPARE(prop(3, "enabled").toBool(), false);
        QCOMPARE(prop(0, "enabled").toBool(), true);

        // A click is answered first; its action runs from the event loop.
        QSignalSpy chosen(settings, &QAction::triggered);
        // The arguments are the item's id, the kind of event, its data as a variant and a
        // timestamp. The last is written 0u because the interface takes an unsigned number there.
        QDBusMessage reply
            = call(icon->serviceName(), QStringLiteral("/MenuBar"), kMenuInterface, QStringLiteral("Event"),
                {root.children.at(0).id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(chosen.size(), 1);
        // A group of events (as libdbusmenu sends them), an unknown id told
        // back, a disabled item not run.
        QSignalSpy exited(exit, &QAction::triggered);
        QSignalSpy toggled(graph, &QAction::toggled);
        // Three cases in one call: the graph item, which gets checked, the disabled Exit, and an
        // id that no item has.
        const QList<MenuEvent> events{{root.children.at(1).id, QStringLiteral("clicked"), QDBusVariant(0), 0},
            {root.children.at(3).id, QStringLiteral("clicked"), QDBusVariant(0), 0},
            {999, QStringLiteral("clicked"), QDBusVariant(0), 0}};
        reply = call(icon->serviceName(), QStringLiteral("/MenuBar"), kMenuInterface, QStringLiteral("EventGroup"),
            {QVariant::fromValue(events)});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // Only 999 comes back: the disabled item is not run, but its id is known and so is no
        // error.
        QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), QList<int>{999});
        QTRY_COMPARE(toggled.size(), 1);
        QCOMPARE(exited.size(), 0);
        reply = call(icon->serviceName(), QStringLiteral("/MenuBar"), kMenuInterface, QStringLiteral("GetProperty"),
            {999, QStringLiteral("label")});
        QCOMPARE(reply.errorName(), QStringLiteral("com.canonical.dbusmenu.Error.UnknownId"));

        // Changes, told once the event is handled: the mark as a property
        // and a new layout; an item added.
        BusSignals told;
        for (const char *signal : {"LayoutUpdated", "ItemsPropertiesUpdated"}) {
            QVERIFY(m_client.connect(icon->serviceName(), QStringLiteral("/MenuBar"), kMenuInterface,
                QString::fromLatin1(signal), &told, SLOT(seen(QDBusMessage))));
        }
        // The click above checked the item, so this is a real change back from 1 to 0; setting the
        // state it already had would send nothing.
        graph->setChecked(false);
        QTRY_COMPARE(told.members, (QStringList{"ItemsPropertiesUpdated", "LayoutUpdated"}));
        const auto updated = qdbus_cast<QList<MenuItemProperties>>(told.messages.first().arguments().value(0));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().id, root.children.at(1).id);
        QCOMPARE(updated.first().properties.value(QStringLiteral("toggle-state")).toInt(), 0);
        // LayoutUpdated came last, and its first argument is the layout's revision, kept to
        // compare with the next one.
        const uint revision = told.messages.last().arguments().value(0).toUInt();
        told.clear();
        QAction *cancel = new QAction(QStringLiteral("Cancel Suspend"), &menu);
        menu.insertAction(settings, cancel);
        // No item already there changed a property, so this time the layout signal comes alone.
        QTRY_COMPARE(told.members, QStringList{"LayoutUpdated"});
        QVERIFY(told.messages.first().arguments().value(0).toUInt() > revision);
        const MenuLayout after = layout(icon->serviceName());
        QCOMPARE(after.children.size(), 5);
        QCOMPARE(after.children.at(0).properties.value(QStringLiteral("label")).toString(),
            QStringLiteral("Cancel Suspend"));
        // The new item stands first and moves the others down by one, so the graph item is now at
        // index 2 instead of 1.
        QCOMPARE(after.children.at(2).properties.value(QStringLiteral("toggle-state")).toInt(), 0);
        // Settings moved from index 0 to 1 but keeps its id: an id belongs to the action, not to
        // its place, so a host's click still reaches the right item.
        QCOMPARE(after.children.at(1).id, root.children.at(0).id);
        // Removing the action does not delete it; `menu` is still its parent and deletes it at the
        // end of the test.
        menu.removeAction(cancel);
        QCOMPARE(layout(icon->serviceName()).children.size(), 4);
    }
};

// A full QApplication is needed because the tests build a QMenu, which is a widget. The test
// object is declared after it and so is destroyed first, while the application still exists.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestStatusNotifier test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_status_notifier.moc"
