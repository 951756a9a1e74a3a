// SPDX-License-Identifier: AGPL-3.0-or-later
// The library sidebar offscreen over a real temporary library and store:
// its model under change, clicks and what reaches the main window, the
// folder rescans, drops on rows and headers, and deleting a folder.
#include "SidebarTestLibrary.h"

#include "Pellorin/itemlist/ArchivFolderTree.h"
#include "Pellorin/ui/folders/FolderTargetPickerSheet.h"
#include "Pellorin/ui/sidebar/SidebarCollectionCreationView.h"
#include "Pellorin/ui/sidebar/SidebarDelegate.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"
#include "Pellorin/ui/sidebar/SidebarTreeView.h"
#include "platform/core/NotificationCenter.h"

#include "QtPrinters.h"
#include "platform/core/Mnemonics.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Checks the sidebar at two levels: the first test feeds a bare SidebarModel with folder trees
// built by tree(), while the others fill a temporary library and open a sidebar on it through
// Shown. What a test makes before Shown is there for the first scan; what it makes afterwards
// shows only after a rescan. The tests then click, post notifications or call the drop and delete
// handlers, and read the outcome from the state, the model, the settings or the disk. Folder scans
// and moves finish later, so their results are polled with waitUntil before they are compared.
ArchivFolder tree(const QString &path, QList<ArchivFolder> children = {})
{
    ArchivFolder folder;
    folder.path = path;
    // The name is whatever follows the last slash, so "/L/Archiv/A/B" gives "B". A path with a
    // trailing slash would give an empty name.
    folder.name = path.section(QLatin1Char('/'), -1);
    folder.children = std::move(children);
    return folder;
}

// The rows as indented names: what the model holds, depth first.
QStringList rowLines(const QAbstractItemModel &model, const QModelIndex &parent = {}, int depth = 0)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // Two spaces for each level: a section header has none, a folder at depth 2 has four. The
        // expected lists in the tests depend on this exact indent.
        lines << QString(depth * 2, QLatin1Char(' ')) + index.data().toString();
        // The children follow their parent at once, before its next sibling, so the flat list
        // shows nesting and order together. A row without children adds nothing.
        lines << rowLines(model, index, depth + 1);
    }
    return lines;
}

// A sidebar shown in a window of its own, its first scan done.
struct Shown {
    // Only a reference: the library has to outlive this object, so the tests declare it first.
    SidebarTestLibrary &library;
    LibrarySidebar sidebar;
    // Created in the constructor body and declared last, so it is destroyed before the sidebar
    // whose folder tree it watches.
    std::unique_ptr<QSignalSpy> scans;

    explicit Shown(SidebarTestLibrary &lib) : library(lib), sidebar(lib.environment())
    {
        // The spy has to listen before the sidebar is shown. A first scan that finished earlier
        // would go uncounted and the wait below could run out.
        scans = std::make_unique<QSignalSpy>(&sidebar.folderTree(), &ArchivFolderTree::scanFinished);
        sidebar.resize(260, 600);
        sidebar.show();
        // Google Test's fatal assertions cannot be used in a constructor, so a failed wait is only
        // recorded here and the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
        EXPECT_TRUE(waitUntil([&] { return !scans->isEmpty(); }));
    }
    // Looks the row up anew by its path on each call. The index is invalid when the model holds no
    // such folder, which the tests use to see that a row has come or gone.
    QModelIndex folderIndex(const QString &relative) { return sidebar.model()->folderIndex(library.path(relative)); }
    void clickRow(const QModelIndex &index)
    {
        // Clicks ten pixels in from the right edge, clear of the chevron, which in a left-to-right
        // layout sits at the other end and would open the folder instead of selecting it. The row
        // must be visible: inside a collapsed folder its rectangle is empty.
        const QRect rect = sidebar.treeView()->visualRect(index);
        QTest::mouseClick(sidebar.treeView()->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y()));
    }
    // Searches the sidebar's children by object name, and a hidden box would still be found.
    // Waiting for null therefore proves that the alert was destroyed, not just closed.
    QMessageBox *alert(const char *name) { return sidebar.findChild<QMessageBox *>(QString::fromLatin1(name)); }
};

} // namespace

