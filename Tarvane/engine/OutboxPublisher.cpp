// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OutboxPublisher.h"

#include "OutboxRecorder.h"
#include "StagingFiles.h"

#include "platform/core/Log.h"

#include <QFile>
#include <QHash>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Only ENOENT counts as gone. Any other lstat error, such as a denied folder, gives false, so the
// entry is not dropped from the outbox on a guess.
bool vanished(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
}

} // namespace

OutboxPublisher::Status OutboxPublisher::ensureLayout(Held &held)
{
    EngineContext &c = m_context;
    if (c.layoutEnsured)
        return true;
    for (const RemotePath &folder : { c.opsPath, c.payloadsPath, c.acksPath, c.devicesPath }) {
        auto created = EngineContext::unlocked(held, [&] { return c.transport->createDirectory(folder); });
        if (!created)
            return unexpected(SyncEngineFailure(created.error()));
    }
    // Set only after all four folders succeeded; a failure half way makes the next push go through
    // them again.
    c.layoutEnsured = true;
    return true;
}

// Drops an entry only if it equals the last kept one of its subject. States A, A, B, A become A,
// B, A: the final A stays because it undoes B.
OutboxPublisher::Status OutboxPublisher::compactOutbox(Held &)
{
    EngineContext &c = m_context;
    auto &outbox = c.state.outbox;
    if (outbox.size() < 2)
        return true;
    QHash<QString, QString> lastKept; // subject -> compaction key of its last kept entry
    QList<SyncState::OutboxEntry> kept;
    QStringList droppedArchives;
    qsizetype dropped = 0;
    for (const SyncState::OutboxEntry &entry : std::as_const(outbox)) {
        const SyncOp &op = entry.op;
        // The key joins kind, metadata hash and content hash. The dash stands for no payload, so
        // an entry with an archive never equals one without.
        const QString key = SyncOp::kindText(op.kind) + QLatin1Char('|') + OutboxRecorder::metaHashOf(c, op)
            + QLatin1Char('|') + (op.payloadRef ? op.payloadRef->contentHash : QStringLiteral("-"));
        const auto last = lastKept.constFind(op.subjectID);
        if (last != lastKept.cend() && *last == key) {
            c.metaHashCache.remove(op.opID);
            if (entry.payloadStagingName)
                droppedArchives.append(*entry.payloadStagingName);
            ++dropped;
            continue;
        }
        kept.append(entry);
        lastKept.insert(op.subjectID, key);
    }
    if (dropped == 0)
        return true;
    outbox = std::move(kept);
    // The shorter outbox is saved before the archives go. A crash in between leaves spare files,
    // not a saved outbox that names missing archives.
    if (auto saved = c.saveState(); !saved)
        return saved;
    for (const QString &name : std::as_const(droppedArchives))
        StagingFiles::remove(c.stagingPath(name));
    Log::warning(QStringLiteral("Sync outbox compacted: dropped %1 duplicate op(s)").arg(dropped));
    return true;
}

// Sends the outbox from the front in batches. An entry is uploaded, marked as published and
// collected in `published`, and leaves the outbox only through flushPushedEntries, so an
// interrupted push keeps whatever is not yet flushed and saved.
OutboxPublisher::Status OutboxPublisher::push(Held &held, std::stop_token stop)
{
    EngineContext &c = m_context;
    if (auto ensured = ensureLayout(held); !ensured)
        return ensured;
    if (auto checked = m_epochGuard.checkEpoch(held, stop); !checked)
        return checked;
    if (auto compacted = compactOutbox(held); !compacted)
        return compacted;
    const qint64 total = c.state.outbox.size();
    if (total == 0)
        return true;

    Published published;
    // Entries already placed are flushed even on failure or cancellation, so they need not be sent
    // again. That flush's own result is ignored in favour of the failure that stopped the push. If
    // a flush was what failed, the batch is already empty and this one returns at once.
    const auto fail = [&](const SyncEngineFailure &failure) -> Status {
        (void)flushPushedEntries(held, published);
        c.report(held, SyncActivity::idle());
        return unexpected(failure);
    };
    qsizetype i = 0;
    qint64 done = 0;
    while (i < c.state.outbox.size()) {
        if (stop.stop_requested())
            return fail(SyncEngineFailure::cancelled());
        c.report(held, SyncActivity::pushing(done, total));
        // Records made while the report ran only added to the end.
        const SyncState::OutboxEntry entry = c.state.outbox.at(i);
        if (entry.payloadStagingName && vanished(c.stagingPath(*entry.payloadStagingName))) {
            // The index does not move after a drop: with place 2 removed, the former place 3 now
            // sits at 2.
            if (auto dropped = dropVanished(entry); !dropped)
                return fail(dropped.error());
            continue;
        }
        // `entry` is a copy because publish releases the lock, and a record appended meanwhile may
        // move the list's storage.
        if (auto sent = publish(held, entry, published.placed); !sent)
            return fail(sent.error());
        markPublished(entry.op);
        published.opIDs.insert(entry.op.opID);
        if (entry.payloadStagingName)
            published.stagingNames.append(*entry.payloadStagingName);
        ++done;
        ++i;
        // The lower bound of 1 keeps a tuning of 0 or less from flushing nothing at a time. With
        // 100 per flush, 250 entries go as 100, 100 and a last 50 after the loop.
        if (published.opIDs.size() >= std::max<qint64>(1, c.tuning.publishedPerFlush)) {
            if (auto flushed = flushPushedEntries(held, published); !flushed)
                return fail(flushed.error());
            // The flush removed the published entries before i, so the next unsent one is at the
            // front again.
            i = 0;
        }
    }
    auto flushed = flushPushedEntries(held, published);
    c.report(held, SyncActivity::idle());
    return flushed;
}

