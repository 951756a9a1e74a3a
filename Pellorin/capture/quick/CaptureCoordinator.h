// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/quick/QuickCaptureError.h"
#include "platform/objectstore/ModelContext.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>

class CapturePipeline;
class FileStructureManager;
class Item;
class QuickCaptureState;
class ShownPage;
class SmartCollection;

// Runs one capture of the compact quick-capture form: the inputs become an
// order for the capture queue, the item it makes joins the chosen smart
// collections, and the course goes into a QuickCaptureState. A small value,
// copied freely; everything runs on the main thread.
class CaptureCoordinator {
public:
    using LocalCaptureError = ::LocalCaptureError;
    using SmartCollections = QList<std::shared_ptr<SmartCollection>>;

    struct Inputs {
        QString title;
        QString tags; // separated by ","
        QSet<QString> collections; // collection folder paths
        QSet<QString> smartCollectionIDs;
        bool captureScreenshot = true;
        bool handleCookieConsent = true;
        bool allowDuplicate = false;
    };

    struct PageInputs {
        QString title; // used as typed when not empty
        QString tags;
        bool captureScreenshot = true;
        bool preserveCookies = false;
        bool allowDuplicate = false;
    };

    // The queue and the folder layout default to the program's own.
    CaptureCoordinator(ModelContext &context, SmartCollections smartCollections, CapturePipeline *pipeline = nullptr,
        FileStructureManager *layout = nullptr);

    ModelContext *modelContext() const { return m_context; }
    const SmartCollections &smartCollections() const { return m_smartCollections; }

    // Returns at once; the capture starts on the next turn of the event loop.
    // Text that is no address starts nothing.
    void startCapture(const QString &urlText, const Inputs &inputs, QuickCaptureState &state) const;
    // Ends when the capture succeeded, failed or met a saved address; reports
    // only through `state`.
    QCoro::Task<void> capture(QUrl url, Inputs inputs, QPointer<QuickCaptureState> state) const;
    void finishCapture(
        const std::shared_ptr<Item> &item, const QSet<QString> &smartCollectionIDs, QuickCaptureState &state) const;
    void handleCaptureError(const QuickCaptureError &error, QuickCaptureState &state) const;

    // Saves the page a web view shows as a new item in the Inbox, with a
    // screenshot beside its meta.json. Returns at once.
    void captureFromWebView(std::shared_ptr<ShownPage> page, const PageInputs &inputs, QuickCaptureState &state) const;
    QCoro::Task<void> captureShownPage(
        std::shared_ptr<ShownPage> page, PageInputs inputs, QPointer<QuickCaptureState> state) const;

    // Tags of a page capture: split at ",", spaces and tabs trimmed, every piece kept.
    static QStringList pageTags(const QString &text);

private:
    // The coroutines hold their own copy: a coordinator may be gone before they end.
    static QCoro::Task<void> run(CaptureCoordinator self, QUrl url, Inputs inputs, QPointer<QuickCaptureState> state);
    static QCoro::Task<void> runShownPage(
        CaptureCoordinator self, std::shared_ptr<ShownPage> page, PageInputs inputs, QPointer<QuickCaptureState> state);
    CapturePipeline &pipeline() const;
    FileStructureManager &layout() const;

    QPointer<ModelContext> m_context;
    SmartCollections m_smartCollections;
    CapturePipeline *m_pipeline;
    FileStructureManager *m_layout;
};
