// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "RestoreSteps.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

// The backup's collections brought into the library: their records first,
// empty, then the members the library holds.

using namespace RestoreSteps;

// Both steps walk the collection records of a staged backup and match each to a folder of the same
// relative path below the library's collections. The first writes the records the library lacks on
// a worker and reports them to the recorder afterwards. The second gathers the new memberships per
// item while it updates one collection after another, then changes the items slice by slice:
// store, sidecars, recorder. Without a library root neither does anything, and one collection's
// failure is logged without stopping the others.
QCoro::Task<> LibraryBackupService::importCollections(QString stagedCollections)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        co_return;
    const QString libraryCollections = *root + QLatin1Char('/') + collectionsName;
    // Each record is written and flushed to disk: off the main thread.
    auto writing = QtConcurrent::run([stagedCollections, libraryCollections] {
        QList<std::pair<QString, CollectionMetadata>> made;
        QStringList files;
        findCollectionFiles(stagedCollections, files);
        for (const QString &file : std::as_const(files)) {
            // A record in Work/Drafts below the staged folder gives "Work/Drafts" and lands at the
            // same place in the library. A record directly in the staged folder gives an empty
            // path and names no collection.
            const auto relative = relativePath(QFileInfo(file).absolutePath(), stagedCollections);
            if (!relative || relative->isEmpty())
                continue;
            // The path comes out of the backup, so it is confined to the library's collections
            // before anything is created there.
            const auto target = SafePath::confine(libraryCollections, *relative);
            if (!target) {
                Log::warning(QStringLiteral("Backup import: collection %1 failed: %2").arg(*relative, target.error()));
                continue;
            }
            // A collection the library already has keeps its own record and is not reported to the
            // recorder; its members can still arrive through importMemberships.
            if (LibraryFileOps::exists(*target + QLatin1Char('/') + CollectionMetadata::fileName()))
                continue;
            // Making the folder, reading, decoding and writing all end in one result, so whichever
            // fails first gives the text for the single warning below.
            const auto written = [&]() -> Expected<CollectionMetadata, QString> {
                if (auto folder = LibraryFileOps::makeFolder(*target); !folder)
                    return unexpected(folder.error());
                const auto bytes = readWholeFile(file);
                if (!bytes)
                    return unexpected(bytes.error());
                auto metadata = CollectionMetadata::decode(*bytes);
                if (!metadata)
                    return metadata;
                // The record may list items the library does not hold. Emptied before the write,
                // both the file and the copy reported to the recorder start without members.
                metadata->items.clear();
                if (auto saved = metadata->write(*target); !saved)
                    return unexpected(saved.error());
                return metadata;
            }();
            if (!written) {
                Log::warning(QStringLiteral("Backup import: collection %1 failed: %2").arg(*relative, written.error()));
                continue;
            }
            made.append({*target, *written});
        }
        return made;
    });
    // The recorder is called only after the worker has finished, and only for records that were
    // written.
    const QList<std::pair<QString, CollectionMetadata>> made = co_await writing;
    for (const auto &[target, metadata] : made)
        recorder().recordCollectionUpsert(target, metadata, false);
}

QCoro::Task<> LibraryBackupService::importMemberships(QString collectionsFolder,
                                                      std::shared_ptr<ModelContainer> container,
                                                      QHash<QString, QStringList> given)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root || !container)
        co_return;
    // The store is saved in slices with the event loop turning between
    // them, and the records are read, their folders found and the sidecars
    // written off the main thread: a backup of thousands of members must not
    // hold the windows up.
    const QString libraryCollections = QDir::cleanPath(*root + QLatin1Char('/') + collectionsName);
    auto reading = QtConcurrent::run(
        [collectionsFolder, libraryCollections] { return readStagedMemberships(collectionsFolder, libraryCollections); });
    const QList<StagedMembership> memberships = co_await reading;

    // One entry per item across all collections: an item joining three of them is changed once,
    // with three paths. The hash has no dependable order, so the list beside it keeps the order of
    // first sight and is what gets sliced.
    QHash<QString, std::pair<std::shared_ptr<Item>, QStringList>> added; // uuid -> item, paths to add
    QStringList order;
    ModelContext &context = container->mainContext();
    for (const StagedMembership &membership : memberships) {
        QStringList uuids;
        for (const QString &uuid : membership.uuids) {
            // Pairs the caller has settled already are left out. If u is given for collection A,
            // A's record skips u, while B's record still takes it.
            if (!given.value(uuid).contains(membership.target))
                uuids.append(uuid);
        }
        if (uuids.isEmpty())
            continue;
        // Only items found in the store go on, so the collection's record gains no uuid without an
        // item behind it.
        const auto fetched = ItemStore::fetchAll(uuids, context);
        if (!fetched || fetched->isEmpty())
            continue;
        const QList<std::shared_ptr<Item>> &members = *fetched;
        QStringList stored;
        for (const std::shared_ptr<Item> &item : members)
            stored.append(item->uuid());
        // One write of the collection's record for all its members.
        if (auto written = collections().addMembers(stored, membership.target, true); !written) {
            Log::warning(QStringLiteral("Backup import: memberships of %1 failed: %2")
                             .arg(membership.relative, written.error().message()));
            // The items are skipped too, so none of them names a collection whose record could not
            // take it.
            continue;
        }
        for (const std::shared_ptr<Item> &item : std::as_const(members)) {
            // An item that already names the collection needs no change, so this membership causes
            // no new sidecar.
            if (item->collections().contains(membership.target))
                continue;
            auto entry = added.find(item->uuid());
            if (entry == added.end()) {
                entry = added.insert(item->uuid(), {item, {}});
                order.append(item->uuid());
            }
            if (!entry->second.contains(membership.target))
                entry->second.append(membership.target);
        }
        co_await yieldToEvents();
    }
    // Each slice is finished before the next begins. With 250 items and a slice of 100, the starts
    // would be 0, 100 and 200, the last taking 50.
    for (qsizetype at = 0; at < order.size(); at += membershipSlice) {
        QList<ItemMeta> changed;
        const QStringList slice = order.mid(at, membershipSlice);
        for (qsizetype i = 0; i < slice.size(); ++i) {
            // The reference keeps the copy returned by value() alive for this turn, and with it
            // the item, even across the yield below.
            const auto &[item, paths] = added.value(slice.at(i));
            // The event loop has turned since the item was fetched, so it may have been deleted
            // meanwhile.
            if (item->isDeleted())
                continue;
            item->setCollections(item->collections() + paths);
            // Taken after the change, so the sidecar and the recorder both get the new
            // collections.
            changed.append(ItemMeta::from(*item));
            if ((i + 1) % mainThreadStep == 0)
                co_await yieldToEvents();
        }
        if (auto saved = context.save(); !saved)
            Log::warning(QStringLiteral("Backup import: memberships not saved: ") + saved.error().message());
        co_await writeSidecars(changed, &layout());
        // Sync hears of them as the library's own writes would tell it.
        for (const ItemMeta &meta : std::as_const(changed))
            recorder().recordItemUpsert(meta, std::nullopt, false);
    }
}
