// SPDX-License-Identifier: AGPL-3.0-or-later
// Lazy-image hydration of saved HTML with native downloads from the fixture server.
#include "BridgeTestSupport.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/pagesteps/LazyImageHydrator.h"
#include "platform/web/OffscreenPage.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Passes saved HTML through LazyImageHydrator and checks that lazy images come back as data: URIs
// holding bytes from a local server. The suite's routes give the image paths distinct bodies and
// content types, so a URI in the output shows which address was downloaded and which type was
// chosen. hydrate() runs the whole process against pageURL(), while one test calls the download
// pool directly. Since the server and its request log are shared by the suite, tests that count
// requests clear the log or compare with an earlier count. Totals are read from the printed
// diagnostics line.
const std::string pngBytes = "\x89PNG\r\n\x1a\nfake";

class LazyImageHydrationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        warmUpBrowser(true);
        server = new FixtureServer(fixturePath(QStringLiteral("capture_bridges")));
        server->respond("/img/a.jpg", FixtureServer::Response{200, "AAAA", "image/jpeg", {}, 0, 0, false});
        server->respond("/img/b.webp", FixtureServer::Response{200, "BBBB", "image/webp", {}, 0, 0, false});
        server->respond("/img/c.webp", FixtureServer::Response{200, "CCCC", "image/webp", {}, 0, 0, false});
        // Image bytes under a type that is not an image one: the declared type cannot be used for
        // the data URI.
        server->respond("/img/text.png", FixtureServer::Response{200, pngBytes, "text/plain", {}, 0, 0, false});
        // Neither the type nor the path names an image format, which makes this the case for the
        // fallback type.
        server->respond("/img/noext", FixtureServer::Response{200, "JJJJ", "application/octet-stream", {}, 0, 0, false});
        server->respond("/img/upper", FixtureServer::Response{200, "UUUU", "Image/PNG", {}, 0, 0, false});
        // A successful answer without bytes, which has to count as a failure just like the 404
        // below.
        server->respond("/img/empty.png", FixtureServer::Response{200, "", "image/png", {}, 0, 0, false});
        server->status("/img/missing.png", 404, "nope");
        // Sends the request's own headers back as the image body, so a test can read them from the
        // embedded data URI.
        server->route("/img/echo-cookie.png", [](const FixtureServer::Request &request) {
            return FixtureServer::Response{200, "cookie:" + request.header("Cookie") + "|accept:" + request.header("Accept"), "image/png", {}, 0, 0, false};
        });
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        CaptureDiagnostics::setObserver([this](bool printed, const QString &line) {
            // Keeps the printed lines, the opposite of BridgePageTest, which is why this suite has
            // a fixture of its own.
            if (printed)
                lines.append(line);
        });
    }
    void TearDown() override { CaptureDiagnostics::setObserver(nullptr); }

    QString hydrate(const QString &html, QStringList *progress = nullptr, OffscreenPage *view = nullptr)
    {
        // Stays an empty function when no progress list is given, so the hydrator also runs
        // without a callback.
        std::function<void(const QString &)> callback;
        if (progress)
            callback = [progress](const QString &line) { progress->append(line); };
        const auto result = awaitTask(LazyImageHydrator::hydrateLazyImages(html, pageURL(), view, callback));
        EXPECT_TRUE(result.has_value());
        // An empty string after a failure makes the content checks that follow fail as well.
        return result.value_or(QString());
    }
    // Lies in /articles/, so "../img/c.webp" resolves to /img/c.webp. It serves as the base
    // address and as the expected Referer.
    static QString pageURL() { return server->url(QStringLiteral("/articles/page.html")).toString(); }
    static QString dataURI(const char *type, const QByteArray &bytes)
    {
        return QStringLiteral("data:%1;base64,%2").arg(QString::fromLatin1(type), QString::fromLatin1(bytes.toBase64()));
    }

    static inline FixtureServer *server = nullptr;
    QStringList lines;
};