TEST(SidebarModel, StaysConsistentWhileFoldersComeAndGo)
{
    SidebarModel model;
    // In Fatal mode the tester ends the run at the first inconsistent signal, so every change
    // below also checks that rows are announced correctly as they are inserted, removed or moved.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setFilters({SidebarFilter::inbox, SidebarFilter::allItems});
    model.setSections({SidebarModel::Section::library, SidebarModel::Section::archiv, SidebarModel::Section::collections});
    const QString A = QStringLiteral("/L/Archiv");
    model.setFolders({tree(A + "/A", {tree(A + "/A/B", {tree(A + "/A/B/C")})}), tree(A + "/D")});
    // A collections section without collections still holds one placeholder row.
    EXPECT_EQ(rowLines(model), (QStringList{"Library", "  Inbox", "  All Items", "Archive", "  A", "    B", "      C",
                                            "  D", "Collections", "  No collections yet"}));
    // A persistent index follows its row only if the model reports changes row by row, so it shows
    // whether B was kept or replaced.
    const QPersistentModelIndex kept = model.folderIndex(A + "/A/B");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // A folder added beside, one removed deep down, one renamed (a new path) at the top.
    model.setFolders({tree(A + "/A", {tree(A + "/A/Aa"), tree(A + "/A/B")}), tree(A + "/E", {tree(A + "/E/F")})});
    EXPECT_EQ(rowLines(model), (QStringList{"Library", "  Inbox", "  All Items", "Archive", "  A", "    Aa", "    B",
                                            "  E", "    F", "Collections", "  No collections yet"}));
    // Aa went in ahead of B, so B moved from row 0 to row 1 under A, and the index has to have
    // moved along.
    EXPECT_TRUE(kept.isValid());
    EXPECT_EQ(kept.data(SidebarModel::pathRole).toString(), A + "/A/B");
    // The lookup by path must agree with the moved row, or later selections would land on the
    // wrong folder.
    EXPECT_EQ(model.folderIndex(A + "/A/B"), QModelIndex(kept));
    EXPECT_FALSE(model.folderIndex(A + "/A/B/C").isValid());
    // A reset would make a tree view forget its open folders and its selection, so an update has
    // to manage without one.
    EXPECT_EQ(resets.size(), 0);

    // Sections hidden and shown again keep the folders; filters change order.
    model.setSections({SidebarModel::Section::archiv});
    // The filters change while their section is hidden. The new order must be remembered and
    // appear once the section returns.
    model.setFilters({SidebarFilter::unread, SidebarFilter::inbox});
    model.setSections({SidebarModel::Section::library, SidebarModel::Section::archiv});
    EXPECT_EQ(rowLines(model), (QStringList{"Library", "  Unread", "  Inbox", "Archive", "  A", "    Aa", "    B", "  E",
                                            "    F"}));
    // Emptied first, so Z and A arrive as new rows in the given order. The swap after it then has
    // to reorder rows that already exist.
    model.setFolders({});
    model.setFolders({tree(A + "/Z"), tree(A + "/A")}); // an order the scan never gives still lands as given
    // Skips the first three rows, "Library", "Unread" and "Inbox", to compare the archive section
    // alone.
    EXPECT_EQ(rowLines(model).mid(3), (QStringList{"Archive", "  Z", "  A"}));
    model.setFolders({tree(A + "/A"), tree(A + "/Z")});
    EXPECT_EQ(rowLines(model).mid(3), (QStringList{"Archive", "  A", "  Z"}));
    EXPECT_EQ(model.selectionAt(model.folderIndex(A + "/Z")), SidebarSelection::archivFolder(A + "/Z"));
    // A section header stands for no selection, so the result is empty rather than some default.
    EXPECT_FALSE(model.selectionAt(model.sectionIndex(SidebarModel::Section::archiv)));
}

