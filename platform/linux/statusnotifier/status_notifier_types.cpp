/*
 * Carries the tray item's and its menu's records into D-Bus structures and back, and renders an
 * icon into the pictures sent in them. An << writes its fields in the order in which the matching
 * >> reads them, and that order is the signature noted at the struct, so a change to one operator
 * needs the same change in the other. Qt finds the operators through
 * registerStatusNotifierTypes(), which has to run before such a record crosses the bus.
 * sniPictures() draws through sniImage(), which the icon theme uses for its files too, so both
 * routes show the same picture.
 */
#include "platform/linux/statusnotifier/status_notifier_types.h"

#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace ampelle {

QDBusArgument &operator<<(QDBusArgument &out, const SniPicture &picture)
{
    out.beginStructure();
    out << picture.width << picture.height << picture.argb;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, SniPicture &picture)
{
    in.beginStructure();
    in >> picture.width >> picture.height >> picture.argb;
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const SniToolTip &tip)
{
    out.beginStructure();
    out << tip.iconName << tip.pictures << tip.title << tip.text;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, SniToolTip &tip)
{
    in.beginStructure();
    in >> tip.iconName >> tip.pictures >> tip.title >> tip.text;
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const MenuItemProperties &item)
{
    out.beginStructure();
    out << item.id << item.properties;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, MenuItemProperties &item)
{
    in.beginStructure();
    in >> item.id >> item.properties;
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const MenuItemRemovedProperties &item)
{
    out.beginStructure();
    out << item.id << item.names;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, MenuItemRemovedProperties &item)
{
    in.beginStructure();
    in >> item.id >> item.names;
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const MenuLayout &layout)
{
    // A D-Bus signature is finite and cannot name itself, hence the variants below. The element
    // type is given when the array opens, so an item without children still sends a well-formed
    // empty av.
    out.beginStructure();
    out << layout.id << layout.properties;
    // The children go as variants, each holding a layout of its own.
    out.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuLayout &child : layout.children)
        out << QDBusVariant(QVariant::fromValue(child));
    out.endArray();
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, MenuLayout &layout)
{
    in.beginStructure();
    in >> layout.id >> layout.properties;
    // Reading replaces what the layout held; without this a reused object would keep its old
    // children in front of the new ones.
    layout.children.clear();
    in.beginArray();
    while (!in.atEnd()) {
        QDBusVariant child;
        in >> child;
        // The variant holds a structure still to be read, and the cast runs this same operator on
        // it, so the recursion goes as deep as the menu is nested.
        layout.children.append(qdbus_cast<MenuLayout>(child.variant()));
    }
    in.endArray();
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const MenuEvent &event)
{
    out.beginStructure();
    out << event.id << event.eventId << event.data << event.timestamp;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, MenuEvent &event)
{
    in.beginStructure();
    in >> event.id >> event.eventId >> event.data >> event.timestamp;
    in.endStructure();
    return in;
}

void registerStatusNotifierTypes()
{
    // A list needs a registration of its own beside its element's. There is none for a list of
    // MenuLayout, as the children are written by hand as variants.
    qDBusRegisterMetaType<SniPicture>();
    qDBusRegisterMetaType<SniPictures>();
    qDBusRegisterMetaType<SniToolTip>();
    qDBusRegisterMetaType<MenuItemProperties>();
    qDBusRegisterMetaType<MenuItemPropertiesList>();
    qDBusRegisterMetaType<MenuItemRemovedProperties>();
    qDBusRegisterMetaType<MenuItemRemovedPropertiesList>();
    qDBusRegisterMetaType<MenuLayout>();
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<MenuEventList>();
}

QImage sniImage(const QIcon &icon, int size)
{
    // At a device pixel ratio of 1, whatever the screens' scale factor: the
    // size asked for is in device pixels already.
    QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    // QIcon does not enlarge: an icon whose largest pixmap is 22 pixels gives 22 when asked for
    // 48, and is scaled up here. A picture that is not square is stretched to one.
    if (!image.isNull() && image.size() != QSize(size, size))
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

SniPictures sniPictures(const QIcon &icon, const QList<int> &sizes)
{
    SniPictures pictures;
    for (int size : sizes) {
        QImage image = sniImage(icon, size);
        // A size without a picture is left out, so the result can be shorter than `sizes` and must
        // not be matched to it by index.
        if (image.isNull())
            continue;
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Rows are packed without padding at 4 bytes a pixel: 24 by 24 takes 2304 bytes, and row 2
        // starts at byte 192.
        SniPicture picture{
            image.width(), image.height(), QByteArray(image.width() * image.height() * 4, Qt::Uninitialized)};
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            // The pixel 0x80FF0000 goes out as the bytes 80 FF 00 00 whatever the machine's own
            // byte order.
            qToBigEndian<quint32>(row, image.width(), picture.argb.data() + y * image.width() * 4);
        }
        pictures.append(picture);
    }
    return pictures;
}

} // namespace ampelle
