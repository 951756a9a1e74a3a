// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/CrawlExportCoordinator.h"

#include "Pellorin/export/ExportService.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"

#include <QCoreApplication>

namespace {

// Texts of this file, under one translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CrawlExportCoordinator)
};

} // namespace

// The service is held by reference and must outlive the coordinator. Dialogs may be set later;
// until then an export logs a warning and ends.
CrawlExportCoordinator::CrawlExportCoordinator(CrawlExportService &service, std::shared_ptr<CrawlExportDialogs> dialogs)
    : m_service(service), m_dialogs(std::move(dialogs))
{
}

// Created on first use and never destroyed, so progress callbacks holding its pointer stay valid
// until the program ends.
CrawlExportCoordinator &CrawlExportCoordinator::shared()
{
    static auto *coordinator = new CrawlExportCoordinator(CrawlExportService::shared());
    return *coordinator;
}

QString CrawlExportCoordinator::defaultFileName(const QString &title, CrawlExportFormat format)
{
    const QString extension = format == CrawlExportFormat::pdf ? QStringLiteral("pdf") : QStringLiteral("warc");
    // The same characters and length cap as a single item's file: a longer name cannot be saved at all.
    return ExportService::sanitizeExportFileName(title, extension) + QLatin1Char('.') + extension;
}

void CrawlExportCoordinator::closeProgressSheet()
{
    if (!m_showingProgress)
        return;
    // Cleared before the dialogs are called, so a dismiss callback fired during closing returns at
    // the check above.
    m_showingProgress = false;
    if (m_dialogs)
        m_dialogs->closeProgress();
}

// The strings are taken by value because the coroutine still needs the title after the user has
// answered a dialog.
QCoro::Task<> CrawlExportCoordinator::exportCrawl(CrawlExportFormat format, QString sessionID, QString title,
                                                  ModelContext *context)
{
    // This copy keeps the dialogs alive across the waits, even if `setDialogs` replaces them
    // meanwhile.
    const std::shared_ptr<CrawlExportDialogs> dialogs = m_dialogs;
    if (!dialogs) {
        Log::warning(QStringLiteral("CrawlExportCoordinator: no dialogs to export the crawl with"));
        co_return;
    }
    // A second run would reset the first one's progress and cancel flag under it.
    if (m_service.isExporting()) {
        dialogs->showExportFailed(Texts::tr("Another export is already in progress. Please wait."));
        co_return;
    }
    // A successful export leaves its progress on screen until dismissed, so a leftover one is
    // closed here.
    closeProgressSheet();
    if (!context)
        co_return;
    const auto pages = CrawlExportService::crawlPages(sessionID, *context);
    if (!pages) {
        dialogs->showExportFailed(pages.error());
        co_return;
    }
    if (pages->isEmpty())
        co_return;
    // 200 pages go straight on, 201 ask first; declining ends the export without a message.
    if (format == CrawlExportFormat::pdf && pages->size() > largePDFPageCount) {
        QCoro::Task<bool> asking = dialogs->confirmLargePDFExport(CrawlExportService::largePDFConfirmationText(pages->size()));
        if (!co_await std::move(asking))
            co_return;
    }

    SavePanelRequest request;
    if (format == CrawlExportFormat::pdf) {
        request.title = Texts::tr("Export Combined PDF");
        request.nameFilters = {Texts::tr("PDF documents (*.pdf)")};
    } else {
        request.title = Texts::tr("Export Combined WARC");
        request.nameFilters = {Texts::tr("WARC files (*.warc)"), Texts::tr("All files (*)")};
    }
    request.defaultName = defaultFileName(title, format);
    QCoro::Task<std::optional<QString>> choosing = dialogs->chooseDestination(request);
    const std::optional<QString> destination = co_await std::move(choosing);
    if (!destination)
        co_return;
    // The panel waited for the user: another export may have begun meanwhile.
    if (m_service.isExporting()) {
        dialogs->showExportFailed(Texts::tr("Another export is already in progress. Please wait."));
        co_return;
    }

    // Another export may have run and finished while the panel was open, leaving its progress
    // showing.
    closeProgressSheet();
    // Set before showing, since closeProgressSheet does nothing while the flag is false and an
    // early dismiss would be lost.
    m_showingProgress = true;
    dialogs->showProgress(m_service, format, [this] { closeProgressSheet(); });
    QCoro::Task<CrawlExportService::Result> exporting = format == CrawlExportFormat::pdf
                                                            ? m_service.exportCombinedPDF(*pages, *destination)
                                                            : m_service.exportCombinedWARC(*pages, *destination);
    const CrawlExportService::Result result = co_await std::move(exporting);
    // The pages read and the archive's buffers are freed by now.
    FreeMemory::releaseInBackground();
    // On failure the progress gives way to the alert. On success it stays open, and its dismiss
    // callback closes it.
    if (!result) {
        closeProgressSheet();
        dialogs->showExportFailed(result.error().message());
    }
}
