// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/ItemDirectoryLookup.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/library/disk/LibraryFileOps.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QFileInfo>

#include <functional>

namespace {

// Locates an item's folder on disk and the page file inside it. findItemDirectory first asks the
// FileStructureManager for the folder; when none exists at that path it searches Archiv by uuid,
// then by address. Both searches share walk(), which lists and recurses, while their callbacks
// decide which folder matches and which subtrees are entered. A failure comes back as nullopt, the
// same answer as not found.
constexpr int maxSearchDepth = 9;
// A sidecar is a few kilobytes; anything far larger is not one and is not read.
constexpr qint64 maxMetaFileBytes = 8 * 1024 * 1024;

const QString metaFileName = QStringLiteral("meta.json");

// Walks the real folders below `folder`, asking `visit` about each one: a
// found folder ends the walk, `descend` says whether to look inside it.
enum class Visit { found, descend, skip };

std::optional<QString> walk(const QString &folder, int depth, const std::function<Visit(const QString &path, const QString &name)> &visit)
{
    // Depth 0 lists the starting folder itself, so depths 0 to 9 reach folders up to ten levels
    // down; a call at depth 10 returns before listing anything.
    if (depth > maxSearchDepth)
        return std::nullopt;
    QString error;
    const auto entries = LibraryFileOps::list(folder, true, &error);
    if (!entries) {
        Log::error(QStringLiteral("Error searching directory %1: %2").arg(folder, error));
        return std::nullopt;
    }
    for (const auto &entry : *entries) {
        // An entry of unknown kind gives up the rest of this folder. To the calling walk the
        // nullopt looks like not found, so it goes on with its own next entry and the search as a
        // whole continues.
        if (!entry.typeKnown) {
            Log::error(QStringLiteral("Error searching directory %1: %2").arg(folder, QStringLiteral("cannot read the kind of %1").arg(entry.name)));
            return std::nullopt;
        }
        if (!entry.isFolder)
            continue;
        switch (visit(entry.path, entry.name)) {
        case Visit::found:
            return entry.path;
        case Visit::skip:
            continue;
        case Visit::descend:
            if (auto found = walk(entry.path, depth + 1, visit))
                return found;
        }
    }
    return std::nullopt;
}

bool holdsMetaFile(const QString &folder)
{
    return LibraryFileOps::exists(folder + QLatin1Char('/') + metaFileName);
}

} // namespace

std::optional<QString> searchDirectoryForUUID(const QString &folder, const QString &uuid, int depth)
{
    // The uuid may stand anywhere in the name, and letter case counts. A matching name without
    // meta.json is still descended into, so a folder further down can be the answer.
    return walk(folder, depth, [&](const QString &path, const QString &name) {
        return name.contains(uuid) && holdsMetaFile(path) ? Visit::found : Visit::descend;
    });
}

std::optional<QString> searchDirectoryForURL(const QString &folder, const QString &address, int depth)
{
    return walk(folder, depth, [&](const QString &path, const QString &) {
        if (!holdsMetaFile(path))
            return Visit::descend;
        const auto bytes = readWholeFile(path + QLatin1Char('/') + metaFileName, maxMetaFileBytes);
        // A folder whose record cannot be read or decoded is passed over with everything below it,
        // whereas one without meta.json, or with another address, is still searched inside.
        if (!bytes)
            return Visit::skip;
        const auto meta = ItemMeta::decode(*bytes);
        if (!meta)
            return Visit::skip;
        return meta->url == address ? Visit::found : Visit::descend;
    });
}

std::optional<QString> findItemDirectory(const ItemFolderKey &item, FileStructureManager &layout)
{
    if (!ItemUuid::isCanonical(item.uuid)) {
        Log::warning(QStringLiteral("findItemDirectory: not a valid item id: \"%1\"").arg(item.uuid.left(80)));
        return std::nullopt;
    }
    // itemDirectory may also answer with the place for a folder not yet made, so its path counts
    // only when a folder is really there.
    if (const auto folder = layout.itemDirectory(item); folder && LibraryFileOps::isFolder(*folder))
        return folder;

    const auto root = layout.libraryRootURL();
    if (!root) {
        Log::error(QStringLiteral("No library root URL available for directory search"));
        return std::nullopt;
    }
    const QString archiv = *root + QStringLiteral("/Archiv");
    if (auto folder = searchDirectoryForUUID(archiv, item.uuid, 0))
        return folder;
    // Comes last because it may have to read and decode every record it passes before one matches.
    if (auto folder = searchDirectoryForURL(archiv, item.url, 0))
        return folder;
    Log::error(QStringLiteral("Could not find item directory using any strategy"));
    return std::nullopt;
}

std::optional<QString> findItemDirectory(const ItemFolderKey &item)
{
    return findItemDirectory(item, FileStructureManager::shared());
}

std::optional<QString> findItemDirectory(const Item &item)
{
    return findItemDirectory(ItemFolderKey::from(item));
}

std::optional<QString> findHTMLFile(const QString &folder)
{
    // A link is not a saved page: it could point anywhere on the machine.
    for (const char *name : {"snapshot.html", "snapshot.html.html", "index.html", "page.html", "content.html"}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        if (LibraryFileOps::existsNotLink(path))
            return path;
    }
    QString error;
    const auto entries = LibraryFileOps::list(folder, true, &error);
    if (!entries) {
        Log::error(QStringLiteral("Error scanning directory for HTML files: ") + error);
        return std::nullopt;
    }
    for (const auto &entry : *entries) {
        // suffix() is the part after the last dot, so "saved.page.HTML" gives "HTML" and matches
        // once lowered.
        if (!entry.isSymLink && QFileInfo(entry.name).suffix().toLower() == QLatin1String("html"))
            return entry.path;
    }
    return std::nullopt;
}
