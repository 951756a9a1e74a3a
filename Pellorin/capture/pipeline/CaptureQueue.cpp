// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureQueue.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/core/TextBounds.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <chrono>

CaptureQueue::CaptureQueue(FileStructureManager &layout, QObject *parent)
    : QObject(parent)
    , m_layout(layout)
{
}

Expected<CaptureQueue::Accepted, CaptureError> CaptureQueue::accept(const CaptureRequest &request)
{
    const auto pending = std::count_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [](const CaptureQueueEntry &e) { return e.state.isPending(); });
    if (pending >= maxPendingEntries)
        return unexpected(CaptureError(CaptureError::queueFull));

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    CaptureRequest accepted = request;
    if (!accepted.itemUUID && !accepted.replaceItemUUID)
        accepted.itemUUID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_queueEntries.append({ id, accepted, CaptureQueueEntryState::makeQueued(), QDateTime::currentDateTimeUtc() });
    emit queueEntriesChanged();
    persistQueue();

    auto task = std::make_shared<CaptureTask>();
    auto predecessor = m_chainTail;
    m_chainTail = task;
    m_queueTasks.insert(id, task);
    return Accepted { id, accepted, task, predecessor };
}

std::optional<CaptureQueueEntry> CaptureQueue::entry(const QString &id) const
{
    const auto row = std::find_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (row == m_queueEntries.cend())
        return std::nullopt;
    return *row;
}

void CaptureQueue::remove(const QString &id)
{
    if (auto task = m_queueTasks.take(id))
        task->cancel();
    m_failedAt.remove(id);
    const auto removed = m_queueEntries.removeIf([&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (removed > 0)
        emit queueEntriesChanged();
    persistQueue();
}

void CaptureQueue::putBack(const CaptureQueueEntry &entry)
{
    if (entry.state.kind == CaptureQueueEntryState::failed)
        m_failedAt.insert(entry.id, m_clock());
    m_queueEntries.append(entry);
    emit queueEntriesChanged();
}

void CaptureQueue::startActiveCapture(const QString &id, const QUrl &url)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_activeCaptures.insert(id, { id, url, CaptureStatus::starting, now, now });
    emit activeCapturesChanged();
}

void CaptureQueue::setActiveStatus(const QString &id, const CaptureStatus &status)
{
    if (auto progress = m_activeCaptures.find(id); progress != m_activeCaptures.end()) {
        progress->status = status;
        progress->updatedAt = QDateTime::currentDateTimeUtc();
        emit activeCapturesChanged();
    }
}

void CaptureQueue::addRecentCapture(const QString &id, const std::shared_ptr<Item> &item)
{
    m_recentCaptures.prepend({ id, item, QDateTime::currentDateTimeUtc() });
    while (m_recentCaptures.size() > maxRecentCaptures)
        m_recentCaptures.removeLast();
    emit recentCapturesChanged();
}

void CaptureQueue::setEntryState(const QString &id, const CaptureQueueEntryState &state)
{
    for (CaptureQueueEntry &entry : m_queueEntries) {
        if (entry.id == id) {
            if (state.kind == CaptureQueueEntryState::failed) {
                if (entry.state.kind != CaptureQueueEntryState::failed || !m_failedAt.contains(id))
                    m_failedAt.insert(id, m_clock());
            } else {
                m_failedAt.remove(id);
            }
            entry.state = state;
            emit queueEntriesChanged();
            persistQueue();
            return;
        }
    }
}

void CaptureQueue::setPageTitle(const QString &id, const QString &title)
{
    // The page chooses it: as much as one row shows, however long it is.
    const QString shown = TextBounds::displayPrefix(title).simplified();
    if (shown.isEmpty())
        return;
    for (CaptureQueueEntry &entry : m_queueEntries) {
        if (entry.id == id && entry.state.isPending() && entry.pageTitle != shown) {
            entry.pageTitle = shown;
            emit queueEntriesChanged();
            return;
        }
    }
}

void CaptureQueue::finishEntry(const QString &id, const QString &itemTitle)
{
    const auto row = entry(id);
    if (!row)
        return;
    setEntryState(id, CaptureQueueEntryState::makeFinished(itemTitle));
    const QUrl address = row->request.url.adjusted(QUrl::RemoveUserInfo);
    const QDateTime now = m_clock();
    QStringList answered;
    for (const CaptureQueueEntry &e : std::as_const(m_queueEntries)) {
        if (e.id == id || e.state.kind != CaptureQueueEntryState::failed)
            continue;
        const QDateTime failedAt = m_failedAt.value(e.id);
        // An order kept for a library that refused it waits for its own
        // address or a dismissal: age alone must not drop it.
        if (e.request.url.adjusted(QUrl::RemoveUserInfo) == address
            || (!e.state.orderKept && failedAt.isValid() && failedAt.secsTo(now) >= failureRowSeconds))
            answered.append(e.id);
    }
    for (const QString &failed : std::as_const(answered))
        remove(failed);
    emit addressSaved(address);
}

void CaptureQueue::updateStatus(const QString &id, const CaptureStatus &status)
{
    setActiveStatus(id, status);
    // Engine reports arrive as tasks of their own and can come after the run
    // has ended: they never turn a finished or failed row back into a running one.
    if (!status.isStep())
        return;
    const auto row = std::find_if(
        m_queueEntries.cbegin(), m_queueEntries.cend(), [&id](const CaptureQueueEntry &e) { return e.id == id; });
    if (row == m_queueEntries.cend() || !row->state.isPending())
        return;
    setPageTitle(id, status.pageTitle);
    CaptureStatus step = status;
    step.pageTitle.clear();
    setEntryState(id, CaptureQueueEntryState::makeRunning(step));
}


void CaptureQueue::postStatusUpdate(const QString &id, const CaptureStatus &status)
{
    QTimer::singleShot(0, this, [this, id, status] { updateStatus(id, status); });
}


void CaptureQueue::removeEntryAfterDelay(const QString &id, double seconds)
{
    QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), this, [this, id] { remove(id); });
}


