// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LifecycleServices.h"

LifecycleServices LifecycleServices::standard()
{
    LifecycleServices services;
    services.objectStore = ObjectStoreService::library();
    services.folderLayout = FolderLayout::library();
    services.libraryLocation = LibraryLocation::library();
    services.searchIndex = SearchIndexService::corlith();
    services.collections = std::make_shared<CollectionService>();
    services.libraryLoader = std::make_shared<LibraryLoader>();
    services.captureQueue = CaptureQueueRestorer::pipeline();
    services.sync = std::make_shared<SyncService>();
    services.itemListCache = ItemListCache::fetchCache();
    return services;
}
