#pragma once

#include "platform/device_batteries.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ampelle {

class Form;
class Label;

// The texts of the batteries beside the machine's combined one: one line
// each, such as "Mouse MX Master 3: 40%".
class DeviceLines {
    Q_DECLARE_TR_FUNCTIONS(ampelle::DeviceLines)

public:
    // The tray tip shows at most this many devices after the machine's line.
    static constexpr int kTipLines = 3;

    static QString kindName(DeviceKind kind);
    // Its kind, and its model where it gives one.
    static QString name(const DeviceBattery &battery);
    // "40%", or the coarse level ("low"), and whether it charges.
    static QString level(const DeviceBattery &battery);
    static QString line(const DeviceBattery &battery);
    // The machine's battery number (from 1) on a line of its own.
    static QString systemLine(int number, const DeviceBattery &battery);
    // The lines of the tray tip: the devices, at most kTipLines of them.
    static QStringList tipLines(const DeviceBatteries &batteries);
};

// The status window's lines below its designed ones: each of the machine's
// batteries when it has more than one, then each device, with a picture of
// its kind. The window grows to hold them and shrinks back as they go; its
// designed controls stay where they are.
class DeviceRows {
public:
    // top: where the first line goes, below the designed ones, in twips.
    DeviceRows(Form &window, float top);
    DeviceRows(const DeviceRows &) = delete;
    DeviceRows &operator=(const DeviceRows &) = delete;

    // Changes the lines when what they show has changed.
    void show(const DeviceBatteries &batteries);

    int count() const { return int(m_rows.size()); }
    const Label &text(int row) const { return *m_rows.at(std::size_t(row)).text; }
    const Label &picture(int row) const { return *m_rows.at(std::size_t(row)).picture; }

    static constexpr float kStep = 360;

private:
    struct Row {
        Label *picture = nullptr;
        Label *text = nullptr;
        // The kind its picture shows; none yet.
        std::optional<DeviceKind> kind;
    };
    void resize(int rows);

    Form &m_window;
    float m_top;
    float m_designedHeight;
    std::vector<Row> m_rows;
    DeviceBatteries m_shown;
};

} // namespace ampelle
