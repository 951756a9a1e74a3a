// SPDX-License-Identifier: AGPL-3.0-or-later
// A crawl killed in its download, at the start of its relink, in the middle
// of it and between the pages' new texts and their meta.json, then finished
// the way the program's start finishes it: every saved page links only to
// saved pages or to the addresses of pages not saved, crawl.json names every
// page folder, and every page's meta.json (and stored row) describes its
// file as it is. The crawl runs in a child
// process (this program again), stopped at a named point and killed there.
#include "Pellorin/crawler/CrawlJournal.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlPageAdder.h"
#include "Pellorin/crawler/CrawlRecovery.h"
#include "Pellorin/crawler/CrawlSessionController.h"

#include "CrawlLibrarySupport.h"
#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int sitePages = 300;

// Page i links home and to the two after it.
std::string sitePage(int i)
{
    std::string html = "<!DOCTYPE html><html><head><title>Page " + std::to_string(i) + "</title></head><body>";
    html += "<a href=\"/\">home</a> ";
    for (int next : { i + 1, i + 2 }) {
        if (next < sitePages)
            html += "<a href=\"/p" + std::to_string(next) + ".html\">next</a> ";
    }
    return html + "</body></html>";
}

void serveSite(FixtureServer &server)
{
    std::string home = "<!DOCTYPE html><html><head><title>Home</title></head><body>";
    for (int i = 0; i < sitePages; ++i)
        home += "<a href=\"/p" + std::to_string(i) + ".html\">" + std::to_string(i) + "</a> ";
    server.respond("/", CrawlTestSupport::response(home + "</body></html>"));
    for (int i = 0; i < sitePages; ++i)
        server.respond("/p" + std::to_string(i) + ".html", CrawlTestSupport::response(sitePage(i)));
}

bool waitWhile(CrawlSessionController &controller, const std::function<bool()> &busy)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &loop, [&] {
        if (!busy())
            loop.quit();
    });
    deadline.start(60000);
    if (busy())
        loop.exec();
    return !busy();
}

QStringList pageFolders(const QString &crawlFolder)
{
    QStringList folders;
    for (const QFileInfo &entry : QDir(crawlFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFileInfo::exists(entry.filePath() + QStringLiteral("/snapshot.html")))
            folders << entry.fileName();
    }
    return folders;
}

