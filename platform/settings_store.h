#pragma once

#include "platform/settings_backing.h"
#include "platform/settings_text.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace ampelle {

// The per-user settings store: text values addressed by application, section
// and key. A read of an absent key returns the default; it is never an error.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString GetSetting(
        const QString &appName, const QString &section, const QString &key, const QString &defaultText)
        = 0;
    virtual void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &text)
        = 0;

    // True when the application's values can be written now. Checked before
    // a batch of writes whose failure must be reported.
    virtual bool canWrite(const QString &appName) = 0;
    // Writes the values saved since the last flush to the backing and tells
    // whether that succeeded, this time. Either way they are no longer
    // pending: values a failed flush could not write are dropped, so no
    // later flush writes them behind the user's back.
    virtual bool flush(const QString &appName) = 0;
};

// On Linux the file <config home>/<app>/<app>.conf (config home is
// $XDG_CONFIG_HOME, by default ~/.config), in the text of settings_text.h;
// on Windows the registry under HKEY_CURRENT_USER\Software\<registry
// folder>\<app>\<section> (settings_backing.h), as text values, through
// QSettings. With a folder given, each application's values live in
// the file <folder>/<app>.conf instead, on every system.
//
// Saved values wait in the store until flushed; reads see them, and
// otherwise read what the backing holds now. A file is replaced in one step
// by a complete new one, or not at all. A file that cannot be taken (a
// folder, larger than kLargestFile, unreadable) reads as the defaults and is
// not replaced, which one line on standard error says.
//
// The text of a file is kept from one read to the next, and from a write to
// the reads after it: a read looks at the file's stamp (settings_backing.h)
// and reads the file again only when the stamp has changed, so a change made
// by another program shows at the next read. A file rewritten in place to
// the same length within one tick of the file system's clock would look
// unchanged; a file replaced, as this store replaces it, always shows.
class QSettingsStore : public SettingsStore {
public:
    // A larger file is no settings file this store wrote; it is not read.
    static constexpr quint64 kLargestFile = 1024 * 1024;

    explicit QSettingsStore(QString folder = {});
    ~QSettingsStore() override;

    QString GetSetting(
        const QString &appName, const QString &section, const QString &key, const QString &defaultText) override;
    void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &text) override;
    bool canWrite(const QString &appName) override;
    bool flush(const QString &appName) override;

    // Where the application's values are stored (a file path or registry path).
    QString location(const QString &appName) const;

private:
    // The file of the application's values; empty for the registry.
    QString file(const QString &appName) const;
    std::unique_ptr<QSettings> registry(const QString &appName) const;
    // What the file holds now, empty when there is none; nothing when it
    // cannot be taken (a folder, too large, unreadable), which one line on
    // standard error says.
    std::optional<SettingsText> fileText(const QString &path);
    // Why the file with this stamp cannot be taken, or empty, with its text
    // read into text.
    static QByteArray fileFault(const QString &path, const FileStamp &stamp, SettingsText &text);
    // The file with the values written over what it holds, replaced in one
    // step: a failed write leaves it as it was.
    bool writeFile(const QString &path, const QMap<QString, QString> &values);

    // A file's text as last read or written, with the stamp it had then.
    struct KeptFile {
        // Nothing when there was no file.
        std::optional<FileStamp> stamp;
        SettingsText text;
    };

    QString m_folder;
    // By file path.
    QHash<QString, KeptFile> m_files;
    // By file path: why the file could not be taken when last read, as said.
    QHash<QString, QByteArray> m_faults;
    // Per application: the values saved and not yet flushed, by key path.
    QHash<QString, QMap<QString, QString>> m_pending;
};

} // namespace ampelle
