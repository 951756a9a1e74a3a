// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/CrawlExportService.h"
#include "Pellorin/export/ItemExportKind.h"

#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class CrawlExportCoordinator;
class ExportProgressModel;
class Item;
class ModelContext;

// Runs the File ▸ Export commands ("ExportSelection" with an `ItemExportKind`)
// on the items a window's list acts on: one save panel and export after
// another, the first failure ending the run and shown to the user. The list
// hands over its action targets through `setTargetProvider`; without one the
// commands find nothing to export. The two whole-crawl kinds export, one
// after another, each crawl the items belong to, once.
class SelectionExport : public QObject
{
    Q_OBJECT
public:
    using Items = QList<std::shared_ptr<Item>>;
    using TargetProvider = std::function<Items()>;
    using FailureReporter = std::function<void(const QString &message)>;

    explicit SelectionExport(FailureReporter reportFailure, QObject *parent = nullptr);

    void setTargetProvider(TargetProvider provider) { m_targets = std::move(provider); }
    // The items the commands would export now.
    Items targets() const { return m_targets ? m_targets() : Items(); }

    // Returns at once; the exports go on in a task of their own.
    void exportSelection(ItemExportKind kind);
    QCoro::Task<> exportItems(Items items, ItemExportKind kind);
    QCoro::Task<> exportCrawls(Items items, CrawlExportFormat format);
    // A crawl group's "Export Whole Crawl" entries.
    QCoro::Task<> exportWholeCrawl(QString sessionID, QString title, ModelContext *context, CrawlExportFormat format);

    // What the window's export bar shows of the single-item exports.
    ExportProgressModel &progress() const { return *m_progress; }

    // The shared coordinator unless a test gives its own.
    void setCrawlCoordinator(CrawlExportCoordinator *coordinator) { m_coordinator = coordinator; }
    struct CrawlTarget {
        QString sessionID;
        QString title;
        bool operator==(const CrawlTarget &) const = default;
    };
    // One per crawl, titled after its first item, in the order the crawls first occur.
    static QList<CrawlTarget> crawlTargets(const Items &items);
    // One item through the program's shared export service of `kind`: its
    // error's text, or nothing when it was written or cancelled.
    static QCoro::Task<std::optional<QString>> exportItem(std::shared_ptr<Item> item, ItemExportKind kind);
    // The same, shown in `progress` from the moment the file is being
    // written (after the save panel) until it was saved or failed.
    static QCoro::Task<std::optional<QString>> exportItem(std::shared_ptr<Item> item, ItemExportKind kind,
                                                          ExportProgressModel *progress);

private:
    ExportProgressModel *m_progress;
    TargetProvider m_targets;
    FailureReporter m_reportFailure;
    CrawlExportCoordinator *m_coordinator = nullptr;
};
