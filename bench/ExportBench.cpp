// SPDX-License-Identifier: AGPL-3.0-or-later
// A crawl of 100 items made from Debian's python3.11-doc pages (each page as
// snapshot.html, the images it shows in assets/) exported to one combined PDF
// and one combined WARC, each beside its floor: the same pages loaded and
// printed by one OffscreenPage alone (goal: the combined PDF within 1.5x of
// it, printed at the end), and the same folders read and their bytes written
// once. Skipped when the documentation is not installed.
//
//   build/bench/bench_export
//   PELLORIN_BENCH_SITE=/other/html/folder build/bench/bench_export
#include "Pellorin/export/CrawlExportService.h"
#include "Pellorin/export/ExportEnvironment.h"
#include "Pellorin/export/WARCExportService.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/web/OffscreenPage.h"
#include "ScratchHome.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <sys/resource.h>

namespace {

// DocsCrawl::make() fails unless it gets exactly this many items, so the page count printed by
// main is the real one.
constexpr int pageCount = 100;

// An unset and an empty variable both lead to the default folder.
QString siteFolder()
{
    const QByteArray chosen = qgetenv("PELLORIN_BENCH_SITE");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/doc/python3.11/html") : QString::fromLocal8Bit(chosen);
}

// Linux reports ru_maxrss in kilobytes, hence the division by 1024. It is the high-water mark of
// the whole process and never falls, so a later benchmark's figure includes the peaks of those
// before it. Child processes, such as the web engine's renderers, are not counted.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Runs a coroutine to its end from ordinary code, turning a local event loop meanwhile so that
// Qt's events and the web engine's replies still arrive.
template <typename T> T await(QCoro::Task<T> task)
{
    std::optional<T> result;
    QEventLoop loop;
    // The task is moved into the coroutine's own frame, while the result and the loop are held by
    // reference. That works because this function does not return before the result is set.
    [](QCoro::Task<T> task, std::optional<T> &result, QEventLoop &loop) -> QCoro::Task<> {
        T value = co_await std::move(task);
        result.emplace(std::move(value));
        loop.quit();
    }(std::move(task), result, loop);
    // A task that finishes without suspending has already called quit(), which does nothing to a
    // loop that is not yet running. Entering exec() then would wait forever.
    if (!result)
        loop.exec();
    return std::move(*result);
}

// The crawl: a temporary library whose 100 items each hold one documentation page.
struct DocsCrawl {
    QTemporaryDir folder;
    QString root;
    FileStructureManager layout;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ExportEnvironment> environment = std::make_shared<ExportEnvironment>();
    // Filled in step with pageFiles: the item and the snapshot path at the same index belong to
    // the same page.
    QList<std::shared_ptr<Item>> items;
    QStringList pageFiles;

