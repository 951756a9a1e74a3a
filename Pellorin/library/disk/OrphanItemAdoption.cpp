// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/OrphanItemAdoption.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/DataLoadingService.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/StoredRow.h"

#include <QDir>
#include <QSet>

namespace {

constexpr int maxDepth = 9;
constexpr qint64 maxMetaBytes = 16 * 1024 * 1024;
const QString metaName = QStringLiteral("meta.json");

// The uuid ending an item folder's name ("…__<uuid>" or the uuid alone).
std::optional<QString> uuidOfName(const QString &name)
{
    const qsizetype separator = name.lastIndexOf(QStringLiteral("__"));
    const QString tail = separator >= 0 ? name.mid(separator + 2) : name;
    return ItemUuid::isCanonical(tail) ? std::optional(tail.toUpper()) : std::nullopt;
}

struct Walk {
    ModelContext &context;
    QString archiv;
    const std::optional<QString> &collectionsRoot;
    QSet<QString> known; // upper case
    int adopted = 0;
};

void adoptFolder(Walk &walk, const QString &folder)
{
    auto bytes = readWholeFile(folder + QLatin1Char('/') + metaName, maxMetaBytes);
    auto meta = bytes ? ItemMeta::decode(*bytes) : unexpected(bytes.error());
    if (!meta) {
        Log::warning(QStringLiteral("Adoption: %1 has no readable meta.json (%2) — left alone").arg(folder, meta.error()));
        return;
    }
    if (!ItemUuid::isCanonical(meta->uuid) || walk.known.contains(meta->uuid.toUpper()))
        return;
    walk.known.insert(meta->uuid.toUpper());
    bool anyFilePresent = false;
    for (const SnapshotMeta &snapshot : std::as_const(meta->snapshots)) {
        auto file = SafePath::confine(folder, snapshot.relativePath);
        if (file && LibraryFileOps::exists(*file)) {
            anyFilePresent = true;
            break;
        }
    }
    auto item = Item::fromMeta(*meta, walk.context);
    item->setContentPending(!meta->snapshots.isEmpty() && !anyFilePresent);
    QStringList rebased;
    for (const QString &stored : std::as_const(meta->collections)) {
        auto path = CollectionManager::rebaseCollectionPath(stored, walk.collectionsRoot);
        if (path && QDir::cleanPath(*path) == *path)
            rebased.append(*path);
    }
    item->setCollections(rebased);
    item->setPhysicalFolderPath(DataLoadingService::physicalFolderPath(walk.archiv, folder));
    ++walk.adopted;
}

void walkFolder(Walk &walk, const QString &folder, int depth)
{
    if (depth > maxDepth)
        return;
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.isFolder)
            continue;
        // A stored item's folder: nothing to read, nothing inside to visit.
        if (const auto uuid = uuidOfName(entry.name); uuid && walk.known.contains(*uuid))
            continue;
        if (LibraryFileOps::existsNotLink(entry.path + QLatin1Char('/') + metaName)) {
            adoptFolder(walk, entry.path);
            continue;
        }
        walkFolder(walk, entry.path, depth + 1);
    }
}

} // namespace

namespace OrphanItemAdoption {

int adopt(const QString &library, ModelContext &context, const std::optional<QString> &collectionsRoot)
{
    const QString archiv = DataLoadingService::standardizedPath(library) + QStringLiteral("/Archiv");
    if (!LibraryFileOps::isFolder(archiv))
        return 0;
    Walk walk{context, archiv, collectionsRoot, {}, 0};
    const auto read = context.readValues(FetchDescriptor<Item>{}.request(), {QStringLiteral("uuid")},
                                         [&](const StoredRow &row) { walk.known.insert(row.value(0).toString().toUpper()); });
    if (!read) {
        Log::warning(QStringLiteral("Adoption: the stored items could not be read: ") + read.error().message());
        return 0;
    }
    walkFolder(walk, archiv, 0);
    if (walk.adopted == 0)
        return 0;
    if (auto saved = context.save(); !saved) {
        Log::error(QStringLiteral("Adoption: saving %1 adopted items failed: %2").arg(walk.adopted).arg(saved.error().message()));
        context.rollback();
        return 0;
    }
    Log::success(QStringLiteral("Adopted %1 item folders that had no row in the store").arg(walk.adopted));
    return walk.adopted;
}

} // namespace OrphanItemAdoption
