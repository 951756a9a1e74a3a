// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SeedWalk.h"

#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "Pellorin/syncbridge/recorder/CrawlManifestRequests.h"

#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include "Tarvane/packaging/PlatformExceptionGuard.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Offers the library's present state to the change recorder within one bulk: known deletions,
// collections, folders below Archiv, item records, memberships, item files and crawl manifest
// requests. The order matters, since later steps use what earlier ones gather: the folder walk
// notes the crawl folders the manifest requests need, and the pass over the records notes the live
// items the memberships are checked against. Whether an offer is forced is settled subject by
// subject. The counts returned are of offers made, whatever the recorder does with them.
const QString itemLabel = QStringLiteral("performSeed(force:forceContent:skipMetaSubjects:skipContentSubjects:)");

// Compares canonical paths, so a link or a ".." that leads out of the folder does not count as
// inside. The added slash keeps a neighbour out: "/a/item10/x" does not start with "/a/item1/". A
// file that does not exist has an empty canonical path and fails.
bool isRegularFileInside(const QString &folder, const QString &relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return false;
    const QFileInfo file(folder + QLatin1Char('/') + relative);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonical = file.canonicalFilePath();
    return file.isFile() && !canonical.isEmpty() && canonical.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

SeedWalk::SeedWalk(SeedWalkInputs inputs, LibraryServices services, Settings &settings)
    : m_in(std::move(inputs))
    , m_services(services)
    , m_settings(settings)
{
}

// A subject in skipMetaSubjects loses only the force; callers still offer it. Without a subject
// there is nothing to look up, so the walk's general setting holds.
bool SeedWalk::forced(const std::optional<QString> &subject) const
{
    if (!subject)
        return m_in.force;
    return m_in.force && !m_in.skipMetaSubjects.contains(*subject);
}

SeedWalkCounts SeedWalk::perform()
{
    SyncChangeRecorder &recorder = m_services.syncRecorder();
    // Stays open until endBulk at the end. The function does not return in between, so a failed
    // fetch still closes it.
    recorder.beginBulk();

    QStringList deleted = m_in.knownDeletions.keys();
    std::sort(deleted.begin(), deleted.end());
    for (const QString &uuid : std::as_const(deleted)) {
        recorder.seedItemDeletion(uuid, m_in.knownDeletions.value(uuid), forced(uuid));
        ++m_counts.deletions;
    }

    offerCollections(m_in.collections);
    if (m_in.libraryRoot)
        offerFolders(*m_in.libraryRoot + QStringLiteral("/Archiv"), 1);

    // Both are declared outside the guarded call so that the context outlives the fetch: the
    // passes below still read the items' fields and snapshots.
    std::optional<std::vector<std::shared_ptr<Item>>> items;
    std::unique_ptr<ModelContext> context;
    if (m_in.container) {
        // A context that cannot be made or a failed fetch gives an empty list, and the passes
        // below find nothing to do. Without a container the items stay unset and those passes are
        // skipped.
        items = catchingPlatformException(QStringLiteral("performSeed.fetch"), [&] {
            std::vector<std::shared_ptr<Item>> fetched;
            auto made = m_in.container->makeContext();
            if (!made)
                return fetched;
            context = std::move(*made);
            auto all = context->fetch(FetchDescriptor<Item>{});
            if (all)
                fetched = std::move(*all);
            return fetched;
        });
    }

    if (items) {
        QSet<CrawlManifestRequests::Page> crawlPages;
        for (const auto &item : *items) {
            if (!item || item->isDeleted())
                continue;
            // Guarded item by item, so a platform exception in one does not end the walk over the
            // rest.
            catchingPlatformException(itemLabel, [&] {
                const QString uuid = item->uuid();
                m_liveItems.insert(uuid);
                // The record alone, without a folder; the files follow in the second pass, for the
                // items that qualify there.
                recorder.recordItemUpsert(ItemMeta::from(*item), std::nullopt, forced(uuid));
                ++m_counts.items;
                if (const auto session = item->crawlSessionID())
                    crawlPages.insert({ *session, item->physicalFolderPath() });
            });
        }

        // Only now is the set of live items filled; any earlier, each membership would be passed
        // over.
        offerMemberships(m_in.collections);

        FileStructureManager &layout = m_services.fileStructure();
        for (const auto &item : *items) {
            if (!item || item->isDeleted())
                continue;
            catchingPlatformException(itemLabel, [&] {
                const QString uuid = item->uuid();
                if (item->contentPending() || m_in.queuedPayloadSubjects.contains(uuid))
                    return;
                // Files are offered again only when both force and forceContent are set. With
                // force alone, an item already in lastSyncedContent is left out, while one not in
                // it goes on to the checks below.
                const bool forceContent
                    = m_in.force && m_in.forceContent && !m_in.skipContentSubjects.contains(uuid);
                if (!forceContent && m_in.lastSyncedContent.contains(uuid))
                    return;
                const std::optional<QString> folder = layout.itemDirectory(*item);
                if (!folder || !QFileInfo(*folder).isDir())
                    return;
                const auto snapshots = item->snapshots();
                // An item without snapshots counts as complete once its folder exists. Otherwise
                // one snapshot file on disk is enough: with two snapshots and one file present,
                // the folder is still offered.
                const bool hasContent = snapshots.empty()
                    || std::any_of(snapshots.begin(), snapshots.end(), [&](const std::shared_ptr<Snapshot> &s) {
                           return s && isRegularFileInside(*folder, s->relativePath());
                       });
                if (!hasContent)
                    return;
                // Unforced, since the first pass has already offered the record with its own
                // force.
                recorder.recordItemUpsert(ItemMeta::from(*item), *folder, false);
                ++m_counts.contents;
            });
        }

        if (m_in.libraryRoot && !crawlPages.isEmpty()) {
            const auto decision = CrawlManifestRequests::pagesToRequest(crawlPages, m_crawlFolders,
                *m_in.libraryRoot + QStringLiteral("/Archiv"), CrawlManifestRequests::loadRequestTimes(m_settings),
                QDateTime::currentDateTimeUtc(),
                [&recorder](const QString &session) { return recorder.isCrawlPostponed(session); });
            for (const QString &session : decision.sessionIDs) {
                recorder.recordCrawlManifestRequest(session);
                ++m_counts.manifestRequests;
            }
            // Saved even when no session was chosen, as the next walk loads these times for its
            // own decision.
            CrawlManifestRequests::saveRequestTimes(decision.times, m_settings);
        }
    }

    recorder.endBulk();
    return m_counts;
}

void SeedWalk::offerCollections(const QList<CollectionNode> &nodes)
{
    SyncChangeRecorder &recorder = m_services.syncRecorder();
    for (const CollectionNode &node : nodes) {
        const auto relative = relativePathInCollections(node.path, m_in.libraryRoot);
        // A collection without a relative path has no subject, but is still offered, with the
        // general force.
        const std::optional<QString> subject
            = relative ? std::optional(QStringLiteral("collection:") + *relative) : std::nullopt;
        recorder.recordCollectionUpsert(node.path, node.metadata, forced(subject));
        ++m_counts.collections;
        offerCollections(node.children);
    }
}

void SeedWalk::offerFolders(const QString &folder, int depth)
{
    if (depth > maxFolderDepth + 1)
        return;
    // Links are not followed: a link in a synced folder must not take the
    // walk across the file system.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    SyncChangeRecorder &recorder = m_services.syncRecorder();
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isDir())
            continue;
        const QString path = entry.absoluteFilePath();
        // An item folder, also one a pull cut short left without its record:
        // neither offered nor entered.
        if (QFileInfo::exists(path + QStringLiteral("/meta.json"))
            || FolderHierarchyService::isItemDirectoryName(entry.fileName()))
            continue;
        const auto relative = relativePathInArchiv(path, m_in.libraryRoot);
        // Leaving here also leaves out the folders below this one.
        if (!relative)
            continue;
        const bool folderForced = forced(QStringLiteral("folder:") + *relative);
        // The crawl subject's force is asked for separately, because the folder and its crawl can
        // be in skipMetaSubjects independently of each other.
        recorder.recordFolder(path, folderForced, [this](const QString &crawlSubject) {
            return m_in.force && !m_in.skipMetaSubjects.contains(crawlSubject);
        });
        ++m_counts.folders;
        if (QFileInfo::exists(path + QStringLiteral("/crawl.json")))
            m_crawlFolders << path;
        // If maxFolderDepth were 3, the walk starting at 1 would offer folders on levels 1 to 4
        // and not enter those on level 4.
        if (depth <= maxFolderDepth)
            offerFolders(path, depth + 1);
    }
}

