// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramSync.h"

#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/backup/RestoreCounters.h"
#include "Pellorin/itemlist/ItemListFetchCache.h"
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "Pellorin/syncbridge/manager/SyncManager.h"

#include "platform/core/Settings.h"

#include <QGuiApplication>

ProgramSync::ProgramSync()
{
    Settings::shared().registerDefaults({
        {SyncManager::providerKey(), QStringLiteral("off")},
        {SyncManager::folderPathKey(), QString()},
        {QStringLiteral("syncMode"), QStringLiteral("transfer")},
    });

    SyncManagerServices services = SyncManagerServices::standard();
    // One applier per configured engine, on the process-wide library services.
    services.createApplier = [](const QString &, const std::shared_ptr<ModelContainer> &container) {
        auto applier = std::make_shared<LibrarySyncApplier>(container);
        return std::optional<SyncManagerApplier>(
            SyncManagerApplier{applier, [applier] { return applier->drainContentRequests(); }});
    };
    // Library replacements (backup imports, cloud restores) hold mirror passes off.
    services.mirrorPause = MirrorPause{&RestoreCounters::restoreDepth, &RestoreCounters::raise, &RestoreCounters::lower};
    SyncManager::installSharedServices(std::move(services));
    SyncManager &manager = SyncManager::shared();

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [&manager](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            manager.applicationBecameActive();
    });
    // A restored library is offered to the journal again.
    LibraryBackupService::shared()->environment().reseed = [&manager](bool force) { manager.runSeedTask(force); };
    // While sync applies a backlog, the list refreshes less often.
    ItemListFetchCache::shared().setCatchingUpProvider([&manager] { return manager.isCatchingUp(); });
}
