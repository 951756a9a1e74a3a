// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/ItemDetailServices.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/AppStateCore.h"
#include "Pellorin/app/SelectionExport.h"
#include "Pellorin/export/CrawlExportCoordinator.h"
#include "Pellorin/library/model/Item.h"
#include "platform/desktop/FileManager.h"

#include <QDesktopServices>

// Connects the detail pane's services to the running application: some go through the AppState,
// the others to shared or static helpers and the desktop. The lambdas that need the AppState hold
// a plain pointer to it, so it has to outlive the returned struct and every copy of it. The timers
// member is not set here and keeps its default factory.
ItemDetailServices ItemDetailServices::fromAppState(AppState &appState)
{
    ItemDetailServices services;
    AppState *state = &appState;
    // Asks for the container on each call instead of keeping one, so the pane gets whichever
    // container the lifecycle manager holds at that moment.
    services.container = [state] { return state->appStateCore().lifecycleManager().modelContainer(); };
    // The wrappers that return a task are ordinary lambdas, not coroutines, so a running task does
    // not depend on the lambda object staying alive.
    services.exportItem = [](std::shared_ptr<Item> item, ItemExportKind kind) {
        return SelectionExport::exportItem(std::move(item), kind);
    };
    services.exportWholeCrawl = [](CrawlExportFormat format, QString sessionID, QString title, ModelContext *context) {
        return CrawlExportCoordinator::shared().exportCrawl(format, sessionID, title, context);
    };
    services.deleteItems = [state](std::vector<std::shared_ptr<Item>> items) { state->appStateCore().deleteItems(items); };
    // The same request as a "quickcapture" link: the main window takes the pair up.
    services.requestQuickCapture = [state](const QUrl &url) {
        // The mode is stored before the address, so code that reacts to the address finds the mode
        // already set.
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