TEST_F(LazyImageHydrationTest, PageWithoutCandidatesOnlyReports)
{
    QStringList progress;
    // The image has an ordinary src and no lazy attribute, so it is no candidate and the text must
    // come back unchanged.
    const QString html = QStringLiteral("<html><body><img src=\"/local.png\"><p>text</p></body></html>");
    server->clearRequests();
    EXPECT_EQ(hydrate(html, &progress), html);
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(server->requests().empty());
    // value(0) gives an empty string when nothing was printed, so the check fails cleanly instead
    // of reading past the end.
    EXPECT_EQ(lines.value(0), QStringLiteral("[DEBUG] No lazy placeholders embedded in post-processing (candidates=0, failed=0, cache=0)"));
}

TEST_F(LazyImageHydrationTest, EmbedsPlaceholdersOnceEachAndCountsFailures)
{
    const QString absolute = server->url(QStringLiteral("/img/b.webp")).toString();
    // Images 1 and 2 share an address, 3 has a remote src and no lazy attribute, and 4 has a
    // relative src that is left alone. Image 5 has only a backup srcset, 6 and 7 fail to download,
    // and 8 to 10 test the choice of type.
    const QString html = QStringLiteral(
        "<body>"
        "<img id=1 src=\"data:image/gif;base64,R0lGOD\" data-src=\"/img/a.jpg\" srcset=\"data:image/gif;base64,R0\">"
        "<img id=2 src=\"\" data-src=\"/img/a.jpg\" srcset=\"real.jpg 2x\">"
        "<img id=3 src=\"%1\">"
        "<img id=4 src=\"relative.png\">"
        "<img id=5 src=\"\" data-pel-srcset-backup=\"../img/c.webp 1x, ../img/b.webp 2x\">"
        "<img id=6 src=\"\" data-src=\"/img/missing.png\">"
        "<img id=7 src=\"\" data-src=\"/img/empty.png\">"
        "<img id=8 src=\"\" data-src=\"/img/text.png\">"
        "<img id=9 src=\"\" data-src=\"/img/noext\">"
        "<img id=10 src=\"\" data-src=\"/img/upper\">"
        "<picture><source srcset=\"\" data-srcset=\"/img/b.webp 1x, /img/c.webp 2x\"></picture>"
        "</body>")
                             .arg(absolute);
    QStringList progress;
    server->clearRequests();
    const QString out = hydrate(html, &progress);
    const QString a = dataURI("image/jpeg", "AAAA");
    const QRegularExpressionMatch first = QRegularExpression(QStringLiteral("<img id=1 [^>]*>")).match(out);
    // The new src takes the place of the old one, directly after the id, so the order of the
    // attributes is kept.
    EXPECT_TRUE(first.captured(0).startsWith(QStringLiteral("<img id=1 src=\"%1\"").arg(a))) << out.toStdString();
    EXPECT_FALSE(first.captured(0).contains(QStringLiteral("srcset"))) << "the placeholder srcset is dropped";
    // This srcset names a real file and is kept, unlike the data: placeholder of image 1.
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=2 src=\"%1\" data-src=\"/img/a.jpg\" srcset=\"real.jpg 2x\">").arg(a)));
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=3 src=\"%1\">").arg(dataURI("image/webp", "BBBB"))));
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=4 src=\"relative.png\">")));
    // The backup lists c.webp at 1x before b.webp at 2x, and the first entry is taken, hence CCCC.
    // The source element below gets BBBB by the same rule.
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=5 src=\"%1\"").arg(dataURI("image/webp", "CCCC"))));
    // After a failed download the tag stays as it was, so the address of the image is not lost.
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=6 src=\"\" data-src=\"/img/missing.png\">")));
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=7 src=\"\" data-src=\"/img/empty.png\">")));
    // Served as text/plain but embedded as image/png.
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=8 src=\"%1\"").arg(dataURI("image/png", QByteArray::fromStdString(pngBytes)))));
    // With no usable type or extension the image is labelled image/jpeg.
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=9 src=\"%1\"").arg(dataURI("image/jpeg", "JJJJ"))));
    // The server's spelling of an image type is carried over without changing its case.
    EXPECT_TRUE(out.contains(QStringLiteral("<img id=10 src=\"%1\"").arg(dataURI("Image/PNG", "UUUU"))));
    EXPECT_TRUE(out.contains(QStringLiteral("<source srcset=\"%1\" data-srcset").arg(dataURI("image/webp", "BBBB"))));

    // Each distinct address once.
    EXPECT_EQ(server->requestCount("/img/a.jpg"), 1);
    // Both image 3 and the source element use this address, so one download serves two places.
    EXPECT_EQ(server->requestCount("/img/b.webp"), 1);
    // 9 candidate images + 1 source; 2 fail; distinct addresses a b c missing empty text noext upper.
    EXPECT_EQ(progress, QStringList{QStringLiteral("Embedded 8 lazy images")});
    // 10 candidates less 2 failures make the 8 embedded. The cache is also 8 but for another
    // reason: it counts distinct addresses, including the two that failed.
    EXPECT_EQ(lines.value(0), QStringLiteral("[DEBUG] Embedded 8 lazy image placeholders via native downloads (candidates=10, failed=2, cache=8)"));
    const auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().header("Accept"), "image/avif,image/webp,image/apng,image/*,*/*;q=0.8");
    // The downloads name the saved page as Referer, as a browser loading its images would.
    EXPECT_EQ(requests.front().header("Referer"), pageURL().toStdString());
    EXPECT_NE(requests.front().header("User-Agent").find("Version/17.1 Safari"), std::string::npos);
}

