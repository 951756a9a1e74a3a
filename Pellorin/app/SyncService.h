// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QString>

// (Re)starts sync for a library. Without sync set up there is nothing to start.
class SyncService
{
public:
    virtual ~SyncService() = default;

    virtual void start(const QString &, const StoreContainerPtr &) {}
};