void CaptureQueue::dropActiveCapture(const QString &id)
{
    QTimer::singleShot(0, this, [this, id] {
        if (m_activeCaptures.remove(id) > 0)
            emit activeCapturesChanged();
    });
}


std::optional<QString> CaptureQueue::queueFileURL() const
{
    const auto root = m_layout.libraryRootURL();
    if (!root)
        return std::nullopt;
    return QDir(*root).filePath(QStringLiteral("Database/capture-queue.json"));
}


void CaptureQueue::persistQueue()
{
    QStringList pendingIDs;
    QJsonArray requests;
    for (const CaptureQueueEntry &entry : m_queueEntries) {
        if (!entry.state.isKept())
            continue;
        pendingIDs.append(entry.id);
        // Orders that replace an existing item are not taken up again after a restart.
        if (entry.request.replaceItemUUID)
            continue;
        // A password in the address is not written to disk: a restored order
        // goes without it, and a page that needs it fails with its own reason.
        CaptureRequest stored = entry.request;
        stored.url = stored.url.adjusted(QUrl::RemoveUserInfo);
        requests.append(stored.toJson());
    }
    if (pendingIDs == m_lastPersistedPendingIDs)
        return;
    m_lastPersistedPendingIDs = pendingIDs;
    const auto file = queueFileURL();
    if (!file)
        return;
    const QString fallback = fallbackQueueFile(*m_layout.libraryRootURL());
    if (requests.isEmpty()) {
        QFile::remove(*file);
        QFile::remove(fallback);
        return;
    }
    QJsonObject document;
    document.insert(QStringLiteral("version"), 1);
    document.insert(QStringLiteral("requests"), requests);
    const QByteArray bytes = LibraryJson::encode(document);
    QString failure;
    if (!QDir().mkpath(QFileInfo(*file).path()))
        failure = QStringLiteral("cannot create ") + QFileInfo(*file).path();
    else if (auto written = writeFileAtomically(*file, bytes); !written)
        failure = written.error();
    if (failure.isEmpty()) {
        // The library's file holds every order again.
        QFile::remove(fallback);
        return;
    }
    // A library that turned read-only or full must not cost the orders: they
    // wait in the config folder and run at the next start.
    Log::warning(QStringLiteral("CapturePipeline: failed to persist queue: ") + failure);
    if (!QDir().mkpath(QFileInfo(fallback).path())) {
        Log::error(QStringLiteral("CapturePipeline: failed to persist queue: cannot create ") + QFileInfo(fallback).path());
        return;
    }
    if (auto kept = writeFileAtomically(fallback, bytes); !kept)
        Log::error(QStringLiteral("CapturePipeline: failed to persist queue: ") + kept.error());
    else
        Log::warning(QStringLiteral("CapturePipeline: the queue is kept in ") + fallback);
}

