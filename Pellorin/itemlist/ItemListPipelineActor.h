// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/itemlist/ItemListRequest.h"

#include <QHash>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class ModelContainer;
class QThread;

namespace Corlith {
class SearchIndexManager;
}

// Runs the item list's full queries off the main thread: one thread of its
// own with one store context of its own on the library's container, so the
// queries run one after another. Stored items never leave that thread; only
// the row values come back, to the thread that owns this object.
class ItemListPipelineActor : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(ItemListQueryCore::Result)>;
    using SnippetCompletion = std::function<void(QHash<QString, QString>)>;

    // Opens the context on the new thread before returning.
    ItemListPipelineActor(const std::shared_ptr<ModelContainer> &container,
                          Corlith::SearchIndexManager &searchIndex,
                          ItemListQueryCore::ReadMode readMode = ItemListQueryCore::ReadMode::automatic,
                          QObject *parent = nullptr);
    // Lets a running query finish (its result is dropped), then stops the thread.
    ~ItemListPipelineActor() override;

    const std::shared_ptr<ModelContainer> &modelContainer() const { return m_container; }

    // Queued behind the earlier calls. `done` runs on this object's thread. A
    // query that throws is reported with the label "ItemListPipelineActor.rows",
    // the context is rolled back, and `done` gets no rows. Returns the
    // query's ticket, for cancel.
    quint64 rows(const ItemListRequest &request, Completion done);
    // A query not yet started is skipped; a running one finishes. Either
    // way its `done` never runs.
    void cancel(quint64 ticket);
    // The page-text snippets of these items for a search
    // (ItemListQueryCore::pageSnippets), queued behind the earlier calls;
    // `done` runs on this object's thread.
    void snippets(const QString &searchText, const QStringList &itemUuids, SnippetCompletion done);
    // One item fetched on the actor's context and dropped: opens the store's
    // pages for this connection before the first real query.
    void warm();

    // Queries handed in whose result has not come back yet.
    int pendingCount() const { return int(m_pending.size()); }
    // Results that came back.
    int completedCount() const { return m_completed; }

private:
    class Worker;

    void deliver(quint64 ticket, ItemListQueryCore::Result result);

    std::shared_ptr<ModelContainer> m_container;
    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr;
    QHash<quint64, Completion> m_pending;
    // Read by the worker before it starts a query.
    QHash<quint64, std::shared_ptr<std::atomic_bool>> m_cancelled;
    QHash<quint64, SnippetCompletion> m_pendingSnippets;
    quint64 m_nextTicket = 1;
    int m_completed = 0;
};