    // Builds the library on disk and in the database. It returns false when the library, a folder
    // or a page cannot be written, or when fewer than pageCount pages come together.
    bool make()
    {
        root = folder.path() + QStringLiteral("/Library");
        if (!layout.initializeLibrary(root))
            return false;
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        if (!opened)
            return false;
        container = *opened;
        // A plain pointer into this object, so the DocsCrawl has to stay where it is for as long
        // as an export uses the environment.
        environment->layout = &layout;
        QStringList sources;
        QDirIterator it(siteFolder(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            sources << it.next();
        // QDirIterator promises no order. Sorting makes each run over the same site pick the same
        // first 100 pages.
        sources.sort();
        // Finds double-quoted src values with one of these lower-case endings; group 1 is the
        // address without its quotes. The raw string needs its own delimiter because the pattern
        // itself contains a closing parenthesis followed by a quote.
        static const QRegularExpression image(QStringLiteral(R"re(src="([^"]+\.(?:png|jpg|jpeg|gif|svg))")re"));
        for (int i = 0; i < pageCount && i < sources.size(); ++i) {
            QFile file(sources[i]);
            // A page that cannot be read still uses up its index and no other takes its place, so
            // the count at the end falls short and make() fails.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QString html = QString::fromUtf8(file.readAll());
            // The times lie one second apart in page order: item 0 has 09:00:00 and item 99 has
            // 09:01:39.
            auto item = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                               QStringLiteral("https://docs.python.test/") +
                                                   QDir(siteFolder()).relativeFilePath(sources[i]),
                                               std::nullopt, QFileInfo(sources[i]).completeBaseName(), QStringList(),
                                               QStringLiteral("docs.python.test"),
                                               QDateTime(QDate(2024, 5, 1), QTime(9, 0), QTimeZone::utc()).addSecs(i),
                                               QStringList());
            // One shared session ID ties the items into a single crawl, with the first page as its
            // landing page.
            item->setCrawlSessionID(QStringLiteral("docs"));
            item->setIsCrawlLandingPage(i == 0);
            container->mainContext().insert(item);
            if (!layout.createItemDirectory(*item, QStringLiteral("Inbox")))
                return false;
            const QString itemFolder = *layout.itemDirectory(*item);
            QDir().mkpath(itemFolder + QStringLiteral("/assets"));
            // The iterator keeps its own implicitly shared copy of the text, so changing html
            // inside the loop does not disturb the matches still to come. An image shown twice is
            // handled at its first match: replace() changes every occurrence, and QFile::copy()
            // refuses to overwrite on the second.
            for (auto match = image.globalMatch(html); match.hasNext();) {
                const QString src = match.next().captured(1);
                // Addresses are resolved against the page's own folder, so a page in a subfolder
                // finds its images too.
                const QString path = QFileInfo(sources[i]).dir().filePath(src);
                if (QFileInfo(path).isFile())
                    QFile::copy(path, itemFolder + QStringLiteral("/assets/") + QFileInfo(path).fileName());
                html.replace(QStringLiteral("src=\"%1\"").arg(src),
                             QStringLiteral("src=\"assets/%1\"").arg(QFileInfo(path).fileName()));
            }
            QFile page(itemFolder + QStringLiteral("/snapshot.html"));
            if (!page.open(QIODevice::WriteOnly) || page.write(html.toUtf8()) < 0)
                return false;
            pageFiles << page.fileName();
            items << item;
        }
        return container->mainContext().save().has_value() && items.size() == pageCount;
    }
};

// Makes the crawl on first use and hands the same one to all four benchmarks. A failure is
// remembered as well: later callers get null at once and skip, without a second attempt. Deleting
// the failed crawl also removes its temporary folder.
DocsCrawl *crawl()
{
    static DocsCrawl *made = [] {
        auto *docs = new DocsCrawl;
        if (!docs->make()) {
            delete docs;
            return static_cast<DocsCrawl *>(nullptr);
        }
        return docs;
    }();
    return made;
}

// Seconds per iteration, left here by each benchmark for main to compare after all have run. Zero
// means that the benchmark was filtered out or skipped.
double combinedPDFSeconds = 0;
double alonePDFSeconds = 0;
double combinedWARCSeconds = 0;
double foldersOnceSeconds = 0;

void BM_CombinedPDF(benchmark::State &state)
{
    DocsCrawl *docs = crawl();
    if (!docs) {
        state.SkipWithError("python3.11-doc is not installed");
        return;
    }
    CrawlExportService service(docs->environment);
    const QString out = docs->folder.filePath(QStringLiteral("docs.pdf"));
    {
        // The browser is started before the clock, as for the page printing alone.
        OffscreenPage warm(OffscreenPage::Options{});
        await(warm.ready());
    }
    // Timed by hand beside the library's own clock, because main needs the figure for its ratio
    // and the state does not hand it out.
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const auto result = await(service.exportCombinedPDF(docs->items, out));
        if (!result)
            state.SkipWithError(qPrintable(result.error().message()));
    }
    combinedPDFSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["failed_pages"] = double(service.failedTitles().size());
    state.counters["MB_file"] = double(QFileInfo(out).size()) / 1e6;
    state.counters["MB_peak_rss"] = peakMegabytes();
}

void BM_PagesPrintedByOffscreenPageAlone(benchmark::State &state)
{
    DocsCrawl *docs = crawl();
    if (!docs) {
        state.SkipWithError("python3.11-doc is not installed");
        return;
    }
    // One page object serves all files in turn, and it is ready before the clock starts, so the
    // loop holds only loading and printing.
    OffscreenPage page(OffscreenPage::Options{});
    await(page.ready());
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (const QString &file : docs->pageFiles) {
            await(page.navigate(QUrl::fromLocalFile(file)));
            OffscreenPage::PdfOptions options{QSizeF(8.5, 11)};
            options.tagged = false; // as the combined PDF prints its pages
            benchmark::DoNotOptimize(await(page.printToPdf(options)));
        }
    }
    alonePDFSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["MB_peak_rss"] = peakMegabytes();
}

void BM_CombinedWARC(benchmark::State &state)
{
    DocsCrawl *docs = crawl();
    if (!docs) {
        state.SkipWithError("python3.11-doc is not installed");
        return;
    }
    CrawlExportService service(docs->environment);
    const QString out = docs->folder.filePath(QStringLiteral("docs.warc"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const auto result = await(service.exportCombinedWARC(docs->items, out));
        if (!result)
            state.SkipWithError(qPrintable(result.error().message()));
    }
    combinedWARCSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["MB_file"] = double(QFileInfo(out).size()) / 1e6;
    state.counters["MB_peak_rss"] = peakMegabytes();
}

void BM_FoldersReadAndWrittenOnce(benchmark::State &state)
{
    DocsCrawl *docs = crawl();
    if (!docs) {
        state.SkipWithError("python3.11-doc is not installed");
        return;
    }
    const QString out = docs->folder.filePath(QStringLiteral("plain.bytes"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        // Opening for writing empties the file, so each iteration writes the same amount instead
        // of adding to the last.
        QFile file(out);
        file.open(QIODevice::WriteOnly);
        for (const QString &page : docs->pageFiles) {
            // collectPage() is given the folder that holds snapshot.html, not the file itself.
            const auto collected = WARCExportService::collectPage(QFileInfo(page).absolutePath());
            if (!collected)
                continue;
            file.write(collected->html.toUtf8());
            for (const QByteArray &bytes : collected->resources)
                file.write(bytes);
        }
    }
    foldersOnceSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
}

// Benchmarks run in the order they are registered, so the combined PDF reads its peak memory
// before the others can raise it. Wall time is used since the printing happens largely in other
// processes.
BENCHMARK(BM_CombinedPDF)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PagesPrintedByOffscreenPageAlone)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CombinedWARC)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FoldersReadAndWrittenOnce)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    allowWebEngineWhenRoot();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With a filter that runs only one of the pair the other stays 0, and the test avoids a
    // division by it. As an example, 30 s against 24 s prints a ratio of 1.25x.
    if (combinedPDFSeconds > 0 && alonePDFSeconds > 0)
        std::printf("combined PDF of %d pages: %.1f s, one offscreen page printing them in turn: %.1f s, ratio %.2fx "
                    "(goal: 1.5x or less)\n",
                    pageCount, combinedPDFSeconds, alonePDFSeconds, combinedPDFSeconds / alonePDFSeconds);
    if (combinedWARCSeconds > 0 && foldersOnceSeconds > 0)
        std::printf("combined WARC of %d pages: %.0f ms, their folders read and written once: %.0f ms, ratio %.2fx "
                    "(goal: 2x or less)\n",
                    pageCount, combinedWARCSeconds * 1000, foldersOnceSeconds * 1000,
                    combinedWARCSeconds / foldersOnceSeconds);
    return 0;
}
