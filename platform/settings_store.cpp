#include "platform/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace ampelle {

namespace {

bool isRegistry(const QString &location)
{
    return location.startsWith(QLatin1String("\\HKEY"));
}

// Writes the values into the INI file at path. The new contents are made in
// a file of their own beside it, which replaces the settings file in one step
// only once it is complete: a failed write leaves the file as it was.
//
// QSettings is not given the settings file itself to write: after a failed
// write it keeps the unwritten values in a cache shared by every QSettings
// object on that file, writes them with the next successful one and reports
// the first error for good. The staging file has a new name each time, so
// whatever a failure leaves behind is never used again.
bool writeIniFile(const QString &location, const QMap<QString, QString> &values)
{
    QFileInfo target(location);
    if (target.isSymLink())
        target.setFile(target.symLinkTarget());
    if (target.exists() && !target.isFile())
        return false;
    QDir dir = target.absoluteDir();
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;

    QTemporaryFile staging(dir.filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!staging.open())
        return false;
    const qint64 oldSize = target.exists() ? target.size() : -1;
    const QDateTime oldTime = target.exists() ? target.lastModified() : QDateTime();
    if (target.exists()) {
        QFile current(target.absoluteFilePath());
        if (!current.open(QIODevice::ReadOnly))
            return false;
        const QByteArray contents = current.readAll();
        if (staging.write(contents) != contents.size())
            return false;
        staging.setPermissions(current.permissions());
    }
    if (!staging.flush())
        return false;
    staging.close();

    {
        QSettings ini(staging.fileName(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }

    std::error_code error;
    std::filesystem::rename(staging.fileName().toStdU16String(), target.absoluteFilePath().toStdU16String(), error);
    if (error)
        return false;
    staging.setAutoRemove(false);

    // QSettings notices a changed file by its size and its time to the
    // millisecond; a rewrite within the same millisecond to the same size
    // gets a later time, so a read in this process sees the new values.
    QFile written(target.absoluteFilePath());
    if (written.size() == oldSize && oldTime.isValid() && written.fileTime(QFileDevice::FileModificationTime) <= oldTime
        && written.open(QIODevice::ReadWrite))
        written.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime);
    return true;
}

} // namespace

QSettingsStore::QSettingsStore(QString folder)
    : m_folder(std::move(folder))
{}

QSettingsStore::~QSettingsStore()
{
    for (const QString &app : m_pending.keys())
        flush(app);
}

std::unique_ptr<QSettings> QSettingsStore::open(const QString &appName) const
{
    if (m_folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName, appName);
    return std::make_unique<QSettings>(
        QDir(m_folder).filePath(appName + QStringLiteral(".conf")), QSettings::IniFormat);
}

QString QSettingsStore::GetSetting(
    const QString &appName, const QString &section, const QString &key, const QString &defaultText)
{
    const QString path = section + u'/' + key;
    const auto pending = m_pending.constFind(appName);
    if (pending != m_pending.constEnd() && pending->contains(path))
        return pending->value(path);
    // A fresh object reads the backing as it is now.
    const std::unique_ptr<QSettings> s = open(appName);
    if (!s->contains(path))
        return defaultText;
    return s->value(path).toString();
}

void QSettingsStore::SaveSetting(
    const QString &appName, const QString &section, const QString &key, const QString &text)
{
    m_pending[appName].insert(section + u'/' + key, text);
}

bool QSettingsStore::canWrite(const QString &appName)
{
    const std::unique_ptr<QSettings> s = open(appName);
    if (isRegistry(s->fileName()))
        return s->isWritable();
    const QFileInfo file(s->fileName());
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
    const QMap<QString, QString> values = m_pending.take(appName);
    if (values.isEmpty())
        return true;
    const std::unique_ptr<QSettings> s = open(appName);
    if (!isRegistry(s->fileName()))
        return writeIniFile(s->fileName(), values);
    // The registry takes each value as it is set; a fresh object reports
    // the errors of these writes only.
    for (auto it = values.begin(); it != values.end(); ++it)
        s->setValue(it.key(), it.value());
    s->sync();
    return s->status() == QSettings::NoError;
}

QString QSettingsStore::location(const QString &appName) const
{
    return open(appName)->fileName();
}

} // namespace ampelle
