// SPDX-License-Identifier: AGPL-3.0-or-later
// Saved pages to Markdown in headless Chromium, with a fixture server that
// must see nothing of the pages it is named in.
#include "Pellorin/viewer/markdown/MarkdownConversionService.h"

#include "../../web/AwaitTask.h"
#include "../reader/ReaderFixtures.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using Result = Expected<SavedPageMarkdown, MarkdownConversionError>;

// Draws the picture in memory, so a page can carry a real, decodable PNG without a file beside it.
QString pngDataURI()
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// One server and one warmed-up browser serve the whole suite because starting them is slow; the
// list of requests is emptied before each test, so a count concerns that test alone.
class MarkdownConversionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FixtureServer;
        warmUpBrowser();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override { server->clearRequests(); }
    // The failure test points this variable at a folder of its own; left set, it would make later
    // conversions look for their scripts there.
    void TearDown() override { qunsetenv("PELLORIN_RESOURCES_DIR"); }

    // Runs one conversion to its end, as if the page were stored in an item folder. There are two
    // layers of failure: no result within 90 seconds, and a result that is an error.
    static Result convert(const QString &html)
    {
        const auto result = awaitTask(markdownFromSavedHTML(html, QUrl::fromLocalFile(u"/lib/Archiv/item"_qs)), 90000);
        EXPECT_TRUE(result) << "the conversion never ended";
        // After a timeout a default error is returned, so the caller's own ASSERT stops the test
        // instead of an empty value being read.
        return result.value_or(unexpected(MarkdownConversionError{}));
    }

    static inline FixtureServer *server = nullptr;
};

} // namespace

TEST_F(MarkdownConversionTest, AnArticleBecomesMarkdownWithItsTitleAndImages)
{
    // The other references of the article still point at the fixture server, which is what gives
    // the last check its meaning. The local picture becomes a data URI, so it travels inside the
    // page.
    const QString page = ReaderFixtures::article(server->origin())
                             .replace(u"snapshot_files/local.png"_qs, pngDataURI());
    const Result result = convert(page);
    ASSERT_TRUE(result) << result.error().message().toStdString();
    EXPECT_TRUE(result->markdown.startsWith(u"# The Long Walk Home"_qs)) << result->markdown.left(200).toStdString();
    // The search with a line break in front cannot see a heading on the very first line, so that
    // one is added by hand: 0 + 1 is right, while a repeated title would give 1 + 1.
    EXPECT_EQ(result->markdown.count(u"\n# "_qs) + (result->markdown.startsWith(u"# "_qs) ? 1 : 0), 1)
        << "the article's own h1 does not repeat the title heading";
    EXPECT_TRUE(result->markdown.contains(u"leaning willow"_qs));
    // ASSERT, because the next check reads the first image.
    ASSERT_EQ(result->images.size(), 1);
    EXPECT_TRUE(result->markdown.contains(u"](./snapshot_files/"_qs + result->images.front().filename + u")"_qs))
        << result->markdown.toStdString();
    EXPECT_FALSE(result->markdown.contains(u"scripted"_qs));
    EXPECT_FALSE(result->markdown.contains(u"base64"_qs));
    // The path is evaluated only if the check fails, when the list has a first entry.
    EXPECT_TRUE(server->requests().empty()) << server->requests().front().path;
}

// Without an article the whole body is converted, and then nothing has removed scripts, styles and
// noscript text beforehand; each has a word of its own here that must not reach the Markdown.
TEST_F(MarkdownConversionTest, APageWithoutAnArticleIsConvertedWholeWithoutScriptsOrStyles)
{
    // The second script is never closed. An HTML parser would take everything after it as script
    // text, yet the remote image behind it is expected in the result: only the script's own text
    // may go.
    const QString page = u"<html><head><style>.secret-style{color:red}</style></head><body>"
                         "<p>Plain words here.</p><noscript>NOSCRIPT-TEXT</noscript>"
                         "<script>var SCRIPT_TEXT = 1;</script><script>unterminated SCRIPT_TAIL"
                         "<img src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg'/%3E\" alt=\"svg\">"
                         "<img src=\""_qs + server->url(u"/remote.png"_qs).toString() + u"\" alt=\"remote\">"
                         "<style>.late-style{}</style></body></html>"_qs;
    const Result result = convert(page);
    ASSERT_TRUE(result) << result.error().message().toStdString();
    EXPECT_TRUE(result->markdown.contains(u"Plain words here."_qs)) << result->markdown.toStdString();
    EXPECT_FALSE(result->markdown.startsWith(u"# "_qs)) << "no title heading for a whole page";
    for (const QString &leak : {u"secret-style"_qs, u"late-style"_qs, u"NOSCRIPT-TEXT"_qs, u"SCRIPT_TEXT"_qs, u"SCRIPT_TAIL"_qs, u"svg+xml"_qs})
        EXPECT_FALSE(result->markdown.contains(leak)) << leak.toStdString() << " in " << result->markdown.toStdString();
    // The link to the remote picture is written, although the request count below shows that it
    // was not fetched.
    EXPECT_TRUE(result->markdown.contains(u"![remote]("_qs)) << "ordinary images stay as links";
    EXPECT_TRUE(result->images.isEmpty());
    EXPECT_EQ(server->requestCount("/remote.png"), 0);
}

