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
    server.respond("/", response(page("Home", {"/a.html", "/b.html"})));
    server.respond("/a.html", response(page("Page A", {"/"})));
    server.respond("/b.html", response(page("Page B", {"/"})));

    CrawlTestLibrary library;
    CrawlSessionController controller{CrawlServices{nullptr, library.services()}};
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
    QObject appState;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1;
    config.maxPages = 20;
    config.politenessDelayMs = 0;
    config.maxParallelDownloads = 1;
    config.crawlFolderName = u"Site"_qs;
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
    controller.startDownload();
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
    ASSERT_TRUE(controller.sessionID());

    auto environment = std::make_shared<ExportEnvironment>();
    environment->layout = &library.layout;
    CrawlExportService service(environment);
    TempFolder outputs;
    const QString destination = outputs.filePath(u"site.warc"_qs);
    auto dialogs = std::make_shared<AnswersWith>(destination);
    CrawlExportCoordinator coordinator(service, dialogs);
    bool ended = false;
    [](CrawlExportCoordinator &coordinator, QString session, ModelContext *context, bool &ended) -> QCoro::Task<> {
        co_await coordinator.exportCrawl(CrawlExportFormat::warc, session, u"Site"_qs, context);
        ended = true;
    }(coordinator, *controller.sessionID(), &library.context(), ended);
    ASSERT_TRUE(waitUntil([&] { return ended; }, 30000));

    EXPECT_TRUE(dialogs->failures.isEmpty()) << qPrintable(dialogs->failures.join(u'\n'));
    EXPECT_TRUE(dialogs->shown);
    EXPECT_TRUE(service.failedTitles().isEmpty());
    EXPECT_EQ(service.totalPages(), 3);
    QStringList targets;
    for (const WarcRecord &record : parseWarc(readTestFile(destination))) {
        if (record.headers.value("WARC-Type") == "response" && splitHttp(record.block).first.contains("text/html"))
            targets << QString::fromUtf8(record.headers.value("WARC-Target-URI"));
    }
    ASSERT_EQ(targets.size(), 3) << qPrintable(targets.join(u' '));
    EXPECT_EQ(targets.first(), server.url(u"/"_qs).toString());
    EXPECT_TRUE(targets.contains(server.url(u"/a.html"_qs).toString()));
    EXPECT_TRUE(targets.contains(server.url(u"/b.html"_qs).toString()));
}

} // namespace
