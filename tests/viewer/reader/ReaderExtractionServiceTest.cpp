// SPDX-License-Identifier: AGPL-3.0-or-later
// Article extraction in headless Chromium, with a fixture server that must
// see nothing of the pages it is named in, and stub entries in a resources
// folder of their own.
#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/viewer/reader/ReaderExtractionService.h"

#include "../../web/AwaitTask.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "ReaderFixtures.h"
#include "TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using Result = ReaderExtractionService::Result;

// Runs pages through a real ReaderExtractionService and checks the Result. The server is static
// and shared by the suite, so its request log carries over from test to test and must be cleared
// before a test counts requests. The temporary folder and the stub counter belong to the fixture
// object, which GoogleTest builds anew for each test. A test that needs a misbehaving entry points
// PELLORIN_RESOURCES_DIR at a stub folder before it starts the service.
class ReaderExtractionServiceTest : public ::testing::Test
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
    // The environment variable belongs to the whole process, so a stub folder left set would reach
    // the next test. TearDown also runs after a failed ASSERT, which returns early from the test
    // body.
    void TearDown() override { qunsetenv("PELLORIN_RESOURCES_DIR"); }

    // Two layers come back from awaitTask: an empty optional means the call did not end, while a
    // Result inside it holds either the article or the extraction's own error. The service is
    // created here on each call because one instance serves one extraction.
    static Result extract(const QString &html, std::chrono::milliseconds timeout = ReaderExtractionService::defaultTimeout)
    {
        ReaderExtractionService service;
        const auto result = awaitTask(service.perform(html, {}, timeout));
        EXPECT_TRUE(result) << "the extraction never ended";
        // A default error stands in for a missing result, so callers get a failed Result to
        // inspect instead of an empty optional. The EXPECT above has marked the test as failed by
        // then.
        return result.value_or(unexpected(ReaderExtractionError{}));
    }

    // A resources folder with the real library and preparation and the given entry.
    QString stubResources(const QString &entry)
    {
        // The counter gives each call a new folder ("1", "2" and so on), so the cases of one test
        // do not overwrite each other's entry.
        const QString folder = temp.filePath(QString::number(++stubs));
        const QString real = QStringLiteral(PELLORIN_SOURCE_DIR "/resources/dist/");
        for (const char *name : {"Readability.js", "reader-prepare.js"})
            writeTestFile(folder + QLatin1Char('/') + QLatin1String(name), readTestFile(real + QLatin1String(name)));
        // The entry is the one script that differs from the real resources, so a failure in a stub
        // test comes from the entry and how the service treats it.
        writeTestFile(folder + QStringLiteral("/reader-extract.js"), entry.toUtf8());
        return folder;
    }

    static inline FixtureServer *server = nullptr;
    TempFolder temp;
    int stubs = 0;
};

} // namespace

TEST_F(ReaderExtractionServiceTest, AnArticleExtractsWithoutFetchingAnything)
{
    // Earlier tests share this server, so its log is emptied first and the check at the end speaks
    // for this extraction alone.
    server->clearRequests();
    const Result result = extract(ReaderFixtures::article(server->origin()));
    ASSERT_TRUE(result) << result.error().message().toStdString();
    EXPECT_TRUE(result->ok);
    EXPECT_FALSE(result->isIndexPage);
    // The fixture's title element also carries the site name, "The Long Walk Home | Riverside
    // News", so the check asks for the headline as a part and leaves open whether the suffix is
    // cut.
    EXPECT_TRUE(result->title.contains(u"The Long Walk Home"_qs)) << result->title.toStdString();
    EXPECT_TRUE(result->content.contains(u"leaning willow"_qs));
    EXPECT_FALSE(result->content.contains(u"Copyright Riverside"_qs)) << "boilerplate stays out";
    EXPECT_FALSE(result->content.contains(u"scripted"_qs));
    // Relative references stay as the saved page wrote them: they resolve against the item folder later.
    EXPECT_TRUE(result->content.contains(u"src=\"snapshot_files/local.png\""_qs)) << result->content.toStdString();
    EXPECT_TRUE(result->content.contains(u"src=\"snapshot_files/inline.png\""_qs)) << "the custom image wrapper became an image";
    // With about:blank as its base, the document has no folder or host that a relative path could
    // be resolved against.
    EXPECT_EQ(result->stats.baseURI, u"about:blank"_qs);
    EXPECT_EQ(result->lang, u"en"_qs);
    EXPECT_EQ(result->stats.leadSource, u"content"_qs);
    EXPECT_TRUE(result->leadImageSrc && result->leadImageSrc->endsWith(u"/lead.jpg"_qs));
    // The fixture has two img elements, lead.jpg and local.png. Preparation turns the a-img around
    // inline.png into a third, hence 2 in and 3 out.
    EXPECT_EQ(result->stats.imgIn, 2) << "the custom wrapper is no image until prepared";
    EXPECT_EQ(result->stats.imgOut, 3);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(server->requests().empty()) << server->requests().front().path;
}

