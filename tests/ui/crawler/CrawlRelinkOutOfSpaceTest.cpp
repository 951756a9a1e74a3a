// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawler window's outcome of a crawl whose relink ran out of disk (its
// folder a small tmpfs that fills the moment the links are rewritten): it
// names the pages that still link to the web, with Retry; once space is
// given back, Retry ends the crawl whole and the notice goes.
#include "Pellorin/crawler/CrawlJournal.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/ui/crawler/CrawlProgressView.h"

#include "CrawlLibrarySupport.h"
#include "CrawlOutOfSpace.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "TestHelpers.h"
#include "TestMounts.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/statvfs.h>

namespace {

using Case = CrawlPhase::Case;

using namespace CrawlOutOfSpace;

} // namespace

TEST(CrawlRelinkOutOfSpaceView, NamesThePagesThatStillLinkToTheWebWithARetryThatEndsIt)
{
    FixtureServer server;
    server.respond("/", FixtureServer::Response { 200, bigPage("Home", { "/a.html", "/b.html", "/c.html" }) });
    for (const char *path : { "/a.html", "/b.html", "/c.html" })
        server.respond(path, FixtureServer::Response { 200, bigPage(path, { "/", "/a.html" }) });

    CrawlTestLibrary library;
    // The crawl's folder goes on a drive of its own, small enough to fill.
    const QString inbox = library.archiv(u"Inbox"_qs);
    SmallDrive drive(inbox, 16 * 1024 * 1024);
    if (!drive.mounted())
        GTEST_SKIP() << "this run may not mount a tmpfs";

    CrawlSessionController controller { CrawlServices { nullptr, library.services() } };
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(5000));
    CrawlProgressView view(controller);
    QObject appState;
    CrawlConfiguration config;
    config.startURL = server.url(u"/"_qs);
    config.depth = 1;
    config.maxPages = 20;
    config.politenessDelayMs = 0;
    config.crawlFolderName = u"Tides"_qs;
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
    ASSERT_EQ(controller.phase().phase, Case::reviewing) << controller.phase().message.toStdString();
    ASSERT_EQ(controller.discoveredPages().size(), 4);

    // The drive fills as the links are about to be rewritten: what is left
    // holds the crawl's small records, not one rewritten page.
    const QString filler = inbox + u"/filler"_qs;
    bool filled = false;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &controller, [&] {
        if (!filled && controller.phase().phase == Case::rewritingLinks)
            filled = fill(filler, 48 * 1024);
    });
    controller.startDownload();
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 60000));
    ASSERT_TRUE(filled);
    EXPECT_EQ(controller.stats().downloaded, 4);

    const QString crawlFolder = inbox + u"/Tides"_qs;
    auto manifest = CrawlManifest::read(crawlFolder);
    ASSERT_TRUE(manifest) << manifest.error().toStdString();
    ASSERT_EQ(manifest->pages.size(), 4);
    EXPECT_FALSE(manifest->finishedAt.has_value());
    auto journal = CrawlJournal::read(crawlFolder);
    ASSERT_TRUE(journal);
    ASSERT_TRUE(journal->has_value());
    EXPECT_EQ((*journal)->phase, CrawlJournal::Phase::relinking);
    const qsizetype unlinked = controller.stats().unlinkedPages.size();
    EXPECT_EQ(unlinked, 4);
    EXPECT_FALSE(linksLocally(crawlFolder, *manifest));

    // The outcome names them, with Retry.
    auto *toggle = view.findChild<QToolButton *>(u"crawlUnlinkedToggle"_qs);
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isVisibleTo(&view));
    EXPECT_EQ(toggle->text(), QStringLiteral("%1 pages still link to the web").arg(unlinked));
    auto *retry = view.findChild<QPushButton *>(u"crawlRetryRelink"_qs);
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->isVisibleTo(&view));
    // The pages are kept whole as they were saved.
    for (const CrawlPageRecord &page : manifest->pages) {
        QFile file(crawlFolder + u'/' + page.itemDirName + u"/snapshot.html"_qs);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("Tide table line 1499")) << page.itemDirName.toStdString();
    }

    // Space given back.
    ASSERT_TRUE(QFile::remove(filler));
    retry->click();
    ASSERT_TRUE(waitUntil([&] { return !controller.isBusy(); }, 30000));
    EXPECT_TRUE(controller.stats().unlinkedPages.isEmpty());
    EXPECT_FALSE(toggle->isVisibleTo(&view));
    manifest = CrawlManifest::read(crawlFolder);
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(manifest->finishedAt.has_value());
    journal = CrawlJournal::read(crawlFolder);
    ASSERT_TRUE(journal);
    EXPECT_FALSE(journal->has_value());
    EXPECT_TRUE(linksLocally(crawlFolder, *manifest));
    // Each page's records, on disk and in the store, say what it now holds.
    EXPECT_EQ(recordsUnlikeFiles(crawlFolder, &library.context()), QStringList());
}
