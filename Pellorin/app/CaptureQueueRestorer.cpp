// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureQueueRestorer.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"

namespace {

class SharedPipelineQueue : public CaptureQueueRestorer
{
public:
    void restorePersistedQueue(const StoreContainerPtr &container) override
    {
        if (container)
            CapturePipeline::shared().restorePersistedQueue(container->mainContext());
    }
};

} // namespace

std::shared_ptr<CaptureQueueRestorer> CaptureQueueRestorer::pipeline()
{
    return std::make_shared<SharedPipelineQueue>();
}
