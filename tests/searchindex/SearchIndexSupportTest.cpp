// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "searchindex/SearchIndexManager.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace Corlith;
namespace Support = SearchIndexSupport;

namespace {

// Checks how a saved page becomes searchable text and how that text reaches the full-text index.
// The plain-text tests feed markup to the converter in its UTF-16 and UTF-8 forms and expect equal
// results, including where long input is cut. The later tests build entries from items made here,
// write them through single calls, batches or the thread pool, and then ask the index which
// identifiers it finds. Most state lives in a temporary folder of the test, but the last test
// opens the process-wide shared instances, which stay pointed at its folder afterwards.
std::shared_ptr<Item> makeItem(const QString &uuid, const QString &title = QStringLiteral("Saved page"))
{
    return std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid, std::nullopt, title,
                                  QStringList{QStringLiteral("Ann")}, QStringLiteral("example.org"),
                                  QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0), Qt::UTC),
                                  QStringList{QStringLiteral("reading")});
}

// Compresses in one call, which works only because the output buffer is sized beforehand for the
// worst case. The 16 added to the window bits makes zlib write a gzip header and trailer instead
// of the zlib ones, as the page's gunzip call expects.
QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound needs an initialised stream, since the bound depends on the settings given
    // above. The buffer starts uninitialised, so the bytes past total_out mean nothing until the
    // resize below drops them.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 32, Qt::Uninitialized);
    // zlib declares its input pointer without const, though deflate only reads from it, so the
    // cast changes nothing in the caller's data.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // Z_STREAM_END says that everything was flushed in this one call. Z_OK would mean that the
    // output buffer filled up first and the stream is incomplete.
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A self-extracting compressed page as the capture writes it: the page inside
// a one-file JSON list, gzip-compressed, base64-encoded into the loader script.
QByteArray compressedPage(const QString &html)
{
    // The page is base64-encoded twice over: once here as the value of "data", and again below
    // after the JSON list is compressed. A reader has to undo base64, gzip, JSON and base64, in
    // that order, to reach the HTML.
    const QJsonArray files{QJsonObject{{QStringLiteral("name"), QStringLiteral("index.html")},
                                       {QStringLiteral("data"), QString::fromLatin1(html.toUtf8().toBase64())}}};
    const QByteArray payload = gzip(QJsonDocument(files).toJson(QJsonDocument::Compact)).toBase64();
    // The wrapper has visible words of its own, "Loading" and "Loading saved page". They let a
    // test tell whether the inner page was indexed or the loader around it.
    return "<!DOCTYPE html><html><head><title>Loading</title><script src=\"fflate.min.js\"></script></head>"
           "<body><p>Loading saved page</p><script>const page = fflate.gunzipSync(Uint8Array.from(atob(\""
           + payload + "\"), c => c.charCodeAt(0)));document.write(page);</script></body></html>";
}

// Gives each test an open index on a new search.db in its own temporary folder, so counts such as
// totalItems start from zero.
class SearchIndexSupportTest : public ::testing::Test
{
protected:
    void SetUp() override { searchIndex.open(folder.filePath(QStringLiteral("search.db"))); }

    // Returns what the work printed to standard output. Google Test allows one stdout capture at a
    // time, so the work must not start another.
    QString captureLog(const std::function<void()> &work)
    {
        testing::internal::CaptureStdout();
        work();
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }

    // Declared before the index on purpose: members are destroyed in reverse order, so the index
    // goes away before the folder that holds its file.
    TempFolder folder;
    SearchIndexManager searchIndex;
};

} // namespace

