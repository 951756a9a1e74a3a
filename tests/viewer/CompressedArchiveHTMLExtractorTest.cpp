// SPDX-License-Identifier: AGPL-3.0-or-later
// Compressed pages expanded by their own script in headless Chromium when
// this device allowed it, and by our own unpacking, no script running, when not.
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/viewer/CompressedArchiveHTMLExtractor.h"
#include "platform/web/OffscreenPage.h"
#include "platform/web/cdp/CdpBrowser.h"

#include "../web/AwaitTask.h"
#include "../web/HostilePage.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Result = Expected<QString, ReaderDecompressionError>;

// Checks how compressed pages become plain HTML, with the page's own scripts allowed and without.
// The fixture packs a page into a loader with the real fflate script, hands it to the extractor
// and waits for the result; each test then looks at the returned HTML or at the kind of error.
// Tests that expect a loader's script or the lenient unpacking to do the work first assert that
// the strict native unpacker refuses the page. The server and the script text are shared by the
// whole suite, and so is the browser, which one test stops and expects to come back.
class CompressedArchiveHTMLExtractorTest : public ::testing::Test
{
protected:
    // Runs once before the first test. If the script could not be read, `fflate` stays empty,
    // which the tests that depend on it assert against so that they fail with a hint at the cause.
    static void SetUpTestSuite()
    {
        server = new FixtureServer;
        warmUpBrowser();
        fflate = QString::fromUtf8(readTestFile(QStringLiteral(PELLORIN_SOURCE_DIR "/resources/dist/fflate.min.js")));
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    // A loader page as the capture writes it. `plainGzip` leaves out the
    // file-list layer: the native unpacker refuses such a page, its own
    // script does not.
    static QString loaderPage(const QString &page, bool plainGzip, bool renderInPlace = true)
    {
        // With `plainGzip` the payload is the gzipped HTML itself; otherwise the HTML is first
        // wrapped in the JSON file list and that list is gzipped.
        const QByteArray inner = plainGzip ? page.toUtf8() : SnapshotCompressor::fileListJSON(page.toUtf8());
        const auto gz = SnapshotCompressor::gzip(inner);
        EXPECT_TRUE(gz);
        return CompressedLoaderPage::buildCompressedLoaderHTML(fflate, QString::fromLatin1(gz->toBase64()), renderInPlace,
                                                               QStringLiteral("Saved"));
    }

    // Runs one extraction to its end. `limit` is the extractor's own time limit, separate from how
    // long awaitTask() waits. If the task never ends, the expectation fails and the caller still
    // gets an error of kind `web` to look at instead of an empty value.
    static Result extract(const QString &html, bool pageScripts = true,
                          std::chrono::milliseconds limit = CompressedArchiveHTMLExtractor::defaultTimeLimit)
    {
        CompressedArchiveHTMLExtractor extractor;
        extractor.setTimeLimit(limit);
        extractor.setPageScripts(pageScripts);
        const auto result = awaitTask(extractor.start(html, QUrl::fromLocalFile(QStringLiteral("/lib/Archiv/item/snapshot.html"))));
        EXPECT_TRUE(result) << "the extraction never ended";
        return result.value_or(unexpected(ReaderDecompressionError{ReaderDecompressionError::web, {}}));
    }

    static inline FixtureServer *server = nullptr;
    static inline QString fflate;
};

} // namespace

