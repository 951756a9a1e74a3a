// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncEngine.h"

#include "Tarvane/journal/PrivateFiles.h"

#include <algorithm>

using Held = EngineContext::Held;

// Builds the engine from what an earlier run left on disk, then passes calls on to the parts that
// do the work, which are all built on one EngineContext holding the state and its locks. The
// methods here mostly add the locking: the state lock for the state, and before it journalWork for
// longer work on the shared journal. sync chains push, pull and, on request, garbage collection.
// create has to load the state, deal with old files and save a replayed log whole before any
// caller can reach the engine.
Expected<std::unique_ptr<SyncEngine>, SyncEngineFailure> SyncEngine::create(QString deviceID, QString deviceName,
    QString platform, std::shared_ptr<SyncTransport> transport, std::shared_ptr<SyncApplier> applier, QString stateURL,
    QString stagingDirectory, const SyncEngineTuning &tuning, std::shared_ptr<SyncClock> clock)
{
    // Loading comes first because the steps below are chosen by its result. The parameters are
    // only lent out up to the point where the context takes them over.
    LocalStateStore::Loaded loaded = LocalStateStore::load(deviceID, stateURL);
    // A failure here returns before the state file is touched, so an unusable one still lies under
    // its own name at the next start.
    if (auto created = PrivateFiles::createFolders(stagingDirectory); !created)
        return unexpected(SyncEngineFailure::file(created.error()));
    // After an unusable file, with no usable state, the sweep below is skipped: the outbox in that
    // file is not known, so staged payloads it may name must stay. A missing file sets nothing
    // aside and does sweep.
    if (loaded.unusableFileExists)
        LocalStateStore::setAside(stateURL, clock->now());
    // Without any state file nothing can still want a staged file: an engine
    // killed before its first save leaves its downloads behind all the same.
    if (loaded.usable || !loaded.unusableFileExists)
        LocalStateStore::sweepLeftovers(stagingDirectory, loaded.state);
    // A log continues only the state file it was written after.
    RecordLog::removeOthers(
        stateURL, loaded.usable ? std::optional<qint64>(loaded.state.recordLogGeneration) : std::nullopt);
    // The moves empty stateURL, stagingDirectory, clock and loaded.state, so whatever reads them
    // has to stand above this line. The flags in `loaded` are not moved and can still be read
    // below.
    auto context = std::make_unique<EngineContext>(std::move(deviceID), std::move(deviceName), std::move(platform),
        std::move(transport), std::move(applier), std::move(stateURL), std::move(stagingDirectory), tuning,
        std::move(clock), std::move(loaded.state), loaded.wasLegacy);
    // The log may end in a line a kill cut short: later records start a
    // new log after a whole write instead of following it.
    if (loaded.replayedLog) {
        // No lock is needed, as no other thread can know the context yet. If the save fails,
        // create fails too, rather than handing out an engine whose new records would follow a
        // possibly torn line.
        if (auto saved = context->saveState(); !saved)
            return unexpected(saved.error());
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SyncEngine>(new SyncEngine(std::move(context)));
}

// Members are built in the order the class declares them, whatever the order of this list.
// m_context has to come first, and m_pull after the six parts it is given; moving a declaration in
// the header can hand a part something not yet built.
SyncEngine::SyncEngine(std::unique_ptr<EngineContext> context)
    : m_context(std::move(context))
    , m_store(*m_context)
    , m_recorder(*m_context, m_store)
    , m_epochGuard(*m_context)
    , m_publisher(*m_context, m_store, m_epochGuard)
    , m_devices(*m_context)
    , m_acks(*m_context)
    , m_applier(*m_context, m_store)
    , m_peers(*m_context)
    , m_pull(*m_context, m_publisher, m_epochGuard, m_applier, m_acks, m_devices, m_peers)
    , m_collector(*m_context)
    , m_eraser(*m_context, m_devices)
{
}

void SyncEngine::setActivityHandler(ActivityHandler handler)
{
    std::lock_guard guard(m_context->lock);
    // An empty handler is stored as a null pointer, so one null test tells whether reports are
    // wanted. The shared pointer lets a thread that copied it finish a call while the handler is
    // being replaced.
    m_context->activityHandler = handler ? std::make_shared<const ActivityHandler>(std::move(handler)) : nullptr;
}

SyncState SyncEngine::stateSnapshot() const
{
    std::lock_guard guard(m_context->lock);
    // The copy is made before the guard is released, so it shows one moment of the state and not a
    // half-done change.
    return m_context->state;
}

std::optional<double> SyncEngine::initialEpochWaitRemaining() const
{
    std::lock_guard guard(m_context->lock);
    const EngineContext &c = *m_context;
    // There is no wait to report once the journal's epoch is known, or before the shared folder
    // was first seen empty.
    if (c.state.journalEpochID || !c.initialEpochEmptySince)
        return std::nullopt;
    // With an interval of 30 seconds, 12 seconds waited give 18. After 45 seconds the difference
    // is -15 and the result 0, which means the wait is over, while nullopt means there is none.
    const double waited = EngineContext::secondsBetween(*c.initialEpochEmptySince, c.now());
    return std::max(0.0, c.tuning.wipeConfirmationInterval - waited);
}

bool SyncEngine::stateWasLegacy() const
{
    std::lock_guard guard(m_context->lock);
    return m_context->stateWasLegacy;
}

quint64 SyncEngine::epochBarrierMillis() const
{
    std::lock_guard guard(m_context->lock);
    return m_context->epochBarrierMillis;
}

void SyncEngine::raiseContentMarkFloor(const QString &subjectID, const QDateTime &date)
{
    std::lock_guard guard(m_context->lock);
    m_store.raiseContentMarkFloor(subjectID, date);
}

bool SyncEngine::isAboveContentMarkFloor(const SyncOp &op) const
{
    std::lock_guard guard(m_context->lock);
    return m_store.isAboveContentMarkFloor(op);
}

Expected<RecordResult, SyncEngineFailure> SyncEngine::record(SyncOp::Kind kind, const QString &subjectID,
    const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON, const std::optional<QString> &payloadDirectory,
    bool force)
{
    // Takes the state lock but not journalWork, so a record need not wait for a whole push or pull
    // to end, just for the moments in which that holds the state lock.
    Held held(m_context->lock);
    return m_recorder.record(held, kind, subjectID, subjectUpdatedAt, metaJSON, payloadDirectory, force);
}

Expected<PackedPayload, SyncEngineFailure> SyncEngine::packPayload(const QString &payloadDirectory) const
{
    return m_recorder.packPayload(payloadDirectory);
}

Expected<RecordResult, SyncEngineFailure> SyncEngine::record(SyncOp::Kind kind, const QString &subjectID,
    const QDateTime &subjectUpdatedAt, const QByteArray &metaJSON, const PackedPayload &payload, bool force)
{
    Held held(m_context->lock);
    return m_recorder.recordPacked(held, kind, subjectID, subjectUpdatedAt, metaJSON, payload, force);
}

void SyncEngine::beginBulkRecording()
{
    // The lock lasts for this call, not for the whole bracket, so other threads can use the engine
    // between begin and end.
    Held held(m_context->lock);
    m_recorder.beginBulkRecording(held);
}

SyncEngine::Status SyncEngine::endBulkRecording()
{
    Held held(m_context->lock);
    return m_recorder.endBulkRecording(held);
}

std::optional<QString> SyncEngine::lastKnownMetaHash(const QString &subjectID) const
{
    // m_context is a pointer, so a const method can still lock the mutex behind it.
    Held held(m_context->lock);
    return m_recorder.lastKnownMetaHash(held, subjectID);
}

SyncEngine::Status SyncEngine::push(std::stop_token stop)
{
    // journalWork is taken before the state lock wherever both are needed; the opposite order in
    // one place could deadlock two threads. It is held to the end of the run, so a second push,
    // pull, epoch check or collection cannot slip in while this one lets go of the state lock to
    // wait.
    std::lock_guard journal(m_context->journalWork);
    Held held(m_context->lock);
    return m_publisher.push(held, stop);
}

SyncEngine::Status SyncEngine::ensureLayout()
{
    Held held(m_context->lock);
    return m_publisher.ensureLayout(held);
}

SyncEngine::Status SyncEngine::compactOutbox()
{
    std::lock_guard journal(m_context->journalWork);
    Held held(m_context->lock);
    return m_publisher.compactOutbox(held);
}

SyncEngine::Status SyncEngine::checkEpoch(std::stop_token stop)
{
    std::lock_guard journal(m_context->journalWork);
    Held held(m_context->lock);
    return m_epochGuard.checkEpoch(held, stop);
}

SyncEngine::Status SyncEngine::registerDeviceIfDue()
{
    Held held(m_context->lock);
    return m_devices.registerDeviceIfDue(held);
}

QList<SyncDevice> SyncEngine::listDevices()
{
    Held held(m_context->lock);
    return m_devices.listDevices(held);
}

SyncEngine::Status SyncEngine::removeDevice(const QString &deviceID)
{
    Held held(m_context->lock);
    return m_devices.removeDevice(held, deviceID);
}

SyncEngine::Status SyncEngine::writeAckIfChanged(const QSet<QString> &listingNames)
{
    Held held(m_context->lock);
    return m_acks.writeAckIfChanged(held, listingNames);
}

Expected<SyncEngine::PullResult, SyncEngineFailure> SyncEngine::pull(std::stop_token stop)
{
    // The same mutex as in push: a pull and a push from two threads run one after the other.
    std::lock_guard journal(m_context->journalWork);
    Held held(m_context->lock);
    return m_pull.pull(held, stop);
}

void SyncEngine::fetchFailed(const QString &name, const TransportError &error, PullSummary &summary)
{
    std::lock_guard guard(m_context->lock);
    m_pull.fetchFailed(name, error, summary);
}

void SyncEngine::decodeFailed(const QString &name, const QString &description, PullSummary &summary)
{
    std::lock_guard guard(m_context->lock);
    m_pull.decodeFailed(name, description, summary);
}

bool SyncEngine::applyFetched(
    const SyncOp &op, const QString &name, const std::optional<QString> &payloadFolder, PullSummary &summary)
{
    // Held rather than a plain guard, because the applier is called without the engine's lock.
    // Other calls can change the state during that time, so what was read before it may be out of
    // date after it.
    Held held(m_context->lock);
    return m_applier.applyFetched(held, op, name, payloadFolder, summary);
}

void SyncEngine::deferApply(const SyncOp &op, const QString &name)
{
    std::lock_guard guard(m_context->lock);
    m_applier.deferApply(op, name);
}

bool SyncEngine::isSubjectHeld(const QString &name) const
{
    std::lock_guard guard(m_context->lock);
    return m_applier.isSubjectHeld(name);
}

SyncEngine::Status SyncEngine::flushAppliedIfNeeded(bool force, qint64 &count, qint64 threshold)
{
    Held held(m_context->lock);
    return m_applier.flushAppliedIfNeeded(held, force, count, threshold);
}

QMap<QString, ApplyDeferral> SyncEngine::pruneApplyDeferrals(const QSet<QString> &listingNames) const
{
    std::lock_guard guard(m_context->lock);
    return m_applier.pruneApplyDeferrals(listingNames);
}

QMap<QString, ApplyDeferral> SyncEngine::activeApplyDeferrals(const QSet<QString> &names) const
{
    std::lock_guard guard(m_context->lock);
    return m_applier.activeApplyDeferrals(names);
}

void SyncEngine::removeStagedFiles(const QString &archive, const QString &unpackFolder)
{
    // Static and without a lock: it works on the two given paths and has no engine state to reach.
    OperationApplier::removeStagedFiles(archive, unpackFolder);
}

std::optional<FetchBackoff> SyncEngine::fetchBackoff(const QString &name) const
{
    std::lock_guard guard(m_context->lock);
    // The entry is copied out while the lock is held, since the iterator could dangle as soon as
    // another thread changed the map. constFind adds no entry for an unknown name, which gives
    // nullopt.
    const auto found = m_context->fetchBackoff.constFind(name);
    return found == m_context->fetchBackoff.cend() ? std::nullopt : std::optional<FetchBackoff>(*found);
}

std::optional<ApplyDeferral> SyncEngine::applyDeferral(const QString &name) const
{
    std::lock_guard guard(m_context->lock);
    const auto found = m_context->applyDeferrals.constFind(name);
    return found == m_context->applyDeferrals.cend() ? std::nullopt : std::optional<ApplyDeferral>(*found);
}

Expected<QStringList, SyncEngineFailure> SyncEngine::reconcilePeers()
{
    Held held(m_context->lock);
    return m_peers.reconcilePeers(held);
}

QPair<QSet<QString>, QSet<QString>> SyncEngine::subjectsCoveredForPeers(const QStringList &peers)
{
    Held held(m_context->lock);
    return m_peers.subjectsCoveredForPeers(held, peers);
}

void SyncEngine::clearPendingSeedPeers(const QStringList &peers)
{
    std::lock_guard guard(m_context->lock);
    m_peers.clearPendingSeedPeers(peers);
}

void SyncEngine::raiseMetaReofferGeneration(qint64 generation)
{
    std::lock_guard guard(m_context->lock);
    m_peers.raiseMetaReofferGeneration(generation);
}

Expected<PullSummary, SyncEngineFailure> SyncEngine::sync(bool runGC, std::stop_token stop)
{
    // sync holds no lock across its steps, because push and pull each take both locks themselves.
    // Another thread's journal work may therefore run between two steps.
    if (auto pushed = push(stop); !pushed)
        return unexpected(pushed.error());
    auto pulled = pull(stop);
    if (!pulled)
        return unexpected(pulled.error());
    if (runGC) {
        // pull has released its locks by now, so they are taken again, in the usual order. The
        // listing passed on is the one pull brought back, which saves listing the folder a second
        // time.
        std::lock_guard journal(m_context->journalWork);
        Held held(m_context->lock);
        if (auto collected = m_collector.collectGarbage(held, m_context->now(), pulled->listing); !collected)
            return unexpected(collected.error());
    }
    // The summary is a member of `pulled`, which a return would copy without the explicit move.
    return std::move(pulled->summary);
}

void SyncEngine::prefetchEpochFile()
{
    // Takes no lock, so the hint does not wait behind a running push or pull.
    m_context->transport->prefetch(m_context->epochFilePath);
}

SyncEngine::Status SyncEngine::collectGarbage(const QDateTime &now,
    const std::optional<QList<RemoteEntry>> &opsListing)
{
    std::lock_guard journal(m_context->journalWork);
    Held held(m_context->lock);
    return m_collector.collectGarbage(held, now, opsListing);
}

void SyncEngine::sweepOrphanedPayloads(const QDateTime &now, const QSet<QString> &listedOpNames,
    const QList<QSet<QString>> &acknowledged, qint64 budget)
{
    std::lock_guard journal(m_context->journalWork);
    Held held(m_context->lock);
    m_collector.sweepOrphanedPayloads(held, now, listedOpNames, acknowledged, budget);
}

SyncEngine::Status SyncEngine::eraseJournal()
{
    // An erase waits for running journal work to end and keeps new work out until it is done, so
    // no push can publish into a journal that is half wiped.
    std::lock_guard journal(m_context->journalWork);
    Held held(m_context->lock);
    return m_eraser.eraseJournal(held);
}
