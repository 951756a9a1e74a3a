// SPDX-License-Identifier: AGPL-3.0-or-later
// A crawl's saved pages printed by headless Chromium into one PDF, read back
// with qpdf: the order of the pages and the outline pointing at them.
#include "AwaitTask.h"
#include "ExportTestSupport.h"
#include "ManualClock.h"

#include "Pellorin/export/CrawlExportService.h"
#include "Pellorin/export/PDFRenderSession.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Defaulted equality compares title and page together. An entry whose destination qpdf cannot
// resolve reads as page 0 through toInt(), and since real pages start at 1 it can never match an
// expected entry by accident.
struct OutlineEntry {
    QString title;
    int page = 0; // from 1
    bool operator==(const OutlineEntry &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct; a failed comparison then prints "Landing@1" instead of raw bytes.
void PrintTo(const OutlineEntry &entry, std::ostream *os)
{
    *os << entry.title.toStdString() << "@" << entry.page;
}

// The outline and page count as qpdf reads them.
std::pair<QList<OutlineEntry>, int> outlineOf(const QString &pdf)
{
    QProcess json;
    json.start(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"),
                                        QStringLiteral("--json-key=pages"), pdf});
    // EXPECT rather than ASSERT, because ASSERT macros only compile in functions returning void.
    EXPECT_TRUE(json.waitForFinished(60000));
    // Output that is not JSON parses to a null document and so to an empty object: the caller then
    // gets no entries and 0 pages, and its comparisons fail. Only the top level of the outline
    // array is walked; nested entries would not be listed.
    const QJsonObject root = QJsonDocument::fromJson(json.readAllStandardOutput()).object();
    QList<OutlineEntry> entries;
    for (const QJsonValue &entry : root.value(QStringLiteral("outlines")).toArray())
        entries.append({entry[QStringLiteral("title")].toString(), entry[QStringLiteral("destpageposfrom1")].toInt()});
    return {entries, int(root.value(QStringLiteral("pages")).toArray().size())};
}

int qpdfCheck(const QString &pdf)
{
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    EXPECT_TRUE(check.waitForFinished(60000));
    // qpdf exits with 0 only when it has neither errors nor warnings to report, so a caller
    // expecting 0 also rejects a PDF that is merely damaged but recoverable.
    return check.exitCode();
}

// Tests fill the library with page(), fetch the crawl back with pages() and hand that list to the
// service, which writes into the outputs folder. The service is built from the library's
// environment, so the library must stay declared before it.
class CrawlPDF : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { warmUpBrowser(); }

    // The minute sets the capture time, 09:00 to 09:59 on one fixed day, and so must be below 60.
    // Empty html deletes the item's folder: the item stays in the crawl but has nothing to print,
    // which is how tests make a page that fails.
    std::shared_ptr<Item> page(const QString &title, int minute, bool landing, const QByteArray &html)
    {
        auto item = library.addItem(title, QStringLiteral("https://site.test/") + title);
        item->setCrawlSessionID(QStringLiteral("crawl"));
        item->setIsCrawlLandingPage(landing);
        item->setCapturedAt(QDateTime(QDate(2024, 5, 1), QTime(9, minute), QTimeZone::utc()));
        EXPECT_TRUE(library.container->mainContext().save());
        if (!html.isEmpty())
            writeTestFile(library.folderOf(*item) + QStringLiteral("/snapshot.html"), html);
        else
            QDir(library.folderOf(*item)).removeRecursively();
        return item;
    }
    // The order comes from crawlPages, not from the order of adding: the landing page leads even
    // when it was captured last, and the others follow by capture time.
    CrawlExportService::Items pages()
    {
        auto pages = CrawlExportService::crawlPages(QStringLiteral("crawl"), library.container->mainContext());
        EXPECT_TRUE(pages);
        return *pages;
    }

    ExportLibrary library;
    TempFolder outputs;
    CrawlExportService service{library.environment};
};

