// SPDX-License-Identifier: AGPL-3.0-or-later
// Captures of pages whose resources live on hosts that cannot be reached or
// that refuse them, as many real articles are when their CDNs, ad servers and
// measurement hosts are out of reach: real headless Chromium, the real
// serialisation bundles and fixture pages whose remote addresses are filled in
// at run time.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/capture/engine/UnreachableHosts.h"
#include "Pellorin/capture/pagesteps/LazyImageHydrator.h"
#include "platform/core/Settings.h"
#include "platform/web/OffscreenPage.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using RunResult = Expected<SingleFileCaptureService::RunResult, SingleFileRunError>;

std::string pngOf(Qt::GlobalColor color)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}


std::string fixtureText(const QString &name)
{
    return readTestFile(fixturePath(QStringLiteral("capture_offline/") + name)).toStdString();
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Every address in a saved page that a browser would fetch on its own.
QStringList liveReferences(const QString &html)
{
    static const QRegularExpression fetched(QStringLiteral(
        R"RE(<(?:img|source|iframe|frame|embed|script|input|video|audio|track)\b[^>]*?\s(?:src|srcset|poster)\s*=\s*["']?\s*((?:https?:)?//[^"'\s>]+))RE"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression stylesheet(
        QStringLiteral(R"RE(<link\b[^>]*?\shref\s*=\s*["']?((?:https?:)?//[^"'\s>]+)[^>]*>)RE"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cssURL(QStringLiteral(R"RE(url\(\s*["']?((?:https?:)?//[^"')\s]+))RE"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const auto *pattern : {&fetched, &cssURL}) {
        for (auto it = pattern->globalMatch(html); it.hasNext();)
            found.append(it.next().captured(1));
    }
    for (auto it = stylesheet.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const QString tag = match.captured(0).toLower();
        if (tag.contains(QLatin1String("stylesheet")) || tag.contains(QLatin1String("preload")) || tag.contains(QLatin1String("icon")))
            found.append(match.captured(1));
    }
    return found;
}

class UnreachableResourcesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FixtureServer(fixturePath(QStringLiteral("capture_offline")));
        remote = new FixtureServer();
        // Everything the "remote" host is asked for fails, quickly.
        remote->route("/", [](const FixtureServer::Request &) {
            FixtureServer::Response refused;
            refused.status = 503;
            refused.body = "gone";
            return refused;
        });
        FixtureServer::Response png;
        png.body = pngOf(Qt::darkCyan);
        png.contentType = "image/png";
        server->respond("/local.png", png);
        warmUpBrowser(true);
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete remote;
        server = remote = nullptr;
    }
    void SetUp() override
    {
        SingleFileCaptureService::registerSettingDefaults();
        Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
        CaptureDiagnostics::setObserver([this](bool, const QString &line) { lines.append(line); });
    }
    void TearDown() override { CaptureDiagnostics::setObserver(nullptr); }

    // Serves `name` at /<route>.html with its placeholders filled in.
    static void servePage(const std::string &route, const QString &name, const std::string &remoteOrigin,
                          int images = 0, int lazy = 0, std::string otherOrigin = {})
    {
        if (otherOrigin.empty())
            otherOrigin = remoteOrigin;
        std::string page = fixtureText(name);
        std::string imageTags;
        for (int i = 0; i < images; ++i) {
            const std::string &host = i % 2 ? remoteOrigin : otherOrigin;
            imageTags += "<img src=\"" + host + "/photo" + std::to_string(i) + ".jpg\" width=\"40\" height=\"40\" alt=\"\">\n";
        }
        std::string lazyTags;
        for (int i = 0; i < lazy; ++i)
            lazyTags += "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\" data-src=\"" + remoteOrigin + "/lazy" + std::to_string(i)
                + ".jpg\" width=\"40\" height=\"40\" alt=\"\">\n";
        replaceAll(page, "{{IMAGES}}", imageTags);
        replaceAll(page, "{{LAZY}}", lazyTags);
        replaceAll(page, "{{REMOTE}}", remoteOrigin);
        FixtureServer::Response response;
        response.body = page;
        server->respond(route, response);
    }

    RunResult capture(SingleFileCaptureService &service, const std::string &route)
    {
        SingleFileCaptureService::RunOptions options;
        options.urlString = server->url(QString::fromStdString(route)).toString();
        options.dynamicContentWaitTime = 1;
        const auto result = awaitTask(service.capturePageContent(options, nullptr, nullptr), 150000);
        EXPECT_TRUE(result.has_value()) << "the run never ended";
        return result.value_or(RunResult(unexpected(SingleFileRunError::cancelled())));
    }

    static inline FixtureServer *server = nullptr;
    static inline FixtureServer *remote = nullptr;
    QStringList lines;
};