TEST_F(CompressedArchiveHTMLExtractorTest, PlainGzipPayloadsExpandInTheirOwnScript)
{
    ASSERT_FALSE(fflate.isEmpty()) << "resources/dist/fflate.min.js is built by install-deps";
    // The image points at the test server, so a page that loaded its images while being expanded
    // would show up in the request count below.
    const QString page = QStringLiteral("<!DOCTYPE html><html><head><title>Inner</title></head><body><h1>Expanded</h1>"
                                        "<img src=\"") + server->url(QStringLiteral("/tracker.png")).toString()
        + QStringLiteral("\"></body></html>");
    // Both ways a loader can show its page are tried: written in place of the loader, and opened
    // as a page of its own.
    for (const bool renderInPlace : {true, false}) {
        const QString loader = loaderPage(page, true, renderInPlace);
        // If the native unpacker could open this page, the test would pass without the loader's
        // script ever having run.
        ASSERT_FALSE(unpackCompressedSnapshot(loader)) << "the native unpacker must refuse this fixture";
        const Result result = extract(loader);
        ASSERT_TRUE(result) << renderInPlace << ": " << result.error().message().toStdString();
        EXPECT_TRUE(result->contains(QLatin1String("<h1>Expanded</h1>"))) << renderInPlace;
        EXPECT_TRUE(result->startsWith(QLatin1String("<html>"))) << "outer HTML of the root, no doctype";
        // The call belongs to the loader, so its absence shows that the result is the inner page
        // and not the loader around it.
        EXPECT_FALSE(result->contains(QLatin1String("fflate.gunzipSync")));
    }
    EXPECT_EQ(server->requestCount("/tracker.png"), 0) << "nothing is fetched while expanding";

    // The file-list form, which the native unpacker opens, expands the same way.
    const Result listed = extract(loaderPage(page, false));
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->contains(QLatin1String("<h1>Expanded</h1>")));
}

// The source leaves out html, head and body and never closes its paragraph. The expected text has
// them all because the result is the parsed document written out again, and it is the same whether
// scripts may run or not.
TEST_F(CompressedArchiveHTMLExtractorTest, PlainPagesComeBackAsTheirOwnRoot)
{
    for (const bool pageScripts : {true, false}) {
        const Result result = extract(QStringLiteral("<!DOCTYPE html><title>t</title><p>not compressed"), pageScripts);
        ASSERT_TRUE(result) << pageScripts;
        EXPECT_EQ(*result, u"<html><head><title>t</title></head><body><p>not compressed</p></body></html>"_qs) << pageScripts;
    }
}

