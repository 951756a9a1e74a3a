// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureError.h"
#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"
#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/capture/pipeline/CaptureTask.h"
#include "platform/core/Expected.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FileStructureManager;
class Item;

// The rows of the capture queue, the captures running now and the recently
// finished ones. Orders run strictly one after another in the order they
// were accepted; the pending ones are kept in Database/capture-queue.json so
// that they survive a restart.
class CaptureQueue : public QObject {
    Q_OBJECT
public:
    static constexpr int maxPendingEntries = 5;
    static constexpr int maxRecentCaptures = 10;

    explicit CaptureQueue(FileStructureManager &layout, QObject *parent = nullptr);

    // An accepted order: its row, the order as the row keeps it (with the
    // uuid its item will take), its task, and the task it waits for.
    struct Accepted {
        QString id;
        CaptureRequest request;
        std::shared_ptr<CaptureTask> task;
        std::shared_ptr<CaptureTask> predecessor;
    };
    Expected<Accepted, CaptureError> accept(const CaptureRequest &request);
    std::optional<CaptureQueueEntry> entry(const QString &id) const;
    // The row goes and its task is cancelled.
    void remove(const QString &id);
    // A row back in the list as it was handed in, without a run behind it.
    void putBack(const CaptureQueueEntry &entry);

    const QList<CaptureQueueEntry> &queueEntries() const { return m_queueEntries; }
    const QHash<QString, CaptureProgress> &activeCaptures() const { return m_activeCaptures; }
    const QList<CompletedCapture> &recentCaptures() const { return m_recentCaptures; }

    void setEntryState(const QString &id, const CaptureQueueEntryState &state);
    // The title the page gave itself, shown for the row while it runs.
    void setPageTitle(const QString &id, const QString &title);
    // The row shows the saved item's title. A failure of the same address
    // before it is answered by this save: its row goes. So do failures of any
    // address that have been on show for failureRowSeconds by then: the user
    // has had them in view while captures went on working.
    static constexpr int failureRowSeconds = 30;
    void finishEntry(const QString &id, const QString &itemTitle);
    void startActiveCapture(const QString &id, const QUrl &url);
    void setActiveStatus(const QString &id, const CaptureStatus &status);
    void updateStatus(const QString &id, const CaptureStatus &status);
    void postStatusUpdate(const QString &id, const CaptureStatus &status);
    void removeEntryAfterDelay(const QString &id, double seconds);
    void dropActiveCapture(const QString &id);
    void addRecentCapture(const QString &id, const std::shared_ptr<Item> &item);

    void persistQueue();
    // The time failures are stamped and measured with.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }
    std::optional<QString> queueFileURL() const;
    // The orders of the persisted queue; the file is gone afterwards (kept
    // as capture-queue.json.bad when not all of it could be read). Orders the
    // library could not take when they were written are read from its
    // config folder file too.
    QList<CaptureRequest> takePersistedRequests();
    // Where the queue of the library at `libraryRoot` waits while the library
    // cannot be written: a file of the config folder named by that library.
    static QString fallbackQueueFile(const QString &libraryRoot);
    // The one such file of earlier versions, for every library; read once
    // into the library open at the time.
    static QString unkeyedFallbackQueueFile();

signals:
    void queueEntriesChanged();
    void activeCapturesChanged();
    void recentCapturesChanged();
    // A page was saved from this address (without user info).
    void addressSaved(const QUrl &address);

private:
    QList<CaptureRequest> takeRequestsFrom(const QString &file);

    FileStructureManager &m_layout;
    QHash<QString, CaptureProgress> m_activeCaptures;
    QList<CompletedCapture> m_recentCaptures;
    QList<CaptureQueueEntry> m_queueEntries;
    QHash<QString, std::shared_ptr<CaptureTask>> m_queueTasks;
    std::shared_ptr<CaptureTask> m_chainTail;
    QStringList m_lastPersistedPendingIDs;
    Clock m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    // When each failure row came up.
    QHash<QString, QDateTime> m_failedAt;
};
