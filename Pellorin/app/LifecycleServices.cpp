// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LifecycleServices.h"

#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/collections/CrawlMembershipRepair.h"

LifecycleServices LifecycleServices::standard()
{
    // The library cannot link the crawler; the program gives the crawl repair
    // the crawler's own address form, so landing pages match as the crawl saw them.
    CrawlMembershipRepair::setURLNormalizer(normalizeCrawlURL);

    LifecycleServices services;
    services.recorder = std::make_shared<EngineChangeRecorder>();
    SyncChangeRecorder::install(services.recorder.get());
    services.objectStore = ObjectStoreService::library();
    services.folderLayout = FolderLayout::library();
    services.libraryLocation = LibraryLocation::library();
    services.searchIndex = SearchIndexService::corlith();
    services.collections = std::make_shared<CollectionService>();
    services.libraryLoader = LibraryLoader::dataLoader();
    services.captureQueue = CaptureQueueRestorer::pipeline();
    services.sync = SyncService::manager();
    services.itemListCache = ItemListCache::fetchCache();
    return services;
}