TEST(PlainText, Conversion)
{
    // The rules behind the pairs: a tag counts as a word break, so "ex<b>am</b>ple" gives three
    // pieces, and runs of white space shrink to one space, though a vertical tab is kept. A
    // reference needs its semicolon and a known name, otherwise it stays as typed: "&copy;" is
    // decoded, "&COPY;" and "&copy" are not. The numbers 0, 128 and 0xD800 are left alone too. A
    // "<" followed by a space is text, while "<b" without an end swallows the rest.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("a&amp;b"), QStringLiteral("a&b")},
        {QStringLiteral("a&AMP;b"), QStringLiteral("a&b")},
        {QStringLiteral("a&copy;b"), QStringLiteral("a\u00A9b")},
        {QStringLiteral("a&COPY;b &hearts; &copy"), QStringLiteral("a&COPY;b &hearts; &copy")},
        {QStringLiteral("a&#8212;b&#x1F680;c&#32;d&#160;e"), QStringLiteral("a\u2014b\U0001F680c d e")},
        {QStringLiteral("a&#128;b &#0; &#12 &#xD800;"), QStringLiteral("a&#128;b &#0; &#12 &#xD800;")},
        {QStringLiteral("&lt;tag&gt; &quot;q&quot; it&#39;s"), QStringLiteral("<tag> \"q\" it's")},
        {QStringLiteral("one<br>two"), QStringLiteral("one two")},
        {QStringLiteral("ex<b>am</b>ple"), QStringLiteral("ex am ple")},
        {QStringLiteral("  <p>\n\t lead and trail </p>  \r\n"), QStringLiteral("lead and trail")},
        {QStringLiteral("a<SCRIPT type=\"x\">var b = 1 < 2;</SCRIPT >c"), QStringLiteral("a c")},
        {QStringLiteral("a<style>p { color: red }</style>b"), QStringLiteral("a b")},
        {QStringLiteral("a<scripts>b</scripts>c"), QStringLiteral("a b c")},
        {QStringLiteral("a<script>never closed b c"), QStringLiteral("a")},
        {QStringLiteral("a&nbsp;b"), QStringLiteral("a b")},
        {QStringLiteral("a\u00A0b"), QStringLiteral("a b")},
        {QStringLiteral("a < b"), QStringLiteral("a < b")},
        {QStringLiteral("a <b"), QStringLiteral("a")},
        {QStringLiteral("a > b"), QStringLiteral("a > b")},
        {QStringLiteral("a\vb"), QStringLiteral("a\vb")},
        {QStringLiteral("<!-- note --><p>Grüße, 東京 🚀</p>"), QStringLiteral("Grüße, 東京 🚀")},
        {QStringLiteral("&nbsp;&nbsp;x"), QStringLiteral("x")},
        {QStringLiteral("&"), QStringLiteral("&")},
        {QString(), QString()},
    };
    // Each pair runs through both entry points, because the UTF-8 form has to give the same text
    // as the UTF-16 one for the same page.
    for (const auto &[html, expected] : cases) {
        EXPECT_EQ(Support::plainText(html), expected) << html.toStdString();
        EXPECT_EQ(Support::plainTextUtf8(html.toUtf8()), expected) << html.toStdString();
    }
    // An absent page is accepted and gives empty text. QString compares null and empty as equal,
    // so this does not tell the two apart.
    EXPECT_EQ(Support::plainText(std::nullopt), QString());
}

