// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ManagerTestSupport.h"

#include "Pellorin/syncbridge/manager/SyncMirrorMaintainer.h"

// An engine that also keeps a device registry.
class DevicesEngine : public FakeEngine
{
public:
    // Hands out a copy taken under the lock, so the caller can walk its list while setDevices or
    // removeDevice changes the engine's own on another thread.
    QList<SyncDevice> listDevices() override
    {
        std::lock_guard held(m_devicesMutex);
        return m_devices;
    }
    Expected<bool, SyncEngineFailure> removeDevice(const QString &deviceID) override
    {
        std::lock_guard held(m_devicesMutex);
        // The ID is noted before the list is touched, whether or not a device has it. removed()
        // therefore tells what was asked for, in order and with repeats, not what was found.
        m_removed.append(deviceID);
        // Drops every entry with this ID, so duplicates go in one call, and an unknown ID still
        // answers true.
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

// The cloud backup's maintainer, answering what the test set.
class ScriptedMirror : public SyncMirrorMaintainer
{
public:
    ScriptedMirror(std::shared_ptr<SyncTransport> transport, QString staging)
        : m_transport(std::move(transport)), m_staging(std::move(staging))
    {
    }

    // Ignores its arguments and gives the same outcome on every call until setOutcome replaces it.
    // Unlike the other operations it keeps no count.
    MirrorPassOutcome update(bool, const std::optional<HLCClockState> &, bool, const Progress &) override
    {
        std::lock_guard held(m_mutex);
        return m_outcome;
    }
    QString restore(const Progress &) override
    {
        std::lock_guard held(m_mutex);
        ++m_restores;
        return m_restoreText;
    }
    Expected<bool, QString> deleteBackup() override
    {
        std::lock_guard held(m_mutex);
        // Counted before the failure is looked at, so a deletion scripted to fail still shows up
        // in deletions().
        ++m_deletions;
        if (m_deleteFailure)
            return unexpected(*m_deleteFailure);
        return true;
    }
    void claimWriter() override
    {
        std::lock_guard held(m_mutex);
        ++m_claims;
    }
    void requestFullPass() override
    {
        std::lock_guard held(m_mutex);
        ++m_fullPassRequests;
    }
    // The staging path and the transport are set only in the constructor, which is why these
    // getters take no lock.
    QString stagingDirectory() const override { return m_staging; }
    RemotePath backupPath() const override { return *RemotePath::make({QStringLiteral("backup")}); }
    std::shared_ptr<SyncTransport> transport() const override { return m_transport; }

    void setOutcome(MirrorPassOutcome outcome)
    {
        std::lock_guard held(m_mutex);
        m_outcome = std::move(outcome);
    }
    void setRestoreText(QString text)
    {
        std::lock_guard held(m_mutex);
        m_restoreText = std::move(text);
    }
    // Passing nullopt clears an earlier failure, and deleteBackup succeeds again.
    void setDeleteFailure(std::optional<QString> failure)
    {
        std::lock_guard held(m_mutex);
        m_deleteFailure = std::move(failure);
    }
    int claims() const
    {
        std::lock_guard held(m_mutex);
        return m_claims;
    }
    int fullPassRequests() const
    {
        std::lock_guard held(m_mutex);
        return m_fullPassRequests;
    }
    int restores() const
    {
        std::lock_guard held(m_mutex);
        return m_restores;
    }
    int deletions() const
    {
        std::lock_guard held(m_mutex);
        return m_deletions;
    }

private:
    std::shared_ptr<SyncTransport> m_transport;
    QString m_staging;
    // Guards the scripted answers and the counters below; mutable so that the const getters can
    // lock it.
    mutable std::mutex m_mutex;
    MirrorPassOutcome m_outcome;
    QString m_restoreText;
    std::optional<QString> m_deleteFailure;
    int m_claims = 0;
    int m_fullPassRequests = 0;
    int m_restores = 0;
    int m_deletions = 0;
};

// Marked inline because the definition sits in a header that several test sources may include.
inline SyncDevice device(const QString &id, const QString &name, const QDateTime &lastSeen, const QString &platform = QStringLiteral("linux"))
{
    SyncDevice d;
    d.deviceID = id;
    d.name = name;
    d.platform = platform;
    d.lastSeenAt = lastSeen;
    return d;
}
