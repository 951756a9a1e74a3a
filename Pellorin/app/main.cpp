// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppIcons.h"
#include "PellorinApp.h"

#include "Pellorin/export/CrawlExportCoordinator.h"
#include "Pellorin/syncbridge/manager/SyncManager.h"
#include "Pellorin/ui/ExportSavePanel.h"
#include "Pellorin/ui/crawler/CrawlerWindowView.h"
#include "Pellorin/ui/export/CrawlExportSheets.h"
#include "Pellorin/ui/folders/FolderSheetIcons.h"
#include "Pellorin/ui/itemlist/FaviconStore.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/quickcapture/QuickCaptureView.h"
#include "Pellorin/ui/quickcapture/compact/CompactQuickCaptureWindow.h"
#include "Pellorin/ui/settings/SettingsWindow.h"
#include "platform/core/MemoryAllocator.h"

#include <memory>

int main(int argc, char *argv[])
{
    // A second launch that only brings a link hands it over before anything else.
    if (const auto handedOver = PellorinApp::handOverToRunningInstance(argc, argv))
        return *handedOver;
    MemoryAllocator::setUp();
    // The folder sheets are built without the program's icon set; it is handed to them here.
    FolderSheetIcons::install(&AppIcons::icon);
    MainWindow::install();
    // No favicon fetches while sync applies a backlog of remote changes.
    FaviconStore::shared().setCatchingUpProvider([] { return SyncManager::shared().isCatchingUp(); });
    SettingsWindow::install();
    CrawlerWindowView::install();
    QuickCaptureView::install();
    CompactQuickCaptureWindow::install();
    auto savePanel = std::make_shared<ExportSavePanel>();
    // Whole-crawl exports ask in the same panel, so it opens where the last export went.
    CrawlExportCoordinator::shared().setDialogs(std::make_shared<CrawlExportSheets>(savePanel));
    return PellorinApp::main(argc, argv, savePanel);
}
