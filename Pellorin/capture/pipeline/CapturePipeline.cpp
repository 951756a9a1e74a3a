// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CapturePipeline.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTimer>
#include <QUuid>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <chrono>

// ----- errors and tasks -----

CaptureRunError CaptureRunError::fromEngine(const CaptureEngineError &error)
{
    if (error.kind == CaptureEngineError::cancelled)
        return cancellation();
    CaptureRunError e;
    e.m_kind = engine;
    e.m_consentWall = error.kind == CaptureEngineError::consentWall;
    e.m_description = error.description;
    return e;
}

CaptureRunError CaptureRunError::cancellation()
{
    CaptureRunError e;
    e.m_kind = cancelled;
    e.m_description = QStringLiteral("Capture cancelled");
    return e;
}

CaptureRunError CaptureRunError::failure(QString description)
{
    CaptureRunError e;
    e.m_kind = other;
    e.m_description = std::move(description);
    return e;
}

QString CaptureRunError::errorDescription() const
{
    return m_captureError ? m_captureError->errorDescription() : m_description;
}

void CaptureTask::finish(Result result)
{
    if (m_result)
        return;
    m_result = std::move(result);
    emit finished();
}

// ----- the pipeline -----

CapturePipeline::CapturePipeline(CaptureEngine *engine, FileStructureManager *layout, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_layout(layout ? *layout : FileStructureManager::shared())
{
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
    // Only web addresses are ever loaded, whoever handed the order in.
    if (!WebURL::isWebURL(request.url))
        return unexpected(CaptureError(CaptureError::invalidURL));
    const auto pending = std::count_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [](const CaptureQueueEntry &e) { return e.state.isPending(); });
    if (pending >= maxPendingEntries)
        return unexpected(CaptureError(CaptureError::queueFull));

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_queueEntries.append({ id, request, CaptureQueueEntryState::makeQueued(), QDateTime::currentDateTimeUtc() });
    emit queueEntriesChanged();
    persistQueue();

    auto task = std::make_shared<CaptureTask>();
    auto predecessor = m_chainTail;
    m_chainTail = task;
    m_queueTasks.insert(id, task);
    runEntry(task, predecessor, request, id, QPointer<ModelContext>(&context));
    return Enqueued { id, task };
}

QCoro::Task<void> CapturePipeline::runEntry(std::shared_ptr<CaptureTask> task, std::shared_ptr<CaptureTask> predecessor,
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

void CapturePipeline::cancel(const QString &id)
{
    const auto row = std::find_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (row != m_queueEntries.cend() && row->state.kind == CaptureQueueEntryState::running && m_engine)
        m_engine->cancelCapture();
    if (auto task = m_queueTasks.take(id))
        task->cancel();
    const auto removed = m_queueEntries.removeIf([&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (removed > 0)
        emit queueEntriesChanged();
    persistQueue();
}

void CapturePipeline::retry(const QString &id, bool useBrowserCookies, ModelContext &context)
{
    const auto row = std::find_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (row == m_queueEntries.cend())
        return;
    CaptureRequest request = row->request;
    if (useBrowserCookies)
        request.options = request.options.withBrowserCookies();
    restartEntry(id, request, context);
}

void CapturePipeline::saveAsDuplicate(const QString &id, ModelContext &context)
{
    const auto row = std::find_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (row == m_queueEntries.cend())
        return;
    CaptureRequest request = row->request;
    request.allowDuplicate = true;
    restartEntry(id, request, context);
}

void CapturePipeline::restartEntry(const QString &id, const CaptureRequest &request, ModelContext &context)
{
    const auto row = std::find_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [&id](const CaptureQueueEntry &e) { return e.id == id; });
    const CaptureRequest original = row->request;
    cancel(id);
    auto enqueued = enqueue(request, context);
    if (enqueued)
        return;
    // The row comes back with its actions, so the user can try again later.
    m_queueEntries.append(
        { id, original, CaptureQueueEntryState::makeFailed(enqueued.error().errorDescription(), false),
            QDateTime::currentDateTimeUtc() });
    emit queueEntriesChanged();
}

void CapturePipeline::setEntryState(const QString &id, const CaptureQueueEntryState &state)
{
    for (CaptureQueueEntry &entry : m_queueEntries) {
        if (entry.id == id) {
            entry.state = state;
            emit queueEntriesChanged();
            persistQueue();
            return;
        }
    }
}

void CapturePipeline::updateStatus(const QString &id, const CaptureStatus &status)
{
    if (auto progress = m_activeCaptures.find(id); progress != m_activeCaptures.end()) {
        progress->status = status;
        progress->updatedAt = QDateTime::currentDateTimeUtc();
        emit activeCapturesChanged();
    }
    // Engine reports arrive as tasks of their own and can come after the run
    // has ended: they never turn a finished or failed row back into a running one.
    if (!status.isStep())
        return;
    const auto row = std::find_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (row != m_queueEntries.cend() && row->state.isPending())
        setEntryState(id, CaptureQueueEntryState::makeRunning(status));
}

void CapturePipeline::postStatusUpdate(const QString &id, const CaptureStatus &status)
{
    QTimer::singleShot(0, this, [this, id, status] { updateStatus(id, status); });
}

void CapturePipeline::removeEntryAfterDelay(const QString &id, double seconds)
{
    QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), this, [this, id] { cancel(id); });
}

