// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"
#include "LocalStateStore.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

// Hands one fetched operation of a peer to the application's applier and
// books the outcome, puts off operations that fail, and makes applied
// operations durable in batches.
class OperationApplier {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    OperationApplier(EngineContext &context, LocalStateStore &store)
        : m_context(context)
        , m_store(store)
    {
    }

    // Calls the applier without the lock; false when it failed (the summary
    // then holds an "apply: " problem and, unless it was a cancellation or a
    // drive out of room, the operation is put off). A failure for lack of
    // room is kept for takeNoSpace().
    bool applyFetched(Held &held, const SyncOp &op, const QString &name, const std::optional<QString> &payloadFolder,
        PullSummary &summary);
    // The reason of the last apply that failed for lack of room, once.
    std::optional<QString> takeNoSpace() { return std::exchange(m_noSpace, std::nullopt); }
    // Puts the operation off with a delay that doubles per failure up to 900 s.
    void deferApply(const SyncOp &op, const QString &name);
    // Whether a put-off operation still holds back later ones of its subject.
    bool isSubjectHeld(const QString &name) const;

    // The checkpoint: flushes the applier and saves the names applied since
    // the last one, when `count` reached `threshold` (or is above 0 with
    // `force`). A failed flush forgets those names, so they come again.
    Status flushAppliedIfNeeded(Held &held, bool force, qint64 &count, qint64 threshold);
    // Deferrals of operations still listed and not applied meanwhile.
    QMap<QString, ApplyDeferral> pruneApplyDeferrals(const QSet<QString> &listingNames) const;
    // Deferrals outside `names` that still hold back their subjects.
    QMap<QString, ApplyDeferral> activeApplyDeferrals(const QSet<QString> &names) const;
    static void removeStagedFiles(const QString &archive, const QString &unpackFolder);

private:
    bool holds(const ApplyDeferral &deferral) const;

    EngineContext &m_context;
    LocalStateStore &m_store;
    std::optional<QString> m_noSpace;
};
