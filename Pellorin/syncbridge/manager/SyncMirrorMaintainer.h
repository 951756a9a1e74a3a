// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include "Tarvane/journal/HLCClock.h"
#include "Tarvane/transport/RemotePath.h"
#include "Tarvane/transport/SyncTransport.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What a mirror pass came to.
struct MirrorPassOutcome {
    enum class Kind { completed, blocked, skipped };
    Kind kind = Kind::skipped;
    QString blockingDeviceID; // blocked: the device that writes the backup
    std::optional<QString> blockingDeviceName;
};

// The restorable copy of the library that the backup mode keeps beside the
// journal, as the sync manager drives it. The backup lives in a module of
// its own; the program fills this in, tests fake it. Every call may block
// on the shared folder: the manager makes them off the main thread.
//
// The maintainer shares the engine's staging folder: the names it stages
// under begin with "mirror-", which the engine's sweep never takes, and the
// engine's own prefixes are never the maintainer's.
class SyncMirrorMaintainer {
public:
    using Progress = std::function<void(const QString &text)>;

    virtual ~SyncMirrorMaintainer() = default;

    // One pass, unless the maintainer finds nothing to do.
    virtual MirrorPassOutcome update(bool libraryChanged, const std::optional<HLCClockState> &journalClock,
        bool force, const Progress &progress)
        = 0;
    // Restores the library from the backup; the text the settings show.
    virtual QString restore(const Progress &progress) = 0;
    virtual Expected<bool, QString> deleteBackup() = 0;
    // This device writes the backup from its next pass on.
    virtual void claimWriter() = 0;
    virtual void requestFullPass() = 0;

    virtual QString stagingDirectory() const = 0;
    virtual RemotePath backupPath() const = 0;
    virtual std::shared_ptr<SyncTransport> transport() const = 0;
};

// The process's library replacements (backup imports, cloud restores) hold
// mirror passes off while they run. The counters belong to the backup; the
// program hands them in.
struct MirrorPause {
    std::function<int()> depth;
    std::function<void()> raise;
    // Lowers the depth (never below 0), counting a release when it reaches 0.
    std::function<void()> lower;

    // Counters of this process alone, until the backup's are handed in.
    static MirrorPause local();
};
