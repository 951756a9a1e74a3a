// SPDX-License-Identifier: AGPL-3.0-or-later
// The folder tree under Archiv on real temporary folders: what the scan lists
// and in which order, the change test, the search filter, loading in the
// background, and sub-folder creation with its name rule.
#include "FolderTestSupport.h"

#include "Pellorin/library/collections/CrawlMembershipRepair.h"
#include "Pellorin/library/folders/ArchivFolderName.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"

#include "platform/core/Settings.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Most tests build a tree, on disk through Library and makeFolder or in memory through folder(),
// pass it to a static FolderHierarchyService call and compare the outline() text with expected
// lines. The loading tests drive a service object instead: loadFolders starts a scan on the thread
// pool, and its result arrives only once this thread handles events, which finished.wait() or
// finishLoads() brings about. The creation tests hand in a recorder and watch a RefreshLog for the
// delayed notification. Settings are shared by the whole process, so a test that changes one has
// to put it back.
const QString itemUuid = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000A");

// The members depend on their order: temp must exist before root resolves its path, and archiv is
// built from root. canonicalPath() resolves links in the temporary path, so expected paths can be
// compared as text with scanned ones.
struct Library {
    TempFolder temp;
    QString root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
    QString archiv = root + QStringLiteral("/Archiv");

    // Creating Inbox also creates Library and Archiv above it, so every test starts with an Archiv
    // that holds one fixed folder.
    Library() { makeFolder(archiv, QStringLiteral("Inbox")); }
    QString path(const QString &relative) const { return archiv + QLatin1Char('/') + relative; }
};

// Builds a record without touching the disk. The name is the text after the last slash, so
// "/L/Archiv/A" gives "A", while a path ending in a slash would give an empty name. The id is left
// as ArchivFolder makes it.
ArchivFolder folder(const QString &path, QList<ArchivFolder> children = {}, bool crawl = false)
{
    ArchivFolder f;
    f.path = path;
    f.name = path.section(QLatin1Char('/'), -1);
    f.children = std::move(children);
    f.isCrawlFolder = crawl;
    return f;
}

} // namespace

