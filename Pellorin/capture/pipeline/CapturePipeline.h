// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureEngine.h"
#include "Pellorin/capture/pipeline/CaptureError.h"
#include "Pellorin/capture/pipeline/CaptureItemCreation.h"
#include "Pellorin/capture/pipeline/CaptureOutput.h"
#include "Pellorin/capture/pipeline/CaptureQueue.h"
#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"
#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/capture/pipeline/CaptureResult.h"
#include "Pellorin/capture/pipeline/CaptureRun.h"
#include "Pellorin/capture/pipeline/CaptureRunError.h"
#include "Pellorin/capture/pipeline/CaptureTask.h"
#include "platform/core/Expected.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class FileStructureManager;
class ModelContext;

// The one queue through which every single-page capture enters the library:
// at most five pending orders, run strictly one after another in the order
// they were accepted, persisted in Database/capture-queue.json so that they
// survive a restart. It ties together the queue, the run of each order, the
// item it creates and the files it writes. Everything runs on the main thread.
class CapturePipeline : public QObject {
    Q_OBJECT
public:
    explicit CapturePipeline(CaptureEngine *engine, FileStructureManager *layout = nullptr, QObject *parent = nullptr);
    ~CapturePipeline() override;
    static CapturePipeline &shared();
    void setCaptureEngine(CaptureEngine *engine) { m_run.setEngine(engine); }

    static constexpr int maxPendingEntries = CaptureQueue::maxPendingEntries;
    static constexpr int maxRecentCaptures = CaptureQueue::maxRecentCaptures;
    // How long a finished row stays visible, and how long the redirect lookup may take.
    void setFinishedRowSeconds(double seconds) { m_run.setFinishedRowSeconds(seconds); }
    void setRedirectTimeoutMs(int milliseconds) { m_run.setRedirectTimeoutMs(milliseconds); }
    // The clock the queue measures how long a failure row has been shown with.
    void setClock(CaptureQueue::Clock clock) { m_queue.setClock(std::move(clock)); }

    struct Enqueued {
        QString id;
        std::shared_ptr<CaptureTask> task;
    };
    // A full queue refuses the order, and the order is kept among the refused
    // ones: nothing the user asked for vanishes into a log.
    Expected<Enqueued, CaptureError> enqueue(const CaptureRequest &request, ModelContext &context);

    // An order the full queue refused, kept until it is tried again and
    // accepted, or let go. One per address: the latest order for it.
    struct RefusedCapture {
        QString id;
        CaptureRequest request;
        QString message;
    };
    const QList<RefusedCapture> &refusedCaptures() const { return m_refused; }
    // Hands a refused order to the queue again; it leaves the list once
    // accepted (true), else it stays there.
    bool retryRefused(const QString &id, ModelContext &context);
    void dismissRefused(const QString &id);
    void cancel(const QString &id);
    void retry(const QString &id, bool useBrowserCookies, ModelContext &context);
    void saveAsDuplicate(const QString &id, ModelContext &context);
    void restorePersistedQueue(ModelContext &context);

    const QList<CaptureQueueEntry> &queueEntries() const { return m_queue.queueEntries(); }
    const QHash<QString, CaptureProgress> &activeCaptures() const { return m_queue.activeCaptures(); }
    const QList<CompletedCapture> &recentCaptures() const { return m_queue.recentCaptures(); }
    std::optional<QString> queueFileURL() const { return m_queue.queueFileURL(); }

    using MarkdownConversion = CaptureOutput::MarkdownConversion;
    using MarkdownConverter = CaptureOutput::MarkdownConverter;
    void setMarkdownConverter(MarkdownConverter converter) { m_output.setMarkdownConverter(std::move(converter)); }

    static QList<AssetFile> makeAssetFiles(const QMap<QUrl, QByteArray> &assets)
    {
        return CaptureOutput::makeAssetFiles(assets);
    }
    static QString titleFromHTML(const std::optional<QString> &html) { return CaptureItemCreation::titleFromHTML(html); }
    static QString uniqueTitle(const QString &title, ModelContext &context)
    {
        return CaptureItemCreation::uniqueTitle(title, context);
    }
    static qint64 itemFolderSize(const QString &folder) { return CaptureItemCreation::itemFolderSize(folder); }

signals:
    void queueEntriesChanged();
    void activeCapturesChanged();
    void recentCapturesChanged();
    void refusedCapturesChanged();

private:
    Expected<Enqueued, CaptureError> accept(const CaptureRequest &request, ModelContext &context);
    void restartEntry(const QString &id, const CaptureRequest &request, ModelContext &context);

    FileStructureManager &m_layout;
    CaptureQueue m_queue;
    CaptureItemCreation m_items;
    CaptureOutput m_output;
    CaptureRun m_run;
    QList<RefusedCapture> m_refused;
};
