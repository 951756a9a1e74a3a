// SPDX-License-Identifier: AGPL-3.0-or-later
// A small site served on 127.0.0.1, crawled with the static engine into a
// temporary library, then exported whole as one WARC through the coordinator.
#include "CrawlLibrarySupport.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "TestHelpers.h"
#include "WarcReader.h"

#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/export/CrawlExportCoordinator.h"
#include "Pellorin/export/CrawlExportService.h"
#include "Pellorin/export/ExportEnvironment.h"

#include <QFileInfo>

#include <QHash>

#include <gtest/gtest.h>

namespace {

using CrawlTestSupport::response;

std::string page(const std::string &title, const std::vector<std::string> &links)
{
    std::string html = "<!DOCTYPE html><html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>";
    for (const auto &link : links)
        html += "<a href=\"" + link + "\">" + link + "</a> ";
    return html + "</body></html>";
}

// Its answers are ready at once, so the coordinator has nothing to wait for. `shown` stays true
// until closeProgress() is called, which lets a test see whether the progress view was left open.
class AnswersWith : public CrawlExportDialogs
{
public:
    explicit AnswersWith(QString path) : m_path(std::move(path)) {}
    QCoro::Task<bool> confirmLargePDFExport(QString) override { co_return true; }
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest) override
    {
        co_return std::optional<QString>(m_path);
    }
    void showProgress(CrawlExportService &, CrawlExportFormat, std::function<void()>) override { shown = true; }
    void closeProgress() override { shown = false; }
    void showExportFailed(QString message) override { failures << message; }
    bool shown = false;
    QStringList failures;

private:
    QString m_path;
};

TEST(CrawlExportSite, ACrawledSiteExportsWholeLandingPageFirst)
{
    FixtureServer server;
    server.respond("/", response("<link rel=\"stylesheet\" href=\"/static/site.css\">" + page("Home", {"/a.html", "/b.html"})));
    // Resolved against /static/site.css, ../img/bg.png is /img/bg.png. No page names the image, so
    // the crawl can find it only by reading the sheet.
    server.respond("/static/site.css", response("body { background: url(../img/bg.png) }", "text/css"));
    server.respond("/img/bg.png", response("PNG", "image/png"));
    // Both pages link back to the landing page, which must not be counted again: the export below
    // expects three pages.
    server.respond("/a.html", response(page("Page A", {"/"})));
    server.respond("/b.html", response(page("Page B", {"/"})));

    CrawlTestLibrary library;
    CrawlSessionController controller{CrawlServices{nullptr, library.services()}};
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
    QObject appState;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1;
    // Well above the site's three pages, so the limit does not decide what is saved.
    config.maxPages = 20;
    config.politenessDelayMs = 0;
    config.maxParallelDownloads = 1;
    config.crawlFolderName = u"Site"_qs;
    controller.startScan(config, library.context(), &appState);
    // Scan and download are separate phases, and the controller has to be idle before the next one
    // starts.
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
    controller.startDownload();
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
    ASSERT_TRUE(controller.sessionID());

    auto environment = std::make_shared<ExportEnvironment>();
    // A plain pointer into the library, which is declared earlier and so outlives the environment
    // and the service.
    environment->layout = &library.layout;
    CrawlExportService service(environment);
    TempFolder outputs;
    const QString destination = outputs.filePath(u"site.warc"_qs);
    auto dialogs = std::make_shared<AnswersWith>(destination);
    CrawlExportCoordinator coordinator(service, dialogs);
    bool ended = false;
    // The lambda object is gone after this statement while the coroutine may still be suspended.
    // Everything is therefore passed as a parameter, which the coroutine's frame keeps, and
    // nothing is captured. The referenced objects live on because the test waits for `ended`.
    [](CrawlExportCoordinator &coordinator, QString session, ModelContext *context, bool &ended) -> QCoro::Task<> {
        co_await coordinator.exportCrawl(CrawlExportFormat::warc, session, u"Site"_qs, context);
        ended = true;
    }(coordinator, *controller.sessionID(), &library.context(), ended);
    ASSERT_TRUE(waitUntil([&] { return ended; }, 30000));

    EXPECT_TRUE(dialogs->failures.isEmpty()) << qPrintable(dialogs->failures.join(u'\n'));
    // Still open, since a successful export does not close the progress view.
    EXPECT_TRUE(dialogs->shown);
    EXPECT_TRUE(service.failedTitles().isEmpty());
    EXPECT_EQ(service.totalPages(), 3);
    QStringList targets;
    QHash<QString, QByteArray> bodies;
    for (const WarcRecord &record : parseWarc(readTestFile(destination))) {
        if (record.headers.value("WARC-Type") != "response")
            continue;
        const QString target = QString::fromUtf8(record.headers.value("WARC-Target-URI"));
        // A later record for the same address replaces the earlier one here.
        bodies.insert(target, splitHttp(record.block).second);
        // Only HTML responses are listed, in file order, so the first entry is the first page
        // written.
        if (splitHttp(record.block).first.contains("text/html"))
            targets << target;
    }
    // The stylesheet and the image it names are recorded under the addresses
    // they were downloaded from, and the page and the sheet point there.
    const QString sheet = server.url(u"/static/site.css"_qs).toString();
    const QString image = server.url(u"/img/bg.png"_qs).toString();
    EXPECT_EQ(bodies.value(sheet), "body { background: url(\"" + image.toUtf8() + "\") }");
    EXPECT_EQ(bodies.value(image), "PNG");
    EXPECT_TRUE(bodies.value(server.url(u"/"_qs).toString()).contains("href=\"" + sheet.toUtf8() + "\""));
    ASSERT_EQ(targets.size(), 3) << qPrintable(targets.join(u' '));
    // Only the landing page's place is checked; the other two may come in either order.
    EXPECT_EQ(targets.first(), server.url(u"/"_qs).toString());
    EXPECT_TRUE(targets.contains(server.url(u"/a.html"_qs).toString()));
    EXPECT_TRUE(targets.contains(server.url(u"/b.html"_qs).toString()));
}

} // namespace
