#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace ampelle {

QSettingsStore::QSettingsStore(QString folder)
    : m_folder(std::move(folder))
{}

QSettingsStore::~QSettingsStore()
{
    for (const auto &s : std::as_const(m_settings))
        s->sync();
}

QSettings &QSettingsStore::settings(const QString &appName)
{
    auto it = m_settings.find(appName);
    if (it == m_settings.end()) {
        std::shared_ptr<QSettings> s;
        if (m_folder.isEmpty())
            s = std::make_shared<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName, appName);
        else
            s = std::make_shared<QSettings>(
                QDir(m_folder).filePath(appName + QStringLiteral(".conf")), QSettings::IniFormat);
        it = m_settings.insert(appName, s);
    }
    return *it.value();
}

QString QSettingsStore::GetSetting(
    const QString &appName, const QString &section, const QString &key, const QString &defaultText)
{
    QSettings &s = settings(appName);
    const QString path = section + u'/' + key;
    if (!s.contains(path))
        return defaultText;
    return s.value(path).toString();
}

void QSettingsStore::SaveSetting(
    const QString &appName, const QString &section, const QString &key, const QString &text)
{
    settings(appName).setValue(section + u'/' + key, text);
}

bool QSettingsStore::canWrite(const QString &appName)
{
    QSettings &s = settings(appName);
    if (s.fileName().startsWith(QLatin1String("\\HKEY")))
        return s.isWritable(); // the registry
    const QFileInfo file(s.fileName());
    // Open the file itself for writing (without changing it): unlike a
    // permission check this also tells the truth when running as root.
    if (file.exists()) {
        QFile f(file.absoluteFilePath());
        return f.open(QIODevice::ReadWrite);
    }
    QDir dir = file.absoluteDir();
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;
    return QFileInfo(dir.absolutePath()).isWritable();
}

bool QSettingsStore::flush(const QString &appName)
{
    QSettings &s = settings(appName);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString QSettingsStore::location(const QString &appName)
{
    return settings(appName).fileName();
}

} // namespace ampelle
