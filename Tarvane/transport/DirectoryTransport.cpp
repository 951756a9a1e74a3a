// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DirectoryTransport.h"

#include "LocalFolderOps.h"

#include <QDir>
#include <QFileInfo>

using namespace LocalFolderOps;

// Maps each remote operation onto files below the root folder. Those that touch the disk check the
// root first, then resolve the path with links refused, then act, and the first error ends the
// call. Both downloads share readable for the first two steps. The prefix given to the base class
// starts with a dot, and list leaves out such names.
DirectoryTransport::DirectoryTransport(QString rootPath)
    : LocalFolderTransport(std::move(rootPath), QLatin1String(".upload-"))
{
}

TransportCapabilities DirectoryTransport::capabilities() const
{
    return TransportCapabilities { .supportsRangeGET = true };
}

Expected<QList<RemoteEntry>, TransportError> DirectoryTransport::list(const RemotePath &folder) const
{
    auto children = folderChildren(rootPath(), folder);
    if (!children)
        return unexpected(children.error());
    QList<RemoteEntry> entries;
    for (const QFileInfo &child : std::as_const(*children)) {
        if (child.fileName().startsWith(QLatin1Char('.')))
            continue;
        RemoteEntry entry { child.fileName(), child.isDir(), std::nullopt, std::nullopt };
        // A folder's own size says nothing about its contents, so it stays absent.
        if (!child.isDir())
            entry.byteSize = child.size();
        const QDateTime modified = child.lastModified().toUTC();
        if (modified.isValid())
            entry.modifiedAt = modified;
        entries.append(entry);
    }
    return entries;
}

Expected<QString, TransportError> DirectoryTransport::readable(const RemotePath &path) const
{
    if (auto missing = checkRoot(rootPath()))
        return unexpected(*missing);
    // The last component is not checked for a link here. One found there passes the existence
    // test, but copyOut and readOut then refuse it as not a regular file.
    auto location = reach(rootPath(), path, Reach::parentsOnly);
    if (!location)
        return unexpected(location.error());
    if (!exists(*location))
        return unexpected(TransportError::notFound(path.description()));
    return *location;
}

SyncTransport::Status DirectoryTransport::download(
    const RemotePath &path, const QString &localFile, std::stop_token) const
{
    auto location = readable(path);
    if (!location)
        return unexpected(location.error());
    return copyOut(*location, localFile);
}

Expected<QByteArray, TransportError> DirectoryTransport::downloadBytes(
    const RemotePath &path, qint64 maxBytes, const QString &, std::stop_token) const
{
    auto location = readable(path);
    if (!location)
        return unexpected(location.error());
    // The bytes go straight into memory, so the scratch file is not needed.
    return readOut(*location, maxBytes);
}

SyncTransport::Status DirectoryTransport::remove(const RemotePath &path) const
{
    if (auto missing = checkRoot(rootPath()))
        return unexpected(*missing);
    // The root path has no components, so reach would return the root itself and removeItem would
    // delete the whole tree.
    if (path.isRoot())
        return unexpected(TransportError::io(QStringLiteral("refusing to remove the sync folder itself")));
    // Leaving the last component unchecked lets a link be removed itself, without touching its
    // target.
    auto location = reach(rootPath(), path, Reach::parentsOnly);
    if (!location)
        return unexpected(location.error());
    // An item that is already gone counts as removed, so a repeated call succeeds.
    if (auto removed = removeItem(*location); !removed)
        return unexpected(TransportError::io(removed.error()));
    return true;
}

SyncTransport::Status DirectoryTransport::createDirectory(const RemotePath &path) const
{
    if (auto missing = checkRoot(rootPath()))
        return unexpected(*missing);
    // No reach is needed first, since createFoldersBelow refuses links as it walks down. For the
    // root path it has nothing to create and succeeds.
    if (auto created = createFoldersBelow(rootPath(), path); !created)
        return unexpected(TransportError::io(created.error()));
    return true;
}
