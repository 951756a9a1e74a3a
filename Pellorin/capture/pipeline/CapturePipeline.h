// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureEngine.h"
#include "Pellorin/capture/pipeline/CaptureError.h"
#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"
#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/capture/pipeline/CaptureResult.h"
#include "platform/core/Expected.h"
#include "platform/objectstore/ObjectStoreError.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class FileStructureManager;
class Item;
class ModelContext;

// Why a capture run stopped: the pipeline's own error, the engine's, a
// cancellation, or a store or file failure (by its description).
class CaptureRunError {
public:
    enum Kind { capture, engine, cancelled, other };
    CaptureRunError(CaptureError error)
        : m_kind(capture)
        , m_captureError(std::move(error))
    {
    }
    static CaptureRunError fromEngine(const CaptureEngineError &error);
    static CaptureRunError cancellation();
    static CaptureRunError failure(QString description);

    Kind kind() const { return m_kind; }
    const std::optional<CaptureError> &captureError() const { return m_captureError; }
    bool isConsentWall() const { return m_consentWall; }
    QString errorDescription() const;

private:
    CaptureRunError() = default;
    Kind m_kind = other;
    std::optional<CaptureError> m_captureError;
    bool m_consentWall = false;
    QString m_description;
};

// The run of one queue entry, as its caller may follow it.
class CaptureTask : public QObject {
    Q_OBJECT
public:
    using Result = Expected<std::shared_ptr<Item>, CaptureRunError>;
    bool isCancelled() const { return m_cancelled; }
    void cancel() { m_cancelled = true; }
    bool isFinished() const { return m_result.has_value(); }
    const std::optional<Result> &result() const { return m_result; }
    void finish(Result result);
signals:
    void finished();

private:
    bool m_cancelled = false;
    std::optional<Result> m_result;
};

// The one queue through which every single-page capture enters the library:
// at most five pending orders, run strictly one after another in the order
// they were accepted, persisted in Database/capture-queue.json so that they
// survive a restart. Everything runs on the main thread.
class CapturePipeline : public QObject {
    Q_OBJECT
public:
    explicit CapturePipeline(CaptureEngine *engine, FileStructureManager *layout = nullptr, QObject *parent = nullptr);
    ~CapturePipeline() override;
    static CapturePipeline &shared();
    void setCaptureEngine(CaptureEngine *engine) { m_engine = engine; }

    static constexpr int maxPendingEntries = 5;
    static constexpr int maxRecentCaptures = 10;
    // How long a finished row stays visible, and how long the redirect lookup may take.
    double finishedRowSeconds = 2.5;
    int redirectTimeoutMs = 60000;

    // ----- the queue -----
    struct Enqueued {
        QString id;
        std::shared_ptr<CaptureTask> task;
    };
    Expected<Enqueued, CaptureError> enqueue(const CaptureRequest &request, ModelContext &context);
    void cancel(const QString &id);
    void retry(const QString &id, bool useBrowserCookies, ModelContext &context);
    void saveAsDuplicate(const QString &id, ModelContext &context);
    void restorePersistedQueue(ModelContext &context);

    const QList<CaptureQueueEntry> &queueEntries() const { return m_queueEntries; }
    const QHash<QString, CaptureProgress> &activeCaptures() const { return m_activeCaptures; }
    const QList<CompletedCapture> &recentCaptures() const { return m_recentCaptures; }

    void setEntryState(const QString &id, const CaptureQueueEntryState &state);
    void updateStatus(const QString &id, const CaptureStatus &status);
    void postStatusUpdate(const QString &id, const CaptureStatus &status);
    void removeEntryAfterDelay(const QString &id, double seconds);
    void dropActiveCapture(const QString &id);
    void persistQueue();
    std::optional<QString> queueFileURL() const;

    // ----- the run -----
    QCoro::Task<CaptureTask::Result> process(
        CaptureRequest request, QString id, QPointer<ModelContext> context, std::shared_ptr<CaptureTask> task);
    // The address after following redirects; the given one when the lookup fails.
    QCoro::Task<QUrl> resolveRedirect(QUrl url);

    // ----- item creation -----
    // Null when no item has this address (as `url` or `canonicalUrl`).
    static Expected<std::shared_ptr<Item>, ObjectStoreError> existingItem(const QUrl &url, ModelContext &context);
    static QString titleFromHTML(const std::optional<QString> &html);
    static QString uniqueTitle(const QString &title, ModelContext &context);
    static std::shared_ptr<Item> makeItem(
        const CaptureResult &result, const QUrl &resolvedURL, const QStringList &tags, ModelContext &context);
    // Bytes of every file below the folder, hidden entries left out.
    static qint64 itemFolderSize(const QString &folder);
    QCoro::Task<void> indexCapturedItem(std::shared_ptr<Item> item, CaptureResult result);

    // ----- output files -----
    // The Markdown version of a saved page with the resources for its
    // "snapshot_files" folder; wired by the application (Markdown-only captures fail without it).
    struct MarkdownConversion {
        QString markdown;
        QList<std::pair<QString, QByteArray>> resources;
    };
    using MarkdownConverter
        = std::function<QCoro::Task<Expected<MarkdownConversion, QString>>(QString html, QString itemFolder)>;
    MarkdownConverter markdownConverter;

    // One record per asset, each named by its address's last path component
    // made into one safe file name, unique within the page.
    static QList<AssetFile> makeAssetFiles(const QMap<QUrl, QByteArray> &assets);
    // Writes the files, rows and meta.json of a new item. `createdFolder`
    // receives the item folder as soon as it exists.
    QCoro::Task<Expected<bool, QString>> writeCaptureOutput(std::shared_ptr<Item> item, CaptureResult result,
        QString folderName, CaptureOptions options, QString *createdFolder);
    // The fresh page of an existing item: the new files are staged beside
    // the old ones and swapped in only when all are written.
    QCoro::Task<CaptureTask::Result> replaceItemContent(
        QString uuid, CaptureResult result, CaptureOptions options, QPointer<ModelContext> context);

signals:
    void queueEntriesChanged();
    void activeCapturesChanged();
    void recentCapturesChanged();

private:
    void restartEntry(const QString &id, const CaptureRequest &request, ModelContext &context);
    QCoro::Task<void> runEntry(std::shared_ptr<CaptureTask> task, std::shared_ptr<CaptureTask> predecessor,
        CaptureRequest request, QString id, QPointer<ModelContext> context);
    CaptureTask::Result endRun(const QString &id, CaptureRunError error);
    void discardNewItem(const std::shared_ptr<Item> &item, const QString &folder, ModelContext *context,
        const QStringList &smartCollectionIDs);

    CaptureEngine *m_engine;
    FileStructureManager &m_layout;
    QNetworkAccessManager m_network;
    QHash<QString, CaptureProgress> m_activeCaptures;
    QList<CompletedCapture> m_recentCaptures;
    QList<CaptureQueueEntry> m_queueEntries;
    QHash<QString, std::shared_ptr<CaptureTask>> m_queueTasks;
    std::shared_ptr<CaptureTask> m_chainTail;
    QStringList m_lastPersistedPendingIDs;
};
