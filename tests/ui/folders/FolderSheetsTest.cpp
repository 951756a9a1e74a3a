// SPDX-License-Identifier: AGPL-3.0-or-later
// The folder sheets offscreen: the new sub-folder sheet, the target picker
// over a real temporary library and store, and the crawl-folder rename with
// the item list's rename behind it.
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/ui/folders/CrawlFolderRenameSheet.h"
#include "Pellorin/ui/folders/FolderSearchField.h"
#include "Pellorin/ui/folders/FolderSheetIcons.h"
#include "Pellorin/ui/folders/FolderTargetPickerSheet.h"
#include "Pellorin/ui/folders/FolderTargetRowsModel.h"
#include "Pellorin/ui/folders/NewSubfolderSheet.h"

#include "platform/objectstore/ModelContainer.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives the folder dialogs with simulated keys and clicks, then checks what they pass to their
// callbacks, how they close and what changes on disk. Tests that need real folders build a
// Library, whose constructor also installs the icons; the sheets shown without one rely on
// installIcons being called first. rowLines turns the picker's rows into indented text, so a whole
// tree is compared in one step. Renaming is tested at two levels: renameCrawlFolder called
// directly for its refusal messages, then a presented sheet that runs the same rename after it has
// closed.
void installIcons()
{
    // The role is the file name without its ending, so a role "x" is read from
    // resources/icons/x.svg in the source tree.
    FolderSheetIcons::install([](const QString &role) {
        return QIcon(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/icons/") + role + QStringLiteral(".svg"));
    });
}

// A library folder with a real store and the services a rename needs.
struct Library {
    // Declared first and so destroyed last: the store and the services below work inside this
    // folder and are gone before it is.
    TempFolder temp;
    // canonicalPath resolves symbolic links, but gives an empty string for a folder that does not
    // exist, so temp has to be constructed before this line runs.
    QString root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
    QString archiv = root + QStringLiteral("/Archiv");
    // Shared by the whole process, not owned here: each Library in the run gets the same recorder.
    SyncChangeRecorder &recorder = SyncChangeRecorder::shared();
    CollectionManager collections{&recorder};
    // Takes the addresses of the two members above, so it has to stay below them.
    FileStructureManager layout{&collections, &recorder};
    std::shared_ptr<ModelContainer> container;
    // Null until the constructor body has prepared the root; the service is built last, over the
    // finished layout.
    std::unique_ptr<ItemOperationService> itemOperations;

    // The order matters: the store's file lies in Database below the root, so the root is set and
    // laid out before the store is opened.
    Library()
    {
        installIcons();
        collections.setLibraryURL(root);
        EXPECT_TRUE(layout.initializeLibrary(root));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        EXPECT_TRUE(opened);
        container = *opened;
        itemOperations = std::make_unique<ItemOperationService>(LibraryServices{&layout, &collections, &recorder});
    }
    // Joins text only and normalises nothing, so the relative part must not begin with a slash.
    QString path(const QString &relative) const { return archiv + QLatin1Char('/') + relative; }
    // mkpath also creates missing parents and succeeds on an existing folder, so
    // "Inbox/Projects/Deep" alone gives three levels, and overlapping entries do no harm.
    void makeFolders(const QStringList &relatives) const
    {
        for (const QString &relative : relatives)
            EXPECT_TRUE(QDir(archiv).mkpath(relative)) << qPrintable(relative);
    }
    // Each call builds a new object over the same store and services. It is handed addresses of
    // members, so the result must not outlive this Library.
    ArchivFolderOperations operations()
    {
        return ArchivFolderOperations(*container, *itemOperations, root,
                                      LibraryServices{&layout, &collections, &recorder});
    }
};

// Two blanks stand for one level: a row named Deep at level 2 becomes "    Deep". Row order is
// kept, so comparing the lines checks names, nesting and sorting together.
QStringList rowLines(const QList<FlatArchivItem> &rows)
{
    QStringList lines;
    for (const FlatArchivItem &row : rows)
        lines.append(QString(row.level * 2, QLatin1Char(' ')) + row.folder.name);
    return lines;
}

} // namespace