// Pages whose markup holds words no reader sees: the index gets exactly the
// visible ones, and a search for any other finds nothing.
TEST_F(SearchIndexSupportTest, IndexHoldsOnlyTheVisibleWords)
{
    struct Case {
        const char *html;
        const char *visible;
        QStringList hidden;
    };
    // Some results look odd but follow HTML parsing. A script ends at the first "</script>", even
    // inside a string literal, so the characters after it become visible text. Outside svg,
    // "<![CDATA[" opens a comment that ends at the first ">", which leaves "tail ]]>"; inside svg
    // the same section is text. An iframe's srcdoc is decoded and read as a page in the iframe's
    // place, while its fallback content is dropped. A quote that is never closed hides everything
    // after it.
    const QList<Case> cases = {
        {R"(<p title="next > later">Shown</p>)", "Shown", {"next", "later"}},
        {R"(<p title='left > right' data-x=">">Shown</p>)", "Shown", {"left", "right"}},
        {R"(<div data-config='{"secret":"token123"}'>Shown</div>)", "Shown", {"secret", "token123"}},
        {R"(<img alt="photo caption"><input value="typed words">Shown)", "Shown", {"photo", "typed"}},
        {R"(<a href=/x?q=unquoted>Shown</a>)", "Shown", {"unquoted"}},
        {"before<!-- a > b comment -->after", "before after", {"comment"}},
        {"one<!---->two<!-->three<!--->four<!-- xcomment --!>five", "one two three four five", {"xcomment"}},
        {"<!DOCTYPE html><?xml decl?>Shown", "Shown", {"DOCTYPE", "decl"}},
        {"<p>Shown<![CDATA[ hidden > tail ]]></p>", "Shown tail ]]>", {"hidden"}},
        {"<svg><text><![CDATA[drawn <words>]]></text></svg>", "drawn <words>", {}},
        {"<template><p>later</p></template>Shown", "Shown", {"later"}},
        {"<template><template>nestedone</template>nestedtwo</template>Shown", "Shown", {"nestedone", "nestedtwo"}},
        {"<noscript>enable javascript</noscript><noembed>x</noembed>Shown", "Shown", {"enable", "javascript"}},
        {R"(<script>var s = "</script>";</script>Shown)", R"("; Shown)", {"var"}},
        {"<script>a</scriptx>still script</script>Shown", "Shown", {"still"}},
        {"<style>p:after { content: 'styled' }</style>Shown", "Shown", {"styled"}},
        {"<iframe src=x>fallback</iframe>Shown", "Shown", {"fallback"}},
        {R"(<iframe srcdoc="<p title=&quot;tooltip&quot;>framed &amp; read</p><script>framescript()</script>"></iframe>)",
         "framed & read", {"framescript", "tooltip"}},
        {R"(<p>a</p><iframe srcdoc='<b>inner</b>'>fallback</iframe><p>b</p>)", "a inner b", {"fallback"}},
        {R"(<template><iframe srcdoc="templated"></iframe></template>Shown)", "Shown", {"templated"}},
        {"<title>Tab &amp; <b>name</b></title>Shown", "Tab & <b>name</b> Shown", {}},
        {"<textarea>typed <i>here</i></textarea>", "typed <i>here</i>", {}},
        {"caf&eacute; &amp; &lt;tag&gt; &#x6771;&#20140; 1&nbsp;2", "caf&eacute; & <tag> 東京 1 2", {}},
        {"<p>x < y and 3<4</p>", "x < y and 3<4", {}},
        {R"(<p title="never closed>text)", "", {"text"}},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        const QString html = QString::fromUtf8(c.html);
        const QString text = Support::plainText(html);
        EXPECT_EQ(text, QString::fromUtf8(c.visible)) << c.html;
        // Compares with the text computed above, not with the expected literal, so a difference
        // between the two entry points shows up as its own failure.
        EXPECT_EQ(Support::plainTextUtf8(html.toUtf8()), text) << c.html;
        // Every case stays in the same index, so each needs its own identifier. The fixed title
        // "Entry" keeps the title from matching a hidden word.
        const QString uuid = QStringLiteral("page%1").arg(i);
        searchIndex.index(Support::makeIndexEntry(*makeItem(uuid, QStringLiteral("Entry"))),
                          SearchContent{text, std::nullopt});
        // Earlier cases are still indexed and may hold a word legitimately, so the check asks only
        // whether this case's page is among those found.
        for (const QString &word : c.hidden)
            EXPECT_FALSE(searchIndex.searchIDs(word).contains(uuid)) << c.html << ": " << word.toStdString();
    }
}

