// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/CrawlManifestApplier.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/ItemUuid.h"
#include "Pellorin/syncbridge/applier/CrawlFolderIndex.h"
#include "Pellorin/syncbridge/applier/ItemFolderLocator.h"
#include "Pellorin/syncbridge/records/CrawlManifestSyncMeta.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"

namespace {

// Decides whether a peer's crawl manifest replaces the one on disk, then gives the crawl's page
// folders the names the kept manifest lists. applyOperation unpacks the record and hands its parts
// to apply, which checks path, header and session before it touches the folder. A local file
// competes only if it can be read and decoded; otherwise the incoming bytes are written.
// Unchanged, kept and newly written manifests all end in renameCrawlPages, so a page folder that
// arrived after its manifest is still renamed when the manifest is applied again.
qint64 stampSecond(const CrawlManifest::SyncHeader &header)
{
    const qint64 ms = CrawlManifestSyncMeta::stamp(header).toMSecsSinceEpoch();
    // Rounds down on both sides of zero, where plain division would round towards zero: 1999 gives
    // 1, -1 gives -1 and -1500 gives -2. Stamps within one second therefore tie and go on to the
    // tie-break.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

} // namespace

CrawlManifestApplier::CrawlManifestApplier(FileStructureManager &layout, ItemFolderLocator &locator,
                                           CrawlFolderIndex &index)
    : m_layout(layout), m_locator(locator), m_index(index)
{
}

Expected<SyncApplyResult, QString> CrawlManifestApplier::applyOperation(const QByteArray &metaJSON,
                                                                        const Succession &succession)
{
    auto record = CrawlManifestSyncMeta::decode(metaJSON);
    if (!record)
        return unexpected(record.error());
    return apply(record->relativePath, record->sessionID, record->manifestJSON.toUtf8(), succession);
}

Expected<SyncApplyResult, QString> CrawlManifestApplier::apply(const QString &relativePath, const QString &sessionID,
                                                               const QByteArray &bytes, const Succession &succession)
{
    const auto root = m_layout.libraryRootURL();
    const auto normalized = normalizedRelativePath(relativePath);
    // An unusable path, like a manifest that does not decode or names another session, is reported
    // as applied with nothing written; errors are kept for undecodable records and failed file
    // work.
    if (!root || !normalized || !absolutePathInArchiv(relativePath, root))
        return SyncApplyResult::applied;
    auto incoming = CrawlManifest::SyncHeader::decode(bytes);
    if (!incoming || incoming->sessionID != sessionID)
        return SyncApplyResult::applied;
    auto confined = SafePath::confine(*root + QStringLiteral("/Archiv"), *normalized);
    if (!confined) {
        Log::warning(QStringLiteral("Sync: crawl folder %1 leads outside the library here — left alone").arg(relativePath));
        return SyncApplyResult::applied;
    }
    const QString folder = *absolutePathInArchiv(relativePath, root);
    const QString manifest = folder + QLatin1Char('/') + QLatin1String(CrawlManifest::fileName);

    if (LibraryFileOps::existsNotLink(manifest)) {
        if (auto local = readWholeFile(manifest, CrawlManifestSyncMeta::maxManifestBytes)) {
            if (*local == bytes) {
                succession.take(bytes);
                renameCrawlPages(*incoming, folder);
                return SyncApplyResult::unchanged;
            }
            if (auto localHeader = CrawlManifest::SyncHeader::decode(*local)) {
                const qint64 localSecond = stampSecond(*localHeader);
                const qint64 incomingSecond = stampSecond(*incoming);
                // In the same second the local file stays only if the tie-break prefers it and
                // succession.wins is false for it; a tie-break without an answer counts as no
                // preference, so the incoming manifest is written. With local second 10 and
                // incoming 9, neither is consulted.
                const bool localWins = localSecond > incomingSecond
                    || (localSecond == incomingSecond && CanonicalTiebreak::prefers(*local, bytes).value_or(false)
                        && !succession.wins(*local));
                if (localWins) {
                    renameCrawlPages(*localHeader, folder);
                    return SyncApplyResult::skippedLocalNewer;
                }
            }
        }
    }

    auto made = LibraryFileOps::makeFolder(folder);
    if (!made)
        return unexpected(made.error());
    auto written = writeFileAtomically(manifest, bytes);
    if (!written)
        return unexpected(written.error());
    succession.take(bytes);
    // Must follow the write: the index entry is tied to the size and modification time of the file
    // on disk, which the write has just changed.
    m_index.store(*incoming, manifest, folder);
    renameCrawlPages(*incoming, folder);
    return SyncApplyResult::applied;
}

void CrawlManifestApplier::renameCrawlPages(const CrawlManifest::SyncHeader &header, const QString &folder)
{
    // Names are filtered by the header: safe single components carrying their uuid.
    const QHash<QString, QString> names = header.itemDirNamesByUUID();
    if (names.isEmpty())
        return;
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.isFolder)
            continue;
        const auto uuid = ItemUuid::inFolderName(entry.name);
        // A folder without a uuid in its name also maps to cend(), so one comparison skips both
        // such folders and pages the manifest does not list.
        const auto wanted = uuid ? names.constFind(*uuid) : names.cend();
        if (wanted == names.cend() || *wanted == entry.name)
            continue;
        const QString target = folder + QLatin1Char('/') + *wanted;
        if (LibraryFileOps::exists(target))
            continue;
        auto moved = LibraryFileOps::moveWithoutReplacing(entry.path, target);
        // The locator caches folders by uuid, so it has to learn the new path here. A failed
        // rename is only logged; the page keeps its old name and the loop goes on.
        if (moved)
            m_locator.remember(*uuid, target);
        else
            Log::warning(QStringLiteral("Sync: renaming crawl page %1 to its manifest name failed: %2")
                             .arg(*uuid, moved.error()));
    }
}
