// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CapturePipeline.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/Log.h"
#include "platform/core/WebURL.h"
#include "platform/objectstore/ModelContext.h"

#include <QUuid>

CapturePipeline::CapturePipeline(CaptureEngine *engine, FileStructureManager *layout, QObject *parent)
    : QObject(parent)
    , m_layout(layout ? *layout : FileStructureManager::shared())
    , m_queue(m_layout)
    , m_items(m_layout)
    , m_output(m_layout, m_items)
    , m_run(m_queue, m_items, m_output, m_layout)
{
    m_run.setEngine(engine);
    connect(&m_queue, &CaptureQueue::queueEntriesChanged, this, &CapturePipeline::queueEntriesChanged);
    connect(&m_queue, &CaptureQueue::activeCapturesChanged, this, &CapturePipeline::activeCapturesChanged);
    connect(&m_queue, &CaptureQueue::recentCapturesChanged, this, &CapturePipeline::recentCapturesChanged);
    // An order the full queue refused is done once its page is saved another way.
    connect(&m_queue, &CaptureQueue::addressSaved, this, [this](const QUrl &address) {
        if (m_refused.removeIf([&](const RefusedCapture &refused) {
                return refused.request.url.adjusted(QUrl::RemoveUserInfo) == address;
            }) > 0)
            emit refusedCapturesChanged();
    });
}

CapturePipeline::~CapturePipeline() = default;

CapturePipeline &CapturePipeline::shared()
{
    static CapturePipeline *instance = new CapturePipeline(nullptr);
    return *instance;
}

Expected<CapturePipeline::Enqueued, CaptureError> CapturePipeline::enqueue(
    const CaptureRequest &request, ModelContext &context)
{
    auto enqueued = accept(request, context);
    if (enqueued || enqueued.error().kind() != CaptureError::queueFull)
        return enqueued;
    // The caller logs the refusal; this list keeps the order for the user.
    const QString message = enqueued.error().errorDescription();
    const auto same = std::find_if(m_refused.begin(), m_refused.end(),
        [&](const RefusedCapture &refused) { return refused.request.url == request.url; });
    if (same != m_refused.end()) {
        same->request = request;
        same->message = message;
    } else {
        m_refused.append({ QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), request, message });
    }
    emit refusedCapturesChanged();
    return enqueued;
}

bool CapturePipeline::retryRefused(const QString &id, ModelContext &context)
{
    const auto found = std::find_if(m_refused.cbegin(), m_refused.cend(),
        [&](const RefusedCapture &refused) { return refused.id == id; });
    if (found == m_refused.cend())
        return false;
    const CaptureRequest request = found->request;
    if (!accept(request, context))
        return false;
    dismissRefused(id);
    return true;
}

void CapturePipeline::dismissRefused(const QString &id)
{
    if (m_refused.removeIf([&](const RefusedCapture &refused) { return refused.id == id; }) > 0)
        emit refusedCapturesChanged();
}

Expected<CapturePipeline::Enqueued, CaptureError> CapturePipeline::accept(
    const CaptureRequest &request, ModelContext &context)
{
    // Only web addresses are ever loaded, whoever handed the order in.
    if (!WebURL::isWebURL(request.url))
        return unexpected(CaptureError(CaptureError::invalidURL));
    auto accepted = m_queue.accept(request);
    if (!accepted)
        return unexpected(accepted.error());
    m_run.runInTurn(
        accepted->task, accepted->predecessor, accepted->request, accepted->id, QPointer<ModelContext>(&context));
    return Enqueued { accepted->id, accepted->task };
}

void CapturePipeline::cancel(const QString &id)
{
    const auto row = m_queue.entry(id);
    if (row && row->state.kind == CaptureQueueEntryState::running && m_run.engine())
        m_run.engine()->cancelCapture();
    m_queue.remove(id);
}

void CapturePipeline::retry(const QString &id, bool useBrowserCookies, ModelContext &context)
{
    const auto row = m_queue.entry(id);
    if (!row)
        return;
    CaptureRequest request = row->request;
    if (useBrowserCookies)
        request.options = request.options.withBrowserCookies();
    restartEntry(id, request, context);
}

void CapturePipeline::saveAsDuplicate(const QString &id, ModelContext &context)
{
    const auto row = m_queue.entry(id);
    if (!row)
        return;
    CaptureRequest request = row->request;
    request.allowDuplicate = true;
    restartEntry(id, request, context);
}

void CapturePipeline::restartEntry(const QString &id, const CaptureRequest &request, ModelContext &context)
{
    const auto row = m_queue.entry(id);
    const CaptureRequest original = row->request;
    cancel(id);
    // A new run makes a new item: the uuid of the old run's is not taken over.
    CaptureRequest again = request;
    again.itemUUID.reset();
    auto enqueued = accept(again, context);
    if (enqueued) {
        // The same page: its title stays shown until the new run learns it again.
        m_queue.setPageTitle(enqueued->id, row->pageTitle);
        return;
    }
    // The row comes back with its actions, so the user can try again later.
    m_queue.putBack({ id, original, CaptureQueueEntryState::makeFailed(enqueued.error().errorDescription(), false),
        QDateTime::currentDateTimeUtc() });
}

void CapturePipeline::restorePersistedQueue(ModelContext &context)
{
    for (const CaptureRequest &request : m_queue.takePersistedRequests()) {
        // An order accepted by this very run before the library was opened is
        // in the file too; it is running or waiting already.
        const auto &rows = m_queue.queueEntries();
        if (request.itemUUID && std::any_of(rows.cbegin(), rows.cend(), [&](const CaptureQueueEntry &row) {
                return row.request.itemUUID == request.itemUUID;
            }))
            continue;
        auto enqueued = enqueue(request, context);
        if (!enqueued)
            Log::warning(QStringLiteral("CapturePipeline: could not restore capture for ")
                + Log::redactedURL(request.url) + QStringLiteral(": ") + enqueued.error().errorDescription());
    }
}
