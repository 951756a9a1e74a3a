// SPDX-License-Identifier: AGPL-3.0-or-later
#include "JournalCollector.h"

#include "OpFileReader.h"
#include "StagingFiles.h"

#include "Tarvane/journal/AckFile.h"
#include "Tarvane/journal/SyncDevice.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace {

// Deletes operation files that every counted device has acknowledged, along with their payloads,
// and sweeps payloads that have no operation file. A run gathers the device IDs, reads each one's
// record and acknowledgement, filters the operation listing by acknowledgement and age, and then
// passes its remaining delete budget to the sweep. Peers not seen for too long are left out and
// noted in the state, so that they can be seeded when they return. Helpers turn times into
// seconds, the unit of the tuning values.
double secondsSinceEpoch(quint64 millis)
{
    return static_cast<double>(millis) / 1000.0;
}

double secondsOf(const QDateTime &date)
{
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
}

// A downloaded record: the bytes of `remote`, read through a staging file
// that is gone again when this returns.
Expected<QByteArray, QString> fetchRecord(EngineContext &c, EngineContext::Held &held, const RemotePath &remote,
    const QString &stagingName, qint64 cap)
{
    const QString staging = c.stagingPath(stagingName);
    // The read is capped and the staging file deleted on failure as well, all without the lock, so
    // the shared state may have changed when this returns.
    return EngineContext::unlocked(held, [&]() -> Expected<QByteArray, QString> {
        auto downloaded = c.transport->download(remote, staging);
        auto bytes = downloaded ? StagingFiles::read(staging, cap)
                                : Expected<QByteArray, QString>(unexpected(downloaded.error().message()));
        StagingFiles::remove(staging);
        return bytes;
    });
}

} // namespace

JournalCollector::DeviceView JournalCollector::readDevices(Held &held, const QDateTime &now,
    const QStringList &deviceIDs)
{
    EngineContext &c = m_context;
    DeviceView view;
    for (const QString &id : deviceIDs) {
        const QString fileName = id + QLatin1String(".json");
        std::optional<SyncDevice> record;
        if (auto remote = c.devicesPath.appending(fileName)) {
            if (auto bytes = fetchRecord(c, held, *remote, QStringLiteral("gc-device-") + fileName,
                    StagingFiles::recordCap)) {
                if (auto decoded = SyncDevice::decode(*bytes))
                    record = *decoded;
            }
        }
        // A missing or unreadable record doesn't make a device stale: it still counts below, and
        // can hold collection back, because nothing proves that it is gone.
        if (record) {
            const double age = secondsOf(now) - secondsOf(record->lastSeenAt);
            if (age > c.tuning.deviceStaleAfter) {
                if (id != c.deviceID)
                    c.state.gcSkippedStalePeers.insert(id);
                continue;
            }
            // `remove` is true just when the peer had been skipped. Operations may have been
            // collected without it meanwhile, so it is queued for seeding.
            if (id != c.deviceID && c.state.gcSkippedStalePeers.remove(id))
                c.state.pendingSeedPeerIDs.insert(id);
        }

        std::optional<AckFile> ack;
        if (auto remote = c.acksPath.appending(fileName)) {
            if (auto bytes = fetchRecord(c, held, *remote, QStringLiteral("gc-ack-") + fileName, StagingFiles::ackCap)) {
                if (auto decoded = AckFile::decode(*bytes))
                    ack = *decoded;
            }
        }
        if (ack) {
            view.acknowledged.append(QSet<QString>(ack->appliedOpNames.begin(), ack->appliedOpNames.end()));
        } else {
            // No readable acknowledgement counts as nothing applied: the empty set fails the test
            // for every operation, and the cleared flag calls off the payload sweep.
            view.acknowledged.append(QSet<QString>());
            view.complete = false;
        }
    }
    return view;
}

