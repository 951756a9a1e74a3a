// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OperationApplier.h"

#include "OutboxRecorder.h"
#include "StagingFiles.h"

#include "platform/core/DiskSpace.h"

#include <algorithm>
#include <cmath>

// Turns the applier's answer for one fetched operation into sync marks, deletion records and
// counters, or into a deferral when it fails. Names of handled operations gather in memory first;
// flushAppliedIfNeeded moves them to the saved state once the applier has flushed. Deferrals live
// in the shared context, where the later methods test, filter and expire their hold on a subject.
// The lock is released around the applier's own calls, so state is booked only after it is held
// again.
bool OperationApplier::applyFetched(Held &held, const SyncOp &op, const QString &name,
    const std::optional<QString> &payloadFolder, PullSummary &summary)
{
    EngineContext &c = m_context;
    // Cleared on each call, so a reason left from an earlier operation is not taken for this
    // one's.
    m_noSpace.reset();
    const auto applier = c.applier;
    auto result = EngineContext::unlocked(held, [&] { return applier->apply(op, payloadFolder); });
    if (!result) {
        // An operation that found no room is not at fault: putting it off
        // would keep it back for minutes after room is made.
        if (result.error().noSpace)
            m_noSpace = result.error().description;
        else if (!result.error().cancelled)
            deferApply(op, name);
        summary.problems.append({ name, QLatin1String("apply: ") + result.error().description });
        return false;
    }

    SyncState &state = c.state;
    const QString &subject = op.subjectID;
    // The hash and the name of the operation it came from are written as a pair; one without the
    // other would credit the wrong operation.
    const auto bookMeta = [&] {
        state.lastSyncedMetaHash.insert(subject, OutboxRecorder::metaHash(op.metaJSON));
        state.lastSyncedMetaOpName.insert(subject, name);
    };
    // Does nothing without a payload or at or below the floor. An old upsert that arrives after a
    // deletion thus cannot bring back the content mark the deletion removed.
    const auto bookContent = [&] {
        if (op.payloadRef && m_store.isAboveContentMarkFloor(op)) {
            state.lastSyncedContentHash.insert(subject, op.payloadRef->contentHash);
            state.lastSyncedContentOpName.insert(subject, name);
        }
    };
    const auto forgetContent = [&] {
        state.lastSyncedContentHash.remove(subject);
        state.lastSyncedContentOpName.remove(subject);
    };
    switch (*result) {
    case SyncApplyResult::applied:
        bookMeta();
        bookContent();
        if (op.kind == SyncOp::Kind::itemUpsert) {
            state.deletedSubjects.remove(subject);
        } else if (op.kind == SyncOp::Kind::itemDelete) {
            forgetContent();
            // The latest deletion date wins: with 12:00 stored, a deletion of 11:00 leaves it and
            // one of 13:00 replaces it.
            const QDateTime stored = state.deletedSubjects.value(subject);
            if (!stored.isValid() || op.subjectUpdatedAt >= stored)
                state.deletedSubjects.insert(subject, op.subjectUpdatedAt);
            m_store.raiseContentMarkFloor(subject, op.subjectUpdatedAt);
        }
        ++summary.appliedCount;
        break;
    // The metadata marks stay as they were, since this outcome covers the payload alone.
    case SyncApplyResult::appliedPayloadOnly:
        bookContent();
        if (op.kind == SyncOp::Kind::itemUpsert)
            state.deletedSubjects.remove(subject);
        ++summary.appliedCount;
        break;
    case SyncApplyResult::unchanged:
        bookMeta();
        bookContent();
        ++summary.unchangedCount;
        break;
    // The local item stays, so no metadata mark is booked. A deletion still ends the content mark
    // and raises the floor, but is not entered in deletedSubjects.
    case SyncApplyResult::skippedLocalNewer:
        if (op.kind == SyncOp::Kind::itemDelete) {
            forgetContent();
            m_store.raiseContentMarkFloor(subject, op.subjectUpdatedAt);
        }
        ++summary.skippedLocalNewer;
        break;
    }
    // Each outcome of the switch gets here, skipped ones included, so the operation counts as
    // handled. Until the next checkpoint this is known in memory only.
    c.unflushedAppliedOpNames.insert(name);
    c.applyDeferrals.remove(name);
    return true;
}