TEST(LibrarySidebar, ClickingRowsHandsTheScopeToTheWindowAndStoresTheSelection)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Work/Reports"), QStringLiteral("Home")});
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;
    QList<SidebarScope> scopes;
    QObject::connect(&sidebar, &LibrarySidebar::scopeChanged, [&](const SidebarScope &scope) { scopes << scope; });
    ASSERT_TRUE(shown.folderIndex(QStringLiteral("Home")).isValid());
    EXPECT_FALSE(sidebar.treeView()->isExpanded(shown.folderIndex(QStringLiteral("Work"))));

    shown.clickRow(shown.folderIndex(QStringLiteral("Home")));
    ASSERT_FALSE(scopes.isEmpty());
    // A selected folder reaches the window as a collection path combined with the all-items
    // filter, not as a filter of its own.
    EXPECT_EQ(scopes.last().collectionPath, library.path(QStringLiteral("Home")));
    EXPECT_EQ(scopes.last().filter, SidebarFilter::allItems);
    EXPECT_EQ(SidebarSelection::loadPersisted(library.settings), SidebarSelection::archivFolder(library.path(QStringLiteral("Home"))));

    // A tag is tapped first so that the row click has something to clear. Without it the check for
    // no tag would prove little.
    sidebar.state().tagTapped(QStringLiteral("news"));
    shown.clickRow(sidebar.model()->filterIndex(SidebarFilter::favorites));
    EXPECT_EQ(scopes.last().filter, SidebarFilter::favorites);
    EXPECT_EQ(scopes.last().collectionPath, std::nullopt);
    EXPECT_EQ(scopes.last().tag, std::nullopt);

    // The chevron opens a folder without selecting it; the expanded set is stored.
    const QModelIndex work = shown.folderIndex(QStringLiteral("Work"));
    // Work sits directly under the section header and counts as depth 0, the value the chevron's
    // position is worked out from.
    const QRect rect = sidebar.treeView()->visualRect(work);
    const QRect chevron = SidebarDelegate::chevronRect(rect, 0);
    QTest::mouseClick(sidebar.treeView()->viewport(), Qt::LeftButton, {}, chevron.center());
    EXPECT_TRUE(sidebar.treeView()->isExpanded(work));
    // Favorites was clicked before, so a click on the chevron must leave it selected.
    EXPECT_EQ(sidebar.state().selection(), SidebarSelection::filter(SidebarFilter::favorites));
    // Compared byte for byte: a JSON array of paths without any spaces. Only one folder is open
    // here, so the order of a set does not matter.
    EXPECT_EQ(library.settings.value(QStringLiteral("expandedFoldersData")).toByteArray(),
              ("[\"" + library.path(QStringLiteral("Work")) + "\"]").toUtf8());

    // Collapse All and Expand All from the menu commands.
    NotificationCenter::shared().post(QStringLiteral("SidebarCollapseAll"));
    EXPECT_FALSE(sidebar.treeView()->isExpanded(work));
    NotificationCenter::shared().post(QStringLiteral("SidebarExpandAll"));
    // Home and Work/Reports have no sub-folders and are still listed, so Expand All stores each
    // folder, not just those that can open.
    EXPECT_EQ(sidebar.state().expandedFolders(),
              (QSet<QString>{library.path("Work"), library.path("Work/Reports"), library.path("Home")}));

    // A navigation selects the row and the view follows.
    NotificationCenter::shared().post(QStringLiteral("NavigateToArchivFolder"),
                                      {{QStringLiteral("object"), library.path(QStringLiteral("Work/Reports"))}});
    const QModelIndexList selected = sidebar.treeView()->selectionModel()->selectedIndexes();
    // Exactly one row: the navigation replaces the Favorites row and does not add to it.
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first(), shown.folderIndex(QStringLiteral("Work/Reports")));
    // The way back is named after the selection that was left, which was Favorites until this
    // navigation.
    EXPECT_EQ(library.backLabel, QStringLiteral("Favorites"));

    // Sections follow their settings; with all off the list is empty.
    for (const char *key : {"showSidebarLibrary", "showSidebarArchiv", "showSidebarCollections", "showSidebarTags"})
        library.settings.setValue(QString::fromLatin1(key), false);
    // Read straight after the settings are written, with no turn of the event loop between, so the
    // sidebar has to react while the values are being set.
    EXPECT_EQ(sidebar.model()->rowCount(), 0);
    EXPECT_TRUE(sidebar.tagsSection()->isHidden());
    library.settings.setValue(QStringLiteral("showSidebarArchiv"), true);
    EXPECT_EQ(rowLines(*sidebar.model()).first(), QStringLiteral("Archive"));
    // The selection comes back with its row.
    EXPECT_EQ(sidebar.treeView()->selectionModel()->selectedIndexes().value(0), shown.folderIndex("Work/Reports"));
}

TEST(LibrarySidebar, RightToLeftTheChevronSitsAtTheRightAndOpensTheFolder)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Work/Reports")});
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;
    sidebar.setLayoutDirection(Qt::RightToLeft);
    const QModelIndex work = shown.folderIndex(QStringLiteral("Work"));
    ASSERT_TRUE(work.isValid());
    const QRect rect = sidebar.treeView()->visualRect(work);
    // The direction has to be passed in, as the row's rectangle alone does not tell at which end
    // the chevron belongs.
    const QRect chevron = SidebarDelegate::chevronRect(rect, 0, Qt::RightToLeft);
    // The gap that a left-to-right row has at its left edge is now measured from the right edge.
    EXPECT_EQ(rect.right() - chevron.right(), SidebarDelegate::folderIndent(0));
    QTest::mouseClick(sidebar.treeView()->viewport(), Qt::LeftButton, {}, chevron.center());
    EXPECT_TRUE(sidebar.treeView()->isExpanded(work));
}