JournalCollector::Status JournalCollector::collectOperation(Held &held, const QString &name)
{
    EngineContext &c = m_context;
    const auto remote = c.opsPath.appending(name);
    std::optional<SyncOp> op;
    if (remote) {
        if (auto bytes = fetchRecord(c, held, *remote, QStringLiteral("gc-op.json"), StagingFiles::opCap)) {
            if (auto decoded = OpFileReader::decode(*bytes, name))
                op = *decoded;
        }
    }

    if (!op) {
        // Unreadable, gone, or not what its name says: remove what its name
        // stands for and forget its retries. Failures wait for the next run.
        const auto stamp = QStringView(name).chopped(5);
        // Without a decoded operation the payload name has to be derived: `X.json` loses its
        // five-character ending and gives `X.aar`.
        const auto payload = c.payloadsPath.appending(stamp.toString() + QLatin1String(".aar"));
        EngineContext::unlocked(held, [&] {
            if (remote)
                (void)c.transport->remove(*remote);
            if (payload)
                (void)c.transport->remove(*payload);
        });
        c.fetchBackoff.remove(name);
        return true;
    }

    // The operation goes before its payload, so a failure between the two cannot leave an
    // operation whose payload was deleted here. A payload left over can be found by a later sweep.
    auto removed = EngineContext::unlocked(held, [&] { return c.transport->remove(*remote); });
    if (!removed)
        return unexpected(SyncEngineFailure(removed.error()));
    if (op->payloadRef) {
        // Only the last piece of the path is used, which keeps the removal inside the payloads
        // folder: `a/b/X.aar` becomes `X.aar`.
        const QStringList pieces = op->payloadRef->path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!pieces.isEmpty()) {
            auto payload = c.payloadsPath.appending(pieces.last());
            if (!payload)
                return unexpected(SyncEngineFailure(payload.error()));
            auto gone = EngineContext::unlocked(held, [&] { return c.transport->remove(*payload); });
            if (!gone)
                return unexpected(SyncEngineFailure(gone.error()));
        }
    }
    return true;
}

JournalCollector::Status JournalCollector::collectGarbage(Held &held, const QDateTime &now,
    const std::optional<QList<RemoteEntry>> &opsListing)
{
    EngineContext &c = m_context;
    auto devicesListing = EngineContext::unlocked(held, [&] { return c.transport->list(c.devicesPath); });
    QSet<QString> deviceIDs;
    if (devicesListing) {
        for (const RemoteEntry &entry : std::as_const(*devicesListing)) {
            // Only records named by a canonical device ID name a device.
            if (!entry.isFolder) {
                if (auto id = SyncDevice::deviceIDFromFileName(entry.name))
                    deviceIDs.insert(*id);
            }
        }
    }
    // Also taken when the listing failed: going on would judge by remembered peers and this device
    // alone, and could delete operations that an unseen device still needs.
    if (deviceIDs.isEmpty())
        return true;

    // Peers whose record has vanished still count until they are forgotten, so a lost file does
    // not let operations they lack be deleted.
    for (const QString &peer : std::as_const(c.state.knownPeerDeviceIDs)) {
        if (SyncDevice::isCanonicalDeviceID(peer))
            deviceIDs.insert(peer);
    }
    deviceIDs.insert(c.deviceID);
    QStringList sortedIDs(deviceIDs.begin(), deviceIDs.end());
    std::sort(sortedIDs.begin(), sortedIDs.end());

    DeviceView view = readDevices(held, now, sortedIDs);
    c.state.gcSkippedStalePeers.intersect(deviceIDs);

    QList<RemoteEntry> listing;
    if (opsListing) {
        listing = *opsListing;
    } else if (auto listed = EngineContext::unlocked(held, [&] { return c.transport->list(c.opsPath); })) {
        listing = *listed;
    } else {
        // With an unknown operation list payloads would look orphaned though their operations
        // exist, so the sweep is ruled out.
        view.complete = false;
    }

    qint64 deleted = 0;
    qint64 capped = 0;
    for (const RemoteEntry &entry : std::as_const(listing)) {
        if (!entry.name.endsWith(QLatin1String(".json")))
            continue;
        const bool everyoneHasIt = std::all_of(view.acknowledged.cbegin(), view.acknowledged.cend(),
            [&](const QSet<QString> &names) { return names.contains(entry.name); });
        if (!everyoneHasIt)
            continue;
        if (deleted >= c.tuning.maxGCDeletesPerRun) {
            ++capped;
            continue;
        }
        const auto stamp = HLC::fromString(QStringView(entry.name).chopped(5));
        if (!stamp)
            continue;
        // The stamp in the name gives the age: with a window of 600 s, a stamp of 1,000,000 ms is
        // 1000 s and collectable from 1600 s on.
        if (secondsOf(now) - secondsSinceEpoch(stamp->millis) < c.tuning.gcSafetyWindow)
            continue;
        if (auto collected = collectOperation(held, entry.name); !collected)
            return collected;
        ++deleted;
    }

    if (capped > 0) {
        Log::cleanup(QStringLiteral("Sync GC capped at %1 op(s) — %2 collectable op(s) drain over the next runs")
                         .arg(c.tuning.maxGCDeletesPerRun)
                         .arg(capped));
    }

    if (view.complete && c.state.journalEpochID) {
        QSet<QString> listedNames;
        for (const RemoteEntry &entry : std::as_const(listing))
            listedNames.insert(entry.name);
        // Both steps share one cap: with 100 allowed and 30 operations deleted, 70 payloads may
        // go.
        sweepOrphanedPayloads(held, now, listedNames, view.acknowledged,
            std::max<qint64>(0, c.tuning.maxGCDeletesPerRun - deleted));
    }
    return c.saveState();
}

