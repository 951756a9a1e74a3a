// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureQueueRestorer.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "platform/core/Log.h"

namespace {

class SharedPipelineQueue : public CaptureQueueRestorer
{
public:
    void restorePersistedQueue(const StoreContainerPtr &container) override
    {
        if (!container)
            return;
        CapturePipeline &pipeline = CapturePipeline::shared();
        const qsizetype before = pipeline.queueEntries().size();
        pipeline.restorePersistedQueue(container->mainContext());
        // Captures that start again on their own, without a word, look like
        // pages fetched for no reason; the count says where they come from.
        const qsizetype restored = pipeline.queueEntries().size() - before;
        if (restored > 0)
            Log::success(QStringLiteral("Restored %1 pending capture(s) from the last session").arg(restored));
    }
};

} // namespace

std::shared_ptr<CaptureQueueRestorer> CaptureQueueRestorer::pipeline()
{
    return std::make_shared<SharedPipelineQueue>();
}
