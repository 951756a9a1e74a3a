// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"
#include "EpochGuard.h"
#include "LocalStateStore.h"

#include <QSet>
#include <QStringList>

#include <stop_token>

// Publishes the outbox: for each queued operation its staged payload archive,
// then its operation file, then the bookkeeping that marks it as this
// device's own; published entries leave the outbox in batches.
class OutboxPublisher {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    OutboxPublisher(EngineContext &context, LocalStateStore &store, EpochGuard &epochGuard)
        : m_context(context)
        , m_store(store)
        , m_epochGuard(epochGuard)
    {
    }

    // Records made while an upload waits join the end of the outbox and are
    // published by the same push. On an error the entries published so far
    // leave the outbox; the failing one and all after it stay, in order.
    Status push(Held &held, std::stop_token stop = {});
    // Creates the journal's folders, once per engine.
    Status ensureLayout(Held &held);
    // Drops an entry that repeats the last kept entry of its subject (same
    // kind, metadata and payload), saved before their archives go.
    Status compactOutbox(Held &held);

private:
    struct Published {
        QSet<QString> opIDs;
        QStringList stagingNames;
        PendingFlush placed; // written unflushed, made durable before the entries leave
    };
    // Flushes what the published entries placed, removes them from the
    // outbox, saves, then deletes their staged archives. A failed flush keeps
    // them queued: publishing them again replaces the same files.
    Status flushPushedEntries(Held &held, Published &published);
    Status publish(Held &held, const SyncState::OutboxEntry &entry, PendingFlush &placed);
    void markPublished(const SyncOp &op);
    // An entry whose staged archive is gone can never be published: it
    // would hold back every later entry for good.
    Status dropVanished(const SyncState::OutboxEntry &entry);

    EngineContext &m_context;
    LocalStateStore &m_store;
    EpochGuard &m_epochGuard;
};
