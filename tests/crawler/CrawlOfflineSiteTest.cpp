// SPDX-License-Identifier: AGPL-3.0-or-later
// A whole static crawl of a site built here (stylesheets importing
// stylesheets with and without url(), fonts, SVG and images referenced from
// them, srcset and <picture>, style attributes, icons, redirects and a
// robots.txt), then every saved page opened from disk in headless Chromium
// with the network refused: nothing it asks for may fail, and no link may
// lead back to the server where the page it reaches was saved.
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "platform/html/HtmlDocument.h"
#include "platform/web/OffscreenPage.h"

#include "../web/AwaitTask.h"
#include "CrawlLibrarySupport.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const std::string png = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==")
                            .toStdString();

FixtureServer::Response typed(std::string body, std::string contentType)
{
    FixtureServer::Response response;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

std::string page(const std::string &title, const std::string &head, const std::string &body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + head + "</head><body>"
        + body + "</body></html>";
}

struct CheckSite {
    FixtureServer server;
    CheckSite()
    {
        server.respond("/robots.txt", typed("User-agent: *\nDisallow: /private/\n", "text/plain"));
        const std::string head = "<link rel=\"stylesheet\" href=\"css/main.css\">"
                                 "<link rel=\"icon\" href=\"/favicon.ico\">"
                                 "<link rel=\"preload\" as=\"script\" href=\"/js/app.js\">"
                                 "<style>@import \"css/inline.css\"; .hero { background: url(img/hero.png) }</style>"
                                 "<script src=\"/js/app.js\"></script>";
        server.respond("/", typed(page("Home", head,
                                      "<h1 class=\"hero\">Home</h1>"
                                      "<img src=\"img/a.png\" srcset=\"img/a.png 1x, img/a2.png 2x, img/gone.png 3x\">"
                                      "<img src=\"img/b.png\" srcset=\"img/gone.png 2x\" sizes=\"10px\">"
                                      "<picture><source type=\"image/png\" srcset=\"img/p.png 1x, img/p2.png 2x\">"
                                      "<img src=\"img/a.png\"></picture>"
                                      "<div style=\"background-image: url('/img/bg.png')\">styled</div>"
                                      "<a href=\"/a.html\">A</a> <a href=\"/old\">Old address of B</a> "
                                      "<a href=\"/oldest\">Older address of B</a> <a href=\"/private/x.html\">Private</a>"),
                                 "text/html; charset=utf-8"));
        server.respond("/a.html", typed(page("A", "<link rel=\"stylesheet\" href=\"/css/main.css\">",
                                            "<p>A</p><a href=\"/b.html#part\">B</a> <a href=\"/old\">Old B</a> "
                                            "<a href=\"/\">Home</a>"),
                                      "text/html; charset=utf-8"));
        server.respond("/b.html", typed(page("B", "<link rel=\"stylesheet\" href=\"css/main.css\">",
                                            "<p id=\"part\">B</p><a href=\"/\">Home</a>"),
                                      "text/html; charset=utf-8"));
        server.respond("/private/x.html", typed(page("Private", "", "<p>kept out</p>"), "text/html; charset=utf-8"));
        server.redirect("/old", "/b.html", 301);
        server.redirect("/oldest", "/old", 302);

        const std::string css = "text/css";
        server.respond("/css/main.css",
            typed("@import url(\"base.css\");\n"
                  "@font-face { font-family: Check; src: url(../fonts/check.woff2) format(\"woff2\"); }\n"
                  "body { font-family: Check; background: url(\"../img/tile.svg\"); }\n",
                css));
        server.respond("/css/base.css", typed("@import 'deep/reset.css';\nh1 { border-image: url(../img/h1.png) }\n", css));
        // An import back up the chain: read once, and the crawl goes on.
        server.respond("/css/deep/reset.css",
            typed("@import \"../main.css\";\nhtml { background: url( '../../img/reset.png' ) }\n", css));
        server.respond("/css/inline.css", typed("p { background-image: url(../img/p-bg.png) }\n", css));
        server.respond("/fonts/check.woff2", typed("wOF2 not really a font", "font/woff2"));
        server.respond("/img/tile.svg",
            typed("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>",
                "image/svg+xml"));
        for (const char *image : { "/img/a.png", "/img/a2.png", "/img/b.png", "/img/p.png", "/img/p2.png", "/img/bg.png",
                 "/img/hero.png", "/img/h1.png", "/img/reset.png", "/img/p-bg.png", "/favicon.ico" })
            server.respond(image, typed(png, "image/png"));
        server.status("/img/gone.png", 404);
    }
};

bool waitUntilIdle(CrawlSessionController &controller)
{
    return waitUntil([&] { return !controller.isBusy(); }, 60000);
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What a saved page asks for when it is opened from disk: every request
// that went anywhere but to an existing local file failed.
QStringList failedRequestsOffline(const QString &snapshot)
{
    QStringList failed;
    OffscreenPage page(OffscreenPage::Options {});
    page.setRequestFilter([&](const QUrl &url) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return true;
        if (url.scheme() != u"data" && url.scheme() != u"about")
            failed.append(url.toString());
        return url.scheme() == u"data";
    });
    const auto offline = awaitTask(page.setOffline(true));
    EXPECT_TRUE(offline && *offline);
    const auto loaded = awaitTask(page.navigate(QUrl::fromLocalFile(snapshot)));
    EXPECT_TRUE(loaded && *loaded) << qPrintable(snapshot);
    // Images that show nothing, and fonts that were asked for: both only
    // after layout, which the load event does not wait for.
    const auto broken = awaitTask(page.evaluate(QStringLiteral(
        "document.fonts.ready.then(() => Array.from(document.images)"
        ".filter(i => !i.complete || i.naturalWidth === 0).map(i => i.currentSrc || i.src))")));
    EXPECT_TRUE(broken && *broken);
    if (broken && *broken) {
        for (const QJsonValue &source : (*broken)->toArray())
            failed.append(u"image shows nothing: "_qs + source.toString());
    }
    return failed;
}

} // namespace

