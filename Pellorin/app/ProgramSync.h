// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/backup/mirror/MirrorMaintainer.h"

#include <QObject>

#include <memory>

class SyncMirrorMaintainer;

// Sync in the running program: the sync manager's services and settings
// defaults, the application's activation, and the item list's catch-up
// pacing. Made once, before the start-up sequence starts sync.
class ProgramSync : public QObject
{
    Q_OBJECT
public:
    ProgramSync();
    // Stops sync as the program ends, letting its threads end for a few seconds.
    ~ProgramSync() override;

    // The program's set-up of a mirror for a library and a sync state key:
    // the state file "mirror-state-<key>.json" and the staging folder
    // "sync-outbox" (the one the sync engine stages in), both in the
    // library's Database folder, and sync's applier for its restores. The
    // device identity is the caller's to fill in.
    static MirrorMaintainer::Environment mirrorEnvironment(std::shared_ptr<SyncTransport> transport,
                                                           const QString &stateKey, const QString &libraryRoot,
                                                           std::shared_ptr<ModelContainer> container);
    // The cloud backup the sync manager drives, kept by `environment`'s maintainer.
    static std::shared_ptr<SyncMirrorMaintainer> mirror(MirrorMaintainer::Environment environment);
};
