// SPDX-License-Identifier: AGPL-3.0-or-later
// Whole-crawl exports without a browser: the order of a crawl's pages, the
// progress and its estimate, the combined WARC file, the coordinator's flow
// through stand-in dialogs, and the selection's crawl targets.
#include "ExportTestSupport.h"
#include "WarcReader.h"

#include "Pellorin/app/SelectionExport.h"
#include "Pellorin/export/CrawlExportCoordinator.h"
#include "Pellorin/export/CrawlExportService.h"
#include "platform/core/NotificationCenter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Drives whole-crawl exports against small temporary libraries, from single calculations up to a
// menu command that reaches the coordinator. Pages are put in the store, fetched again by session
// in export order and handed to the service. The written archive is parsed to check its records,
// while progress and failed titles are read back from the service. Time is a plain variable of
// each library, so estimates and record dates come out exact.
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2024, 5, 1), QTime(hour, minute), QTimeZone::utc());
}

// A library whose items belong to crawls, with a service and a coordinator of its own.
struct CrawlLibrary : ExportLibrary {
    // Stores a page and settles its folder. With `saved` false the store row stays but the folder
    // is removed, which is how the tests make a single page fail to export.
    std::shared_ptr<Item> addPage(const QString &session, const QString &title, const QString &url,
                                  QDateTime captured, bool landing = false, bool saved = true)
    {
        auto item = addItem(title, url);
        item->setCrawlSessionID(session);
        item->setIsCrawlLandingPage(landing);
        item->setCapturedAt(captured);
        EXPECT_TRUE(container->mainContext().save());
        const QString folder = folderOf(*item);
        if (saved)
            writeTestFile(folder + QStringLiteral("/snapshot.html"), "<p>" + title.toUtf8() + "</p>");
        else
            QDir(folder).removeRecursively();
        return item;
    }
    // The session's pages in export order. A failed fetch is recorded as a test failure and gives
    // an empty list, so the caller never reads a missing value.
    CrawlExportService::Items pages(const QString &session)
    {
        auto pages = CrawlExportService::crawlPages(session, container->mainContext());
        EXPECT_TRUE(pages);
        return pages ? *pages : CrawlExportService::Items();
    }
    QStringList titles(const CrawlExportService::Items &items)
    {
        QStringList out;
        for (const auto &item : items)
            out << item->title();
        return out;
    }

    TempFolder scratch; // the combined file's temporary folder
    TempFolder outputs;
    QDateTime clock = at(12, 0);
    // Declared after `clock` and `scratch` because members are initialised in order and this one
    // uses the scratch path. The lambda reads `clock` when it is called, so assigning to `clock`
    // moves the service's time. It holds `this`, so a copy of the library would still follow the
    // first one's clock.
    CrawlExportService service{environment, [this] { return clock; }, scratch.path()};
};

// Runs a task without a value to its end in the event loop.
void runToEnd(QCoro::Task<> task)
{
    // runTask() hands back a task's value, so the task without one is wrapped in a task that
    // yields true. It is moved in as a parameter, which the coroutine's frame owns until the end.
    runTask([](QCoro::Task<> task) -> QCoro::Task<bool> {
        co_await std::move(task);
        co_return true;
    }(std::move(task)));
}

// Hidden files are listed too, since a temporary file may have a name that starts with a dot.
// Subfolders are not listed, and a folder that does not exist also gives an empty list.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The pages go in as 10:00, 9:00 and 9:30 and must come back as 9:00, 9:30 and 10:00. The 8:00
// page belongs to another session and would lead the list by time if the session were not
// respected.
TEST(CrawlExportOrder, LandingPagesFirstThenOldestCaptureKeepingStoreOrderOnTies)
{
    CrawlLibrary library;
    library.addPage(QStringLiteral("s1"), QStringLiteral("ten"), QStringLiteral("https://a.test/10"), at(10, 0));
    library.addPage(QStringLiteral("s1"), QStringLiteral("landing"), QStringLiteral("https://a.test/"), at(9, 0), true);
    library.addPage(QStringLiteral("s1"), QStringLiteral("half past"), QStringLiteral("https://a.test/930"), at(9, 30));
    library.addPage(QStringLiteral("other"), QStringLiteral("elsewhere"), QStringLiteral("https://b.test/"), at(8, 0));
    EXPECT_EQ(library.titles(library.pages(QStringLiteral("s1"))),
              (QStringList{QStringLiteral("landing"), QStringLiteral("half past"), QStringLiteral("ten")}));
    EXPECT_TRUE(library.pages(QStringLiteral("none")).isEmpty());

    // Equal in both keys: the store's order stands.
    CrawlLibrary ties;
    // The expected order comes from a plain fetch, not from the order of insertion, so the test
    // asks only that sorting leaves ties as the store returned them.
    QStringList stored;
    for (int i = 0; i < 6; ++i)
        ties.addPage(QStringLiteral("t"), QStringLiteral("p%1").arg(i), QStringLiteral("https://t.test/%1").arg(i), at(9, 0));
    auto fetched = ties.container->mainContext().fetch(FetchDescriptor<Item>{Item::Key::crawlSessionID == QStringLiteral("t")});
    ASSERT_TRUE(fetched);
    for (const auto &item : *fetched)
        stored << item->title();
    EXPECT_EQ(ties.titles(ties.pages(QStringLiteral("t"))), stored);
}