// The landing page is added last, at minute 4, and must still come first. The page without a
// folder counts as processed and is named as failed, but takes no sheet and no outline entry: four
// processed, three entries.
TEST_F(CrawlPDF, PagesInCrawlOrderWithAnOutlineEntryAtEachPagesFirstSheet)
{
    // Between two and three 200-inch sheets tall: it prints on three.
    page(QStringLiteral("Second"), 1, false,
         "<html><body style='margin:0'><h1>second</h1><div style='height:40000px'></div></body></html>");
    page(QStringLiteral("Missing"), 2, false, {});
    page(QStringLiteral("Third"), 3, false, "<html><body><h1>third</h1></body></html>");
    page(QStringLiteral("Landing"), 4, true, "<html><body><h1>landing</h1></body></html>");
    const QString destination = outputs.filePath(QStringLiteral("crawl.pdf"));
    // A file already at the destination has to be replaced; were it left in place, the qpdf check
    // below would fail on its plain text.
    writeTestFile(destination, "an older export");

    const auto result = awaitTask(service.exportCombinedPDF(pages(), destination), 300000);
    // Two layers are unwrapped here: the outer one is empty when the task gave no answer in five
    // minutes, the inner one holds either the export's error or its value.
    ASSERT_TRUE(result && *result) << (result && !*result ? qPrintable((*result).error().message()) : "no answer");
    // Pages that could not be printed do not make the export an error as long as another page
    // printed; their titles are the successful result's value.
    EXPECT_EQ(**result, QStringList{QStringLiteral("Missing")});
    EXPECT_EQ(service.failedTitles(), QStringList{QStringLiteral("Missing")});
    EXPECT_EQ(service.pagesProcessed(), 4);

    EXPECT_EQ(qpdfCheck(destination), 0);
    const auto [outline, sheets] = outlineOf(destination);
    // One sheet for the landing page, three for the second and one for the third. At 96 CSS pixels
    // to the inch, 40000 pixels are about 417 inches, just past the 400 that two sheets hold. The
    // third page therefore starts on sheet 1 + 3 + 1 = 5.
    EXPECT_EQ(sheets, 5);
    EXPECT_EQ(outline, (QList<OutlineEntry>{{QStringLiteral("Landing"), 1}, {QStringLiteral("Second"), 2},
                                            {QStringLiteral("Third"), 5}}));
    const PdfFacts facts = inspectPdf(readTestFile(destination));
    EXPECT_LT(facts.text.indexOf(QStringLiteral("landing")), facts.text.indexOf(QStringLiteral("second")));
    EXPECT_LT(facts.text.indexOf(QStringLiteral("second")), facts.text.indexOf(QStringLiteral("third")));
    // Hidden files are listed too, so a temporary file left beside the PDF would fail this.
    EXPECT_EQ(QDir(outputs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("crawl.pdf")});
}