// Every file below the crawl folder with its bytes.
QHash<QString, QByteArray> folderContents(const QString &crawlFolder)
{
    QHash<QString, QByteArray> contents;
    QDirIterator it(crawlFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        contents.insert(QDir(crawlFolder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return contents;
}

} // namespace

// The child's part: a whole crawl of the site into the library it is given,
// run only when the parent starts it.
TEST(CrawlKillChild, CrawlsTheSiteIntoTheLibraryItIsGiven)
{
    const QString root = qEnvironmentVariable("PELLORIN_TEST_CRAWL_LIBRARY");
    if (root.isEmpty())
        GTEST_SKIP() << "run by CrawlKilled only";
    CrawlTestLibrary library(root);
    CrawlSessionController controller { CrawlServices { nullptr, library.services() } };
    controller.setEngineSessionOptions(CrawlTestSupport::fastOptions(10000));
    QObject appState;
    CrawlConfiguration config;
    config.startURL = QUrl(qEnvironmentVariable("PELLORIN_TEST_CRAWL_START"));
    config.depth = 1;
    config.maxPages = sitePages + 1;
    config.politenessDelayMs = 0;
    config.maxParallelDownloads = 4;
    config.crawlFolderName = QStringLiteral("Site");
    controller.startScan(config, library.context(), &appState);
    ASSERT_TRUE(waitWhile(controller, [&] { return controller.isBusy(); }));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::reviewing);
    controller.selectAll();
    controller.startDownload();
    ASSERT_TRUE(waitWhile(controller, [&] { return controller.isBusy(); }));
    ASSERT_EQ(controller.phase().phase, CrawlPhase::Case::finished);
}

TEST(CrawlKilled, ACrawlKilledInItsDownloadOrRelinkIsFinishedWholeAtTheNextStart)
{
    FixtureServer server;
    serveSite(server);
    struct Kill {
        const char *point;
        bool downloadWhole; // every page was saved before the kill
    };
    const QList<Kill> kills {
        { "crawl-page-recorded#60", false },
        { "crawl-relink-started", true },
        { "crawl-relink-batch-moved", true },
        { "crawl-relink-pages-moved", true },
    };
    TempFolder homes;
    int n = 0;
    for (const Kill &kill : kills) {
        SCOPED_TRACE(kill.point);
        const QString root = homes.filePath(QString::number(++n));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PELLORIN_TEST_CRAWL_LIBRARY"), root);
        environment.insert(QStringLiteral("PELLORIN_TEST_CRAWL_START"), server.url(QStringLiteral("/")).toString());
        environment.insert(QStringLiteral("PELLORIN_PAUSE_AT"), QString::fromLatin1(kill.point));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        QObject::connect(&child, &QProcess::readyRead, &child, [&] { output += child.readAll(); });
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=CrawlKillChild.CrawlsTheSiteIntoTheLibraryItIsGiven") });
        ASSERT_TRUE(child.waitForStarted());
        const bool paused
            = waitUntil([&] { return output.contains("paused at") || child.state() == QProcess::NotRunning; }, 90000);
        const QString crawlFolder = root + QStringLiteral("/Archiv/Inbox/Site");
        // While the child lives, its crawl is running, not cut short: a
        // start of another program on the same library leaves every file
        // of it as it is.
        if (paused && child.state() != QProcess::NotRunning) {
            const QHash<QString, QByteArray> live = folderContents(crawlFolder);
            EXPECT_FALSE(live.isEmpty());
            EXPECT_TRUE(CrawlRecovery::finishInterruptedCrawls(root).isEmpty());
            EXPECT_TRUE(folderContents(crawlFolder) == live) << "the running crawl's files were changed";
            EXPECT_FALSE(CrawlRecovery::isInterrupted(crawlFolder));
        }
        if (child.state() != QProcess::NotRunning)
            ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        ASSERT_TRUE(paused) << output.constData();
        ASSERT_TRUE(output.contains("paused at " + QByteArray(kill.point).split('#').first())) << output.constData();

        auto before = CrawlJournal::read(crawlFolder);
        ASSERT_TRUE(before && *before) << "the crawl left no state of how far it got";
        // Killed between the two: pages relinked, their records not yet.
        if (QByteArray(kill.point) == "crawl-relink-pages-moved")
            EXPECT_FALSE(recordsUnlikeFiles(crawlFolder).isEmpty());

        testing::internal::CaptureStdout();
        const QList<CrawlRecovery::Outcome> outcomes = CrawlRecovery::finishInterruptedCrawls(root);
        const std::string said = testing::internal::GetCapturedStdout();
        ASSERT_EQ(outcomes.size(), 1);
        EXPECT_TRUE(outcomes.first().finished()) << outcomes.first().error.toStdString();
        EXPECT_NE(said.find("was cut short"), std::string::npos) << said;

        auto manifest = CrawlManifest::read(crawlFolder);
        ASSERT_TRUE(manifest) << manifest.error().toStdString();
        EXPECT_TRUE(manifest->finishedAt);
        QStringList named;
        QHash<QString, QString> folderOfPath;
        for (const CrawlPageRecord &page : manifest->pages) {
            named << page.itemDirName;
            folderOfPath.insert(QUrl(page.url).path(), page.itemDirName);
        }
        named.sort();
        const QStringList onDisk = pageFolders(crawlFolder);
        EXPECT_EQ(named, onDisk);
        if (kill.downloadWhole) {
            EXPECT_EQ(onDisk.size(), sitePages + 1);
            EXPECT_FALSE(QFile::exists(CrawlJournal::filePath(crawlFolder)));
        } else {
            EXPECT_LT(onDisk.size(), sitePages + 1);
            EXPECT_TRUE(CrawlRecovery::isInterrupted(crawlFolder));
        }

        // Every link of every saved page: to a saved page's copy, or to the
        // server's address of a page that was not saved.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        const QString origin = server.origin();
        int local = 0;
        for (const QString &folder : onDisk) {
            QFile file(crawlFolder + u'/' + folder + QStringLiteral("/snapshot.html"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            for (auto match = href.globalMatch(html); match.hasNext();) {
                const QString link = match.next().captured(1);
                if (link.startsWith(QStringLiteral("../"))) {
                    const QString target = link.mid(3).section(u'/', 0, 0);
                    EXPECT_TRUE(onDisk.contains(QUrl::fromPercentEncoding(target.toUtf8()))) << link.toStdString();
                    ++local;
                } else if (link.startsWith(u'#')) {
                    continue;
                } else {
                    ASSERT_TRUE(link.startsWith(origin)) << folder.toStdString() << ": " << link.toStdString();
                    const QString path = QUrl(link).path();
                    EXPECT_FALSE(folderOfPath.contains(path))
                        << folder.toStdString() << " links to the web for a saved page: " << link.toStdString();
                }
            }
        }
        EXPECT_GT(local, 0);

        // The records say what the files hold, the stored rows too once
        // the start hands them the recovery's records (a download cut short
        // has pages the store never saw: the start adopts those).
        EXPECT_EQ(recordsUnlikeFiles(crawlFolder), QStringList());
        if (kill.downloadWhole) {
            EXPECT_GT(outcomes.first().recorded, 0);
            CrawlTestLibrary library(root);
            EXPECT_EQ(outcomes.first().records.size(), onDisk.size());
            // Saved by the download, before the relink.
            EXPECT_FALSE(recordsUnlikeFiles(crawlFolder, &library.context()).isEmpty());
            SearchIndexSupport::apply(CrawlPageAdder::refreshStoredRecords(outcomes.first().records, library.context()),
                library.searchIndex);
            EXPECT_EQ(recordsUnlikeFiles(crawlFolder, &library.context()), QStringList());
        }

        // A second start finds nothing more to do.
        EXPECT_TRUE(CrawlRecovery::finishInterruptedCrawls(root).isEmpty());
    }
}
