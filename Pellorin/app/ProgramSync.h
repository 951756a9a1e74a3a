// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/backup/mirror/MirrorMaintainer.h"

#include <QObject>

#include <memory>

class SyncMirrorMaintainer;
class SyncQuitGuard;

// Sync in the running program: the sync manager's services and settings
// defaults, the application's activation, and the item list's catch-up
// pacing. Made once, before the start-up sequence starts sync.
class ProgramSync : public QObject
{
    Q_OBJECT
public:
    ProgramSync();
    // Stops sync as the program ends. A quit while sync works waited for
    // its threads already, in the application's own loop.
    ~ProgramSync() override;

    // The program's set-up of the cloud backup the sync manager asks for:
    // its state file and staging folder (for a library, those
    // `SyncManager::mirrorStateFile` and `SyncManager::stagingFolder` name),
    // sync's applier for its restores and this device's identity.
    static MirrorMaintainer::Environment mirrorEnvironment(std::shared_ptr<SyncTransport> transport,
                                                           const QString &stateFile, const QString &stagingDirectory,
                                                           std::shared_ptr<ModelContainer> container);
    // The cloud backup the sync manager drives, kept by `environment`'s maintainer.
    static std::shared_ptr<SyncMirrorMaintainer> mirror(MirrorMaintainer::Environment environment);

private:
    std::unique_ptr<SyncQuitGuard> m_quitGuard;
};
