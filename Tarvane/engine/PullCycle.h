// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "AckWriter.h"
#include "DeviceRegistry.h"
#include "EngineContext.h"
#include "EpochGuard.h"
#include "OperationApplier.h"
#include "OutboxPublisher.h"
#include "PeerRoster.h"

#include <QList>
#include <QPair>
#include <QString>

#include <stop_token>

// The incoming half of a sync cycle: chooses the operation files of other
// devices this device has not applied, fetches them in clock order, applies
// them through the application, and then acknowledges them.
class PullCycle {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    struct Result {
        PullSummary summary;
        // The ops folder as listed, without the operations below the
        // journal's epoch barrier; garbage collection works from it.
        QList<RemoteEntry> listing;
    };

    PullCycle(EngineContext &context, OutboxPublisher &publisher, EpochGuard &epochGuard, OperationApplier &applier,
        AckWriter &acks, DeviceRegistry &devices, PeerRoster &peers)
        : m_context(context)
        , m_publisher(publisher)
        , m_epochGuard(epochGuard)
        , m_applier(applier)
        , m_acks(acks)
        , m_devices(devices)
        , m_peers(peers)
    {
    }

    Expected<Result, SyncEngineFailure> pull(Held &held, std::stop_token stop = {});

    // A file that could not be fetched: backoff up to 1800 s; written off as
    // collected only when it is gone from the journal (notFound) five times
    // while other downloads work and it is old enough to have been collected.
    void fetchFailed(const QString &name, const TransportError &error, PullSummary &summary);
    void fetchFailed(const QString &name, const QString &description, PullSummary &summary);
    // A file that arrived but cannot be used: backoff only, never written off.
    void decodeFailed(const QString &name, const QString &description, PullSummary &summary,
        QLatin1String prefix = QLatin1String("undecodable (written by a newer app version?): "));

private:
    using Fetched = QList<QPair<QString, SyncOp>>;

    FetchBackoff nextBackoff(const QString &name) const;
    void storeBackoff(const QString &name, FetchBackoff backoff);
    void warnOnce(const QString &name, const QString &reason);
    void prune(const QList<RemoteEntry> &kept, const QSet<QString> &names);
    Status applyPhase(Held &held, const Fetched &fetched, const QList<qsizetype> &wanted, qint64 batchSize,
        PullSummary &summary, std::stop_token stop);
    // `wanted` names the operations whose payloads were not here when the
    // batch was fetched: those are staged ahead of the apply.
    Status applyLoop(Held &held, const Fetched &fetched, const QList<qsizetype> &wanted, PullSummary &summary,
        std::stop_token stop, qint64 &counter, qint64 interval);
    bool isFutureDated(const SyncOp &op) const;

    EngineContext &m_context;
    OutboxPublisher &m_publisher;
    EpochGuard &m_epochGuard;
    OperationApplier &m_applier;
    AckWriter &m_acks;
    DeviceRegistry &m_devices;
    PeerRoster &m_peers;
    QSet<QString> m_warned;
};
