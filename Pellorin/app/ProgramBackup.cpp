// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramBackup.h"

#include "AppLifecycleManager.h"
#include "AppState.h"
#include "AppStateCore.h"
#include "SyncRestoreApplier.h"

#include "Pellorin/backup/LibraryBackupService.h"

namespace {

// A free function, not a coroutine lambda: parameters are copied into the coroutine frame, whereas
// captures would last only as long as the lambda object.
QCoro::Task<> clearStore(AppLifecycleManager *lifecycle, StoreContainerPtr container)
{
    co_await lifecycle->clearExistingData(container);
}

QCoro::Task<> reloadLibrary(AppStateCore *core, QString libraryRoot)
{
    co_await core->reloadLibraryData(libraryRoot);
}

} // namespace

void ProgramBackup::install(LibraryBackupService &service)
{
    service.environment().applierFactory = SyncRestoreApplier::factory();
    // The store is looked up when the service calls this, so installing needs no open library.
    service.environment().storeControl = [](AppState &state) -> std::optional<LibraryStoreControl> {
        AppStateCore *core = &state.appStateCore();
        AppLifecycleManager *lifecycle = &core->lifecycleManager();
        StoreContainerPtr container = lifecycle->modelContainer();
        if (!container)
            return std::nullopt;
        // The callbacks hold plain pointers to the core and its lifecycle manager, which must
        // outlive them. The container is the one open now.
        return LibraryStoreControl{
            container,
            [lifecycle, container] { return clearStore(lifecycle, container); },
            [core](QString libraryRoot) { return reloadLibrary(core, std::move(libraryRoot)); },
        };
    };
}
