// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LocalFolderTransport.h"

#include "LocalFolderOps.h"

#include "Tarvane/journal/PrivateFiles.h"

#include "platform/core/AtomicFile.h"

#include <QFileInfo>
#include <QSet>

using namespace LocalFolderOps;

// Places uploads into a local folder through one sequence: check the root, resolve the
// destination, refuse a taken one, create parent folders, fill a temporary file beside the target
// and move it into place. The upload methods differ only in what fills the temporary file and in
// whether they pass a flush list. With a list, the placed path is added to it, and a later
// flushPending flushes first the files and then their folders. Derived transports adjust the
// sequence by overriding isTaken and uploadFailure.
LocalFolderTransport::LocalFolderTransport(QString rootPath, QLatin1String temporaryPrefix)
    : m_root(std::move(rootPath))
    , m_temporaryPrefix(temporaryPrefix)
{
}

// Counts only the item itself; a transport where something else can stand for an item has to widen
// this.
bool LocalFolderTransport::isTaken(const QString &location) const
{
    return exists(location);
}

TransportError LocalFolderTransport::uploadFailure(const RemotePath &, const QString &reason) const
{
    return TransportError::io(reason);
}

SyncTransport::Status LocalFolderTransport::upload(
    const QString &localFile, const RemotePath &destination, bool overwrite) const
{
    return placeUpload(localFile, destination, overwrite, nullptr);
}

SyncTransport::Status LocalFolderTransport::uploadDeferringFlush(
    const QString &localFile, const RemotePath &destination, bool overwrite, PendingFlush &pending) const
{
    return placeUpload(localFile, destination, overwrite, &pending);
}

// Returns at the first error with the list untouched, so another call goes through all files
// again.
SyncTransport::Status LocalFolderTransport::flushPending(PendingFlush &pending) const
{
    // Anyone who can write the shared folder may have removed or replaced a
    // placed file since: what is no regular file any more is passed over.
    QList<FlushTarget> files;
    files.reserve(pending.files.size());
    for (const QString &file : std::as_const(pending.files))
        files.append({ file, false });
    QList<FlushTarget> folders;
    QSet<QString> seen;
    const QStringList fileErrors = flushEach(files, FlushTrust::othersWrite);
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Results match the targets by index, and an empty string means that target succeeded.
        if (!fileErrors.at(i).isEmpty())
            return unexpected(TransportError::io(fileErrors.at(i)));
        const QString folder = QFileInfo(files.at(i).path).absolutePath();
        // Each folder is flushed once however many files went into it: "a/x" and "a/y" add only
        // "a".
        if (!seen.contains(folder)) {
            seen.insert(folder);
            folders.append({ folder, true });
        }
    }
    // The files were moved into place: their names live in their folders.
    for (const QString &error : flushEach(folders, FlushTrust::othersWrite)) {
        if (!error.isEmpty())
            return unexpected(TransportError::io(error));
    }
    // Cleared only after both passes succeeded.
    pending.files.clear();
    return true;
}

SyncTransport::Status LocalFolderTransport::placeUpload(
    const QString &localFile, const RemotePath &destination, bool overwrite, PendingFlush *pending) const
{
    return placeWritten(
        [&](const QString &temporary) { return PrivateFiles::placeForUpload(localFile, temporary, pending != nullptr); },
        destination, overwrite, pending);
}

// The last parameter goes unused: the bytes are written straight into the temporary file, so no
// scratch copy is needed.
SyncTransport::Status LocalFolderTransport::uploadBytesDeferringFlush(const QByteArray &bytes,
    const RemotePath &destination, bool overwrite, PendingFlush &pending, const QString &) const
{
    return placeWritten(
        [&](const QString &temporary) { return PrivateFiles::writeNewFile(temporary, bytes); }, destination,
        overwrite, &pending);
}

SyncTransport::Status LocalFolderTransport::placeWritten(
    const std::function<Expected<bool, QString>(const QString &temporary)> &write, const RemotePath &destination,
    bool overwrite, PendingFlush *pending) const
{
    if (auto missing = checkRoot(m_root))
        return unexpected(*missing);
    auto reached = reach(m_root, destination, Reach::parentsOnly);
    if (!reached)
        return unexpected(reached.error());
    const QString target = *reached;
    // Refuses early, before any folder is created or data written. place() gets the overwrite flag
    // as well, because the target may appear in between.
    if (!overwrite && isTaken(target))
        return unexpected(TransportError::conflict(destination.description()));
    const QString folder = QFileInfo(target).absolutePath();
    // A one-component destination has no parent, so there is no folder to create.
    if (const auto parent = destination.parent()) {
        if (auto created = createFoldersBelow(m_root, *parent); !created)
            return unexpected(uploadFailure(destination, created.error()));
    }
    // Sharing the target's folder lets the finished file be moved into place without crossing
    // folders.
    const QString temporary = folder + QLatin1Char('/') + temporaryName(m_temporaryPrefix);
    if (auto written = write(temporary); !written)
        return unexpected(uploadFailure(destination, written.error()));
    auto placed = place(temporary, target, overwrite);
    if (!placed || *placed != PlaceResult::placed) {
        // A hidden leftover would never be listed nor collected: drop it.
        (void)removeItem(temporary);
        if (!placed)
            return unexpected(uploadFailure(destination, placed.error()));
        return unexpected(TransportError::conflict(destination.description()));
    }
    // Reached only after a successful placement, so a failed upload adds nothing to flush.
    if (pending)
        pending->files.append(target);
    return true;
}
