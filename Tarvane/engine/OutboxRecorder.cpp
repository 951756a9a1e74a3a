// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OutboxRecorder.h"

#include "StagingFiles.h"

#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "Tarvane/packaging/ItemPackager.h"
#include "platform/core/Log.h"

#include <QTimeZone>
#include <QUuid>

// Queues local changes in the outbox and keeps them on disk. `record` and `recordPacked` both go
// through `admit`, which settles the date and filters echoes, then `append`, which stamps, queues
// and saves. `record` packs its folder between those two steps, with the lock released;
// `recordPacked` is handed an archive packed earlier. Saving goes through the record log, with the
// whole state as the fallback. Between `beginBulkRecording` and its matching `endBulkRecording`
// flushes are spaced out, and the outermost end flushes what is left.
QString OutboxRecorder::metaHash(const QByteArray &metaJSON)
{
    return SHA256Digest::of(metaJSON);
}

// `append` fills the cache when it queues an operation. A miss is computed from the metadata and
// not stored, as the context is const here.
QString OutboxRecorder::metaHashOf(const EngineContext &context, const SyncOp &op)
{
    const auto cached = context.metaHashCache.constFind(op.opID);
    return cached != context.metaHashCache.cend() ? *cached : metaHash(op.metaJSON);
}

std::optional<QString> OutboxRecorder::lastKnownMetaHash(Held &, const QString &subjectID) const
{
    const auto &outbox = m_context.state.outbox;
    // A queued change outranks the synced hash. With A synced and B queued, going back to A must
    // be recorded: compared with the synced hash it would pass for an echo, and B would stay the
    // last word.
    if (const auto &places = m_context.outboxIndex.places(outbox, subjectID); !places.isEmpty())
        return metaHashOf(m_context, outbox.at(places.last()).op);
    const auto synced = m_context.state.lastSyncedMetaHash.constFind(subjectID);
    if (synced != m_context.state.lastSyncedMetaHash.cend())
        return *synced;
    return std::nullopt;
}

// The result has three outcomes: an error for an invalid date, an empty optional for an echo to
// skip, or the date to record. Callers must test both levels before they use the date.
Expected<std::optional<QDateTime>, SyncEngineFailure> OutboxRecorder::admit(Held &held, const QString &subjectID,
    const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON, bool withPayload, bool force) const
{
    // The journal keeps whole seconds; holding the same value in memory keeps
    // tombstone and floor decisions the same before and after a restart.
    if (!subjectUpdatedAt.isValid())
        return unexpected(SyncEngineFailure::invalidArgument(
            QStringLiteral("record %1: the subject's date is not valid").arg(subjectID)));
    const qint64 millis = subjectUpdatedAt.toMSecsSinceEpoch();
    // Rounds down on both sides of 1970, where a plain `%` would round negative values up: 1999
    // becomes 1000, and -1500 becomes -2000 (remainder -500, plus 1000, is 500).
    const QDateTime updatedAt
        = QDateTime::fromMSecsSinceEpoch(millis - ((millis % 1000) + 1000) % 1000, QTimeZone::utc());
    // `force` lifts both echo checks, but not the date check above.
    if (!force) {
        if (!withPayload) {
            // A subject with no known hash yields an empty optional, which equals no hash, so its
            // first record is admitted.
            if (lastKnownMetaHash(held, subjectID) == metaHash(metaJSON))
                return std::optional<QDateTime>();
        } else {
            // With a payload, only queued entries that carry one and have identical metadata count
            // as an echo. The synced hash is not asked, since it covers metadata alone and would
            // hide a change in the folder's content.
            const auto &outbox = m_context.state.outbox;
            for (const qsizetype place : m_context.outboxIndex.places(outbox, subjectID)) {
                const SyncOp &queued = outbox.at(place).op;
                if (queued.payloadRef && queued.metaJSON == metaJSON)
                    return std::optional<QDateTime>();
            }
        }
    }
    return std::optional<QDateTime>(updatedAt);
}

Expected<RecordResult, SyncEngineFailure> OutboxRecorder::record(Held &held, SyncOp::Kind kind,
    const QString &subjectID, const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON,
    const std::optional<QString> &payloadDirectory, bool force)
{
    // Checked before packing, so that an echo costs no archive.
    auto admitted = admit(held, subjectID, subjectUpdatedAt, metaJSON, payloadDirectory.has_value(), force);
    if (!admitted)
        return unexpected(admitted.error());
    if (!*admitted)
        return RecordResult::skippedEcho();
    if (!payloadDirectory) {
        const QString opID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        return append(kind, subjectID, **admitted, metaJSON, opID, std::nullopt, std::nullopt);
    }
    auto packed = EngineContext::unlocked(held, [&] { return packPayload(*payloadDirectory); });
    if (!packed)
        return unexpected(packed.error());
    // The path stays empty here because it derives from the stamp, which `append` has yet to take.
    return append(kind, subjectID, **admitted, metaJSON, packed->opID, packed->stagingName,
        SyncOp::PayloadRef { QString(), packed->contentHash, packed->byteSize });
}

