// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureEngine.h"
#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/capture/pipeline/CaptureRunError.h"
#include "Pellorin/capture/pipeline/CaptureResult.h"
#include "Pellorin/capture/pipeline/CaptureTask.h"
#include "Pellorin/capture/pipeline/InterruptedCapture.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CaptureItemCreation;
class CaptureOutput;
class CaptureQueue;
class FileStructureManager;
class Item;
class ModelContext;

// The run of one capture order: redirect lookup, duplicate check, engine,
// item creation, filing, indexing, save and sync record, each step reported
// on the order's queue row.
class CaptureRun {
public:
    CaptureRun(CaptureQueue &queue, CaptureItemCreation &items, CaptureOutput &output, FileStructureManager &layout);

    CaptureEngine *engine() const { return m_engine; }
    void setEngine(CaptureEngine *engine) { m_engine = engine; }
    // How long a finished row stays visible, and how long the redirect lookup may take.
    void setFinishedRowSeconds(double seconds) { m_finishedRowSeconds = seconds; }
    void setRedirectTimeoutMs(int milliseconds) { m_redirectTimeoutMs = milliseconds; }

    // Runs the order once `predecessor` has finished, unless it was cancelled meanwhile.
    QCoro::Task<void> runInTurn(std::shared_ptr<CaptureTask> task, std::shared_ptr<CaptureTask> predecessor,
        CaptureRequest request, QString id, QPointer<ModelContext> context);
    QCoro::Task<CaptureTask::Result> process(
        CaptureRequest request, QString id, QPointer<ModelContext> context, std::shared_ptr<CaptureTask> task);
    // The address after following redirects; the given one when the lookup fails.
    QCoro::Task<QUrl> resolveRedirect(QUrl url, std::shared_ptr<CaptureTask> task);

    // The folder below Archiv the order's item goes to.
    static QString destinationFolder(const CaptureRequest &request, const std::optional<QString> &libraryRoot);
    // The folder below Archiv that an order's folder entry names: a path below
    // "<libraryRoot>/Archiv/" with that prefix taken off (nested folders kept),
    // "Inbox" for Archiv itself, the last component of another absolute path,
    // and a relative entry unchanged.
    static QString physicalFolderFor(const QString &entry, const std::optional<QString> &libraryRoot);

private:
    // Files its collections, saves it, indexes it and records it for sync;
    // `result` gives the text to index, else the item's folder does.
    QCoro::Task<CaptureTask::Result> storeNewItem(CaptureRequest request, QString id, std::shared_ptr<Item> item,
        QString itemFolder, QPointer<ModelContext> context, std::optional<CaptureResult> result);
    CaptureTask::Result endRun(const QString &id, const QUrl &url, CaptureRunError error);
    CaptureTask::Result finishRow(const QString &id, const std::shared_ptr<Item> &item);
    void discardNewItem(const std::shared_ptr<Item> &item, const QString &folder, ModelContext *context,
        const QStringList &smartCollectionIDs);

    CaptureQueue &m_queue;
    CaptureItemCreation &m_items;
    CaptureOutput &m_output;
    FileStructureManager &m_layout;
    InterruptedCapture m_interrupted;
    CaptureEngine *m_engine = nullptr;
    double m_finishedRowSeconds = 2.5;
    int m_redirectTimeoutMs = 60000;
    QNetworkAccessManager m_network;
};
