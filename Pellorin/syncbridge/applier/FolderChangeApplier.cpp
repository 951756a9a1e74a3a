// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/FolderChangeApplier.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/folders/ArchivFolderName.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/syncbridge/records/FolderSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemDeletionSyncMeta.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/core/TextBounds.h"
#include "platform/objectstore/ModelContext.h"

FolderChangeApplier::FolderChangeApplier(FileStructureManager &layout) : m_layout(layout) {}

std::optional<QString> FolderChangeApplier::confinedFolder(const QString &relative) const
{
    const auto root = m_layout.libraryRootURL();
    const auto normalized = normalizedRelativePath(relative);
    const auto absolute = absolutePathInArchiv(relative, root);
    if (!root || !normalized || !absolute)
        return std::nullopt;
    if (!isUserFolderPath(*normalized)) {
        Log::warning(QStringLiteral("Sync: folder %1 is not a name this library gives its folders — left alone")
                         .arg(TextBounds::displayPrefix(relative, 200)));
        return std::nullopt;
    }
    if (!SafePath::confine(*root + QStringLiteral("/Archiv"), *normalized)) {
        Log::warning(QStringLiteral("Sync: folder %1 leads outside the library here — left alone").arg(relative));
        return std::nullopt;
    }
    return absolute;
}

bool FolderChangeApplier::isUserFolderPath(const QString &relative)
{
    // The same rule a name typed here passes, so a peer cannot reach an item's
    // folder, a hidden folder or a name with stray spaces through a folder op.
    const QStringList pieces = relative.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        // The fixed top folders are not made by anyone, but folders go inside them.
        if (i == 0 && FolderHierarchyService::isReservedName(piece))
            continue;
        const auto accepted = ArchivFolderName::validated(piece);
        if (!accepted || *accepted != piece)
            return false;
    }
    return true;
}

Expected<SyncApplyResult, QString> FolderChangeApplier::applyFolderUpsert(const QByteArray &metaJSON)
{
    auto record = FolderSyncMeta::decode(metaJSON);
    if (!record)
        return unexpected(record.error());
    if (const auto folder = confinedFolder(record->relativePath)) {
        auto made = LibraryFileOps::makeFolder(*folder);
        if (!made)
            return unexpected(made.error());
    }
    return SyncApplyResult::applied;
}

Expected<FolderChangeApplier::Deletion, QString> FolderChangeApplier::applyFolderDelete(const QByteArray &metaJSON)
{
    auto record = ItemDeletionSyncMeta::decode(metaJSON);
    if (!record)
        return unexpected(record.error());
    const auto normalized = normalizedRelativePath(record->uuid);
    // The Inbox is where new items land: no peer removes it.
    if (!normalized || *normalized == QLatin1String("Inbox"))
        return Deletion{};
    if (!isUserFolderPath(*normalized)) {
        Log::warning(QStringLiteral("Sync: a peer's deletion of folder %1 refused — not a name of a user folder")
                         .arg(TextBounds::displayPrefix(*normalized, 200)));
        return Deletion{SyncApplyResult::skippedLocalNewer, std::nullopt};
    }
    const auto folder = confinedFolder(*normalized);
    if (!folder || !LibraryFileOps::exists(*folder))
        return Deletion{};
    if (folderHoldsItems(*folder)) {
        Log::warning(QStringLiteral("Sync: a peer's deletion of folder %1 refused — it holds items here").arg(*normalized));
        return Deletion{SyncApplyResult::skippedLocalNewer, std::nullopt};
    }
    // Loose files only this machine has go to the trash with the folder,
    // where they stay until the trash is emptied.
    const QString name = folder->mid(folder->lastIndexOf(QLatin1Char('/')) + 1);
    auto trashed = m_layout.moveToTrash(*folder, name);
    if (!trashed)
        return unexpected(trashed.error().message());
    return Deletion{SyncApplyResult::applied, std::pair(*normalized, *folder)};
}

bool FolderChangeApplier::folderHoldsItems(const QString &folder, int depth)
{
    if (depth > maxDepth)
        return true;
    // An item's own folder, or one where a meta.json waits at any depth (an
    // item half arrived, or filed by a sync tool before its row).
    if (LibraryFileOps::exists(folder + QStringLiteral("/meta.json")))
        return true;
    const auto entries = LibraryFileOps::list(folder, false);
    if (!entries)
        return true; // what cannot be listed is not known to be empty
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (entry.isFolder && folderHoldsItems(entry.path, depth + 1))
            return true;
    }
    return false;
}

bool FolderChangeApplier::removeFolderRows(ModelContext &context, const QString &relative, const QString &absolute)
{
    auto rows = context.fetch(FetchDescriptor<Collection>{});
    if (!rows)
        return false;
    bool removed = false;
    const QString relativeBelow = relative + QLatin1Char('/');
    const QString absoluteBelow = absolute + QLatin1Char('/');
    for (const auto &row : *rows) {
        const QString path = row->path();
        if (path == relative || path.startsWith(relativeBelow) || path == absolute || path.startsWith(absoluteBelow)) {
            context.remove(row);
            removed = true;
        }
    }
    return removed;
}
