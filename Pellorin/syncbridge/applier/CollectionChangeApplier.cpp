// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/CollectionChangeApplier.h"

#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/syncbridge/applier/StoredItemRefresh.h"
#include "Pellorin/syncbridge/records/CollectionRenameSyncMeta.h"
#include "Pellorin/syncbridge/records/CollectionSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemDeletionSyncMeta.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "Pellorin/syncbridge/records/MembershipSyncMeta.h"
#include "Pellorin/syncbridge/records/SyncSubjects.h"
#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContext.h"

#include <QSet>
#include <QTimeZone>

namespace {

// Replays collection records made on other devices onto the folders and collection.json files
// under Collections, and onto the rows stored for them. Each apply method decodes its record,
// turns the peer's relative path into a checked absolute one, changes the disk and then brings the
// store in line. Conflicts go by date; equal dates are settled by comparing encoded bytes
// (descriptions) or paths (renames). A path that cannot be used here ends as applied with nothing
// changed, while an undecodable record or a failed write comes back as an error text.
QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString parentOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// Rounds down on both sides of 1970, where plain division would round negative values towards
// zero: 1999 ms gives 1, -1 ms gives -1 and -1001 ms gives -2. Every second thus spans exactly
// 1000 ms.
qint64 wholeSeconds(const QDateTime &date)
{
    const qint64 ms = date.toMSecsSinceEpoch();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

QString collectionFile(const QString &folder)
{
    return folder + QLatin1Char('/') + CollectionMetadata::fileName();
}

} // namespace

CollectionChangeApplier::CollectionChangeApplier(FileStructureManager &layout, CollectionManager &collections,
                                                 CollectionAliasStore &aliases, ModelContext &context,
                                                 std::function<void()> storeChanged)
    : m_layout(layout)
    , m_collections(collections)
    , m_aliases(aliases)
    , m_context(context)
    , m_storeChanged(std::move(storeChanged))
{
}

std::optional<QString> CollectionChangeApplier::root() const
{
    return m_layout.libraryRootURL();
}

// Empty without a library root, for a path that does not normalize, and for one that leads out of
// Collections. The apply methods treat the empty result as nothing to do, not as an error.
std::optional<QString> CollectionChangeApplier::checkedCollectionPath(const QString &relative) const
{
    const auto libraryRoot = root();
    const auto normalized = normalizedRelativePath(relative);
    const auto absolute = absolutePathInCollections(relative, libraryRoot);
    if (!libraryRoot || !normalized || !absolute)
        return std::nullopt;
    if (!SafePath::confine(*libraryRoot + QStringLiteral("/Collections"), *normalized)) {
        Log::warning(QStringLiteral("Sync: collection %1 leads outside the library here — left alone").arg(relative));
        return std::nullopt;
    }
    return absolute;
}

bool CollectionChangeApplier::collectionFileExists(const QString &relative) const
{
    const auto absolute = checkedCollectionPath(relative);
    return absolute && LibraryFileOps::exists(collectionFile(*absolute));
}

// The path as the peer names it comes first, so a collection that exists here under that name is
// never passed over for an alias. An alias counts only when its target has a collection.json;
// otherwise the path is returned unchanged and the caller may create the collection there.
QString CollectionChangeApplier::resolveCollectionPath(const QString &relative)
{
    if (collectionFileExists(relative))
        return relative;
    if (const auto resolved = m_aliases.resolve(relative); resolved && collectionFileExists(*resolved))
        return *resolved;
    return relative;
}

void CollectionChangeApplier::ensureCollectionRow(const QString &absolute)
{
    // One row is enough to know the path is taken, hence the limit of 1. The store change is
    // announced only when a row was really inserted.
    auto rows = m_context.fetch(FetchDescriptor<Collection>{Collection::Key::path == absolute, {}, 1});
    if (rows && !rows->empty())
        return;
    m_context.insert(std::make_shared<Collection>(absolute));
    m_storeChanged();
}

Expected<bool, QString> CollectionChangeApplier::ensureCollectionFolder(const QString &absolute)
{
    // An existing collection.json is left as it is, so calling this again for the same folder only
    // makes sure of the row.
    if (!LibraryFileOps::exists(collectionFile(absolute))) {
        auto made = LibraryFileOps::makeFolder(absolute);
        if (!made)
            return unexpected(made.error());
        CollectionMetadata placeholder;
        placeholder.name = lastComponent(absolute);
        placeholder.createdAt = QDateTime::currentDateTimeUtc();
        // The upsert compares updatedAt, so with the current time here the placeholder would beat
        // the real description when that arrives later.
        placeholder.updatedAt = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
        auto written = placeholder.write(absolute);
        if (!written)
            return unexpected(written.error());
    }
    ensureCollectionRow(absolute);
    return true;
}

// The later updatedAt wins the whole description; fields are not merged one by one. The steps run
// from decoding and redirecting to comparing, writing the file and ensuring the row, so a record
// that loses leaves file and row untouched.
Expected<SyncApplyResult, QString> CollectionChangeApplier::applyCollectionUpsert(const QByteArray &metaJSON,
                                                                                  const Succession &succession)
{
    auto decoded = CollectionSyncMeta::decode(metaJSON);
    if (!decoded)
        return unexpected(decoded.error());
    CollectionSyncMeta incoming = *decoded;
    const QString resolved = resolveCollectionPath(incoming.relativePath);
    const bool redirected = resolved != incoming.relativePath;
    // The collection was moved here, so the record is applied at its local place. The name follows
    // the folder, or the description would bring back the name it had before the move.
    if (redirected) {
        incoming.relativePath = resolved;
        incoming.name = lastComponent(resolved);
    }
    const auto absolute = checkedCollectionPath(incoming.relativePath);
    if (!absolute)
        return SyncApplyResult::applied;

    std::optional<CollectionMetadata> local;
    if (LibraryFileOps::exists(collectionFile(*absolute))) {
        // Only a missing file means no local state: a damaged one still names
        // members, so it is set aside and recovered, never overwritten.
        local = CollectionManager::loadRecord(*absolute, lastComponent(*absolute));
        // Stopping here keeps the member list on disk: going on without a local record would write
        // a fresh file without members.
        if (!local)
            return unexpected(QStringLiteral("collection.json of %1 cannot be read").arg(*absolute));
    }

    CollectionMetadata merged;
    if (local) {
        if (local->updatedAt > incoming.updatedAt)
            return SyncApplyResult::skippedLocalNewer;
        // Equal dates do not mean equal content. Both sides are encoded as the same kind of record
        // and compared as bytes, a choice that does not depend on which one arrived first.
        if (local->updatedAt == incoming.updatedAt) {
            CollectionSyncMeta localRecord{incoming.relativePath, local->name,      local->description, local->iconName,
                                           local->color,          local->createdAt, local->updatedAt};
            // After a redirect, incoming carries the local path and name, so the peer's own bytes
            // are compared instead of a re-encoding.
            const QByteArray incomingBytes = redirected ? metaJSON : incoming.encode();
            const QByteArray localBytes = localRecord.encode();
            const auto preferred = CanonicalTiebreak::prefers(localBytes, incomingBytes);
            // No preference means there is nothing to choose between the two: the file is not
            // rewritten, and the succession still takes the local bytes.
            if (!preferred) {
                succession.take(localBytes);
                return SyncApplyResult::unchanged;
            }
            // True prefers the local record, which then stays, unless the succession lets the
            // incoming one follow these very local bytes.
            if (*preferred && !succession.wins(localBytes))
                return SyncApplyResult::skippedLocalNewer;
        }
        // Starting from the local record keeps what the peer's record does not carry, such as the
        // members; only the description fields and their date are replaced.
        merged = *local;
        merged.name = incoming.name;
        merged.description = incoming.description;
        merged.iconName = incoming.iconName;
        merged.color = incoming.color;
        merged.updatedAt = incoming.updatedAt;
    } else {
        merged.name = incoming.name;
        merged.createdAt = incoming.createdAt;
        merged.updatedAt = incoming.updatedAt;
        merged.description = incoming.description;
        merged.iconName = incoming.iconName;
        merged.color = incoming.color;
    }
    auto made = LibraryFileOps::makeFolder(*absolute);
    if (!made)
        return unexpected(made.error());
    auto written = merged.write(*absolute);
    if (!written)
        return unexpected(written.error());
    // Encoded from what was written, after the write succeeded, so the succession never takes a
    // state the disk does not hold.
    succession.take(CollectionSyncMeta{incoming.relativePath, merged.name, merged.description, merged.iconName,
                                       merged.color, merged.createdAt, merged.updatedAt}
                        .encode());
    ensureCollectionRow(*absolute);
    return SyncApplyResult::applied;
}

Expected<SyncApplyResult, QString> CollectionChangeApplier::applyCollectionDelete(const QByteArray &metaJSON)
{
    auto record = ItemDeletionSyncMeta::decode(metaJSON);
    if (!record)
        return unexpected(record.error());
    // For a collection the record's uuid field holds its relative path. It is used as named,
    // without following aliases.
    const auto absolute = checkedCollectionPath(record->uuid);
    if (!absolute)
        return SyncApplyResult::applied;
    auto deleted = m_collections.deleteCollection(*absolute, &m_context);
    if (!deleted) {
        // A collection that still has items or child collections here outlives the peer's
        // deletion. One that is already gone counts as deleted, and the code goes on to drop a row
        // that may be left for it.
        switch (deleted.error().kind()) {
        case CollectionError::Kind::collectionNotEmpty:
        case CollectionError::Kind::collectionHasChildren:
            return SyncApplyResult::skippedLocalNewer;
        case CollectionError::Kind::collectionNotFound:
            break;
        default:
            return unexpected(deleted.error().message());
        }
    }
    auto rows = m_context.fetch(FetchDescriptor<Collection>{Collection::Key::path == *absolute, {}, 1});
    if (rows && !rows->empty())
        m_context.remove(rows->front());
    m_storeChanged();
    return SyncApplyResult::applied;
}

Expected<SyncApplyResult, QString> CollectionChangeApplier::applyCollectionRename(const QByteArray &metaJSON)
{
    auto record = CollectionRenameSyncMeta::decode(metaJSON);
    if (!record)
        return unexpected(record.error());
    // Both checks passing also means both paths normalize, which the dereferences of
    // normalizedRelativePath below rely on.
    auto from = checkedCollectionPath(record->oldRelativePath);
    const auto to = checkedCollectionPath(record->newRelativePath);
    if (!from || !to)
        return SyncApplyResult::applied;

    if (!LibraryFileOps::exists(*from)) {
        // Moved here too: the later rename wins, within one second the one
        // whose new path sorts first, the same on every device.
        const auto alias = m_aliases.alias(*normalizedRelativePath(record->oldRelativePath));
        if (!alias)
            return SyncApplyResult::applied;
        // There is nothing to settle when the local move already led to the same path, or when its
        // target is no longer there to be moved.
        const auto localTarget = checkedCollectionPath(alias->to);
        if (alias->to == *normalizedRelativePath(record->newRelativePath) || !localTarget
            || !LibraryFileOps::exists(*localTarget))
            return SyncApplyResult::applied;
        const qint64 incomingSecond = wholeSeconds(record->renamedAt);
        const qint64 localSecond = wholeSeconds(alias->at);
        // Renames at 10.1 s and 10.9 s both count as second 10, so the paths decide: "Papers"
        // sorts before "Reading" and wins. At seconds 12 and 11 the one at 12 wins, whatever its
        // path.
        const bool incomingWins = incomingSecond != localSecond ? incomingSecond > localSecond
                                                                : *normalizedRelativePath(record->newRelativePath) < alias->to;
        if (!incomingWins)
            return SyncApplyResult::applied;
        // The incoming rename won, so the collection moves on from where it lives now, not from
        // the old path, which no longer exists.
        from = localTarget;
    }

    // Two collections are never merged or overwritten by a rename; the source stays where it is.
    if (LibraryFileOps::exists(*to)) {
        Log::warning(QStringLiteral("Sync: rename target already exists, keeping both: %1").arg(*to));
        return SyncApplyResult::applied;
    }
    const auto library = m_collections.libraryURL();
    if (!library)
        return SyncApplyResult::applied;
    const QString collectionsRoot = *library + QStringLiteral("/Collections");

    QStringList missing;
    // Walks up from the target until a folder exists or the Collections folder is reached, which
    // the trailing slash in the test excludes. For A/B/C with nothing there yet it visits A/B,
    // then A, and prepending yields A, A/B.
    for (QString parent = parentOf(*to); parent.startsWith(collectionsRoot + QLatin1Char('/'))
         && !LibraryFileOps::exists(parent);
         parent = parentOf(parent))
        missing.prepend(parent);
    // Outermost first, so that each new parent gets its own collection.json and row before the
    // folder inside it.
    for (const QString &parent : std::as_const(missing)) {
        auto made = ensureCollectionFolder(parent);
        if (!made)
            return unexpected(made.error());
    }

    // The move gets the peer's rename date, not the time at which the record arrives here.
    auto moved = m_collections.relocateCollection(*from, parentOf(*to), lastComponent(*to), &m_context,
                                                  record->renamedAt);
    if (!moved)
        return unexpected(moved.error().message());
    // Runs after the move on disk succeeded, so a failed move leaves the row at the old path.
    auto rows = m_context.fetch(FetchDescriptor<Collection>{Collection::Key::path == *from, {}, 1});
    if (rows && !rows->empty())
        rows->front()->setPath(*to);
    m_storeChanged();
    return SyncApplyResult::applied;
}

Expected<SyncApplyResult, QString> CollectionChangeApplier::applyMembership(const QByteArray &metaJSON,
                                                                            const QString &subject)
{
    auto record = MembershipSyncMeta::decode(metaJSON);
    if (!record)
        return unexpected(record.error());
    // An empty or foreign uuid would match members it does not name, and a
    // collection listing one would be rewritten whole.
    const auto parts = SyncSubjects::membershipParts(subject);
    if (!ItemUuid::isCanonical(record->itemUUID) || !parts || parts->itemUUID != record->itemUUID)
        return unexpected(QStringLiteral("membership record names item \"%1\" under the subject %2")
                              .arg(record->itemUUID, subject));

    // A membership may name the collection by a path it had before a local move; without the
    // redirect a second collection would be created at the old place.
    const QString path = resolveCollectionPath(record->collectionRelativePath);
    const auto absolute = checkedCollectionPath(path);
    if (!absolute)
        return SyncApplyResult::applied;

    // Adding may create the collection first, since a membership can arrive before its
    // description. Removing creates nothing: a missing collection or member is already the wanted
    // state. Applying the same record twice therefore succeeds both times.
    if (record->isMember) {
        auto made = ensureCollectionFolder(*absolute);
        if (!made)
            return unexpected(made.error());
        auto added = m_collections.addItem(record->itemUUID, *absolute, true);
        if (!added && added.error().kind() != CollectionError::Kind::itemAlreadyInCollection)
            return unexpected(added.error().message());
    } else {
        auto removed = m_collections.removeItem(record->itemUUID, *absolute, true);
        if (!removed && removed.error().kind() != CollectionError::Kind::collectionNotFound
            && removed.error().kind() != CollectionError::Kind::itemNotInCollection)
            return unexpected(removed.error().message());
    }

    // The item may not be stored here yet. The membership already stands in the collection by
    // then, so the record counts as applied.
    auto item = StoredItemRefresh::fetchItem(record->itemUUID, m_context);
    if (!item || !*item)
        return SyncApplyResult::applied;
    QStringList paths = (*item)->collections();
    if (record->isMember) {
        // Keeps the item's list free of duplicates when the record is applied again.
        if (!paths.contains(*absolute))
            paths.append(*absolute);
    } else {
        paths.removeAll(*absolute);
    }
    (*item)->setCollections(paths);
    m_storeChanged();
    (void)m_layout.writeMetadata(**item);
    return SyncApplyResult::applied;
}

void CollectionChangeApplier::reconcileItemCollections(const QString &uuid, const QStringList &incoming,
                                                       const QDateTime &date)
{
    // Taken before anything is added, so the removal pass below looks only at memberships that
    // existed beforehand. The sets serve the lookups, the lists keep the order.
    const QStringList localList = m_collections.collectionURLs(uuid);
    const QSet<QString> local(localList.begin(), localList.end());
    const QSet<QString> wanted(incoming.begin(), incoming.end());

    for (const QString &path : incoming) {
        if (local.contains(path))
            continue;
        // A failure is logged for its own collection and the loop goes on, so one bad folder does
        // not keep the item out of the others.
        QString failure;
        if (auto made = ensureCollectionFolder(path); !made) {
            failure = made.error();
        } else if (auto added = m_collections.addItem(uuid, path, false);
                   !added && added.error().kind() != CollectionError::Kind::itemAlreadyInCollection) {
            failure = added.error().message();
        }
        if (!failure.isEmpty())
            Log::warning(QStringLiteral("Sync: adding %1 to %2 failed: %3").arg(uuid, path, failure));
    }
    for (const QString &path : localList) {
        if (wanted.contains(path))
            continue;
        if (auto record = CollectionMetadata::read(path)) {
            // The later of the two dates speaks for the local side, with 1970 standing in for a
            // missing membership date. With no membership date and updatedAt 10:05, an incoming
            // date of 10:00 leaves the membership alone, while 10:05 removes it, as only a
            // strictly newer one stays.
            const QDateTime membershipDate = std::max(record->membershipUpdatedAt.value_or(QDateTime::fromSecsSinceEpoch(0)),
                                                      record->updatedAt);
            if (membershipDate > date)
                continue;
        }
        auto removed = m_collections.removeItem(uuid, path, false);
        if (!removed)
            Log::warning(QStringLiteral("Sync: removing %1 from %2 failed: %3").arg(uuid, path, removed.error().message()));
    }
}
