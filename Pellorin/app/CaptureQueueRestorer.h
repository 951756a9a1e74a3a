// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <memory>

// Queues again the captures that were pending when the application last ended
// (<library>/Database/capture-queue.json).
class CaptureQueueRestorer
{
public:
    // The queue of the shared capture pipeline, restored into the container's main context.
    static std::shared_ptr<CaptureQueueRestorer> pipeline();

    virtual ~CaptureQueueRestorer() = default;

    virtual void restorePersistedQueue(const StoreContainerPtr &container) = 0;
};
