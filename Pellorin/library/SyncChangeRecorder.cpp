// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncChangeRecorder.h"

#include <atomic>

namespace {

class NoSyncRecorder final : public SyncChangeRecorder
{
public:
    void recordItemUpsert(const ItemMeta &, const std::optional<QString> &, bool) override {}
    void recordItemDeletion(const QString &) override {}
};

NoSyncRecorder noRecorder;
std::atomic<SyncChangeRecorder *> installed{nullptr};

} // namespace

SyncChangeRecorder &SyncChangeRecorder::shared()
{
    SyncChangeRecorder *recorder = installed.load();
    return recorder ? *recorder : noRecorder;
}

void SyncChangeRecorder::install(SyncChangeRecorder *recorder)
{
    installed.store(recorder);
}
