#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QIcon;
class QImage;

namespace ampelle {

// The records a StatusNotifierItem and the menu it exports send over the
// bus, each with its D-Bus signature.

// (iiay): one picture, ARGB32 in network byte order.
struct SniPicture {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using SniPictures = QList<SniPicture>;

// (sa(iiay)ss): a tip's icon by name and by pictures, its title and its text.
struct SniToolTip {
    QString iconName;
    SniPictures pictures;
    QString title;
    QString text;
};

// (ia{sv}): an item of the menu by id, with its properties.
struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

// (ias): the names of properties an item no longer has.
struct MenuItemRemovedProperties {
    int id = 0;
    QStringList names;
};
using MenuItemRemovedPropertiesList = QList<MenuItemRemovedProperties>;

// (ia{sv}av): an item with its properties and, as variants, its children.
struct MenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<MenuLayout> children;
};

// (isvu): one event of a group.
struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using MenuEventList = QList<MenuEvent>;

QDBusArgument &operator<<(QDBusArgument &out, const SniPicture &picture);
const QDBusArgument &operator>>(const QDBusArgument &in, SniPicture &picture);
QDBusArgument &operator<<(QDBusArgument &out, const SniToolTip &tip);
const QDBusArgument &operator>>(const QDBusArgument &in, SniToolTip &tip);
QDBusArgument &operator<<(QDBusArgument &out, const MenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &in, MenuItemProperties &item);
QDBusArgument &operator<<(QDBusArgument &out, const MenuItemRemovedProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &in, MenuItemRemovedProperties &item);
QDBusArgument &operator<<(QDBusArgument &out, const MenuLayout &layout);
const QDBusArgument &operator>>(const QDBusArgument &in, MenuLayout &layout);
QDBusArgument &operator<<(QDBusArgument &out, const MenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &in, MenuEvent &event);

// Makes the records known to Qt's D-Bus module; safe to call again.
void registerStatusNotifierTypes();

// The icon's picture of exactly `size` device pixels square.
QImage sniImage(const QIcon &icon, int size);
// The icon's pictures at each of `sizes` device pixels, as the item sends
// them.
SniPictures sniPictures(const QIcon &icon, const QList<int> &sizes);

} // namespace ampelle

Q_DECLARE_METATYPE(ampelle::SniPicture)
Q_DECLARE_METATYPE(ampelle::SniToolTip)
Q_DECLARE_METATYPE(ampelle::MenuItemProperties)
Q_DECLARE_METATYPE(ampelle::MenuItemRemovedProperties)
Q_DECLARE_METATYPE(ampelle::MenuLayout)
Q_DECLARE_METATYPE(ampelle::MenuEvent)