TEST(LibrarySidebar, FolderMadeOnDiskShowsAtTheNextRescanAndKeepsTheView)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("A/B")});
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;
    // Both are set before the folders change on disk, so the checks below show whether a rescan
    // preserves them.
    sidebar.state().setExpandedFolders({library.path(QStringLiteral("A"))});
    sidebar.state().setSelection(SidebarSelection::archivFolder(library.path(QStringLiteral("A/B"))));

    library.makeFolders({QStringLiteral("A/Aa"), QStringLiteral("C")});
    // Rescans run on the library's own clock, so moving it forward replaces real waiting. The scan
    // still needs the event loop to deliver its result, hence the poll that follows.
    library.clock.advance(2s);
    ASSERT_TRUE(waitUntil([&] { return shown.folderIndex(QStringLiteral("C")).isValid(); }));
    EXPECT_TRUE(shown.folderIndex(QStringLiteral("A/Aa")).isValid());
    EXPECT_TRUE(sidebar.treeView()->isExpanded(shown.folderIndex(QStringLiteral("A"))));
    // Aa is inserted above B, so B's row number changes while the selection must stay on the same
    // folder.
    EXPECT_EQ(sidebar.treeView()->selectionModel()->selectedIndexes().value(0), shown.folderIndex(QStringLiteral("A/B")));

    // A selected folder removed behind the sidebar's back leaves its choice
    // alone: the view's neighbouring row does not become the selection.
    ASSERT_TRUE(QDir(library.path(QStringLiteral("A/B"))).removeRecursively());
    library.clock.advance(2s);
    ASSERT_TRUE(waitUntil([&] { return !shown.folderIndex(QStringLiteral("A/B")).isValid(); }));
    EXPECT_EQ(sidebar.state().selection(), SidebarSelection::archivFolder(library.path(QStringLiteral("A/B"))));

    // A burst of refreshes runs one scan.
    const qsizetype before = shown.scans->size();
    // All four are posted without returning to the event loop, so they reach the tree before the
    // first scan can report back.
    for (int i = 0; i < 4; ++i)
        NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    ASSERT_TRUE(waitUntil([&] { return !sidebar.folderTree().isScanning(); }));
    // Lets work still queued by the burst run, so that a second scan has a chance to show up in
    // the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.scans->size(), before + 1);

    // Hidden, the tree stops rescanning.
    sidebar.hide();
    library.makeFolders({QStringLiteral("D")});
    // Five times the step that was enough for a rescan above, so a missing D cannot be put down to
    // too short a wait.
    library.clock.advance(10s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown.folderIndex(QStringLiteral("D")).isValid());
}

TEST(LibrarySidebar, DropsOnAFolderRow)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("A/Sub/Deep"), QStringLiteral("B/Sub"), QStringLiteral("B/Inbox"),
                         QStringLiteral("C")});
    const QString one = library.addItem(1, QStringLiteral("Inbox"));
    const QString two = library.addItem(2, QStringLiteral("Inbox"));
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;
    const auto folderPayload = [&](const QString &relative) { return LibraryDragPayload::archivFolder(library.path(relative)); };
    // For checks that nothing happened there is no condition to wait for. Two turns of the event
    // loop give a move started by mistake time to show.
    const auto settle = [&] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };

    // Refused before anything starts: the folder itself, its own sub-folder, its current parent, a foreign folder drag.
    const struct {
        const char *target;
        const char *dragged;
        bool fromThisProcess;
    } refused[] = {
        {"A", "A", true},
        {"A/Sub", "A", true},
        {"A", "A/Sub", true},
        {"C", "A", false},
    };
    for (const auto &c : refused) {
        EXPECT_FALSE(sidebar.handleFolderDrop(library.folder(c.target), {folderPayload(c.dragged)}, c.fromThisProcess))
            << c.target << " <- " << c.dragged;
    }
    settle();
    EXPECT_TRUE(QFileInfo(library.path(QStringLiteral("A/Sub/Deep"))).isDir());

    // Items dropped twice in one drag move once; a foreign drag may carry items.
    ItemTransferData first{one, QStringLiteral("Page 1"), QString(), QString()};
    ItemTransferData second{two, QStringLiteral("Page 2"), QString(), QString()};
    // The first item is listed twice inside one payload and the second comes in a payload of its
    // own, so repeats and several payloads are both covered. The false flag marks a foreign drag.
    EXPECT_TRUE(sidebar.handleFolderDrop(library.folder("C"),
                                         {LibraryDragPayload::items({first, first}), LibraryDragPayload::items({second})},
                                         false));
    ASSERT_TRUE(waitUntil([&] { return library.folderOf(two) == QStringLiteral("C"); }));
    // The wait was for the second item only; by then the first must have arrived as well.
    EXPECT_EQ(library.folderOf(one), QStringLiteral("C"));
    // Items no longer in the store move nothing and say nothing.
    ItemTransferData gone{QStringLiteral("00000000-0000-4000-8000-0000000000FF"), QString(), QString(), QString()};
    // The drop is still taken: true means it was accepted, not that something moved.
    EXPECT_TRUE(sidebar.handleFolderDrop(library.folder("A"), {LibraryDragPayload::items({gone})}, true));
    settle();
    EXPECT_FALSE(shown.alert("actionFailedAlert"));

    // A folder moves in and the target opens; the selection inside it follows.
    sidebar.state().setSelection(SidebarSelection::archivFolder(library.path(QStringLiteral("A/Sub/Deep"))));
    EXPECT_TRUE(sidebar.handleFolderDrop(library.folder("C"), {folderPayload("A/Sub")}, true));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(library.path(QStringLiteral("C/Sub/Deep"))).isDir(); }));
    EXPECT_TRUE(sidebar.state().expandedFolders().contains(library.path(QStringLiteral("C"))));
    // Only the moved part of the path is replaced and the rest is kept: A/Sub/Deep becomes
    // C/Sub/Deep.
    EXPECT_EQ(sidebar.state().selection(), SidebarSelection::archivFolder(library.path(QStringLiteral("C/Sub/Deep"))));

    // A name clash and a nested Inbox are refused when the move runs, and the user is told.
    const struct {
        const char *dragged;
        QString message;
    } failing[] = {
        {"B/Sub", ArchivFolderError(ArchivFolderError::Kind::folderAlreadyExists).message()},
        {"B/Inbox", ArchivFolderError(ArchivFolderError::Kind::cannotRenameInbox).message()},
    };
    for (const auto &c : failing) {
        // The handler returns true even here, as these problems are only found once the move runs.
        // The alert is the sign of failure.
        EXPECT_TRUE(sidebar.handleFolderDrop(library.folder("C"), {folderPayload(c.dragged)}, true));
        ASSERT_TRUE(waitUntil([&] { return shown.alert("actionFailedAlert") != nullptr; })) << c.dragged;
        QMessageBox *alert = shown.alert("actionFailedAlert");
        EXPECT_EQ(alert->windowTitle(), QStringLiteral("Action Failed"));
        EXPECT_EQ(alert->text(), c.message);
        // The alert has to be gone before the next round, which searches by the same object name
        // and would otherwise read the old message.
        alert->buttons().first()->click();
        ASSERT_TRUE(waitUntil([&] { return shown.alert("actionFailedAlert") == nullptr; }));
        EXPECT_TRUE(QFileInfo(library.path(QString::fromLatin1(c.dragged))).isDir());
    }
}

