// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionMembershipRepair.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/Log.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace CollectionMembershipRepair {

namespace {

// Builds each path as collectionsPath, a slash and the row's name, so a path matches only by exact
// string comparison with the scanned folder paths. Callers use the set to keep these folders out
// of the two-way comparison between items and records.
QSet<QString> smartCollectionFolders(ModelContext &context, const QString &collectionsPath)
{
    QSet<QString> folders;
    auto rows = context.fetch(FetchDescriptor<SmartCollection>{});
    if (!rows)
        return folders;
    for (const auto &row : *rows)
        folders.insert(collectionsPath + QLatin1Char('/') + row->name());
    return folders;
}

QSet<QString> folderSet(const QList<std::pair<QString, std::optional<CollectionMetadata>>> &entries)
{
    QSet<QString> folders;
    for (const auto &entry : entries)
        folders.insert(entry.first);
    return folders;
}

// Depth first, with a parent appended before its children. The starting folder itself is never an
// entry, and a folder that cannot be listed adds nothing below it.
void walk(const QString &folder, QList<std::pair<QString, std::optional<CollectionMetadata>>> &entries)
{
    auto listed = LibraryFileOps::list(folder, true);
    if (!listed)
        return;
    for (const auto &entry : *listed) {
        if (!entry.typeKnown || !entry.isFolder)
            continue; // links are never collections
        auto record = CollectionMetadata::read(entry.path);
        // A folder whose record does not read is still entered, with nullopt. Its path then counts
        // as an existing folder, so items naming it are not pruned, and apply() can recover the
        // record.
        entries.append({entry.path, record ? std::optional(std::move(*record)) : std::nullopt});
        walk(entry.path, entries);
    }
}

} // namespace

// Keeps the stored order while rebasing, dropping repeats and dropping paths without a scanned
// folder. With only folder A present, stored [A, A, B] gives paths [A] and pruned 1: the second A
// is a silent repeat, B is a prune.
NormalizedPaths normalizedCollectionPaths(const QStringList &stored, const std::optional<QString> &collectionsPath,
                                          const QSet<QString> &folders)
{
    NormalizedPaths result;
    if (stored.isEmpty())
        return result;
    if (!collectionsPath) {
        result.pruned = stored.size();
        return result;
    }
    QSet<QString> seen;
    for (const QString &entry : stored) {
        auto candidate = CollectionManager::rebaseCollectionPath(entry, collectionsPath);
        if (!candidate) {
            ++result.pruned;
            continue;
        }
        if (seen.contains(*candidate))
            continue;
        // Marked as seen before the folder check, so a missing folder that is stored twice counts
        // as one prune, not two.
        seen.insert(*candidate);
        if (!folders.contains(*candidate)) {
            ++result.pruned;
            continue;
        }
        result.paths.append(*candidate);
    }
    return result;
}

QList<std::pair<QString, std::optional<CollectionMetadata>>> scanCollectionFolders(const QString &collectionsPath)
{
    QList<std::pair<QString, std::optional<CollectionMetadata>>> entries;
    walk(collectionsPath, entries);
    return entries;
}

// Changes nothing; it works out from the items what apply() should later make true. The context
// must belong to the calling thread, which in run() is a pool worker.
DetectionPlan buildDetectionPlan(QList<std::pair<QString, std::optional<CollectionMetadata>>> entries,
                                 const QString &collectionsPath, ModelContext &context)
{
    DetectionPlan plan;
    plan.entries = std::move(entries);
    const QSet<QString> folders = folderSet(plan.entries);
    const QSet<QString> smart = smartCollectionFolders(context, collectionsPath);
    auto items = context.fetch(FetchDescriptor<Item>{});
    if (!items)
        return plan;
    for (const auto &item : *items) {
        // Such an item's uuid stays out of existingUUIDs, so a record that lists it is later
        // treated as holding an orphan.
        if (item->isDeleted() || !item->context())
            continue;
        const QString uuid = item->uuid();
        // When several rows share a uuid, the first one fetched decides the plan.
        if (plan.existingUUIDs.contains(uuid))
            continue;
        plan.existingUUIDs.insert(uuid);
        const QStringList stored = item->collections();
        const NormalizedPaths normal = normalizedCollectionPaths(stored, collectionsPath, folders);
        // Compares order and repeats as well as content, so [A, A] makes a candidate even though
        // nothing in it is pruned.
        if (normal.paths != stored)
            plan.candidateUUIDs.append(uuid);
        // Smart collection folders are taken out only here. The item keeps such a path in its own
        // list, but it never leads to a change in that folder's record.
        plan.desiredByUUID.insert(uuid, QSet<QString>(normal.paths.cbegin(), normal.paths.cend()).subtract(smart));
    }
    return plan;
}