TEST(CrawlOfflineSite, EverySavedPageOpensCompleteWithTheNetworkRefused)
{
    CheckSite site;
    CrawlTestLibrary library;
    CrawlSessionController controller { CrawlServices { nullptr, library.services() } };
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
    QObject appState;

    CrawlConfiguration config;
    config.startURL = site.server.url(u"/"_qs);
    config.depth = 2;
    config.maxPages = 20;
    config.politenessDelayMs = 0;
    config.maxParallelDownloads = 4;
    config.respectRobotsTxt = true;
    config.crawlFolderName = u"Check"_qs;
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntilIdle(controller));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::reviewing) << qPrintable(controller.phase().message);
    controller.selectAll();
    controller.startDownload();
    ASSERT_TRUE(waitUntilIdle(controller));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::finished) << qPrintable(controller.phase().message);
    EXPECT_EQ(site.server.requestCount("/private/x.html"), 0);

    const QString folder = library.archiv(u"Inbox/Check"_qs);
    auto manifest = CrawlManifest::read(folder);
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->pages.size(), 3);
    // Each stylesheet of the chain read once, however many pages share it.
    for (const char *sheet : { "/css/main.css", "/css/base.css", "/css/deep/reset.css", "/css/inline.css" })
        EXPECT_EQ(site.server.requestCount(sheet), 1) << sheet;

    // Assets the pages share lie in each page's assets folder, as one file
    // on disk.
    QHash<QString, QSet<ino_t>> inodes;
    int assetFiles = 0;
    for (QDirIterator it(folder, { u"*"_qs }, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).dir().dirName() != u"assets")
            continue;
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        inodes[QFileInfo(path).fileName()].insert(status.st_ino);
        ++assetFiles;
    }
    EXPECT_GT(assetFiles, inodes.size());
    for (auto it = inodes.cbegin(); it != inodes.cend(); ++it)
        EXPECT_EQ(it->size(), 1) << qPrintable(it.key());

    const QString origin = site.server.origin();
    // crawl.json says what was used: plain http, the depth chosen.
    EXPECT_EQ(manifest->configuration.depth, 2);
    for (const CrawlPageRecord &record : manifest->pages) {
        SCOPED_TRACE(record.url.toStdString());
        EXPECT_TRUE(record.url.startsWith(origin + u'/'));
        const QString snapshot = folder + u'/' + record.itemDirName + u"/snapshot.html"_qs;
        const QString html = readFile(snapshot);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_EQ(failedRequestsOffline(snapshot), QStringList());

        auto document = HtmlDocument::parse(html, QUrl::fromLocalFile(snapshot));
        ASSERT_TRUE(document);
        // Only the page robots.txt kept out is still reached on the server.
        for (HtmlNode *anchor : document->select(u"a[href]"_qs)) {
            const QString href = anchor->attributeValue(u"href"_qs);
            if (href.startsWith(origin)) {
                EXPECT_EQ(href, origin + u"/private/x.html"_qs);
            }
        }
        // Every srcset candidate left names a saved file.
        for (HtmlNode *element : document->select(u"img[srcset], source[srcset]"_qs)) {
            for (const auto &candidate : HTMLLinkExtractor::parseSrcset(element->attributeValue(u"srcset"_qs)))
                EXPECT_TRUE(QFileInfo(QFileInfo(snapshot).dir().filePath(candidate.url)).isFile()) << qPrintable(candidate.url);
        }
    }
}

