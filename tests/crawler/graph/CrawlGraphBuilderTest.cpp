// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphFixture.h"

#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/crawler/graph/CrawlGraphBuilder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using CrawlGraphBuilder::BuildReport;

namespace {

// Packs a page as the compressed form stores it: file list as JSON, then gzip, then base64 inside
// a loader page. The links are not readable in the stored text, so the builder has to unpack it to
// find them.
QString compressedPage(const QString &html)
{
    // The check after this is an EXPECT because ASSERT returns without a value and cannot be used
    // in a function that returns one.
    const auto gzipped = SnapshotCompressor::gzip(SnapshotCompressor::fileListJSON(html.toUtf8()));
    EXPECT_TRUE(gzipped);
    return CompressedLoaderPage::buildCompressedLoaderHTML(QStringLiteral("/* gzip library */"),
                                                           QString::fromLatin1(gzipped->toBase64()), false,
                                                           QStringLiteral("About"));
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Five pages that show every way a link is found or missed.
QList<FixturePage> sitePages()
{
    // The order counts. UUIDs follow the position, with the repeated "docs" included, so "blog"
    // has fixtureUUID(5), and the cache test removes it with removeAt(4). The first optional value
    // is the page's HTML, the second its sidecar; without a value the file is missing. Of the
    // links on "blog" only the one to "x%20y" counts: the others name another file, an empty
    // folder name, two folder levels, a broken escape and a folder that does not exist.
    return {
        {QStringLiteral("home"), QStringLiteral("https://example.org/"),
         QStringLiteral("<html><body>"
                        "<a class=x href=\"../about%20us/snapshot.html#team\">About</a>"
                        "<A HREF='https://example.org/docs'>Docs</A>"
                        "<a href=https://example.org/blog/>unquoted</a>"
                        "<a href=\"../home/snapshot.html\">self</a>"
                        "<a href=\"  #top \">top</a>"
                        "<a href=\"../about%20us/snapshot.html\">again</a>"
                        "</body></html>"),
         json({{QStringLiteral("title"), QStringLiteral("Home")}}), 0},
        {QStringLiteral("about us"), QStringLiteral("https://example.org/about%20us"),
         compressedPage(QStringLiteral("<a href=\"/docs\">d</a>\n<area shape=rect\nhref=\"../home/snapshot.html\">")),
         std::nullopt},
        {QStringLiteral("docs"), QStringLiteral("https://example.org/docs"), std::nullopt,
         json({{QStringLiteral("isCrawlLandingPage"), false}})},
        // The same folder named twice: only the first record counts.
        {QStringLiteral("docs"), QStringLiteral("https://example.org/docs-again"), std::nullopt, std::nullopt, 1,
         false},
        {QStringLiteral("blog"), QStringLiteral("https://example.org/blog/"),
         QStringLiteral("<a href=\"../docs/other.html\">"
                        "<a href=\"..//snapshot.html\">"
                        "<a href=\"../a/b/snapshot.html\">"
                        "<a href=\"../%zz/snapshot.html\">"
                        "<a href=\"../x%20y/snapshot.html#f\">"
                        "<a href=\"../gone/snapshot.html\">"),
         json({{QStringLiteral("title"), 5}})},
        {QStringLiteral("x y"), QStringLiteral("https://example.org/"), QStringLiteral("<p>no links</p>"),
         json({{QStringLiteral("title"), QStringLiteral("Custom")},
               {QStringLiteral("isCrawlLandingPage"), false}})},
        // Neither an unsafe folder name nor a missing folder becomes a page.
        {QStringLiteral(".."), QStringLiteral("https://example.org/up"), std::nullopt, std::nullopt, 1, false},
        {QStringLiteral("gone"), QStringLiteral("https://example.org/gone"), std::nullopt, std::nullopt, 1, false},
    };
}

// Gives each test a newly written crawl and a cache path where nothing exists yet, so the first
// build of a test has to scan all snapshots.
class CrawlGraphBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which could do
        // nothing useful without these folders.
        ASSERT_TRUE(temp.isValid());
        crawl = temp.filePath(QStringLiteral("Archiv/Example Site"));
        cache = temp.filePath(QStringLiteral("Database/graph-cache"));
        ASSERT_TRUE(writeFixtureCrawl(crawl, QStringLiteral("session-1"), QStringLiteral("https://EXAMPLE.org/index.html"),
                                      sitePages()));
    }