TEST(LibrarySidebar, DropsOnTheSectionHeaders)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Top"), QStringLiteral("A/B"), QStringLiteral("A/Top"), QStringLiteral("X/Inbox")});
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Research")));
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Archive")));
    const QString collections = library.root + QStringLiteral("/Collections");
    // The same name is allowed under another parent. This second Research is dragged to the top
    // later to clash with the first.
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Research"), collections + QStringLiteral("/Archive")));
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Nested"), collections + QStringLiteral("/Archive")));
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;

    // Already at the top, items instead of a folder, a foreign drag: not taken.
    EXPECT_FALSE(sidebar.handleArchivHeaderDrop({LibraryDragPayload::archivFolder(library.path("Top"))}, true));
    EXPECT_FALSE(sidebar.handleArchivHeaderDrop({LibraryDragPayload::items({})}, true));
    // The same folder is accepted two lines below when the flag is true, so being foreign is the
    // only ground for refusal here.
    EXPECT_FALSE(sidebar.handleArchivHeaderDrop({LibraryDragPayload::archivFolder(library.path("A/B"))}, false));

    EXPECT_TRUE(sidebar.handleArchivHeaderDrop({LibraryDragPayload::archivFolder(library.path("A/B"))}, true));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(library.path("B")).isDir(); }));
    EXPECT_FALSE(QFileInfo::exists(library.path("A/B")));
    // Two at once: the clash fails and tells the user, the other still moves.
    EXPECT_TRUE(sidebar.handleArchivHeaderDrop({LibraryDragPayload::archivFolder(library.path("A/Top"))}, true));
    EXPECT_TRUE(sidebar.handleArchivHeaderDrop({LibraryDragPayload::archivFolder(library.path("X/Inbox"))}, true));
    ASSERT_TRUE(waitUntil([&] { return shown.alert("actionFailedAlert") != nullptr; }));
    QCoreApplication::processEvents();
    // Both folders are still in their old places: A/Top meets the Top that already exists at the
    // top level, and the Inbox stays under X.
    EXPECT_TRUE(QFileInfo(library.path("A/Top")).isDir());
    EXPECT_TRUE(QFileInfo(library.path("X/Inbox")).isDir());

    // A nested collection moves to the top level and a selected one is followed.
    const QString nested = collections + QStringLiteral("/Archive/Nested");
    sidebar.state().setSelection(SidebarSelection::collection(nested));
    EXPECT_TRUE(sidebar.handleCollectionsHeaderDrop({LibraryDragPayload::smartCollection(nested)}, true));
    // Checked without waiting, since a collection moves during the call itself, unlike a folder.
    EXPECT_EQ(sidebar.state().selection(), SidebarSelection::collection(collections + QStringLiteral("/Nested")));
    // Also makes sure that the alert found further down comes from the name clash and not from
    // this move.
    EXPECT_FALSE(sidebar.findChild<QMessageBox *>(QStringLiteral("errorAlert")));
    // Already at the top: not taken. A name clash: the "Error" alert with the store's message.
    EXPECT_FALSE(sidebar.handleCollectionsHeaderDrop({LibraryDragPayload::smartCollection(collections + "/Research")}, true));
    // A clash returns false and the alert is already there, whereas a folder drop returns true and
    // reports its failure later.
    EXPECT_FALSE(sidebar.handleCollectionsHeaderDrop(
        {LibraryDragPayload::smartCollection(collections + QStringLiteral("/Archive/Research"))}, true));
    QMessageBox *error = sidebar.findChild<QMessageBox *>(QStringLiteral("errorAlert"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(error->text(), QStringLiteral("A collection with that name already exists"));
    EXPECT_FALSE(sidebar.handleCollectionsHeaderDrop({LibraryDragPayload::smartCollection(nested)}, false));
}

TEST(LibrarySidebar, DeletingAFolderAsksAccordingToItsItems)
{
    // In a button's text Qt reads a single "&" as the mark of a shortcut key, so a visible one is
    // written "&&". The counts cover the empty folder, the singular and the plural; only a folder
    // with items offers a move.
    const struct {
        int count;
        const char *message;
        const char *button;
        bool offersMove;
    } texts[] = {
        {0, "The folder is empty.", "Delete Folder", false},
        {1, "What should happen to the items inside?", "Delete 1 Item && Folder", true},
        {12, "What should happen to the items inside?", "Delete 12 Items && Folder", true},
    };
    for (const auto &c : texts) {
        const auto confirmation = LibrarySidebar::deleteConfirmation(QStringLiteral("Work"), c.count);
        EXPECT_EQ(confirmation.title, QStringLiteral("Delete \"Work\"?"));
        EXPECT_EQ(confirmation.message, QString::fromUtf8(c.message));
        EXPECT_EQ(confirmation.destructiveTitle, QString::fromUtf8(c.button));
        EXPECT_EQ(confirmation.offersMove, c.offersMove);
    }

    SidebarTestLibrary library;
    // "Wor" is the beginning of "Work". Comparing paths as plain text would treat the sibling
    // A/Work as part of A/Wor, so the checks on selection and open folders below would catch it.
    library.makeFolders({QStringLiteral("A/Wor/Inner"), QStringLiteral("A/Work"), QStringLiteral("Keep")});
    const QString inside = library.addItem(1, QStringLiteral("A/Wor"));
    const QString deeper = library.addItem(2, QStringLiteral("A/Wor/Inner"));
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;
    sidebar.state().setExpandedFolders({library.path("A"), library.path("A/Wor"), library.path("A/Wor/Inner"),
                                        library.path("A/Work")});
    sidebar.state().setSelection(SidebarSelection::archivFolder(library.path("A/Wor/Inner")));

    // The dialog counts the items below the folder and offers a move.
    QMessageBox *box = sidebar.requestDelete(library.folder("A/Wor"));
    EXPECT_EQ(box->text(), QStringLiteral("Delete \"Wor\"?"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("What should happen to the items inside?"));
    // The button shows its "&" as a word, not as the mark of a key.
    auto *destroy = box->findChild<QPushButton *>(QStringLiteral("deleteButton"));
    // The count is 2 because the item in A/Wor/Inner is included along with the one directly in
    // A/Wor.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(destroy)->text(QAccessible::Name), QStringLiteral("Delete 2 Items & Folder"));
    ASSERT_TRUE(box->findChild<QPushButton *>(QStringLiteral("moveContentsButton")));
    box->findChild<QPushButton *>(QStringLiteral("moveContentsButton"))->click();
    QDialog *picker = sidebar.findChild<FolderTargetPickerSheet *>();
    ASSERT_TRUE(picker);
    // Choosing a folder is enough to start the move and the delete; no further button is pressed.
    static_cast<FolderTargetPickerSheet *>(picker)->selectFolder(library.path("Keep"));
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(library.path("A/Wor")); }));
    EXPECT_EQ(library.folderOf(inside), QStringLiteral("Keep"));
    // The structure below the deleted folder is kept: what lay in A/Wor/Inner is now in
    // Keep/Inner.
    EXPECT_EQ(library.folderOf(deeper), QStringLiteral("Keep/Inner"));
    // The selected folder was inside the deleted one. The selection is cleared and does not follow
    // the items to Keep/Inner.
    EXPECT_EQ(sidebar.state().selection(), std::nullopt);
    // The rescan that takes the row away selects no neighbour in its place.
    const qsizetype scans = shown.scans->size();
    sidebar.folderTree().refreshIfIdle();
    // Both conditions are needed: the row alone might already be missing before the requested scan
    // has reported.
    ASSERT_TRUE(waitUntil([&] { return shown.scans->size() > scans && !shown.folderIndex("A/Wor").isValid(); }));
    EXPECT_EQ(sidebar.state().selection(), std::nullopt);
    // The deleted folder and its Inner are dropped from the open folders, while A and the
    // similarly named A/Work stay.
    EXPECT_EQ(sidebar.state().expandedFolders(), (QSet<QString>{library.path("A"), library.path("A/Work")}));

    // Without a target the items go to the trash with the folder; a sibling's selection stays.
    sidebar.state().setSelection(SidebarSelection::archivFolder(library.path("A/Work")));
    // Keep now holds the two items moved there, so this delete runs on a folder that is not empty.
    box = sidebar.requestDelete(library.folder("Keep"));
    box->findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(library.path("Keep")); }));
    // An empty folder name means the item no longer lies in any archive folder.
    EXPECT_EQ(library.folderOf(inside), QString());
    EXPECT_EQ(sidebar.state().selection(), SidebarSelection::archivFolder(library.path("A/Work")));

    // A failed delete shows "Action Failed"; OK closes it for good.
    sidebar.deleteFolder(library.folder("Gone"), std::nullopt);
    QMessageBox *alert = shown.alert("actionFailedAlert");
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->text().isEmpty());
    alert->buttons().first()->click();
    EXPECT_TRUE(waitUntil([&] { return shown.alert("actionFailedAlert") == nullptr; }));
}

