// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Watches the journal's operations folder ("syncv1/ops" under the sync root)
// and calls back when other devices add, change or remove operation files, so
// that a sync cycle can be scheduled. Changes are gathered for two seconds and
// reported once: a burst of files gives one callback. This device's own
// operation files, hidden files and staging copies give none.
//
// The folder may not exist yet when watching starts (a fresh journal, a sync
// tool that has not fetched it): the monitor then watches the nearest folder
// above it and arms itself on the operations folder once it appears, treating
// what it finds there as added. `onChange` runs on the monitor's own thread
// and must hand its work over to its owner's thread.
class SharedFolderChangeMonitor {
public:
    SharedFolderChangeMonitor(QString rootPath, std::optional<QString> deviceID, std::function<void()> onChange,
        std::chrono::milliseconds batchInterval = std::chrono::milliseconds(2000));
    ~SharedFolderChangeMonitor();

    SharedFolderChangeMonitor(const SharedFolderChangeMonitor &) = delete;
    SharedFolderChangeMonitor &operator=(const SharedFolderChangeMonitor &) = delete;

    // Both do nothing when already in the state they ask for; the owner calls
    // them from one thread. The watch is in place when start() returns, so no
    // change made after it is missed.
    void start();
    void stop();
    bool isStarted() const;

    // Whether one gathered batch of changed names (last path components)
    // calls for a callback: placeholders stand for their items; hidden names
    // do not count; with a device ID, a batch of only this device's operation
    // files ("-" + deviceID + ".json") does not either.
    static bool shouldNotify(const QStringList &names, const std::optional<QString> &ownOpSuffix);

private:
    class Watch;
    void run(std::stop_token stop, int wakeFd, int inotifyFd, Watch &watch);

    const QString m_root;
    const std::optional<QString> m_ownOpSuffix;
    const std::function<void()> m_onChange;
    const std::chrono::milliseconds m_batchInterval;
    mutable std::mutex m_mutex;
    std::jthread m_thread;
    int m_wakeFd = -1;
};