TEST(FolderScan, ListsUserFoldersByCodePointAndLeavesOutItemAndFixedFolders)
{
    Library library;
    // The hidden cases are mixed with near misses. "12ab34-5c" starts with six hex digits and
    // counts as an item folder, while "12ab3-5c" starts with five and is listed. Work/Inbox and
    // Work/Collections check that the fixed names are left out below the top level too, together
    // with what they contain.
    const QStringList folders = {
        QStringLiteral("Inbox/Projects"), QStringLiteral("Collections/Stuff"), itemUuid,
        QStringLiteral("x__") + itemUuid.toLower(), QStringLiteral("2024-01-01_120000_site_title__") + itemUuid,
        QStringLiteral("deadbeef"), QStringLiteral("Facade"), QStringLiteral("12ab34-5c"), QStringLiteral("1234567"),
        QStringLiteral("abcde"), QStringLiteral("12ab3-5c"), QStringLiteral("notes__2024"),
        QStringLiteral(".hidden/Inner"), QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("beta"),
        QStringLiteral("item 10"), QStringLiteral("item 2"), QStringLiteral("Work/Inbox/Deep"),
        QStringLiteral("Work/Collections"), QStringLiteral("Work/Sub"), QStringLiteral("Crawl/pages"),
        QStringLiteral("e\u0301cole"), QStringLiteral("\uFF5A"), QStringLiteral("\U0001F600"),
    };
    for (const QString &relative : folders)
        makeFolder(library.archiv, relative);
    // The crawl.json file is what turns Crawl into a crawl folder, shown as "Crawl*" in the
    // outline; its child pages has none and gets no star.
    writeTestFile(library.path(QStringLiteral("Crawl/crawl.json")), "{}");
    writeTestFile(library.path(QStringLiteral("notes.txt")), "a file, not a folder");
    // Links are never entered: one back up the tree would never end.
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), library.path(QStringLiteral("loop"))));
    // This link points sideways at a listed folder. If it were followed, Work and Sub would show
    // up a second time under WorkLink.
    ASSERT_TRUE(QFile::link(library.path(QStringLiteral("Work")), library.path(QStringLiteral("WorkLink"))));

    // Upper case sorts before lower case here, so Zeta precedes abcde. Digits are compared one by
    // one, not as numbers: "item 10" comes before "item 2" because "1" is less than "2".
    const QStringList shown = {
        QStringLiteral("12ab3-5c"), QStringLiteral("Crawl*"), QStringLiteral("  pages"), QStringLiteral("Work"),
        QStringLiteral("  Sub"), QStringLiteral("Zeta"), QStringLiteral("abcde"), QStringLiteral("alpha"),
        QStringLiteral("beta"), QStringLiteral("item 10"), QStringLiteral("item 2"), QStringLiteral("notes__2024"),
        // Composed, "école" sorts after every ASCII name; by code point the
        // full-width z comes before the emoji (in UTF-16 units it would not).
        QStringLiteral("e\u0301cole"), QStringLiteral("\uFF5A"), QStringLiteral("\U0001F600"),
    };
    const auto scanned = FolderHierarchyService::scanDirectory(library.archiv, false);
    EXPECT_EQ(outline(scanned), shown);
    // Index 2 counts top-level folders only: 12ab3-5c is 0, Crawl is 1 and Work is 2, since pages
    // sits inside Crawl's children.
    EXPECT_EQ(scanned.at(2).path, library.path(QStringLiteral("Work")));
    EXPECT_EQ(scanned.at(2).children.at(0).path, library.path(QStringLiteral("Work/Sub")));

    // Hiding a crawl folder takes its whole subtree along, so the "  pages" line has to go as well
    // as "Crawl*".
    QStringList withoutCrawl = shown;
    withoutCrawl.removeAll(QStringLiteral("Crawl*"));
    withoutCrawl.removeAll(QStringLiteral("  pages"));
    EXPECT_EQ(outline(FolderHierarchyService::scanDirectory(library.archiv, true)), withoutCrawl);

    // The setting decides for scanFolders.
    Settings::shared().setValue(QString::fromLatin1(FolderHierarchyService::hideCrawlFoldersKey), true);
    EXPECT_EQ(outline(FolderHierarchyService::scanFolders(library.archiv)), withoutCrawl);
    // Removing the key also stops the value from leaking into later tests, and the next check
    // shows that crawl folders are listed when the setting is absent.
    Settings::shared().remove(QString::fromLatin1(FolderHierarchyService::hideCrawlFoldersKey));
    EXPECT_EQ(outline(FolderHierarchyService::scanFolders(library.archiv)), shown);

    // The Inbox's own sub-folders, as the target picker scans them.
    EXPECT_EQ(outline(FolderHierarchyService::scanFolders(library.path(QStringLiteral("Inbox")))),
              QStringList{QStringLiteral("Projects")});
}

// One unreadable folder must not spoil the scan: Locked stays in the list without its Inner, and
// its sibling Open is still read in full.
TEST(FolderScan, AFolderThatCannotBeListedShowsWithoutChildren)
{
    Library library;
    makeFolder(library.archiv, QStringLiteral("Locked/Inner"));
    makeFolder(library.archiv, QStringLiteral("Open/Inner"));
    const QString locked = library.path(QStringLiteral("Locked"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::Permissions()));

    QList<ArchivFolder> scanned;
    bool listable = true;
    const QString output = capturedStdout([&] {
        // Root could read the folder in spite of its mode, so the override is dropped for the
        // probe and the scan alone. It returns when the lambda ends, before the permissions are
        // put back.
        WithoutPermissionOverride restricted;
        // entryList() without filters includes "." and "..", so a readable folder gives more than
        // zero entries and zero means the listing was refused. If the override could not be
        // dropped, the folder counts as listable and the test is skipped.
        listable = !restricted.active() || QDir(locked).entryList().size() > 0;
        scanned = FolderHierarchyService::scanDirectory(library.archiv, false);
    });
    // This comes before the skip and the checks, so the temporary folder can be cleaned up
    // whichever way the test ends.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (listable)
        GTEST_SKIP() << "this system lets the tests read a folder without read permission";

    EXPECT_EQ(outline(scanned), (QStringList{QStringLiteral("Locked"), QStringLiteral("Open"), QStringLiteral("  Inner")}));
    EXPECT_TRUE(output.contains(QStringLiteral("❌ Failed to scan Archiv directory at ") + locked + QStringLiteral(": ")))
        << qPrintable(output);
}

