// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureRun.h"

#include "Pellorin/capture/pipeline/CaptureItemCreation.h"
#include "Pellorin/capture/pipeline/CaptureOutput.h"
#include "Pellorin/capture/pipeline/CaptureQueue.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/WebURL.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorosignal.h>

namespace {

const QString collectionsMarker = QStringLiteral("/Collections/");

QString storeClosed()
{
    return QStringLiteral("The library store was closed during the capture");
}

} // namespace

QString CaptureRun::physicalFolderFor(const QString &entry, const std::optional<QString> &libraryRoot)
{
    if (!entry.startsWith(QLatin1Char('/')))
        return entry;
    const QString path = QDir::cleanPath(entry);
    if (libraryRoot) {
        const QString archiv = QDir::cleanPath(*libraryRoot) + QStringLiteral("/Archiv");
        if (path == archiv)
            return QStringLiteral("Inbox");
        if (path.startsWith(archiv + QLatin1Char('/')))
            return path.mid(archiv.size() + 1);
    }
    // A folder of another library place (moved, or from another machine):
    // the nearest sensible home is a folder of that name at the top.
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QStringLiteral("Inbox") : name;
}

CaptureRun::CaptureRun(CaptureQueue &queue, CaptureItemCreation &items, CaptureOutput &output, FileStructureManager &layout)
    : m_queue(queue)
    , m_items(items)
    , m_output(output)
    , m_layout(layout)
{
}

QCoro::Task<void> CaptureRun::runInTurn(std::shared_ptr<CaptureTask> task, std::shared_ptr<CaptureTask> predecessor,
    CaptureRequest request, QString id, QPointer<ModelContext> context)
{
    // The body starts after enqueue has returned, as a task of its own.
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await qCoro(&turn, &QTimer::timeout);
    if (predecessor && !predecessor->isFinished())
        co_await qCoro(predecessor.get(), &CaptureTask::finished);
    predecessor.reset();
    if (task->isCancelled()) {
        task->finish(unexpected(CaptureRunError::cancellation()));
        co_return;
    }
    // Named before it is awaited: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<CaptureTask::Result> running = process(request, id, context, task);
    auto result = co_await std::move(running);
    task->finish(std::move(result));
}

QCoro::Task<QUrl> CaptureRun::resolveRedirect(QUrl url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_redirectTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The coroutine resumes inside the reply's finished() signal, where the
    // reply must not be deleted (a timeout's abort still touches it after
    // emitting): it goes at the next turn of the event loop instead.
    const auto later = [](QNetworkReply *r) { r->deleteLater(); };
    std::unique_ptr<QNetworkReply, decltype(later)> reply(m_network.head(request), later);
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return url; // no answer at all: no network, timeout, refused
    // Redirects are followed, so the answer's own address is where the page lives.
    QUrl resolved = reply->url();
    // A redirect left unfollowed (too many, or to a less safe scheme) still names its target.
    const QByteArray location = reply->rawHeader("Location");
    if (!location.isEmpty()) {
        const QUrl target = reply->url().resolved(QUrl(QString::fromUtf8(location)));
        if (target.isValid())
            resolved = target;
    }
    if (!WebURL::isWebURL(resolved))
        co_return url;
    co_return resolved;
}

CaptureTask::Result CaptureRun::endRun(const QString &id, CaptureRunError error)
{
    m_queue.setActiveStatus(id, CaptureStatus::failure(error.errorDescription()));
    if (error.captureError() && error.captureError()->kind() == CaptureError::duplicateURL)
        m_queue.setEntryState(id, CaptureQueueEntryState::makeDuplicate(error.captureError()->existingTitle()));
    else
        m_queue.setEntryState(id, CaptureQueueEntryState::makeFailed(error.errorDescription(), error.isConsentWall()));
    m_queue.dropActiveCapture(id);
    return unexpected(std::move(error));
}