TEST(NewSubfolderSheet, CreatesOnReturnOrCreateAndLeavesTheCheckingToItsPresenter)
{
    installIcons();
    ArchivFolder reports;
    reports.path = QStringLiteral("/L/Archiv/Reports");
    reports.name = QStringLiteral("Reports");
    // The sheets write into this string and the callbacks read it, so it is declared before them
    // and outlives them.
    QString typed;
    QStringList submitted;
    // The callback gets no argument. It reads the shared string, so what lands in submitted shows
    // that the sheet had stored the text before calling.
    NewSubfolderSheet sheet(reports, typed, [&] { submitted.append(typed); });
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(sheet.size(), QSize(400, 150));
    EXPECT_EQ(sheet.findChild<QLabel *>(QStringLiteral("headline"))->text(),
              QStringLiteral("Create New Subfolder in 'Reports'"));

    // Empty: Create is off, but Return still submits (the presenter ignores an empty name) and closes.
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    // A list holding one empty string, not an empty list: the callback ran exactly once.
    EXPECT_EQ(submitted, QStringList{QString()});
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(sheet.isVisible());

    // Blanks enable Create and reach the presenter as typed.
    NewSubfolderSheet again(reports, typed, [&] { submitted.append(typed); });
    // typed is still empty after the first sheet, so the three blanks typed next are the field's
    // whole text.
    again.show();
    QTest::keyClicks(again.nameField(), QStringLiteral("   "));
    EXPECT_TRUE(again.createButton()->isEnabled());
    // Checked before the click: the shared string follows the typing and does not wait for Create.
    EXPECT_EQ(typed, QStringLiteral("   "));
    again.createButton()->click();
    EXPECT_EQ(submitted.last(), QStringLiteral("   "));

    // The presenter's text comes back in the field; Cancel submits nothing.
    typed = QStringLiteral("Drafts");
    NewSubfolderSheet third(reports, typed, [&] { submitted.append(typed); });
    EXPECT_EQ(third.nameField()->text(), QStringLiteral("Drafts"));
    third.show();
    third.cancelButton()->click();
    EXPECT_EQ(third.result(), QDialog::Rejected);
    // The two entries are the empty name from Return and the blanks from Create.
    EXPECT_EQ(submitted.size(), 2);
}

// The folder passed to the sheet is A/Wor, which must vanish together with Inner. A/Work must stay
// although its path begins with the same characters, so the exclusion has to compare whole path
// parts, not just leading text.
TEST(FolderTargetPickerSheet, OffersInboxAndUserFoldersButNeverTheDeletedOneOrCrawls)
{
    Library library;
    library.makeFolders({QStringLiteral("Inbox/Projects/Deep"), QStringLiteral("Inbox/Other"),
                         QStringLiteral("A/Wor/Inner"), QStringLiteral("A/Work"), QStringLiteral("Crawl/Sub"),
                         QStringLiteral("Crawled/Pages/More"), QStringLiteral("Zeta")});
    // With this manifest, Crawl counts as a crawl folder, and Sub below it disappears from the
    // rows too.
    writeTestFile(library.path(QStringLiteral("Crawl/crawl.json")), "{}");
    // A folder holding crawled pages is a crawl folder too, even without its manifest.
    auto page = std::make_shared<Item>(QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000A"),
                                       QStringLiteral("https://example.org/"), std::nullopt, QStringLiteral("Page"),
                                       QStringList(), QStringLiteral("example.org"),
                                       QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6), QTimeZone::utc()), QStringList());
    // The path is relative to the Archiv folder. Together with the session ID set next, it makes
    // Crawled a crawl folder, which also hides Pages and More below it.
    page->setPhysicalFolderPath(QStringLiteral("Crawled"));
    page->setCrawlSessionID(QStringLiteral("session"));
    library.container->mainContext().insert(page);
    // Saved before the sheet is built, so the store already knows the crawled page when the picker
    // looks for crawl folders.
    ASSERT_TRUE(library.container->mainContext().save());

    QStringList chosen;
    FolderTargetPickerSheet sheet(library.path(QStringLiteral("A/Wor")), [&](const QString &path) { chosen.append(path); },
                                  library.root, library.container);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(sheet.size(), QSize(320, 420));
    // Inbox leads although it sorts after A, while siblings are in name order: Other comes before
    // Projects, though it was created later.
    const QStringList everything = {QStringLiteral("Inbox"), QStringLiteral("  Other"), QStringLiteral("  Projects"),
                                    QStringLiteral("    Deep"), QStringLiteral("A"), QStringLiteral("  Work"),
                                    QStringLiteral("Zeta")};
    // The rows may arrive after the window is shown, so this polls; on failure the actual rows are
    // printed, joined by bars.
    ASSERT_TRUE(waitUntil([&] { return rowLines(sheet.visibleRows()) == everything; }))
        << qPrintable(rowLines(sheet.visibleRows()).join(QLatin1Char('|')));
    EXPECT_EQ(sheet.visibleRows().first().folder.path, library.path(QStringLiteral("Inbox")));
    EXPECT_EQ(sheet.rowsModel()->rowCount(), everything.size());
    EXPECT_EQ(sheet.listView()->model(), sheet.rowsModel());

    // The search narrows the tree to matches and the folders above them.
    FolderSearchField *search = sheet.searchField();
    EXPECT_TRUE(search->clearButton()->isHidden());
    // The match ignores case. Projects matches and Inbox stays as its parent, but Deep goes, since
    // lying below a match is not enough.
    QTest::keyClicks(search->lineEdit(), QStringLiteral("proj"));
    EXPECT_FALSE(search->clearButton()->isHidden());
    EXPECT_EQ(rowLines(sheet.visibleRows()), (QStringList{QStringLiteral("Inbox"), QStringLiteral("  Projects")}));
    search->clearButton()->click();
    EXPECT_EQ(search->text(), QString());
    EXPECT_TRUE(search->clearButton()->isHidden());
    // A search of nothing but white space filters nothing.
    search->setText(QStringLiteral(" \t "));
    EXPECT_EQ(rowLines(sheet.visibleRows()), everything);
    search->setText(QString());

    // A click hands the folder over and closes the sheet.
    const QModelIndex work = sheet.rowsModel()->index(int(everything.indexOf(QStringLiteral("  Work"))));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
    // widget. Work is entry 5 of the expected rows, counted from 0, and the search was emptied
    // above so that the model has the same numbering.
    QTest::mouseClick(sheet.listView()->viewport(), Qt::LeftButton, {}, sheet.listView()->visualRect(work).center());
    EXPECT_EQ(chosen, QStringList{library.path(QStringLiteral("A/Work"))});
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