    // Builds without a progress callback and with an empty stop token, which can never ask for a
    // stop.
    std::optional<CrawlGraphModel> build(BuildReport *report = nullptr)
    {
        return CrawlGraphBuilder::build(crawl, cache, {}, {}, report);
    }
    // The cache has one file for each crawl, named after the session ID.
    QString cacheFile() const { return cache + QStringLiteral("/session-1.json"); }
    QJsonObject cacheJSON() const
    {
        QFile file(cacheFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // Changes only the modification time, not the content. A time clearly in the future differs
    // from the cached one even on file systems with coarse time stamps.
    void touch(const QString &dirName, int secondsLater)
    {
        QFile file(crawl + QLatin1Char('/') + dirName + QStringLiteral("/snapshot.html"));
        // The file must be open for setFileTime. ReadWrite leaves the content alone, where
        // WriteOnly by itself would empty the file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(secondsLater),
                                     QFileDevice::FileModificationTime));
    }

    // Removes itself with everything below it when the fixture is destroyed; crawl and cache both
    // lie inside.
    QTemporaryDir temp;
    QString crawl;
    QString cache;
};

} // namespace

// Compares a whole model with the fixture pages: the nodes in the order of crawl.json, the links
// between them, and the progress calls made on the way.
TEST_F(CrawlGraphBuilderTest, BuildsPagesEdgesTitlesAndLanding)
{
    QList<std::pair<int, int>> progress;
    const auto model = CrawlGraphBuilder::build(crawl, cache, [&](int done, int total) { progress.append({done, total}); });
    ASSERT_TRUE(model);
    EXPECT_EQ(model->sessionID, QStringLiteral("session-1"));
    EXPECT_EQ(model->title, QStringLiteral("Example Site"));

    // The parts of a node that this test checks, one entry for each page that must become a node.
    struct Expected {
        QString dirName;
        QString title;
        bool landing;
        qint64 degree;
        QString uuid;
    };
    const QList<Expected> expected = {
        // The sidecar's title; the start URL in normal form names the landing page.
        {QStringLiteral("home"), QStringLiteral("Home"), true, 2, fixtureUUID(1)},
        // No sidecar: the URL's last component, decoded.
        {QStringLiteral("about us"), QStringLiteral("about us"), false, 2, fixtureUUID(2)},
        // No snapshot.html: a node all the same, reached by links of others.
        {QStringLiteral("docs"), QStringLiteral("docs"), false, 2, fixtureUUID(3)},
        // A sidecar with a wrongly typed key counts as unreadable; the trailing slash is not a component.
        {QStringLiteral("blog"), QStringLiteral("blog"), false, 1, fixtureUUID(5)},
        // The sidecar's "false" wins over a URL equal to the start URL.
        {QStringLiteral("x y"), QStringLiteral("Custom"), false, 1, fixtureUUID(6)},
    };
    // Fatal, because the loop reads both lists by the same index. Eight records give five nodes:
    // the second "docs", ".." and "gone" fall away.
    ASSERT_EQ(model->nodes.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const CrawlGraphNode &node = model->nodes[i];
        // The ID is the node's position in the list, and the edges name their ends by it.
        EXPECT_EQ(node.id, i);
        EXPECT_EQ(node.dirName, expected[i].dirName);
        EXPECT_EQ(node.title, expected[i].title) << i;
        EXPECT_EQ(node.isLandingPage, expected[i].landing) << i;
        // The degree counts joined pages, not links: home and "about us" link to each other, which
        // adds one to each. With "docs" as its other neighbour, home has 2.
        EXPECT_EQ(node.degree, expected[i].degree) << i;
        EXPECT_EQ(node.uuid, expected[i].uuid) << i;
    }
    // home links about us (escaped space, fragment, twice) and docs (single-quoted
    // capitals); about us, compressed, links back and to docs; blog reaches "x y"
    // only through its well-formed local link. The unquoted href, the self link and
    // the fragment-only link count for nothing.
    const QList<CrawlGraphEdge> edges = {{0, 1, true, true}, {0, 2, true, false}, {1, 2, true, false},
                                         {3, 4, true, false}};
    // A pair of pages has one edge, whose two flags tell the directions. {0, 1, true, true} means
    // that home links to "about us" and is linked back; {0, 2, true, false} that "docs" does not
    // link back.
    EXPECT_EQ(model->edges, edges);
    // The total is the number of nodes, not of records, and "docs" is counted though it has no
    // snapshot to read. The calls come in order and end with done equal to total.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
}

