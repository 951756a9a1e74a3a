// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QString>

#include <memory>

// (Re)starts sync for a library. The base starts nothing (for tests of the
// start-up); the program's hands the library to the sync manager.
class SyncService
{
public:
    virtual ~SyncService() = default;

    virtual void start(const QString &, const StoreContainerPtr &) {}

    // The program's: SyncManager::shared().start.
    static std::shared_ptr<SyncService> manager();
};