// Here the folder being moved lies inside Inbox. Projects and Deep drop out, while Inbox itself
// and the sibling Other remain as targets.
TEST(FolderTargetPickerSheet, MovingAnInboxSubFolderLeavesOutItsWholeBranch)
{
    Library library;
    library.makeFolders({QStringLiteral("Inbox/Projects/Deep"), QStringLiteral("Inbox/Other")});
    int calls = 0;
    FolderTargetPickerSheet sheet(library.path(QStringLiteral("Inbox/Projects")), [&](const QString &) { ++calls; },
                                  library.root, library.container);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(rowLines(sheet.visibleRows()), (QStringList{QStringLiteral("Inbox"), QStringLiteral("  Other")}));

    // The close button (and Escape) close without a call.
    sheet.findChild<QToolButton *>(QStringLiteral("close"))->click();
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(calls, 0);

    // Without a library nothing is offered.
    FolderTargetPickerSheet empty(QString(), [&](const QString &) { ++calls; }, QString(), nullptr);
    empty.show();
    EXPECT_TRUE(empty.visibleRows().isEmpty());
}

TEST(CrawlFolderRenameSheet, SavesOnlyANewNonEmptyName)
{
    installIcons();
    QStringList renamed;
    // The pair is the folder's path and its current title; the callback receives the name to save.
    CrawlFolderRenameSheet sheet({QStringLiteral("/L/Archiv/Sites/example"), QStringLiteral("Example Site")},
                                 [&](const QString &name) { renamed.append(name); });
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(sheet.width(), 420);
    // The field starts with the title, not with the last part of the path, which is "example".
    EXPECT_EQ(sheet.name(), QStringLiteral("Example Site"));
    EXPECT_FALSE(sheet.saveButton()->isEnabled());

    // The typed text is trimmed and then compared with the current title, case included: "
    // Example Site \n" trims to the old title and cannot be saved, while "example site" counts as
    // new.
    const struct {
        QString typed;
        bool canSave;
    } cases[] = {
        {QStringLiteral("Example Site!"), true},
        {QStringLiteral("Example Site"), false},
        {QStringLiteral("  Example Site \n"), false},
        {QStringLiteral("   "), false},
        {QString(), false},
        {QStringLiteral("example site"), true},
        {QStringLiteral("  News  "), true},
    };
    for (const auto &c : cases) {
        sheet.setName(c.typed);
        EXPECT_EQ(sheet.canSave(), c.canSave) << qPrintable(c.typed);
        EXPECT_EQ(sheet.saveButton()->isEnabled(), c.canSave) << qPrintable(c.typed);
    }

    // Return while Save is off does nothing; with a new name it hands over the trimmed name and closes.
    sheet.setName(QStringLiteral("Example Site"));
    // Return obeys the same condition as the button here, unlike in NewSubfolderSheet, where
    // Return submits even an empty name.
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_TRUE(renamed.isEmpty());
    EXPECT_TRUE(sheet.isVisible());
    sheet.setName(QStringLiteral("  News  "));
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_EQ(renamed, QStringList{QStringLiteral("News")});
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST(CrawlFolderRenameSheet, TheItemListsRenameReportsEachRefusal)
{
    Library library;
    library.makeFolders({QStringLiteral("Sites/example-org"), QStringLiteral("Sites/Taken"), QStringLiteral("Sites/Inbox")});
    // A plain file, to show that a name is taken by whatever exists there, not just by folders.
    writeTestFile(library.path(QStringLiteral("Sites/notes.txt")), "a file");
    ArchivFolderOperations operations = library.operations();
    const QString crawl = library.path(QStringLiteral("Sites/example-org"));

    // Refusals leave the disk as it was, so the cases can share one crawl folder. Sites/Inbox is
    // refused for its own name even though it is not the Inbox at the top of the library.
    const struct {
        QString folder;
        QString name;
        QString message;
    } cases[] = {
        {crawl, QStringLiteral("a/b"), QStringLiteral("Invalid folder name provided")},
        {crawl, QStringLiteral(".."), QStringLiteral("Invalid folder name provided")},
        {crawl, QStringLiteral("example-org"), QStringLiteral("The new name is the same as the current name")},
        {library.path(QStringLiteral("Sites/Inbox")), QStringLiteral("Crawl"),
         QStringLiteral("The Inbox folder cannot be renamed or moved")},
        {crawl, QStringLiteral("Taken"), QStringLiteral("A folder with this name already exists")},
        {crawl, QStringLiteral("notes.txt"), QStringLiteral("A folder with this name already exists")},
    };
    // The result is the message to show, or nullopt when the rename went through.
    for (const auto &c : cases)
        EXPECT_EQ(CrawlFolderRenameSheet::renameCrawlFolder(operations, c.folder, c.name), std::optional(c.message))
            << qPrintable(c.name);
    EXPECT_TRUE(QFileInfo(crawl).isDir());

    EXPECT_EQ(CrawlFolderRenameSheet::renameCrawlFolder(operations, crawl, QStringLiteral("Example")), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(crawl));
    EXPECT_TRUE(QFileInfo(library.path(QStringLiteral("Sites/Example"))).isDir());

    QWidget list;
    // The call returns while the alert is still open, so the test can find it as a child of the
    // list and close it itself.
    CrawlFolderRenameSheet::showActionFailed(&list, QStringLiteral("Invalid folder name provided"));
    auto *alert = list.findChild<QMessageBox *>(QStringLiteral("ActionFailed"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Action Failed"));
    EXPECT_EQ(alert->text(), QStringLiteral("Invalid folder name provided"));
    alert->close();
}

TEST(CrawlFolderRenameSheet, PresentedOverTheItemListItRenamesAfterClosingAndReportsThere)
{
    Library library;
    library.makeFolders({QStringLiteral("Sites/example-org"), QStringLiteral("Sites/Taken")});
    const QString crawl = library.path(QStringLiteral("Sites/example-org"));
    QWidget itemList;
    itemList.show();
    // A callable rather than a finished object, because the operations are needed only after the
    // sheet has closed. It captures library by reference, so library has to live until then.
    const auto operations = [&] { return library.operations(); };

    // The sheet is destroyed some time after it closes. QPointer then turns null, which the wait
    // below relies on; a plain pointer would dangle.
    QPointer<CrawlFolderRenameSheet> sheet =
        CrawlFolderRenameSheet::present(&itemList, {crawl, QStringLiteral("Example")}, operations);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    sheet->setName(QStringLiteral(" Example Org "));
    sheet->saveButton()->click();
    EXPECT_TRUE(QFileInfo(crawl).isDir()); // not yet: the rename follows the click
    // The rename runs from the event loop, so the test keeps polling until the new folder appears.
    // The blanks around the typed name are gone from it.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(library.path(QStringLiteral("Sites/Example Org"))).isDir(); }));
    EXPECT_TRUE(waitUntil([&] { return sheet.isNull(); }));
    EXPECT_EQ(itemList.findChild<QMessageBox *>(QStringLiteral("ActionFailed")), nullptr);

    // Starts from the folder's new place, since the first rename moved it.
    sheet = CrawlFolderRenameSheet::present(&itemList, {library.path(QStringLiteral("Sites/Example Org")),
                                                        QStringLiteral("Example")}, operations);
    sheet->setName(QStringLiteral("Taken"));
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    QMessageBox *alert = nullptr;
    // The single equals sign is meant: the lambda stores the search result in alert, and the wait
    // ends once that pointer is not null.
    ASSERT_TRUE(waitUntil([&] { return (alert = itemList.findChild<QMessageBox *>(QStringLiteral("ActionFailed"))); }));
    EXPECT_EQ(alert->text(), QStringLiteral("A folder with this name already exists"));
    // A refused rename leaves the folder under its old name.
    EXPECT_TRUE(QFileInfo(library.path(QStringLiteral("Sites/Example Org"))).isDir());
    alert->close();
}
