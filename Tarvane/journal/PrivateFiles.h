// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

// File helpers for the journal and the local sync files, which are private to
// the user: folders are made 0700 and files 0600. Errors name the path and
// carry the system's reason.
namespace PrivateFiles {

// Creates `path` and each missing folder above it; an existing folder is fine.
Expected<bool, QString> createFolders(const QString &path);

// Copies the bytes of `source` into a new file `destination` (which must not
// exist yet), flushed to disk before returning unless the caller flushes it
// later itself (`Flush::later`).
enum class Flush { now, later };
Expected<bool, QString> copyToNewFile(const QString &source, const QString &destination, Flush flush = Flush::now);

// `copyToNewFile` with `Flush::later`, without copying where it can: the new
// name is a second name of the same file (a hard link) when `source` is a
// private file (0600) and both lie on one file system that has them. The
// caller must not change `source` in place afterwards (replacing or removing
// it is fine).
Expected<bool, QString> linkOrCopyToNewFile(const QString &source, const QString &destination);

// A file given for upload, placed at `destination`: through
// `linkOrCopyToNewFile` when the caller flushes it later, else copied and
// flushed now.
Expected<bool, QString> placeForUpload(const QString &source, const QString &destination, bool flushLater);

// Writes `bytes` into a new file `destination` (which must not exist yet),
// not flushed: the caller flushes it later.
Expected<bool, QString> writeNewFile(const QString &destination, const QByteArray &bytes);

// Copies a file that someone else may have placed into a new local copy
// (not flushed to disk: the caller flushes it, or reads and removes it at
// once, so a crash leaves only a leftover). Only a regular file is read: a
// link is not followed, and a FIFO or device is never opened (one would block
// for ever, the other never end). The copy is private (0600) unless it is to
// keep the source's permission bits (a file placed into the library).
enum class CopyMode { privateFile, likeSource };
Expected<bool, QString> copyRegularFileToNew(const QString &source, const QString &destination,
                                             CopyMode mode = CopyMode::privateFile);

// The bytes of a file that someone else may have placed, with the same
// checks as `copyRegularFileToNew`; a file of more than `maxBytes` is refused.
Expected<QByteArray, QString> readRegularFile(const QString &source, qint64 maxBytes);

// The system's text for the last failed call (errno).
QString lastSystemError();

} // namespace PrivateFiles
