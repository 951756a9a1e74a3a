// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PeerRoster.h"

#include "StagingFiles.h"

#include "Tarvane/journal/AckFile.h"

#include <QUuid>

#include <algorithm>

// Compares the devices folder with the known peers, adding newcomers and dropping those long
// absent, and works out what new peers can already get from the journal. `reconcilePeers` returns
// the present peers still waiting for a seed; they stay pending until `clearPendingSeedPeers`
// removes them or they are pruned. `subjectsCoveredForPeers` combines the last operations listing
// with the peers' acknowledgement files. Transport calls run with the lock released, so engine
// state may change across them.
Expected<QStringList, SyncEngineFailure> PeerRoster::reconcilePeers(Held &held)
{
    EngineContext &c = m_context;
    const auto transport = c.transport;
    auto listed = EngineContext::unlocked(held, [&] { return transport->list(c.devicesPath); });
    // An unreachable or empty folder must not count every peer as missing.
    if (!listed || listed->isEmpty())
        return QStringList();
    // Used up only once there is a usable listing; after a failed or empty one the flag still
    // stands for the next call.
    const bool wasLegacy = c.stateWasLegacy;
    c.stateWasLegacy = false;

    const QString ownFile = c.deviceID + QLatin1String(".json");
    QSet<QString> present;
    bool ownPresent = false;
    for (const RemoteEntry &entry : *listed) {
        if (entry.isFolder || !entry.name.endsWith(QLatin1String(".json")))
            continue;
        if (entry.name == ownFile) {
            ownPresent = true;
            continue;
        }
        // Cuts the five characters of ".json", leaving the device ID.
        present.insert(entry.name.chopped(5));
    }
    const QDateTime now = c.now();
    // Our own file may be missing from a listing for a while after a registration, so the reset
    // waits out the grace period. With no registration remembered it happens at once.
    if (!ownPresent
        && (!c.lastDeviceRegistration
            || EngineContext::secondsBetween(*c.lastDeviceRegistration, now) >= c.tuning.selfHealGracePeriod)) {
        c.lastDeviceRegistration.reset();
        c.lastWrittenAckNames.reset();
    }
    // One sighting clears the count, so only misses in a row add up.
    for (const QString &peer : present)
        c.peerMisses.remove(peer);

    bool changed = false;
    const QSet<QString> missing = QSet<QString>(c.state.knownPeerDeviceIDs).subtract(present);
    for (const QString &peer : missing) {
        PeerMiss miss = c.peerMisses.value(peer, PeerMiss { 0, now });
        ++miss.count;
        c.peerMisses.insert(peer, miss);
        // Both limits must be met. With a threshold of 3 and a window of an hour, three misses
        // within ten minutes drop nobody, while the next miss after the hour does. Frequent calls
        // alone thus cannot prune a peer.
        if (miss.count >= c.tuning.peerPruneMissThreshold
            && EngineContext::secondsBetween(miss.firstMissAt, now) >= c.tuning.peerPruneMissWindow) {
            // Once forgotten, a peer that comes back counts as added below and is queued for a
            // seed again.
            c.state.knownPeerDeviceIDs.remove(peer);
            c.state.pendingSeedPeerIDs.remove(peer);
            c.peerMisses.remove(peer);
            changed = true;
        }
    }
    const QSet<QString> added = QSet<QString>(present).subtract(c.state.knownPeerDeviceIDs);
    if (!added.isEmpty()) {
        c.state.knownPeerDeviceIDs.unite(added);
        // Peers first seen on the call after a legacy state was loaded become known without being
        // queued for a seed.
        if (!wasLegacy)
            c.state.pendingSeedPeerIDs.unite(added);
        changed = true;
    }
    if (changed) {
        if (auto saved = c.saveState(); !saved)
            return unexpected(saved.error());
    }
    // Built from the pending set, not from `added`, so peers left over from earlier calls are
    // included; absent ones are left out until they show up.
    QStringList waiting;
    for (const QString &peer : present) {
        if (c.state.pendingSeedPeerIDs.contains(peer))
            waiting.append(peer);
    }
    // A `QSet` has no fixed order; sorting gives callers the same list each time.
    std::sort(waiting.begin(), waiting.end());
    return waiting;
}

// Empty when the acknowledgement cannot be located, downloaded, read or decoded, which differs
// from a peer that has applied nothing.
std::optional<QSet<QString>> PeerRoster::appliedNamesOf(Held &held, const QString &peer)
{
    EngineContext &c = m_context;
    auto path = c.acksPath.appending(peer + QLatin1String(".json"));
    if (!path)
        return std::nullopt;
    // A fresh name for each call, because the lock is released during the download and two calls
    // may overlap.
    const QString staging = c.stagingPath(QLatin1String("peer-ack-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1String(".json"));
    const auto transport = c.transport;
    auto bytes = EngineContext::unlocked(held, [&]() -> Expected<QByteArray, QString> {
        auto downloaded = transport->download(*path, staging);
        if (!downloaded) {
            StagingFiles::remove(staging);
            return unexpected(downloaded.error().message());
        }
        auto read = StagingFiles::read(staging, StagingFiles::ackCap);
        StagingFiles::remove(staging);
        return read;
    });
    if (!bytes)
        return std::nullopt;
    auto ack = AckFile::decode(*bytes);
    if (!ack)
        return std::nullopt;
    return QSet<QString>(ack->appliedOpNames.cbegin(), ack->appliedOpNames.cend());
}

QPair<QSet<QString>, QSet<QString>> PeerRoster::subjectsCoveredForPeers(Held &held, const QStringList &peers)
{
    if (peers.isEmpty())
        return {};
    EngineContext &c = m_context;
    // Copied first, since `appliedNamesOf` releases the lock and the context's listing may be
    // replaced meanwhile.
    const QSet<QString> listing = c.lastOpsListingNames;
    std::optional<QSet<QString>> acknowledged;
    for (const QString &peer : peers) {
        // An unreadable acknowledgement counts as empty, which empties the intersection: then only
        // the listing can cover a subject, and nothing is wrongly taken as received.
        const QSet<QString> applied = appliedNamesOf(held, peer).value_or(QSet<QString>());
        // The first peer's set is the starting point, as intersecting with an empty one would
        // always give nothing. Peers with {a, b} and {b, c} leave {b}.
        if (!acknowledged)
            acknowledged = applied;
        else
            acknowledged->intersect(applied);
    }
    // A subject is covered when its last operation is still listed, where a new peer can read it,
    // or when every given peer has applied it.
    const auto covered = [&](const QMap<QString, QString> &lastOps) {
        QSet<QString> subjects;
        for (auto it = lastOps.cbegin(); it != lastOps.cend(); ++it) {
            if (listing.contains(it.value()) || acknowledged->contains(it.value()))
                subjects.insert(it.key());
        }
        return subjects;
    };
    return { covered(c.state.lastSyncedMetaOpName), covered(c.state.lastSyncedContentOpName) };
}

void PeerRoster::clearPendingSeedPeers(const QStringList &peers)
{
    if (peers.isEmpty())
        return;
    for (const QString &peer : peers)
        m_context.state.pendingSeedPeerIDs.remove(peer);
    (void)m_context.saveState();
}

void PeerRoster::raiseMetaReofferGeneration(qint64 generation)
{
    // The generation only rises; an equal or lower one returns without writing the state.
    if (m_context.state.metaReofferGeneration >= generation)
        return;
    m_context.state.metaReofferGeneration = generation;
    (void)m_context.saveState();
}