// The crawl's pages are loaded in turn into the same off-screen page: each
// may still read only its own folder, and a page that never finishes loading
// fails alone, the next one printing on a fresh page.
TEST_F(CrawlPDF, PagesShareTheirPrintingPageButNotTheirFoldersAndAStuckPageFailsAlone)
{
    // Timers made by this clock fire when the test advances it, so the load timeout strikes at a
    // chosen moment and not after real waiting.
    ManualClock clock;
    library.environment->timers = clock.factory();
    // The stuck page holds its load with a script, which this device allowed.
    library.environment->pageScriptsAllowed = [](const Item &) { return true; };
    const auto landing = page(QStringLiteral("Landing"), 0, true,
                              "<html><body><h1>landing</h1><iframe src='kept.html'></iframe></body></html>");
    writeTestFile(library.folderOf(*landing) + QStringLiteral("/kept.html"), "<html><body>Landing only</body></html>");
    page(QStringLiteral("Stuck"), 1, false, "<html><body><p>stuck</p><script>for (;;) {}</script></body></html>");
    // The last page asks for the landing page's file by its absolute URL. If it were allowed to
    // read it, "Landing only" would appear twice in the PDF's text instead of once.
    const QString landingsFile = QUrl::fromLocalFile(library.folderOf(*landing) + QStringLiteral("/kept.html")).toString();
    page(QStringLiteral("After"), 2, false,
         QStringLiteral("<html><body><h1>after</h1><iframe src='%1'></iframe></body></html>").arg(landingsFile).toUtf8());
    const QString destination = outputs.filePath(QStringLiteral("crawl.pdf"));

    std::optional<CrawlExportService::Result> done;
    // The lambda captures nothing, since captures would die with the temporary lambda while the
    // coroutine is still suspended. The items and path are taken by value and live in the
    // coroutine's frame; the service and the result are references to locals that outlast it.
    [](CrawlExportService &service, CrawlExportService::Items items, QString to, auto &done) -> QCoro::Task<> {
        QCoro::Task<CrawlExportService::Result> working = service.exportCombinedPDF(items, to);
        done.emplace(co_await std::move(working));
    }(service, pages(), destination, done);
    // One page processed means the landing page is done, and a running timer of the load timeout's
    // length means the next load is being timed. Advancing the clock before both hold could miss
    // the stuck page's timer.
    const auto stuckLoads = [&] {
        const auto running = clock.running();
        return service.pagesProcessed() == 1
            && std::find(running.begin(), running.end(), PDFRenderSession::loadTimeout) != running.end();
    };
    // An export that ends early also ends this wait, so the assertion after it reports the problem
    // at once instead of after two minutes.
    ASSERT_TRUE(waitUntil([&] { return done.has_value() || stuckLoads(); }, 120000));
    ASSERT_FALSE(done.has_value());
    clock.advance(PDFRenderSession::loadTimeout);
    ASSERT_TRUE(waitUntil([&] { return done.has_value(); }, 120000));
    ASSERT_TRUE(*done) << qPrintable(done->error().message());
    EXPECT_EQ(**done, QStringList{QStringLiteral("Stuck")});
    EXPECT_EQ(service.pagesProcessed(), 3);

    const PdfFacts facts = inspectPdf(readTestFile(destination));
    EXPECT_TRUE(facts.text.contains(QStringLiteral("landing")));
    EXPECT_TRUE(facts.text.contains(QStringLiteral("after"))) << qPrintable(facts.text);
    EXPECT_EQ(facts.text.count(QStringLiteral("Landing only")), 1) << "only the landing page may read its folder";
    const auto [outline, sheets] = outlineOf(destination);
    // The stuck page leaves no blank sheet behind, so the page after it lands on sheet 2.
    EXPECT_EQ(outline, (QList<OutlineEntry>{{QStringLiteral("Landing"), 1}, {QStringLiteral("After"), 2}}));
    EXPECT_EQ(sheets, 2);
}

TEST_F(CrawlPDF, CancelBeforeTheFirstPageAndNothingToPrint)
{
    page(QStringLiteral("Landing"), 0, true, "<p>landing</p>");
    const QString destination = outputs.filePath(QStringLiteral("crawl.pdf"));
    // Cancelled as the export begins, before its first page.
    const auto connection = QObject::connect(&service, &CrawlExportService::progressChanged, [this] {
        // The signal also reports later progress and the end; both conditions together single out
        // the moment after the start and before any page is done.
        if (service.isExporting() && service.pagesProcessed() == 0)
            service.setCancelled(true);
    });
    const auto cancelled = awaitTask(service.exportCombinedPDF(pages(), destination), 120000);
    // Left connected, this handler would cancel the second export below as well.
    QObject::disconnect(connection);
    // Cancelling is not an error: the result is a success with no failed titles, and only
    // wasCancelled() tells it apart.
    ASSERT_TRUE(cancelled && *cancelled);
    EXPECT_TRUE((**cancelled).isEmpty());
    EXPECT_TRUE(service.wasCancelled());
    EXPECT_EQ(service.pagesProcessed(), 0);
    EXPECT_FALSE(QFileInfo::exists(destination));

    page(QStringLiteral("Gone"), 1, false, {});
    // The landing page sorts first, so this removes its folder; with the other item created
    // without one, no page is left to print.
    QDir(library.folderOf(*pages().first())).removeRecursively();
    const auto none = awaitTask(service.exportCombinedPDF(pages(), destination), 120000);
    ASSERT_TRUE(none && !*none);
    // Failed titles become an error only when not a single page printed. The list of them is still
    // filled in, in crawl order.
    EXPECT_EQ((*none).error().kind(), CrawlExportError::noPagesExported);
    EXPECT_EQ(service.failedTitles(), (QStringList{QStringLiteral("Landing"), QStringLiteral("Gone")}));
    EXPECT_FALSE(QFileInfo::exists(destination));
}

} // namespace
