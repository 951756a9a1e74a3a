// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MirrorMaintainer.h"

#include <QLocale>

#include "MirrorThreads.h"

#include "Pellorin/backup/RestoreCounters.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Tarvane/journal/JournalJson.h"
#include "platform/core/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <charconv>
#include <deque>
#include <sys/stat.h>

namespace {

// Prepares (fingerprints and packs) the items a pass is about to upload a
// few ahead of it, on threads of their own: packing is most of a pass's
// local work. The uploads and the state's changes stay on the pass's thread
// in the pass's order, so a pass cut short has sent and recorded what it
// would have without the help.
class PreparedAhead
{
public:
    using Items = QList<const MirrorMaintainer::LibraryItemSnapshot *>;

    PreparedAhead(const MirrorMaintainer &maintainer, const Items &items, QThreadPool &pool)
        : m_maintainer(maintainer), m_items(items), m_pool(pool)
    {
        while (m_submitted < m_items.size() && m_submitted < window)
            submit();
    }
    PreparedAhead(const PreparedAhead &) = delete;
    PreparedAhead &operator=(const PreparedAhead &) = delete;

    // A pass that stops early leaves no staged archive behind.
    ~PreparedAhead()
    {
        for (QFuture<MirrorMaintainer::PreparedItem> &running : m_running) {
            const MirrorMaintainer::PreparedItem prepared = running.result();
            if (!prepared.staging.isEmpty())
                MirrorMaintainer::removeItemIgnoringErrors(prepared.staging);
        }
    }

    // The next item's preparation, in the order of the items.
    MirrorMaintainer::PreparedItem take()
    {
        MirrorMaintainer::PreparedItem prepared = m_running.front().result();
        m_running.pop_front();
        if (m_submitted < m_items.size())
            submit();
        return prepared;
    }

    // Packed archives waiting at most, each one item's folder.
    static constexpr qsizetype window = 8;

private:
    void submit()
    {
        const MirrorMaintainer::LibraryItemSnapshot *item = m_items.at(m_submitted++);
        const MirrorMaintainer *maintainer = &m_maintainer;
        m_running.push_back(QtConcurrent::run(&m_pool, [maintainer, item] { return maintainer->prepareItem(*item); }));
    }

    const MirrorMaintainer &m_maintainer;
    const Items &m_items;
    QThreadPool &m_pool;
    std::deque<QFuture<MirrorMaintainer::PreparedItem>> m_running;
    qsizetype m_submitted = 0;
};

} // namespace

MirrorMaintainer::PassOutcome MirrorMaintainer::runUpdate(bool force, std::optional<HLCClockState> journalClock,
                                                          const Progress &progress)
{
    if (m_deleteRequested || m_isUpdating.exchange(true))
        return {};
    return runClaimedUpdate(force, journalClock, progress);
}

MirrorMaintainer::PassOutcome MirrorMaintainer::failPass(const QString &message,
                                                         std::optional<HLCClockState> journalClock, int generation,
                                                         const Progress &progress)
{
    log(QStringLiteral("⚠️ Mirror update failed: ") + message);
    recordPassEnd(journalClock, true, generation);
    if (progress)
        progress(QString());
    return { PassOutcome::Kind::ran, {}, {} };
}

