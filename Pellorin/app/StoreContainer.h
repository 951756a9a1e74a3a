// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

// The object-store container the windows and services work on. The shell only
// needs to know where it keeps its rows: the store file, or nowhere (memory),
// in which case nothing the user changes outlives the process.
class StoreContainer
{
public:
    virtual ~StoreContainer() = default;

    // The absolute path of the store file; empty for a store held in memory.
    virtual QString storeURL() const = 0;

    bool isInMemory() const { return storeURL().isEmpty(); }
};

using StoreContainerPtr = std::shared_ptr<StoreContainer>;
