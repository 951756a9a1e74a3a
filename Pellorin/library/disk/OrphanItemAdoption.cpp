// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/OrphanItemAdoption.h"

#include "Pellorin/library/disk/DataLoadingService.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/objectstore/StoredRow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Finds item folders under Archiv that have no row in the store and gives them one built from
// their meta.json. adopt loads the stored uuids into a Walk, walkFolder recurses and hands
// candidates to adoptFolder, and the new rows are saved together at the end. The same pass removes
// old crawl staging folders and notes where the stored items lie. If the stored uuids cannot be
// read, nothing is walked, since every stored item would look like an orphan.
constexpr int maxDepth = 9;
constexpr qint64 maxMetaBytes = 16 * 1024 * 1024;
const QString metaName = QStringLiteral("meta.json");
const QString unfinishedPagePrefix = QStringLiteral(".partial-");

// State of one pass, handed down the recursion. The context and collectionsRoot are references to
// what adopt was given, so a Walk must not outlive that call.
struct Walk {
    ModelContext &context;
    QString archiv;
    const std::optional<QString> &collectionsRoot;
    QSet<QString> known; // upper case
    QDateTime unfinishedBefore;
    QHash<QString, QString> storedFolders; // by uuid, as the folder names carry it
    int adopted = 0;
    int swept = 0;
};

// A crawl's page staging folder from before this start, removed.
void sweepUnfinishedPage(Walk &walk, const LibraryFileOps::Entry &entry)
{
    // An invalid date turns the sweep off. The rest of the name must be a canonical uuid, so other
    // hidden folders are left alone.
    if (!walk.unfinishedBefore.isValid() || !entry.isFolder || !entry.name.startsWith(unfinishedPagePrefix)
        || !ItemUuid::isCanonical(entry.name.mid(unfinishedPagePrefix.size())))
        return;
    const QFileInfo info(entry.path);
    // A folder changed at or after the given time may belong to a crawl that is running now.
    if (info.isSymLink() || info.lastModified() >= walk.unfinishedBefore)
        return;
    if (QDir(entry.path).removeRecursively())
        ++walk.swept;
    else
        Log::warning(QStringLiteral("Adoption: the unfinished crawl page %1 could not be removed").arg(entry.path));
}

void adoptFolder(Walk &walk, const QString &folder)
{
    auto bytes = readWholeFile(folder + QLatin1Char('/') + metaName, maxMetaBytes);
    // A read error is passed on as the decode result, so the one warning below covers both
    // failures.
    auto meta = bytes ? ItemMeta::decode(*bytes) : unexpected(bytes.error());
    if (!meta) {
        Log::warning(QStringLiteral("Adoption: %1 has no readable meta.json (%2) — left alone").arg(folder, meta.error()));
        return;
    }
    if (!ItemUuid::isCanonical(meta->uuid) || walk.known.contains(meta->uuid.toUpper()))
        return;
    // Noting the uuid at once means that of two folders with the same uuid only the first one
    // listed gets a row; the copy is skipped without a message.
    walk.known.insert(meta->uuid.toUpper());
    walk.context.insert(DataLoadingService::itemFromSidecar(*meta, folder, walk.archiv, walk.collectionsRoot));
    ++walk.adopted;
}

void walkFolder(Walk &walk, const QString &folder, int depth)
{
    // Archiv itself is depth 0 and folders at depth 9 are still listed, so an item folder can lie
    // up to ten levels below Archiv.
    if (depth > maxDepth)
        return;
    const auto entries = LibraryFileOps::list(folder, false);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.isFolder)
            continue;
        if (entry.name.startsWith(QLatin1Char('.'))) {
            sweepUnfinishedPage(walk, entry);
            continue;
        }
        // A stored item's folder: nothing to read, nothing inside to visit.
        if (const auto uuid = ItemUuid::inFolderName(entry.name); uuid && walk.known.contains(uuid->toUpper())) {
            walk.storedFolders.insert(*uuid, entry.path);
            continue;
        }
        // A folder with its own meta.json is taken as an item and never entered, even when
        // adoption turns it down. If meta.json is a link it does not count, and the folder is
        // walked like any other.
        if (LibraryFileOps::existsNotLink(entry.path + QLatin1Char('/') + metaName)) {
            adoptFolder(walk, entry.path);
            continue;
        }
        walkFolder(walk, entry.path, depth + 1);
    }
}

} // namespace

namespace OrphanItemAdoption {

int adopt(const QString &library, ModelContext &context, const std::optional<QString> &collectionsRoot,
    const QDateTime &unfinishedBefore)
{
    const QString archiv = DataLoadingService::standardizedPath(library) + QStringLiteral("/Archiv");
    if (!LibraryFileOps::isFolder(archiv))
        return 0;
    Walk walk{context, archiv, collectionsRoot, {}, unfinishedBefore};
    // Only the uuid column is read, turned to upper case because the lookups compare in that form.
    const auto read = context.readValues(FetchDescriptor<Item>{}.request(), {QStringLiteral("uuid")},
                                         [&](const StoredRow &row) { walk.known.insert(row.value(0).toString().toUpper()); });
    if (!read) {
        Log::warning(QStringLiteral("Adoption: the stored items could not be read: ") + read.error().message());
        return 0;
    }
    walkFolder(walk, archiv, 0);
    // The walk saw every stored item's folder: later lookups need not list
    // their parents for those whose names differ from the expected form.
    FileStructureManager::shared().rememberItemDirectories(walk.storedFolders);
    if (walk.swept > 0)
        Log::cleanup(QStringLiteral("Removed %1 unfinished crawl page folder(s) an interrupted crawl left").arg(walk.swept));
    // Nothing was inserted, so there is nothing to save; the sweep and the remembered folders do
    // not depend on it.
    if (walk.adopted == 0)
        return 0;
    if (auto saved = context.save(); !saved) {
        Log::error(QStringLiteral("Adoption: saving %1 adopted items failed: %2").arg(walk.adopted).arg(saved.error().message()));
        // Takes the inserted rows back out of the context. The folders themselves were not
        // changed, so a later pass can adopt them.
        context.rollback();
        return 0;
    }
    Log::success(QStringLiteral("Adopted %1 item folders that had no row in the store").arg(walk.adopted));
    return walk.adopted;
}

} // namespace OrphanItemAdoption
