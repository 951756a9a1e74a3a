// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/ViewerCache.h"

#include "platform/core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace ViewerCache {

namespace {

// mkpath() also succeeds for a folder that exists, so the owner-only permissions are set again on
// each call and not just at creation.
bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

std::optional<QString> itemFolder(const QString &itemUUID)
{
    // The uuid names a folder: only a real one, in one spelling.
    const QUuid uuid = QUuid::fromString(itemUUID.trimmed());
    // Text that does not parse gives the null uuid, so this refuses both bad input and the
    // all-zero uuid. The rewritten form below drops braces and upper case, giving one folder per
    // item.
    if (uuid.isNull())
        return std::nullopt;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        return std::nullopt;
    return QDir(base).filePath(QStringLiteral("viewer/") + uuid.toString(QUuid::WithoutBraces));
}

std::optional<QString> madeItemFolder(const QString &itemUUID)
{
    const std::optional<QString> folder = itemFolder(itemUUID);
    // The parent "viewer" folder is made first and on its own: mkpath() on the item folder would
    // create both, but only the last would get the restricted permissions.
    if (!folder || !makePrivateFolder(QFileInfo(*folder).absolutePath()) || !makePrivateFolder(*folder))
        return std::nullopt;
    return folder;
}

// `kind` should hold no hyphen, because store() takes the text before the first one as the kind.
// With "a-b" it would see "a" and remove other files that start with "a-".
std::optional<QString> file(const QString &kind, const QString &itemUUID, const QString &contentHash)
{
    const std::optional<QString> folder = itemFolder(itemUUID);
    if (!folder)
        return std::nullopt;
    return QDir(*folder).filePath(kind + QLatin1Char('-') + contentHash + QStringLiteral(".html"));
}

// `path` should have the layout that file() gives, since the two folders above the file both have
// their permissions changed here.
Expected<bool, QString> store(const QString &path, const QByteArray &content)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // Private up to the cache folder itself: these documents are shown as this device's own.
    if (!makePrivateFolder(QFileInfo(folder).absolutePath()) || !makePrivateFolder(folder))
        return unexpected(QStringLiteral("cannot create folder %1").arg(folder));
    // Older documents are removed only after this succeeds, so a failed write leaves them in
    // place.
    auto written = writeFileAtomically(path, content);
    if (!written)
        return written;
    const QString kind = info.fileName().section(QLatin1Char('-'), 0, 0) + QLatin1Char('-');
    // Storing "reader-1f.html" removes "reader-0a.html" but leaves "print-0a.html". The new file
    // is skipped by name, and an old one that cannot be removed does not turn the result into a
    // failure.
    for (const QFileInfo &other : QDir(folder).entryInfoList({kind + QStringLiteral("*.html")}, QDir::Files | QDir::Hidden)) {
        if (other.fileName() != info.fileName())
            QFile::remove(other.absoluteFilePath());
    }
    return true;
}

} // namespace ViewerCache
