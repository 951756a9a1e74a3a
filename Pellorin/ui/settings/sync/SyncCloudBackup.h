// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The actions on the full library copy kept beside the journal that the Sync
// tab offers. Each answer comes back on the main thread; none blocks it.
class SyncCloudBackup
{
public:
    struct RestoreCounts {
        int restored = 0;
        int alreadyCurrent = 0;
        int failed = 0;
    };

    virtual ~SyncCloudBackup() = default;

    // Whether a mirror maintainer runs for the configured sync.
    virtual bool hasMirror() const = 0;
    // Makes the next mirror pass a full one.
    virtual void requestFullMirrorPass() = 0;
    // Makes this device the backup's writer; nothing when no maintainer can be had.
    virtual void claimBackupWriter() = 0;
    // The item count of the backup's manifest; none without a readable one.
    virtual void peekItemCount(std::function<void(std::optional<int>)> done) = 0;
    // None when no restore can run now.
    virtual void restore(std::function<void(std::optional<RestoreCounts>)> done) = 0;
    // None on success, else the failure's text.
    virtual void deleteBackup(std::function<void(std::optional<QString>)> done) = 0;

    // Until the program keeps a cloud backup: nothing to restore or delete.
    static std::shared_ptr<SyncCloudBackup> unavailable();
};