// Takes one cache file through its life: written by the first build, reused without change,
// refreshed for one touched page, and cut down when a page leaves the crawl.
TEST_F(CrawlGraphBuilderTest, LinkCacheIsReusedRefreshedAndPruned)
{
    // Used again for each build here. A build must set the values anew and not add to them, or the
    // zeros expected below could not appear.
    BuildReport report;
    const auto first = build(&report);
    ASSERT_TRUE(first);
    // Four pages have a snapshot; the missing one is neither scanned nor cached.
    EXPECT_EQ(report.scannedPages, 4);
    EXPECT_TRUE(report.cacheWritten);
    QJsonObject file = cacheJSON();
    EXPECT_EQ(file.value(QStringLiteral("version")).toInt(), 2);
    // QJsonObject returns its keys sorted, so this is not the order of crawl.json. "docs" is
    // missing because it has no snapshot.
    EXPECT_EQ(file.value(QStringLiteral("pages")).toObject().keys(),
              (QStringList{QStringLiteral("about us"), QStringLiteral("blog"), QStringLiteral("home"), QStringLiteral("x y")}));
    // Links are stored as folder names, not as node IDs. IDs are positions and shift when a page
    // is removed, while names stay right. The repeated link and the link to the page itself are
    // already gone.
    EXPECT_EQ(file.value(QStringLiteral("pages")).toObject().value(QStringLiteral("home")).toObject()
                  .value(QStringLiteral("outgoing")).toArray(),
              (QJsonArray{QStringLiteral("about us"), QStringLiteral("docs")}));
    QFile raw(cacheFile());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains('\n')); // compact
    raw.close();

    // Unchanged: nothing scanned, nothing written, the same model.
    const QDateTime written = QFileInfo(cacheFile()).lastModified();
    // Equality with the first model shows that links read from the cache give the same edges as
    // links read from the pages.
    EXPECT_EQ(build(&report), first);
    EXPECT_EQ(report.scannedPages, 0);
    EXPECT_FALSE(report.cacheWritten);
    EXPECT_EQ(QFileInfo(cacheFile()).lastModified(), written);

    // A touched page alone is read again.
    touch(QStringLiteral("blog"), 30);
    // Only the time of "blog" changed, so its second scan finds the same links and the model stays
    // equal.
    EXPECT_EQ(build(&report), first);
    EXPECT_EQ(report.scannedPages, 1);
    EXPECT_TRUE(report.cacheWritten);

    // A page gone from crawl.json leaves the cache although nothing was scanned.
    QList<FixturePage> pages = sitePages();
    // Index 4 is "blog", because the repeated "docs" record before it counts too.
    pages.removeAt(4);
    // Only crawl.json is replaced; the folder of "blog" with its snapshot stays on disk. What the
    // manifest names decides which pages belong to the graph.
    ASSERT_TRUE(fixtureManifest(QStringLiteral("session-1"), QStringLiteral("https://example.org/"), pages).write(crawl));
    const auto pruned = build(&report);
    ASSERT_TRUE(pruned);
    EXPECT_EQ(pruned->nodes.size(), 4);
    // The four remaining pages still match their cache entries. The file must be written all the
    // same, so a build cannot decide that by the number of scanned pages alone.
    EXPECT_EQ(report.scannedPages, 0);
    EXPECT_TRUE(report.cacheWritten);
    EXPECT_FALSE(cacheJSON().value(QStringLiteral("pages")).toObject().contains(QStringLiteral("blog")));
}

