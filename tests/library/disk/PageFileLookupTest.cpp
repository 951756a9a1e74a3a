// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/disk/LibraryFileOps.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
const QString uuidA = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
const QString uuidB = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
} // namespace

TEST(PageFileLookup, FindsItemFoldersByUuidThenByAddress)
{
    TestLibrary library;
    ItemMeta meta = testMeta(uuidA);
    meta.physicalFolderPath = QStringLiteral("Gone");

    // Moved by hand into a nested user folder, name intact: the first strategy
    // (the layout's own search) already finds it.
    const QString nested = library.makeItemFolder(QStringLiteral("A/B/") + uuidA, meta);
    EXPECT_EQ(findItemDirectory(keyOf(meta), library.layout), nested);
    QDir(library.archiv + QStringLiteral("/A")).removeRecursively();
    library.layout.setLibraryRootURL(library.root);

    // Renamed so that the name no longer holds the uuid: found by its address.
    const QString renamed = library.makeItemFolder(QStringLiteral("Reading/my saved page"), meta);
    EXPECT_EQ(findItemDirectory(keyOf(meta), library.layout), renamed);
    // The address search is not cached by the layout.
    EXPECT_FALSE(library.layout.cachedItemDirectory(uuidA));

    // A name with the uuid but no meta.json is not answered; the search goes on inside it.
    QDir(renamed).removeRecursively();
    QDir().mkpath(library.archiv + QStringLiteral("/Work/") + uuidA + QStringLiteral(" empty"));
    const QString inside = library.makeItemFolder(QStringLiteral("Work/") + uuidA + QStringLiteral(" empty/real ") + uuidA, meta);
    EXPECT_EQ(searchDirectoryForUUID(library.archiv, uuidA, 0), inside);
}

TEST(PageFileLookup, AddressSearchSkipsBrokenSidecarsAndHonoursDepth)
{
    TestLibrary library;
    const ItemMeta meta = testMeta(uuidA);

    // An undecodable meta.json is neither matched nor entered.
    const QString broken = library.makeItemFolder(QStringLiteral("Broken"), std::nullopt);
    writeTestFile(broken + QStringLiteral("/meta.json"), "{ not json");
    library.makeItemFolder(QStringLiteral("Broken/inner"), meta);
    EXPECT_FALSE(searchDirectoryForURL(library.archiv, meta.url, 0));

    // Ten levels below Archiv are reached, the eleventh is not.
    library.makeItemFolder(QStringLiteral("1/2/3/4/5/6/7/8/9/x ") + uuidB, testMeta(uuidB));
    EXPECT_TRUE(searchDirectoryForUUID(library.archiv, uuidB, 0));
    const QString tenDeep = QStringLiteral("a/b/c/d/e/f/g/h/i/j/");
    const ItemMeta deepByName = testMeta(QStringLiteral("11111111-2222-3333-4444-555555555555"));
    library.makeItemFolder(tenDeep + QStringLiteral("k ") + deepByName.uuid, deepByName);
    EXPECT_FALSE(searchDirectoryForUUID(library.archiv, deepByName.uuid, 0));
    const ItemMeta deepByAddress = testMeta(QStringLiteral("21111111-2222-3333-4444-555555555555"));
    library.makeItemFolder(tenDeep + QStringLiteral("plain"), deepByAddress);
    EXPECT_FALSE(searchDirectoryForURL(library.archiv, deepByAddress.url, 0));
    QString printed = capturedOutput([&] { EXPECT_FALSE(findItemDirectory(keyOf(deepByAddress), library.layout)); });
    EXPECT_TRUE(printed.contains(QStringLiteral("❌ Could not find item directory using any strategy")));

    // With two folders for one address, the first in listing order wins.
    library.makeItemFolder(QStringLiteral("Twice/one"), meta);
    library.makeItemFolder(QStringLiteral("Twice/two"), meta);
    const auto found = searchDirectoryForURL(library.archiv + QStringLiteral("/Twice"), meta.url, 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, LibraryFileOps::list(library.archiv + QStringLiteral("/Twice"), true)->first().path);
}

