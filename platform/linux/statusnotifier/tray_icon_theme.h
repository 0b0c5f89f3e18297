#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QIcon;

namespace ampelle {

// A private icon theme that holds a tray icon's pictures, one file for each
// size, for StatusNotifierItem hosts that look an item's icon up by name in
// the theme folder it names. Such a host loads the picture of the very size
// it draws, where from the pictures sent over the bus it would take the
// largest and scale it (xfce4-panel does, which blurs a pixel-drawn icon).
//
// The folder is made 0700 under `root` (the user's runtime folder) and
// removed with the object. Each look of the icon gets a name of its own, so
// a host that keeps pictures by name never shows an old one; the files of
// the look before stay until the next look is written, for a host still
// loading them.
class TrayIconTheme {
public:
    explicit TrayIconTheme(const QString &root);
    ~TrayIconTheme();

    // Whether the folder could be made; without it nothing is written.
    bool isValid() const;
    // The folder to name as the item's IconThemePath.
    QString path() const;

    // Writes the icon's pictures at each of `sizes` device pixels under a
    // name of this look and returns the name; the same look again writes
    // nothing and gives the same name. Empty when a file could not be
    // written (the host then draws the pictures sent over the bus).
    QString place(const QIcon &icon, const QList<int> &sizes);

private:
    bool writeIndex(const QList<int> &sizes);
    void remove(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<int> m_indexed;
    QStringList m_names; // oldest first, at most two
};

} // namespace ampelle
