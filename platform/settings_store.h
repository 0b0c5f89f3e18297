#pragma once

#include <QHash>
#include <QString>

#include <memory>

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
    // Writes what is pending to the backing; false when that failed.
    virtual bool flush(const QString &appName) = 0;
};

// Backed by QSettings in the platform's native form: on Linux the file
// <config home>/<app>/<app>.conf (config home is $XDG_CONFIG_HOME, by
// default ~/.config), on Windows the registry under
// HKEY_CURRENT_USER\Software\<app>\<app>.
// With a folder given, each application's values live in the INI file
// <folder>/<app>.conf instead.
class QSettingsStore : public SettingsStore {
public:
    explicit QSettingsStore(QString folder = {});
    ~QSettingsStore() override;

    QString GetSetting(
        const QString &appName, const QString &section, const QString &key, const QString &defaultText) override;
    void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &text) override;
    bool canWrite(const QString &appName) override;
    bool flush(const QString &appName) override;

    // Where the application's values are stored (a file path or registry path).
    QString location(const QString &appName);

private:
    QSettings &settings(const QString &appName);

    QString m_folder;
    QHash<QString, std::shared_ptr<QSettings>> m_settings;
};

} // namespace ampelle
