// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list in the program's main window: it takes the library screen,
// shows the store's items, and File ▸ Export acts on its selection.
#include "RecordingServices.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/SelectionExport.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContext.h"

#include "TestHelpers.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Opens the main window over recording services, saves three items through the main model context
// and waits until the list shows three rows. It then selects rows through the list view and reads
// them back from the content view's export targets, so the two are checked as connected through
// the window. The ASSERT steps stop the test early, because later steps use the pointers and rows
// they check.
TEST(ItemListWindow, ListsTheLibraryAndHandsItsSelectionToExport)
{
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    MainWindow::install();
    Recording rec;
    auto app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
    MainWindow *window = static_cast<MainWindow *>(app->openMainWindow());
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 5000));
    auto *list = window->findChild<ItemListView *>();
    ASSERT_TRUE(list);
    EXPECT_EQ(window->contentView()->currentScreen(), QStringLiteral("library"));

    const auto container = app->appState().appStateCore().lifecycleManager().modelContainer();
    ASSERT_TRUE(container);
    QStringList uuids;
    for (int n = 1; n <= 3; ++n) {
        // The number fills the last digit, so n = 2 gives an id ending in 0002, and the ids ascend
        // in the order they are added.
        const QString uuid = QStringLiteral("00000000-0000-4000-8000-00000000000%1").arg(n);
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/%1").arg(n), std::nullopt,
                                           QStringLiteral("Page %1").arg(n), QStringList(), QStringLiteral("example.org"),
                                           QDateTime::currentDateTimeUtc().addSecs(n), QStringList());
        item->setPhysicalFolderPath(QStringLiteral("Inbox"));
        container->mainContext().insert(item);
        uuids << uuid;
    }
    ASSERT_TRUE(container->mainContext().save());
    ASSERT_TRUE(waitUntil([&] { return list->model()->displayedRows().size() == 3; }, 10000));

    SelectionExport &exports = window->contentView()->selectionExport();
    EXPECT_TRUE(exports.targets().isEmpty());
    // Leaving out the middle item tells the selection apart from the whole list or an unbroken
    // range.
    list->setSelectedItems({uuids[0], uuids[2]});
    QStringList exported;
    for (const auto &item : exports.targets())
        exported << item->uuid();
    // Sorting makes the comparison independent of the order of targets(); the expected ids already
    // ascend.
    exported.sort();
    EXPECT_EQ(exported, (QStringList{uuids[0], uuids[2]}));
    window->close();
}

} // namespace
