// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncEngine.h"

#include "Tarvane/journal/PrivateFiles.h"

using Held = EngineContext::Held;

Expected<std::unique_ptr<SyncEngine>, SyncEngineFailure> SyncEngine::create(QString deviceID, QString deviceName,
    QString platform, std::shared_ptr<SyncTransport> transport, std::shared_ptr<SyncApplier> applier, QString stateURL,
    QString stagingDirectory, const SyncEngineTuning &tuning, std::shared_ptr<SyncClock> clock)
{
    LocalStateStore::Loaded loaded = LocalStateStore::load(deviceID, stateURL);
    if (auto created = PrivateFiles::createFolders(stagingDirectory); !created)
        return unexpected(SyncEngineFailure::file(created.error()));
    if (loaded.unusableFileExists)
        LocalStateStore::setAside(stateURL, clock->now());
    if (loaded.usable)
        LocalStateStore::sweepLeftovers(stagingDirectory, loaded.state);
    auto context = std::make_unique<EngineContext>(std::move(deviceID), std::move(deviceName), std::move(platform),
        std::move(transport), std::move(applier), std::move(stateURL), std::move(stagingDirectory), tuning,
        std::move(clock), std::move(loaded.state), loaded.wasLegacy);
    return std::unique_ptr<SyncEngine>(new SyncEngine(std::move(context)));
}

SyncEngine::SyncEngine(std::unique_ptr<EngineContext> context)
    : m_context(std::move(context))
    , m_store(*m_context)
    , m_recorder(*m_context, m_store)
    , m_epochGuard(*m_context)
    , m_publisher(*m_context, m_store, m_epochGuard)
    , m_devices(*m_context)
    , m_acks(*m_context)
{
}

void SyncEngine::setActivityHandler(ActivityHandler handler)
{
    std::lock_guard guard(m_context->lock);
    m_context->activityHandler = handler ? std::make_shared<const ActivityHandler>(std::move(handler)) : nullptr;
}

SyncState SyncEngine::stateSnapshot() const
{
    std::lock_guard guard(m_context->lock);
    return m_context->state;
}

bool SyncEngine::stateWasLegacy() const
{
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
    Held held(m_context->lock);
    return m_recorder.record(held, kind, subjectID, subjectUpdatedAt, metaJSON, payloadDirectory, force);
}

void SyncEngine::beginBulkRecording()
{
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
    Held held(m_context->lock);
    return m_recorder.lastKnownMetaHash(held, subjectID);
}

SyncEngine::Status SyncEngine::push(std::stop_token stop)
{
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
