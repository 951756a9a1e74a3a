// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncService.h"

#include "Pellorin/syncbridge/manager/SyncManager.h"

namespace {

// Passes each start to the manager that SyncManager::shared() returns and holds no state itself,
// so services made separately behave alike.
class ManagerSyncService : public SyncService
{
public:
    void start(const QString &libraryRoot, const StoreContainerPtr &container) override
    {
        SyncManager::shared().start(libraryRoot, container);
    }
};

} // namespace

std::shared_ptr<SyncService> SyncService::manager()
{
    return std::make_shared<ManagerSyncService>();
}