TEST(LibrarySidebar, MenusOfFiltersAndFolders)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Inbox2"), QStringLiteral("X/Inbox")});
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;
    // Separators become "--" and shortcut marks are removed, so the menus can be compared as plain
    // words.
    const auto entries = [](QMenu &menu) {
        QStringList texts;
        for (QAction *action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("--") : withoutMnemonics(action->text()));
        return texts;
    };

    QMenu filterMenu;
    sidebar.fillFilterMenu(filterMenu, SidebarFilter::recent);
    // While no filter is hidden there is nothing to bring back, so hiding this one is the only
    // entry.
    EXPECT_EQ(entries(filterMenu), QStringList{"Hide 'Recent'"});
    filterMenu.actions().first()->trigger();
    sidebar.state().hideFilter(SidebarFilter::unread);
    QMenu again;
    sidebar.fillFilterMenu(again, SidebarFilter::inbox);
    // With two filters hidden the menu has three entries, and the last one opens the list of those
    // to show again.
    ASSERT_EQ(entries(again).size(), 3);
    QMenu *showHidden = again.actions().last()->menu();
    ASSERT_TRUE(showHidden);
    QStringList shows = entries(*showHidden);
    // Sorted so that the test does not fix the order of the entries. "--" comes first, and the
    // quote in "Show 'Recent'" sorts before the "A" of "Show All Hidden".
    shows.sort();
    EXPECT_EQ(shows, (QStringList{"--", "Show 'Recent'", "Show 'Unread'", "Show All Hidden"}));
    EXPECT_EQ(rowLines(*sidebar.model()).mid(0, 4), (QStringList{"Library", "  Inbox", "  All Items", "  Favorites"}));

    const ArchivFolder nestedInbox = library.folder("X/Inbox");
    QMenu inboxMenu;
    sidebar.fillFolderMenu(inboxMenu, nestedInbox);
    // An Inbox offers neither Rename nor Delete Folder even when nested, which leaves two
    // separators side by side. QMenu by default shows such a pair as one.
    EXPECT_EQ(entries(inboxMenu), (QStringList{"Create Sub-Folder", "--", "--", "Hide Crawl Folders"}));
    QMenu folderMenu;
    // Inbox2 only begins like an Inbox and gets the full menu, so the whole name has to match.
    sidebar.fillFolderMenu(folderMenu, library.folder("Inbox2"));
    EXPECT_EQ(entries(folderMenu), (QStringList{"Create Sub-Folder", "Rename", "--", "Delete Folder", "--", "Hide Crawl Folders"}));
    folderMenu.actions().last()->trigger();
    EXPECT_TRUE(library.settings.boolValue(QStringLiteral("crawlerHideCrawlFoldersInSidebar")));
}

