// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "RemotePath.h"
#include "SyncTransport.h"

#include <QFileInfoList>
#include <QString>

#include <optional>

// File work shared by the transports over a local folder (internal).
namespace LocalFolderOps {

// The local location of `path` under `root` (the root itself for the root path).
QString locate(const QString &root, const RemotePath &path);

// A removed or unmounted sync folder is reported, never re-created: writing
// into an empty mount point would start a second, private journal.
std::optional<TransportError> checkRoot(const QString &root);

// Anyone who can write the shared folder can plant a link in it; nothing below
// the root (which may itself be a link) is followed. `whole` checks every
// component of `path`, `parentsOnly` all but the last, which an operation on
// a link itself (replacing or removing it) leaves alone.
enum class Reach { whole, parentsOnly };
Expected<QString, TransportError> reach(const QString &root, const RemotePath &path, Reach how);

// Creates the folders of `path` below `root`, 0700; an existing folder is
// fine, a link or file in the way is an error.
Expected<bool, QString> createFoldersBelow(const QString &root, const RemotePath &path);

// The direct children of a listed folder, hidden ones included but links left
// out: notFound when nothing is there, io when it is not a folder.
Expected<QFileInfoList, TransportError> folderChildren(const QString &root, const RemotePath &folder);

// Replaces whatever is at `localFile` with a copy of the regular file at
// `location`; anything else there (a link, a FIFO, a device) is refused.
Expected<bool, TransportError> copyOut(const QString &location, const QString &localFile);

// The bytes of the regular file at `location`, refused like `copyOut`
// refuses, and when it holds more than `maxBytes`.
Expected<QByteArray, TransportError> readOut(const QString &location, qint64 maxBytes);

// True when anything (a link included) is at `path`.
bool exists(const QString &path);
// True for a folder itself, not for a link to one.
bool isFolder(const QString &path);

// Removes a file, a link or a folder with its contents (links are not followed).
Expected<bool, QString> removeItem(const QString &path);

// A hidden name for a temporary sibling: prefix + an upper-case UUID.
QString temporaryName(QLatin1String prefix);

enum class PlaceResult { placed, destinationExists };
// Moves `temporary` to `destination` in one step. Without `overwrite` the
// move refuses an existing destination atomically (no check-then-rename
// window): destinationExists, and `temporary` is left where it was.
Expected<PlaceResult, QString> place(const QString &temporary, const QString &destination, bool overwrite);

} // namespace LocalFolderOps