// The payload is uploaded before the operation that refers to it, and a failed payload upload
// returns before the operation is sent. Both add to `placed`, which the caller must flush before
// the entry may leave the outbox.
OutboxPublisher::Status OutboxPublisher::publish(
    Held &held, const SyncState::OutboxEntry &entry, PendingFlush &placed)
{
    EngineContext &c = m_context;
    const SyncOp &op = entry.op;
    if (entry.payloadStagingName) {
        const QString local = c.stagingPath(*entry.payloadStagingName);
        // Takes what follows the last slash, so "a/b" gives "b". Without a payload reference, or
        // with nothing after the slash, the staged file's own name serves instead.
        QString remoteName = op.payloadRef ? op.payloadRef->path.section(QLatin1Char('/'), -1) : QString();
        if (remoteName.isEmpty())
            remoteName = *entry.payloadStagingName;
        auto remote = c.payloadsPath.appending(remoteName);
        if (!remote)
            return unexpected(SyncEngineFailure(remote.error()));
        auto uploaded
            = EngineContext::unlocked(held, [&] { return c.transport->uploadDeferringFlush(local, *remote, true, placed); });
        if (!uploaded)
            return unexpected(SyncEngineFailure(uploaded.error()));
    }
    auto remote = c.opsPath.appending(op.fileName());
    if (!remote)
        return unexpected(SyncEngineFailure(remote.error()));
    const QString staging = c.stagingPath(StagingFiles::opUploadName(op.opID));
    // Encoded while the lock is still held, so the unlocked part below works from local values.
    const QByteArray encoded = op.encoded();
    return EngineContext::unlocked(held, [&]() -> Status {
        auto uploaded = c.transport->uploadBytesDeferringFlush(encoded, *remote, true, placed, staging);
        if (!uploaded)
            return unexpected(SyncEngineFailure(uploaded.error()));
        return true;
    });
}

// Books for an own operation the same marks applyFetched books for a peer's, so later comparisons
// see what the journal now holds.
void OutboxPublisher::markPublished(const SyncOp &op)
{
    EngineContext &c = m_context;
    SyncState &state = c.state;
    const QString opName = op.fileName();
    // This device's own operations are never applied by its pull.
    state.appliedOpNames.insert(opName);
    // take() reuses the cached hash and drops it in one step, since the operation is about to
    // leave the outbox.
    const QString hash
        = c.metaHashCache.contains(op.opID) ? c.metaHashCache.take(op.opID) : OutboxRecorder::metaHash(op.metaJSON);
    state.lastSyncedMetaHash.insert(op.subjectID, hash);
    state.lastSyncedMetaOpName.insert(op.subjectID, opName);
    if (op.payloadRef && m_store.isAboveContentMarkFloor(op)) {
        state.lastSyncedContentHash.insert(op.subjectID, op.payloadRef->contentHash);
        state.lastSyncedContentOpName.insert(op.subjectID, opName);
    }
    // Comes after the content block, so a deletion ends without a content mark whatever was booked
    // above. The raised floor then keeps older content from setting one again.
    if (op.kind == SyncOp::Kind::itemDelete) {
        state.lastSyncedContentHash.remove(op.subjectID);
        state.lastSyncedContentOpName.remove(op.subjectID);
        m_store.raiseContentMarkFloor(op.subjectID, op.subjectUpdatedAt);
    }
}

// `entry` must not refer into the outbox itself: removeIf shifts the list, and the lines after it
// still read the operation.
OutboxPublisher::Status OutboxPublisher::dropVanished(const SyncState::OutboxEntry &entry)
{
    EngineContext &c = m_context;
    const SyncOp &op = entry.op;
    c.state.outbox.removeIf([&](const SyncState::OutboxEntry &queued) { return queued.op.opID == op.opID; });
    c.metaHashCache.remove(op.opID);
    // Forgetting what was last synced lets the next change of the subject,
    // even to the same metadata, be recorded and published again.
    c.state.lastSyncedMetaHash.remove(op.subjectID);
    Log::warning(QStringLiteral("SyncEngine: dropped queued op %1 (%2 of %3): its staged payload %4 is gone")
                     .arg(op.fileName(), SyncOp::kindText(op.kind), op.subjectID, *entry.payloadStagingName));
    return c.saveState();
}

// The order is flush, remove from the outbox, save, delete archives. An empty batch returns
// without touching the transport, which lets push and its failure path call this freely.
OutboxPublisher::Status OutboxPublisher::flushPushedEntries(Held &held, Published &published)
{
    EngineContext &c = m_context;
    if (published.opIDs.isEmpty())
        return true;
    // Once out of the outbox an entry is never sent again: its files must
    // survive a crash of the machine first.
    PendingFlush placed = std::exchange(published.placed, {});
    auto flushed = EngineContext::unlocked(held, [&] { return c.transport->flushPending(placed); });
    if (!flushed) {
        // The batch is forgotten but its entries are still in the outbox, so a later push sends
        // them again.
        published = {};
        return unexpected(SyncEngineFailure(flushed.error()));
    }
    // Moving both lists out leaves `published` empty for the next batch, even if the save below
    // fails.
    const QSet<QString> opIDs = std::exchange(published.opIDs, {});
    const QStringList archives = std::exchange(published.stagingNames, {});
    // By identity rather than by count: only published entries can go.
    c.state.outbox.removeIf([&](const SyncState::OutboxEntry &entry) { return opIDs.contains(entry.op.opID); });
    if (auto saved = c.saveState(); !saved)
        return saved;
    // Archives go only after the save, as until then the outbox on disk still names them and a
    // restart would need them. The lock is not held for the file work.
    EngineContext::unlocked(held, [&] {
        for (const QString &name : archives)
            StagingFiles::remove(c.stagingPath(name));
    });
    return true;
}
