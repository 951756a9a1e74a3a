// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CaptureQueueRestorer.h"
#include "CollectionService.h"
#include "FolderLayout.h"
#include "ItemListCache.h"
#include "LibraryLoader.h"
#include "LibraryLocation.h"
#include "ObjectStoreService.h"
#include "SearchIndexService.h"
#include "SyncService.h"

#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"

#include <memory>

// The services the start-up sequence brings into service, handed to the
// lifecycle manager so that each can be replaced (tests, later services).
struct LifecycleServices {
    std::shared_ptr<ObjectStoreService> objectStore;
    std::shared_ptr<FolderLayout> folderLayout;
    std::shared_ptr<LibraryLocation> libraryLocation;
    std::shared_ptr<SearchIndexService> searchIndex;
    std::shared_ptr<CollectionService> collections;
    std::shared_ptr<LibraryLoader> libraryLoader;
    std::shared_ptr<CaptureQueueRestorer> captureQueue;
    std::shared_ptr<SyncService> sync;
    std::shared_ptr<ItemListCache> itemListCache;
    // The process's recorder of local changes, installed as the shared one;
    // it records nothing until the sync set-up attaches an engine to it.
    std::shared_ptr<EngineChangeRecorder> recorder;

    // The services of the program.
    static LifecycleServices standard();
};
