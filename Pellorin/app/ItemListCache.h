// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

// The item list's fetch cache, bound to a container and warmed so that the
// first list shows quickly. Nothing to warm until the list exists.
class ItemListCache
{
public:
    virtual ~ItemListCache() = default;

    virtual void prewarm(const StoreContainerPtr &) {}
};