// The estimate is the average time per page so far times the pages left. It is withheld for the
// first two pages, dropped when the export finishes, and unchanged by the last page, which leaves
// nothing to multiply by.
TEST(CrawlExportProgress, EstimateFollowsTheClockFromTheThirdPageUntilTheLast)
{
    CrawlLibrary library;
    CrawlExportService &service = library.service;
    int changes = 0;
    QObject::connect(&service, &CrawlExportService::progressChanged, [&] { ++changes; });
    // A cancel flag left from before must not stop a new run, so beginExport() has to clear it.
    service.setCancelled(true);
    service.beginExport(10);
    EXPECT_FALSE(service.isCancelled());
    EXPECT_TRUE(service.isExporting());
    // Of ten pages, the third ends at 30 s: 30 / 3 * 7 = 70. The fourth and fifth both end at 40
    // s: 40 / 4 * 6 = 60, then 40 / 5 * 5 = 40, so the value falls even while the clock stands
    // still.
    const struct {
        int secondsAfterStart;
        std::optional<double> estimate;
    } steps[] = {
        {5, std::nullopt}, {20, std::nullopt}, {30, 70.0}, {40, 60.0}, {40, 40.0},
        {60, 40.0}, {70, 30.0}, {80, 20.0}, {90, 10.0}, {500, 10.0}, // the tenth page keeps the ninth's estimate
    };
    // The clock has not moved since beginExport(), so these offsets are also the elapsed time.
    const QDateTime start = library.clock;
    for (const auto &step : steps) {
        library.clock = start.addSecs(step.secondsAfterStart);
        service.recordPageProcessed();
        EXPECT_EQ(service.estimatedSecondsRemaining(), step.estimate) << service.pagesProcessed();
    }
    // Set after the last page to show that the finished run remembers it. The page count and the
    // failed titles also stay readable after finishExport().
    service.setCancelled(true);
    service.finishExport({QStringLiteral("x")});
    EXPECT_FALSE(service.isExporting());
    EXPECT_TRUE(service.wasCancelled());
    EXPECT_FALSE(service.estimatedSecondsRemaining());
    EXPECT_EQ(service.pagesProcessed(), 10);
    EXPECT_EQ(service.failedTitles(), QStringList{QStringLiteral("x")});
    // One signal from beginExport(), ten from the pages and one from finishExport(). The two
    // setCancelled() calls add none.
    EXPECT_EQ(changes, 12);
}

