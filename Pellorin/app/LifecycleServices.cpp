// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LifecycleServices.h"

#include "PlainFolderLayout.h"
#include "SQLiteFileSearchIndex.h"
#include "SQLiteFileStore.h"
#include "StoredPathLibraryLocation.h"

LifecycleServices LifecycleServices::standard(Settings &settings)
{
    LifecycleServices services;
    services.objectStore = std::make_shared<SQLiteFileStore>();
    services.folderLayout = std::make_shared<PlainFolderLayout>();
    services.libraryLocation = std::make_shared<StoredPathLibraryLocation>(*services.folderLayout, settings);
    services.searchIndex = std::make_shared<SQLiteFileSearchIndex>();
    services.collections = std::make_shared<CollectionService>();
    services.libraryLoader = std::make_shared<LibraryLoader>();
    services.captureQueue = std::make_shared<CaptureQueueRestorer>();
    services.sync = std::make_shared<SyncService>();
    services.itemListCache = std::make_shared<ItemListCache>();
    return services;
}
