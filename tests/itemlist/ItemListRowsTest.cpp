// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list's row values: how a crawl folds into one row, their identity,
// equality and JSON form, and how the list reads a selected path.
#include "ItemListTestLibrary.h"

#include "Pellorin/itemlist/ItemListQueryCore.h"
#include "Pellorin/itemlist/ItemListRow.h"
#include "Pellorin/itemlist/ItemListSelection.h"
#include "Pellorin/itemlist/ListSnapshotFile.h"
#include "Pellorin/itemlist/SidebarFilter.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ItemListQueryCore::ListedItem;
using ItemListQueryCore::ListedItems;

namespace {

// Tests vary only what the parameters name; flags such as read, pinned and favorite stay at the
// defaults of ItemRowModel. Each row carries the session "sess", so a test that needs a page
// outside a crawl resets that field.
ItemRowModel rowModel(const QString &uuid, double hour, bool landing = false, qint64 size = 0)
{
    ItemRowModel row;
    row.uuid = uuid;
    row.title = QStringLiteral("Page ") + uuid;
    row.domain = QStringLiteral("site.example");
    row.capturedAt = hoursIn(hour);
    row.tags = {QStringLiteral("a"), QStringLiteral("b")};
    // The default of 0 matters to MalformedJsonIsRefusedWhereverItBreaks, which edits the text
    // "sizeBytes":0 in the encoded file.
    row.sizeBytes = size;
    row.crawlSessionID = QStringLiteral("sess");
    row.isCrawlLandingPage = landing;
    // Repeats uuid, title and domain as they are now. A test that changes row.title later leaves
    // the title in transfer as it was, so the two can differ.
    row.transfer = {uuid, row.title, QStringLiteral("https://site.example/") + uuid, row.domain};
    return row;
}

// The result points into the given list, so that list must outlive it and must not grow or shrink
// meanwhile. Callers therefore keep the list in a named variable. The loop has to go by reference,
// or the address taken would be that of a loop copy.
ItemListQueryCore::ItemRefs refs(const ListedItems &items)
{
    ItemListQueryCore::ItemRefs out;
    for (const ListedItem &item : items)
        out.push_back(&item);
    return out;
}

// Puts every row in the same folder, in the order of the arguments, which the tests on list order
// rely on. Each entry owns its own copy of the row and has no collections and no stored item
// behind it.
ListedItems pages(std::initializer_list<ItemRowModel> rows, const QString &folder = QStringLiteral("Crawls/site"))
{
    ListedItems items;
    for (const ItemRowModel &row : rows)
        items.push_back({std::make_shared<const ItemRowModel>(row), folder, {}, nullptr});
    return items;
}

// Goes through real JSON text, so a decoder sees only what survives writing and parsing. Text that
// failed to parse would come back as an empty object, which ItemListRow::fromJson refuses, so a
// break here shows up as a decoding error.
QJsonObject roundTripped(const QJsonObject &object)
{
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
}

} // namespace

TEST(CrawlGroupTest, LandingModelIsTheFirstFlaggedPageElseTheEarliestFirstListed)
{
    struct Case {
        const char *name;
        ListedItems items;
        QString landing;
    };
    // The hours are set against the list order so that a wrong rule picks another page. In the
    // third case p1 is earliest and p3 is the earlier of the two flagged pages, yet p2 wins
    // because it is the first flagged one in the list. In the second, p2 and p3 share hour 2 and
    // the one listed first is taken.
    const std::vector<Case> cases = {
        {"no flag: earliest", pages({rowModel("p1", 5), rowModel("p2", 2), rowModel("p3", 3)}), "p2"},
        {"no flag, tie: first listed", pages({rowModel("p1", 5), rowModel("p2", 2), rowModel("p3", 2)}), "p2"},
        {"two flagged: first in list order",
         pages({rowModel("p1", 1), rowModel("p2", 4, true), rowModel("p3", 3, true)}), "p2"},
        {"flag wins over earliest", pages({rowModel("p1", 1), rowModel("p2", 9, true)}), "p2"},
    };
    for (const Case &c : cases) {
        const CrawlGroupInfo group = ItemListQueryCore::makeCrawlGroup(QStringLiteral("sess"), refs(c.items), {});
        EXPECT_EQ(group.landingModel.uuid, c.landing) << c.name;
    }
}