Expected<PackedPayload, SyncEngineFailure> OutboxRecorder::packPayload(const QString &payloadDirectory) const
{
    const QString opID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    // The archive is named after the operation's fresh UUID, so packs running at once write to
    // different files.
    const QString stagingName = StagingFiles::payloadName(opID);
    auto packed = ItemPackager::pack(payloadDirectory, m_context.stagingPath(stagingName));
    if (!packed) {
        // A failed pack may leave a partial file, and no outbox entry would ever own it.
        StagingFiles::remove(m_context.stagingPath(stagingName));
        return unexpected(SyncEngineFailure(packed.error()));
    }
    return PackedPayload { opID, stagingName, packed->contentHash, packed->byteSize };
}

Expected<RecordResult, SyncEngineFailure> OutboxRecorder::recordPacked(Held &held, SyncOp::Kind kind,
    const QString &subjectID, const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON,
    const PackedPayload &payload, bool force)
{
    auto admitted = admit(held, subjectID, subjectUpdatedAt, metaJSON, true, force);
    if (!admitted || !*admitted) {
        // Not queued: nothing would ever send or remove the archive.
        StagingFiles::remove(m_context.stagingPath(payload.stagingName));
        if (!admitted)
            return unexpected(admitted.error());
        return RecordResult::skippedEcho();
    }
    // Reuses the ID made at packing, the one the archive's name was built from.
    return append(kind, subjectID, **admitted, metaJSON, payload.opID, payload.stagingName,
        SyncOp::PayloadRef { QString(), payload.contentHash, payload.byteSize });
}

Expected<RecordResult, SyncEngineFailure> OutboxRecorder::append(SyncOp::Kind kind, const QString &subjectID,
    const QDateTime &updatedAt, const QByteArray &metaJSON, const QString &opID, std::optional<QString> stagingName,
    std::optional<SyncOp::PayloadRef> payloadRef)
{
    // Stamped only now, after packing, so that the outbox stays in stamp order.
    const HLC stamp = m_context.clock.now();
    if (payloadRef)
        payloadRef->path = SyncOp::payloadPath(stamp);

    auto &state = m_context.state;
    std::optional<QString> parentHash;
    // The parent is the last synced metadata, not the newest queued one: two edits queued since
    // the same sync carry the same parent hash. A subject never synced has none.
    if (const auto synced = state.lastSyncedMetaHash.constFind(subjectID); synced != state.lastSyncedMetaHash.cend())
        parentHash = *synced;
    SyncOp op(opID, stamp, m_context.deviceID, kind, subjectID, updatedAt, metaJSON, payloadRef, parentHash);
    // Taken now, because `op` is moved into the outbox entry below.
    const QString opName = op.fileName();

    // Copied before the save, so that the stored clock already covers the stamp of the stored
    // operation.
    state.clock = m_context.clock.state();
    state.appendRecorded(SyncState::OutboxEntry { std::move(op), stagingName });
    m_context.metaHashCache.insert(opID, metaHash(metaJSON));

    if (auto saved = saveAfterRecord(); !saved)
        return unexpected(saved.error());
    return RecordResult::recorded(opName);
}

OutboxRecorder::Status OutboxRecorder::saveAfterRecord()
{
    auto &c = m_context;
    if (c.recordLog.wantsWholeState())
        return c.saveState();
    // Outside bulk recording the first test decides and the counter is left alone. Inside, each
    // record raises it, and the one that reaches `bulkRecordFlushEvery` flushes and sets it back
    // to zero.
    const bool flush = c.bulkRecordingDepth < 1 || ++c.recordsSinceFlush >= EngineContext::bulkRecordFlushEvery;
    if (const QString failed = c.recordLog.append(c.state, flush); !failed.isEmpty()) {
        Log::warning(QStringLiteral("SyncEngine: %1; writing the whole state instead").arg(failed));
        return c.saveState();
    }
    if (flush)
        c.recordsSinceFlush = 0;
    return true;
}

void OutboxRecorder::beginBulkRecording(Held &)
{
    // A depth rather than a flag, so that bulk sections can nest or overlap.
    ++m_context.bulkRecordingDepth;
}

OutboxRecorder::Status OutboxRecorder::endBulkRecording(Held &)
{
    auto &c = m_context;
    // Held at zero, since a surplus end would otherwise cancel out the next begin and leave that
    // section flushing every record.
    c.bulkRecordingDepth = std::max<qint64>(0, c.bulkRecordingDepth - 1);
    // An inner end leaves the flush to the outermost one, and with no unflushed records there is
    // nothing to do.
    if (c.bulkRecordingDepth > 0 || c.recordsSinceFlush <= 0)
        return true;
    if (const QString failed = c.recordLog.flush(); !failed.isEmpty()) {
        Log::warning(QStringLiteral("SyncEngine: %1; writing the whole state instead").arg(failed));
        return c.saveState();
    }
    c.recordsSinceFlush = 0;
    return true;
}
