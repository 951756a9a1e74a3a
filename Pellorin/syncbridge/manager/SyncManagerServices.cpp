// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncManagerServices.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/SmartCollectionMigration.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"

#include "platform/core/Settings.h"
#include "platform/identity/DeviceIdentity.h"

#include <QSysInfo>

SyncManagerServices SyncManagerServices::standard()
{
    SyncManagerServices services;
    services.settings = &Settings::shared();
    services.deviceIdentity = [] { return DeviceIdentity::current(); };
    services.hostName = [] { return QSysInfo::machineHostName(); };
    services.createEngine = [](const SyncEngineSetup &setup) -> Expected<std::shared_ptr<SyncManagerEngine>, QString> {
        auto engine = SyncEngine::create(setup.deviceID, setup.deviceName, setup.platform, setup.transport,
            setup.applier, setup.stateURL, setup.stagingDirectory, setup.tuning,
            setup.clock ? setup.clock : SyncClock::system());
        if (!engine)
            return unexpected(engine.error().message());
        return std::shared_ptr<SyncManagerEngine>(
            std::make_shared<SyncEngineAdapter>(std::shared_ptr<SyncEngine>(std::move(*engine))));
    };
    services.attachRecorder = [](const std::shared_ptr<SyncEngine> &engine, std::function<void(double)> requestCycle) {
        auto *recorder = dynamic_cast<EngineChangeRecorder *>(&SyncChangeRecorder::shared());
        if (!recorder)
            return;
        if (!engine) {
            recorder->detachEngine();
            return;
        }
        recorder->setCycleScheduler([requestCycle](std::chrono::milliseconds delay) {
            if (requestCycle)
                requestCycle(double(delay.count()) / 1000.0);
        });
        recorder->attachEngine(engine);
    };
    services.recordContentRequest = [](const QString &uuid) { SyncChangeRecorder::shared().recordContentRequest(uuid); };
    services.reloadCollections = [](std::function<void()> done) {
        CollectionManager::shared().reloadCollections(std::move(done));
    };
    services.replayPendingMigrationRecords = [] { SmartCollectionMigration::replayPendingMigrationSyncRecords(); };
    return services;
}
