#pragma once

#include "state/level_icon.h"

#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <optional>

namespace ampelle {

struct Globals;
struct PowerReading;

// The level in the tray icon, where the option asks for it: the icon and its
// tip replaced when what they show changes, and the designed ones given back
// when the option is turned off. It works on the icon the main window added
// with the record nidTray.
class TrayLevel {
    Q_DECLARE_TR_FUNCTIONS(ampelle::TrayLevel)

public:
    // designed is the icon's own picture, given back when the option is off.
    TrayLevel(Globals &g, QIcon designed);

    // A monitor tick's reading, with the percentage it showed and whether
    // the battery counts as full.
    void show(const PowerReading &reading, qint16 percentShown, bool full);
    // The lines of the other devices' batteries, which the tip shows after
    // the machine's from the next show() on.
    void setDeviceLines(QStringList lines) { m_deviceLines = std::move(lines); }

private:
    QString tip(qint16 ac, qint16 percent, const PowerReading &reading, bool full) const;
    QString statusTip(qint16 ac, qint16 percent, const PowerReading &reading, bool full) const;

    // What the icon shows while the option is on.
    struct Shown {
        LevelLook look = LevelLook::Unknown;
        int percent = -1;
        QString tip;
    };

    Globals &g;
    QIcon m_designed;
    std::optional<Shown> m_shown;
    QStringList m_deviceLines;
};

} // namespace ampelle