TEST_F(CompressedArchiveHTMLExtractorTest, WithoutConsentNoScriptOfThePageRuns)
{
    ASSERT_FALSE(fflate.isEmpty()) << "resources/dist/fflate.min.js is built by install-deps";
    // Counts the connections made to it. A port of 0 would mean it is not listening, and the count
    // of zero at the end would then prove nothing.
    AcceptCounter listener;
    ASSERT_NE(listener.port(), 0);
    const QString hostile = HostilePage::html(listener);
    // The loader itself also tries to leave and to mark its document.
    const QString loaderScript = QStringLiteral("<script>document.title = 'Loader' + 'Ran'; fetch('%1').catch(() => {});</script></body>")
                                     .arg(listener.url(QStringLiteral("/loader")));
    // Puts the script at the end of the loader's own body. The page inside is not touched, since
    // base64 text cannot contain "</body>".
    auto withLoaderScript = [&](QString loader) { return loader.replace(QStringLiteral("</body>"), loaderScript); };
    // Builds a loader around any file list, which loaderPage() cannot do because it packs a single
    // page.
    auto listLoader = [&](const QJsonArray &files) {
        const auto gz = SnapshotCompressor::gzip(QJsonDocument(files).toJson(QJsonDocument::Compact));
        EXPECT_TRUE(gz);
        return CompressedLoaderPage::buildCompressedLoaderHTML(fflate, QString::fromLatin1(gz->toBase64()), true, QStringLiteral("Saved"));
    };
    const QString inner = QString::fromLatin1(hostile.toUtf8().toBase64());
    const QString unpackedText = QStringLiteral("<p id=\"text\">") + HostilePage::untouchedText() + QStringLiteral("</p>");

    struct Case {
        const char *name;
        QString html;
        bool expands; // else it stays a loader, which only its script could replace
    };
    // Cut short: neither our unpacking nor the loader's would inflate it.
    const auto whole = SnapshotCompressor::gzip(hostile.toUtf8());
    ASSERT_TRUE(whole);
    const QString brokenPayload = CompressedLoaderPage::buildCompressedLoaderHTML(
        fflate, QString::fromLatin1(whole->left(whole->size() / 2).toBase64()), true, QStringLiteral("Saved"));
    // The first three loaders can be unpacked without running them, in both display forms and with
    // the page not first in its list. The fourth needs no unpacking. Only the last has nothing
    // that could be expanded.
    const Case cases[] = {
        {"plain payload, rendered in place", withLoaderScript(loaderPage(hostile, true, true)), true},
        {"plain payload, opened as a blob", withLoaderScript(loaderPage(hostile, true, false)), true},
        {"file list of two, the page second",
         withLoaderScript(listLoader(QJsonArray{QJsonObject{{"name", "style.css"}, {"data", "Ym9keXt9"}},
                                                QJsonObject{{"name", "index.html"}, {"data", inner}}})),
         true},
        {"a page that is no loader", hostile, true},
        {"a payload that does not inflate", withLoaderScript(brokenPayload), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // QByteArrayView compares the characters, where comparing the two pointers would not be
        // reliable. The page that is no loader is left out because it has no payload to refuse;
        // for the others the refusal shows that the more lenient unpacking did the work.
        if (QByteArrayView(c.name) != "a page that is no loader")
            ASSERT_FALSE(unpackCompressedSnapshot(c.html)) << "the strict unpacker must refuse this fixture";
        const Result result = extract(c.html, false);
        if (!c.expands) {
            ASSERT_FALSE(result) << result->left(3000).toStdString();
            // The error has to say that scripts are needed, not that time ran out, and it must
            // carry a message a reader can be shown.
            EXPECT_EQ(result.error().kind, ReaderDecompressionError::needsScripts);
            EXPECT_FALSE(result.error().message().isEmpty());
            continue;
        }
        ASSERT_TRUE(result) << result.error().message().toStdString();
        EXPECT_TRUE(result->contains(unpackedText)) << "the page's text as saved, no script having changed it";
        EXPECT_TRUE(result->contains(QLatin1String("<p id=\"handler\">-</p>"))) << "no handler attribute ran";
        EXPECT_FALSE(result->contains(QLatin1String("LoaderRan")));
        EXPECT_FALSE(result->contains(QLatin1String("fflate.gunzipSync")));
    }
    // Checked after all five cases, so a single connection from any of them, by the loader's fetch
    // or by the page inside, fails the test.
    EXPECT_EQ(listener.accepted(), 0) << "nothing connected to the listener";
}

TEST_F(CompressedArchiveHTMLExtractorTest, TheSavedPagesScriptsFindNoPeerConnection)
{
    // The loader's scripts are the saved page's own: WebRTC, which no request
    // rule sees, is gone from the page and from a frame it makes.
    const Result result = extract(QStringLiteral(
        "<!DOCTYPE html><title>t</title><p id=\"r\"></p><script>"
        "var f = document.createElement('iframe'); document.body.appendChild(f);"
        "document.getElementById('r').textContent = [typeof RTCPeerConnection, typeof webkitRTCPeerConnection,"
        " typeof RTCDataChannel, typeof f.contentWindow.RTCPeerConnection].join('/');</script>"));
    ASSERT_TRUE(result) << result.error().message().toStdString();
    // One "undefined" for each of the four typeof checks, the last one asked of the new frame's
    // window. The script's source does not contain the joined text, so a match also proves that
    // the script ran.
    EXPECT_TRUE(result->contains(QLatin1String("undefined/undefined/undefined/undefined"))) << result->toStdString();
}

TEST_F(CompressedArchiveHTMLExtractorTest, LoadersThatNeverLeaveTimeOut)
{
    using namespace std::chrono_literals;
    // An element with the id "wait" never counts as expanded; neither does a
    // loader whose payload is broken (it shows its error inside #wait).
    const QString broken = QString(loaderPage(QStringLiteral("<p>x</p>"), true)).replace(QStringLiteral("atob(\""), QStringLiteral("atob(\"!!"));
    for (const QString &html : {QStringLiteral("<div id=\"wait\">forever</div>"), broken}) {
        // Scripts are allowed here, so the extractor has to give the loader time to replace
        // itself. The short limit keeps that wait to a second and a half for each page.
        const Result result = extract(html, true, 1500ms);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, ReaderDecompressionError::timeout);
        EXPECT_EQ(result.error().message(), u"Timed out while expanding compressed archive HTML"_qs);
    }
}