// Damages a good cache file in three ways. Each time the builder must reach the same model by
// scanning again and leave a usable file behind.
TEST_F(CrawlGraphBuilderTest, UnusableCacheFilesCountAsEmptyAndAreRewritten)
{
    const auto first = build();
    ASSERT_TRUE(first);
    // The lambda closes the file before the loop below overwrites it.
    const QByteArray good = [&] {
        QFile f(cacheFile());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    QJsonObject versionOne = QJsonDocument::fromJson(good).object();
    versionOne.insert(QStringLiteral("version"), 1);
    QJsonObject missingKey = QJsonDocument::fromJson(good).object();
    // QJsonObject hands out copies, so the shortened "home" entry has to be put back into "pages",
    // and "pages" back into the file.
    QJsonObject pages = missingKey.value(QStringLiteral("pages")).toObject();
    QJsonObject home = pages.value(QStringLiteral("home")).toObject();
    home.remove(QStringLiteral("mtime"));
    pages.insert(QStringLiteral("home"), home);
    missingKey.insert(QStringLiteral("pages"), pages);

    // An older version number, one page entry without its time, and text that is not JSON.
    for (const QByteArray &bad : {json(versionOne), json(missingKey), QByteArray("{not json")}) {
        ASSERT_TRUE(writeFixtureFile(cacheFile(), bad));
        BuildReport report;
        EXPECT_EQ(build(&report), first);
        // All four snapshots are read even where only the entry of "home" was incomplete: one bad
        // entry discards the whole file, not just itself.
        EXPECT_EQ(report.scannedPages, 4) << bad.left(40).constData();
        EXPECT_TRUE(report.cacheWritten);
        EXPECT_EQ(cacheJSON().value(QStringLiteral("version")).toInt(), 2);
    }
}

// Covers the cases where something must not come into being: a file outside the cache folder, a
// model without pages, and a cache from a build that was stopped.
TEST_F(CrawlGraphBuilderTest, NoModelAndNoCacheWhereNothingCanBeTrusted)
{
    // An unsafe session ID names no cache file: nothing is written anywhere.
    const QString other = temp.filePath(QStringLiteral("Archiv/other"));
    // Joined to the cache path, this session ID would lead to Database/escape.json, one level
    // above the cache folder.
    ASSERT_TRUE(writeFixtureCrawl(other, QStringLiteral("../escape"), QStringLiteral("https://example.org/"),
                                  {{QStringLiteral("p"), QStringLiteral("https://example.org/p"), QStringLiteral("x")}}));
    BuildReport report;
    // The model is still built; an unusable ID costs only the cache.
    ASSERT_TRUE(CrawlGraphBuilder::build(other, cache, {}, {}, &report));
    EXPECT_FALSE(report.cacheWritten);
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("Database/escape.json"))));
    // Not even the cache folder is created when there is no file to put into it.
    EXPECT_FALSE(QFileInfo::exists(cache));

    // No crawl.json, or no page with a folder: no model.
    EXPECT_FALSE(CrawlGraphBuilder::build(temp.filePath(QStringLiteral("nowhere")), cache));
    const QString empty = temp.filePath(QStringLiteral("Archiv/empty"));
    // Here crawl.json can be read, but the folder of its only page does not exist, so no node is
    // left.
    ASSERT_TRUE(writeFixtureCrawl(empty, QStringLiteral("s2"), QStringLiteral("https://example.org/"),
                                  {{QStringLiteral("missing"), QStringLiteral("https://example.org/m"), std::nullopt,
                                    std::nullopt, 1, false}}));
    EXPECT_FALSE(CrawlGraphBuilder::build(empty, cache));

    // A stop during the link analysis: no model, and the cache is not written.
    std::stop_source stop;
    // Asks for the stop from inside the progress callback, after two of five pages, so the build
    // is surely in the middle of its work. A cache written now would hold only part of the pages.
    const auto stopped = CrawlGraphBuilder::build(crawl, cache, [&](int done, int) {
        if (done == 2)
            stop.request_stop();
    }, stop.get_token());
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(QFileInfo::exists(cacheFile()));
}