TEST(CrawlGroupTest, SumsAndDatesCoverThePagesGiven)
{
    // The latest page stands in the middle, at hours 2, 7, 4, so taking the date of the first or
    // last page would fail. The sizes add up as 100 + 250 + 50 = 400.
    const ListedItems items = pages({rowModel("p1", 2, false, 100), rowModel("p2", 7, false, 250),
                                     rowModel("p3", 4, false, 50)},
                                    QStringLiteral("Research/site-crawl/"));
    const CrawlGroupInfo group = ItemListQueryCore::makeCrawlGroup(QStringLiteral("sess"), refs(items), {});
    EXPECT_EQ(group.pageCount, 3);
    EXPECT_EQ(group.totalSizeBytes, 400);
    EXPECT_EQ(group.latestDate, hoursIn(7));
    // The folder was given as "Research/site-crawl/"; the slash at its end must not leave an empty
    // title.
    EXPECT_EQ(group.title, QStringLiteral("site-crawl"));
    EXPECT_EQ(group.domain, QStringLiteral("site.example"));
    ASSERT_EQ(group.items.size(), 3);
    // Shows that the pages keep the order they were given in. Sorted by date either way, the
    // middle page would be p3 at hour 4.
    EXPECT_EQ(group.items[1].uuid, QStringLiteral("p2"));

    // A crawl of one page, not flagged as landing page, still gets a landing model, and a folder
    // without any slash serves whole as the title.
    const ListedItems one = pages({rowModel("only", 3, false, 10)}, QStringLiteral("single"));
    const CrawlGroupInfo single = ItemListQueryCore::makeCrawlGroup(QStringLiteral("sess"), refs(one), {});
    EXPECT_EQ(single.pageCount, 1);
    EXPECT_EQ(single.landingModel.uuid, QStringLiteral("only"));
    EXPECT_EQ(single.latestDate, hoursIn(3));
    EXPECT_EQ(single.title, QStringLiteral("single"));
}

