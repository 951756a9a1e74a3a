// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QString>

// (Re)starts sync for a library. The program has no sync engine yet, so the
// default starts nothing.
class SyncService
{
public:
    virtual ~SyncService() = default;

    virtual void start(const QString &, const StoreContainerPtr &) {}
};
