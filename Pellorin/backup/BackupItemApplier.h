// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/ItemMeta.h"
#include "Tarvane/journal/SyncResults.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QList>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ModelContainer;

// Brings one item or crawl manifest of a restore into the library the way a
// change from another device is brought in: the newer copy wins, and nothing
// it writes is recorded for sync. One applier serves one restore. Called on
// the main thread; each apply may do its file work elsewhere and returns there.
class BackupItemApplier
{
public:
    virtual ~BackupItemApplier() = default;

    // `itemFolder` holds the item's files (none: metadata only). The error
    // names what could not be applied.
    virtual QCoro::Task<Expected<SyncApplyResult, QString>> applyItem(ItemMeta meta,
                                                                      std::optional<QString> itemFolder) = 0;
    // A crawl.json for the crawl folder at `relativePath` below Archiv.
    virtual QCoro::Task<Expected<SyncApplyResult, QString>> applyCrawlManifest(QString relativePath, QString sessionID,
                                                                               QByteArray data) = 0;
    // Makes what the applies wrote durable, saves what they changed in the
    // store and hands their search-index work over as one batch; what may
    // take long runs off the main thread. False when the files or the store
    // could not be made durable.
    virtual QCoro::Task<bool> flushPendingChanges() = 0;
    // How many applies of different items may be under way at once; the
    // restore never hands in two copies of one item side by side.
    virtual int parallelApplies() const { return 1; }
    // The record this applier writes into the folder of an item the library
    // does not hold yet, arriving with `meta`; nothing when it cannot tell
    // ahead. A restore unpacks records in that form, so such a folder is
    // placed as it is, its record not written a second time. Any thread.
    virtual std::optional<ItemMeta> recordOfNewItem(const ItemMeta &) const { return std::nullopt; }

    // A whole batch at once (never two copies of one item in it), made
    // durable before it returns: an applier that can takes this instead of
    // `applyItem` and `flushPendingChanges`.
    struct BatchItem {
        ItemMeta meta;
        std::optional<QString> itemFolder;
    };
    struct BatchResult {
        QList<Expected<SyncApplyResult, QString>> results; // in the order handed in
        bool durable = true;
    };
    virtual bool appliesBatches() const { return false; }
    virtual QCoro::Task<BatchResult> applyBatch(QList<BatchItem> items)
    {
        BatchResult batch;
        for (BatchItem &item : items)
            batch.results.append(co_await applyItem(std::move(item.meta), std::move(item.itemFolder)));
        batch.durable = co_await flushPendingChanges();
        co_return batch;
    }
};

using BackupItemApplierFactory =
    std::function<std::unique_ptr<BackupItemApplier>(const std::shared_ptr<ModelContainer> &container)>;
