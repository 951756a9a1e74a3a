// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncRestoreApplier.h"

#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "platform/core/Log.h"

#include <QCoro/QCoroFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

class SyncBackedApplier final : public BackupItemApplier
{
public:
    explicit SyncBackedApplier(std::shared_ptr<ModelContainer> container)
        : m_applier(std::make_shared<LibrarySyncApplier>(std::move(container)))
    {
        m_applier->setRestoring(true);
    }

    ~SyncBackedApplier() override
    {
        // The restore may end before the index has taken in its last batches:
        // they finish on a worker, not with the main thread waiting for them.
        QThreadPool::globalInstance()->start([applier = std::move(m_applier)] { applier->waitForIndexing(); });
    }

    QCoro::Task<Expected<SyncApplyResult, QString>> applyItem(ItemMeta meta, std::optional<QString> itemFolder) override
    {
        const std::shared_ptr<LibrarySyncApplier> applier = m_applier;
        // The staged folder is moved into the library as it is: the restore
        // wrote down which folders its batch may take before handing them
        // in, so a launch after a crash can find them and put them back.
        auto applying = QtConcurrent::run([applier, meta = std::move(meta), itemFolder] {
            return applier->applyItem(meta, itemFolder);
        });
        co_return co_await applying;
    }

    QCoro::Task<Expected<SyncApplyResult, QString>> applyCrawlManifest(QString relativePath, QString sessionID,
                                                                       QByteArray data) override
    {
        const std::shared_ptr<LibrarySyncApplier> applier = m_applier;
        auto applying = QtConcurrent::run([applier, relativePath, sessionID, data] {
            return applier->applyCrawlManifest(relativePath, sessionID, data);
        });
        co_return co_await applying;
    }

    QCoro::Task<bool> flushPendingChanges() override
    {
        // The files' flushes run on a worker; the store's save comes back to
        // the main thread, which waits free meanwhile.
        const std::shared_ptr<LibrarySyncApplier> applier = m_applier;
        auto flushing = QtConcurrent::run([applier] { return applier->flush(); });
        const Expected<bool, QString> flushed = co_await flushing;
        if (!flushed)
            Log::warning(QStringLiteral("Restore: ") + flushed.error());
        co_return flushed.has_value();
    }

    // Batches hand the interface thread one call each, not two per item,
    // and save their rows from the worker.
    bool appliesBatches() const override { return true; }

    QCoro::Task<BatchResult> applyBatch(QList<BatchItem> items) override
    {
        const std::shared_ptr<LibrarySyncApplier> applier = m_applier;
        QList<LibrarySyncApplier::Incoming> incoming;
        incoming.reserve(items.size());
        for (BatchItem &item : items)
            incoming.append({std::move(item.meta), std::move(item.itemFolder)});
        auto applying = QtConcurrent::run([applier, incoming = std::move(incoming)] { return applier->applyItems(incoming); });
        const LibrarySyncApplier::AppliedBatch applied = co_await applying;
        if (!applied.saved)
            Log::warning(QStringLiteral("Restore: a batch of items could not be made durable"));
        co_return BatchResult{applied.results, applied.saved};
    }

    // The applier guards its own state; the store work of each apply comes
    // to the main thread in short steps, so while one apply waits for it the
    // others do their file work.
    int parallelApplies() const override { return 4; }

    std::optional<ItemMeta> recordOfNewItem(const ItemMeta &meta) const override
    {
        return m_applier->recordOfNewItem(meta);
    }

private:
    std::shared_ptr<LibrarySyncApplier> m_applier;
};

} // namespace

BackupItemApplierFactory SyncRestoreApplier::factory()
{
    return [](const std::shared_ptr<ModelContainer> &container) -> std::unique_ptr<BackupItemApplier> {
        return std::make_unique<SyncBackedApplier>(container);
    };
}