// The first failure time is carried over from attempt to attempt, because holds() measures from
// it; a new time per failure would let the operation block its subject without end.
void OperationApplier::deferApply(const SyncOp &op, const QString &name)
{
    EngineContext &c = m_context;
    const QDateTime now = c.now();
    const auto existing = c.applyDeferrals.constFind(name);
    const bool known = existing != c.applyDeferrals.cend();
    ApplyDeferral deferral;
    deferral.subjectID = op.subjectID;
    deferral.attempts = known ? existing->attempts + 1 : 1;
    deferral.firstFailedAt = known ? existing->firstFailedAt : now;
    // With a base delay of 30 s the waits are 30, 60, 120, 240, 480 and then 900, as the sixth
    // would be 960. Capping the exponent at 62 keeps the power finite however many attempts there
    // are.
    const double delay = std::min(900.0,
        c.tuning.fetchRetryBaseDelay * std::pow(2.0, static_cast<double>(std::min<qint64>(deferral.attempts - 1, 62))));
    deferral.nextAttempt = now.addMSecs(static_cast<qint64>(delay * 1000.0));
    c.applyDeferrals.insert(name, deferral);
}

// Past the limit the deferral stays in the map with its next attempt time, but no longer holds
// back its subject.
bool OperationApplier::holds(const ApplyDeferral &deferral) const
{
    return EngineContext::secondsBetween(deferral.firstFailedAt, m_context.now()) < m_context.tuning.subjectHoldLimit;
}

bool OperationApplier::isSubjectHeld(const QString &name) const
{
    const auto deferral = m_context.applyDeferrals.constFind(name);
    return deferral != m_context.applyDeferrals.cend() && holds(*deferral);
}

OperationApplier::Status OperationApplier::flushAppliedIfNeeded(Held &held, bool force, qint64 &count, qint64 threshold)
{
    // With a threshold of 50, a count of 49 waits unless forced; a count of 0 returns even then.
    if (count < 1 || (count < threshold && !force))
        return true;
    EngineContext &c = m_context;
    const auto applier = c.applier;
    auto flushed = EngineContext::unlocked(held, [&] { return applier->flush(); });
    if (!flushed) {
        c.unflushedAppliedOpNames.clear();
        if (DiskSpace::namesNoSpace(flushed.error()))
            return unexpected(SyncEngineFailure::noSpace(QLatin1String("applier flush: ") + flushed.error()));
        return unexpected(SyncEngineFailure::file(QLatin1String("applier flush: ") + flushed.error()));
    }
    // Names enter the saved set only after the flush: saved earlier, a crash could lose the
    // applied data while the operation still counted as done.
    c.state.appliedOpNames.unite(c.unflushedAppliedOpNames);
    c.unflushedAppliedOpNames.clear();
    if (auto saved = c.saveState(); !saved)
        return saved;
    // Reset only after a successful save, so after a failure the next call passes the same test
    // and tries again.
    count = 0;
    return true;
}

// Builds a new map and leaves the context's own alone; the caller has to store the result for the
// pruning to take effect.
QMap<QString, ApplyDeferral> OperationApplier::pruneApplyDeferrals(const QSet<QString> &listingNames) const
{
    QMap<QString, ApplyDeferral> kept;
    for (auto it = m_context.applyDeferrals.cbegin(); it != m_context.applyDeferrals.cend(); ++it) {
        if (listingNames.contains(it.key()) && !m_context.state.appliedOpNames.contains(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

QMap<QString, ApplyDeferral> OperationApplier::activeApplyDeferrals(const QSet<QString> &names) const
{
    QMap<QString, ApplyDeferral> held;
    for (auto it = m_context.applyDeferrals.cbegin(); it != m_context.applyDeferrals.cend(); ++it) {
        if (!names.contains(it.key()) && holds(it.value()))
            held.insert(it.key(), it.value());
    }
    return held;
}

void OperationApplier::removeStagedFiles(const QString &archive, const QString &unpackFolder)
{
    StagingFiles::remove(archive);
    StagingFiles::remove(unpackFolder);
}
