#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace ampelle {

bool replaceFileContents(const QString &path, QByteArrayView bytes, QFileDevice::Permissions permissions,
    QString *error, const std::function<void(const QString &newFile)> &beforeReplacing)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFileInfo target(path);
    if (target.isSymLink())
        target.setFile(target.symLinkTarget());
    QString staged;
    {
        QTemporaryFile staging(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
        if (!staging.open())
            return fail(staging.errorString());
        // Each step is checked: a buffered write, the flush that empties the
        // buffer, and the sync, any of which can be where a full disk shows.
        if (staging.write(bytes.data(), bytes.size()) != bytes.size() || !staging.flush())
            return fail(staging.errorString());
        if (!syncToDisk(staging))
            return fail(QStringLiteral("the data could not be synced to the disk"));
        if (QFileInfo(staging.fileName()).size() != bytes.size())
            return fail(QStringLiteral("the new file came out cut short"));
        if (!staging.setPermissions(permissions))
            return fail(staging.errorString());
        staged = staging.fileName();
        // Its close() keeps the file open, and Windows renames no file that
        // is open: the object goes first, leaving the file behind.
        staging.setAutoRemove(false);
    }
    if (beforeReplacing)
        beforeReplacing(staged);
    std::error_code renamed;
    std::filesystem::rename(staged.toStdU16String(), target.absoluteFilePath().toStdU16String(), renamed);
    if (renamed) {
        QFile::remove(staged);
        return fail(QString::fromStdString(renamed.message()));
    }
    return true;
}

bool makePrivateFolder(const QString &path)
{
    const QString absolute = QDir(path).absolutePath();
    if (QFileInfo(absolute).isDir()) {
        narrowPermissions(absolute, kUserOnlyFolder);
        return true;
    }
    const QString parent = QFileInfo(absolute).absolutePath();
    if (parent == absolute || (!QFileInfo(parent).isDir() && !makePrivateFolder(parent)))
        return false;
    // Another program may make it at the same moment.
    return QDir().mkdir(absolute, kUserOnlyFolder) || QFileInfo(absolute).isDir();
}

void narrowPermissions(const QString &path, QFileDevice::Permissions allowed)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    // The owner's and the user's flags are one on the systems with modes.
    const QFileDevice::Permissions ownOnly
        = info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    if ((ownOnly & ~allowed) != 0)
        QFile::setPermissions(path, ownOnly & allowed);
}

} // namespace ampelle