// A page longer than the characters read is cut where its whole text in
// UTF-16 would be cut, whether the cut falls in the first bytes read apart
// or (characters of many code points) beyond them.
TEST(PlainText, ALongUtf8PageIsCutWhereItsWholeTextIsCut)
{
    // Each page is longer than two million user-perceived characters. The third has two per
    // repeat, the letter with its five marks and the space, so 2,200,000 in 13,200,000 bytes. In
    // the last, the leading "x" puts every surrogate pair at an odd UTF-16 position, so a cut at
    // an even count of units would fall inside a pair.
    const QList<std::pair<const char *, QString>> pages {
        { "one byte a character", QStringLiteral("<p>word</p> ").repeated(600'000) },
        { "three bytes a character", QStringLiteral("東京").repeated(2'500'000) },
        { "characters of six code points", QStringLiteral("e\u0301\u0302\u0303\u0304\u0305 ").repeated(1'100'000) },
        { "a cut between a pair of halves", QStringLiteral("x") + QStringLiteral("\U0001F600").repeated(2'100'000) },
    };
    for (const auto &[what, page] : pages)
        EXPECT_EQ(Support::plainTextUtf8(page.toUtf8()), Support::plainText(page)) << what;
}

TEST(PlainText, BoundsOnInputAndOutput)
{
    // The output stops once it holds 500,000 bytes; the step in progress ends.
    const QString words = QStringLiteral("word ").repeated(150'000);
    // The input is 750,000 bytes. Joined by single spaces, 100,000 words take 499,999 bytes, one
    // short of the bound, so one more word is added with its space and the text ends at 500,004.
    // That is where the upper limit below comes from.
    const QString flat = Support::plainText(words);
    EXPECT_GE(flat.toUtf8().size(), 500'000);
    EXPECT_LE(flat.toUtf8().size(), 500'004);
    // A run of text without a break is cut at the same bound, on a whole
    // character.
    for (const QString &run : {QStringLiteral("x").repeated(600'000), QStringLiteral("東").repeated(200'000)}) {
        // The second run takes three bytes a character, and 500,000 is not a multiple of three:
        // 166,667 characters make 500,001 bytes. The cut therefore has to lie slightly past the
        // bound to keep the last character whole.
        const QByteArray cut = Support::plainText(run).toUtf8();
        EXPECT_GE(cut.size(), 500'000);
        EXPECT_LE(cut.size(), 500'004);
        // A character cut in half would decode to a replacement character, and the result would no
        // longer be a beginning of the run.
        EXPECT_TRUE(run.startsWith(QString::fromUtf8(cut)));
    }

    // Only the first 2,000,000 characters are read: a tail past them is lost
    // even though the output is small.
    const QString input = QStringLiteral("<i>").repeated(666'666) + QStringLiteral("xy") + QStringLiteral("tail");
    // The tags fill 1,999,998 characters and "xy" takes the last two, so the limit falls exactly
    // before "tail". Markup counts towards the limit although it yields no output.
    EXPECT_EQ(Support::plainText(input), QStringLiteral("xy"));
    EXPECT_EQ(Support::plainTextUtf8(input.toUtf8()), QStringLiteral("xy"));
    // In UTF-8 the same characters: more bytes than the limit, no more
    // characters (the tail is kept), and more characters (it is not).
    const QString wide = QStringLiteral("<i>").repeated(600'000) + QStringLiteral("é").repeated(150'000);
    // 1,800,000 characters of tags and 150,000 letters make 1,950,000 characters, under the limit,
    // but 2,100,000 bytes because "é" takes two. Counting bytes instead of characters would lose
    // the last letters.
    EXPECT_GT(wide.toUtf8().size(), 2'000'000);
    EXPECT_EQ(Support::plainTextUtf8(wide.toUtf8()), Support::plainText(wide));
    EXPECT_TRUE(Support::plainTextUtf8(wide.toUtf8()).endsWith(QStringLiteral("éé")));
    // Adds 300,000 characters of tags, so "tail" starts after 2,250,000 characters, past the
    // limit. The letters give just 300,000 bytes of output, so the output bound is not what drops
    // it.
    const QString longer = wide + QStringLiteral("<i>").repeated(100'000) + QStringLiteral("tail");
    EXPECT_EQ(Support::plainTextUtf8(longer.toUtf8()), Support::plainText(longer));
    EXPECT_FALSE(Support::plainTextUtf8(longer.toUtf8()).contains(QStringLiteral("tail")));

    // Characters are user-perceived: a flag emoji counts once.
    const QString flags = QStringLiteral("🇩🇪").repeated(3);
    // Each flag is two code points and four UTF-16 units, so two characters here keep eight units.
    // A limit above the length, as in the next line, returns the text unchanged.
    EXPECT_EQ(Support::truncatedToCharacters(flags, 2), QStringLiteral("🇩🇪🇩🇪"));
    EXPECT_EQ(Support::truncatedToCharacters(QStringLiteral("abc"), 5), QStringLiteral("abc"));
}

TEST(SearchIndexSupportEntry, EveryFieldAndExactlySixFormats)
{
    auto item = makeItem(QStringLiteral("u1"), QStringLiteral("Title"));
    item->setCanonicalUrl(QStringLiteral("https://example.org/c"));
    item->setSizeBytes(1234);
    item->setIsFavorite(true);
    item->setIsPinned(true);
    item->setIsRead(false);
    item->setOcrDone(true);
    item->setHasHtmlFormat(true);
    item->setHasPdfFormat(true);
    // Set although the expected map has no Markdown key: the flag must not add a seventh format to
    // the entry.
    item->setHasMarkdownFormat(true);
    const IndexEntry entry = Support::makeIndexEntry(*item);
    EXPECT_EQ(entry.uuid, QStringLiteral("u1"));
    EXPECT_EQ(entry.title, QStringLiteral("Title"));
    EXPECT_EQ(entry.domain, QStringLiteral("example.org"));
    EXPECT_EQ(entry.capturedAt, item->capturedAt());
    EXPECT_EQ(entry.updatedAt, item->updatedAt());
    EXPECT_EQ(entry.url, QStringLiteral("https://example.org/u1"));
    EXPECT_EQ(entry.canonicalUrl, QStringLiteral("https://example.org/c"));
    EXPECT_EQ(entry.authors, QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(entry.tags, QStringList{QStringLiteral("reading")});
    EXPECT_EQ(entry.sizeBytes, 1234);
    EXPECT_TRUE(entry.isFavorite && entry.isPinned && !entry.isRead && entry.ocrDone);
    // Map equality compares keys as well as values, so a format the item lacks must be present as
    // false, and a missing or extra key fails the test.
    const QMap<QString, bool> formats{{QStringLiteral("article"), false}, {QStringLiteral("html"), true},
                                      {QStringLiteral("pdf"), true},      {QStringLiteral("screenshot"), false},
                                      {QStringLiteral("mhtml"), false},   {QStringLiteral("webarchive"), false}};
    EXPECT_EQ(entry.formats, formats);
}

TEST(ReadIndexableText, PageFileThenMarkdownThenNothing)
{
    TempFolder folder;
    const QString item = folder.filePath(QStringLiteral("item"));
    QDir().mkpath(item);
    // The folder exists but holds no file to read. That gives no value at all, which is different
    // from a page with empty text.
    EXPECT_EQ(Support::readIndexableText(item), std::nullopt);

    writeTestFile(item + QStringLiteral("/snapshot.md"), "# Markdown *text*");
    // The text comes back with its Markdown marks, because this function picks and decodes a
    // source and leaves the markup in.
    EXPECT_EQ(Support::readIndexableText(item), QStringLiteral("# Markdown *text*"));

    // A page file that is not UTF-8 falls through to the Markdown.
    writeTestFile(item + QStringLiteral("/page.html"), "<p>caf\xe9</p>");
    // In the file just written, byte 0xE9 would start a three-byte UTF-8 sequence, but "<" follows
    // it, so decoding fails and the next source is tried.
    EXPECT_EQ(Support::readIndexableText(item), QStringLiteral("# Markdown *text*"));

    writeTestFile(item + QStringLiteral("/snapshot.html"), "<p>Plain page</p>");
    // The undecodable page.html and the Markdown are both still in the folder, so this also shows
    // that a readable snapshot.html wins over them.
    EXPECT_EQ(Support::readIndexableText(item), QStringLiteral("<p>Plain page</p>"));

    writeTestFile(item + QStringLiteral("/snapshot.html"), compressedPage(QStringLiteral("<p>Inner ünïcode page</p>")));
    // The loader page is unwrapped down to the HTML it carries, and the non-ASCII letters survive
    // both base64 layers and the JSON. The tags remain, as for a plain page.
    EXPECT_EQ(Support::readIndexableText(item), QStringLiteral("<p>Inner ünïcode page</p>"));
}

TEST_F(SearchIndexSupportTest, BatchAppliesInOneTransaction)
{
    auto indexed = makeItem(QStringLiteral("old"));
    searchIndex.index(Support::makeIndexEntry(*indexed), SearchContent{QStringLiteral("stale words"), std::nullopt});

    int providerCalls = 0;
    // Has the same identifier as the item indexed above but a new title, so the metadata operation
    // meets an existing row. The entry after it is unknown to the index and needs its text from
    // the provider.
    IndexEntry renamed = Support::makeIndexEntry(*makeItem(QStringLiteral("old"), QStringLiteral("Renamed")));
    IndexEntry fresh = Support::makeIndexEntry(*makeItem(QStringLiteral("fresh")));
    Support::apply({
        Support::BatchOp::index(Support::makeIndexEntry(*makeItem(QStringLiteral("new"))),
                                SearchContent{QStringLiteral("brand new"), std::nullopt}),
        Support::BatchOp::metadata(renamed, [&] { ++providerCalls; return SearchContent{}; }),
        Support::BatchOp::metadata(fresh, [&] { ++providerCalls; return SearchContent{QStringLiteral("provided text"), {}}; }),
        Support::BatchOp::remove(QStringLiteral("absent")),
    }, searchIndex);

    EXPECT_EQ(providerCalls, 1); // only for the item the index did not hold
    EXPECT_EQ(searchIndex.searchIDs(QStringLiteral("brand")), QSet<QString>{QStringLiteral("new")});
    // Both words must match the same item: "renamed" comes from the new title and "stale" from the
    // text stored earlier. A metadata update that cleared the text would find nothing here.
    EXPECT_EQ(searchIndex.searchIDs(QStringLiteral("renamed stale")), QSet<QString>{QStringLiteral("old")});
    EXPECT_EQ(searchIndex.searchIDs(QStringLiteral("provided")), QSet<QString>{QStringLiteral("fresh")});

    Support::apply({Support::BatchOp::remove(QStringLiteral("new"))}, searchIndex);
    // Left are "old" and "fresh". Removing "absent" in the first batch neither failed nor changed
    // the count.
    EXPECT_EQ(searchIndex.stats().totalItems, 2);
    // An empty batch is accepted and has nothing to do.
    Support::apply({}, searchIndex);
}

TEST_F(SearchIndexSupportTest, FailedBatchRollsBackThenRunsItemByItem)
{
    int providerCalls = 0;
    // The failing operation sits between two good ones, so the test covers both the undoing of
    // work already done and the carrying on after the failure.
    const QList<Support::BatchOp> batch = {
        Support::BatchOp::index(Support::makeIndexEntry(*makeItem(QStringLiteral("first"))),
                                SearchContent{QStringLiteral("alpha"), std::nullopt}),
        Support::BatchOp::metadata(Support::makeIndexEntry(*makeItem(QStringLiteral("second"))), [&]() -> SearchContent {
            // The return type is spelled out on the lambda because a body that only throws would
            // otherwise be deduced as returning void.
            ++providerCalls;
            throw std::runtime_error("page unreadable");
        }),
        Support::BatchOp::index(Support::makeIndexEntry(*makeItem(QStringLiteral("third"))),
                                SearchContent{QStringLiteral("alpha"), std::nullopt}),
    };
    const QString log = captureLog([&] { Support::apply(batch, searchIndex); });

    EXPECT_EQ(log, QStringLiteral("⚠️ SearchIndexSupport: batch transaction failed (page unreadable) — applying per item\n"));
    // Called once inside the transaction and once more when the operations run singly. The second
    // throw adds no line to the log, which the exact comparison above confirms.
    EXPECT_EQ(providerCalls, 2);
    // "first" was written before the failure and rolled back with it, so it is present only
    // because the run item by item wrote it again.
    EXPECT_EQ(searchIndex.searchIDs(QStringLiteral("alpha")), QSet<QString>({"first", "third"}));
    EXPECT_EQ(searchIndex.stats().totalItems, 2);
}

TEST(SearchIndexSupportClosed, FailuresAreLoggedNotThrown)
{
    // Never opened, so each write to it fails. The calls below must still return normally and
    // leave a line in the log.
    SearchIndexManager closed;
    FileStructureManager layout;
    auto item = makeItem(QStringLiteral("u1"));
    testing::internal::CaptureStdout();
    Support::index(*item, QStringLiteral("text"), closed, layout);
    Support::apply({Support::BatchOp::remove(QStringLiteral("u1"))}, closed);
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    // The single call names the item in its message. The batch reports just the failed
    // transaction: its removal fails again when run alone, without a further line.
    EXPECT_EQ(log, QStringLiteral("⚠️ SearchIndexSupport: failed to index u1: Search index not initialized\n"
                                  "⚠️ SearchIndexSupport: batch transaction failed (Search index not initialized) "
                                  "— applying per item\n"));
}

TEST(SearchIndexSupportOpen, AnUnreadableIndexIsSetAsideAndAFreshOneOpened)
{
    // The second content begins with SQLite's 16-byte signature but stops long before the full
    // 100-byte header. Its size is given explicitly because the zero bytes inside would otherwise
    // end the string early; the 19 includes the literal's own terminator.
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"garbage", QByteArray(8192, 'x')},
        {"truncated header", QByteArray("SQLite format 3\0\x10\0", 19)},
    };
    TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("search.db"));
    const QString suffixes[] = {QStringLiteral(".bad"), QStringLiteral(".bad.2")};
    // Both rounds use the same folder, so the second finds search.db.bad already taken and has to
    // choose search.db.bad.2.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].name);
        // Created inside the loop so that it is destroyed before the next round writes over
        // search.db.
        SearchIndexManager searchIndex;
        writeTestFile(path, cases[i].content);
        writeTestFile(path + QStringLiteral("-wal"), "stale journal");
        testing::internal::CaptureStdout();
        const auto opened = Support::openIndex(path, searchIndex);
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        // The message is evaluated only when the assertion fails, so error() is not called on a
        // successful result.
        ASSERT_TRUE(opened) << opened.error().toStdString();

        // An earlier set-aside file is kept; the journal went with its file.
        const QString aside = path + suffixes[i];
        EXPECT_EQ(readTestFile(aside), cases[i].content);
        // SQLite finds a journal by the database name plus "-wal", so the moved journal must be
        // named after the set-aside file, for example search.db.bad-wal.
        EXPECT_EQ(readTestFile(aside + QStringLiteral("-wal")), "stale journal");
        EXPECT_TRUE(log.startsWith(QStringLiteral("⚠️ Search index was unreadable ("))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("set aside as search.db") + suffixes[i])) << log.toStdString();

        // The fresh index works, and says it is empty so that the library load fills it.
        searchIndex.index(Support::makeIndexEntry(*makeItem(QStringLiteral("u1"))), SearchContent{});
        EXPECT_EQ(searchIndex.stats().totalItems, 1);
    }
    // Checked again after both rounds: the second round must not have overwritten what the first
    // one set aside.
    EXPECT_EQ(readTestFile(path + QStringLiteral(".bad")), cases[0].content);

    // A place that cannot hold a file at all is no reason to move anything.
    writeTestFile(folder.filePath(QStringLiteral("plain-file")), "x");
    SearchIndexManager elsewhere;
    // The parent of the requested path is a regular file, so no database can be created there. The
    // call has to return an error and leave that file under its own name.
    const auto refused = Support::openIndex(folder.filePath(QStringLiteral("plain-file/search.db")), elsewhere);
    EXPECT_FALSE(refused);
    EXPECT_EQ(readTestFile(folder.filePath(QStringLiteral("plain-file"))), "x");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("plain-file.bad"))));
}

TEST_F(SearchIndexSupportTest, ItemWithoutFolderIsIndexedWithEmptyBody)
{
    FileStructureManager layout;
    const QString root = folder.filePath(QStringLiteral("Library"));
    ASSERT_TRUE(layout.initializeLibrary(root));
    // The folder layout takes only real identifiers.
    const QString nowUuid = QStringLiteral("0a5b7c3e-1111-4d2e-8f00-5e6d7c8b9a01");
    const QString laterUuid = QStringLiteral("0a5b7c3e-2222-4d2e-8f00-5e6d7c8b9a02");
    auto now = makeItem(nowUuid, QStringLiteral("Foreground"));
    auto later = makeItem(laterUuid, QStringLiteral("Background"));

    testing::internal::CaptureStdout(); // the lookup reports the missing folder
    // No text is passed, so the call looks for the item's folder, which was never created. The
    // item must still be findable by its title, with an empty body.
    Support::index(*now, std::nullopt, searchIndex, layout);
    Support::indexInBackground(*later, searchIndex, layout);
    // The background call leaves its work to the global thread pool. Waiting here makes sure that
    // the work and its messages are finished before the capture ends and the index is queried.
    QThreadPool::globalInstance()->waitForDone();
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(searchIndex.searchIDs(QStringLiteral("foreground")), QSet<QString>{nowUuid});
    EXPECT_EQ(searchIndex.searchIDs(QStringLiteral("background")), QSet<QString>{laterUuid});
    EXPECT_EQ(searchIndex.stats().totalItems, 2);

    // Without a library root there is no place at all: nothing is indexed.
    FileStructureManager rootless;
    Support::indexInBackground(*makeItem(QStringLiteral("0a5b7c3e-3333-4d2e-8f00-5e6d7c8b9a03")), searchIndex, rootless);
    QThreadPool::globalInstance()->waitForDone();
    // The count is unchanged. The difference from the items above is that they had a library root
    // but no folder, whereas here there is no root to look under.
    EXPECT_EQ(searchIndex.stats().totalItems, 2);
}

TEST(SearchIndexSupportEndToEnd, CompressedPageInAMovedFolderIsFound)
{
    // The shared instances, as the application uses them.
    TempFolder folder;
    const QString root = folder.filePath(QStringLiteral("Library"));
    // The one-argument index call below takes no index or layout, so the shared ones must be set
    // up first: the layout with its library root, then the index on that library's file.
    FileStructureManager &layout = FileStructureManager::shared();
    ASSERT_TRUE(layout.initializeLibrary(root));
    SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(root));

    auto item = makeItem(QStringLiteral("6f1c2a9e-3b7d-4c55-9a0e-2d8f7b1e4c3a"), QStringLiteral("Travel notes"));
    item->setHasHtmlFormat(true);

    // Moved by hand from the Inbox into a nested folder, name intact.
    const QString itemFolder = root + QStringLiteral("/Archiv/Trips/2024/")
                               + FileStructureManager::itemDirectoryName(ItemFolderKey::from(*item));
    writeTestFile(itemFolder + QStringLiteral("/meta.json"), ItemMeta::from(*item).encode());
    writeTestFile(itemFolder + QStringLiteral("/snapshot.html"),
                  compressedPage(QStringLiteral("<html><body><h1>Day one</h1><p>We hiked to the "
                                                "<b>glacier</b>&nbsp;lagoon.</p><script>var hidden = 'secretword';"
                                                "</script></body></html>")));

    // Runs the whole chain: find the folder under the library root although it was moved, read
    // snapshot.html, unwrap the compressed page, strip its markup and store the words.
    Support::index(*item);

    const QSet<QString> expected{item->uuid()};
    EXPECT_EQ(SearchIndexManager::shared().searchIDs(QStringLiteral("glacier")), expected);
    // Both words have to be in the item. The non-breaking space separates "glacier" from "lagoon",
    // and "hik" matches as the beginning of "hiked".
    EXPECT_EQ(SearchIndexManager::shared().searchIDs(QStringLiteral("lagoon hik")), expected);
    EXPECT_EQ(SearchIndexManager::shared().searchIDs(QStringLiteral("secretword")), QSet<QString>());
    // This word stands only in the loader around the page, so finding it would mean that the
    // wrapper was indexed instead of the inner page.
    EXPECT_EQ(SearchIndexManager::shared().searchIDs(QStringLiteral("Loading")), QSet<QString>());
    EXPECT_EQ(SearchIndexManager::shared().searchIDs(QStringLiteral("travel")), expected);
}