// Pins the exact wording users see, including the singular and plural forms and the parts that are
// left out.
TEST(CrawlExportText, DurationsAndMessages)
{
    // No catalogue is loaded here, so counted texts keep their source form.
    const struct {
        // Seconds are cut off, not rounded: 59 gives 0 minutes, and 500, which is 8 minutes and 20
        // seconds, gives 8. From one hour on, minutes appear only when some are left over: 3600 is
        // just 1 hour, while 4020 leaves 420 seconds, or 7 minutes.
        double seconds;
        const char *text;
    } durations[] = {
        {0, "0 minutes"}, {59, "0 minutes"}, {60, "1 minute"}, {500, "8 minutes"},
        {3600, "1 hour"}, {4020, "1 hour, 7 minutes"}, {7320, "2 hours, 2 minutes"},
    };
    for (const auto &row : durations)
        EXPECT_EQ(CrawlExportService::hoursAndMinutes(row.seconds), QString::fromUtf8(row.text)) << row.seconds;
    // Eight minutes fits two seconds a page: 250 pages make 500 seconds, which the table above
    // shows as 8 minutes.
    EXPECT_EQ(CrawlExportService::largePDFConfirmationText(250),
              QStringLiteral("This crawl has 250 pages. Rendering a combined PDF could take about 8 minutes. The estimate "
                             "will be refined live once the export starts."));

    // The title goes in as it is. Its own quotation marks are not escaped, and an empty title
    // leaves an empty pair.
    EXPECT_EQ(CrawlExportError(CrawlExportError::noSavedContent, QStringLiteral("A \"B\"")).message(),
              QStringLiteral("No saved content found for \"A \"B\"\"."));
    EXPECT_EQ(CrawlExportError(CrawlExportError::invalidItemURL, QString()).message(),
              QStringLiteral("The page \"\" has an invalid URL."));
    EXPECT_EQ(CrawlExportError(CrawlExportError::renderingFailed, QStringLiteral("T")).message(),
              QStringLiteral("Failed to render \"T\" as PDF."));
}

// A crawl of three pages captured a minute apart, the middle one without a folder. One also has a
// logo and Three only its snapshot, so a full export holds four records (warcinfo, One, its logo,
// Three) and reports Two as failed. Tests that change these pages have to allow for those numbers.
class CombinedWARC : public ::testing::Test
{
protected:
    void SetUp() override
    {
        one = library.addPage(QStringLiteral("s"), QStringLiteral("One"), QStringLiteral("https://site.test/"), at(9, 0), true);
        writeTestFile(library.folderOf(*one) + QStringLiteral("/assets/logo.png"), "PNG");
        two = library.addPage(QStringLiteral("s"), QStringLiteral("Two"), QStringLiteral("https://site.test/two"), at(9, 1),
                              false, false);
        three = library.addPage(QStringLiteral("s"), QStringLiteral("Three"), QStringLiteral("https://site.test/three"),
                                at(9, 2));
    }
    // Fetches the pages afresh on each call and returns only when the export has ended.
    CrawlExportService::Result exportTo(const QString &destination)
    {
        return runTask(library.service.exportCombinedWARC(library.pages(QStringLiteral("s")), destination));
    }

    CrawlLibrary library;
    std::shared_ptr<Item> one, two, three;
};

// One lost page does not make the export fail. The result then holds the titles that were left
// out, and the file holds the rest.
TEST_F(CombinedWARC, OneFileOfTheSavedPagesUnderOneDateReplacingAnEarlierFile)
{
    const QString destination = library.outputs.filePath(QStringLiteral("crawl.warc"));
    // Lies in the way so that the export has to replace it; text left over from it would upset the
    // record count below.
    writeTestFile(destination, "an older export");
    auto notifier = std::make_shared<RecordingNotifier>();
    // Set after the service was built, which works because the service goes on using this same
    // environment.
    library.environment->userNotifier = notifier;

    const auto result = exportTo(destination);
    ASSERT_TRUE(result) << qPrintable(result.error().message());
    EXPECT_EQ(*result, QStringList{QStringLiteral("Two")});
    EXPECT_EQ(library.service.failedTitles(), QStringList{QStringLiteral("Two")});
    // The failed page counts as processed too, so progress reaches the total although only two
    // pages were written.
    EXPECT_EQ(library.service.pagesProcessed(), 3);
    EXPECT_FALSE(library.service.wasCancelled());

    const auto records = parseWarc(readTestFile(destination));
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0].headers.value("WARC-Type"), "warcinfo");
    EXPECT_EQ(records[1].headers.value("WARC-Target-URI"), "https://site.test/");
    EXPECT_EQ(records[2].headers.value("WARC-Target-URI"), "https://site.test/assets/logo.png");
    EXPECT_EQ(records[3].headers.value("WARC-Target-URI"), "https://site.test/three");
    EXPECT_EQ(splitHttp(records[3].block).second, "<p>Three</p>");
    for (const auto &record : records) {
        // The time of the export, noon on the library's clock, and not the capture times from 9:00
        // to 9:02.
        EXPECT_EQ(record.headers.value("WARC-Date"), "2024-05-01T12:00:00Z");
        // The loop variable is a reference, so comparing addresses picks out the first record.
        // That one is the warcinfo the others point to.
        if (&record != &records[0])
            EXPECT_EQ(record.headers.value("WARC-Warcinfo-ID"), records[0].headers.value("WARC-Record-ID"));
    }
    // Neither the scratch folder nor the destination's folder may keep a temporary file.
    EXPECT_TRUE(leftovers(library.scratch.path()).isEmpty());
    EXPECT_EQ(leftovers(library.outputs.path()), QStringList{QStringLiteral("crawl.warc")});
    // The notification is waited for, since it need not have arrived when the export's task ends.
    ASSERT_TRUE(waitUntil([&] { return !notifier->shown.isEmpty(); }));
    EXPECT_EQ(notifier->shown.first(), qMakePair(QStringLiteral("Crawl Export Successful"), QStringLiteral("Saved to crawl.warc")));
}

