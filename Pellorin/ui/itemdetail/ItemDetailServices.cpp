// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/ItemDetailServices.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/AppStateCore.h"
#include "Pellorin/export/CrawlExportCoordinator.h"
#include "Pellorin/export/HTMLExportService.h"
#include "Pellorin/export/MHTMLExportService.h"
#include "Pellorin/export/MarkdownExportService.h"
#include "Pellorin/export/PDFExportService.h"
#include "Pellorin/export/WARCExportService.h"
#include "Pellorin/export/WebArchiveExportService.h"
#include "Pellorin/library/model/Item.h"
#include "platform/desktop/FileManager.h"

#include <QDesktopServices>

namespace {

// An export's error text, or nothing when it was written or cancelled.
template <typename Exporting> QCoro::Task<std::optional<QString>> failureOf(Exporting exporting)
{
    // The awaited task is named: g++ 12 destroys temporaries of a co_await expression twice.
    const auto done = co_await std::move(exporting);
    if (done)
        co_return std::nullopt;
    co_return done.error().message();
}

QCoro::Task<std::optional<QString>> noExport()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> exportWithSharedService(std::shared_ptr<Item> item, ItemExportKind kind)
{
    switch (kind) {
    case ItemExportKind::pdf:
        return failureOf(PDFExportService::shared().exportToPDF(item));
    case ItemExportKind::warc:
        return failureOf(WARCExportService::shared().exportToWARC(item));
    case ItemExportKind::webarchive:
        return failureOf(WebArchiveExportService::shared().exportToWebArchive(item));
    case ItemExportKind::mhtml:
        return failureOf(MHTMLExportService::shared().exportToMHTML(item));
    case ItemExportKind::html:
        return failureOf(HTMLExportService::shared().exportToHTML(item));
    case ItemExportKind::markdown:
        return failureOf(MarkdownExportService::shared().exportToMarkdown(item));
    case ItemExportKind::crawlPDF:
    case ItemExportKind::crawlWARC:
        break;
    }
    return noExport();
}

} // namespace

ItemDetailServices ItemDetailServices::fromAppState(AppState &appState)
{
    ItemDetailServices services;
    AppState *state = &appState;
    services.container = [state] { return state->appStateCore().lifecycleManager().modelContainer(); };
    services.exportItem = &exportWithSharedService;
    services.exportWholeCrawl = [](CrawlExportFormat format, QString sessionID, QString title, ModelContext *context) {
        return CrawlExportCoordinator::shared().exportCrawl(format, sessionID, title, context);
    };
    services.deleteItems = [state](std::vector<std::shared_ptr<Item>> items) { state->appStateCore().deleteItems(items); };
    // The same request as a "quickcapture" link: the main window takes the pair up.
    services.requestQuickCapture = [state](const QUrl &url) {
        state->setPendingExtensionMode(QStringLiteral("quickcapture"));
        state->setPendingExtensionURL(url);
    };
    services.openURL = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    services.openFolder = [](const QString &folder) { FileManager::openFolder(folder); };
    services.crawlContext = [](std::shared_ptr<Item> item) { return CrawlPageAdder::context(item); };
    services.addPageToCrawl = [](QUrl url, CrawlPageAdder::Context context, std::optional<QString> sourceFolder,
                                 QPointer<ModelContext> modelContext) {
        return CrawlPageAdder::addPage(url, context, sourceFolder, modelContext);
    };
    services.recapture = [](std::shared_ptr<Item> item, QPointer<ModelContext> modelContext) {
        return CrawlPageAdder::recapture(item, modelContext);
    };
    return services;
}