void CapturePipeline::dropActiveCapture(const QString &id)
{
    QTimer::singleShot(0, this, [this, id] {
        if (m_activeCaptures.remove(id) > 0)
            emit activeCapturesChanged();
    });
}

std::optional<QString> CapturePipeline::queueFileURL() const
{
    const auto root = m_layout.libraryRootURL();
    if (!root)
        return std::nullopt;
    return QDir(*root).filePath(QStringLiteral("Database/capture-queue.json"));
}

void CapturePipeline::persistQueue()
{
    QStringList pendingIDs;
    QJsonArray requests;
    for (const CaptureQueueEntry &entry : m_queueEntries) {
        if (!entry.state.isPending())
            continue;
        pendingIDs.append(entry.id);
        // Orders that replace an existing item are not taken up again after a restart.
        if (!entry.request.replaceItemUUID)
            requests.append(entry.request.toJson());
    }
    if (pendingIDs == m_lastPersistedPendingIDs)
        return;
    m_lastPersistedPendingIDs = pendingIDs;
    const auto file = queueFileURL();
    if (!file)
        return;
    if (requests.isEmpty()) {
        QFile::remove(*file);
        return;
    }
    QJsonObject document;
    document.insert(QStringLiteral("version"), 1);
    document.insert(QStringLiteral("requests"), requests);
    if (!QDir().mkpath(QFileInfo(*file).path())) {
        Log::warning(
            QStringLiteral("CapturePipeline: failed to persist queue: cannot create ") + QFileInfo(*file).path());
        return;
    }
    if (auto written = writeFileAtomically(*file, LibraryJson::encode(document)); !written)
        Log::warning(QStringLiteral("CapturePipeline: failed to persist queue: ") + written.error());
}

void CapturePipeline::restorePersistedQueue(ModelContext &context)
{
    const auto file = queueFileURL();
    if (!file)
        return;
    const auto bytes = readWholeFile(*file);
    if (!bytes)
        return;

    // Entry by entry, so one bad order costs only itself; a file that was
    // not wholly readable is kept beside the queue for a look by hand.
    QList<CaptureRequest> requests;
    QStringList problems;
    if (const auto object = LibraryJson::decodeObject(*bytes); !object) {
        problems.append(object.error());
    } else if (!object->value(QStringLiteral("version")).isDouble()) {
        problems.append(QStringLiteral("missing key \"version\""));
    } else if (!object->value(QStringLiteral("requests")).isArray()) {
        problems.append(QStringLiteral("missing key \"requests\""));
    } else {
        const QJsonArray list = object->value(QStringLiteral("requests")).toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            auto request = CaptureRequest::fromJson(list.at(i).toObject());
            if (request)
                requests.append(*request);
            else
                problems.append(QStringLiteral("request %1: %2").arg(i).arg(request.error()));
        }
    }

    if (problems.isEmpty()) {
        QFile::remove(*file);
    } else {
        const QString kept = *file + QStringLiteral(".bad");
        QFile::remove(kept);
        if (!QFile::rename(*file, kept))
            QFile::remove(*file);
        Log::warning(QStringLiteral("CapturePipeline: unreadable capture queue kept as capture-queue.json.bad: ")
            + problems.join(QStringLiteral("; ")));
    }
    // The file now reflects the restored queue again from the first accepted order on.
    m_lastPersistedPendingIDs.clear();
    for (const CaptureRequest &request : requests) {
        auto enqueued = enqueue(request, context);
        if (!enqueued)
            Log::warning(QStringLiteral("CapturePipeline: could not restore capture for ")
                + Log::redactedURL(request.url) + QStringLiteral(": ") + enqueued.error().errorDescription());
    }
}