TEST(CrawlGroupTest, FolderPathIsJoinedOnlyWhenItStaysInsideArchiv)
{
    QTemporaryDir library;
    // Only this folder is the root; the temporary directory around it plays the outside world and
    // is removed when the test ends.
    const QString archiv = library.path() + QStringLiteral("/Archiv");
    QDir().mkpath(archiv + QStringLiteral("/Research/site-crawl"));
    QDir().mkpath(library.path() + QStringLiteral("/elsewhere"));
    // Makes linked, inside the root, a symbolic link to elsewhere, outside it. The path
    // linked/crawl looks contained as text and leaves the root only once the link is followed.
    // Without the link it would be just another folder not yet made, which is joined.
    QFile::link(library.path() + QStringLiteral("/elsewhere"), archiv + QStringLiteral("/linked"));

    struct Case {
        std::optional<QString> root;
        QString relative;
        std::optional<QString> expected;
    };
    // Without a root there is no path at all. A slash at the end of the root must not be doubled,
    // and a folder that does not exist yet is still joined. Refused are a step upwards, an
    // absolute path, an empty path and a link leading out. The "." step is refused too, although
    // Research/./x would stay inside, so the rule is stricter than mere containment.
    const std::vector<Case> cases = {
        {std::nullopt, QStringLiteral("Research/site-crawl"), std::nullopt},
        {archiv, QStringLiteral("Research/site-crawl"), archiv + QStringLiteral("/Research/site-crawl")},
        {archiv + QLatin1Char('/'), QStringLiteral("Research/site-crawl"),
         archiv + QStringLiteral("/Research/site-crawl")},
        {archiv, QStringLiteral("Research/not-yet-made"), archiv + QStringLiteral("/Research/not-yet-made")},
        {archiv, QStringLiteral("../elsewhere"), std::nullopt},
        {archiv, QStringLiteral("/etc"), std::nullopt},
        {archiv, QStringLiteral("Research/./x"), std::nullopt},
        {archiv, QStringLiteral("linked/crawl"), std::nullopt},
        {archiv, QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        const ListedItems items = pages({rowModel("p1", 1)}, c.relative);
        const CrawlGroupInfo group = ItemListQueryCore::makeCrawlGroup(QStringLiteral("sess"), refs(items), c.root);
        EXPECT_EQ(group.folderAbsolutePath, c.expected) << c.relative.toStdString();
        // A row encodes as an object whose one key names the case, with the value below "_0".
        const QJsonObject json = ItemListRow(group).toJson()[QStringLiteral("crawlGroup")][QStringLiteral("_0")].toObject();
        // A missing path leaves the key out altogether instead of writing null.
        EXPECT_EQ(json.contains(QStringLiteral("folderAbsolutePath")), c.expected.has_value());
    }
}

TEST(ItemListRowTest, IdentityKeepsAPageApartFromItsCrawl)
{
    // One page serves both as the item and as the crawl's landing page, the situation in which the
    // two ids could collide.
    const ListedItems items = pages({rowModel("p1", 1)});
    const ItemListRow item(items.front().row);
    const ItemListRow group(ItemListQueryCore::makeCrawlGroup(QStringLiteral("sess"), refs(items), {}));
    EXPECT_EQ(item.id(), QStringLiteral("p1"));
    EXPECT_EQ(group.id(), QStringLiteral("crawl-sess"));
}

TEST(ItemListRowTest, RowModelCopiesTheStoredItem)
{
    TestLibrary library;
    auto stored = library.add({.number = 1, .title = QStringLiteral("Stored"), .domain = QStringLiteral("a.example"),
                               .hour = 3.25, .tags = {QStringLiteral("x"), QStringLiteral("y")}, .favorite = true,
                               .session = QStringLiteral("s1"), .landing = true, .size = 4096});
    // Pinned, pending and markdown are switched on directly at the stored item, while read is left
    // alone. The checks below thus see both values, and a row that mixed up read with one of its
    // neighbours would fail.
    stored->setIsPinned(true);
    stored->setContentPending(true);
    stored->setHasMarkdownFormat(true);
    ASSERT_TRUE(library.container->mainContext().save());

    const ItemRowModel row(*stored);
    EXPECT_EQ(row.uuid, uuidOf(1));
    EXPECT_EQ(row.title, QStringLiteral("Stored"));
    EXPECT_EQ(row.domain, QStringLiteral("a.example"));
    EXPECT_EQ(row.capturedAt, hoursIn(3.25));
    // The tags are compared as a list, so their order must survive the copy too.
    EXPECT_EQ(row.tags, (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(row.sizeBytes, 4096);
    EXPECT_TRUE(row.isFavorite);
    EXPECT_FALSE(row.isRead);
    EXPECT_TRUE(row.isPinned);
    EXPECT_TRUE(row.contentPending);
    EXPECT_TRUE(row.hasHtmlFormat);
    EXPECT_TRUE(row.hasMarkdownFormat);
    EXPECT_EQ(row.crawlSessionID, QStringLiteral("s1"));
    EXPECT_TRUE(row.isCrawlLandingPage);
    EXPECT_EQ(row.transfer.url, QStringLiteral("https://a.example/page/1"));
    // The uuid is held twice, in the row and in its transfer part, and the two must agree.
    EXPECT_EQ(row.transfer.uuid, row.uuid);
}

TEST(ItemListRowTest, EqualityComparesEveryFieldWithCanonicallyEquivalentTexts)
{
    const ItemRowModel base = rowModel("p1", 1);
    // Both rows start from base, so the title is their only difference: "e" followed by a
    // combining accent here, the single accented letter below. A plain QString comparison calls
    // these different, so row equality has to treat canonically equivalent texts as the same.
    ItemRowModel decomposed = base;
    decomposed.title = QString::fromUtf8("Cafe\xCC\x81");
    ItemRowModel composedTitle = base;
    composedTitle.title = QString::fromUtf8("Caf\xC3\xA9");
    EXPECT_EQ(decomposed, composedTitle);

    // Each entry makes one small change that equality must notice. The tags become b, a instead of
    // a, b, and the time moves by a single millisecond. Session absent is compared with session
    // "sess".
    const std::vector<std::pair<const char *, std::function<void(ItemRowModel &)>>> changes = {
        {"url inside transfer", [](ItemRowModel &r) { r.transfer.url += QLatin1Char('x'); }},
        {"tags order", [](ItemRowModel &r) { std::swap(r.tags[0], r.tags[1]); }},
        {"session absent", [](ItemRowModel &r) { r.crawlSessionID.reset(); }},
        {"captured a millisecond later", [](ItemRowModel &r) { r.capturedAt = r.capturedAt.addMSecs(1); }},
        {"read", [](ItemRowModel &r) { r.isRead = true; }},
        {"markdown", [](ItemRowModel &r) { r.hasMarkdownFormat = true; }},
    };
    for (const auto &[name, change] : changes) {
        // A fresh copy for each change keeps them from piling up; otherwise one field that is
        // compared would hide a later one that is not.
        ItemRowModel changed = base;
        change(changed);
        EXPECT_FALSE(changed == base) << name;
    }
}

TEST(ItemListRowTest, JsonRoundTripsKeepRowsEqual)
{
    ItemRowModel plain = rowModel("p1", 1234.5678);
    // With no session the key must be left out of the JSON, which is checked on the payload below.
    plain.crawlSessionID.reset();
    plain.capturedAt = plain.capturedAt.addMSecs(7); // not a whole second
    const QJsonObject encoded = ItemListRow(plain).toJson();
    EXPECT_EQ(encoded.keys(), QStringList{QStringLiteral("item")});
    const QJsonObject payload = encoded[QStringLiteral("item")][QStringLiteral("_0")].toObject();
    EXPECT_FALSE(payload.contains(QStringLiteral("crawlSessionID")));
    // Seconds since 2001-01-01 as a number, as the file's original form has it.
    EXPECT_DOUBLE_EQ(payload[QStringLiteral("capturedAt")].toDouble(),
                     (plain.capturedAt.toMSecsSinceEpoch() - 978307200000.0) / 1000.0);

    auto decoded = ItemListRow::fromJson(roundTripped(encoded));
    // Stops the test here on failure, since the lines below read the decoded value, and prints the
    // decoder's own message.
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    ASSERT_TRUE(decoded->isItem());
    EXPECT_EQ(decoded->item(), plain);
    // Checked apart from the row, so a time that loses its 7 milliseconds on the way through a
    // number of seconds is reported by itself.
    EXPECT_EQ(decoded->item().capturedAt, plain.capturedAt);

    // The flag makes p2 the landing page, so the check on the landing model covers a page that is
    // not first.
    const ListedItems items = pages({rowModel("p1", 1), rowModel("p2", 2, true)});
    const ItemListRow group(ItemListQueryCore::makeCrawlGroup(QStringLiteral("sess"), refs(items), {}));
    auto decodedGroup = ItemListRow::fromJson(roundTripped(group.toJson()));
    ASSERT_TRUE(decodedGroup) << decodedGroup.error().toStdString();
    ASSERT_TRUE(decodedGroup->isCrawlGroup());
    EXPECT_EQ(decodedGroup->id(), QStringLiteral("crawl-sess"));
    // Comparing the two JSON forms covers each field that gets encoded, without naming them here.
    EXPECT_EQ(decodedGroup->toJson(), group.toJson());
    EXPECT_EQ(decodedGroup->crawlGroup().landingModel, group.crawlGroup().landingModel);
    // The group was made without a root, and its missing path must come back as missing, not as an
    // empty text.
    EXPECT_FALSE(decodedGroup->crawlGroup().folderAbsolutePath);
}

TEST(ItemListRowTest, DecodingRefusesRowsThatAreNotExactlyOneCase)
{
    const QJsonObject item = ItemListRow(rowModel("p1", 1)).toJson();
    const QJsonObject payload = item[QStringLiteral("item")][QStringLiteral("_0")].toObject();
    const ListedItems items = pages({rowModel("p1", 1)});
    const QJsonObject group
        = ItemListRow(ItemListQueryCore::makeCrawlGroup(QStringLiteral("s"), refs(items), {})).toJson();

    // Two known cases in one object. The extraKey object below has one known case and one unknown
    // key, which separates counting the cases from counting all keys.
    QJsonObject both = item;
    both.insert(QStringLiteral("crawlGroup"), group[QStringLiteral("crawlGroup")]);
    QJsonObject extraKey = item;
    extraKey.insert(QStringLiteral("note"), QStringLiteral("ignored"));

    // Works on a copy of the valid payload, so the result lacks exactly one key and a refusal can
    // only be due to that key.
    auto without = [&](const QString &key) {
        QJsonObject p = payload;
        p.remove(key);
        return QJsonObject{{QStringLiteral("item"), QJsonObject{{QStringLiteral("_0"), p}}}};
    };
    // insert replaces the value under an existing key, so the payload stays complete with just one
    // value of the wrong kind.
    auto with = [&](const QString &key, const QJsonValue &value) {
        QJsonObject p = payload;
        p.insert(key, value);
        return QJsonObject{{QStringLiteral("item"), QJsonObject{{QStringLiteral("_0"), p}}}};
    };

    // Two cases and no case at all give the same message; only exactly one is taken.
    EXPECT_EQ(ItemListRow::fromJson(both).error(), QStringLiteral("Invalid number of keys found, expected one."));
    EXPECT_EQ(ItemListRow::fromJson(QJsonObject()).error(),
              QStringLiteral("Invalid number of keys found, expected one."));
    // Unknown keys beside the case are ignored, so only the known ones count.
    EXPECT_TRUE(ItemListRow::fromJson(extraKey));

    // The first two entries break the wrapper around the payload, the others one field inside it.
    // Nothing is converted to fit: 1.5 is not cut to a whole size, the text "true" is no flag, and
    // the number 4 is no session.
    const std::vector<std::pair<const char *, QJsonObject>> refused = {
        {"no payload", QJsonObject{{QStringLiteral("item"), QJsonObject()}}},
        {"payload not an object", QJsonObject{{QStringLiteral("item"), QJsonObject{{QStringLiteral("_0"), 3}}}}},
        {"no uuid", without(QStringLiteral("uuid"))},
        {"no transfer", without(QStringLiteral("transfer"))},
        {"transfer without url",
         with(QStringLiteral("transfer"), QJsonObject{{QStringLiteral("uuid"), QStringLiteral("p1")},
                                                      {QStringLiteral("title"), QStringLiteral("t")},
                                                      {QStringLiteral("domain"), QStringLiteral("d")}})},
        {"date as text", with(QStringLiteral("capturedAt"), QStringLiteral("2024-01-01T00:00:00Z"))},
        {"size not whole", with(QStringLiteral("sizeBytes"), 1.5)},
        {"tag not text", with(QStringLiteral("tags"), QJsonArray{1})},
        {"flag as text", with(QStringLiteral("isRead"), QStringLiteral("true"))},
        {"session as number", with(QStringLiteral("crawlSessionID"), 4)},
    };
    for (const auto &[name, object] : refused)
        EXPECT_FALSE(ItemListRow::fromJson(object)) << name;
}

TEST(SidebarFilterTest, CaseNamesAndTitlesInSidebarOrder)
{
    const std::vector<std::tuple<SidebarFilter, QString, QString>> expected = {
        {SidebarFilter::inbox, QStringLiteral("inbox"), QStringLiteral("Inbox")},
        {SidebarFilter::recent, QStringLiteral("recent"), QStringLiteral("Recent")},
        {SidebarFilter::allItems, QStringLiteral("allItems"), QStringLiteral("All Items")},
        {SidebarFilter::favorites, QStringLiteral("favorites"), QStringLiteral("Favorites")},
        {SidebarFilter::unread, QStringLiteral("unread"), QStringLiteral("Unread")},
    };
    // Must hold before the loop, which indexes both lists. It also makes a filter added to the
    // list fail here until it gets a line in the table.
    ASSERT_EQ(allSidebarFilters().size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto &[filter, name, text] = expected[i];
        EXPECT_EQ(allSidebarFilters()[qsizetype(i)], filter);
        EXPECT_EQ(caseName(filter), name);
        EXPECT_EQ(title(filter), text);
        // The name must lead back to the same filter, so no two filters may share one.
        EXPECT_EQ(sidebarFilterFromCaseName(name), filter);
    }
    // The lookup takes the case name, "inbox", and is case-sensitive; the title shown for the same
    // filter finds nothing.
    EXPECT_FALSE(sidebarFilterFromCaseName(u"Inbox"));
}

TEST(ItemListSelectionTest, FolderOrCollectionIsDecidedBelowTheLibraryRoot)
{
    const QString plain = QStringLiteral("/home/u/Pellorin");
    // The root itself lies below a folder named Archiv, so looking for that name in the whole path
    // would call every collection in it a folder.
    const QString underArchiv = QStringLiteral("/data/Archiv/Pellorin");
    struct Case {
        QString selected;
        std::optional<QString> root;
        bool folder;
    };
    // Collections/Archiv/Old shows both rules. Below the root it is a collection, since the part
    // after the root starts with Collections. Under /x, outside the root, the name Archiv anywhere
    // in the path makes it a folder. A bare "Research" names neither and counts as a folder.
    const std::vector<Case> cases = {
        {plain + QStringLiteral("/Archiv/Research"), plain, true},
        {plain + QStringLiteral("/Collections/Reading"), plain, false},
        {plain + QStringLiteral("/Collections/Archiv/Old"), plain, false},
        // A library kept under a folder named Archiv still has collections.
        {underArchiv + QStringLiteral("/Collections/Reading"), underArchiv, false},
        {underArchiv + QStringLiteral("/Archiv/Research"), underArchiv, true},
        // Without a root, or outside it, the path as a whole decides.
        {plain + QStringLiteral("/Collections/Reading"), std::nullopt, false},
        {QStringLiteral("/x/Collections/Archiv/Old"), plain, true},
        {QStringLiteral("/x/Collections/Reading"), plain, false},
        {QStringLiteral("Research"), plain, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ItemListSelection::isFolderPath(c.selected, c.root), c.folder) << c.selected.toStdString();

    // A slash at the end is skipped, so "a/b/" gives b and not an empty name.
    EXPECT_EQ(ItemListSelection::lastPathComponent(QStringLiteral("a/b/")), QStringLiteral("b"));
    EXPECT_EQ(ItemListSelection::lastPathComponent(QStringLiteral("Inbox")), QStringLiteral("Inbox"));
    EXPECT_EQ(ItemListSelection::parentPath(QStringLiteral("Research/site-crawl")), QStringLiteral("Research"));
    // A path of one part has no parent and gives an empty text.
    EXPECT_EQ(ItemListSelection::parentPath(QStringLiteral("site-crawl")), QString());
}

TEST(ListSnapshotFileTest, WrittenFileIsPlainJsonThatReadsBackTheSameRows)
{
    ItemRowModel tricky = rowModel("p1", 12.5);
    // Gathers what an encoder must escape or pass through: quote, backslash, tab, line break, a
    // control character, an accented letter and a character that needs a surrogate pair in
    // QString.
    tricky.title = QString::fromUtf8("Quote \" back\\slash \xF0\x9F\x8D\x92 tab\t nl\n bell\x07 caf\xC3\xA9");
    tricky.tags = {QString(), QStringLiteral("a/b"), QStringLiteral("</script>")};
    const ListedItems pages1 = pages({rowModel("g1", 1), rowModel("g2", 2, true)});
    ListSnapshotFile file;
    file.entries.insert(QStringLiteral("key|with|bars"),
                        {ItemListRow(tricky), ItemListRow(ItemListQueryCore::makeCrawlGroup(
                                                  QStringLiteral("sess"), refs(pages1), {}))});
    // An entry without rows is kept beside the full one, so a list that was empty can be told from
    // one not in the file.
    file.entries.insert(QStringLiteral("empty"), {});
    file.order = {QStringLiteral("empty"), QStringLiteral("key|with|bars")};
    const QByteArray bytes = file.encode();

    // Any JSON reader takes it, and sees the rows' own form.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << bytes.toStdString();
    const QJsonArray rows = document[QStringLiteral("entries")][QStringLiteral("key|with|bars")].toArray();
    EXPECT_EQ(rows[0][QStringLiteral("item")][QStringLiteral("_0")][QStringLiteral("title")].toString(), tricky.title);
    // The title holds a line break, so this proves both that it is escaped and that the output has
    // no layout of its own.
    EXPECT_FALSE(bytes.contains('\n'));

    auto decoded = ListSnapshotFile::decode(bytes, {});
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    // The order is a list of its own because the entries are found by key; it must come back
    // exactly as set.
    EXPECT_EQ(decoded->order, file.order);
    ASSERT_EQ(decoded->entries.value(QStringLiteral("key|with|bars")).size(), 2);
    EXPECT_EQ(decoded->entries.value(QStringLiteral("key|with|bars"))[0].item(), tricky);
    // Encoding again gives the same bytes, so reading and writing a file without changes leaves it
    // as it was.
    EXPECT_EQ(decoded->encode(), bytes);
    // Written by another JSON writer (spaces, other member order) it reads the same.
    auto reformatted = ListSnapshotFile::decode(document.toJson(QJsonDocument::Indented), {});
    ASSERT_TRUE(reformatted) << reformatted.error().toStdString();
    EXPECT_EQ(reformatted->encode(), bytes);
}

TEST(ListSnapshotFileTest, MalformedJsonIsRefusedWhereverItBreaks)
{
    ListSnapshotFile file;
    file.entries.insert(QStringLiteral("k"), {ItemListRow(rowModel("p1", 1))});
    file.order = {QStringLiteral("k")};
    const QByteArray good = file.encode();
    // The starting point must decode, or the refusals below would prove nothing.
    ASSERT_TRUE(ListSnapshotFile::decode(good, {}));
    // Every cut short version fails, none crashes.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ListSnapshotFile::decode(good.left(n), {})) << n;

    const QByteArray row = R"({"item":{"_0":)";
    // replace changes the array it is called on, so each entry edits its own copy of good. The
    // edits look for exact text in the encoded form, such as "order":["k"], and so depend on how
    // encode writes it.
    const std::vector<std::pair<const char *, QByteArray>> broken = {
        {"trailing comma", QByteArray(good).replace("]}", ",]}")},
        {"text after the document", good + "x"},
        {"leading zero", QByteArray(good).replace("\"sizeBytes\":0", "\"sizeBytes\":00")},
        {"not a number", QByteArray(good).replace("\"sizeBytes\":0", "\"sizeBytes\":NaN")},
        {"control character", QByteArray(good).replace("\"title\":\"", "\"title\":\"\x01")},
        {"invalid UTF-8", QByteArray(good).replace("\"title\":\"", "\"title\":\"\xC3\x28")},
        {"unknown escape", QByteArray(good).replace("\"title\":\"", "\"title\":\"\\q")},
        {"short unicode escape", QByteArray(good).replace("\"title\":\"", "\"title\":\"\\u12\"")},
        {"single quotes", QByteArray(good).replace("\"order\"", "'order'")},
        {"deep nesting", QByteArray(good).replace(row, row + QByteArray(64, '[') + QByteArray(64, ']') + ",")},
        {"order not texts", QByteArray(good).replace("\"order\":[\"k\"]", "\"order\":[1]")},
    };
    for (const auto &[name, bytes] : broken) {
        // An edit whose search text is not found leaves the bytes equal to good. The check reports
        // that as a stale table entry instead of a wrongly accepted file.
        ASSERT_NE(bytes, good) << name;
        EXPECT_FALSE(ListSnapshotFile::decode(bytes, {})) << name;
    }
    // The counterpart to the broken escapes: a surrogate pair written as two escapes must join
    // into one character, and an escaped slash is just a slash.
    const QByteArray escaped = QByteArray(good).replace("\"title\":\"", "\"title\":\"\\ud83c\\udf52\\u00e9\\/");
    auto decoded = ListSnapshotFile::decode(escaped, {});
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    // The escapes were put in front of the title, so the rest, "Page p1", still follows them.
    EXPECT_TRUE(decoded->entries.value(QStringLiteral("k"))[0].item().title.startsWith(
        QString::fromUtf8("\xF0\x9F\x8D\x92\xC3\xA9/")));
}