int countLines(const QStringList &lines, const QString &needle)
{
    return int(std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(needle); }));
}

TEST_F(UnreachableResourcesTest, PagesFullOfDeadHostsAreSavedByTheFullEngineWithoutWaitingOnEachResource)
{
    // Two origins that refuse every connection: the images, the lazy hints
    // and a stylesheet all point at them.
    const std::string refused = "http://127.0.0.1:" + std::to_string(FixtureServer::closedPort());
    const std::string alsoRefused = "http://127.0.0.1:" + std::to_string(FixtureServer::closedPort());
    servePage("/many.html", QStringLiteral("unreachable-images.html"), refused, 120, 0, alsoRefused);
    servePage("/lazy.html", QStringLiteral("lazy-hints.html"), refused, 0, 40);
    for (const std::string route : {"/many.html", "/lazy.html"}) {
        SCOPED_TRACE(route);
        lines.clear();
        SingleFileCaptureService service;
        const RunResult result = capture(service, route);
        ASSERT_TRUE(result) << result.error().message().toStdString();
        // No watchdog ended the full engine, so there was no second run.
        EXPECT_EQ(countLines(lines, QStringLiteral("engine=full")), 1) << lines.join(u'\n').toStdString();
        EXPECT_EQ(countLines(lines, QStringLiteral("stalled")), 0);
        EXPECT_EQ(countLines(lines, QStringLiteral("timed out")), 0);
        // Each dead origin was tried once; every other fetch, in the engine
        // or in the lazy-image hydration, ended without asking it again.
        const int origins = route == "/many.html" ? 2 : 1;
        EXPECT_EQ(countLines(lines, QStringLiteral("Connection refused; page fetch")), origins) << lines.join(u'\n').toStdString();
        EXPECT_GT(countLines(lines, QStringLiteral("failed earlier in this capture")), 0);
        EXPECT_TRUE(result->html.contains(QStringLiteral("the one local picture")) || result->html.contains(QStringLiteral("kept")));
    }
}

TEST_F(UnreachableResourcesTest, SavedPagesMakeNoRequestWhenOpened)
{
    // The "remote" host is up but refuses every resource: whatever the saved
    // page still pointed at would reach it, and it counts.
    const std::string origin = remote->origin().toStdString();
    servePage("/o-many.html", QStringLiteral("unreachable-images.html"), origin, 12, 0);
    servePage("/o-lazy.html", QStringLiteral("lazy-hints.html"), origin, 0, 6);
    servePage("/o-beacons.html", QStringLiteral("beacons.html"), origin);
    servePage("/o-tags.html", QStringLiteral("tag-manager.html"), origin);
    for (const std::string route : {"/o-many.html", "/o-lazy.html", "/o-beacons.html", "/o-tags.html"}) {
        SCOPED_TRACE(route);
        SingleFileCaptureService service;
        const RunResult result = capture(service, route);
        ASSERT_TRUE(result) << result.error().message().toStdString();
        EXPECT_EQ(liveReferences(result->html), QStringList{}) << result->html.toStdString();
        EXPECT_FALSE(result->html.contains(QStringLiteral("GTM-TEST"))) << "the tracking frame is left out";

        TempFolder folder;
        writeTestFile(folder.filePath(QStringLiteral("snapshot.html")), result->html.toUtf8());
        for (const auto &image : result->images)
            { QDir().mkpath(folder.filePath(result->imagesFolderName.value_or(QString()))); writeTestFile(folder.filePath(result->imagesFolderName.value_or(QString()) + u'/' + image.filename), image.data); }
        server->clearRequests();
        remote->clearRequests();
        OffscreenPage page(livePage());
        const auto opened = awaitTask(page.navigate(QUrl::fromLocalFile(folder.filePath(QStringLiteral("snapshot.html")))));
        ASSERT_TRUE(opened && *opened);
        // Every image the page shows is decoded from what was saved beside it.
        const auto shown = awaitTask(page.evaluate(QStringLiteral(
            "Array.from(document.images).filter(i => i.complete && i.naturalWidth > 0).length")));
        ASSERT_TRUE(shown && *shown);
        EXPECT_GE(shown->value().toInt(), route == "/o-tags.html" ? 0 : 1);
        EXPECT_EQ(server->requests().size(), 0u);
        EXPECT_EQ(remote->requests().size(), 0u);
    }
}

