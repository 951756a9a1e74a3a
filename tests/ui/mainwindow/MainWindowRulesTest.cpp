// SPDX-License-Identifier: AGPL-3.0-or-later
// The main window's rules that need no window: the search prompt, the rename
// check, the menus' entries, the crawl move targets and refusals on a real
// folder tree, the emptied crawl folder, and the stored sidebar choice.
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/CrawlFolderActions.h"
#include "Pellorin/ui/mainwindow/ItemMenuModel.h"
#include "Pellorin/ui/mainwindow/ItemRenameSheet.h"
#include "Pellorin/ui/mainwindow/ListSearchPrompt.h"
#include "Pellorin/ui/mainwindow/SearchOptionsPanel.h"
#include "Pellorin/itemlist/SidebarSelection.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/core/Mnemonics.h"

#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs each rule on small fixed inputs and compares the whole answer, so order and count matter as
// much as content. Most tests hold a table of rows and loop over it, with the row's own text in
// the failure message where one is needed. The folder tests build a real tree in a temporary
// directory and pass its absolute paths to the functions under test. Some tests also go through
// process-wide objects, the file structure manager, the notification center and the settings, so
// what they set there outlives the call that set it.
std::optional<QString> none()
{
    return std::nullopt;
}

// The rows fix the precedence: a tag wins over a collection, a collection over a smart collection,
// and the sidebar filter names the scope only when all three are absent.
TEST(ListSearchPrompt, NamesTheNarrowestScope)
{
    struct Row {
        SidebarFilter filter;
        std::optional<QString> collection, smart, tag;
        QString expected;
    };
    // A collection arrives as a folder path and only its last component is shown. The row ending
    // in a slash still gives "Recipes", so the name cannot simply be the text after the last
    // slash, which would be empty there.
    const Row rows[] = {
        {SidebarFilter::allItems, none(), none(), none(), QStringLiteral("Search All Items")},
        {SidebarFilter::unread, none(), none(), none(), QStringLiteral("Search Unread")},
        {SidebarFilter::inbox, QStringLiteral("/lib/Archiv/Food/Recipes"), none(), none(), QStringLiteral("Search Recipes")},
        {SidebarFilter::inbox, QStringLiteral("/lib/Archiv/Food/Recipes/"), none(), none(), QStringLiteral("Search Recipes")},
        {SidebarFilter::inbox, QStringLiteral("/lib/Archiv/Recipes"), none(), QStringLiteral("travel"), QStringLiteral("Search travel")},
        {SidebarFilter::allItems, none(), QStringLiteral("Reading List"), none(), QStringLiteral("Search Reading List")},
        {SidebarFilter::allItems, QStringLiteral("/lib/Collections/Work"), QStringLiteral("Reading List"), none(),
         QStringLiteral("Search Work")},
    };
    for (const Row &row : rows)
        EXPECT_EQ(listSearchPrompt(row.filter, row.collection, row.smart, row.tag), row.expected);
}