TEST(LibrarySidebar, HeaderShowsItsAddButtonOnlyUnderThePointer)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("Projects/2025/Reports"), QStringLiteral("Projects/Drafts"),
                         QStringLiteral("Reading"), QStringLiteral("Travel/Japan")});
    writeTestFile(library.path(QStringLiteral("Travel/Japan/crawl.json")), "{}");
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Research")));
    Shown shown(library);
    LibrarySidebar &sidebar = shown.sidebar;
    // Projects must be open, or the Drafts row clicked next would have no place on screen.
    sidebar.state().setExpandedFolders({library.path("Projects"), library.path("Projects/2025")});
    shown.clickRow(shown.folderIndex(QStringLiteral("Projects/Drafts")));

    SidebarTreeView *view = sidebar.treeView();
    const QRect header = view->visualRect(sidebar.model()->sectionIndex(SidebarModel::Section::archiv));
    const auto headerImage = [&] { return view->viewport()->grab(header).toImage(); };
    // Taken before the pointer reaches the header, as the picture to compare with.
    const QImage plain = headerImage();
    QTest::mouseMove(view->viewport(), header.center());
    // Polled because the repaint under the pointer may come a little later than the move.
    ASSERT_TRUE(waitUntil([&] { return headerImage() != plain; }));
    // A click on the button opens the new-folder sheet.
    QStyleOptionViewItem option;
    // The button's place is worked out from the row's rectangle and font, so both must match what
    // the view paints with, or the click would miss.
    option.rect = header;
    option.font = view->font();
    const QRect add = SidebarDelegate::addButtonRect(option, sidebar.model()->sectionIndex(SidebarModel::Section::archiv));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, add.center());
    EXPECT_TRUE(sidebar.findChild<SidebarCollectionCreationView *>());

    // PELLORIN_SCREENSHOT_DIR keeps a picture of the sidebar on this fixture.
    if (const QString dir = qEnvironmentVariable("PELLORIN_SCREENSHOT_DIR"); !dir.isEmpty()) {
        // Moves the pointer to the bottom left corner, off the header, so that the picture does
        // not show the hover state.
        QTest::mouseMove(view->viewport(), QPoint(1, view->viewport()->height() - 1));
        sidebar.grab().save(dir + QStringLiteral("/sidebar.png"));
    }
}