MirrorMaintainer::PassOutcome MirrorMaintainer::runClaimedUpdate(bool force,
                                                                 std::optional<HLCClockState> journalClock,
                                                                 const Progress &progress)
{
    const auto idle = qScopeGuard([&] { m_isUpdating = false; });
    const auto clearActivity = [&] {
        if (progress)
            progress(QString());
    };
    if (m_deleteRequested)
        return {};

    const int generation = m_main->call([] { return RestoreCounters::restoreGeneration(); });
    const bool forced = force || !journalClock || !m_lastPassJournalClock || *m_lastPassJournalClock != *journalClock
        || generation != m_lastPassPauseReleases || m_forceWriterOnce || m_fullPassRequested;
    if (!MirrorPolicy::fullPassDue(forced, false, m_lastFullPassAt, m_lastPassIncomplete, now()))
        return {};

    const WriterCheck writer = checkWriter();
    if (writer.kind == WriterCheck::Kind::undecided) {
        clearActivity();
        return {};
    }
    if (writer.kind == WriterCheck::Kind::blocked) {
        clearActivity();
        return { PassOutcome::Kind::blocked, writer.deviceID, writer.deviceName };
    }

    auto taken = m_main->call([this] { return librarySnapshot(); });
    if (!taken) {
        if (taken.error().paused) {
            clearActivity();
            return {};
        }
        return failPass(taken.error().message, journalClock, generation, progress);
    }
    const LibrarySnapshot &snapshot = *taken;
    // However the pass ends, what it finished is kept.
    m_lastStateSaveAt = now();
    const auto saveTheRest = qScopeGuard([&] {
        if (m_unsavedChanges > 0 || !m_pendingFlush.isEmpty())
            saveState();
    });

    const QSet<QString> removable = guardRemovals(snapshot.presentUUIDs);
    QList<const LibraryItemSnapshot *> uploads;
    {
        const State current = state();
        for (const LibraryItemSnapshot &item : snapshot.items) {
            if (current.itemMetaHash.value(item.uuid) != item.metaHash)
                uploads.append(&item);
        }
    }

    // A copy without a manifest counts as deleted by someone: a first pass cut
    // short would leave the next one starting over from nothing. It claims
    // the copy before its first upload instead.
    if (!uploads.isEmpty() && !state().lastManifestWriteAt) {
        if (auto written = writeManifest(snapshot.items.size()); !written)
            return failPass(written.error(), journalClock, generation, progress);
    }

    bool failed = false;
    bool changed = false;
    PreparedAhead ahead(*this, uploads, m_packers);
    for (qsizetype i = 0; i < uploads.size(); ++i) {
        if (m_deleteRequested)
            return {};
        if (progress)
            progress(QCoreApplication::translate("MirrorMaintainer", "Backing up item %1 of %2…")
                         .arg(QLocale().toString(i + 1), QLocale().toString(uploads.size())));
        const LibraryItemSnapshot &item = *uploads.at(i);
        if (auto mirrored = placeItem(item, ahead.take()); !mirrored) {
            log(QStringLiteral("⚠️ Mirror: upload of %1 failed: %2").arg(item.uuid, mirrored.error()));
            failed = true;
            continue;
        }
        changeState([&](State &state) {
            state.itemMetaHash.insert(item.uuid, item.metaHash);
            state.tombstones.remove(item.uuid);
        });
        noteStateChange();
        changed = true;
    }

    QStringList removals(removable.begin(), removable.end());
    std::sort(removals.begin(), removals.end());
    for (const QString &uuid : std::as_const(removals)) {
        if (m_deleteRequested)
            return {};
        if (auto removed = removeItem(uuid); !removed) {
            log(QStringLiteral("⚠️ Mirror: removing %1 failed: %2").arg(uuid, removed.error()));
            failed = true;
            continue;
        }
        changed = true;
    }

    QSet<QString> seenStems;
    for (const MirrorCollection &collection : snapshot.collectionRecords) {
        const QString stem = collectionFileStem(collection.relativePath);
        seenStems.insert(stem);
        const QByteArray bytes = collection.encode();
        const QString hash = sha256Hex(bytes);
        if (state().collectionHash.value(stem) == hash)
            continue;
        auto remote = collectionsPath().appending(stem + QStringLiteral(".json"));
        if (!remote)
            return failPass(remote.error().message(), journalClock, generation, progress);
        if (auto stored = uploadData(bytes, *remote); !stored)
            return failPass(stored.error(), journalClock, generation, progress);
        changeState([&](State &state) { state.collectionHash.insert(stem, hash); });
        noteStateChange();
        changed = true;
    }
    for (const QString &stem : state().collectionHash.keys()) {
        if (seenStems.contains(stem))
            continue;
        if (auto remote = collectionsPath().appending(stem + QStringLiteral(".json")))
            (void)m_env.transport->remove(*remote);
        changeState([&](State &state) { state.collectionHash.remove(stem); });
        noteStateChange();
        changed = true;
    }

    auto crawls = mirrorCrawlManifests(snapshot.folders);
    if (!crawls)
        return failPass(crawls.error(), journalClock, generation, progress);

    QStringList folders = snapshot.folders;
    std::sort(folders.begin(), folders.end());
    const QByteArray folderBytes = MirrorRecords::encodeTextList(folders);
    const QString foldersHash = sha256Hex(folderBytes);
    if (foldersHash != state().foldersHash) {
        auto remote = backupPath().appending(QStringLiteral("folders.json"));
        if (auto stored = uploadData(folderBytes, *remote); !stored)
            return failPass(stored.error(), journalClock, generation, progress);
        changeState([&](State &state) { state.foldersHash = foldersHash; });
        saveState();
        changed = true;
    }
    if (*crawls)
        changed = true;

    const bool purgeClean = purgeRetiredArchives();

    bool incomplete = failed || !purgeClean;
    if (changed || !removable.isEmpty() || m_manifestWritePending) {
        const auto remote = fetchRemoteTombstones();
        if (!remote) {
            m_manifestWritePending = true;
            incomplete = true;
        } else {
            changeState([&](State &state) {
                state.tombstones = MirrorPolicy::mergeTombstones(state.tombstones, *remote);
                // An item that is in the copy again is no longer removed: a
                // restore would skip it for good otherwise.
                for (const QString &uuid : state.itemMetaHash.keys())
                    state.tombstones.remove(uuid);
            });
            saveState();
            auto target = backupPath().appending(QStringLiteral("tombstones.json"));
            if (auto stored = uploadData(MirrorRecords::encodeTombstones(state().tombstones), *target); !stored)
                return failPass(stored.error(), journalClock, generation, progress);
            m_manifestWritePending = false;
        }
        if (auto written = writeManifest(snapshot.items.size()); !written)
            return failPass(written.error(), journalClock, generation, progress);
    } else {
        const auto lastWrite = state().lastManifestWriteAt;
        if (!lastWrite || lastWrite->secsTo(now()) >= MirrorPolicy::manifestRefreshInterval) {
            if (auto written = writeManifest(snapshot.items.size()); !written)
                return failPass(written.error(), journalClock, generation, progress);
        }
    }

    recordPassEnd(journalClock, incomplete, generation);
    clearActivity();
    return { PassOutcome::Kind::ran, {}, {} };
}

