// SPDX-License-Identifier: AGPL-3.0-or-later
// The run of one capture order: redirect lookup, duplicate check, engine,
// item creation, filing, indexing, save and sync record.
#include "Pellorin/capture/pipeline/CapturePipeline.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

namespace {

const QString collectionsMarker = QStringLiteral("/Collections/");

QString storeClosed()
{
    return QStringLiteral("The library store was closed during the capture");
}

} // namespace

QCoro::Task<QUrl> CapturePipeline::resolveRedirect(QUrl url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(redirectTimeoutMs);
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

CaptureTask::Result CapturePipeline::endRun(const QString &id, CaptureRunError error)
{
    if (auto progress = m_activeCaptures.find(id); progress != m_activeCaptures.end()) {
        progress->status = CaptureStatus::failure(error.errorDescription());
        progress->updatedAt = QDateTime::currentDateTimeUtc();
        emit activeCapturesChanged();
    }
    if (error.captureError() && error.captureError()->kind() == CaptureError::duplicateURL)
        setEntryState(id, CaptureQueueEntryState::makeDuplicate(error.captureError()->existingTitle()));
    else
        setEntryState(id, CaptureQueueEntryState::makeFailed(error.errorDescription(), error.isConsentWall()));
    dropActiveCapture(id);
    return unexpected(std::move(error));
}

void CapturePipeline::discardNewItem(const std::shared_ptr<Item> &item, const QString &folder, ModelContext *context,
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

QCoro::Task<CaptureTask::Result> CapturePipeline::process(
    CaptureRequest request, QString id, QPointer<ModelContext> context, std::shared_ptr<CaptureTask> task)
{
    const CaptureOptions options = request.options;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_activeCaptures.insert(id, { id, request.url, CaptureStatus::starting, now, now });
    emit activeCapturesChanged();
    setEntryState(id, CaptureQueueEntryState::makeRunning(CaptureStatus::starting));
    updateStatus(id, CaptureStatus::checkingDuplicates);

    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<QUrl> lookup = resolveRedirect(request.url);
    const QUrl resolvedURL = co_await std::move(lookup);
    if (!context)
        co_return endRun(id, CaptureRunError::failure(storeClosed()));

    auto existing = existingItem(resolvedURL, *context);
    if (!existing)
        co_return endRun(id, CaptureRunError::failure(existing.error().message()));
    const bool duplicatesAllowed = Settings::shared().boolValue(QStringLiteral("saveDuplicatesWithoutAsking"));
    if (*existing && !request.allowDuplicate && !duplicatesAllowed && !request.replaceItemUUID)
        co_return endRun(id, CaptureError::duplicate((*existing)->title(), (*existing)->uuid()));

    updateStatus(id, CaptureStatus::capturingContent);
    if (!m_engine)
        co_return endRun(id, CaptureRunError::failure(QStringLiteral("No capture engine is available")));
    QPointer<CapturePipeline> self(this);
    const CaptureEngine::StatusCallback onStatus = [self, id](CaptureStatus status) {
        if (self)
            self->postStatusUpdate(id, status);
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
            = replaceItemContent(*request.replaceItemUUID, result, options, context);
        auto replaced = co_await std::move(replacing);
        if (!replaced)
            co_return endRun(id, replaced.error());
        if (auto progress = m_activeCaptures.find(id); progress != m_activeCaptures.end()) {
            progress->status = CaptureStatus::completed;
            progress->updatedAt = QDateTime::currentDateTimeUtc();
            emit activeCapturesChanged();
        }
        setEntryState(id, CaptureQueueEntryState::makeFinished((*replaced)->title()));
        removeEntryAfterDelay(id, finishedRowSeconds);
        dropActiveCapture(id);
        co_return *replaced;
    }

    auto item = makeItem(result, resolvedURL, request.tags, *context);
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
            folderName = entry.contains(QLatin1String("Archiv")) ? QFileInfo(entry).fileName() : entry;
            break;
        }
    }
    item->setPhysicalFolderPath(folderName);
    updateStatus(id, CaptureStatus::savingFiles);

    QString itemFolder;
    QCoro::Task<Expected<bool, QString>> writing = writeCaptureOutput(item, result, folderName, options, &itemFolder);
    auto written = co_await std::move(writing);
    if (!written) {
        discardNewItem(item, itemFolder, context.data(), {});
        co_return endRun(id, CaptureRunError::failure(written.error()));
    }
    if (!context) {
        discardNewItem(item, itemFolder, nullptr, {});
        co_return endRun(id, CaptureRunError::failure(storeClosed()));
    }

    updateStatus(id, CaptureStatus::organizingContent);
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
    updateStatus(id, CaptureStatus::indexingContent);
    QCoro::Task<void> indexing = indexCapturedItem(item, result);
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

    if (auto progress = m_activeCaptures.find(id); progress != m_activeCaptures.end()) {
        progress->status = CaptureStatus::completed;
        progress->updatedAt = QDateTime::currentDateTimeUtc();
        emit activeCapturesChanged();
    }
    setEntryState(id, CaptureQueueEntryState::makeFinished(item->title()));
    removeEntryAfterDelay(id, finishedRowSeconds);
    m_recentCaptures.prepend({ id, item, QDateTime::currentDateTimeUtc() });
    while (m_recentCaptures.size() > maxRecentCaptures)
        m_recentCaptures.removeLast();
    emit recentCapturesChanged();
    dropActiveCapture(id);
    co_return item;
}
