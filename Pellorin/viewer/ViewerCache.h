// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Documents the viewers generate from an item (the reader document) are
// kept in the program's cache folder, one folder per item uuid, one file per
// hash of the content they were made from: never in the item folder, where
// a copy that arrived from a peer, a backup or a copied library would be
// taken for this device's own. The folder is the user's alone. File work
// only, callable from any thread.
namespace ViewerCache {

// "<cache location>/viewer/<uuid>"; none when the uuid is no uuid.
std::optional<QString> itemFolder(const QString &itemUUID);
// itemFolder(), made (private) when missing; none when it cannot be.
std::optional<QString> madeItemFolder(const QString &itemUUID);
// "<itemFolder>/<kind>-<contentHash>.html"; none as above.
std::optional<QString> file(const QString &kind, const QString &itemUUID, const QString &contentHash);
// Writes `content` to `path` atomically, the item's folder made private
// first, and removes the item's other files of the same kind: each item
// keeps one document per kind.
Expected<bool, QString> store(const QString &path, const QByteArray &content);

} // namespace ViewerCache
