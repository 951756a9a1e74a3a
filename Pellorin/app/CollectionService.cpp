// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionService.h"

#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionMembershipRepair.h"
#include "Pellorin/library/collections/CollectionValidator.h"
#include "Pellorin/library/collections/CrawlMembershipRepair.h"
#include "Pellorin/library/collections/SmartCollectionMigration.h"

#include <QCoro/QCoroFuture>
#include <QPromise>

#include <memory>

namespace {

// A future that the callback-style repairs finish when their last step has run.
struct Completion {
    // Shared because the callback keeps its own copy and may run after this struct is gone; a
    // QPromise itself cannot be copied into a std::function.
    std::shared_ptr<QPromise<void>> promise = std::make_shared<QPromise<void>>();
    // Must stay declared after promise, which initialises it.
    QFuture<void> future = promise->future();
    Completion() { promise->start(); }
    std::function<void()> finisher() const
    {
        return [promise = promise] { promise->finish(); };
    }
};

} // namespace

void CollectionService::setLibraryURL(const std::optional<QString> &root)
{
    CollectionManager::shared().setLibraryURL(root);
}

void CollectionService::initializeCollectionsDirectory()
{
    CollectionManager::shared().initializeCollectionsDirectory();
}

void CollectionService::cleanupInvalidCollections(const QString &libraryRoot, const StoreContainerPtr &container)
{
    if (container)
        CollectionValidator::shared().cleanupInvalidCollections(libraryRoot, container->mainContext());
}

// The validation runs to its end without suspending; co_return is what makes this a coroutine.
// Parameters are taken by value, as a reference could dangle once a coroutine suspends.
QCoro::Task<> CollectionService::validateCollections(QString libraryRoot, StoreContainerPtr container)
{
    if (container)
        CollectionValidator::shared().validateCollections(libraryRoot, container->mainContext());
    co_return;
}

QCoro::Task<> CollectionService::runCrawlMembershipRepair(StoreContainerPtr container)
{
    if (!container)
        co_return;
    Completion completion;
    const auto finish = completion.finisher();
    // The callback's number is dropped; the caller learns only that the repair is over. If finish
    // runs before the await, the future is already finished and the wait ends at once.
    CrawlMembershipRepair::run(container, [finish](int) { finish(); });
    co_await completion.future;
}

void CollectionService::migrateSmartCollections(const StoreContainerPtr &container)
{
    if (container)
        SmartCollectionMigration::migrateSmartCollections(container->mainContext());
}

QCoro::Task<> CollectionService::runCollectionMembershipRepair(StoreContainerPtr container)
{
    // Without a store no repair is started, and awaiting a completion that no callback finishes
    // would hang.
    if (!container)
        co_return;
    Completion completion;
    const auto finish = completion.finisher();
    // The counts, or their absence, are ignored, so a repair that reports none still ends the wait
    // and lets the caller go on.
    CollectionMembershipRepair::run(container, CollectionManager::shared(), SyncChangeRecorder::shared(),
                                    [finish](std::optional<CollectionMembershipRepair::Counts>) { finish(); });
    co_await completion.future;
}

void CollectionService::removeLegacyInboxCollection(const StoreContainerPtr &container)
{
    if (container)
        CollectionManager::shared().removeLegacyInboxCollection(container->mainContext());
}