// Covers the two ways an asset gets its address: from the crawl's own record of where it was
// downloaded, or, failing that, from its place beside the page.
TEST(CombinedCrawlWARC, EachAssetIsRecordedUnderItsOwnAddressAndThePagesPointThere)
{
    CrawlLibrary library;
    auto home = library.addPage(QStringLiteral("c"), QStringLiteral("Home"), QStringLiteral("https://site.test/"),
                                at(9, 0), true);
    auto guide = library.addPage(QStringLiteral("c"), QStringLiteral("Guide"),
                                 QStringLiteral("https://site.test/docs/guide.html"), at(9, 1));
    // Both pages get the same markup and the same asset names. Whatever differs between them in
    // the archive therefore comes from their own addresses, / and /docs/guide.html.
    const QByteArray page = "<link rel=\"stylesheet\" href=\"assets/site-1a2b3c4d.css\">"
                            "<img src=\"assets/logo-9f8e7d6c.png\"><img src=\"assets/kept-00000000.png\">";
    for (const auto &item : {home, guide}) {
        const QString folder = library.folderOf(*item);
        writeTestFile(folder + QStringLiteral("/snapshot.html"), page);
        // The sheet names the logo without the assets/ prefix because it lies in that folder
        // itself.
        writeTestFile(folder + QStringLiteral("/assets/site-1a2b3c4d.css"), "body{background:url(logo-9f8e7d6c.png)}");
        writeTestFile(folder + QStringLiteral("/assets/logo-9f8e7d6c.png"), "PNG");
        // An asset the crawl kept no address for stays beside its page.
        writeTestFile(folder + QStringLiteral("/assets/kept-00000000.png"), "KEPT");
    }
    // Both pages lie in one crawl folder, whose crawl.json knows where the
    // assets came from; a value that is no web address is not used.
    ASSERT_EQ(QFileInfo(library.folderOf(*home)).path(), QFileInfo(library.folderOf(*guide)).path());
    // The keys are bare file names without a page folder, so one entry serves both pages.
    writeTestFile(QFileInfo(library.folderOf(*home)).path() + QStringLiteral("/crawl.json"),
                  R"({"assets": {"site-1a2b3c4d.css": "https://cdn.site.test/static/site.css?v=2",
                                 "logo-9f8e7d6c.png": "https://site.test/img/logo.png",
                                 "kept-00000000.png": "file:///etc/hostname"}})");

    const QString destination = library.outputs.filePath(QStringLiteral("crawl.warc"));
    const auto result = runTask(library.service.exportCombinedWARC(library.pages(QStringLiteral("c")), destination));
    ASSERT_TRUE(result) << qPrintable(result.error().message());

    QMap<QByteArray, QList<QByteArray>> bodies; // by target, in file order
    for (const auto &record : parseWarc(readTestFile(destination))) {
        if (record.headers.value("WARC-Type") == "response")
            bodies[record.headers.value("WARC-Target-URI")].append(splitHttp(record.block).second);
    }
    // QMap returns its keys sorted, so this checks which addresses exist and not their order in
    // the file. The kept image appears twice because it is resolved against each page: /assets/
    // for the home page and /docs/assets/ for the guide.
    EXPECT_EQ(bodies.keys(), (QList<QByteArray>{"https://cdn.site.test/static/site.css?v=2",
                                                "https://site.test/",
                                                "https://site.test/assets/kept-00000000.png",
                                                "https://site.test/docs/assets/kept-00000000.png",
                                                "https://site.test/docs/guide.html",
                                                "https://site.test/img/logo.png"}));
    // The kept image keeps its relative reference, which already leads from each page to the
    // address recorded for it. That is why both pages end up with the same text.
    const QByteArray rewritten = "<link rel=\"stylesheet\" href=\"https://cdn.site.test/static/site.css?v=2\">"
                                 "<img src=\"https://site.test/img/logo.png\"><img src=\"assets/kept-00000000.png\">";
    EXPECT_EQ(bodies.value("https://site.test/"), QList<QByteArray>{rewritten});
    EXPECT_EQ(bodies.value("https://site.test/docs/guide.html"), QList<QByteArray>{rewritten});
    // Each page carries its resources; the sheet names the logo by its address.
    EXPECT_EQ(bodies.value("https://cdn.site.test/static/site.css?v=2"),
              (QList<QByteArray>{"body{background:url(https://site.test/img/logo.png)}",
                                 "body{background:url(https://site.test/img/logo.png)}"}));
    EXPECT_EQ(bodies.value("https://site.test/img/logo.png"), (QList<QByteArray>{"PNG", "PNG"}));
}