TEST(CrawlGraphLinks, PageTextsThatAreNoUTF8HaveNoLinks)
{
    // The fixture writes pages from QString, which cannot hold invalid bytes. Page "a" is
    // therefore created empty and then overwritten with raw bytes.
    QTemporaryDir temp;
    const QString crawl = temp.filePath(QStringLiteral("c"));
    ASSERT_TRUE(writeFixtureCrawl(crawl, QStringLiteral("s"), QStringLiteral("https://example.org/"),
                                  {{QStringLiteral("a"), QStringLiteral("https://example.org/a"), QString()},
                                   {QStringLiteral("b"), QStringLiteral("https://example.org/b"),
                                    QStringLiteral("<a href=\"../a/snapshot.html\">")}}));
    ASSERT_TRUE(writeFixtureFile(crawl + QStringLiteral("/a/snapshot.html"),
                                 QByteArray("<a href=\"../b/snapshot.html\">\xff\xfe</a>")));
    // Without a cache path the builder works with no cache at all.
    const auto model = CrawlGraphBuilder::build(crawl, std::nullopt);
    ASSERT_TRUE(model);
    // Only the link from "b" (1) to "a" (0) is left. Had the link in "a" been read in spite of the
    // bytes \xff\xfe, which never occur in UTF-8, the edge would have both directions.
    EXPECT_EQ(model->edges, (QList<CrawlGraphEdge>{{1, 0, true, false}}));
}

TEST(CrawlGraphLinks, AHugePageIsScannedWithoutRunningOutOfStack)
{
    // One tag whose attributes run for megabytes: a recursive matcher would
    // overflow here, and the worker threads have small stacks.
    QString html = QStringLiteral("<a title=\"") + QString(4 * 1024 * 1024, QLatin1Char('x'))
                   + QStringLiteral("\" href=\"../b/snapshot.html\">");
    // The scan needs to know whose page it reads: relative links start from its folder, and links
    // to itself do not count.
    CrawlPageRecord record;
    record.itemDirName = QStringLiteral("a");
    record.url = QStringLiteral("https://example.org/a");
    QStringList links;
    std::thread worker([&] { links = CrawlGraphBuilder::outgoingLinks(html, record, {QStringLiteral("a"), QStringLiteral("b")}, {}); });
    // The list is filled by the worker and may be read only after the join.
    worker.join();
    EXPECT_EQ(links, QStringList{QStringLiteral("b")});
}

