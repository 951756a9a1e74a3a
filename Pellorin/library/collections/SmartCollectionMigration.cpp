// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/SmartCollectionMigration.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>

namespace SmartCollectionMigration {

namespace {

// An array of arrays of strings; anything else counts as empty.
QList<QStringList> readPending(Settings &settings, const QString &key)
{
    QList<QStringList> elements;
    const QVariant stored = settings.value(key);
    if (!stored.canConvert<QVariantList>())
        return elements;
    for (const QVariant &element : stored.toList()) {
        // One element of another kind discards the whole list, including the elements already
        // read.
        if (!element.canConvert<QStringList>())
            return {};
        elements.append(element.toStringList());
    }
    return elements;
}

void appendPending(Settings &settings, const QString &key, const QList<QStringList> &added)
{
    // The settings hold a single value per key, so the list is read, extended and stored whole.
    // Older elements stay in front, which keeps the renames in the order they happened for the
    // replay.
    QVariantList all;
    for (const QStringList &element : readPending(settings, key))
        all.append(element);
    for (const QStringList &element : added)
        all.append(element);
    settings.setValue(key, all);
}

QString lastComponent(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// What one migration pass shares between its rows. The three references must outlive it.
struct Placement {
    CollectionManager &collections;
    SyncChangeRecorder &recorder;
    Settings &settings;
    QString root;
    // Folders already given to a row in this pass; they must not be moved away again for a later
    // row of the same name.
    QSet<QString> placedPaths;
};

// Finds the folder for one row in three steps: the folder already at the wanted place, else one at
// an earlier place that is moved there, else a new one. Returns where the collection now lies, or
// nothing when no folder could be made.
std::optional<QString> placeMigratedCollection(Placement &state, const SmartCollection &row,
                                               const std::shared_ptr<SmartCollection> &parent, const QString &target,
                                               const QString &folderName)
{
    const QString preferred = target + QLatin1Char('/') + folderName;
    // An existing folder is simply reused. This lets a repeated pass find its own earlier result,
    // and two rows of the same name under one parent end up sharing a folder.
    if (LibraryFileOps::isFolder(preferred))
        return preferred;

    // Earlier places are tried from the more specific to the root. For "Tasks" under "Work", whose
    // own folder now lies at Home/Work, these are Work/Tasks and then Tasks, while the wanted
    // place is Home/Work/Tasks.
    QStringList earlier;
    if (parent) {
        const QString parentName = migrationFolderName(parent->name());
        if (!parentName.isEmpty())
            earlier.append(state.root + QLatin1Char('/') + parentName + QLatin1Char('/') + folderName);
    }
    earlier.append(state.root + QLatin1Char('/') + folderName);
    // For the Collections folder itself the manager is given no parent instead of a path.
    const std::optional<QString> newParent = target == state.root ? std::nullopt : std::optional(target);
    for (const QString &old : std::as_const(earlier)) {
        if (old == preferred || state.placedPaths.contains(old) || !LibraryFileOps::isFolder(old))
            continue;
        // Read before the move, so that it tells whether the recorder was active when the move
        // began.
        const bool recording = state.recorder.isRecordingActive();
        auto moved = state.collections.relocateCollection(old, newParent, folderName);
        if (!moved) {
            Log::warning(QStringLiteral("SmartCollection migration: moving %1 failed (%2) — keeping it there")
                             .arg(old, moved.error().message()));
            // A failed move still counts as placed: the members go into the old folder, and child
            // rows are put below it.
            return old;
        }
        auto oldRelative = state.collections.relativePathInCollections(old);
        auto newRelative = state.collections.relativePathInCollections(*moved);
        // A move made while nothing was recorded is noted for later as old path, new path and new
        // name, for example "Tasks", "Work/Tasks", "Tasks". The paths are relative to Collections
        // and are resolved again at replay.
        if (!recording && oldRelative && newRelative)
            appendPending(state.settings, pendingRenamesKey(),
                          {QStringList{*oldRelative, *newRelative, lastComponent(*moved)}});
        return *moved;
    }

    const QString icon = row.iconName();
    // Only a newly made folder gets its icon here; for a reused or moved one the caller adds it if
    // none is set.
    auto created = state.collections.createCollection(folderName, newParent,
                                                      icon.isEmpty() ? std::nullopt : std::optional(icon));
    if (!created) {
        Log::warning(QStringLiteral("SmartCollection migration: could not place '%1' (%2) — row kept for the next "
                                    "launch")
                         .arg(row.name(), created.error().message()));
        return std::nullopt;
    }
    return created->path;
}

} // namespace

QString pendingRenamesKey()
{
    // Each element under this key holds three strings: old path, new path, new name. Renaming the
    // key would strand records already stored under it.
    return QStringLiteral("smartCollectionMigration.pendingRenames");
}

QString pendingMembershipsKey()
{
    // Each element under this key holds two strings: the item's uuid and the collection's relative
    // path.
    return QStringLiteral("smartCollectionMigration.pendingMemberships");
}

// Makes a name fit for a single folder. " ..Work/Home " becomes "..Work-Home" after the
// replacement and the trim, then loses its two dots to give "Work-Home". A name made up of dots
// alone gives an empty string, which callers must check for.
QString migrationFolderName(const QString &name)
{
    QString folder = name;
    folder.replace(QLatin1Char('/'), QLatin1Char('-'));
    folder = folder.trimmed();
    qsizetype dots = 0;
    while (dots < folder.size() && folder.at(dots) == QLatin1Char('.'))
        ++dots;
    return folder.mid(dots).trimmed();
}

// Counts the ancestors that can be found, so a chain of three rows gives 0, 1 and 2. The walk ends
// at a parent id without a row or at one already visited; two rows naming each other as parent
// both get 1 instead of looping.
int smartCollectionDepth(const SmartCollection &row, const QHash<QString, std::shared_ptr<SmartCollection>> &rowsById)
{
    int depth = 0;
    QSet<QString> visited{row.id()};
    std::optional<QString> parentId = row.parentId();
    while (parentId) {
        auto parent = rowsById.constFind(*parentId);
        if (parent == rowsById.cend() || visited.contains(*parentId))
            break;
        visited.insert(*parentId);
        ++depth;
        parentId = (*parent)->parentId();
    }
    return depth;
}

void migrateSmartCollections(ModelContext &context)
{
    migrateSmartCollections(context, CollectionManager::shared(), SyncChangeRecorder::shared(), Settings::shared());
}

// Turns every usable row into a folder, adds its members and icon, then deletes the rows and
// replays what sync has not heard of. With no rows left it returns before that replay, so records
// still pending then wait for a direct call of replayPendingMigrationSyncRecords.
void migrateSmartCollections(ModelContext &context, CollectionManager &collections, SyncChangeRecorder &recorder,
                             Settings &settings)
{
    auto root = collections.collectionsFolder();
    if (!root)
        return;
    auto fetched = context.fetch(FetchDescriptor<SmartCollection>{});
    if (!fetched || fetched->empty())
        return;
    auto rows = std::move(*fetched);
    Log::cleanup(QStringLiteral("Migrating %1 SmartCollection row(s) into the collection tree").arg(rows.size()));

    QHash<QString, std::shared_ptr<SmartCollection>> rowsById;
    for (const auto &row : rows) {
        // If two rows share an id, the first one answers parent lookups, though both are migrated.
        if (!rowsById.contains(row->id()))
            rowsById.insert(row->id(), row);
    }
    std::vector<std::pair<int, std::shared_ptr<SmartCollection>>> ordered;
    for (const auto &row : rows)
        ordered.emplace_back(smartCollectionDepth(*row, rowsById), row);
    // Parents must come before their children, because a child's target is looked up among the
    // folders already placed. The stable sort keeps the fetched order within one depth.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    Placement state{collections, recorder, settings, *root, {}};
    QHash<QString, QString> placedById;
    QSet<QString> keptIds;
    for (const auto &[depth, row] : ordered) {
        const QString folderName = migrationFolderName(row->name());
        if (folderName.isEmpty())
            continue;
        std::shared_ptr<SmartCollection> parent;
        if (auto parentId = row->parentId())
            parent = rowsById.value(*parentId);
        // The root is used when the parent is unknown or has not been placed, which also settles
        // which row of a parent cycle comes out on top: the first one handled.
        QString target = *root;
        if (parent && placedById.contains(parent->id()))
            target = placedById.value(parent->id());

        auto placed = placeMigratedCollection(state, *row, parent, target, folderName);
        if (!placed) {
            // Keeping the id spares this row from the deletion below, so a later pass can try it
            // again.
            keptIds.insert(row->id());
            continue;
        }
        placedById.insert(row->id(), *placed);
        state.placedPaths.insert(*placed);
        const bool recording = recorder.isRecordingActive();

        auto record = CollectionMetadata::read(*placed);
        QStringList members = record ? record->items : QStringList();
        // The uuids the file already lists go in front of the row's own. Only those that addItems
        // reports back are noted for sync.
        members += row->explicitItems();
        const QStringList added = collections.addItems(members, *placed, context);
        auto relative = collections.relativePathInCollections(*placed);
        if (!recording && !added.isEmpty() && relative) {
            QList<QStringList> pending;
            for (const QString &uuid : added)
                pending.append(QStringList{uuid, *relative});
            appendPending(settings, pendingMembershipsKey(), pending);
        }

        const QString icon = row->iconName().trimmed();
        // The icon is set only when the record could be read and had none, so an icon already
        // chosen for the folder is not replaced.
        if (!icon.isEmpty() && record && !record->iconName)
            (void)collections.setIconName(*placed, icon);
    }

    // Deletion waits until all rows are handled, since children look up their parents' rows. Rows
    // without a usable name are deleted as well; just those whose folder could not be made stay.
    for (const auto &row : rows) {
        if (!keptIds.contains(row->id()))
            context.remove(row);
    }
    auto saved = context.save();
    // If the save fails, the folders are already in place and a later pass finds them at the
    // wanted path instead of making them again.
    if (!saved)
        Log::warning(QStringLiteral("SmartCollection migration: deleting rows failed: ") + saved.error().message());
    replayPendingMigrationSyncRecords(collections, recorder, settings);
}

void replayPendingMigrationSyncRecords()
{
    replayPendingMigrationSyncRecords(CollectionManager::shared(), SyncChangeRecorder::shared(), Settings::shared());
}

void replayPendingMigrationSyncRecords(CollectionManager &collections, SyncChangeRecorder &recorder,
                                       Settings &settings)
{
    // While recording is off, both lists stay in the settings untouched.
    if (!recorder.isRecordingActive())
        return;
    // Renames are replayed first, because the memberships name their folders by the path after the
    // move.
    for (const QStringList &element : readPending(settings, pendingRenamesKey())) {
        if (element.size() != 3)
            continue;
        auto from = collections.absolutePath(element.at(0));
        auto to = collections.absolutePath(element.at(1));
        if (from && to)
            recorder.recordCollectionRename(*from, *to, element.at(2));
    }
    // Each list is dropped only after its own loop, so an interruption during the loop leads to a
    // repeat rather than a loss. Elements skipped for a wrong size or an unresolved path are
    // dropped with it.
    settings.remove(pendingRenamesKey());
    for (const QStringList &element : readPending(settings, pendingMembershipsKey())) {
        if (element.size() != 2)
            continue;
        if (auto path = collections.absolutePath(element.at(1)))
            recorder.recordMembership(element.at(0), *path, true);
    }
    settings.remove(pendingMembershipsKey());
}

} // namespace SmartCollectionMigration