TEST_F(UnreachableResourcesTest, TitlesAreStoredDecoded)
{
    servePage("/title.html", QStringLiteral("title-references.html"), remote->origin().toStdString());
    SingleFileCaptureService service;
    const auto captured = awaitTask(service.capture(server->url(QStringLiteral("/title.html")), CaptureOptions{}, nullptr), 150000);
    ASSERT_TRUE(captured && *captured);
    ASSERT_TRUE((*captured)->metadata && (*captured)->metadata->title);
    EXPECT_EQ(*(*captured)->metadata->title, QStringLiteral("Fish & Chips: the harbour's best \u2014 a review <2026>"));
}

TEST(UnreachableHostMemory, AHostThatFailedOnceIsNotAskedAgainInTheSameCapture)
{
    FixtureServer silent;
    FixtureServer::Response late;
    late.delayMs = 3000; // longer than the fetch waits: the host never answers in time
    silent.respond("/a.png", late);
    silent.respond("/b.png", late);
    const QString refusedOrigin = QStringLiteral("http://127.0.0.1:%1").arg(FixtureServer::closedPort());

    auto hosts = std::make_shared<UnreachableHosts>();
    QNetworkAccessManager network;
    const auto fetch = [&](const QUrl &url) {
        CaptureResourceFetch::Request request;
        request.url = url;
        request.pageURL = QUrl(QStringLiteral("http://127.0.0.1/page.html"));
        request.timeoutMs = 400;
        request.hosts = hosts;
        return awaitTask(CaptureResourceFetch::get(&network, request), 20000);
    };
    struct Case {
        QUrl first;
        QUrl second;
        QString key;
    };
    const Case cases[] = {
        {QUrl(refusedOrigin + QStringLiteral("/a.png")), QUrl(refusedOrigin + QStringLiteral("/b.png")),
         UnreachableHosts::originKey(QUrl(refusedOrigin))},
        {silent.url(QStringLiteral("/a.png")), silent.url(QStringLiteral("/b.png")), UnreachableHosts::originKey(silent.url(QStringLiteral("/")))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first.toString().toStdString());
        const auto first = fetch(c.first);
        ASSERT_TRUE(first && !*first);
        EXPECT_EQ(first->error().unreachableKey, c.key);
        const auto second = fetch(c.second);
        ASSERT_TRUE(second && !*second);
        EXPECT_TRUE(second->error().message.contains(QStringLiteral("failed earlier in this capture"))) << second->error().message.toStdString();
    }
    EXPECT_EQ(silent.requestCount("/a.png"), 1);
    EXPECT_EQ(silent.requestCount("/b.png"), 0);
    // Only that port failed: the same machine's other servers are still asked.
    FixtureServer alive;
    alive.status("/ok.png", 200, "png");
    const auto other = fetch(alive.url(QStringLiteral("/ok.png")));
    ASSERT_TRUE(other && *other) << (other ? other->error().message.toStdString() : "");
    EXPECT_EQ((*other)->status, 200);

    // The lazy-image downloads end when every one has ended, failures
    // included, and ask a silent host once, not once per image.
    FixtureServer quiet;
    QStringList urls;
    for (int i = 0; i < 12; ++i) {
        const std::string path = "/lazy" + std::to_string(i) + ".jpg";
        quiet.respond(path, late);
        urls.append(quiet.url(QString::fromStdString(path)).toString());
    }
    LazyImageHydrator::Options options;
    options.maxConcurrent = 6; // six on their way at once: one of them tries the host, the rest wait for it
    options.timeoutMs = 400;
    options.unreachableHosts = std::make_shared<UnreachableHosts>();
    const auto downloads = awaitTask(LazyImageHydrator::downloadImagesNatively(&network, urls, quiet.url(QStringLiteral("/")), {}, options), 20000);
    ASSERT_TRUE(downloads) << "the hydration never ended";
    EXPECT_EQ(downloads->jobs, 12);
    EXPECT_TRUE(downloads->dataURIs.isEmpty());
    EXPECT_EQ(quiet.requests().size(), 1u);

    // A host that answers lets the ones that waited on its first answer go together.
    FixtureServer images;
    QStringList live;
    for (int i = 0; i < 6; ++i) {
        const std::string path = "/live" + std::to_string(i) + ".png";
        images.respond(path, FixtureServer::Response{200, pngOf(Qt::green), "image/png"});
        live.append(images.url(QString::fromStdString(path)).toString());
    }
    const auto fetched = awaitTask(LazyImageHydrator::downloadImagesNatively(&network, live, images.url(QStringLiteral("/")), {}, options), 20000);
    ASSERT_TRUE(fetched) << "the hydration never ended";
    EXPECT_EQ(fetched->dataURIs.size(), 6);
}

} // namespace
