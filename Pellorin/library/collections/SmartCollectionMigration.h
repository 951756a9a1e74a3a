// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <memory>

class CollectionManager;
class ModelContext;
class Settings;
class SmartCollection;
class SyncChangeRecorder;

// Moves the older `SmartCollection` rows into the collection folder tree:
// each row gets a folder (an existing one at its place, one an earlier layout
// left at the top level, or a new one), its hand-picked items as members and
// its icon; then the row is deleted. A row that cannot be placed stays for
// the next launch. Renames and memberships made while sync recording is off
// are kept in the settings and replayed once it is on.
namespace SmartCollectionMigration {

QString pendingRenamesKey();     // "smartCollectionMigration.pendingRenames"
QString pendingMembershipsKey(); // "smartCollectionMigration.pendingMemberships"

// The row's name made a folder name; may be empty.
QString migrationFolderName(const QString &name);
// Steps up the parent chain; stops at a missing parent or a cycle.
int smartCollectionDepth(const SmartCollection &row, const QHash<QString, std::shared_ptr<SmartCollection>> &rowsById);

void migrateSmartCollections(ModelContext &context);
void migrateSmartCollections(ModelContext &context, CollectionManager &collections, SyncChangeRecorder &recorder,
                             Settings &settings);

void replayPendingMigrationSyncRecords();
void replayPendingMigrationSyncRecords(CollectionManager &collections, SyncChangeRecorder &recorder,
                                       Settings &settings);

} // namespace SmartCollectionMigration
