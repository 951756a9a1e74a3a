// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionMetadata.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CollectionManager;
class ModelContainer;
class ModelContext;
class SyncChangeRecorder;

// Brings the two records of collection membership back into agreement: the
// `collections` paths of the stored items and the `items` lists of the
// collection.json files. The store decides: item paths are normalised onto
// the current Collections folder, then every collection.json is rewritten to
// list exactly the items that name it (top-level folders named after a smart
// collection are left alone). Local maintenance: nothing is recorded for sync.
namespace CollectionMembershipRepair {

struct DetectionPlan {
    QList<std::pair<QString, std::optional<CollectionMetadata>>> entries; // every folder, parents first
    QSet<QString> existingUUIDs;
    QHash<QString, QSet<QString>> desiredByUUID;
    QStringList candidateUUIDs; // items whose stored paths differ from their normal form
};

struct Counts {
    int fixed = 0;
    int pruned = 0;
    int orphaned = 0;
    int unbacked = 0;
    int restored = 0;
    int total() const { return fixed + orphaned + unbacked + restored; }
};

struct NormalizedPaths {
    QStringList paths;
    int pruned = 0;
};

// The stored list mapped onto `collectionsPath` (C), keeping only folders in
// `folders` (F), each once, in the stored order.
NormalizedPaths normalizedCollectionPaths(const QStringList &stored, const std::optional<QString> &collectionsPath,
                                          const QSet<QString> &folders);

// Every folder below `collectionsPath` with its record, parents before children.
QList<std::pair<QString, std::optional<CollectionMetadata>>> scanCollectionFolders(const QString &collectionsPath);

// The background half: the folder walk and the item read, in `context` (a
// context of the calling thread).
DetectionPlan buildDetectionPlan(QList<std::pair<QString, std::optional<CollectionMetadata>>> entries,
                                 const QString &collectionsPath, ModelContext &context);

// The main-thread half: repairs items and records, holding the recorder's
// suppression for its whole length (it never runs the event loop meanwhile).
Counts apply(const DetectionPlan &plan, const QString &collectionsPath, ModelContext &context,
             CollectionManager &collections, SyncChangeRecorder &recorder);

// Detection on the thread pool with its own context, then apply() on the
// calling (main) thread; `done` receives the counts (nothing when the pass did
// not run).
void run(const std::shared_ptr<ModelContainer> &container, CollectionManager &collections,
         SyncChangeRecorder &recorder, std::function<void(std::optional<Counts>)> done = {});

} // namespace CollectionMembershipRepair