TEST_F(ReaderExtractionServiceTest, HeadingPermalinkMarksStayOutOfTheArticle)
{
    const Result result = extract(ReaderFixtures::documentation());
    ASSERT_TRUE(result) << result.error().message().toStdString();
    ASSERT_TRUE(result->ok);
    EXPECT_TRUE(result->content.contains(u"Basic Usage"_qs)) << result->content.toStdString();
    EXPECT_TRUE(result->content.contains(u"Encoders and Decoders"_qs));
    // Both kinds of mark in the fixture use this sign: the one behind a heading and the one behind
    // a definition.
    EXPECT_FALSE(result->content.contains(u"\u00b6"_qs)) << result->content.toStdString();
    // The prefix covers the heading links (#section-0) as well as the definition links
    // (#section-0-call).
    EXPECT_FALSE(result->content.contains(u"href=\"#section-"_qs)) << result->content.toStdString();
    EXPECT_FALSE(result->content.contains(u"href=\"#icons\""_qs)) << result->content.toStdString();
}

TEST_F(ReaderExtractionServiceTest, PagesWithoutAnArticle)
{
    // A page without an article is an error of its own kind, whereas the overview below succeeds
    // and carries a flag. Callers therefore have to look at isIndexPage even when the Result holds
    // a value.
    const Result none = extract(ReaderFixtures::notAnArticle());
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, ReaderExtractionError::noArticle);

    const Result overview = extract(ReaderFixtures::overview());
    ASSERT_TRUE(overview) << overview.error().message().toStdString();
    EXPECT_TRUE(overview->isIndexPage);
}

TEST_F(ReaderExtractionServiceTest, EntriesThatMisbehave)
{
    using Kind = ReaderExtractionError::Kind;
    struct Case {
        const char *name;
        QString entry;
        Kind kind;
        QString detailPart;
    };
    // The fourth row shows how options reach the entry: typeof gives "string" and the parsed
    // charThreshold is 250, so the entry reports "string:250". Its ok: false comes back as
    // scriptFailed with that text as the detail, the same kind as a thrown error.
    const Case cases[] = {
        {"a number", u"window.__pelReaderExtract = async () => 42;"_qs, Kind::decodeFailed, u"expected a JSON string, got number"_qs},
        {"bad JSON", u"window.__pelReaderExtract = () => '{not json';"_qs, Kind::decodeFailed, u"{not json"_qs},
        {"a throw", u"window.__pelReaderExtract = async () => { throw new Error('kaput'); };"_qs, Kind::scriptFailed, u"kaput"_qs},
        {"the options arrive as text", u"window.__pelReaderExtract = (o) => JSON.stringify({ok: false, error: typeof o + ':' + JSON.parse(o).charThreshold});"_qs,
         Kind::scriptFailed, u"string:250"_qs},
        {"a promise that never resolves", u"window.__pelReaderExtract = () => new Promise(() => {});"_qs, Kind::timedOut, QString()},
    };
    for (const Case &c : cases) {
        // Set before extract() creates the service, so that this row's entry is the one that runs.
        qputenv("PELLORIN_RESOURCES_DIR", stubResources(c.entry).toUtf8());
        // A time limit of nothing still waits the minimum second; only the
        // entry that never answers is given it, so a slow machine times out nothing else.
        const bool never = c.kind == Kind::timedOut;
        QElapsedTimer clock;
        clock.start();
        const Result result = extract(u"<html><body><p>x</p></body></html>"_qs,
                                      never ? std::chrono::milliseconds(0) : ReaderExtractionService::defaultTimeout);
        if (never)
            EXPECT_GE(clock.elapsed(), 1000);
        // An ASSERT, because the lines below read error(), which a successful Result does not
        // have.
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().kind, c.kind) << c.name << ": " << result.error().message().toStdString();
        EXPECT_TRUE(result.error().detail.contains(c.detailPart)) << c.name << ": " << result.error().detail.toStdString();
    }

    // A missing script fails before any page exists, naming the file.
    const QString missing = temp.filePath(u"missing"_qs);
    QDir().mkpath(missing);
    // Just the first library is written. The preparation and the entry are both absent, and the
    // message has to name reader-prepare.js, the earlier of the two.
    writeTestFile(missing + u"/Readability.js"_qs, "var x;");
    qputenv("PELLORIN_RESOURCES_DIR", missing.toUtf8());
    const Result result = extract(u"<p>x</p>"_qs);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message(), u"Reader script missing from bundle: reader-prepare.js"_qs);
}

