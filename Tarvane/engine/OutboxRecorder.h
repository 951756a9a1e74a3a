// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"
#include "LocalStateStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// Turns a local change into a stamped operation at the end of the outbox,
// packing its item folder into the staging folder first. Nothing reaches the
// shared folder here; the publisher does that.
class OutboxRecorder {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    OutboxRecorder(EngineContext &context, LocalStateStore &store)
        : m_context(context)
        , m_store(store)
    {
    }

    // Packing runs with the lock released: other records, and a push, go on
    // meanwhile, so an operation is stamped and queued when its packing ends.
    Expected<RecordResult, SyncEngineFailure> record(Held &held, SyncOp::Kind kind, const QString &subjectID,
        const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON, const std::optional<QString> &payloadDirectory,
        bool force);

    // Packs a folder for a record made later with it. Touches nothing of the
    // engine's but its staging folder: runs without the lock, several at once.
    Expected<PackedPayload, SyncEngineFailure> packPayload(const QString &payloadDirectory) const;
    // `record` with a payload packed ahead; the archive is the outbox's from
    // then on, or removed when the record is skipped or fails.
    Expected<RecordResult, SyncEngineFailure> recordPacked(Held &held, SyncOp::Kind kind, const QString &subjectID,
        const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON, const PackedPayload &payload, bool force);

    void beginBulkRecording(Held &held);
    Status endBulkRecording(Held &held);

    // The meta hash the engine holds for a subject: its newest queued
    // operation's, else the one last synced; none when neither exists.
    std::optional<QString> lastKnownMetaHash(Held &held, const QString &subjectID) const;

    // The lower-case hex SHA-256 of an operation's metadata record.
    static QString metaHash(const QByteArray &metaJSON);
    // The cached meta hash of a queued operation, or one computed afresh.
    static QString metaHashOf(const EngineContext &context, const SyncOp &op);

private:
    Status saveAfterRecord();
    // What both kinds of record check first: a valid date (returned in whole
    // seconds), and no echo of what the outbox or the last sync holds.
    Expected<std::optional<QDateTime>, SyncEngineFailure> admit(Held &held, const QString &subjectID,
        const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON, bool withPayload, bool force) const;
    // Stamps the operation and queues it at the end of the outbox.
    Expected<RecordResult, SyncEngineFailure> append(SyncOp::Kind kind, const QString &subjectID,
        const QDateTime &updatedAt, const QByteArray &metaJSON, const QString &opID,
        std::optional<QString> stagingName, std::optional<SyncOp::PayloadRef> payloadRef);

    EngineContext &m_context;
    LocalStateStore &m_store;
};
