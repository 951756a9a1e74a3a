// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureRun.h"

#include <QCoreApplication>

#include "Pellorin/capture/pipeline/CaptureItemCreation.h"
#include "Pellorin/capture/pipeline/CaptureOutput.h"
#include "Pellorin/capture/pipeline/CaptureQueue.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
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
    return QCoreApplication::translate("CaptureRun", "The library store was closed during the capture");
}

// The browser keeps a user name and password given in the address in the
// page's own address, and the serialiser writes that into the saved page (its
// canonical link, addresses made absolute). They opened the page; they are not
// part of it.
CaptureResult withoutCredentials(CaptureResult result, const QUrl &address)
{
    if (address.userInfo().isEmpty())
        return result;
    QStringList forms;
    for (const auto format : { QUrl::FullyEncoded, QUrl::PrettyDecoded, QUrl::FullyDecoded }) {
        const QString form = address.userInfo(format) + QLatin1Char('@');
        if (!forms.contains(form))
            forms.append(form);
    }
    const auto clean = [&forms](QString &text) {
        for (const QString &form : std::as_const(forms))
            text.replace(form, QString());
    };
    if (result.fullHTML)
        clean(result.fullHTML->html);
    if (result.indexableHTML)
        clean(*result.indexableHTML);
    if (result.metadata && result.metadata->canonicalUrl)
        clean(*result.metadata->canonicalUrl);
    result.url = result.url.adjusted(QUrl::RemoveUserInfo);
    return result;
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
    , m_interrupted(layout)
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

QCoro::Task<QUrl> CaptureRun::resolveRedirect(QUrl url, std::shared_ptr<CaptureTask> task)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_redirectTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The coroutine resumes inside the reply's finished() signal, where the
    // reply must not be deleted (a timeout's abort still touches it after
    // emitting): it goes at the next turn of the event loop instead.
    const auto later = [](QNetworkReply *r) { r->deleteLater(); };
    std::unique_ptr<QNetworkReply, decltype(later)> reply(m_network.head(request), later);
    // A server that never answers would hold a cancelled order here up to the time-out.
    // Nor may one hold a page whose time has run out.
    if (task) {
        QObject::connect(task.get(), &CaptureTask::cancelRequested, reply.get(), &QNetworkReply::abort);
        QObject::connect(task.get(), &CaptureTask::finishNowRequested, reply.get(), &QNetworkReply::abort);
        if (task->isFinishingNow())
            co_return url;
    }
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

CaptureTask::Result CaptureRun::endRun(const QString &id, const QUrl &url, CaptureRunError error)
{
    m_queue.setActiveStatus(id, CaptureStatus::failure(error.errorDescription()));
    if (error.captureError() && error.captureError()->kind() == CaptureError::duplicateURL) {
        m_queue.setEntryState(id, CaptureQueueEntryState::makeDuplicate(error.captureError()->existingTitle(),
                                                                         error.captureError()->existingUuid()));
        // The row asks the user; the log keeps that an address came again,
        // even when nobody answers the row.
        Log::info(QStringLiteral("Capture of %1 held back: the address is already saved as \"%2\"")
                      .arg(Log::redactedURL(url), error.captureError()->existingTitle()));
    } else {
        CaptureQueueEntryState failed = CaptureQueueEntryState::makeFailed(error.errorDescription(), error.isConsentWall());
        // Not lost with the row when the library itself refuses writes (its
        // drive turned read-only or full): the queue file keeps the order
        // for the next start. A page whose own files are refused is not kept.
        if (error.isSaveFailure()) {
            const std::optional<QString> root = m_layout.libraryRootURL();
            failed.orderKept = root
                && LibraryManager::checkUsable(*root, true).fault == LibraryManager::LibraryFault::readOnly;
        }
        m_queue.setEntryState(id, failed);
        // A failure seen only as a queue row is lost once the row goes; the
        // log keeps what failed and why (a cancellation was asked for).
        if (error.kind() != CaptureRunError::cancelled)
            Log::error(QStringLiteral("Capture of %1 failed: %2").arg(Log::redactedURL(url), error.errorDescription()));
    }
    m_queue.dropActiveCapture(id);
    return unexpected(std::move(error));
}

CaptureTask::Result CaptureRun::finishRow(const QString &id, const std::shared_ptr<Item> &item)
{
    m_queue.setActiveStatus(id, CaptureStatus::completed);
    m_queue.finishEntry(id, item->title());
    m_queue.removeEntryAfterDelay(id, m_finishedRowSeconds);
    m_queue.addRecentCapture(id, item);
    m_queue.dropActiveCapture(id);
    return item;
}

QString CaptureRun::destinationFolder(const CaptureRequest &request, const std::optional<QString> &libraryRoot)
{
    if (request.physicalFolderOverride)
        return *request.physicalFolderOverride;
    for (const QString &entry : request.collections) {
        if (entry.contains(collectionsMarker))
            continue;
        return physicalFolderFor(entry, libraryRoot);
    }
    return QStringLiteral("Inbox");
}

void CaptureRun::discardNewItem(const std::shared_ptr<Item> &item, const QString &folder, ModelContext *context,
    const QStringList &smartCollectionIDs)
{
    for (const QString &collection : item->collections())
        CollectionManager::shared().removeItem(item->uuid(), collection, false);
    // The item enters the context only with its files written, right before
    // its own save. When that save failed (and rolled back), it is taken out
    // again: no later save of the shared context may store it. Nothing of it
    // was stored, so there is no removal to save.
    if (context && item->context() == context) {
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
    const QUrl address = request.url;
    m_queue.startActiveCapture(id, request.url);
    m_queue.setEntryState(id, CaptureQueueEntryState::makeRunning(CaptureStatus::starting));
    const QString folderName = destinationFolder(request, m_layout.libraryRootURL());

    // An order taken up again after the program ended in the middle of it is
    // finished from what it left, never saved a second time.
    if (request.itemUUID && !request.replaceItemUUID && context) {
        const InterruptedCapture::Left left = m_interrupted.find(request, folderName, *context);
        if (left.storedItem) {
            // The index is written after the save: it may lack the item.
            m_queue.updateStatus(id, CaptureStatus::indexingContent);
            QCoro::Task<void> indexing = m_items.indexItemFolder(left.storedItem);
            co_await std::move(indexing);
            auto finished = finishRow(id, left.storedItem);
            Log::success(QStringLiteral("Capture of %1 had been saved before it was interrupted")
                             .arg(Log::redactedURL(address)));
            co_return finished;
        }
        if (left.writtenMeta) {
            Log::info(QStringLiteral("Finishing the interrupted capture of %1 from its saved folder")
                          .arg(Log::redactedURL(address)));
            auto item = Item::fromMeta(*left.writtenMeta, *context);
            QCoro::Task<CaptureTask::Result> storing = storeNewItem(request, id, item, left.folder, context, std::nullopt);
            co_return co_await std::move(storing);
        }
    }
    m_queue.updateStatus(id, CaptureStatus::checkingDuplicates);
    // The engine gets ready (its browser up) while the address is looked up.
    if (m_engine)
        m_engine->prepareToCapture();

    // Every awaited task is named first: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<QUrl> lookup = resolveRedirect(request.url, task);
    const QUrl resolvedURL = co_await std::move(lookup);
    // Cancelled while its address was looked up: the page is not loaded at all.
    if (task && task->isCancelled())
        co_return endRun(id, address, CaptureRunError::cancellation());
    if (!context)
        co_return endRun(id, address, CaptureRunError::failure(storeClosed()));

    auto existing = CaptureItemCreation::existingItem(resolvedURL.adjusted(QUrl::RemoveUserInfo), *context);
    if (!existing)
        co_return endRun(id, address, CaptureRunError::failure(existing.error().message()));
    const bool duplicatesAllowed = Settings::shared().boolValue(QStringLiteral("saveDuplicatesWithoutAsking"));
    if (*existing && !request.allowDuplicate && !duplicatesAllowed && !request.replaceItemUUID)
        co_return endRun(id, address, CaptureError::duplicate((*existing)->title(), (*existing)->uuid()));

    m_queue.updateStatus(id, CaptureStatus::capturingContent);
    if (!m_engine)
        co_return endRun(id, address, CaptureRunError::failure(QCoreApplication::translate("CaptureRun", "No capture engine is available")));
    QPointer<CaptureQueue> queue(&m_queue);
    const CaptureEngine::StatusCallback onStatus = [queue, id](CaptureStatus status) {
        if (queue)
            queue->postStatusUpdate(id, status);
    };
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capturing
        = m_engine->capture(request.url, options, onStatus);
    // The engine's run has begun: a page whose time runs out is saved as it stands.
    QObject finishWatch;
    if (task) {
        CaptureEngine *engine = m_engine;
        QObject::connect(task.get(), &CaptureTask::finishNowRequested, &finishWatch, [engine] { engine->finishCaptureNow(); });
        if (task->isFinishingNow())
            m_engine->finishCaptureNow();
    }
    auto captured = co_await std::move(capturing);
    if (task)
        QObject::disconnect(task.get(), nullptr, &finishWatch, nullptr);
    if (!captured)
        co_return endRun(id, address, CaptureRunError::fromEngine(captured.error()));
    if (task && task->isCancelled())
        co_return endRun(id, address, CaptureRunError::cancellation());
    if (!context)
        co_return endRun(id, address, CaptureRunError::failure(storeClosed()));
    const CaptureResult result = withoutCredentials(*captured, request.url);
    if (const std::optional<QString> title = CaptureItemCreation::pageTitle(result))
        m_queue.setPageTitle(id, *title);

    // A restore moving the library's folders: the capture is written once it
    // is done, into the library it left.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    while (!gate.tryEnter()) {
        auto reopened = qCoro(&gate, &LibrarySwapGate::reopened);
        co_await std::move(reopened);
    }
    const LibrarySwapGate::Pass enteredGate(&gate);
    if (!context)
        co_return endRun(id, address, CaptureRunError::failure(storeClosed()));

    if (request.replaceItemUUID) {
        QCoro::Task<CaptureTask::Result> replacing
            = m_output.replaceItemContent(*request.replaceItemUUID, result, options, context);
        auto replaced = co_await std::move(replacing);
        if (!replaced)
            co_return endRun(id, address, replaced.error());
        m_queue.setActiveStatus(id, CaptureStatus::completed);
        m_queue.finishEntry(id, (*replaced)->title());
        m_queue.removeEntryAfterDelay(id, m_finishedRowSeconds);
        m_queue.dropActiveCapture(id);
        co_return *replaced;
    }

    auto item = CaptureItemCreation::makeItem(result, resolvedURL, request.tags, *context, request.itemUUID);
    item->setHasScripts(options.preserveScripts);
    item->setCrawlSessionID(request.crawlSessionID);
    if (request.customTitle) {
        const QString custom = request.customTitle->trimmed();
        if (!custom.isEmpty())
            item->setTitle(custom);
    }
    item->setPhysicalFolderPath(folderName);
    m_queue.updateStatus(id, CaptureStatus::savingFiles);

    QString itemFolder;
    QCoro::Task<Expected<bool, QString>> writing = m_output.writeCaptureOutput(item, result, folderName, options, &itemFolder);
    auto written = co_await std::move(writing);
    if (!written) {
        discardNewItem(item, itemFolder, nullptr, {});
        co_return endRun(id, address, CaptureRunError::saveFailure(written.error()));
    }
    PausePoint::reach("capture-files-written");
    QCoro::Task<CaptureTask::Result> storing = storeNewItem(request, id, item, itemFolder, context, result);
    co_return co_await std::move(storing);
}

QCoro::Task<CaptureTask::Result> CaptureRun::storeNewItem(CaptureRequest request, QString id,
    std::shared_ptr<Item> item, QString itemFolder, QPointer<ModelContext> context, std::optional<CaptureResult> result)
{
    const QUrl address = request.url;
    if (!context) {
        discardNewItem(item, itemFolder, nullptr, {});
        co_return endRun(id, address, CaptureRunError::failure(storeClosed()));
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

    // Into the store only now, with its files whole, and saved at once: no
    // save of the shared context in between can store a row that points at
    // nothing. The index follows the save, so it never holds an item the store does not.
    if (!item->context())
        context->insert(item);
    if (auto saved = context->save(); !saved) {
        discardNewItem(item, itemFolder, context.data(), request.smartCollectionIDs);
        co_return endRun(id, address, CaptureRunError::saveFailure(saved.error().message()));
    }
    PausePoint::reach("capture-saved");

    m_queue.updateStatus(id, CaptureStatus::indexingContent);
    if (result) {
        QCoro::Task<void> indexing = m_items.indexCapturedItem(item, *result);
        co_await std::move(indexing);
    } else {
        QCoro::Task<void> indexing = m_items.indexItemFolder(item);
        co_await std::move(indexing);
    }

    if (const auto folder = m_layout.itemDirectory(*item))
        SyncChangeRecorder::shared().recordItemUpsert(ItemMeta::from(*item), *folder, false);

    auto finished = finishRow(id, item);
    Log::success(QStringLiteral("Captured %1 as \"%2\"").arg(Log::redactedURL(address), item->title()));
    co_return finished;
}
