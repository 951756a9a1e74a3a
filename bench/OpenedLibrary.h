// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A library folder opened as the program opens the one chosen earlier at
// launch: its store loaded (or rebuilt from its folders), the start-up run.

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QThreadPool>

#include <cstdlib>
#include <memory>

inline std::unique_ptr<AppState> openBenchLibrary(const QString &folder)
{
    QThreadPool::globalInstance()->waitForDone();
    QDir().mkpath(folder);
    if (!ObjectStoreService::library()->createModelContainer(folder))
        std::abort();
    Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), folder);
    LibraryManager::shared().restoreLibraryAccess();
    auto state = std::make_unique<AppState>(std::make_unique<AppStateCore>(LifecycleServices::standard()));
    QCoro::waitFor(state->appStateCore().lifecycleManager().initialize());
    QThreadPool::globalInstance()->waitForDone();
    return state;
}