// A file cannot be renamed from one file system to another, so an export built in the scratch
// folder has to arrive here by some other way and still replace the older file.
TEST_F(CombinedWARC, ReachesADestinationOnAnotherFileSystem)
{
    // On Linux /dev/shm is usually a memory file system of its own. Where it is absent or not
    // writable, the test is skipped and not failed.
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        GTEST_SKIP() << "no /dev/shm";
    // The X's are replaced to make a unique name, and the folder is removed with this object.
    QTemporaryDir shm(QStringLiteral("/dev/shm/pellorin-crawl-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    const QString destination = shm.filePath(QStringLiteral("crawl.warc"));
    writeTestFile(destination, "an older export");
    const auto result = exportTo(destination);
    ASSERT_TRUE(result) << qPrintable(result.error().message());
    EXPECT_EQ(parseWarc(readTestFile(destination)).size(), 4);
    EXPECT_TRUE(leftovers(library.scratch.path()).isEmpty());
    // Hidden files would show up here as well, so a half-copied file beside the finished one fails
    // the test.
    EXPECT_EQ(leftovers(shm.path()), QStringList{QStringLiteral("crawl.warc")});
}

// Runs the same service twice, first cancelled and then with no page to export. The second run
// also shows that the first leaves no state behind that would block it.
TEST_F(CombinedWARC, CancelAndTotalFailureLeaveNothingBehind)
{
    const QString destination = library.outputs.filePath(QStringLiteral("crawl.warc"));
    // Cancelled once the first page is written.
    QMetaObject::Connection stop = QObject::connect(&library.service, &CrawlExportService::progressChanged, [&] {
        // The signal arrives in the middle of the export, so the flag is set before the second
        // page begins. The signal from beginExport() comes while the count is still 0 and does
        // nothing here.
        if (library.service.pagesProcessed() == 1)
            library.service.setCancelled(true);
    });
    auto cancelled = exportTo(destination);
    // Otherwise the second export below would be cancelled after its first page as well.
    QObject::disconnect(stop);
    // Cancelling is no error: the result holds a value, and wasCancelled() tells this run from a
    // complete one. The page already written is thrown away with the unfinished file.
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(library.service.wasCancelled());
    EXPECT_EQ(library.service.pagesProcessed(), 1);
    EXPECT_FALSE(QFileInfo::exists(destination));
    EXPECT_TRUE(leftovers(library.scratch.path()).isEmpty());

    // Every page without its folder.
    for (const auto &item : {one, three})
        QDir(library.folderOf(*item)).removeRecursively();
    // Two never had a folder, so now all three pages fail.
    auto none = exportTo(destination);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind(), CrawlExportError::noPagesExported);
    // The titles stay available from the service even though the result carries only an error.
    EXPECT_EQ(library.service.failedTitles(),
              (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    EXPECT_FALSE(library.service.isExporting());
    EXPECT_FALSE(QFileInfo::exists(destination));
    EXPECT_TRUE(leftovers(library.scratch.path()).isEmpty());
}

TEST_F(CombinedWARC, AnUncommittableDestinationFailsCleanly)
{
    // A destination inside a folder that does not exist cannot be committed.
    const QString destination = library.outputs.filePath(QStringLiteral("missing/crawl.warc"));
    const auto result = exportTo(destination);
    ASSERT_FALSE(result);
    // Not noPagesExported: One and Three were readable, and only putting the file in place failed.
    EXPECT_EQ(result.error().kind(), CrawlExportError::fileError);
    EXPECT_TRUE(leftovers(library.scratch.path()).isEmpty());
    EXPECT_FALSE(library.service.isExporting());
}

// Dialogs that answer as told and write down what was shown, in order.
class StandInDialogs : public CrawlExportDialogs
{
public:
    QCoro::Task<bool> confirmLargePDFExport(QString text) override
    {
        events << QStringLiteral("confirm: ") + text;
        co_return confirm;
    }
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) override
    {
        events << QStringLiteral("panel: ") + request.title + QStringLiteral(" / ") + request.defaultName;
        co_return std::optional<QString>(destination);
    }
    void showProgress(CrawlExportService &service, CrawlExportFormat, std::function<void()> dismiss) override
    {
        events << QStringLiteral("progress");
        progressing = &service;
        // Kept for the test to call, as the view does when the user closes it.
        onDismiss = std::move(dismiss);
        showing = true;
    }
    void closeProgress() override
    {
        events << QStringLiteral("close");
        showing = false;
    }
    void showExportFailed(QString message) override { events << QStringLiteral("failed: ") + message; }

    bool confirm = true;
    // Unset, it stands for a cancelled panel.
    std::optional<QString> destination;
    QStringList events;
    bool showing = false;
    CrawlExportService *progressing = nullptr;
    std::function<void()> onDismiss;
};

// The question is asked from 201 pages on, and only for PDFs. No destination is set in this test,
// so each export that gets as far as the panel ends there.
TEST(CrawlExportFlow, LargePDFsAskFirstAndWARCsNever)
{
    CrawlLibrary library;
    auto dialogs = std::make_shared<StandInDialogs>();
    CrawlExportCoordinator coordinator(library.service, dialogs);
    ModelContext &context = library.container->mainContext();
    // Pages of a crawl as store rows only: the panel is cancelled before any is read from disk.
    for (int i = 0; i < 201; ++i) {
        auto item = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                           QStringLiteral("https://big.test/%1").arg(i), std::nullopt,
                                           QStringLiteral("p%1").arg(i), QStringList(), QStringLiteral("big.test"),
                                           at(9, 0).addSecs(i), QStringList());
        // The first 200 rows sit exactly on the limit; the last one waits in another session until
        // it is moved over.
        item->setCrawlSessionID(i < 200 ? QStringLiteral("two hundred") : QStringLiteral("one more"));
        context.insert(item);
    }
    ASSERT_TRUE(context.save());
    // The 201st page joins the first crawl's 200 in a crawl of its own after the first run.
    runToEnd(coordinator.exportCrawl(CrawlExportFormat::pdf, QStringLiteral("two hundred"), QStringLiteral("Docs: A/B"), &context));
    // The panel is the only event, so 200 pages raise no question. The colon and the slash of the
    // title each become an underscore while the spaces stay.
    EXPECT_EQ(dialogs->events, QStringList{QStringLiteral("panel: Export Combined PDF / Docs_ A_B.pdf")});

    auto fetched = context.fetch(FetchDescriptor<Item>{Item::Key::crawlSessionID == QStringLiteral("one more")});
    ASSERT_TRUE(fetched);
    fetched->front()->setCrawlSessionID(QStringLiteral("two hundred"));
    ASSERT_TRUE(context.save());
    dialogs->events.clear();
    dialogs->confirm = false;
    runToEnd(coordinator.exportCrawl(CrawlExportFormat::pdf, QStringLiteral("two hundred"), QStringLiteral("Docs"), &context));
    // Declining ends the export before the panel is shown.
    ASSERT_EQ(dialogs->events.size(), 1);
    EXPECT_TRUE(dialogs->events.first().startsWith(QStringLiteral("confirm: This crawl has 201 pages.")));
    EXPECT_FALSE(dialogs->showing);

    dialogs->events.clear();
    dialogs->confirm = true;
    runToEnd(coordinator.exportCrawl(CrawlExportFormat::pdf, QStringLiteral("two hundred"), QStringLiteral("Docs"), &context));
    // The question and then the panel; a cancelled panel brings up neither progress nor a failure
    // message.
    EXPECT_EQ(dialogs->events.size(), 2);
    dialogs->events.clear();
    // The same 201 pages as a WARC go straight to the panel.
    runToEnd(coordinator.exportCrawl(CrawlExportFormat::warc, QStringLiteral("two hundred"), QStringLiteral("Docs"), &context));
    EXPECT_EQ(dialogs->events, QStringList{QStringLiteral("panel: Export Combined WARC / Docs.warc")});
    EXPECT_TRUE(leftovers(library.outputs.path()).isEmpty());

    // A crawl without pages ends before anything is shown.
    dialogs->events.clear();
    runToEnd(coordinator.exportCrawl(CrawlExportFormat::warc, QStringLiteral("gone"), QStringLiteral("Docs"), &context));
    EXPECT_TRUE(dialogs->events.isEmpty());
}

// The extension must survive shortening, since the name is cut to fit and the extension still has
// to count within the limit.
TEST(CrawlExportFlow, DefaultNamesFitAFileName)
{
    const QString long300(300, QLatin1Char('x'));
    const QString name = CrawlExportCoordinator::defaultFileName(long300, CrawlExportFormat::warc);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".warc")));
    // Common Linux file systems limit a name to 255 bytes, not characters. With .warc taking five,
    // at most 250 are left for the title, so 300 letters must be cut.
    EXPECT_LE(name.toUtf8().size(), 255);
    // Each forbidden character is replaced by one underscore, so the name keeps its length.
    EXPECT_EQ(CrawlExportCoordinator::defaultFileName(QStringLiteral("a?b*c|d\"e<f>g%h\\i"), CrawlExportFormat::pdf),
              QStringLiteral("a_b_c_d_e_f_g_h_i.pdf"));
}

