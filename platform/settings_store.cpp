#include "platform/settings_store.h"

#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace ampelle {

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
    auto settings = std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(registryFolder()), appName);
    // Only the application's own key: no values from the folder's other
    // keys or the machine's.
    settings->setFallbacksEnabled(false);
    return settings;
}

std::optional<SettingsText> QSettingsStore::fileText(const QString &path)
{
    // The stamp is taken before the file is read: a change made between the
    // two shows at the next read.
    const std::optional<FileStamp> stamp = fileStamp(path.toStdU16String());
    const auto kept = m_files.constFind(path);
    if (kept != m_files.constEnd() && kept->stamp == stamp)
        return kept->text;
    SettingsText text;
    if (stamp) {
        // A file that cannot be taken is looked at again at the next read
        // (it may be readable again without being changed), and said once
        // while it stays as it is.
        const QByteArray fault = fileFault(path, *stamp, text);
        if (!fault.isEmpty()) {
            m_files.remove(path);
            if (m_faults.value(path) != fault)
                std::fprintf(stderr,
                    "ampelle: the settings file %s %s; using the defaults and saving nothing over it\n",
                    QFile::encodeName(path).constData(), fault.constData());
            m_faults.insert(path, fault);
            return std::nullopt;
        }
    }
    m_faults.remove(path);
    m_files.insert(path, {stamp, text});
    return text;
}

QByteArray QSettingsStore::fileFault(const QString &path, const FileStamp &stamp, SettingsText &text)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "is a folder";
    // Not opened: a pipe would hold the program.
    if (!info.isFile())
        return "is not a file";
    // What this store writes is a few hundred bytes; a file far larger is
    // none it wrote, and reading it would hold the program and its memory.
    if (stamp.size > kLargestFile)
        return "is larger than 1 MiB (" + QByteArray::number(quint64(stamp.size)) + " bytes)";
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "cannot be read (" + f.errorString().toLocal8Bit() + ')';
    text = parseSettingsText(f.read(kLargestFile));
    return {};
}

bool QSettingsStore::writeFile(const QString &path, const QMap<QString, QString> &values)
{
    QFileInfo target(path);
    if (target.isSymLink())
        target.setFile(target.symLinkTarget());
    if (target.exists() && !target.isFile())
        return false;
    QDir dir = target.absoluteDir();
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;

    // A file that cannot be read is left as it is: its values would be lost.
    const std::optional<SettingsText> current = fileText(path);
    if (!current)
        return false;
    SettingsText text = *current;
    for (auto it = values.begin(); it != values.end(); ++it)
        text.insert(it.key(), it.value());
    const QByteArray bytes = settingsTextBytes(text);

    // The renamed file keeps the stamp it has before it takes the old one's place.
    std::optional<FileStamp> written;
    const bool replaced = replaceFileContents(target.absoluteFilePath(), bytes,
        target.exists() ? QFile::permissions(target.absoluteFilePath()) : kUserOnlyFile, nullptr,
        [&written](const QString &staged) { written = fileStamp(staged.toStdU16String()); });
    if (!replaced)
        return false;
    if (written)
        m_files.insert(path, {written, text});
    else
        m_files.remove(path);
    return true;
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
    return fileText(where).value_or(SettingsText()).value(path, defaultText);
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
        if (!fileText(where))
            return false;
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