// --- Crawl manifests -----------------------------------------------------

QString MirrorMaintainer::crawlFingerprint(qint64 byteSize, double modifiedAt)
{
    char buffer[64];
    // Fixed notation: a time in seconds since 1970 would otherwise print with
    // an exponent whenever that is shorter.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, modifiedAt, std::chars_format::fixed);
    QString time = QString::fromLatin1(buffer, written.ptr - buffer);
    if (!time.contains(QLatin1Char('.')))
        time += QStringLiteral(".0");
    return QString::number(byteSize) + QLatin1Char('-') + time;
}

Expected<bool, QString> MirrorMaintainer::mirrorCrawlManifests(const QStringList &folders)
{
    const auto root = m_main->call([this] { return libraryRoot(); });
    if (!root)
        return false;
    QMap<QString, MirroredCrawlManifest> working = state().crawlManifests.value_or(QMap<QString, MirroredCrawlManifest> {});
    QSet<QString> seen;
    bool result = false;
    const auto store = [&] {
        changeState([&](State &state) { state.crawlManifests = working; });
        noteStateChange();
        result = true;
    };
    const auto namesSession = [&](const QString &sessionID) {
        return std::any_of(working.cbegin(), working.cend(),
                           [&](const MirroredCrawlManifest &entry) { return entry.sessionID == sessionID; });
    };
    const auto removeSessionFile = [&](const QString &sessionID) {
        if (auto remote = crawlsPath().appending(crawlManifestFileName(sessionID)))
            (void)m_env.transport->remove(*remote);
    };

    for (const QString &folder : folders) {
        if (m_deleteRequested)
            break;
        const QString file = *root + QStringLiteral("/Archiv/") + folder + QStringLiteral("/crawl.json");
        struct stat info { };
        if (::lstat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        seen.insert(folder);
        const QString fingerprint = crawlFingerprint(info.st_size, double(info.st_mtim.tv_sec)
                                                                       + double(info.st_mtim.tv_nsec) / 1e9);
        const auto existing = working.constFind(folder);
        if (existing != working.cend() && existing->fingerprint == fingerprint)
            continue;
        const auto bytes = readWholeFile(file);
        if (!bytes)
            continue;
        const auto header = CrawlManifest::SyncHeader::decode(*bytes);
        if (!header)
            continue;
        const QString text = QString::fromUtf8(*bytes);
        if (text.toUtf8() != *bytes)
            continue;
        const QByteArray record = JournalJson::encode(QJsonObject { { QStringLiteral("manifestJSON"), text },
                                                                    { QStringLiteral("relativePath"), folder },
                                                                    { QStringLiteral("sessionID"), header->sessionID } });
        auto remote = crawlsPath().appending(crawlManifestFileName(header->sessionID));
        if (!remote)
            return unexpected(remote.error().message());
        if (auto stored = uploadData(record, *remote); !stored)
            return stored;
        const std::optional<QString> oldSession
            = existing != working.cend() ? std::optional<QString>(existing->sessionID) : std::nullopt;
        working.insert(folder, { fingerprint, header->sessionID });
        if (oldSession && *oldSession != header->sessionID && !namesSession(*oldSession))
            removeSessionFile(*oldSession);
        store();
    }

    for (const QString &folder : working.keys()) {
        if (seen.contains(folder))
            continue;
        if (m_deleteRequested)
            return result;
        const QString sessionID = working.take(folder).sessionID;
        if (!namesSession(sessionID))
            removeSessionFile(sessionID);
        store();
    }
    return result;
}