namespace {

// Pages that try every way to run script or leave by themselves once saved.
// Each payload asks the logger for a path of its own and marks the page.
struct HostileSite {
    FixtureServer server;
    FixtureServer logger;

    std::string payload(const std::string &name) const
    {
        return "new Image().src='" + logger.origin().toStdString() + "/" + name
            + "';try{top.document.documentElement.setAttribute('data-ran','" + name + "')}catch(e){}";
    }

    HostileSite()
    {
        const std::string hit = logger.origin().toStdString();
        // Read in one pass over its bytes.
        server.respond("/", typed(page("Streamed", "",
                                      "<img src=\"/none.png\" onerror=\"" + payload("onerror") + "\">"
                                      "<div onmouseover=\"" + payload("onmouseover") + "\">hover</div>"
                                      "<iframe srcdoc=\"&lt;script&gt;" + payload("srcdoc") + "&lt;/script&gt;\"></iframe>"
                                      "<a class=\"js\" href=\"javascript:" + payload("link") + "\">j</a>"
                                      "<a class=\"js\" href=\" java&#x09;script:" + payload("encoded") + "\">e</a>"
                                      "<svg><a class=\"js\" href=\"javascript:" + payload("svg") + "\"><text>s</text></a>"
                                      "<animate attributeName=\"href\" values=\"#;javascript:" + payload("animate")
                                      + "\"/></svg>"
                                      "<a href=\"/tree.html\">tree</a> <a href=\"/moved.html\">moved</a>"),
                                 "text/html; charset=utf-8"));
        // A noscript sends the page to the tree.
        server.respond("/tree.html", typed(page("Tree", "<meta http-equiv=\"refresh\" content=\"0; url=" + hit + "/refresh-tree\">",
                                              "<body onload=\"" + payload("onload") + "\">"
                                              "<noscript><!-- </noscript><script>" + payload("noscript-comment")
                                              + "</script> --></noscript>"
                                              "<noscript><p title=\"</noscript><img src=/none.png onerror=" + payload("noscript-title")
                                              + ">\"></p></noscript>"
                                              "<iframe src=\"data:text/html,<script>" + payload("data-frame") + "</script>\"></iframe>"
                                              "<form action=\"javascript:" + payload("form") + "\"><button class=\"js\">f</button></form>"),
                                         "text/html; charset=utf-8"));
        server.respond("/moved.html", typed(page("Moved", "<meta http-equiv=\"Refresh\" content=\"0;URL='" + hit + "/refresh'\">",
                                                 "<p>moved</p>"),
                                            "text/html; charset=utf-8"));
        server.status("/none.png", 404);
    }
};

struct PageRun {
    QStringList loggerRequests;
    QString ran;
};

// Opens `file` in headless Chromium with scripts on, lets its handlers fire,
// clicks what is marked as a script link, and tells what reached the logger.
PageRun openAndPoke(const QString &file, const HostileSite &site)
{
    PageRun run;
    const QString logger = site.logger.origin();
    // Scripts on and the network there, as a browser opening the exported
    // folder would have them: only the rewrite may keep a payload quiet.
    OffscreenPage page(livePage());
    page.setRequestFilter([&](const QUrl &url) {
        if (url.toString().startsWith(logger))
            run.loggerRequests.append(url.path());
        return true;
    });
    const auto loaded = awaitTask(page.navigate(QUrl::fromLocalFile(file)));
    EXPECT_TRUE(loaded && *loaded) << qPrintable(file);
    const auto poked = awaitTask(page.evaluate(QStringLiteral(
        "document.querySelectorAll('img').forEach(i => i.dispatchEvent(new Event('error')));"
        "document.querySelectorAll('[onmouseover], div').forEach(d => d.dispatchEvent(new MouseEvent('mouseover')));"
        "document.querySelectorAll('.js').forEach(a => a.dispatchEvent(new MouseEvent('click', {bubbles: true})));"
        "new Promise(r => setTimeout(() => requestAnimationFrame(() => setTimeout(r, 0)), 0))"
        ".then(() => document.documentElement.getAttribute('data-ran') || '')")));
    if (poked && *poked)
        run.ran = (*poked)->toString();
    for (const auto &request : site.logger.requests())
        run.loggerRequests.append(QString::fromStdString(request.path));
    return run;
}

} // namespace

