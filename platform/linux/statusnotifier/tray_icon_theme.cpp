/*
 * Keeps a tray icon's pictures as PNG files in a temporary hicolor theme, where a host can find
 * them by name. place() renders the sizes, makes the name from a hash of the results and, for a
 * look not yet there, has the index written before the pictures. It alone calls writeIndex() and
 * remove(), which use m_dir unchecked and rely on its test for null.
 */
#include "platform/linux/statusnotifier/tray_icon_theme.h"

#include "platform/linux/statusnotifier/status_notifier_types.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>

#include <algorithm>

namespace ampelle {

namespace {

QString sizeFolder(int size)
{
    return QStringLiteral("%1x%1/apps").arg(size);
}

bool writeFile(const QString &name, const QByteArray &bytes)
{
    // QSaveFile writes beside the target and renames on commit, so a host does not load half a
    // file; if a step fails, the target stays as it was.
    QSaveFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray png(const QIcon &icon, int size)
{
    const QImage image = sniImage(icon, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TrayIconTheme::TrayIconTheme(const QString &root)
{
    if (root.isEmpty() || !QDir().mkpath(root))
        return;
    m_dir = std::make_unique<QTemporaryDir>(root + QStringLiteral("/ampelle-tray-XXXXXX"));
    // A set m_dir thus means that the hicolor folder was made too; the reset also deletes a folder
    // made halfway.
    if (!m_dir->isValid() || !QDir().mkpath(m_dir->path() + QStringLiteral("/hicolor")))
        m_dir.reset();
}

TrayIconTheme::~TrayIconTheme() = default;

bool TrayIconTheme::isValid() const
{
    return m_dir != nullptr;
}

QString TrayIconTheme::path() const
{
    return m_dir ? m_dir->path() : QString();
}

QString TrayIconTheme::place(const QIcon &icon, const QList<int> &sizes)
{
    if (!m_dir || icon.isNull() || sizes.isEmpty())
        return {};
    QList<QByteArray> pictures;
    QCryptographicHash look(QCryptographicHash::Sha1);
    for (int size : sizes) {
        pictures.append(png(icon, size));
        look.addData(QByteArray::number(size));
        look.addData(pictures.last());
    }
    // The name depends on the sizes, their order and the PNG bytes alone, so the same look finds
    // its files again.
    const QString name = QStringLiteral("ampelle-tray-") + QString::fromLatin1(look.result().toHex().left(16));
    const bool written = m_names.contains(name)
        && std::all_of(sizes.begin(), sizes.end(), [this](int s) { return m_indexed.contains(s); });
    if (!written) {
        if (!writeIndex(sizes))
            return {};
        const QString theme = m_dir->path() + QStringLiteral("/hicolor/");
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            const QString folder = theme + sizeFolder(sizes[i]);
            if (!QDir().mkpath(folder) || !writeFile(folder + u'/' + name + QStringLiteral(".png"), pictures[i])) {
                // writeIndex() has already added these sizes to m_indexed, so remove() reaches the
                // files written before the failure.
                remove(name);
                return {};
            }
        }
    }
    // The newest look, written now or shown again, is the one the next look
    // keeps as the look before.
    m_names.removeAll(name);
    m_names.append(name);
    // After looks A and B, showing A again leaves B, A and deletes nothing; a new look C then
    // deletes the files of B.
    while (m_names.size() > 2)
        remove(m_names.takeFirst());
    return name;
}

bool TrayIconTheme::writeIndex(const QList<int> &sizes)
{
    // Sizes are added and not dropped, because the look before may still have files in them: 22
    // and 24 followed by 24 and 48 gives 22, 24 and 48.
    QList<int> all = m_indexed;
    for (int size : sizes) {
        if (!all.contains(size))
            all.append(size);
    }
    if (all == m_indexed)
        return true;
    std::sort(all.begin(), all.end());
    QStringList folders;
    QString sections;
    for (int size : all) {
        folders.append(sizeFolder(size));
        sections
            += QStringLiteral("\n[%1]\nSize=%2\nType=Fixed\nContext=Applications\n").arg(sizeFolder(size)).arg(size);
    }
    const QString index = QStringLiteral("[Icon Theme]\nName=hicolor\nComment=Ampelle's tray icon\nDirectories=")
        + folders.join(u',') + u'\n' + sections;
    if (!writeFile(m_dir->path() + QStringLiteral("/hicolor/index.theme"), index.toUtf8()))
        return false;
    // Set after the write has succeeded, so that a failed index is tried again at the next call.
    m_indexed = all;
    return true;
}

void TrayIconTheme::remove(const QString &name)
{
    // A look may lack some of these sizes; removing a file that does not exist merely returns
    // false.
    for (int size : m_indexed)
        QFile::remove(
            m_dir->path() + QStringLiteral("/hicolor/") + sizeFolder(size) + u'/' + name + QStringLiteral(".png"));
}

} // namespace ampelle
