// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/objectstore/ModelContainer.h"

#include <QString>

#include <memory>

// The object-store container every window and service works on.
using StoreContainerPtr = std::shared_ptr<ModelContainer>;

// The store file of a container; empty for a store held in memory, whose
// rows do not outlive the process.
inline QString storeFilePath(const ModelContainer &container)
{
    return container.configuration().isStoredInMemoryOnly ? QString() : container.configuration().path;
}
