// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SyncManagerEngine.h"
#include "SyncMirrorMaintainer.h"

#include "Pellorin/library/LibraryServices.h"

#include "platform/core/DiskSpace.h"
#include "platform/core/SingleShotTimer.h"
#include "platform/objectstore/ModelContainer.h"

#include "Tarvane/engine/SyncEngineTuning.h"
#include "Tarvane/journal/SyncApplier.h"
#include "Tarvane/journal/SyncClock.h"
#include "Tarvane/transport/SyncTransport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Settings;


// The applier of one configured engine, and its list of items whose content
// must be asked for once a catch-up has finished.
struct SyncManagerApplier {
    std::shared_ptr<SyncApplier> applier;
    std::function<QStringList()> drainContentRequests;
};

// Everything an engine is created with.
struct SyncEngineSetup {
    QString deviceID;
    QString deviceName;
    QString platform;
    std::shared_ptr<SyncTransport> transport;
    std::shared_ptr<SyncApplier> applier;
    QString stateURL;
    QString stagingDirectory;
    SyncEngineTuning tuning;
    std::shared_ptr<SyncClock> clock;
};

// The services the sync manager works with. The program's come from
// standard(); tests replace the clock, the timers and the engine.
struct SyncManagerServices {
    Settings *settings = nullptr;
    // Timers of the main thread (cycles, busy indicator, delayed starts).
    SingleShotTimer::Factory timers = SingleShotTimer::make;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    // This device's identifier; may block, so it is asked off the main thread.
    std::function<std::optional<QString>()> deviceIdentity;
    std::function<QString()> hostName;
    std::function<Expected<std::shared_ptr<SyncManagerEngine>, QString>(const SyncEngineSetup &)> createEngine;
    // The applier for a library; none leaves sync off with an error.
    std::function<std::optional<SyncManagerApplier>(const QString &libraryURL,
        const std::shared_ptr<ModelContainer> &container)>
        createApplier;
    // Hooks the change recorder to the engine (none: unhooks it); a recorded
    // change asks `requestCycle` for a cycle after that many seconds.
    std::function<void(const std::shared_ptr<SyncEngine> &, std::function<void(double)> requestCycle)>
        attachRecorder = [](const auto &, const auto &) {};
    std::function<void(const QString &itemUUID)> recordContentRequest = [](const QString &) {};
    // Reloads the collection tree from disk, then calls back on the main thread.
    std::function<void(std::function<void()> done)> reloadCollections = [](std::function<void()> done) { done(); };
    std::function<void()> replayPendingMigrationRecords = [] {};
    // Makes the mirror maintainer of the configured set-up: the transport,
    // its state file, the staging folder and the library's store; none while
    // no backup can be kept.
    std::function<std::shared_ptr<SyncMirrorMaintainer>(const std::shared_ptr<SyncTransport> &transport,
        const QString &stateFile, const QString &stagingDirectory, const std::shared_ptr<ModelContainer> &container)>
        createMirror;
    MirrorPause mirrorPause = MirrorPause::local();
    // The library the seed walk offers (empty: the process-wide services).
    LibraryServices library;
    // Whether a configuration offers the library to the journal 8 s later
    // (off only in tests that count cycles).
    bool seedOnConfigure = true;
    SyncEngineTuning engineTuning;
    std::shared_ptr<SyncClock> engineClock = SyncClock::system();
    // The drive a path lies on and its free room; asked on the main thread
    // every few seconds while a pull waits for room, so it must be quick.
    std::function<DiskSpace::Drive(const QString &path)> drive = DiskSpace::driveOf;
    double downloadTimeout = 15;

    // The program's services: the shared settings, the device identity, the
    // sync module's engine, the installed change recorder and the shared
    // collection store. The applier is the program's to install.
    static SyncManagerServices standard();
};
