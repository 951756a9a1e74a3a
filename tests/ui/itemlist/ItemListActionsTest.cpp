// SPDX-License-Identifier: AGPL-3.0-or-later
// What the item list does with its selection: the unread dot, drags, and the
// menu commands that reach it as notifications.
#include "ItemListUiSupport.h"

#include "Pellorin/library/operations/LibraryDragPayload.h"
#include "Pellorin/library/operations/UndoRedoStack.h"
#include "Pellorin/ui/itemlist/ItemRowDelegate.h"
#include "Pellorin/ui/itemlist/PostProcessingSheets.h"
#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"
#include "platform/core/NotificationCenter.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Walks all of the archive for files named meta.json and matches on the uuid inside the file, not
// on its path, so the tests needn't know how item folders are named. A file that can't be opened
// is passed over. Broken JSON gives an empty object, whose uuid is an empty string and so matches
// no real uuid.
std::optional<QJsonObject> metaJsonOf(const TestLibrary &library, const QString &uuid)
{
    QDirIterator it(library.archiv(), {QStringLiteral("meta.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        if (object.value(QStringLiteral("uuid")).toString() == uuid)
            return object;
    }
    return std::nullopt;
}

// Reads the item back through the main context. Null stands both for a failed fetch and for no
// match, and most tests here dereference the result directly, so ask for an item the fixture
// holds.
std::shared_ptr<Item> stored(TestLibrary &library, int n)
{
    auto fetched = library.container->mainContext().fetch(FetchDescriptor<Item>{Item::Key::uuid == uuidOf(n)});
    return fetched && !fetched->empty() ? fetched->front() : nullptr;
}

// Sends a command the way the menu does. The expectations after a call run without a turn of the
// event loop, so these tests count on observers having been called by the time it returns.
void post(const char *name, const QVariant &object = {})
{
    QVariantMap info;
    // An invalid variant leaves the "object" key out altogether, so a command without an argument
    // doesn't arrive with an empty one.
    if (object.isValid())
        info.insert(QStringLiteral("object"), object);
    NotificationCenter::shared().post(QString::fromLatin1(name), info);
}

// Two plain items, one favourite, and a crawl of 12 pages (1 landing) grouped into one row.
std::vector<TestItem> mixedLibrary()
{
    // The hours decide the order: newest first puts number 3 above 2 and 2 above 1.
    std::vector<TestItem> items{plainItem(1), plainItem(2), {.number = 3, .title = QStringLiteral("Fav"), .hour = 3, .favorite = true}};
    // Pages are numbered 100 to 111 and captured at hours 100 to 111. Number 100 is the landing
    // page, and its uuid is what the tests use to find or select the grouped row.
    for (int p = 0; p < 12; ++p) {
        TestItem page = plainItem(100 + p, QStringLiteral("Crawl"));
        page.session = QStringLiteral("S");
        page.landing = p == 0;
        items.push_back(page);
    }
    return items;
}

TEST(ItemListView, UnreadDotMarksTheItemReadInStoreAndMetaJson)
{
    ListSetup setup;
    addInOneSave(setup.library, {plainItem(1)});
    setup.open();
    ASSERT_TRUE(setup.settle());

    setup.view->markRead(uuidOf(1));
    EXPECT_TRUE(stored(setup.library, 1)->isRead());
    // The flag has to be in two places, the store and the item's file on disk, so both are read
    // back on their own.
    auto meta = metaJsonOf(setup.library, uuidOf(1));
    ASSERT_TRUE(meta);
    EXPECT_TRUE(meta->value(QStringLiteral("flags")).toObject().value(QStringLiteral("read")).toBool());

    // A second click before the rows refresh must not make it unread again.
    setup.view->markRead(uuidOf(1));
    EXPECT_TRUE(stored(setup.library, 1)->isRead());
    // The cache's timers run on a manual clock, so its invalidation waits until the test moves
    // that clock by the whole interval. After that settle() can bring in rows that carry the new
    // flag.
    setup.cacheClock.advance(std::chrono::milliseconds(ItemListFetchCache::invalidationIntervalMs));
    ASSERT_TRUE(setup.settle());
    EXPECT_TRUE(setup.model().displayedRows().first().item().isRead);

    // There is no expectation here: the step passes if an unknown uuid gets through the call
    // without trouble.
    setup.view->markRead(QStringLiteral("no-such-item")); // silent
}

TEST(ItemListView, AClickOnTheUnreadDotReachesTheStoreAndLeavesTheSelection)
{
    ListSetup setup;
    addInOneSave(setup.library, {plainItem(1), plainItem(2)});
    setup.open();
    // The view is shown so that the list is laid out and visualRect gives a real rectangle to aim
    // the click at.
    setup.view->show();
    ASSERT_TRUE(setup.settle());
    QListView &list = *setup.view->listView();
    const QRect row = list.visualRect(setup.model().index(0)); // item 2, the newest
    // The dot's place depends on which details the delegate shows, so the test asks the delegate's
    // own geometry function instead of keeping pixel numbers of its own.
    const QRect dot = ItemRowDelegate::unreadDotRect(row, setup.view->delegate()->shown());
    // The rectangles from visualRect are in viewport coordinates, so the click has to go to the
    // viewport and not to the list widget.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, dot.center());
    EXPECT_TRUE(stored(setup.library, 2)->isRead());
    EXPECT_TRUE(setup.view->selectedItems().isEmpty());

    // Elsewhere on the row a click selects it and marks nothing.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(setup.model().index(1)).center());
    EXPECT_EQ(setup.view->selectedItems(), QSet<QString>{uuidOf(1)});
    EXPECT_FALSE(stored(setup.library, 1)->isRead());
}

TEST(ItemListView, RightToLeftTheUnreadDotIsAtTheLeftAndTakesTheClick)
{
    ListSetup setup;
    addInOneSave(setup.library, {plainItem(1)});
    setup.open();
    // Child widgets inherit the layout direction, so setting it on the view mirrors the list
    // inside as well.
    setup.view->setLayoutDirection(Qt::RightToLeft);
    setup.view->show();
    ASSERT_TRUE(setup.settle());
    QListView &list = *setup.view->listView();
    const QRect row = list.visualRect(setup.model().index(0));
    const QRect dot = ItemRowDelegate::unreadDotRect(row, setup.view->delegate()->shown(), Qt::RightToLeft);
    // Checks the mirrored rectangle before using it. A dot left on the right-hand side would fail
    // here, apart from whether the click works.
    EXPECT_LT(dot.center().x(), row.center().x());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, dot.center());
    EXPECT_TRUE(stored(setup.library, 1)->isRead());
}

TEST(ItemListView, DragCarriesTheRowOrTheWholeSelection)
{
    ListSetup setup;
    std::vector<TestItem> items = mixedLibrary();
    TestItem loose = plainItem(200, QStringLiteral("Other"));
    loose.session = QStringLiteral("T"); // a crawl with a folder path outside Archiv has none
    items.push_back(loose);
    addInOneSave(setup.library, items);
    setup.open();
    ASSERT_TRUE(setup.settle());
    ItemListModel &model = setup.model();
    const auto rowOf = [&](const QString &id) { return model.rowOfSelectionValue(id); };
    const auto dragged = [&](QList<int> rows) {
        // The caller owns the QMimeData that dragData returns, hence the unique_ptr. The payload
        // is read out before the mime data is destroyed at the end of the lambda.
        std::unique_ptr<QMimeData> mime(setup.view->dragData(rows));
        return LibraryDragPayload::readFrom(*mime);
    };
    // Gives an empty list both when there is no payload and when the payload is of another kind,
    // such as a folder. An empty result therefore means "no items carried", not "no drag".
    const auto uuids = [](const std::optional<LibraryDragPayload> &payload) {
        QStringList out;
        if (const auto *items = payload ? std::get_if<LibraryDragPayload::Items>(&payload->value()) : nullptr) {
            for (const ItemTransferData &t : items->items)
                out << t.uuid;
        }
        return out;
    };

    // One row, nothing else selected.
    EXPECT_EQ(uuids(dragged({rowOf(uuidOf(1))})), QStringList{uuidOf(1)});

    // One of three selected rows carries all three, in row order.
    setup.view->setSelectedItems({uuidOf(1), uuidOf(2), uuidOf(3)});
    // The selection is a set without an order, so the sequence comes from the rows: hours 3, 2, 1
    // under newest first give items 3, 2, 1.
    EXPECT_EQ(uuids(dragged({rowOf(uuidOf(2))})), (QStringList{uuidOf(3), uuidOf(2), uuidOf(1)}));
    // An unselected row carries only itself.
    EXPECT_EQ(uuids(dragged({rowOf(uuidOf(100))})), QStringList());

    // A crawl row carries its folder.
    const int crawlRow = rowOf(uuidOf(100));
    // Has to stop the test on failure, because the row number is used to fetch the row and
    // dereference it just below.
    ASSERT_GE(crawlRow, 0);
    ASSERT_TRUE(model.listRow(crawlRow)->isCrawlGroup());
    setup.view->setSelectedItems({});
    const auto folder = dragged({crawlRow});
    ASSERT_TRUE(folder && std::holds_alternative<LibraryDragPayload::ArchivFolder>(folder->value()));
    const QString path = std::get<LibraryDragPayload::ArchivFolder>(folder->value()).path;
    EXPECT_EQ(path, model.listRow(crawlRow)->crawlGroup().folderAbsolutePath.value_or(QString()));
    // The comparison above would also hold if both paths were empty, since a missing folder falls
    // back to an empty string. This check rules that out.
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Archiv/Crawl")));
}

TEST(ItemListView, MenuCommandsActOnTheSelection)
{
    ListSetup setup;
    addInOneSave(setup.library, mixedLibrary());
    setup.open();
    ASSERT_TRUE(setup.settle());
    ItemListView &view = *setup.view;

    // A crawl row stands for its landing page alone when toggled...
    view.setSelectedItems({uuidOf(100)});
    EXPECT_EQ(view.selectedItem()->uuid(), uuidOf(100));
    post("ToggleFavoriteSelection");
    // Of the twelve pages only number 100, the landing page, may change. Page 101 stands in for
    // the rest.
    EXPECT_TRUE(stored(setup.library, 100)->isFavorite());
    EXPECT_FALSE(stored(setup.library, 101)->isFavorite());
    // ...and for all its pages when deleted.
    post("DeleteSelection");
    // ListSetup starts with showDeleteButton on, so the command asks first. The callback just
    // records the uuids and removes nothing, which is why later steps can go on using the same
    // items.
    EXPECT_EQ(setup.confirmed.size(), 12);
    post("RemoveImagesSelection");
    EXPECT_EQ(view.removeImagesCandidates().size(), 12);

    // A mixed selection stays mixed: every item flips.
    view.setSelectedItems({uuidOf(1), uuidOf(3)});
    // With two rows selected there is no single item to speak of, so the getter gives null.
    EXPECT_EQ(view.selectedItem(), nullptr);
    post("ToggleFavoriteSelection");
    // Each item turns over by itself: item 1 goes from off to on, and item 3, the fixture's
    // favourite, from on to off. Setting both to one common value would fail one of these two
    // lines.
    EXPECT_TRUE(stored(setup.library, 1)->isFavorite());
    EXPECT_FALSE(stored(setup.library, 3)->isFavorite());
    ASSERT_TRUE(metaJsonOf(setup.library, uuidOf(3)));

    // Two items: neither tags nor rename open.
    post("EditTagsSelection");
    post("RenameSelection");
    EXPECT_EQ(view.tagEditItem(), nullptr);
    EXPECT_FALSE(view.renameTarget());

    // No row selected but an item in the detail column: it is the target.
    view.setSelectedItems({});
    // Comes after the row selection is emptied, so that the detail column's item is the one thing
    // left for the commands to act on.
    view.setSelectedItem(stored(setup.library, 2));
    post("ToggleReadSelection");
    EXPECT_TRUE(stored(setup.library, 2)->isRead());
    post("RenameSelection");
    ASSERT_TRUE(view.renameTarget());
    EXPECT_EQ(view.renameTarget()->currentTitle, QStringLiteral("Item 2"));

    // With "showDeleteButton" off, one item goes at once; two still ask.
    setup.showDeleteButton = false;
    // The uuids of the earlier crawl deletion are still recorded. Left in place they would fail
    // the check that nothing was asked.
    setup.confirmed.clear();
    view.setSelectedItems({uuidOf(2)});
    post("DeleteSelection");
    EXPECT_EQ(setup.deleted, QStringList{uuidOf(2)});
    EXPECT_TRUE(view.selectedItems().isEmpty());
    EXPECT_TRUE(setup.confirmed.isEmpty());
    view.setSelectedItems({uuidOf(1), uuidOf(3)});
    post("DeleteSelection");
    EXPECT_EQ(setup.confirmed.size(), 2);

    // Selecting by uuid works for an item not among the rows; objects of another type are ignored.
    view.setSelectedItems({});
    post("SelectItemInList", 42);
    EXPECT_TRUE(view.selectedItems().isEmpty());
    // Number 105 is a page inside the grouped crawl and not its landing page, so it has no row of
    // its own, yet it must become the selection.
    post("SelectItemInList", uuidOf(105));
    EXPECT_EQ(view.selectedItems(), QSet<QString>{uuidOf(105)});
    EXPECT_EQ(view.selectedItem()->uuid(), uuidOf(105));

    // Deleting an item outside the selection must leave the selection alone. The second post names
    // the selected item and empties it.
    post("ItemsDeletedLocally", QStringList{uuidOf(1)});
    EXPECT_EQ(view.selectedItems(), QSet<QString>{uuidOf(105)});
    post("ItemsDeletedLocally", QStringList{uuidOf(105)});
    EXPECT_TRUE(view.selectedItems().isEmpty());

    // Items that all have Markdown already get no new version.
    int markdownRuns = 0;
    view.setSaveMarkdownVersions([&](const ItemListView::Items &) { ++markdownRuns; });
    // Item 1 alone gets the flag. Selected by itself it leaves nothing to do, while together with
    // item 2, which has no Markdown, the callback runs once for the selection.
    stored(setup.library, 1)->setHasMarkdownFormat(true);
    view.setSelectedItems({uuidOf(1)});
    post("SaveMarkdownVersionSelection");
    EXPECT_EQ(markdownRuns, 0);
    view.setSelectedItems({uuidOf(1), uuidOf(2)});
    post("SaveMarkdownVersionSelection");
    EXPECT_EQ(markdownRuns, 1);

    // Opening and settling have refreshed the view already, so the check is on the difference and
    // not on a fixed count.
    const int refreshes = view.refreshCount();
    post("RefreshItemList");
    EXPECT_EQ(view.refreshCount(), refreshes + 1);
}

TEST(ItemListView, SelectionFollowsTheListView)
{
    ListSetup setup;
    addInOneSave(setup.library, mixedLibrary());
    setup.open();
    ASSERT_TRUE(setup.settle());
    // Drives the list's own selection model directly, to show that the view's set of uuids follows
    // it without a mouse or a call to setSelectedItems.
    QItemSelectionModel &selection = *setup.view->listView()->selectionModel();
    const int crawlRow = setup.model().rowOfSelectionValue(uuidOf(100));
    selection.select(setup.model().index(crawlRow), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(setup.view->selectedItems(), QSet<QString>{uuidOf(100)});
    selection.select(setup.model().index(setup.model().rowOfSelectionValue(uuidOf(3))), QItemSelectionModel::Select);
    EXPECT_EQ(setup.view->selectedItems(), (QSet<QString>{uuidOf(100), uuidOf(3)}));
    // The crawl counts as one entry beside item 3, so the size is 2 and not 13.
    EXPECT_EQ(setup.view->dragCoordinator().multiSelectionPayload->size(), 2);

    // The selection survives new rows.
    post("RefreshItemList");
    EXPECT_EQ(selection.selectedIndexes().size(), 2);
}

} // namespace

TEST(ItemListView, TheRemoveImagesConfirmationRunsTheRemovalAndReportsItsFailure)
{
    ListSetup setup;
    addInOneSave(setup.library, {plainItem(1), plainItem(2)});
    setup.open();
    ASSERT_TRUE(setup.settle());
    ItemListView &view = *setup.view;
    UndoRedoStack stack;
    PostProcessingSheets::install(&view, &stack);
    QStringList failures;
    QObject::connect(&view, &ItemListView::postProcessingErrorChanged, &view, [&](const QString &message) { failures << message; });
    const QString folder = *FileStructureManager::shared().itemDirectory(*stored(setup.library, 1));
    // Just item 1 gets a saved page with an image and its companion folder. Item 2 stays without
    // one, which is what makes the second run fail.
    writeTestFile(folder + QStringLiteral("/snapshot.html"), "<p>words</p><img src=\"a.png\">");
    writeTestFile(folder + QStringLiteral("/snapshot_files/a.png"), "png");

    // Polls until the alert is on screen and gives null if it never shows up. The visibility test
    // keeps an alert that was closed but not yet destroyed from being taken for the new one.
    const auto openAlert = [&]() -> QMessageBox * {
        QMessageBox *found = nullptr;
        waitUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->objectName() == QLatin1String("removeImagesAlert") && widget->isVisible())
                    found = qobject_cast<QMessageBox *>(widget);
            return found != nullptr;
        });
        return found;
    };
    // Looks the button up by object name, so a change to its label doesn't break the test.
    const auto confirmButton = [](QMessageBox *alert) { return alert->findChild<QPushButton *>(QStringLiteral("confirm")); };

    view.setSelectedItems({uuidOf(1)});
    post("RemoveImagesSelection");
    QMessageBox *alert = openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Remove Images?"));
    EXPECT_EQ(alert->text(), ItemPostProcessing::removeImagesConfirmation({stored(setup.library, 1)}));
    confirmButton(alert)->click();
    EXPECT_FALSE(readTestFile(folder + QStringLiteral("/snapshot.html")).contains("<img"));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/snapshot_files")));
    EXPECT_TRUE(view.removeImagesCandidates().isEmpty());
    EXPECT_TRUE(failures.isEmpty());
    // Deferred deletes wait for the event loop, so they are flushed by hand here. The closed alert
    // is then gone before the next one is looked for under the same object name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Item 2 has no page: the list reports it for the window's alert.
    view.setSelectedItems({uuidOf(2)});
    post("RemoveImagesSelection");
    alert = openAlert();
    ASSERT_NE(alert, nullptr);
    confirmButton(alert)->click();
    EXPECT_EQ(failures, QStringList{QStringLiteral("No saved content found for this item.")});
    // The message stays readable on the view as well as being sent with the signal.
    EXPECT_EQ(view.postProcessingError(), QStringLiteral("No saved content found for this item."));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Cancelling runs nothing and empties the candidates.
    writeTestFile(folder + QStringLiteral("/snapshot.html"), "<img src=\"b.png\">");
    view.setSelectedItems({uuidOf(1)});
    post("RemoveImagesSelection");
    alert = openAlert();
    ASSERT_NE(alert, nullptr);
    alert->button(QMessageBox::Cancel)->click();
    EXPECT_TRUE(view.removeImagesCandidates().isEmpty());
    EXPECT_TRUE(readTestFile(folder + QStringLiteral("/snapshot.html")).contains("<img"));
}