void SeedWalk::offerMemberships(const QList<CollectionNode> &nodes)
{
    SyncChangeRecorder &recorder = m_services.syncRecorder();
    for (const CollectionNode &node : nodes) {
        // A collection without a relative path offers no memberships of its own, but its children
        // are still visited.
        if (const auto relative = relativePathInCollections(node.path, m_in.libraryRoot)) {
            // Falls back to the collection's own date when no membership date was recorded.
            const QDateTime changed = node.metadata.membershipUpdatedAt.value_or(node.metadata.updatedAt);
            for (const QString &uuid : node.metadata.items) {
                if (!m_liveItems.contains(uuid))
                    continue;
                const QString subject = QStringLiteral("member:") + *relative + QLatin1Char('#') + uuid;
                // A forced membership is offered even if already synced or queued. One in
                // skipMetaSubjects is treated as in an unforced walk: passed over when synced or
                // queued, else offered unforced. For the path "A/B" and the item U the subject is
                // "member:A/B#U".
                if (m_in.force && !m_in.skipMetaSubjects.contains(subject)) {
                    recorder.seedMembership(uuid, *relative, changed, true);
                } else if (m_in.lastSyncedMeta.contains(subject) || m_in.queuedSubjects.contains(subject)) {
                    continue;
                } else {
                    recorder.seedMembership(uuid, *relative, changed, false);
                }
                ++m_counts.memberships;
            }
        }
        offerMemberships(node.children);
    }
}