void JournalCollector::sweepOrphanedPayloads(Held &held, const QDateTime &now, const QSet<QString> &listedOpNames,
    const QList<QSet<QString>> &acknowledged, qint64 budget)
{
    EngineContext &c = m_context;
    if (budget <= 0)
        return;
    auto listing = EngineContext::unlocked(held, [&] { return c.transport->list(c.payloadsPath); });
    if (!listing)
        return;

    // Built anew on each sweep, so a payload that is gone or has its operation back loses its
    // first sighting.
    QMap<QString, QDateTime> sightings;
    qint64 deleted = 0;
    for (const RemoteEntry &entry : std::as_const(*listing)) {
        if (entry.isFolder || !entry.name.endsWith(QLatin1String(".aar")))
            continue;
        const QStringView stampText = QStringView(entry.name).chopped(4);
        const auto stamp = HLC::fromString(stampText);
        // Only names this engine family writes: the canonical, zero-filled form.
        if (!stamp || stamp->description() != stampText)
            continue;
        const QString opName = stampText.toString() + QLatin1String(".json");
        if (listedOpNames.contains(opName))
            continue;
        if (std::any_of(acknowledged.cbegin(), acknowledged.cend(),
                [&](const QSet<QString> &names) { return names.contains(opName); }))
            continue;
        const double age = secondsOf(now) - secondsSinceEpoch(stamp->millis);
        // Age comes from the stamp and the two limits add up: with 600 s and 3600 s a payload is
        // left alone until it is 4200 s old.
        if (age < c.tuning.gcSafetyWindow + c.tuning.orphanPayloadMinAge)
            continue;

        const std::optional<QDateTime> firstSeen = c.orphanPayloadSightings.contains(entry.name)
            ? std::optional<QDateTime>(c.orphanPayloadSightings.value(entry.name))
            : std::nullopt;
        // A first sighting is just noted; deletion takes a later sweep at least the confirmation
        // time afterwards. The notes live in memory, so a restart begins the wait again.
        if (!firstSeen) {
            sightings.insert(entry.name, now);
            continue;
        }
        if (deleted < budget && secondsOf(now) - secondsOf(*firstSeen) >= c.tuning.orphanPayloadConfirmation) {
            if (auto remote = c.payloadsPath.appending(entry.name)) {
                if (EngineContext::unlocked(held, [&] { return c.transport->remove(*remote); })) {
                    ++deleted;
                    continue;
                }
            }
        }
        // Reached when the wait is not over, the budget is spent or the file could not be removed;
        // the original time is kept so that the wait does not restart.
        sightings.insert(entry.name, *firstSeen);
    }
    c.orphanPayloadSightings = std::move(sightings);
    if (deleted > 0)
        Log::cleanup(QStringLiteral("Sync GC swept %1 orphaned payload(s)").arg(deleted));
}
