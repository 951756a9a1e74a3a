// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncManagerServices.h"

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
    return services;
}