TEST_F(LazyImageHydrationTest, PictureSourcesTakeTheInlineImage)
{
    // The first picture has an inline placeholder source, a remote source and a lazy image. Only
    // the inline source takes over the downloaded image; the remote one keeps its address.
    const QString html = QStringLiteral(
        "<picture><source srcset=\"data:image/gif;base64,R0\" media=\"(min-width: 1px)\">"
        "<source srcset=\"https://cdn.example.org/remote.webp\">"
        "<img src=\"\" data-src=\"/img/a.jpg\"></picture>"
        "<picture><source srcset=\"\"><img src=\"data:image/png;base64,QUFB\"></picture>");
    const QString out = hydrate(html);
    const QString a = dataURI("image/jpeg", "AAAA");
    EXPECT_TRUE(out.contains(QStringLiteral("<source srcset=\"%1\" media=").arg(a))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("<source srcset=\"https://cdn.example.org/remote.webp\">")));
    // The second picture holds no inline srcset text: it is not examined.
    EXPECT_TRUE(out.contains(QStringLiteral("<picture><source srcset=\"\"><img src=\"data:image/png;base64,QUFB\"></picture>")));
}

TEST_F(LazyImageHydrationTest, DownloadPoolLimitsRequestsInFlight)
{
    // Atomic because the handler below runs for several requests at the same time.
    std::atomic<int> inFlight{0};
    std::atomic<int> highest{0};
    FixtureServer slow;
    slow.route("/slow", [&](const FixtureServer::Request &) {
        const int now = ++inFlight;
        int seen = highest.load();
        // Raises the maximum without a lock. A failed exchange loads the current value into seen,
        // so the loop ends as soon as this or another thread has stored a number at least as high.
        while (now > seen && !highest.compare_exchange_weak(seen, now)) {
        }
        // Holds each request long enough for others to arrive, otherwise the downloads might never
        // overlap.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        // Counted down before the answer is sent, so a download started in response to it cannot
        // push the count above the real number.
        --inFlight;
        return FixtureServer::Response{200, "IMG", "image/png", {}, 0, 0, false};
    });
    // Two host names for the same server, so the network layer's per-host limit does not hide ours.
    QStringList urls;
    for (int i = 0; i < 20; ++i) {
        // Qt opens at most six HTTP/1.1 connections per host, so a single name could hide a pool
        // that lets through more than 8.
        const QString host = i % 2 ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost");
        // The number in the query makes the 20 addresses distinct, while all of them reach the one
        // /slow route.
        urls.append(QStringLiteral("http://%1:%2/slow?i=%3").arg(host).arg(slow.port()).arg(i));
    }
    urls.append(urls.first()); // a repeat is downloaded once
    QNetworkAccessManager network;
    for (const int limit : {3, 8}) {
        // Both the maximum and the request log start afresh, so the round with limit 8 is not
        // judged by the one before.
        highest = 0;
        slow.clearRequests();
        LazyImageHydrator::Options options;
        options.maxConcurrent = limit;
        // At three in flight, 20 images need seven rounds of 150 ms, a little over a second, so
        // the 30 s are ample.
        const auto result = awaitTask(LazyImageHydrator::downloadImagesNatively(&network, urls, slow.url(QStringLiteral("/")), {}, options), 30000);
        ASSERT_TRUE(result);
        // 21 addresses go in, but the repeated one adds no job.
        EXPECT_EQ(result->jobs, 20);
        EXPECT_EQ(result->dataURIs.size(), 20);
        EXPECT_EQ(slow.requestCount("/slow"), 20);
        EXPECT_LE(highest.load(), limit);
        // The limit of 3 must be reached exactly. For 8 it is enough to see 5, which is more than
        // the smaller limit allows and leaves room for uneven timing.
        EXPECT_GE(highest.load(), limit == 3 ? 3 : 5) << "downloads run side by side";
    }
}