// Takes one coordinator through a success, a failure and a refusal in turn, clearing the event
// list in between so that each expectation covers a single export.
TEST(CrawlExportFlow, SheetStaysAfterSuccessClosesBeforeAFailureAndASecondExportIsRefused)
{
    CrawlLibrary library;
    library.addPage(QStringLiteral("s"), QStringLiteral("One"), QStringLiteral("https://site.test/"), at(9, 0), true);
    // The only page of its crawl and without a folder, so that export fails as a whole.
    auto lost = library.addPage(QStringLiteral("lost"), QStringLiteral("Lost"), QStringLiteral("https://x.test/"),
                                at(9, 0), true, false);
    auto dialogs = std::make_shared<StandInDialogs>();
    CrawlExportCoordinator coordinator(library.service, dialogs);
    ModelContext &context = library.container->mainContext();
    dialogs->destination = library.outputs.filePath(QStringLiteral("site.warc"));

    runToEnd(coordinator.exportCrawl(CrawlExportFormat::warc, QStringLiteral("s"), QStringLiteral("Site"), &context));
    // No close event: the sheet stays up after success so that the outcome can be read.
    EXPECT_EQ(dialogs->events, (QStringList{QStringLiteral("panel: Export Combined WARC / Site.warc"), QStringLiteral("progress")}));
    EXPECT_TRUE(dialogs->showing);
    EXPECT_TRUE(QFileInfo::exists(*dialogs->destination));

    // The view's dismiss closes it; the next export would have closed it first.
    dialogs->onDismiss();
    // Only closeProgress() clears this flag, so the callback must lead back through the
    // coordinator to the dialogs.
    EXPECT_FALSE(dialogs->showing);

    dialogs->events.clear();
    dialogs->destination = library.outputs.filePath(QStringLiteral("lost.warc"));
    runToEnd(coordinator.exportCrawl(CrawlExportFormat::warc, QStringLiteral("lost"), QStringLiteral("Lost"), &context));
    // The failure is known only after the pages have been tried, when the sheet is already open.
    // It is closed first, so the message does not appear on top of it.
    EXPECT_EQ(dialogs->events, (QStringList{QStringLiteral("panel: Export Combined WARC / Lost.warc"), QStringLiteral("progress"),
                                            QStringLiteral("close"),
                                            QStringLiteral("failed: None of the crawl's pages could be exported.")}));
    EXPECT_FALSE(QFileInfo::exists(*dialogs->destination));

    // While one runs, another is refused and leaves the running one's sheet alone.
    dialogs->events.clear();
    // Marks the service as exporting without a task behind it. The finishExport() call at the end
    // takes it out of that state again.
    library.service.beginExport(5);
    runToEnd(coordinator.exportCrawl(CrawlExportFormat::pdf, QStringLiteral("s"), QStringLiteral("Site"), &context));
    // Neither a panel nor a close: the refusal comes before anything else is shown.
    EXPECT_EQ(dialogs->events, QStringList{QStringLiteral("failed: Another export is already in progress. Please wait.")});
    library.service.finishExport({});
}