QString CaptureQueue::fallbackQueueFile(const QString &libraryRoot)
{
    // One file per library, named by its folder: orders kept while one
    // library could not take them never run in another one opened later.
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(QDir(libraryRoot).absolutePath()).toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("capture-queue-%1.json").arg(QString::fromLatin1(key)));
}

QString CaptureQueue::unkeyedFallbackQueueFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("capture-queue.json"));
}


QList<CaptureRequest> CaptureQueue::takePersistedRequests()
{
    const auto file = queueFileURL();
    if (!file)
        return {};
    // The library's own file, then what waited in the config folder while it could not be written.
    QList<CaptureRequest> requests = takeRequestsFrom(*file);
    const auto takeKept = [&requests](const QList<CaptureRequest> &kept) {
        for (const CaptureRequest &request : kept) {
            if (!request.itemUUID || std::none_of(requests.cbegin(), requests.cend(), [&](const CaptureRequest &taken) {
                    return taken.itemUUID == request.itemUUID;
                }))
                requests.append(request);
        }
    };
    takeKept(takeRequestsFrom(fallbackQueueFile(*m_layout.libraryRootURL())));
    // The single file of earlier versions does not say which library its
    // orders were for: they run in the library open now, once, rather than
    // being lost.
    if (const QList<CaptureRequest> unkeyed = takeRequestsFrom(unkeyedFallbackQueueFile()); !unkeyed.isEmpty()) {
        Log::warning(QStringLiteral("CapturePipeline: %1 order(s) kept by an earlier version in %2 do not say which "
                                    "library they were for; they run in the library at %3")
                         .arg(unkeyed.size())
                         .arg(unkeyedFallbackQueueFile(), *m_layout.libraryRootURL()));
        takeKept(unkeyed);
    }
    // The file now reflects the restored queue again from the first accepted order on.
    m_lastPersistedPendingIDs.clear();
    return requests;
}

QList<CaptureRequest> CaptureQueue::takeRequestsFrom(const QString &path)
{
    const std::optional<QString> file = path;
    // Absent is the usual case: nothing was pending.
    if (!QFileInfo::exists(*file) && !QFileInfo(*file).isSymLink())
        return {};
    const auto bytes = readWholeFile(*file);

    // Entry by entry, so one bad order costs only itself; a file that was
    // not wholly readable is kept beside the queue for a look by hand.
    QList<CaptureRequest> requests;
    QStringList problems;
    if (!bytes) {
        problems.append(bytes.error());
    } else if (const auto object = LibraryJson::decodeObject(*bytes); !object) {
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
    } else if (const auto kept = setFileAside(*file, QStringLiteral(".bad")); kept) {
        Log::warning(QStringLiteral("CapturePipeline: unreadable capture queue kept as %1: %2")
                         .arg(QFileInfo(*kept).fileName(), problems.join(QStringLiteral("; "))));
    } else {
        // Left where it is, the next write of the queue would replace it unseen.
        QFile::remove(*file);
        Log::warning(QStringLiteral("CapturePipeline: unreadable capture queue removed (%1): %2")
                         .arg(kept.error(), problems.join(QStringLiteral("; "))));
    }
    return requests;
}