TEST_F(ReaderExtractionServiceTest, CancellingEndsTheCallOnce)
{
    qputenv("PELLORIN_RESOURCES_DIR", stubResources(u"window.__pelReaderExtract = () => new Promise(() => {});"_qs).toUtf8());
    ReaderExtractionService service;
    int endings = 0;
    std::optional<Result> outcome;
    // The lambda captures nothing and takes its state as reference parameters: captures would die
    // with the temporary lambda at the end of this statement, while the coroutine is still
    // suspended. The three locals it refers to live until the test ends.
    [](ReaderExtractionService &service, int &endings, std::optional<Result> &outcome) -> QCoro::Task<> {
        outcome = co_await service.perform(u"<p>x</p>"_qs);
        ++endings;
    }(service, endings, outcome);
    // Cancelled while the entry runs: the page is up and the scripts are in.
    ASSERT_TRUE(waitUntil([&] { return service.timings().scriptsMs >= 0; }, 60000));
    // The outcome is read on the next line without turning the event loop, so cancel() has to
    // resume the waiting coroutine before it returns.
    service.cancel();
    ASSERT_TRUE(outcome);
    ASSERT_FALSE(*outcome);
    EXPECT_EQ(outcome->error().kind, ReaderExtractionError::cancelled);
    // A second cancel and a round of pending events give a late ending the chance to show itself.
    // The count must stay at one.
    service.cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(endings, 1);

    // An instance serves one extraction.
    const auto again = awaitTask(service.perform(u"<p>x</p>"_qs), 1000);
    // The second call has to end with an error within its second, not hang: the outer value is
    // there and the inner Result is a failure.
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);
}

TEST_F(ReaderExtractionServiceTest, CompressedPagesExpandNativelyAndOffScreen)
{
    server->clearRequests();
    const QString fflate = QString::fromUtf8(readTestFile(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/dist/fflate.min.js")));
    // The off-screen expansion runs the page's own scripts; this page has none that retitle it.
    const QString page = ReaderFixtures::article(server->origin(), u"Compressed River"_qs)
                             .remove(u"<script>document.title = 'scripted';</script>"_qs);
    // The first round packs the page as a file list, which the native unpacker reads. The second
    // gzips the bare HTML, which needs the page's own script. After that both take the same path
    // through loading and extraction.
    for (const bool plainGzip : {false, true}) {
        const QByteArray inner = plainGzip ? page.toUtf8() : SnapshotCompressor::fileListJSON(page.toUtf8());
        const auto gz = SnapshotCompressor::gzip(inner);
        ASSERT_TRUE(gz);
        const QString loader = CompressedLoaderPage::buildCompressedLoaderHTML(fflate, QString::fromLatin1(gz->toBase64()), true, u"Saved"_qs);
        EXPECT_EQ(unpackCompressedSnapshot(loader).has_value(), !plainGzip) << "the native unpacker opens only the file-list form";
        EXPECT_EQ(prepareSavedHTMLForReader(loader).needsExpansion, plainGzip);

        // Consent given: the plain form expands in the page's own script.
        const auto prepared = awaitTask(loadSavedHTMLForReader(loader, QUrl::fromLocalFile(u"/lib/Archiv/x/snapshot.html"_qs), true));
        // The outer value says that the load ended, the inner one that it succeeded. The inner one
        // is looked at only if the outer one is there.
        ASSERT_TRUE(prepared && *prepared) << plainGzip;
        // The loader page calls this function to unpack itself, so its absence shows that the text
        // is the expanded page and not the loader.
        EXPECT_FALSE((*prepared)->contains(u"fflate.gunzipSync"_qs));
        const Result result = extract(**prepared);
        ASSERT_TRUE(result) << plainGzip << ": " << result.error().message().toStdString();
        EXPECT_TRUE(result->title.contains(u"Compressed River"_qs)) << result->title.toStdString();
        EXPECT_TRUE(result->content.contains(u"leaning willow"_qs));
    }
    EXPECT_TRUE(server->requests().empty()) << server->requests().front().path;

    // A text that claims to be compressed and cannot be opened fails with the
    // expander's error; without consent at once, since no script may replace it.
    const auto broken = awaitTask(loadSavedHTMLForReader(u"<html><script>fflate.gunzipSync(x)</script><div id=wait></div></html>"_qs, {}, false), 60000);
    ASSERT_TRUE(broken);
    // The wait above has to end by itself: no value in the outer optional would mean a hang, while
    // a failed inner result is what is wanted here.
    ASSERT_FALSE(*broken);
    EXPECT_EQ(broken->error().kind, ReaderDecompressionError::needsScripts);
}