TEST(PageFileLookup, HostileTreesEndTheSearch)
{
    TestLibrary library;
    // A link loop and a link out of the library.
    TempFolder outside;
    writeTestFile(outside.filePath(QStringLiteral("x ") + uuidA + QStringLiteral("/meta.json")), testMeta(uuidA).encode());
    QDir().mkpath(library.archiv + QStringLiteral("/Loop"));
    QFile::link(library.archiv, library.archiv + QStringLiteral("/Loop/again"));
    QFile::link(outside.path(), library.archiv + QStringLiteral("/out"));
    EXPECT_FALSE(searchDirectoryForUUID(library.archiv, uuidA, 0));
    EXPECT_FALSE(searchDirectoryForURL(library.archiv, testMeta(uuidA).url, 0));

    // A sidecar far too large to be one is not read.
    const QString huge = library.makeItemFolder(QStringLiteral("Huge"), std::nullopt);
    QFile file(huge + QStringLiteral("/meta.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.resize(qint64(64) * 1024 * 1024);
    file.close();
    EXPECT_FALSE(searchDirectoryForURL(library.archiv, QStringLiteral("https://example.org/"), 0));

    // An id that is not canonical is refused before any search.
    QString printed = capturedOutput([&] { EXPECT_FALSE((findItemDirectory(keyOf(testMeta(QStringLiteral("../"))), library.layout))); });
    EXPECT_TRUE(printed.startsWith(QStringLiteral("⚠️ ")));

    FileStructureManager bare;
    printed = capturedOutput([&] { EXPECT_FALSE(findItemDirectory(keyOf(testMeta(uuidA)), bare)); });
    EXPECT_TRUE(printed.contains(QStringLiteral("❌ No library root URL available for directory search")));
}

TEST(PageFileLookup, PageFileChoice)
{
    struct Case {
        const char *name;
        QStringList files;
        const char *expected; // nullptr: none
    };
    const Case cases[] = {
        {"snapshot wins over index", {QStringLiteral("index.html"), QStringLiteral("snapshot.html")}, "snapshot.html"},
        {"double extension second", {QStringLiteral("snapshot.html.html"), QStringLiteral("page.html")}, "snapshot.html.html"},
        {"content last of the names", {QStringLiteral("content.html"), QStringLiteral("other.html")}, "content.html"},
        {"capital extension", {QStringLiteral("Saved.HTML"), QStringLiteral("notes.txt")}, "Saved.HTML"},
        {"htm is not taken", {QStringLiteral("page.htm")}, nullptr},
        {"no extension", {QStringLiteral("html")}, nullptr},
        {"hidden is skipped", {QStringLiteral(".hidden.html")}, nullptr},
        {"empty", {}, nullptr},
    };
    for (const Case &c : cases) {
        TempFolder folder;
        for (const QString &f : c.files)
            writeTestFile(folder.filePath(f), "<p>x</p>");
        const auto found = findHTMLFile(folder.path());
        if (c.expected)
            EXPECT_EQ(found, folder.filePath(QLatin1String(c.expected))) << c.name;
        else
            EXPECT_FALSE(found) << c.name;
    }

    // A page file that is a link is not served.
    TempFolder folder;
    TempFolder outside;
    writeTestFile(outside.filePath(QStringLiteral("secret")), "secret");
    QFile::link(outside.filePath(QStringLiteral("secret")), folder.filePath(QStringLiteral("snapshot.html")));
    QFile::link(outside.filePath(QStringLiteral("secret")), folder.filePath(QStringLiteral("other.html")));
    EXPECT_FALSE(findHTMLFile(folder.path()));

    QString printed = capturedOutput([&] { EXPECT_FALSE(findHTMLFile(folder.filePath(QStringLiteral("missing")))); });
    EXPECT_TRUE(printed.startsWith(QStringLiteral("❌ Error scanning directory for HTML files: ")));
}
