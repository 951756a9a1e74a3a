// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DirectoryTransport.h"

#include "LocalFolderOps.h"

#include "Tarvane/journal/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace LocalFolderOps;

DirectoryTransport::DirectoryTransport(QString rootPath)
    : m_root(std::move(rootPath))
{
}

TransportCapabilities DirectoryTransport::capabilities() const
{
    return TransportCapabilities { .supportsRangeGET = true };
}

Expected<QList<RemoteEntry>, TransportError> DirectoryTransport::list(const RemotePath &folder) const
{
    auto children = folderChildren(m_root, folder);
    if (!children)
        return unexpected(children.error());
    QList<RemoteEntry> entries;
    for (const QFileInfo &child : std::as_const(*children)) {
        if (child.fileName().startsWith(QLatin1Char('.')))
            continue;
        RemoteEntry entry { child.fileName(), child.isDir(), std::nullopt, std::nullopt };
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
    if (auto missing = checkRoot(m_root))
        return unexpected(*missing);
    auto location = reach(m_root, path, Reach::parentsOnly);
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
    return readOut(*location, maxBytes);
}

SyncTransport::Status DirectoryTransport::upload(
    const QString &localFile, const RemotePath &destination, bool overwrite) const
{
    return placeUpload(localFile, destination, overwrite, nullptr);
}

SyncTransport::Status DirectoryTransport::uploadDeferringFlush(
    const QString &localFile, const RemotePath &destination, bool overwrite, PendingFlush &pending) const
{
    return placeUpload(localFile, destination, overwrite, &pending);
}

SyncTransport::Status DirectoryTransport::flushPending(PendingFlush &pending) const
{
    if (auto flushed = flushFiles(pending.files); !flushed)
        return unexpected(TransportError::io(flushed.error()));
    pending.files.clear();
    return true;
}

SyncTransport::Status DirectoryTransport::placeUpload(
    const QString &localFile, const RemotePath &destination, bool overwrite, PendingFlush *pending) const
{
    return placeWritten(
        [&](const QString &temporary) { return PrivateFiles::placeForUpload(localFile, temporary, pending != nullptr); },
        destination, overwrite, pending);
}

SyncTransport::Status DirectoryTransport::uploadBytesDeferringFlush(const QByteArray &bytes,
    const RemotePath &destination, bool overwrite, PendingFlush &pending, const QString &) const
{
    return placeWritten(
        [&](const QString &temporary) { return PrivateFiles::writeNewFile(temporary, bytes); }, destination,
        overwrite, &pending);
}

SyncTransport::Status DirectoryTransport::placeWritten(
    const std::function<Expected<bool, QString>(const QString &temporary)> &write, const RemotePath &destination,
    bool overwrite, PendingFlush *pending) const
{
    if (auto missing = checkRoot(m_root))
        return unexpected(*missing);
    auto reached = reach(m_root, destination, Reach::parentsOnly);
    if (!reached)
        return unexpected(reached.error());
    const QString target = *reached;
    if (!overwrite && exists(target))
        return unexpected(TransportError::conflict(destination.description()));
    const QString folder = QFileInfo(target).absolutePath();
    if (const auto parent = destination.parent()) {
        if (auto created = createFoldersBelow(m_root, *parent); !created)
            return unexpected(TransportError::io(created.error()));
    }
    const QString temporary = folder + QLatin1Char('/') + temporaryName(QLatin1String(".upload-"));
    if (auto written = write(temporary); !written)
        return unexpected(TransportError::io(written.error()));
    auto placed = place(temporary, target, overwrite);
    if (!placed || *placed != PlaceResult::placed) {
        // A hidden leftover would never be listed nor collected: drop it.
        (void)removeItem(temporary);
        if (!placed)
            return unexpected(TransportError::io(placed.error()));
        return unexpected(TransportError::conflict(destination.description()));
    }
    if (pending)
        pending->files.append(target);
    return true;
}

SyncTransport::Status DirectoryTransport::remove(const RemotePath &path) const
{
    if (auto missing = checkRoot(m_root))
        return unexpected(*missing);
    if (path.isRoot())
        return unexpected(TransportError::io(QStringLiteral("refusing to remove the sync folder itself")));
    auto location = reach(m_root, path, Reach::parentsOnly);
    if (!location)
        return unexpected(location.error());
    if (auto removed = removeItem(*location); !removed)
        return unexpected(TransportError::io(removed.error()));
    return true;
}

SyncTransport::Status DirectoryTransport::createDirectory(const RemotePath &path) const
{
    if (auto missing = checkRoot(m_root))
        return unexpected(*missing);
    if (auto created = createFoldersBelow(m_root, path); !created)
        return unexpected(TransportError::io(created.error()));
    return true;
}