TEST(FolderScan, ItemFolderNames)
{
    // Two shapes count as items: a UUID, alone or at the end after "__", and hex pieces joined by
    // dashes. In the second the first piece needs at least six digits while later ones may have
    // one, so "ABCDEF-0-1" passes. Letter case makes no difference to either shape, and text after
    // the UUID, as in "__notes", rules the first one out.
    const struct {
        const char16_t *name;
        bool item;
    } cases[] = {
        {u"5d1c6e0a-0000-4000-8000-00000000000a", true},
        {u"site__5D1C6E0A-0000-4000-8000-00000000000A", true},
        {u"a__b__5D1C6E0A-0000-4000-8000-00000000000A", true},
        {u"5D1C6E0A-0000-4000-8000-00000000000A__notes", false},
        {u"abcdef", true},
        {u"ABCDEF-0-1", true},
        {u"abcde", false},
        {u"abcdef-", false},   // an empty last piece
        {u"abcdef--1", false}, // an empty piece inside
        {u"-abcdef", false},
        {u"abcdeg", false},
        {u"", false},
        {u"2024-05-01_120000_example.org_Title", false},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(FolderHierarchyService::isItemDirectoryName(name), c.item) << qPrintable(name);
    }
}

TEST(FolderScan, ChangeTest)
{
    const QString a = QStringLiteral("/L/Archiv/A");
    const QString b = QStringLiteral("/L/Archiv/B");
    // Each case below differs from this tree in one respect, so a failure names the property that
    // the comparison missed.
    const QList<ArchivFolder> tree = {folder(a, {folder(a + QStringLiteral("/Sub"))}), folder(b)};
    const struct {
        const char *what;
        QList<ArchivFolder> other;
        bool equal;
    } cases[] = {
        {"fresh records (new ids)", {folder(a, {folder(a + QStringLiteral("/Sub"))}), folder(b)}, true},
        {"another order", {folder(b), folder(a, {folder(a + QStringLiteral("/Sub"))})}, true},
        {"gained a crawl.json", {folder(a, {folder(a + QStringLiteral("/Sub"))}), folder(b, {}, true)}, false},
        {"a child renamed", {folder(a, {folder(a + QStringLiteral("/Sub2"))}), folder(b)}, false},
        {"a child fewer", {folder(a), folder(b)}, false},
        {"one folder fewer", {folder(a, {folder(a + QStringLiteral("/Sub"))})}, false},
        {"same name elsewhere", {folder(a, {folder(a + QStringLiteral("/Sub"))}), folder(QStringLiteral("/M/Archiv/B"))}, false},
    };
    // Ids and sibling order must not count, or each rescan of an unchanged disk would look like a
    // change. Paths, crawl flags and children at every depth must count. The "/M/Archiv/B" case
    // has the same name as B and differs only by path.
    for (const auto &c : cases)
        EXPECT_EQ(FolderHierarchyService::foldersEqual(tree, c.other), c.equal) << c.what;
    EXPECT_TRUE(FolderHierarchyService::foldersEqual({}, {}));
    EXPECT_FALSE(FolderHierarchyService::foldersEqual({}, {folder(a)}));
}