// Generated documentation: headings come out as plain headings, without their
// permalink marks, and an image link whose image cannot be kept leaves nothing.
TEST_F(MarkdownConversionTest, HeadingPermalinksAndEmptyImageLinksLeaveNothing)
{
    const Result result = convert(ReaderFixtures::documentation());
    ASSERT_TRUE(result) << result.error().message().toStdString();
    const QString &markdown = result->markdown;
    EXPECT_TRUE(markdown.contains(u"\n## Basic Usage\n"_qs)) << markdown.toStdString();
    EXPECT_TRUE(markdown.contains(u"### Icon anchors\n"_qs)) << markdown.toStdString();
    // The five texts are the paragraph sign, a link to a place in the same page, a link with no
    // text, a link whose text begins with a line break, and the tooltip of a permalink.
    for (const QString &leak : {u"\u00b6"_qs, u"](#"_qs, u"[]("_qs, u"[\n"_qs, u"Link to this heading"_qs})
        EXPECT_FALSE(markdown.contains(leak)) << leak.toStdString() << " in " << markdown.toStdString();
    // Guards against passing by losing too much: ordinary text of the page has to be there.
    EXPECT_TRUE(markdown.contains(u"which inputs it refuses"_qs));
}

TEST_F(MarkdownConversionTest, TwoConversionsAtOnceBothFinish)
{
    MarkdownConversionService service;
    // Both stay empty until their conversion ends, whether it ends with text or with an error,
    // which is what the wait below looks for.
    std::optional<Expected<QString, MarkdownConversionError>> first, second;
    // The html is taken by value because the coroutine goes on after the call has returned and its
    // argument is gone. The service and the output are references, so both have to outlive the
    // conversion.
    auto run = [](MarkdownConversionService &service, QString html, std::optional<Expected<QString, MarkdownConversionError>> &out) -> QCoro::Task<> {
        out = co_await service.runTurndownConversion(std::move(html), {});
    };
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle.
    run(service, u"<h2>One</h2><p>first</p>"_qs, first);
    run(service, u"<h2>Two</h2><p>second</p>"_qs, second);
    // Both are under way before the event loop has had a turn, so neither waited for the other to
    // end.
    EXPECT_EQ(service.activeConversions(), 2);
    ASSERT_TRUE(waitUntil([&] { return first && second; }, 60000));
    // The wait only showed that there are results; this asks whether they are text, since the next
    // lines read it.
    ASSERT_TRUE(*first && *second);
    EXPECT_EQ(**first, u"## One\n\nfirst"_qs);
    EXPECT_EQ(**second, u"## Two\n\nsecond"_qs);
    EXPECT_EQ(service.activeConversions(), 0);
}

TEST_F(MarkdownConversionTest, TheConversionsOwnFailures)
{
    TempFolder empty;
    // An empty folder in place of the program's resources makes the script impossible to load.
    qputenv("PELLORIN_RESOURCES_DIR", empty.path().toUtf8());
    const Result missing = convert(u"<p>x</p>"_qs);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message(), u"turndown.js could not be loaded from the program's files."_qs);

    writeTestFile(empty.path() + u"/turndown.js"_qs, "window.TurndownService = function () { this.remove = function () {}; "
                                                      "this.addRule = function () {}; this.turndown = function () { return 7; }; };");
    // The second call finds the file just written, so the first failure to load is not remembered.
    const Result noText = convert(u"<p>x</p>"_qs);
    ASSERT_FALSE(noText);
    EXPECT_EQ(noText.error().message(), u"Failed to convert HTML to Markdown: Turndown returned no result"_qs);
    EXPECT_EQ(MarkdownConversionError{MarkdownConversionError::noSavedContent}.message(), u"No saved HTML content found to convert."_qs);
}