// Checks how a mixed selection is reduced to crawls, including items that belong to none.
TEST(SelectionExportCrawls, EachCrawlOnceTitledAfterItsFirstSelectedPage)
{
    CrawlLibrary library;
    const auto page = [&](const char *session, const char *title) {
        return library.addPage(QString::fromLatin1(session), QString::fromLatin1(title),
                               QStringLiteral("https://s.test/") + QString::fromLatin1(title), at(9, 0));
    };
    auto loose = library.addItem(QStringLiteral("loose"), QStringLiteral("https://l.test/"));
    auto a1 = page("A", "a1"), a2 = page("A", "a2"), b1 = page("B", "b1"), a3 = page("A", "a3"), b2 = page("B", "b2");
    auto deleted = page("C", "c1");
    // The test still holds the object after its row is gone, as a selection may. Such a page must
    // not bring up its crawl.
    library.container->mainContext().remove(deleted);
    ASSERT_TRUE(library.container->mainContext().save());
    using Target = SelectionExport::CrawlTarget;
    // In the longest case b2 comes first, so crawl B leads and takes that title. Then a1 names
    // crawl A, while a2, b1 and a3 add nothing because their crawls are already listed, and the
    // loose item has no crawl. The order follows the selection, not the store.
    const struct {
        SelectionExport::Items items;
        QList<Target> targets;
    } cases[] = {
        {{}, {}},
        {{loose}, {}},
        {{deleted}, {}},
        {{b2, a1, a2, loose, b1, a3}, {{QStringLiteral("B"), QStringLiteral("b2")}, {QStringLiteral("A"), QStringLiteral("a1")}}},
        {{loose, a3}, {{QStringLiteral("A"), QStringLiteral("a3")}}},
    };
    for (const auto &row : cases)
        EXPECT_EQ(SelectionExport::crawlTargets(row.items), row.targets) << row.items.size();
}

