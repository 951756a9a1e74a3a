// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"

#include "Tarvane/journal/SyncClock.h"
#include "Tarvane/journal/SyncState.h"

#include <QString>

// The engine's local state on disk: what it finds at start, what it keeps of
// a state it cannot use, the leftovers of an engine that stopped half way,
// and the content mark floors.
class LocalStateStore {
public:
    struct Loaded {
        SyncState state;
        bool wasLegacy = false;
        // The file decoded and belongs to this device: its outbox tells
        // which staged payloads are still wanted.
        bool usable = false;
        // A file is there that the engine will not use.
        bool unusableFileExists = false;
        // Records logged after the file's last whole write were added to
        // `state`; writing it whole folds them in.
        bool replayedLog = false;
    };

    // Reads the state file at `stateURL` and the records logged after it; a
    // missing, unreadable or foreign one gives a fresh state for `deviceID`
    // (with a warning for the last two).
    static Loaded load(const QString &deviceID, const QString &stateURL);

    // Moves a state file the engine will not use out of the way as
    // "<name>.unused-<UTC time>", so that the first save does not destroy
    // what someone may still want to look at or recover.
    static void setAside(const QString &stateURL, const QDateTime &now);

    // Removes what an engine that stopped half way left in its staging
    // folder: its own temporary files, and payload archives no outbox entry
    // names any more. Nothing else in the folder is touched.
    static void sweepLeftovers(const QString &stagingDirectory, const SyncState &state);

    explicit LocalStateStore(EngineContext &context)
        : m_context(context)
    {
    }

    // A later date raises the subject's floor; an equal or earlier one does
    // not. The caller saves.
    void raiseContentMarkFloor(const QString &subjectID, const QDateTime &date);
    // Whether `op` is newer than its subject's floor (always, without one).
    bool isAboveContentMarkFloor(const SyncOp &op) const;

private:
    EngineContext &m_context;
};