TEST(LibrarySidebar, ADropFromAnotherProgramMovesItemsButNeverFolders)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("A/Sub"), QStringLiteral("B")});
    const QString uuid = library.addItem(1, QStringLiteral("Inbox"));
    Shown shown(library);
    QWidget *viewport = shown.sidebar.treeView()->viewport();
    // Worked out once for both drops, which is fine as long as B's row does not move between them.
    const QRect target = shown.sidebar.treeView()->visualRect(shown.folderIndex(QStringLiteral("B")));
    // A drop event made here has no source widget, as one from another program has none.
    const auto dropOnB = [&](const LibraryDragPayload &payload) {
        // Events only point to the mime data. It lives until the lambda ends, and sendEvent
        // delivers at once, so it outlasts both events.
        QMimeData mime;
        payload.writeTo(mime);
        // A drop is preceded by an enter event, as in a real drag, so the view can prepare for the
        // payload.
        QDragEnterEvent enter(target.center(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(target.center()), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    };

    // From inside this program A/Sub could move into B, so the refusal rests only on the missing
    // source.
    EXPECT_FALSE(dropOnB(LibraryDragPayload::archivFolder(library.path(QStringLiteral("A/Sub")))));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo(library.path(QStringLiteral("A/Sub"))).isDir());
    // Only the identifier is filled in, so the item must be found by that alone.
    EXPECT_TRUE(dropOnB(LibraryDragPayload::items({ItemTransferData{uuid, QString(), QString(), QString()}})));
    EXPECT_TRUE(waitUntil([&] { return library.folderOf(uuid) == QStringLiteral("B"); }));
}

TEST(LibrarySidebar, ADragHoveringARowFadesItsHighlightInAndOutAndARowDragsItsNameOnAPlate)
{
    SidebarTestLibrary library;
    library.makeFolders({QStringLiteral("A"), QStringLiteral("B")});
    Shown shown(library);
    SidebarTreeView *view = shown.sidebar.treeView();
    QWidget *viewport = view->viewport();
    const QModelIndex a = shown.folderIndex(QStringLiteral("A"));
    const QModelIndex b = shown.folderIndex(QStringLiteral("B"));
    QMimeData mime;
    // No item has this identifier, and none is needed: hovering never looks at whether the items
    // exist.
    LibraryDragPayload::items({ItemTransferData{QStringLiteral("u"), QString(), QString(), QString()}}).writeTo(mime);
    const auto moveTo = [&](const QModelIndex &index) {
        QDragMoveEvent move(view->visualRect(index).center(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
    };

    // Over A: its highlight grows from nothing to full, not at once.
    QDragEnterEvent enter(view->visualRect(a).center(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    moveTo(a);
    // Read right after the events, before the fade has had time to finish.
    EXPECT_LT(view->targetStrength(a), 1.0);
    // An exact comparison, so the fade has to end on precisely 1.0 and not just near it.
    ASSERT_TRUE(waitUntil([&] { return view->targetStrength(a) == 1.0; }, 5000));
    const QImage lit = viewport->grab(view->visualRect(a)).toImage();
    // On to B: A fades out as B fades in.
    moveTo(b);
    // Both values must hold at the same moment: the old row is fully dark before the new one
    // counts as reached.
    ASSERT_TRUE(waitUntil([&] { return view->targetStrength(a) == 0.0 && view->targetStrength(b) == 1.0; }, 5000));
    EXPECT_NE(viewport->grab(view->visualRect(a)).toImage(), lit);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(viewport, &leave);
    ASSERT_TRUE(waitUntil([&] { return view->targetStrength(b) == 0.0; }, 5000));

    // The drag image: the row's symbol and name, padded, on a plate with rounded corners.
    const QImage image = view->dragImage(a).toImage();
    ASSERT_FALSE(image.isNull());
    // Pixels are addressed in device pixels while sizes are given in logical ones. At a ratio of
    // 2, an image 120 pixels wide measures 60.
    const qreal ratio = image.devicePixelRatio();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded corner";
    // Halfway across and two logical pixels down lies past the rounded corners but inside the
    // plate's upper edge.
    EXPECT_GT(qAlpha(image.pixel(image.width() / 2, int(2 * ratio))), 100) << "plate";
    // At least 42 logical pixels plus the width of the name in the view's own font, so the check
    // holds for any font and scaling.
    EXPECT_GE(image.width() / ratio, 10 + 16 + 6 + view->fontMetrics().horizontalAdvance(QStringLiteral("A")) + 10);
    // Counts dark, nearly opaque pixels. The alpha test matters because a fully transparent pixel
    // often reads as black and would be counted too. More than ten means that something was really
    // drawn on the plate.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 100 && qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(ink, 10) << "the symbol and the name";
}