TEST_F(CompressedArchiveHTMLExtractorTest, AFileThatStaysALoaderNeedsScriptsWithoutABrowserStarting)
{
    using namespace std::chrono_literals;
    ASSERT_FALSE(fflate.isEmpty()) << "resources/dist/fflate.min.js is built by install-deps";
    // Neither our unpacking nor the loader's would inflate this payload.
    const QString broken = QString(loaderPage(QStringLiteral("<p>x</p>"), true)).replace(QStringLiteral("atob(\""), QStringLiteral("atob(\"!!"));
    // Makes sure that the lenient unpacking fails too; otherwise the file could be expanded
    // without a browser and would not stay a loader.
    ASSERT_FALSE(unpackLoaderPayload(broken));

    // What the file says agrees with what the browser, scripts off, shows.
    struct Case {
        const char *name;
        QString html;
        bool staysLoader;
    };
    // What counts is an element of any kind whose id is exactly "wait", or the loader's call
    // anywhere in the markup, comments included. A class or a longer id does not count, nor does
    // an element inside a template, whose content is not part of the document itself.
    const Case cases[] = {
        {"the capture's loader with a broken payload", broken, true},
        {"a waiting box and nothing else", QStringLiteral("<div id=\"wait\">forever</div>"), true},
        {"the waiting box is a drawing", QStringLiteral("<p>x</p><svg><g id=\"wait\"></g></svg>"), true},
        {"the loader's call only in a comment", QStringLiteral("<p>x</p><!-- fflate.gunzipSync -->"), true},
        {"a plain page", QStringLiteral("<!DOCTYPE html><title>t</title><p>plain"), false},
        {"the box only in a template", QStringLiteral("<template><div id=\"wait\"></div></template><p>x</p>"), false},
        {"a box of another name", QStringLiteral("<div id=\"waiting\"></div><div class=\"wait\"></div>"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The answer read from the file's text and the one from the parsed page are held against
        // the same expected value, so the two checks cannot drift apart unnoticed.
        EXPECT_EQ(CompressedArchiveHTMLExtractor::staysLoader(c.html), c.staysLoader);
        OffscreenPage page(OffscreenPage::Options{});
        ASSERT_TRUE(awaitTask(page.loadHTML(c.html), 60000));
        const auto shown = awaitTask(page.evaluate(CompressedArchiveHTMLExtractor::extractionScript(), QStringLiteral("check")), 60000);
        // The first half says that the wait ended in time, the second that the evaluation itself
        // succeeded.
        ASSERT_TRUE(shown && *shown);
        EXPECT_EQ((*shown)->toObject().value(QStringLiteral("stillLoader")).toBool(), c.staysLoader);
    }

    // Such a file is answered from the file alone: the sealed browser, stopped
    // here, is not started for it.
    CdpBrowser &sealed = CdpBrowser::shared();
    // The pages above may have left the browser running, so it is stopped first and checked;
    // otherwise the test could not tell that none was started.
    sealed.stop();
    ASSERT_FALSE(sealed.isRunning());
    // Kept for the comparison after the loop, since isRunning() alone would miss a browser that
    // had started and ended again in between.
    const int generation = sealed.generation();
    for (const Case &c : cases) {
        if (!c.staysLoader)
            continue;
        SCOPED_TRACE(c.name);
        const Result result = extract(c.html, false, 5000ms);
        ASSERT_FALSE(result);
        // `needsScripts` and not `timeout`: the answer comes from what the file contains, not from
        // waiting for a page to change.
        EXPECT_EQ(result.error().kind, ReaderDecompressionError::needsScripts);
    }
    EXPECT_FALSE(sealed.isRunning());
    EXPECT_EQ(sealed.generation(), generation);

    // A page that is no loader is still shown by the browser, started again for it.
    const Result plain = extract(QStringLiteral("<!DOCTYPE html><title>t</title><p>plain"), false);
    ASSERT_TRUE(plain) << plain.error().message().toStdString();
    EXPECT_EQ(*plain, u"<html><head><title>t</title></head><body><p>plain</p></body></html>"_qs);
}

TEST_F(CompressedArchiveHTMLExtractorTest, AnUnreadableDocumentIsAnInvalidResponse)
{
    // The page's own script makes the root's markup something other than text.
    const Result result = extract(QStringLiteral(
        "<script>Object.defineProperty(Element.prototype, 'outerHTML', { get() { return { includes() { return false; } }; } });</script>"));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, ReaderDecompressionError::invalidResponse);
    EXPECT_EQ(result.error().message(), u"Invalid response while expanding compressed archive HTML"_qs);
}