// Works in two steps: first the items' own path lists are corrected, then each record is made to
// agree with them. The items decide membership; the records follow.
Counts apply(const DetectionPlan &plan, const QString &collectionsPath, ModelContext &context,
             CollectionManager &collections, SyncChangeRecorder &recorder)
{
    // Stays in scope until the function returns, so it spans the record rewrites, the save and the
    // reload below.
    SyncChangeRecorder::Suppression suppression(recorder);
    Counts counts;
    const QSet<QString> folders = folderSet(plan.entries);
    const QSet<QString> smart = smartCollectionFolders(context, collectionsPath);
    QHash<QString, QSet<QString>> desired = plan.desiredByUUID;

    std::vector<std::shared_ptr<Item>> fixedItems;
    if (!plan.candidateUUIDs.isEmpty()) {
        // The candidates are fetched again because the plan was made in another context and they
        // may have changed since. Their paths are normalized afresh, and the new result replaces
        // the planned one in desired.
        auto items = context.fetch(FetchDescriptor<Item>{Item::Key::uuid.in(plan.candidateUUIDs)});
        if (items) {
            for (const auto &item : *items) {
                const QStringList stored = item->collections();
                const NormalizedPaths normal = normalizedCollectionPaths(stored, collectionsPath, folders);
                counts.pruned += normal.pruned;
                if (normal.paths != stored) {
                    item->setCollections(normal.paths);
                    fixedItems.push_back(item);
                    ++counts.fixed;
                }
                desired.insert(item->uuid(), QSet<QString>(normal.paths.cbegin(), normal.paths.cend()).subtract(smart));
            }
        }
    }

    // Finds the items that name the folder but are missing from its record. Hash iteration has no
    // fixed order, so the result is sorted to give the same record each time.
    const auto restoredFor = [&desired](const QString &path, const QSet<QString> &listed) {
        QStringList restored;
        for (auto it = desired.cbegin(); it != desired.cend(); ++it) {
            if (it->contains(path) && !listed.contains(it.key()))
                restored.append(it.key());
        }
        std::sort(restored.begin(), restored.end());
        return restored;
    };
    for (const auto &[path, scanned] : plan.entries) {
        if (smart.contains(path))
            continue;
        std::optional<CollectionMetadata> metadata = scanned;
        if (!metadata) {
            // Recovered now rather than by the reload below, so that the items
            // that name the folder go into its record in this one pass; a
            // damaged record is set aside, never overwritten.
            metadata = CollectionManager::loadRecord(path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
            if (!metadata)
                continue;
        }
        // Example for folder A listing u1, u2, u2, u3, where u1 and u4 name A, u2 names only B and
        // u3 has no item: kept is [u1], one unbacked, one orphaned, the second u2 dropped
        // uncounted, restored is [u4], and the record becomes [u1, u4].
        QStringList kept;
        QSet<QString> seen;
        bool dropped = false;
        for (const QString &uuid : metadata->items) {
            if (seen.contains(uuid)) {
                dropped = true;
                continue;
            }
            seen.insert(uuid);
            if (!plan.existingUUIDs.contains(uuid)) {
                ++counts.orphaned;
                dropped = true;
                continue;
            }
            auto wanted = desired.constFind(uuid);
            if (wanted == desired.cend() || !wanted->contains(path)) {
                ++counts.unbacked;
                dropped = true;
                continue;
            }
            kept.append(uuid);
        }
        const QStringList restored = restoredFor(path, seen);
        counts.restored += restored.size();
        // A record that already agrees is not rewritten. Surviving members keep their order, and
        // restored ones go at the end.
        if (dropped || !restored.isEmpty())
            collections.replaceItems(kept + restored, path);
    }

    if (!fixedItems.empty()) {
        (void)context.save();
        for (const auto &item : fixedItems)
            (void)FileStructureManager::shared().writeMetadata(*item);
    }
    // The rewritten records are loaded again here so that the manager's tree and index match them.
    if (counts.total() > 0) {
        collections.initializeCollectionsDirectory();
        Log::info(QStringLiteral("🔧 CollectionMembershipRepair: fixed %1 item(s), pruned %2 item entries; json: "
                                 "-%3 orphaned, -%4 unbacked, +%5 restored")
                      .arg(counts.fixed)
                      .arg(counts.pruned)
                      .arg(counts.orphaned)
                      .arg(counts.unbacked)
                      .arg(counts.restored));
    }
    return counts;
}

// Scans and plans on a pool thread, then applies on the container's thread, which needs a running
// event loop. Without a Collections folder, done is called at once with nullopt, before this
// returns. The recorder is held by plain pointer and must outlive the whole run.
void run(const std::shared_ptr<ModelContainer> &container, CollectionManager &collections,
         SyncChangeRecorder &recorder, std::function<void(std::optional<Counts>)> done)
{
    auto collectionsPath = collections.collectionsFolder();
    if (!collectionsPath || !LibraryFileOps::isFolder(*collectionsPath)) {
        if (done)
            done(std::nullopt);
        return;
    }
    // Becomes null if the manager is destroyed while the scan runs; the queued step checks it
    // before use and then reports nullopt.
    QPointer<CollectionManager> manager(&collections);
    SyncChangeRecorder *recorderPointer = &recorder;
    const QString root = *collectionsPath;
    QThreadPool::globalInstance()->start([container, root, manager, recorderPointer, done] {
        std::optional<DetectionPlan> plan;
        if (auto context = container->makeContext())
            plan = buildDetectionPlan(scanCollectionFolders(root), root, **context);
        // The plan is moved into the closure, and the captured shared pointer keeps the container
        // alive until the queued call has run.
        QMetaObject::invokeMethod(
            container.get(),
            [container, root, manager, recorderPointer, done, plan = std::move(plan)] {
                if (!plan || !manager) {
                    if (done)
                        done(std::nullopt);
                    return;
                }
                Counts counts = apply(*plan, root, container->mainContext(), *manager, *recorderPointer);
                if (done)
                    done(counts);
            },
            Qt::QueuedConnection);
    });
}

} // namespace CollectionMembershipRepair
