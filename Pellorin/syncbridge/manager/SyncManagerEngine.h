// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/engine/SyncEngine.h"

#include <memory>
#include <stop_token>

// What the sync manager asks of a configured engine. Every call may block
// on the shared folder: the manager makes them on worker threads only.
class SyncManagerEngine {
public:
    virtual ~SyncManagerEngine() = default;

    virtual QString deviceID() const = 0;
    virtual Expected<PullSummary, SyncEngineFailure> sync(bool runGC, std::stop_token stop) = 0;
    virtual SyncState stateSnapshot() const = 0;
    // Seconds left of a first device's wait before it makes the journal.
    virtual std::optional<double> initialEpochWaitRemaining() const { return std::nullopt; }
    virtual void setActivityHandler(SyncEngine::ActivityHandler handler) = 0;
    virtual void prefetchEpochFile() = 0;
    virtual QList<SyncDevice> listDevices() = 0;
    virtual Expected<bool, SyncEngineFailure> removeDevice(const QString &deviceID) = 0;
    virtual Expected<bool, SyncEngineFailure> eraseJournal() = 0;
    virtual QPair<QSet<QString>, QSet<QString>> subjectsCoveredForPeers(const QStringList &peers) = 0;
    virtual void clearPendingSeedPeers(const QStringList &peers) = 0;
    virtual void raiseMetaReofferGeneration(qint64 generation) = 0;

    // The engine the change recorder records into; none for an engine that
    // is not the sync module's own.
    virtual std::shared_ptr<SyncEngine> recordingEngine() const = 0;
};

// The sync module's engine.
class SyncEngineAdapter : public SyncManagerEngine {
public:
    explicit SyncEngineAdapter(std::shared_ptr<SyncEngine> engine)
        : m_engine(std::move(engine))
    {
    }

    QString deviceID() const override { return m_engine->deviceID(); }
    Expected<PullSummary, SyncEngineFailure> sync(bool runGC, std::stop_token stop) override
    {
        return m_engine->sync(runGC, stop);
    }
    SyncState stateSnapshot() const override { return m_engine->stateSnapshot(); }
    std::optional<double> initialEpochWaitRemaining() const override { return m_engine->initialEpochWaitRemaining(); }
    void setActivityHandler(SyncEngine::ActivityHandler handler) override
    {
        m_engine->setActivityHandler(std::move(handler));
    }
    void prefetchEpochFile() override { m_engine->prefetchEpochFile(); }
    QList<SyncDevice> listDevices() override { return m_engine->listDevices(); }
    Expected<bool, SyncEngineFailure> removeDevice(const QString &deviceID) override
    {
        return m_engine->removeDevice(deviceID);
    }
    Expected<bool, SyncEngineFailure> eraseJournal() override { return m_engine->eraseJournal(); }
    QPair<QSet<QString>, QSet<QString>> subjectsCoveredForPeers(const QStringList &peers) override
    {
        return m_engine->subjectsCoveredForPeers(peers);
    }
    void clearPendingSeedPeers(const QStringList &peers) override { m_engine->clearPendingSeedPeers(peers); }
    void raiseMetaReofferGeneration(qint64 generation) override
    {
        m_engine->raiseMetaReofferGeneration(generation);
    }
    std::shared_ptr<SyncEngine> recordingEngine() const override { return m_engine; }

private:
    std::shared_ptr<SyncEngine> m_engine;
};
