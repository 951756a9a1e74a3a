// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DeviceRegistry.h"

#include "StagingFiles.h"

#include <algorithm>

// Keeps this device's record in the devices folder fresh, reads back what other devices wrote
// there and erases a device from the journal. The three paths share the context: transport calls
// run with the lock released, and what must outlive a call goes into its fields. Registration is
// throttled by the time of the last successful upload, which is held in memory, so a new engine
// registers at its first call. Removal touches the remote files first and the saved peer sets
// last.
DeviceRegistry::Status DeviceRegistry::registerDeviceIfDue(Held &held)
{
    EngineContext &c = m_context;
    if (c.lastDeviceRegistration
        && EngineContext::secondsBetween(*c.lastDeviceRegistration, c.now()) < c.tuning.deviceReregisterInterval)
        return true;

    SyncDevice record;
    record.version = 1;
    record.deviceID = c.deviceID;
    record.name = c.deviceName;
    record.platform = c.platform;
    record.lastSeenAt = c.now();
    if (auto uploaded = c.uploadOwnRecord(held, StagingFiles::deviceName(), record.encoded(), c.devicesPath); !uploaded)
        return uploaded;
    c.lastDeviceRegistration = c.now();
    return true;
}

QList<SyncDevice> DeviceRegistry::listDevices(Held &held)
{
    EngineContext &c = m_context;
    auto listing = EngineContext::unlocked(held, [&] { return c.transport->list(c.devicesPath); });
    if (!listing)
        return {};
    QList<SyncDevice> devices;
    for (const RemoteEntry &entry : std::as_const(*listing)) {
        if (entry.isFolder)
            continue;
        // Conflict copies and stray files in the folder name no device.
        const auto fileDeviceID = SyncDevice::deviceIDFromFileName(entry.name);
        if (!fileDeviceID)
            continue;
        auto remote = c.devicesPath.appending(entry.name);
        if (!remote)
            continue;
        const QString staging = c.stagingPath(StagingFiles::listedName(entry.name));
        // Download, read and delete share one unlocked section, so the slow file work does not
        // hold up recording and the staging file is removed whatever the outcome.
        auto read = EngineContext::unlocked(held, [&]() -> Expected<QByteArray, QString> {
            auto downloaded = c.transport->download(*remote, staging);
            auto bytes = downloaded ? StagingFiles::read(staging, StagingFiles::recordCap)
                                    : Expected<QByteArray, QString>(unexpected(downloaded.error().message()));
            StagingFiles::remove(staging);
            return bytes;
        });
        if (!read)
            continue;
        auto device = SyncDevice::decode(*read);
        if (!device || device->deviceID != *fileDeviceID)
            continue;
        devices.append(*device);
    }
    // Stable, so records with equal times keep the order of the listing.
    std::stable_sort(devices.begin(), devices.end(),
        [](const SyncDevice &a, const SyncDevice &b) { return a.lastSeenAt > b.lastSeenAt; });
    return devices;
}

DeviceRegistry::Status DeviceRegistry::removeDevice(Held &held, const QString &deviceID)
{
    EngineContext &c = m_context;
    if (deviceID == c.deviceID)
        return unexpected(
            SyncEngineFailure(TransportError::io(QStringLiteral("refusing to remove own device identity"))));
    const QString fileName = deviceID + QLatin1String(".json");
    for (const RemotePath &folder : { c.devicesPath, c.acksPath }) {
        auto remote = folder.appending(fileName);
        if (!remote)
            return unexpected(SyncEngineFailure(remote.error()));
        auto removed = EngineContext::unlocked(held, [&] { return c.transport->remove(*remote); });
        if (!removed)
            return unexpected(SyncEngineFailure(removed.error()));
    }
    // Reached once both removals have succeeded. Garbage collection counts known peers even
    // without a record, and one with no readable acknowledgement gets an empty set that blocks
    // every deletion.
    c.state.knownPeerDeviceIDs.remove(deviceID);
    c.state.pendingSeedPeerIDs.remove(deviceID);
    c.state.gcSkippedStalePeers.remove(deviceID);
    return c.saveState();
}