// A page that very many others link to, such as a menu entry, would tie the whole graph together.
// The cases lie on both sides of the threshold to fix where it starts.
TEST(CrawlGraphNavigation, LinksIntoNavigationPagesAreDropped)
{
    // Builds a model from pairs of "from" and "to", with the same rule for edges as the builder:
    // one edge for each pair of pages, and one degree for each edge.
    const auto model = [](int n, const QList<std::pair<int, int>> &links) {
        CrawlGraphModel m{QStringLiteral("s"), QStringLiteral("t"), {}, {}};
        for (int i = 0; i < n; ++i)
            m.nodes.append({i, fixtureUUID(i), QString::number(i), QString::number(i), QString(), 1, false, 0});
        QHash<quint64, qsizetype> pairs;
        for (const auto &[from, to] : links) {
            // The smaller number goes into the upper half, so both directions give the same key:
            // {19, 0} and {0, 19} both become 19.
            const quint64 key = (quint64(std::min(from, to)) << 32) | quint64(std::max(from, to));
            if (pairs.contains(key)) {
                // The pair came before, so this is the link back. It sets a flag and leaves the
                // degrees alone. A pair listed twice in the same direction would also end here, so
                // the lists must not repeat one.
                m.edges[pairs.value(key)].bToA = true;
                continue;
            }
            // Keeps the edge's index and not a pointer, since later appends may move the list in
            // memory.
            pairs.insert(key, m.edges.size());
            m.edges.append({from, to, true, false});
            ++m.nodes[from].degree;
            ++m.nodes[to].degree;
        }
        return m;
    };

    // 20 pages, threshold 9: page 0 is linked from 8 pages and from 19, which it links back.
    QList<std::pair<int, int>> links;
    for (int i = 1; i <= 8; ++i)
        links.append({i, 0});
    links.append({19, 0});
    links.append({0, 19});
    for (int i = 11; i <= 18; ++i)
        links.append({i, 10});
    // Page 0 has 8 + 1 = 9 incoming links and reaches the threshold of 9; page 10 has 8 and stays
    // below it.
    const CrawlGraphModel twenty = model(20, links);
    EXPECT_EQ(CrawlGraphModel::navigationThreshold(20), 9);
    const CrawlGraphModel filtered = twenty.withoutNavigationLinks();
    // The edge with page 19 survives because page 0 links back: a link out of a navigation page
    // still counts. The eight links that only lead into page 0 are dropped.
    QList<CrawlGraphEdge> kept = {{19, 0, true, true}};
    for (int i = 11; i <= 18; ++i)
        kept.append({qint32(i), 10, true, false});
    EXPECT_EQ(filtered.edges, kept);
    // Degrees are counted again from the edges that remain: page 0 falls from 9 to 1, and page 1,
    // whose only link led there, to 0.
    EXPECT_EQ(filtered.nodes[0].degree, 1);
    EXPECT_EQ(filtered.nodes[1].degree, 0);
    EXPECT_EQ(filtered.nodes[10].degree, 8);
    EXPECT_EQ(filtered.nodes[5].title, twenty.nodes[5].title);

    // 13 pages, threshold 6: six in-links make a navigation page, five do not.
    QList<std::pair<int, int>> small;
    for (int i = 1; i <= 6; ++i)
        small.append({i, 0});
    for (int i = 8; i <= 12; ++i)
        small.append({i, 7});
    const CrawlGraphModel thirteen = model(13, small);
    EXPECT_EQ(CrawlGraphModel::navigationThreshold(13), 6);
    // Of 6 + 5 edges the six into page 0 go and the five into page 7 stay, so the threshold itself
    // already counts as navigation.
    EXPECT_EQ(thirteen.withoutNavigationLinks().edges.size(), 5);

    // Two pages, or nothing to drop: the same model.
    const CrawlGraphModel two = model(2, {{0, 1}, {1, 0}});
    EXPECT_EQ(two.withoutNavigationLinks(), two);
    const CrawlGraphModel sparse = model(13, {{1, 2}, {3, 4}});
    EXPECT_EQ(sparse.withoutNavigationLinks(), sparse);
}

// A text decodes completely or not at all. A lenient decoder would let "bad%zz" through unchanged,
// and a malformed link could then be taken for a folder name.
TEST(CrawlGraphLinks, PercentDecodingIsStrict)
{
    // "%C3%A9" shows that the escapes are bytes to be read together as UTF-8: two of them make one
    // letter. "%FF" is a well-formed escape, but its byte is not valid UTF-8, so the result is
    // empty.
    const struct {
        const char *text;
        std::optional<QString> decoded;
    } cases[] = {
        {"x%20y", QStringLiteral("x y")},
        {"caf%C3%A9", QStringLiteral("café")},
        {"plain", QStringLiteral("plain")},
        {"bad%zz", std::nullopt},
        {"cut%2", std::nullopt},
        {"notutf8%FF", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CrawlGraphBuilder::strictPercentDecoded(QString::fromUtf8(c.text)), c.decoded) << c.text;
}
