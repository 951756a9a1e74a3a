// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListPipelineActor.h"

#include "Pellorin/library/model/Item.h"

#include "platform/core/Log.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QThread>

#include <cxxabi.h>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace {

QString typeName(const std::type_info &type)
{
    int status = 0;
    // Returns a buffer from malloc that the caller must release with free, or null on failure. The
    // mangled name then serves instead, and free accepts the null.
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name;
}

// What the store's or the query's code raised, in one line: the label, the
// exception's type and its reason.
void reportException(const QString &label, const QString &name, const QString &reason)
{
    Log::warning(QStringLiteral("%1: caught exception %2: %3")
                     .arg(label, name, reason.isEmpty() ? QStringLiteral("no reason") : reason));
}

} // namespace

// Lives on the actor's thread with the context made there.
class ItemListPipelineActor::Worker : public QObject
{
public:
    Worker(Corlith::SearchIndexManager &searchIndex, ItemListQueryCore::ReadMode readMode)
        : m_searchIndex(searchIndex)
        , m_readMode(readMode)
    {
    }

    void open(ModelContainer &container)
    {
        // Runs on the worker's thread, so the context is made where it will be used. If this
        // fails, m_context stays null: query() then returns an empty result and warm() does
        // nothing.
        auto context = container.makeContext();
        if (context)
            m_context = std::move(*context);
        else
            Log::warning(QStringLiteral("ItemListPipelineActor: no store context: ") + context.error().message());
    }

    ItemListQueryCore::Result query(const ItemListRequest &request)
    {
        if (!m_context)
            return {};
        const QString label = QStringLiteral("ItemListPipelineActor.rows");
        try {
            return ItemListQueryCore::run(*m_context, request, m_searchIndex, m_readMode);
        } catch (const std::exception &e) {
            // typeid on the reference gives the type actually thrown, not std::exception.
            reportException(label, typeName(typeid(e)), QString::fromUtf8(e.what()));
        } catch (...) {
            // Something not derived from std::exception carries no message to read, so only its
            // type is reported; the runtime may give null even for that.
            const std::type_info *type = abi::__cxa_current_exception_type();
            reportException(label, type ? typeName(*type) : QStringLiteral("unknown"), QString());
        }
        // Reached only after a catch. The same context serves the next query, so whatever the
        // failed one left pending is dropped first.
        m_context->rollback();
        return {};
    }

    QHash<QString, QString> snippets(const QString &searchText, const QStringList &itemUuids)
    {
        // Uses the search index alone, so it works even when no context could be opened.
        return ItemListQueryCore::pageSnippets(searchText, itemUuids, m_searchIndex);
    }

    void warm()
    {
        if (!m_context)
            return;
        try {
            FetchDescriptor<Item> one;
            one.limit = 1;
            (void)m_context->fetch(one);
        } catch (...) {
            // Warming is only a head start, so a failure here is not reported and just leaves the
            // context ready for the next call.
            m_context->rollback();
        }
    }

private:
    Corlith::SearchIndexManager &m_searchIndex;
    ItemListQueryCore::ReadMode m_readMode;
    std::unique_ptr<ModelContext> m_context;
};

ItemListPipelineActor::ItemListPipelineActor(const std::shared_ptr<ModelContainer> &container,
                                             Corlith::SearchIndexManager &searchIndex,
                                             ItemListQueryCore::ReadMode readMode, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_thread(new QThread)
    , m_worker(new Worker(searchIndex, readMode))
{
    m_thread->setObjectName(QStringLiteral("ItemListPipeline"));
    // Needs a worker without a parent, as Qt does not move a child object by itself. From here on,
    // calls queued to the worker run on the new thread.
    m_worker->moveToThread(m_thread);
    // The worker, and the context with it, go on the thread that used them.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
    // Waited for, so the container is certainly alive while the context is made.
    ModelContainer *raw = m_container.get();
    Worker *worker = m_worker;
    // The thread must already be started: a blocking call to a thread with no running event loop
    // would never return.
    QMetaObject::invokeMethod(m_worker, [worker, raw] { worker->open(*raw); }, Qt::BlockingQueuedConnection);
}

ItemListPipelineActor::~ItemListPipelineActor()
{
    m_pending.clear();
    m_pendingSnippets.clear();
    // Calls the thread still reaches before it stops see their flag and skip the query, so the
    // wait below lasts little longer than the one already running.
    for (const auto &flag : std::as_const(m_cancelled))
        flag->store(true);
    m_thread->quit();
    // A QThread must not be destroyed while it runs. The worker is deleted as the thread finishes,
    // so only the thread object is left to free.
    m_thread->wait();
    delete m_thread;
}

quint64 ItemListPipelineActor::rows(const ItemListRequest &request, Completion done)
{
    const quint64 ticket = m_nextTicket++;
    // The hashes have no lock and are touched only on this object's thread, so rows(), cancel()
    // and snippets() must be called there. The worker shares just the atomic flag, through its own
    // pointer.
    m_pending.insert(ticket, std::move(done));
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_cancelled.insert(ticket, cancelled);
    Worker *worker = m_worker;
    // The actor outlives the thread (its destructor waits), so posting back to it is safe.
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker, ticket, request, cancelled] {
            ItemListQueryCore::Result result;
            if (!cancelled->load())
                result = worker->query(request);
            // Posted even for a skipped query; deliver() then finds no completion and drops the
            // empty result.
            QMetaObject::invokeMethod(
                this, [this, ticket, result = std::move(result)]() mutable { deliver(ticket, std::move(result)); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return ticket;
}

void ItemListPipelineActor::cancel(quint64 ticket)
{
    // An unknown or already delivered ticket yields a null pointer and the call changes nothing.
    // For a query already running the flag comes too late, and removing the completion is what
    // silences it.
    if (const auto flag = m_cancelled.take(ticket))
        flag->store(true);
    m_pending.remove(ticket);
}

void ItemListPipelineActor::snippets(const QString &searchText, const QStringList &itemUuids, SnippetCompletion done)
{
    // Shares the counter with rows(), but the ticket is not handed out, so a snippet request
    // cannot be cancelled and does not show in pendingCount().
    const quint64 ticket = m_nextTicket++;
    m_pendingSnippets.insert(ticket, std::move(done));
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker, ticket, searchText, itemUuids] {
            QHash<QString, QString> found = worker->snippets(searchText, itemUuids);
            QMetaObject::invokeMethod(
                this,
                [this, ticket, found = std::move(found)]() mutable {
                    // Found empty once the destructor has cleared the pending requests.
                    if (SnippetCompletion done = m_pendingSnippets.take(ticket))
                        done(std::move(found));
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ItemListPipelineActor::warm()
{
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(m_worker, [worker] { worker->warm(); }, Qt::QueuedConnection);
}

void ItemListPipelineActor::deliver(quint64 ticket, ItemListQueryCore::Result result)
{
    // Both entries are gone before the completion runs, so it may call rows() or cancel() itself
    // and pendingCount() no longer includes this query.
    m_cancelled.remove(ticket);
    Completion done = m_pending.take(ticket);
    if (!done)
        return;
    // Cancelled queries have returned above and are not counted; one that threw is, with its empty
    // result.
    ++m_completed;
    done(std::move(result));
}
