// SPDX-License-Identifier: AGPL-3.0-or-later
// Compressed pages expanded by their own script in headless Chromium.
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/viewer/CompressedArchiveHTMLExtractor.h"

#include "../web/AwaitTask.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

namespace {

using Result = Expected<QString, ReaderDecompressionError>;

class CompressedArchiveHTMLExtractorTest : public ::testing::Test
{
protected:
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
        const QByteArray inner = plainGzip ? page.toUtf8() : SnapshotCompressor::fileListJSON(page.toUtf8());
        const auto gz = SnapshotCompressor::gzip(inner);
        EXPECT_TRUE(gz);
        return CompressedLoaderPage::buildCompressedLoaderHTML(fflate, QString::fromLatin1(gz->toBase64()), renderInPlace,
                                                               QStringLiteral("Saved"));
    }

    static Result extract(const QString &html, std::chrono::milliseconds limit = CompressedArchiveHTMLExtractor::defaultTimeLimit)
    {
        CompressedArchiveHTMLExtractor extractor;
        extractor.setTimeLimit(limit);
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
    const QString page = QStringLiteral("<!DOCTYPE html><html><head><title>Inner</title></head><body><h1>Expanded</h1>"
                                        "<img src=\"") + server->url(QStringLiteral("/tracker.png")).toString()
        + QStringLiteral("\"></body></html>");
    for (const bool renderInPlace : {true, false}) {
        const QString loader = loaderPage(page, true, renderInPlace);
        ASSERT_FALSE(unpackCompressedSnapshot(loader)) << "the native unpacker must refuse this fixture";
        const Result result = extract(loader);
        ASSERT_TRUE(result) << renderInPlace << ": " << result.error().message().toStdString();
        EXPECT_TRUE(result->contains(QLatin1String("<h1>Expanded</h1>"))) << renderInPlace;
        EXPECT_TRUE(result->startsWith(QLatin1String("<html>"))) << "outer HTML of the root, no doctype";
        EXPECT_FALSE(result->contains(QLatin1String("fflate.gunzipSync")));
    }
    EXPECT_EQ(server->requestCount("/tracker.png"), 0) << "nothing is fetched while expanding";

    // The file-list form, which the native unpacker opens, expands the same way.
    const Result listed = extract(loaderPage(page, false));
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->contains(QLatin1String("<h1>Expanded</h1>")));
}

TEST_F(CompressedArchiveHTMLExtractorTest, PlainPagesComeBackAsTheirOwnRoot)
{
    const Result result = extract(QStringLiteral("<!DOCTYPE html><title>t</title><p>not compressed"));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, u"<html><head><title>t</title></head><body><p>not compressed</p></body></html>"_qs);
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
    EXPECT_TRUE(result->contains(QLatin1String("undefined/undefined/undefined/undefined"))) << result->toStdString();
}

TEST_F(CompressedArchiveHTMLExtractorTest, LoadersThatNeverLeaveTimeOut)
{
    using namespace std::chrono_literals;
    // An element with the id "wait" never counts as expanded; neither does a
    // loader whose payload is broken (it shows its error inside #wait).
    const QString broken = QString(loaderPage(QStringLiteral("<p>x</p>"), true)).replace(QStringLiteral("atob(\""), QStringLiteral("atob(\"!!"));
    for (const QString &html : {QStringLiteral("<div id=\"wait\">forever</div>"), broken}) {
        const Result result = extract(html, 1500ms);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, ReaderDecompressionError::timeout);
        EXPECT_EQ(result.error().message(), u"Timed out while expanding compressed archive HTML"_qs);
    }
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
