#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <functional>

namespace ampelle {

// Writing a file whose loss would cost the user something (the settings, the
// battery history) so that a failure never leaves less than there was.

// The permissions of a file for the user alone (0600), and of a folder (0700).
inline constexpr QFileDevice::Permissions kUserOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kUserOnlyFolder = kUserOnlyFile | QFileDevice::ExeOwner;

// Puts `bytes` in the place of the file at `path`: they go into a new file
// beside it, which is synced to the disk and checked to hold them all before
// it takes the old one's place in one step. On a full disk, or any other
// failure, the file at `path` stays as it was, the new one is removed, and
// `error` (when given) says why in a few words. The new file has
// `permissions`; `beforeReplacing`, when given, sees it whole at its own path
// just before it takes the old one's place. Where `path` is a symbolic link,
// the link stays and the file it points to is replaced. (QSaveFile is not used: on a full disk it can commit a file
// cut short.)
bool replaceFileContents(const QString &path, QByteArrayView bytes, QFileDevice::Permissions permissions,
    QString *error = nullptr, const std::function<void(const QString &newFile)> &beforeReplacing = {});

// Forces what was written to the open file out to the disk; false when the
// system reports that it could not be (a full disk found only now, a device
// that failed).
bool syncToDisk(QFileDevice &file);

// Makes the folder, and its parents where they are missing, each for the
// user alone; a folder that is there already is narrowed to the user alone
// when others may read or enter it. False when it cannot be made.
bool makePrivateFolder(const QString &path);
// Takes from an existing file or folder any permission beyond `allowed`;
// nothing happens to one that is missing or already no wider.
void narrowPermissions(const QString &path, QFileDevice::Permissions allowed);

} // namespace ampelle