void CaptureRun::discardNewItem(const std::shared_ptr<Item> &item, const QString &folder, ModelContext *context,
    const QStringList &smartCollectionIDs)
{
    // A half-made item must not reach the store through some later save.
    if (context) {
        for (const QString &collection : item->collections())
            CollectionManager::shared().removeItem(item->uuid(), collection, false);
        if (!smartCollectionIDs.isEmpty()) {
            if (auto smart = context->fetch(FetchDescriptor<SmartCollection> {})) {
                for (const auto &collection : *smart) {
                    QStringList members = collection->explicitItems();
                    if (members.removeAll(item->uuid()) > 0)
                        collection->setExplicitItems(members);
                }
            }
        }
        context->remove(item);
    }
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

QCoro::Task<CaptureTask::Result> CaptureRun::process(
    CaptureRequest request, QString id, QPointer<ModelContext> context, std::shared_ptr<CaptureTask> task)
{
    const CaptureOptions options = request.options;
    m_queue.startActiveCapture(id, request.url);
    m_queue.setEntryState(id, CaptureQueueEntryState::makeRunning(CaptureStatus::starting));
    m_queue.updateStatus(id, CaptureStatus::checkingDuplicates);

    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<QUrl> lookup = resolveRedirect(request.url);
    const QUrl resolvedURL = co_await std::move(lookup);
    if (!context)
        co_return endRun(id, CaptureRunError::failure(storeClosed()));

    auto existing = CaptureItemCreation::existingItem(resolvedURL, *context);
    if (!existing)
        co_return endRun(id, CaptureRunError::failure(existing.error().message()));
    const bool duplicatesAllowed = Settings::shared().boolValue(QStringLiteral("saveDuplicatesWithoutAsking"));
    if (*existing && !request.allowDuplicate && !duplicatesAllowed && !request.replaceItemUUID)
        co_return endRun(id, CaptureError::duplicate((*existing)->title(), (*existing)->uuid()));

    m_queue.updateStatus(id, CaptureStatus::capturingContent);
    if (!m_engine)
        co_return endRun(id, CaptureRunError::failure(QStringLiteral("No capture engine is available")));
    QPointer<CaptureQueue> queue(&m_queue);
    const CaptureEngine::StatusCallback onStatus = [queue, id](CaptureStatus status) {
        if (queue)
            queue->postStatusUpdate(id, status);
    };
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capturing
        = m_engine->capture(request.url, options, onStatus);
    auto captured = co_await std::move(capturing);
    if (!captured)
        co_return endRun(id, CaptureRunError::fromEngine(captured.error()));
    if (task && task->isCancelled())
        co_return endRun(id, CaptureRunError::cancellation());
    if (!context)
        co_return endRun(id, CaptureRunError::failure(storeClosed()));
    const CaptureResult result = *captured;

    if (request.replaceItemUUID) {
        QCoro::Task<CaptureTask::Result> replacing
            = m_output.replaceItemContent(*request.replaceItemUUID, result, options, context);
        auto replaced = co_await std::move(replacing);
        if (!replaced)
            co_return endRun(id, replaced.error());
        m_queue.setActiveStatus(id, CaptureStatus::completed);
        m_queue.setEntryState(id, CaptureQueueEntryState::makeFinished((*replaced)->title()));
        m_queue.removeEntryAfterDelay(id, m_finishedRowSeconds);
        m_queue.dropActiveCapture(id);
        co_return *replaced;
    }

    auto item = CaptureItemCreation::makeItem(result, resolvedURL, request.tags, *context);
    item->setHasScripts(options.preserveScripts);
    item->setCrawlSessionID(request.crawlSessionID);
    if (request.customTitle) {
        const QString custom = request.customTitle->trimmed();
        if (!custom.isEmpty())
            item->setTitle(custom);
    }
    QString folderName = QStringLiteral("Inbox");
    if (request.physicalFolderOverride) {
        folderName = *request.physicalFolderOverride;
    } else {
        for (const QString &entry : request.collections) {
            if (entry.contains(collectionsMarker))
                continue;
            folderName = physicalFolderFor(entry, m_layout.libraryRootURL());
            break;
        }
    }
    item->setPhysicalFolderPath(folderName);
    m_queue.updateStatus(id, CaptureStatus::savingFiles);

    QString itemFolder;
    QCoro::Task<Expected<bool, QString>> writing = m_output.writeCaptureOutput(item, result, folderName, options, &itemFolder);
    auto written = co_await std::move(writing);
    if (!written) {
        discardNewItem(item, itemFolder, context.data(), {});
        co_return endRun(id, CaptureRunError::failure(written.error()));
    }
    if (!context) {
        discardNewItem(item, itemFolder, nullptr, {});
        co_return endRun(id, CaptureRunError::failure(storeClosed()));
    }

    m_queue.updateStatus(id, CaptureStatus::organizingContent);
    QStringList collectionPaths;
    for (const QString &entry : request.collections)
        if (entry.contains(collectionsMarker))
            collectionPaths.append(entry);
    item->setCollections(collectionPaths);
    if (!collectionPaths.isEmpty()) {
        for (const QString &path : collectionPaths) {
            auto added = CollectionManager::shared().addItem(item->uuid(), path, true);
            if (!added)
                Log::warning(QStringLiteral("Failed to update collection.json: ") + added.error().message());
        }
        if (auto meta = m_layout.writeMetadata(*item); !meta)
            Log::warning(QStringLiteral("Failed to persist collections to meta.json: ") + meta.error().message());
    }
    m_queue.updateStatus(id, CaptureStatus::indexingContent);
    QCoro::Task<void> indexing = m_items.indexCapturedItem(item, result);
    co_await std::move(indexing);
    if (!context) {
        discardNewItem(item, itemFolder, nullptr, {});
        co_return endRun(id, CaptureRunError::failure(storeClosed()));
    }

    if (!request.smartCollectionIDs.isEmpty()) {
        if (auto smart = context->fetch(FetchDescriptor<SmartCollection> {})) {
            for (const QString &smartID : request.smartCollectionIDs) {
                const auto match = std::find_if(
                    smart->cbegin(), smart->cend(), [&smartID](const auto &c) { return c->id() == smartID; });
                if (match == smart->cend())
                    continue;
                QStringList members = (*match)->explicitItems();
                if (!members.contains(item->uuid())) {
                    members.append(item->uuid());
                    (*match)->setExplicitItems(members);
                }
            }
        }
    }

    if (auto saved = context->save(); !saved) {
        discardNewItem(item, itemFolder, context.data(), request.smartCollectionIDs);
        co_return endRun(id, CaptureRunError::failure(saved.error().message()));
    }

    if (const auto folder = m_layout.itemDirectory(*item))
        SyncChangeRecorder::shared().recordItemUpsert(ItemMeta::from(*item), *folder, false);

    m_queue.setActiveStatus(id, CaptureStatus::completed);
    m_queue.setEntryState(id, CaptureQueueEntryState::makeFinished(item->title()));
    m_queue.removeEntryAfterDelay(id, m_finishedRowSeconds);
    m_queue.addRecentCapture(id, item);
    m_queue.dropActiveCapture(id);
    co_return item;
}