// The typed text is trimmed before it is compared, the current title is not. "Old " trims to "Old"
// and counts as unchanged, while a current title of " Old" differs from a typed "Old", so stray
// blanks in a stored title can be removed.
TEST(ItemRenameSheet, SavesOnlyATrimmedChangedTitle)
{
    struct Row {
        QString current;
        QString typed;
        bool canSave;
    };
    const Row rows[] = {
        {QStringLiteral("Old"), QStringLiteral(" \n\t "), false},
        {QStringLiteral("Old"), QStringLiteral("Old "), false},
        {QStringLiteral("Old"), QStringLiteral("Old"), false},
        {QStringLiteral(" Old"), QStringLiteral("Old"), true},
        {QStringLiteral("Old"), QStringLiteral("  New\n"), true},
    };
    for (const Row &row : rows) {
        // A fresh list for each row collects every callback, so a title delivered twice fails the
        // comparison just as a missing one does.
        QStringList received;
        ItemRenameSheet sheet({QStringLiteral("u1"), row.current}, [&](const QString &title) { received << title; });
        sheet.setTitle(row.typed);
        EXPECT_EQ(sheet.canSave(), row.canSave) << qPrintable(row.typed);
        EXPECT_EQ(sheet.saveButton()->isEnabled(), row.canSave) << qPrintable(row.typed);
        // The sheet has to be visible before the key press, otherwise the visibility check at the
        // end could not tell a sheet that closed from one that never opened.
        sheet.show();
        // Return in the field goes to the default button; a title that cannot be saved does nothing.
        QTest::keyClick(sheet.titleField(), Qt::Key_Return);
        // The callback receives the trimmed text: "  New\n" arrives as "New".
        EXPECT_EQ(received, row.canSave ? QStringList{row.typed.trimmed()} : QStringList()) << qPrintable(row.typed);
        // A successful save closes the sheet; a refused one leaves it open with the typed text.
        EXPECT_EQ(sheet.isVisible(), !row.canSave);
    }
}

// Every target carries the same two strings. This does no harm because the expected entries refer
// to targets by their position in the list, and only the two flags differ.
ItemMenuTarget target(bool html, bool markdown)
{
    return {QStringLiteral("u"), QStringLiteral("t"), html, markdown};
}

// Rename, tag editing and export appear for a single target only. With several targets an action
// is offered if at least one of them qualifies, and it then carries just those that do.
TEST(ItemMenuModel, OffersEachActionForTheTargetsItAppliesTo)
{
    using K = ItemMenuEntry::Kind;
    struct Row {
        const char *name;
        QList<ItemMenuTarget> targets;
        // The braces at the end of each entry hold indexes into targets. In the last row, {1, 2}
        // for removeImages leaves out target 0, which has neither html nor markdown, while remove
        // covers {0, 1, 2}.
        QList<ItemMenuEntry> expected;
    };
    const Row rows[] = {
        {"nothing", {}, {}},
        {"html and markdown",
         {target(true, true)},
         {{K::rename, false, {0}}, {K::editTags, false, {0}}, {K::removeImages, true, {0}},
          {K::convertToMarkdownOnly, false, {0}}, {K::exportItem, true, {0}}, {K::remove, true, {0}}}},
        {"markdown only",
         {target(false, true)},
         {{K::rename, false, {0}}, {K::editTags, false, {0}}, {K::removeImages, true, {0}}, {K::exportItem, true, {0}},
          {K::remove, true, {0}}}},
        {"no saved page", {target(false, false)}, {{K::rename, false, {0}}, {K::editTags, false, {0}}, {K::exportItem, true, {0}}, {K::remove, true, {0}}}},
        {"three, one with html only",
         {target(false, false), target(true, false), target(false, true)},
         {{K::removeImages, true, {1, 2}}, {K::saveMarkdownVersion, false, {1}}, {K::convertToMarkdownOnly, false, {1}},
          {K::remove, true, {0, 1, 2}}}},
    };
    // The lists are compared element by element, so moving a menu entry to another place fails
    // here too.
    for (const Row &row : rows)
        EXPECT_EQ(itemMenuEntries(row.targets), row.expected) << row.name;
}

TEST(ItemMenuModel, CrawlRowMenuFollowsTheFolderAndTheTargets)
{
    using K = CrawlMenuEntry::Kind;
    CrawlGroupInfo group;
    // The count is there for the delete title at the end, which prints it.
    group.pageCount = 12;
    EXPECT_EQ(crawlMenuEntries(group, false),
              (QList<CrawlMenuEntry>{{K::showAllPages}, {K::exportWholeCrawl}, {K::remove, true}}));
    // With a folder path, and true as the second argument, renaming and moving join the menu
    // between showing the pages and exporting.
    group.folderAbsolutePath = QStringLiteral("/lib/Archiv/site");
    EXPECT_EQ(crawlMenuEntries(group, true), (QList<CrawlMenuEntry>{{K::showAllPages}, {K::renameFolder}, {K::moveTo},
                                                                    {K::exportWholeCrawl}, {K::remove, true}}));
    // Mnemonic marks are stripped first, so the comparison is with the text the user reads.
    EXPECT_EQ(withoutMnemonics(deleteCrawlTitle(group)), QStringLiteral("Delete Crawl (12 pages)"));
}