// Goes from the posted notification through the selection to the coordinator, with two crawls
// chosen by one command.
TEST(SelectionExportCrawls, MenuCommandsRunEachCrawlThroughTheCoordinator)
{
    CrawlLibrary library;
    auto a = library.addPage(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("https://a.test/"), at(9, 0), true);
    auto b = library.addPage(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("https://b.test/"), at(9, 0), true);
    auto dialogs = std::make_shared<StandInDialogs>();
    CrawlExportCoordinator coordinator(library.service, dialogs);
    QStringList failures;
    SelectionExport selection([&](const QString &message) { failures << message; });
    // Handed over as a plain pointer. The coordinator is declared before the selection and so is
    // destroyed after it.
    selection.setCrawlCoordinator(&coordinator);
    // The order b, a differs from the order in which the pages were added, so the events below
    // show that the selection's order is kept.
    selection.setTargetProvider([&] { return SelectionExport::Items{b, a}; });

    // Only an `ItemExportKind` object counts; the same letters as text are ignored.
    NotificationCenter::shared().post(QStringLiteral("ExportSelection"), {{QStringLiteral("object"), QStringLiteral("crawlWARC")}});
    // Without an object the command does nothing either.
    NotificationCenter::shared().post(QStringLiteral("ExportSelection"), {});
    EXPECT_TRUE(dialogs->events.isEmpty());

    NotificationCenter::shared().post(QStringLiteral("ExportSelection"),
                                      {{QStringLiteral("object"), QVariant::fromValue(ItemExportKind::crawlWARC)}});
    // No destination is set, so both panels count as cancelled. The second crawl must still get
    // its turn after the first, and two events show that it did.
    ASSERT_TRUE(waitUntil([&] { return dialogs->events.size() == 2; }));
    EXPECT_EQ(dialogs->events, (QStringList{QStringLiteral("panel: Export Combined WARC / b.warc"),
                                            QStringLiteral("panel: Export Combined WARC / a.warc")}));
    // A cancelled panel is not reported as a failure.
    EXPECT_TRUE(failures.isEmpty());
}

} // namespace
