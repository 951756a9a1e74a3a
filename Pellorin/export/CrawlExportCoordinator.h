// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/CrawlExportService.h"
#include "Pellorin/export/DestinationChooser.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class ModelContext;

// What the user sees of a whole-crawl export. The program's are its alerts,
// file dialog and progress window; tests answer as told.
class CrawlExportDialogs
{
public:
    virtual ~CrawlExportDialogs() = default;
    // Whether to go on with a combined PDF that will take long.
    virtual QCoro::Task<bool> confirmLargePDFExport(QString informativeText) = 0;
    // The chosen file's absolute path, or nothing when the user cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) = 0;
    // Shows the progress of `service` until `closeProgress`. Its cancel sets
    // the service's cancel flag; after the end, its dismiss calls `onDismiss`.
    virtual void showProgress(CrawlExportService &service, CrawlExportFormat format,
                              std::function<void()> onDismiss) = 0;
    virtual void closeProgress() = 0;
    // An alert that does not wait for its answer.
    virtual void showExportFailed(QString message) = 0;
};

// The user's flow of a combined export of one crawl: its pages, a warning
// before a long PDF, the destination, the progress while the service works,
// and a failure alert. One such export runs at a time.
class CrawlExportCoordinator
{
public:
    explicit CrawlExportCoordinator(CrawlExportService &service, std::shared_ptr<CrawlExportDialogs> dialogs = {});
    static CrawlExportCoordinator &shared();

    void setDialogs(std::shared_ptr<CrawlExportDialogs> dialogs) { m_dialogs = std::move(dialogs); }
    CrawlExportService &service() const { return m_service; }
    bool isShowingProgress() const { return m_showingProgress; }

    // The crawl's pages are read from `context` before anything is awaited.
    // Outcomes are shown to the user, not returned.
    QCoro::Task<> exportCrawl(CrawlExportFormat format, QString sessionID, QString title, ModelContext *context);

    // A combined PDF of more pages than this asks first.
    static constexpr int largePDFPageCount = 200;
    static QString defaultFileName(const QString &title, CrawlExportFormat format);

    void closeProgressSheet();

private:
    CrawlExportService &m_service;
    std::shared_ptr<CrawlExportDialogs> m_dialogs;
    bool m_showingProgress = false;
};