// A library folder tree on disk, built from relative paths; "x/meta.json"
// makes an item folder, "x/crawl.json" a crawl folder.
struct Tree {
    // Removes the directory and everything in it when the Tree goes out of scope, so paths taken
    // from it are valid only as long as the Tree lives.
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    QString archiv() const { return dir.path() + QStringLiteral("/Archiv"); }
    // Creates missing parents as well. A failed ASSERT in a helper returns from the helper only;
    // the calling test is marked as failed but carries on.
    void folder(const QString &relative) const { ASSERT_TRUE(QDir().mkpath(archiv() + QLatin1Char('/') + relative)); }
    void file(const QString &relative, const QByteArray &content = "{}") const
    {
        QFile out(archiv() + QLatin1Char('/') + relative);
        // Opening a file for writing does not create its folders, so they are made first. This
        // lets a test name a deep file without a separate folder call.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(out).path()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
};

// Keeps the order of the targets, so comparing the result also checks the sorting.
QStringList displays(const QList<CrawlMoveTarget> &targets)
{
    QStringList shown;
    for (const CrawlMoveTarget &target : targets)
        shown << target.display;
    return shown;
}

TEST(CrawlFolderActions, MoveTargetsSkipCrawlsItemsAndTheParentAndStopFiveLevelsDown)
{
    Tree tree;
    tree.folder(QStringLiteral("Inbox"));
    // Makes Work the crawl's parent. Work itself is then no target, since the crawl is already
    // there, but its other subfolder Below remains one.
    tree.file(QStringLiteral("Work/site/crawl.json"));
    tree.file(QStringLiteral("Work/site/page1/meta.json"));
    tree.folder(QStringLiteral("Work/Below"));
    tree.folder(QStringLiteral("apple"));
    // Six levels counted from Banana. The fifth, "four", is the last one listed and "five" is cut
    // off.
    tree.folder(QStringLiteral("Banana/one/two/three/four/five"));
    // A crawl folder ends the descent: neither "other" nor the plain folder "inside" below it is
    // offered. The item folder further down behaves the same way.
    tree.file(QStringLiteral("Banana/other/crawl.json"));
    tree.folder(QStringLiteral("Banana/other/inside"));
    tree.file(QStringLiteral("Banana/item/meta.json"));
    tree.folder(QStringLiteral("Banana/item/inside"));
    tree.folder(QStringLiteral("Collections/Inner"));
    tree.folder(QStringLiteral(".hidden"));
    tree.file(QStringLiteral("note.txt"));
    // The link points back at the library root, which contains Archiv again. Following it would
    // offer the same folders a second time under another path.
    ASSERT_TRUE(QFile::link(tree.root(), tree.archiv() + QStringLiteral("/outside")));

    CrawlGroupInfo group;
    group.folderAbsolutePath = tree.archiv() + QStringLiteral("/Work/site");
    const auto targets = CrawlFolderActions::crawlMoveTargets(tree.root(), group);
    // The order ignores case: "apple" precedes "Banana", which a plain comparison of character
    // codes would reverse. Each parent comes directly before its subfolders.
    EXPECT_EQ(displays(targets),
              (QStringList{QStringLiteral("apple"), QStringLiteral("Banana"), QStringLiteral("Banana / one"),
                           QStringLiteral("Banana / one / two"), QStringLiteral("Banana / one / two / three"),
                           QStringLiteral("Banana / one / two / three / four"), QStringLiteral("Inbox"),
                           QStringLiteral("Work / Below")}));
    ASSERT_FALSE(targets.isEmpty());
    EXPECT_EQ(targets.first().path, tree.archiv() + QStringLiteral("/apple"));

    // Without a library, a folder, or with a folder outside Archiv: nothing.
    EXPECT_TRUE(CrawlFolderActions::crawlMoveTargets(std::nullopt, group).isEmpty());
    CrawlGroupInfo noFolder;
    EXPECT_TRUE(CrawlFolderActions::crawlMoveTargets(tree.root(), noFolder).isEmpty());
    CrawlGroupInfo escaping;
    // Through the link this path reaches the very same Work/site folder, yet it gets no targets,
    // because the way there leaves Archiv.
    escaping.folderAbsolutePath = tree.archiv() + QStringLiteral("/outside/Archiv/Work/site");
    EXPECT_TRUE(CrawlFolderActions::crawlMoveTargets(tree.root(), escaping).isEmpty());
}

TEST(CrawlFolderActions, MoveRefusalsComeInOrder)
{
    Tree tree;
    tree.file(QStringLiteral("Work/site/crawl.json"));
    // Occupies the name "site" in Other, so moving Work/site there would collide.
    tree.folder(QStringLiteral("Other/site"));
    tree.file(QStringLiteral("Work/Inbox/crawl.json"));
    const QString a = tree.archiv();
    using K = ArchivFolderError::Kind;
    struct Row {
        QString source, destination;
        std::optional<K> refusal;
    };
    // The sitemap row guards the test for a move into itself: "/Work/sitemap" begins with the text
    // "/Work/site" but is a sibling, not a subfolder. The last row moves the crawl to the top of
    // Archiv, where no "site" exists yet.
    const Row rows[] = {
        // An Inbox crawl is refused before the same-parent test would apply.
        {a + QStringLiteral("/Work/Inbox"), a + QStringLiteral("/Work"), K::cannotRenameInbox},
        {a + QStringLiteral("/Work/site"), a + QStringLiteral("/Work/site"), K::cannotMoveIntoItself},
        {a + QStringLiteral("/Work/site"), a + QStringLiteral("/Work/site/deeper"), K::cannotMoveIntoItself},
        {a + QStringLiteral("/Work/site"), a + QStringLiteral("/Work"), K::alreadyInTargetFolder},
        {a + QStringLiteral("/Work/site"), a + QStringLiteral("/Other"), K::folderAlreadyExists},
        {a + QStringLiteral("/Work/site"), a + QStringLiteral("/Work/sitemap"), std::nullopt},
        {a + QStringLiteral("/Work/site"), a, std::nullopt},
    };
    for (const Row &row : rows) {
        const auto refusal = CrawlFolderActions::crawlMoveRefusal(row.source, row.destination);
        // Stops the test on a mismatch, because the expected kind is dereferenced below whenever a
        // refusal came back.
        ASSERT_EQ(refusal.has_value(), row.refusal.has_value()) << qPrintable(row.destination);
        if (refusal)
            EXPECT_EQ(refusal->kind(), *row.refusal) << qPrintable(refusal->message());
    }
    EXPECT_EQ(CrawlFolderActions::crawlMoveRefusal(a + QStringLiteral("/Work/Inbox"), a)->message(),
              QStringLiteral("The Inbox folder cannot be renamed or moved"));
}

TEST(CrawlFolderActions, AnEmptiedCrawlFolderGoesToTheTrashWithItsManifest)
{
    Tree tree;
    FileStructureManager::shared().setLibraryRootURL(tree.root());
    tree.file(QStringLiteral("site/crawl.json"), "{\"version\":1}");
    // Finder's metadata file does not count as content, so "site" still passes as empty although
    // it holds two files.
    tree.file(QStringLiteral("site/.DS_Store"));
    tree.file(QStringLiteral("kept/crawl.json"));
    tree.file(QStringLiteral("kept/notes.txt"));
    int refreshes = 0;
    QObject context;
    NotificationCenter::shared().observe(QStringLiteral("RefreshArchivFolders"), &context,
                                         [&](const QVariantMap &) { ++refreshes; });

    // A folder with content the crawl does not own stays, and nothing is refreshed.
    EXPECT_FALSE(CrawlFolderActions::removeEmptyCrawlFolder(tree.root(), tree.archiv() + QStringLiteral("/kept")));
    EXPECT_TRUE(QFileInfo::exists(tree.archiv() + QStringLiteral("/kept/notes.txt")));
    EXPECT_EQ(refreshes, 0);

    EXPECT_TRUE(CrawlFolderActions::removeEmptyCrawlFolder(tree.root(), tree.archiv() + QStringLiteral("/site")));
    EXPECT_FALSE(QFileInfo::exists(tree.archiv() + QStringLiteral("/site")));
    // No event loop runs between the call and this check, so the notification has to arrive before
    // the call returns.
    EXPECT_EQ(refreshes, 1);
    // The manifest is kept in the library's trash, for an undone deletion.
    const QStringList trashed = QDir(tree.root() + QStringLiteral("/.trash")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The name inside the trash is not assumed; there must be exactly one folder, and its name is
    // read from the listing.
    ASSERT_EQ(trashed.size(), 1);
    QFile manifest(tree.root() + QStringLiteral("/.trash/") + trashed.first() + QStringLiteral("/crawl.json"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    EXPECT_EQ(manifest.readAll(), QByteArray("{\"version\":1}"));

    // Paths that leave Archiv are never touched.
    QTemporaryDir outside;
    // The temporary object creates an empty manifest and closes it at the end of the statement.
    // The folder now looks like an emptied crawl, so only its location can be the reason for
    // refusing it.
    QFile(outside.path() + QStringLiteral("/crawl.json")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(CrawlFolderActions::removeEmptyCrawlFolder(tree.root(), outside.path()));
    // As text this path begins with the Archiv folder, but ".." leads out to a sibling whose name
    // also starts with "Archiv".
    EXPECT_FALSE(CrawlFolderActions::removeEmptyCrawlFolder(tree.root(), tree.archiv() + QStringLiteral("/../Archiv2")));
    EXPECT_TRUE(QFileInfo::exists(outside.path() + QStringLiteral("/crawl.json")));
    // The link itself lies in Archiv while its target does not, so looking at the path text alone
    // would accept it.
    ASSERT_TRUE(QFile::link(outside.path(), tree.archiv() + QStringLiteral("/linked")));
    EXPECT_FALSE(CrawlFolderActions::removeEmptyCrawlFolder(tree.root(), tree.archiv() + QStringLiteral("/linked")));
    EXPECT_TRUE(QFileInfo::exists(outside.path() + QStringLiteral("/crawl.json")));
    // The shared manager would otherwise keep pointing at a directory that is deleted with the
    // tree.
    FileStructureManager::shared().setLibraryRootURL(std::nullopt);
}

TEST(SidebarSelection, TheStoredChoiceDecodesOrCountsAsNone)
{
    using K = SidebarSelection::Kind;
    struct Row {
        QByteArray json;
        std::optional<K> kind;
        // The default lets rows that expect another kind, or none, leave the filter out.
        SidebarFilter filter = SidebarFilter::allItems;
        QString path;
    };
    // A choice is an object with one known key, whose value sits under "_0". An unknown extra key
    // is ignored, but two known keys, a missing value or an unknown filter name make the whole
    // choice count as none. The "\/" escape decodes to a plain slash.
    const Row rows[] = {
        {R"({"filter":{"_0":"Unread"}})", K::filter, SidebarFilter::unread},
        {R"({"archivFolder":{"_0":"\/lib\/Archiv\/Work"}})", K::archivFolder, SidebarFilter::allItems, QStringLiteral("/lib/Archiv/Work")},
        {R"({"collection":{"_0":"/lib/Collections/A"},"extra":1})", K::collection, SidebarFilter::allItems, QStringLiteral("/lib/Collections/A")},
        {R"({"smartCollection":{"_0":"abc"}})", K::smartCollection, SidebarFilter::allItems, QStringLiteral("abc")},
        {R"({"filter":{"_0":"Everything"}})", std::nullopt},
        {R"({"filter":{"_0":"Inbox"},"collection":{"_0":"/x"}})", std::nullopt},
        {R"({"filter":{}})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const Row &row : rows) {
        Settings::shared().setValue(QStringLiteral("lastSidebarSelection"), row.json);
        const auto loaded = SidebarSelection::loadPersisted();
        ASSERT_EQ(loaded.has_value(), row.kind.has_value()) << row.json.constData();
        if (!loaded)
            continue;
        EXPECT_EQ(loaded->kind(), *row.kind) << row.json.constData();
        // A filter is read through its own accessor; the other kinds carry their path or
        // identifier as the payload.
        if (loaded->kind() == K::filter)
            EXPECT_EQ(loaded->filterValue(), row.filter) << row.json.constData();
        else
            EXPECT_EQ(loaded->payload(), row.path) << row.json.constData();
    }
    // Clears the stored choice for later tests and sets up the last case, where the key is absent
    // altogether.
    Settings::shared().remove(QStringLiteral("lastSidebarSelection"));
    EXPECT_FALSE(SidebarSelection::loadPersisted());
}

TEST(SearchOptionsPanel, LinesUpUnderTheFieldAndIsNeverNarrowerThanItsMinimum)
{
    // Until measured: 280 wide, 10 from the right edge.
    EXPECT_EQ(SearchOptionsPanel::frameFor(std::nullopt, 1000, 60), QRect(710, 6, 280, 60));
    // The width 150 is raised to the minimum of 220, and the right edge stays 20 from the
    // window's: 1000 - 20 - 220 = 760.
    EXPECT_EQ(SearchOptionsPanel::frameFor(SearchFieldMetrics{150, 20, 30}, 1000, 60), QRect(760, 6, 220, 60));
    // A field of 300 is above the minimum and keeps its width: 1000 - 0 - 300 = 700.
    EXPECT_EQ(SearchOptionsPanel::frameFor(SearchFieldMetrics{300, 0, 30}, 1000, 60), QRect(700, 6, 300, 60));

    QWidget parent;
    parent.resize(800, 400);
    SearchOptionsPanel panel(&parent);
    // A child widget never reports itself visible while its parent is hidden, so the parent is
    // shown before the rows are checked.
    parent.show();
    struct Row {
        bool scoped, requested;
        bool shown, scopeToggle;
    };
    // Visibility follows the request alone. The scope toggle follows the scope alone, even while
    // the panel is hidden, as the third row shows.
    const Row rows[] = {
        {false, true, true, false},
        {true, true, true, true},
        {true, false, false, true},
        {false, false, false, false},
    };
    // One panel serves all rows, so each call also has to undo what the previous one left.
    for (const Row &row : rows) {
        panel.present(row.scoped, row.requested, std::nullopt);
        EXPECT_EQ(panel.isVisible(), row.shown);
        EXPECT_EQ(panel.showsScopeToggle(), row.scopeToggle);
    }
    // The switches write the settings the list's query reads.
    panel.fullTextToggle()->click();
    EXPECT_TRUE(Settings::shared().boolValue(QStringLiteral("searchFullText")));
    // The second click checks the way back and leaves the setting off.
    panel.fullTextToggle()->click();
    EXPECT_FALSE(Settings::shared().boolValue(QStringLiteral("searchFullText")));
}

} // namespace