// A crawled copy opened as a file in a browser with scripts on runs nothing
// of the page and goes nowhere by itself, whichever way the crawl read it.
TEST(CrawlOfflineSite, SavedPagesRunNoScriptAndLeaveByThemselvesNowhere)
{
    HostileSite site;
    CrawlTestLibrary library;
    CrawlSessionController controller { CrawlServices { nullptr, library.services() } };
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
    QObject appState;
    CrawlConfiguration config;
    config.startURL = site.server.url(u"/"_qs);
    config.depth = 1;
    config.maxPages = 10;
    config.politenessDelayMs = 0;
    config.respectRobotsTxt = false;
    config.crawlFolderName = u"Hostile"_qs;
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntilIdle(controller));
    controller.selectAll();
    controller.startDownload();
    ASSERT_TRUE(waitUntilIdle(controller));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::finished) << qPrintable(controller.phase().message);
    // The crawl itself asks the logger nothing: payloads are not links.
    EXPECT_TRUE(site.logger.requests().empty());

    const QString folder = library.archiv(u"Inbox/Hostile"_qs);
    auto manifest = CrawlManifest::read(folder);
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->pages.size(), 3);

    for (const CrawlPageRecord &record : manifest->pages) {
        SCOPED_TRACE(record.url.toStdString());
        site.logger.clearRequests();
        const QString snapshot = folder + u'/' + record.itemDirName + u"/snapshot.html"_qs;
        const PageRun run = openAndPoke(snapshot, site);
        EXPECT_EQ(run.ran, QString());
        EXPECT_EQ(run.loggerRequests, QStringList());
        const QString html = readFile(snapshot);
        for (const char *gone : { "onerror", "onload", "onmouseover", "srcdoc", "javascript:", "noscript", "http-equiv" })
            EXPECT_FALSE(html.contains(QLatin1String(gone), Qt::CaseInsensitive)) << gone << "\n" << qPrintable(html);
    }

    // The pages as served do run their payloads in this harness (last, so
    // that their late requests meet no other page).
    QTemporaryDir served;
    ASSERT_TRUE(served.isValid());
    for (const char *path : { "/", "/tree.html" }) {
        const QString original = served.filePath(QString::number(qHash(QByteArray(path))) + u".html"_qs);
        QFile file(original);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        site.logger.clearRequests();
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(site.server.url(QString::fromLatin1(path))));
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, 10000));
        file.write(reply->readAll());
        file.close();
        reply->deleteLater();
        const PageRun run = openAndPoke(original, site);
        EXPECT_FALSE(run.ran.isEmpty() && run.loggerRequests.isEmpty()) << path;
    }
}
