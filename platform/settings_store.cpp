#include "platform/settings_store.h"

#include "platform/safe_file.h"
#include "platform/settings_backing.h"
#include "platform/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ampelle {

namespace {

// What the file holds now; nothing when it is absent or cannot be read.
SettingsText readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseSettingsText(f.readAll());
}

// The file with the values written over what it holds, replaced in one
// step: a failed write leaves it as it was.
bool writeFile(const QString &path, const QMap<QString, QString> &values)
{
    QFileInfo target(path);
    if (target.isSymLink())
        target.setFile(target.symLinkTarget());
    if (target.exists() && !target.isFile())
        return false;
    QDir dir = target.absoluteDir();
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;

    SettingsText text = readFile(target.absoluteFilePath());
    for (auto it = values.begin(); it != values.end(); ++it)
        text.insert(it.key(), it.value());
    const QByteArray bytes = settingsTextBytes(text);

    return replaceFileContents(target.absoluteFilePath(), bytes,
        target.exists() ? QFile::permissions(target.absoluteFilePath()) : kUserOnlyFile);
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

QString QSettingsStore::file(const QString &appName) const
{
    const QString name = appName + QStringLiteral(".conf");
    if (!m_folder.isEmpty())
        return QDir(m_folder).filePath(name);
    if (settingsInRegistry())
        return {};
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(home).filePath(appName + u'/' + name);
}

std::unique_ptr<QSettings> QSettingsStore::registry(const QString &appName) const
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName, appName);
}

QString QSettingsStore::GetSetting(
    const QString &appName, const QString &section, const QString &key, const QString &defaultText)
{
    const QString path = section + u'/' + key;
    const auto pending = m_pending.constFind(appName);
    if (pending != m_pending.constEnd() && pending->contains(path))
        return pending->value(path);
    const QString where = file(appName);
    if (where.isEmpty()) {
        const std::unique_ptr<QSettings> s = registry(appName);
        return s->contains(path) ? s->value(path).toString() : defaultText;
    }
    return readFile(where).value(path, defaultText);
}

void QSettingsStore::SaveSetting(
    const QString &appName, const QString &section, const QString &key, const QString &text)
{
    m_pending[appName].insert(section + u'/' + key, text);
}

bool QSettingsStore::canWrite(const QString &appName)
{
    const QString where = file(appName);
    if (where.isEmpty())
        return registry(appName)->isWritable();
    const QFileInfo info(where);
    // Open the file itself for writing (without changing it): unlike a
    // permission check this also tells the truth when running as root.
    if (info.exists()) {
        QFile f(info.absoluteFilePath());
        return f.open(QIODevice::ReadWrite);
    }
    QDir dir = info.absoluteDir();
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;
    return QFileInfo(dir.absolutePath()).isWritable();
}

bool QSettingsStore::flush(const QString &appName)
{
    const QMap<QString, QString> values = m_pending.take(appName);
    if (values.isEmpty())
        return true;
    const QString where = file(appName);
    if (!where.isEmpty())
        return writeFile(where, values);
    // The registry takes each value as it is set; a fresh object reports
    // the errors of these writes only.
    const std::unique_ptr<QSettings> s = registry(appName);
    for (auto it = values.begin(); it != values.end(); ++it)
        s->setValue(it.key(), it.value());
    s->sync();
    return s->status() == QSettings::NoError;
}

QString QSettingsStore::location(const QString &appName) const
{
    const QString where = file(appName);
    return where.isEmpty() ? registry(appName)->fileName() : where;
}

} // namespace ampelle