TEST_F(LazyImageHydrationTest, CookiesChosenPerImageFromTheCaptureView)
{
    OffscreenPage page(livePage());
    ASSERT_TRUE(awaitTask(page.navigate(server->url(QStringLiteral("/red.png")))).value_or(OffscreenPage::Done(false)));
    const QNetworkCookie images = storeCookie("img", "yes", QStringLiteral("127.0.0.1"), QStringLiteral("/img"));
    // Its path covers the saved page in /articles but not the image in /img. It must not be sent,
    // which shows that cookies are matched against the image address and not the page's.
    const QNetworkCookie elsewhere = storeCookie("other", "no", QStringLiteral("127.0.0.1"), QStringLiteral("/articles"));
    ASSERT_TRUE(awaitTask(page.setCookies({images, elsewhere})).value_or(OffscreenPage::Done(false)));
    const QString out = hydrate(QStringLiteral("<img src=\"\" data-src=\"/img/echo-cookie.png\">"), nullptr, &page);
    // The echoed header holds the one matching cookie and nothing else.
    EXPECT_TRUE(out.contains(dataURI("image/png", "cookie:img=yes|accept:image/avif,image/webp,image/apng,image/*,*/*;q=0.8"))) << out.toStdString();
}

TEST_F(LazyImageHydrationTest, CapturedPageKeepsImagesThatOnlyHydrationLoads)
{
    // The page never loads its lazy image (no script of its own); the saved copy still shows it.
    OffscreenPage page(livePage());
    // The log is shared by the suite and another test opens this same image, so the count is
    // compared with its earlier value and not with zero.
    const int before = server->requestCount("/red.png");
    ASSERT_TRUE(awaitTask(page.navigate(server->url(QStringLiteral("/lazy.html")))).value_or(OffscreenPage::Done(false)));
    const auto html = awaitTask(page.evaluate(QStringLiteral("document.documentElement.outerHTML")));
    ASSERT_TRUE(html && *html);
    EXPECT_EQ(server->requestCount("/red.png"), before) << "the page itself never loads the image";
    // Resolves against pageURL() and not against /lazy.html, so the fixture's image address must
    // work from that folder too.
    const QString saved = hydrate(html->value().toString(), nullptr, &page);
    ASSERT_TRUE(saved.contains(QStringLiteral("data:image/png;base64,"))) << saved.toStdString();

    // Loaded offline from the saved text, the image has its pixels.
    OffscreenPage offline(livePage());
    // A second, blank page has no server address as its base, so the image can only come from the
    // saved text.
    ASSERT_TRUE(awaitTask(offline.navigate(QUrl(QStringLiteral("about:blank")))).value_or(OffscreenPage::Done(false)));
    // The HTML goes in as an argument, which avoids quoting it inside the script. decode() waits
    // for the image, and its rejection is swallowed so that the width alone decides the result.
    const auto width = awaitTask(offline.callFunction(QStringLiteral(
        "async function (html) { document.open(); document.write(html); document.close();"
        " const img = document.getElementById('lazy'); await img.decode().catch(() => {}); return img.naturalWidth; }"),
        QJsonArray{saved}));
    ASSERT_TRUE(width && *width);
    // A broken image has a naturalWidth of 0, so any positive width proves that the embedded bytes
    // decode.
    EXPECT_GT(width->value().toInt(), 0);
}

} // namespace
