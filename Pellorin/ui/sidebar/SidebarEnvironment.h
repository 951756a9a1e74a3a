// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/operations/ItemOperationError.h"

#include "platform/core/Expected.h"
#include "platform/core/SingleShotTimer.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppState;
class ArchivFolderOperations;
class CollectionManager;
class Item;
class ModelContainer;
class Settings;
class SyncChangeRecorder;

// What the sidebar uses of the application: the library, the store, the
// folder and item operations (which join the undo history), the collection
// store and the item list's back label. The program fills it from AppState.
struct SidebarEnvironment {
    std::function<std::optional<QString>()> libraryRoot;
    std::function<bool()> isInitialized;
    std::function<std::shared_ptr<ModelContainer>()> container;
    std::function<ArchivFolderOperations()> folderOperations;
    std::function<Expected<bool, ItemOperationError>(const std::vector<std::shared_ptr<Item>> &, const QString &)>
        moveItems;
    std::function<QString()> backTargetDescription;
    std::function<void(const QString &)> setBackTargetDescription;
    CollectionManager *collections = nullptr; // the shared store when unset
    SyncChangeRecorder *recorder = nullptr;   // the shared recorder when unset
    Settings *settings = nullptr;             // the shared settings when unset
    SingleShotTimer::Factory timers = &SingleShotTimer::make;

    static SidebarEnvironment fromAppState(AppState &appState);
};
