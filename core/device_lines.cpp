/*
 * Turns battery readings into translated lines of text and keeps a picture and a label in the
 * status window for each line. DeviceLines holds no state and builds a line from a battery's kind,
 * model and level; DeviceRows takes its texts from there. A new reading goes through show, which
 * compares it with the last one, has resize match the rows to the number of batteries, and only
 * then fills them by position.
 */
#include "core/device_lines.h"

#include "forms/form.h"
#include "forms/label.h"
#include "state/device_kind_icon.h"

#include <algorithm>

namespace ampelle {

QString DeviceLines::kindName(DeviceKind kind)
{
    //: The kinds of device whose batteries the status window and the tray tip list.
    switch (kind) {
    case DeviceKind::SystemBattery:
        return tr("Battery");
    case DeviceKind::Ups:
        return tr("UPS");
    case DeviceKind::Mouse:
        return tr("Mouse");
    case DeviceKind::Keyboard:
        return tr("Keyboard");
    case DeviceKind::Touchpad:
        return tr("Touchpad");
    case DeviceKind::Headset:
        return tr("Headset");
    case DeviceKind::Speakers:
        return tr("Speaker");
    case DeviceKind::Tablet:
        return tr("Pen");
    case DeviceKind::GameController:
        return tr("Controller");
    case DeviceKind::Phone:
        return tr("Phone");
    case DeviceKind::MediaPlayer:
        return tr("Media player");
    case DeviceKind::Other:
        break;
    }
    // Reached by Other and by a value outside the enumeration, so a name is never empty.
    return tr("Device");
}

QString DeviceLines::name(const DeviceBattery &battery)
{
    // Both texts go in with one arg call, so a "%1" inside a model name is left as it is and not
    // filled in.
    const QString kind = kindName(battery.kind);
    if (battery.model.empty())
        return kind;
    //: A device's kind and its model, e.g. "Mouse MX Master 3".
    return tr("%1 %2").arg(kind, QString::fromStdString(battery.model));
}

QString DeviceLines::level(const DeviceBattery &battery)
{
    QString level;
    // A percentage wins over the coarse level, which is read only when there is none.
    if (battery.percent) {
        //: A device's charge in percent, a whole number.
        level = tr("%1%").arg(*battery.percent);
    } else {
        //: The coarse level of a device that tells no percentage.
        switch (battery.level) {
        case CoarseLevel::Critical:
            level = tr("critical");
            break;
        case CoarseLevel::Low:
            level = tr("low");
            break;
        case CoarseLevel::Normal:
            level = tr("normal");
            break;
        case CoarseLevel::High:
            level = tr("high");
            break;
        case CoarseLevel::Full:
            level = tr("full");
            break;
        case CoarseLevel::None:
            level = tr("level unknown");
            break;
        }
    }
    //: A device's level while it charges.
    return battery.charging ? tr("%1, charging").arg(level) : level;
}

QString DeviceLines::line(const DeviceBattery &battery)
{
    //: A line of a device's battery: its name and level, e.g. "Mouse: 40%".
    return tr("%1: %2").arg(name(battery), level(battery));
}

QString DeviceLines::systemLine(int number, const DeviceBattery &battery)
{
    //: One of the machine's own batteries, numbered from 1, and its level.
    return tr("Battery %1: %2").arg(number).arg(level(battery));
}

QStringList DeviceLines::tipLines(const DeviceBatteries &batteries)
{
    QStringList lines;
    // With five devices only the first three are listed, in the order of the reading; the
    // machine's own batteries are left out.
    const std::size_t shown = std::min<std::size_t>(batteries.devices.size(), kTipLines);
    for (std::size_t i = 0; i < shown; ++i)
        lines.append(line(batteries.devices[i]));
    return lines;
}

DeviceRows::DeviceRows(Form &window, float top)
    : m_window(window)
    , m_top(top)
    , m_designedHeight(-1)
{}

void DeviceRows::resize(int rows)
{
    // Taken at the first resize and not in the constructor, because the owner sets its geometry
    // after this member is built. It must come before any growth, or the window could not shrink
    // back.
    if (m_designedHeight < 0)
        m_designedHeight = m_window.Height();
    while (count() > rows) {
        // Rows hold plain pointers, so dropping a row without these deletes would leave its labels
        // on the window.
        delete m_rows.back().picture;
        delete m_rows.back().text;
        m_rows.pop_back();
    }
    while (count() < rows) {
        const float top = m_top + float(count()) * kStep;
        Row row;
        // The count rises only at push_back, so both labels of a row get the same number, from 1.
        row.picture = new Label(&m_window, QStringLiteral("imgDevice%1").arg(count() + 1));
        row.picture->setGeometryTwips({120, top, 240, 240});
        row.text = new Label(&m_window, QStringLiteral("lblDevice%1").arg(count() + 1));
        row.text->setGeometryTwips({480, top, 3495, 255});
        row.picture->show();
        row.text->show();
        m_rows.push_back(row);
    }
    // Room below the last line as above the first of the designed ones.
    const float needed = rows == 0 ? 0 : m_top + float(rows - 1) * kStep + 255 + 240;
    // With a top of 1200, five rows need 1200 + 4 * 360 + 255 + 240 = 3135 twips; a smaller need
    // keeps the designed height.
    const float height = std::max(m_designedHeight, needed);
    if (height != m_window.Height())
        m_window.setHeight(height);
}

void DeviceRows::show(const DeviceBatteries &batteries)
{
    // An empty first reading equals the initial m_shown and returns here, before the window is
    // touched.
    if (batteries == m_shown)
        return;
    m_shown = batteries;
    resize(int(batteries.system.size() + batteries.devices.size()));
    int at = 0;
    // Fills the next row; resize has made exactly as many rows as the two loops below use.
    const auto put = [&](const DeviceBattery &battery, const QString &text) {
        Row &row = m_rows[std::size_t(at++)];
        row.text->setCaption(text);
        // Rows are reused by position, so a row may pass to another kind. A new row has no kind
        // and gets its picture here.
        if (row.kind != battery.kind) {
            row.kind = battery.kind;
            row.picture->setPixmap(deviceKindIcon(battery.kind).pixmap(QSize(16, 16), m_window.devicePixelRatioF()));
        }
    };
    for (std::size_t i = 0; i < batteries.system.size(); ++i)
        put(batteries.system[i], DeviceLines::systemLine(int(i) + 1, batteries.system[i]));
    for (const DeviceBattery &battery : batteries.devices)
        put(battery, DeviceLines::line(battery));
}

} // namespace ampelle
