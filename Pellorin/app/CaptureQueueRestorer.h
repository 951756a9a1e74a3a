// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

// Queues again the captures that were pending when the application last ended
// (<library>/Database/capture-queue.json). Nothing to restore without a pipeline.
class CaptureQueueRestorer
{
public:
    virtual ~CaptureQueueRestorer() = default;

    virtual void restorePersistedQueue(const StoreContainerPtr &) {}
};