// Matching uses the folder's name, not its path: "Projects/Archive" has "Pro" in its path yet is
// dropped for "pro". A matching parent does not bring its children along either, so "deep" keeps
// Deep and its parent Other but loses Projector.
TEST(FolderScan, SearchFilterKeepsMatchesAndTheFoldersLeadingToThem)
{
    const QString r = QStringLiteral("/L/Archiv/");
    const QList<ArchivFolder> tree = {
        folder(r + QStringLiteral("Projects"),
               {folder(r + QStringLiteral("Projects/Archive")), folder(r + QStringLiteral("Projects/Prototypes"))}),
        folder(r + QStringLiteral("Other"), {folder(r + QStringLiteral("Other/Deep"),
                                                    {folder(r + QStringLiteral("Other/Deep/Projector"))})}),
        folder(r + QStringLiteral("Notes")),
    };
    const QStringList pro = {QStringLiteral("Projects"), QStringLiteral("  Prototypes"), QStringLiteral("Other"),
                             QStringLiteral("  Deep"), QStringLiteral("    Projector")};
    // An empty query gives an empty result, not the whole tree.
    const struct {
        QString query;
        QStringList shown;
    } cases[] = {
        {QStringLiteral("pro"), pro},
        {QStringLiteral("PRO"), pro},
        {QStringLiteral("deep"), {QStringLiteral("Other"), QStringLiteral("  Deep")}},
        {QStringLiteral("zzz"), {}},
        {QString(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outline(FolderHierarchyService::filterFolders(tree, c.query)), c.shown) << qPrintable(c.query);

    const auto kept = FolderHierarchyService::filterFolders(tree, QStringLiteral("pro"));
    // The filter returns new records with ids of their own, so a filtered folder has to be matched
    // to the original by path.
    EXPECT_NE(kept.at(0).id, tree.at(0).id);
    EXPECT_EQ(kept.at(0).path, tree.at(0).path);
}

TEST(FolderScan, FlatteningShowsChildrenOnlyBelowExpandedFolders)
{
    const QString r = QStringLiteral("/L/Archiv/");
    // With A expanded, its children B and D appear at level 1. E is not in the set, so F stays
    // hidden.
    const QList<ArchivFolder> tree = {
        folder(r + QStringLiteral("A"), {folder(r + QStringLiteral("A/B"), {folder(r + QStringLiteral("A/B/C"))}),
                                         folder(r + QStringLiteral("A/D"))}),
        folder(r + QStringLiteral("E"), {folder(r + QStringLiteral("E/F"))}),
    };
    const auto describe = [](const QList<FlatArchivItem> &rows) {
        QStringList lines;
        for (const auto &row : rows)
            lines.append(QStringLiteral("%1 %2").arg(row.level).arg(row.folder.name));
        return lines;
    };
    // C's parent B is not expanded, so C stays hidden although it is in the set.
    const QSet<QString> expanded = {r + QStringLiteral("A"), r + QStringLiteral("A/B/C")};
    EXPECT_EQ(describe(FolderHierarchyService::flattenFolders(tree, expanded)),
              (QStringList{QStringLiteral("0 A"), QStringLiteral("1 B"), QStringLiteral("1 D"), QStringLiteral("0 E")}));
    // The third argument is the level given to the topmost rows; with nothing expanded, both come
    // out at 2.
    EXPECT_EQ(describe(FolderHierarchyService::flattenFolders(tree, {}, 2)),
              (QStringList{QStringLiteral("2 A"), QStringLiteral("2 E")}));
}

// ---------------------------------------------------------------------------
// Loading

namespace {

// Runs one load to its end: the scan on the pool, then its result on this thread.
void finishLoads()
{
    // The order matters: once the pool is idle the result has been queued for this thread, and the
    // event pass then delivers it. Handling events first could find nothing to deliver yet.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

TEST(FolderLoad, PublishesOnlyWhenTheFoldersChanged)
{
    Library library;
    makeFolder(library.archiv, itemUuid);
    makeFolder(library.archiv, QStringLiteral("Collections/Reading"));
    FolderHierarchyService service;
    // The spies are attached before the first load, so their counts cover the service's whole life
    // and the expected numbers below are running totals.
    QSignalSpy changed(&service, &FolderHierarchyService::archivFoldersChanged);
    QSignalSpy loaded(&service, &FolderHierarchyService::hasInitiallyLoadedChanged);
    QSignalSpy finished(&service, &FolderHierarchyService::scanFinished);

    // Nothing but item folders, Inbox and Collections: nothing to publish.
    service.loadFolders(library.root);
    // The scanning flag is set before loadFolders returns. The result needs this thread's event
    // loop, so it cannot arrive before wait() runs and both checks are free of races.
    EXPECT_TRUE(service.isScanning());
    ASSERT_TRUE(finished.wait());
    EXPECT_FALSE(service.isScanning());
    EXPECT_TRUE(service.archivFolders().isEmpty());
    // An empty first scan equals the empty starting list, so it counts as no change and the loaded
    // flag stays false even though the scan finished.
    EXPECT_FALSE(service.hasInitiallyLoaded());
    EXPECT_EQ(changed.count(), 0);

    makeFolder(library.archiv, QStringLiteral("Work/Sub"));
    service.loadFolders(library.root);
    // A request during the scan is dropped, not queued.
    service.loadFolders(library.root);
    finishLoads();
    // Three loads have been requested so far but only two finish, because the third came while the
    // second was still scanning.
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(outline(service.archivFolders()), (QStringList{QStringLiteral("Work"), QStringLiteral("  Sub")}));
    EXPECT_TRUE(service.hasInitiallyLoaded());
    EXPECT_EQ(changed.count(), 1);
    // The flag turns true with the first published list and signals that once; later loads leave
    // it set.
    EXPECT_EQ(loaded.count(), 1);

    // Unchanged on disk: a rescan publishes nothing.
    service.loadFolders(library.root);
    finishLoads();
    EXPECT_EQ(finished.count(), 3);
    EXPECT_EQ(changed.count(), 1);

    // No library, then no Archiv: the list empties once, with a warning each time.
    QString output = capturedStdout([&] { service.loadFolders(QString()); });
    EXPECT_TRUE(output.contains(QStringLiteral("⚠️ No libraryRootURL available"))) << qPrintable(output);
    // No events are handled between the call and this check, so the list is emptied directly
    // within loadFolders, without a scan on the pool.
    EXPECT_TRUE(service.archivFolders().isEmpty());
    EXPECT_EQ(changed.count(), 2);
    const QString elsewhere = library.temp.filePath(QStringLiteral("Elsewhere"));
    output = capturedStdout([&] { service.loadFolders(elsewhere); });
    EXPECT_TRUE(output.contains(QStringLiteral("⚠️ Archiv directory doesn't exist at: ") + elsewhere
                                + QStringLiteral("/Archiv")))
        << qPrintable(output);
    // The list was already empty, so the second failure prints its warning without another change
    // signal. Losing the library does not reset the loaded flag either.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(service.hasInitiallyLoaded());
}

TEST(FolderLoad, AServiceGoneDuringItsScanDropsTheResult)
{
    Library library;
    makeFolder(library.archiv, QStringLiteral("Work"));
    auto service = std::make_unique<FolderHierarchyService>();
    service->loadFolders(library.root);
    // The service is destroyed while its scan may still be running. finishLoads then lets the scan
    // end and handles whatever it queued, which is when a stale pointer would be used.
    service.reset();
    finishLoads(); // must neither crash nor touch the freed service
    SUCCEED();
}

// ---------------------------------------------------------------------------
// Creating sub-folders

TEST(SubfolderCreation, MakesTheFolderRecordsItAndAsksForARefresh)
{
    Library library;
    makeFolder(library.archiv, QStringLiteral("Work"));
    // The recorder and the refresh log both exist before the first call, so nothing it records or
    // posts can be missed.
    FolderRecordingRecorder recorder;
    RefreshLog refreshes;
    const ArchivFolder work = folder(library.path(QStringLiteral("Work")));
    const QString reports = library.path(QStringLiteral("Work/Reports"));

    // The blanks and the newline around the name are trimmed before use, so the folder becomes
    // Work/Reports and the recorder gets that same path.
    auto made = FolderHierarchyService::createSubfolder(work, QStringLiteral("  Reports \n"), &recorder);
    ASSERT_TRUE(made) << qPrintable(made.error().message());
    EXPECT_EQ(*made, reports);
    EXPECT_TRUE(QFileInfo(reports).isDir());
    EXPECT_EQ(recorder.records, QStringList{QStringLiteral("folder ") + reports});
    EXPECT_TRUE(refreshes.posted.isEmpty()); // only 0.1 s later
    EXPECT_TRUE(waitUntil([&] { return refreshes.posted.size() == 1; }));

    // Again: an existing folder is no error, and is recorded again.
    ASSERT_TRUE(FolderHierarchyService::createSubfolder(work, QStringLiteral("Reports"), &recorder));
    EXPECT_EQ(recorder.records.size(), 2);
    // The total reaches two only if the repeated call asks for its own refresh, although the
    // folder was already there.
    EXPECT_TRUE(waitUntil([&] { return refreshes.posted.size() == 2; }));
}

TEST(SubfolderCreation, RefusesNamesTheTreeWouldNeverShow)
{
    Library library;
    makeFolder(library.archiv, QStringLiteral("Work"));
    FolderRecordingRecorder recorder;
    const ArchivFolder work = folder(library.path(QStringLiteral("Work")));
    // These names would be hidden by the scan or would not name one direct child. "decade"
    // consists of six hex letters and "20240501" of eight hex digits, so both read as item
    // folders. The name with a zero character is put together from parts, and a C path would end
    // after its "a".
    const QStringList refused = {
        QString(), QStringLiteral("   "), QStringLiteral("."), QStringLiteral(".."), QStringLiteral(".notes"),
        QStringLiteral("a/b"), QStringLiteral("/"), QStringLiteral("Inbox"), QStringLiteral("Collections"),
        QStringLiteral("decade"), QStringLiteral("20240501"), itemUuid, QStringLiteral("page__") + itemUuid,
        QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"),
    };
    // Each name goes through createSubfolder and through ArchivFolderName::validated, so the two
    // cannot drift apart unnoticed.
    for (const QString &name : refused) {
        auto made = FolderHierarchyService::createSubfolder(work, name, &recorder);
        ASSERT_FALSE(made) << qPrintable(name);
        EXPECT_TRUE(made.error().isRefusal(ArchivFolderError::Kind::invalidName)) << qPrintable(name);
        EXPECT_EQ(made.error().message(), QStringLiteral("Invalid folder name provided"));
        EXPECT_FALSE(ArchivFolderName::validated(name)) << qPrintable(name);
    }
    // Hidden entries are included, since a ".notes" folder made by mistake would otherwise be
    // overlooked. "a/b" would have left an "a" here. The accepted names that follow show the
    // limits of the rule: "abcde" is one digit short of an item name, and "inbox" differs from the
    // fixed name in case.
    EXPECT_TRUE(QDir(work.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_TRUE(recorder.records.isEmpty());

    // Names that only look odd are fine.
    for (const QString &name : {QStringLiteral("Inbox 2"), QStringLiteral("abcde"), QStringLiteral("notes__2024"),
                                QStringLiteral("inbox"), QStringLiteral("Ünïcode ✓")})
        EXPECT_EQ(ArchivFolderName::validated(name).value_or(QString()), name);

    // A parent that is a link is not followed.
    ASSERT_TRUE(QFile::link(work.path, library.path(QStringLiteral("Alias"))));
    auto viaLink = FolderHierarchyService::createSubfolder(folder(library.path(QStringLiteral("Alias"))),
                                                           QStringLiteral("Reports"), &recorder);
    ASSERT_FALSE(viaLink);
    // This refusal has its own kind, so it can be told apart from a bad name; "Reports" itself was
    // accepted in the test above.
    EXPECT_EQ(viaLink.error().kind(), ArchivFolderOperationError::Kind::notAUserFolder);
    // The check uses the real folder's path, because following the link would have made Reports
    // inside Work.
    EXPECT_FALSE(QFileInfo::exists(work.path + QStringLiteral("/Reports")));
}

// The crawl repair skips item folders by the folder tree's own rule.
TEST(SubfolderCreation, CrawlRepairFindsCrawlsInFoldersTheTreeLists)
{
    Library library;
    for (const QString &crawl : {QStringLiteral("Sites/one"), QStringLiteral("2024-05-01_120000_notes/two"),
                                 QStringLiteral("deadbeef/three"), QStringLiteral("x__") + itemUuid + QStringLiteral("/four")})
        writeTestFile(library.path(crawl + QStringLiteral("/crawl.json")), "{}");
    QList<std::pair<QString, QString>> found;
    // Only the crawls in Sites and in the dated notes folder are expected. The other two lie below
    // item folders, deadbeef and one ending in a UUID, which the search does not enter.
    CrawlMembershipRepair::findCrawlFolders(library.archiv, library.archiv, found);
    QStringList relative;
    for (const auto &entry : found)
        relative.append(entry.second);
    // Sorting makes the comparison independent of the order in which the search visits folders.
    relative.sort();
    EXPECT_EQ(relative, (QStringList{QStringLiteral("2024-05-01_120000_notes/two"), QStringLiteral("Sites/one")}));
}
