// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ManagerTestSupport.h"

#include "Pellorin/ui/settings/sync/SyncCloudBackup.h"

// An engine that also keeps a device registry.
class DevicesEngine : public FakeEngine
{
public:
    QList<SyncDevice> listDevices() override
    {
        std::lock_guard held(m_devicesMutex);
        return m_devices;
    }
    Expected<bool, SyncEngineFailure> removeDevice(const QString &deviceID) override
    {
        std::lock_guard held(m_devicesMutex);
        m_removed.append(deviceID);
        m_devices.removeIf([&](const SyncDevice &d) { return d.deviceID == deviceID; });
        return true;
    }
    void setDevices(QList<SyncDevice> devices)
    {
        std::lock_guard held(m_devicesMutex);
        m_devices = std::move(devices);
    }
    QStringList removed() const
    {
        std::lock_guard held(m_devicesMutex);
        return m_removed;
    }

private:
    mutable std::mutex m_devicesMutex;
    QList<SyncDevice> m_devices;
    QStringList m_removed;
};

// A cloud backup that answers what the test set.
class ScriptedBackup : public SyncCloudBackup
{
public:
    std::optional<int> itemCount;
    std::optional<RestoreCounts> restoreCounts;
    std::optional<QString> deleteFailure;
    int restores = 0;
    int deletions = 0;
    int fullPassRequests = 0;
    bool mirror = false;

    bool hasMirror() const override { return mirror; }
    void requestFullMirrorPass() override { ++fullPassRequests; }
    void claimBackupWriter() override {}
    void peekItemCount(std::function<void(std::optional<int>)> done) override { done(itemCount); }
    void restore(std::function<void(std::optional<RestoreCounts>)> done) override
    {
        ++restores;
        done(restoreCounts);
    }
    void deleteBackup(std::function<void(std::optional<QString>)> done) override
    {
        ++deletions;
        done(deleteFailure);
    }
};

inline SyncDevice device(const QString &id, const QString &name, const QDateTime &lastSeen, const QString &platform = QStringLiteral("linux"))
{
    SyncDevice d;
    d.deviceID = id;
    d.name = name;
    d.platform = platform;
    d.lastSeenAt = lastSeen;
    return d;
}
