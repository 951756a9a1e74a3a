// SPDX-License-Identifier: AGPL-3.0-or-later
// A whole documentation site crawled on 127.0.0.1: Debian's python3.11-doc
// (about 530 HTML pages) served by the fixture server. Our crawl scans the
// site, then downloads every page it found with 8 workers and no politeness
// delay into a temporary library, finishes the crawl and relinks its pages;
// in the same run wget mirrors the same site with its page requisites and
// converted links. Both must end with the same HTML pages, images and
// stylesheets; every difference is printed. The idle memory after the crawl
// (the allocator told to hand back what it keeps, as the program does when a
// crawl stops) is set beside the idle memory before it (goal: at most 1.2x),
// twice: with the finished session still held for the crawler window, and
// once the window's Done let it go. The heap's figures say where the
// difference lies: blocks still allocated, free memory the allocator
// PELLORIN_ALLOCATOR names keeps.
// PELLORIN_BENCH_KEEP_CRAWL=<folder> keeps a copy of each crawl's folder there.
// PELLORIN_BENCH_EXIT_WHEN_IDLE=1 (=done: at the second point) ends the
// process there, for a heap profiler's list of what is still allocated
// (heaptrack sees every block only with PELLORIN_ALLOCATOR=system).
//
// The generated site is crawled a second time with the crawler window's
// views on the session. A page at the crawl's size limit is crawled alone,
// for the memory it takes.
//
//   build/bench/bench_crawl_site
//   PELLORIN_BENCH_SITE=/other/html/folder build/bench/bench_crawl_site
#include "ScratchHome.h"
#include "FixtureServer.h"

#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/StaticCrawlEngine.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/ui/crawler/CrawlProgressView.h"
#include "Pellorin/ui/crawler/CrawlReviewView.h"
#include "platform/core/MemoryAllocator.h"
#include "platform/core/FreeMemory.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// CPU seconds of this whole process so far (the fixture server included).
double processSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of the children that have ended (wget).
double childSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Peak resident memory in MB of this process since the last
// resetPeakMemory() (the kernel's high-water mark, VmHWM), so that each site
// has a figure of its own. (A child's figure would be this process's own:
// the child is a copy of it until it runs wget.)
double peakMegabytes()
{
    QFile status(u"/proc/self/status"_qs);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Resident memory in MB of this process now: all of it (VmRSS), or only
// what is not backed by a file (RssAnon), which leaves out the program's own
// code paged in by the job.
double residentMegabytes(const char *field = "VmRSS:")
{
    QFile status(u"/proc/self/status"_qs);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0;
}

// Starts the high-water mark of resident memory again from what is resident now.
void resetPeakMemory()
{
    QFile refs(u"/proc/self/clear_refs"_qs);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Bytes a folder takes on disk, each file once however many links it has.
double diskMegabytes(const QString &folder)
{
    QSet<QPair<quint64, quint64>> seen;
    double bytes = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        struct stat status {};
        if (::lstat(QFile::encodeName(it.next()).constData(), &status) != 0)
            continue;
        if (seen.contains({ quint64(status.st_dev), quint64(status.st_ino) }))
            continue;
        seen.insert({ quint64(status.st_dev), quint64(status.st_ino) });
        bytes += double(status.st_blocks) * 512.0;
    }
    return bytes / (1024.0 * 1024.0);
}

// Where a folder's bytes on disk go, by kind of file (each file once): the
// saved pages, the item records beside them, the assets, the rest.
QString diskByKind(const QString &folder)
{
    QSet<QPair<quint64, quint64>> seen;
    QMap<QString, QPair<double, int>> kinds;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        if (seen.contains({ quint64(status.st_dev), quint64(status.st_ino) }))
            continue;
        seen.insert({ quint64(status.st_dev), quint64(status.st_ino) });
        const QString name = QFileInfo(path).fileName();
        const QString kind = name == u"snapshot.html" || name.endsWith(u".html") ? u"pages"_qs
            : name == u"meta.json"                                             ? u"item records (meta.json)"_qs
            : path.contains(u"/assets/") || !name.contains(u".json")            ? u"assets"_qs
                                                                                : u"other"_qs;
        kinds[kind].first += double(status.st_blocks) * 512.0 / (1024.0 * 1024.0);
        ++kinds[kind].second;
    }
    QStringList parts;
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        parts << u"%1 %2 MB in %3 files"_qs.arg(kind.key()).arg(kind->first, 0, 'f', 1).arg(kind->second);
    return parts.join(u", "_qs);
}

// A site of `count` pages in `folder`: each links to the next ten, shares
// two stylesheets (one importing the other), a font, a logo and an icon,
// and shows an image of its own.
void generateSite(const QString &folder, int count)
{
    QDir().mkpath(folder + u"/static"_qs);
    QDir().mkpath(folder + u"/pages"_qs);
    auto write = [](const QString &path, const QByteArray &data) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
    };
    write(folder + u"/static/site.css"_qs,
        "@import url(\"base.css\");\n@font-face { font-family: S; src: url(font.woff2) }\n"
        "body { font-family: S; background: url(logo.svg) no-repeat }\n" + QByteArray(20000, ' ') + "\n");
    write(folder + u"/static/base.css"_qs, "h1 { color: #123 }\n" + QByteArray(30000, ' ') + "\n");
    write(folder + u"/static/font.woff2"_qs, QByteArray(40000, 'f'));
    write(folder + u"/static/logo.svg"_qs, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
    write(folder + u"/favicon.ico"_qs, QByteArray(1000, 'i'));
    const QByteArray text = QByteArray("<p>Words of a page that says a little about its subject. </p>\n").repeated(40);
    for (int i = 0; i < count; ++i) {
        QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Page " + QByteArray::number(i)
            + "</title><link rel=\"stylesheet\" href=\"/static/site.css\"><link rel=\"icon\" href=\"/favicon.ico\">"
              "</head><body><h1>Page " + QByteArray::number(i) + "</h1><img src=\"p" + QByteArray::number(i) + ".png\">\n"
            + text;
        for (int j = 1; j <= 10; ++j)
            html += "<a href=\"/pages/p" + QByteArray::number((i + j) % count) + ".html\">next</a>\n";
        html += "</body></html>\n";
        write(folder + u"/pages/p%1.html"_qs.arg(i), html);
        write(folder + u"/pages/p%1.png"_qs.arg(i), QByteArray(2000, char('a' + i % 26)));
    }
    QByteArray index = "<!DOCTYPE html><html><head><title>Generated</title>"
                       "<link rel=\"stylesheet\" href=\"/static/site.css\"></head><body>";
    for (int i = 0; i < count; i += 10)
        index += "<a href=\"/pages/p" + QByteArray::number(i) + ".html\">p</a>\n";
    write(folder + u"/index.html"_qs, index + "</body></html>\n");
}

QString siteFolder()
{
    const QByteArray chosen = qgetenv("PELLORIN_BENCH_SITE");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/doc/python3.11/html") : QString::fromLocal8Bit(chosen);
}

bool isImage(const QString &path)
{
    static const QStringList kinds { u".png"_qs, u".jpg"_qs, u".jpeg"_qs, u".gif"_qs, u".svg"_qs, u".webp"_qs,
        u".ico"_qs };
    return std::any_of(kinds.begin(), kinds.end(), [&](const QString &kind) { return path.endsWith(kind, Qt::CaseInsensitive); });
}

bool isStylesheet(const QString &path)
{
    return path.endsWith(u".css"_qs, Qt::CaseInsensitive);
}

// A site path as a file of the site: "/" and "/x/" are their index.html.
QString filePathOf(QString path)
{
    if (path.endsWith(u'/'))
        path += u"index.html"_qs;
    return QUrl::fromPercentEncoding(path.toUtf8());
}

// The image and stylesheet files of the site that reached the server's log,
// by their path in the site.
QSet<QString> requestedAssets(const FixtureServer &server, const QString &site)
{
    QSet<QString> paths;
    for (const auto &request : server.requests()) {
        const QString path = filePathOf(QString::fromStdString(request.path));
        if ((isImage(path) || isStylesheet(path)) && QFileInfo(site + path).isFile()
            && !QFileInfo(site + path).isSymLink())
            paths.insert(path);
    }
    return paths;
}

// Runs the event loop until the session leaves its busy phases.
void waitUntilIdle(CrawlSessionController &controller)
{
    QEventLoop loop;
    QObject::connect(&controller, &CrawlSessionController::phaseChanged, &loop, [&] {
        if (!controller.isBusy())
            loop.quit();
    });
    if (controller.isBusy())
        loop.exec();
}

// Pages a crawl saved are compared with wget's by their path in the site.
void printDifference(const char *what, const QSet<QString> &ours, const QSet<QString> &wget)
{
    QStringList onlyOurs = QStringList((ours - wget).values());
    QStringList onlyWget = QStringList((wget - ours).values());
    onlyOurs.sort();
    onlyWget.sort();
    std::fprintf(stderr, "%s: ours %lld, wget %lld, only ours %lld, only wget %lld\n", what, qint64(ours.size()),
        qint64(wget.size()), qint64(onlyOurs.size()), qint64(onlyWget.size()));
    for (const QString &path : std::as_const(onlyOurs))
        std::fprintf(stderr, "  only ours: %s\n", qPrintable(path));
    for (const QString &path : std::as_const(onlyWget))
        std::fprintf(stderr, "  only wget: %s\n", qPrintable(path));
}

// The crawler window's views on a session, as the window holds them: the
// review and the progress, one shown at a time by the session's phase.
class CrawlWindowViews
{
public:
    explicit CrawlWindowViews(CrawlSessionController &controller)
        : m_review(new CrawlReviewView(controller, &m_stack))
        , m_progress(new CrawlProgressView(controller, &m_stack))
    {
        m_stack.addWidget(m_review);
        m_stack.addWidget(m_progress);
        m_stack.resize(720, 640);
        QObject::connect(&controller, &CrawlSessionController::phaseChanged, &m_stack, [this, &controller] {
            const CrawlPhase::Case phase = controller.phase().phase;
            m_stack.setCurrentWidget(phase == CrawlPhase::Case::reviewing ? static_cast<QWidget *>(m_review) : m_progress);
        });
        m_stack.setCurrentWidget(m_progress);
        m_stack.show();
    }

private:
    QStackedWidget m_stack;
    CrawlReviewView *m_review;
    CrawlProgressView *m_progress;
};

void crawlVersusWget(benchmark::State &state, const QString &site, bool compressing = false, bool throughWindow = false)
{
    const QString wget = QStandardPaths::findExecutable(u"wget"_qs);
    if (wget.isEmpty()) {
        state.SkipWithError("wget is missing: script/install-deps installs it");
        return;
    }
    FixtureServer server(site);
    // Compressing every page would cost the shared machine more than serving
    // it: only the run that measures the bytes on the wire compresses (wget
    // does not ask for it; our crawl does, and pays for the server's work).
    server.setCompression(compressing);
    const QUrl start = server.url(u"/"_qs);

    for (auto _ : state) {
        // --- Our session, as the crawler window drives it: scan, review
        // with every page kept, download, finish and relink ---
        QTemporaryDir temp;
        const QString root = temp.filePath(u"Library"_qs);
        SyncChangeRecorder &recorder = SyncChangeRecorder::shared();
        CollectionManager collections(&recorder);
        FileStructureManager layout(&collections, &recorder);
        if (!layout.initializeLibrary(root))
            qFatal("no library folder");
        Corlith::SearchIndexManager searchIndex;
        searchIndex.open(FileStructureManager::searchIndexURL(root));
        auto opened = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(root + u"/Database/Model.sqlite"_qs));
        if (!opened)
            qFatal("no store");
        std::shared_ptr<ModelContainer> container = *opened;
        CrawlSessionController controller { CrawlServices { nullptr,
            LibraryServices { &layout, &collections, &recorder, &searchIndex } } };
        std::optional<CrawlWindowViews> window;
        if (throughWindow)
            window.emplace(controller);
        QObject appState;

        CrawlConfiguration config;
        config.startURL = start;
        config.depth = 100;
        config.maxPages = 100000;
        config.includeSubdomains = false;
        config.politenessDelayMs = 0;
        config.maxParallelDownloads = 8;
        config.crawlFolderName = u"Python Docs"_qs;
        server.clearRequests();
        const double idleBefore = residentMegabytes();
        const double anonymousBefore = residentMegabytes("RssAnon:");
        const MemoryAllocator::Figures heapBefore = MemoryAllocator::figures();
        server.clearBodyBytesSent();
        resetPeakMemory();
        // Our crawl flushes the file system; wget never does. Neither should
        // pay for writes made before it started (the generated site, the
        // other contender's files).
        ::sync();
        QElapsedTimer clock;
        double cpu = processSeconds();
        clock.start();
        controller.startScan(config, container->mainContext(), &appState);
        waitUntilIdle(controller);
        const double scanSeconds = double(clock.nsecsElapsed()) / 1e9;
        const double scanCPU = processSeconds() - cpu;
        if (controller.phase().phase != CrawlPhase::Case::reviewing) {
            state.SkipWithError(qPrintable(u"the scan ended without pages: "_qs + controller.phase().message));
            return;
        }
        const qsizetype found = controller.discoveredPages().size();

        cpu = processSeconds();
        clock.restart();
        controller.selectAll();
        controller.startDownload();
        waitUntilIdle(controller);
        const double downloadSeconds = double(clock.nsecsElapsed()) / 1e9;
        const double downloadCPU = processSeconds() - cpu;
        const CrawlStats stats = controller.stats();
        for (const CrawlFailedPage &page : stats.failedPages)
            std::fprintf(stderr, "failed: %s: %s\n", qPrintable(page.url.toString()), qPrintable(page.message));
        CrawlItemWriter &writer = *controller.writer();
        const QString ourDiskFolder = writer.crawlFolderURL().value_or(QString());
        const double ourDisk = diskMegabytes(ourDiskFolder);
        // PELLORIN_BENCH_KEEP_CRAWL=<folder>: the crawl's files copied there
        // (links kept as links), to set what two builds saved side by side.
        if (const QString keep = qEnvironmentVariable("PELLORIN_BENCH_KEEP_CRAWL"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            if (QProcess::execute(u"cp"_qs, { u"-a"_qs, ourDiskFolder, keep }) != 0)
                std::fprintf(stderr, "the crawl could not be kept in %s\n", qPrintable(keep));
        }
        const double ourPeak = peakMegabytes();
        // What the crawl asked of the server, read now: the server's log of
        // it lives in this process and is no part of the program's memory.
        const QSet<QString> ourAssets = requestedAssets(server, site);
        const double ourWire = double(server.bodyBytesSent()) / 1e6;
        server.clearRequests();
        // Idle again, as the program is once the crawl stopped: the work on
        // the pool is done and the allocator has handed back what it kept.
        QThreadPool::globalInstance()->waitForDone();
        const double idleKept = residentMegabytes();
        const double sqliteKept = double(sqlite3_memory_used()) / 1e6;
        FreeMemory::release();
        const double sqliteAfter = double(sqlite3_memory_used()) / 1e6;
        const double idleAfter = residentMegabytes();
        const double anonymousAfter = residentMegabytes("RssAnon:");
        // Where the difference lies: blocks still allocated (live caches and
        // state), or memory the allocator keeps free.
        const MemoryAllocator::Figures heapAfter = MemoryAllocator::figures();
        if (heapAfter.known)
            std::fprintf(stderr,
                "heap after the crawl / before it: allocated %.1f MB / %.1f MB, kept free %.1f MB / %.1f MB "
                "(free pages %.1f MB, caches %.1f MB, of which the threads' %.1f MB)\n",
                heapAfter.allocated / 1e6, heapBefore.allocated / 1e6,
                (heapAfter.pagesFree + heapAfter.cachesFree) / 1e6,
                (heapBefore.pagesFree + heapBefore.cachesFree) / 1e6, heapAfter.pagesFree / 1e6,
                heapAfter.cachesFree / 1e6, heapAfter.threadCachesFree / 1e6);
        // For a heap profiler: what is still allocated at this moment is what
        // it reports as never freed.
        // (With "done", at the second idle point below.)
        const QByteArray exitWhenIdle = qgetenv("PELLORIN_BENCH_EXIT_WHEN_IDLE");
        if (!exitWhenIdle.isEmpty() && exitWhenIdle != "done")
            std::_Exit(0);
        std::fprintf(stderr, "SQLite's memory after the crawl: %.1f MB, %.1f MB once the finished crawl emptied the caches\n",
            sqliteKept, sqliteAfter);
        QSet<QString> ourPages;
        for (const CrawlPageRecord &record : writer.manifest().pages)
            ourPages.insert(filePathOf(QUrl(record.finalURL).path(QUrl::FullyEncoded)));
        const bool finished = controller.phase().phase == CrawlPhase::Case::finished;
        // Above, the finished session is still held for the crawler window
        // (its review, a retry of failed pages, a relink). Its Done button
        // lets the session go, and the program hands back what it freed.
        controller.reset();
        QThreadPool::globalInstance()->waitForDone();
        FreeMemory::release();
        const double idleDone = residentMegabytes();
        const double anonymousDone = residentMegabytes("RssAnon:");
        const MemoryAllocator::Figures heapDone = MemoryAllocator::figures();
        if (heapDone.known)
            std::fprintf(stderr,
                "heap once the session was let go: allocated %.1f MB, kept free %.1f MB\n",
                heapDone.allocated / 1e6, (heapDone.pagesFree + heapDone.cachesFree) / 1e6);
        if (exitWhenIdle == "done")
            std::_Exit(0);

        // --- wget on the same site ---
        QTemporaryDir mirror;
        server.clearRequests();
        server.clearBodyBytesSent();
        ::sync();
        cpu = processSeconds() + childSeconds();
        clock.restart();
        QProcess process;
        process.setWorkingDirectory(mirror.path());
        process.start(wget, { u"--mirror"_qs, u"--page-requisites"_qs, u"--convert-links"_qs, u"--no-verbose"_qs,
                                u"--no-host-directories"_qs, u"--directory-prefix=site"_qs, start.toString() });
        process.waitForFinished(-1);
        const double wgetSeconds = double(clock.nsecsElapsed()) / 1e9;
        const double wgetCPU = processSeconds() + childSeconds() - cpu;
        const QString wgetRoot = mirror.filePath(u"site"_qs);
        const double wgetDisk = diskMegabytes(wgetRoot);
        const double wgetWire = double(server.bodyBytesSent()) / 1e6;
        QSet<QString> wgetPages;
        QSet<QString> wgetAssets;
        QDirIterator files(wgetRoot, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = u'/' + QDir(wgetRoot).relativeFilePath(files.next());
            if (path.endsWith(u".html"_qs))
                wgetPages.insert(path);
            else if (isImage(path) || isStylesheet(path))
                wgetAssets.insert(path);
        }
        // Files wget named after a query or kept only because they were
        // linked do not change the comparison of what reached the server.
        const QSet<QString> wgetRequested = requestedAssets(server, site);

        std::fprintf(stderr, "scan: %lld addresses in %.2f s; download: %lld saved, %lld skipped, %lld failed, "
                             "phase %s; wget exit %d\n",
            qint64(found), scanSeconds, stats.downloaded, stats.skipped, stats.failed,
            finished ? "finished" : "not finished", process.exitCode());
        printDifference("HTML pages", ourPages, wgetPages);
        QSet<QString> ourImages, wgetImages, ourStyles, wgetStyles;
        for (const QString &path : ourAssets)
            (isStylesheet(path) ? ourStyles : ourImages).insert(path);
        for (const QString &path : wgetAssets + wgetRequested)
            (isStylesheet(path) ? wgetStyles : wgetImages).insert(path);
        printDifference("images", ourImages, wgetImages);
        printDifference("stylesheets", ourStyles, wgetStyles);
        // Goals: wall time at most wget's, CPU at most twice, peak memory at
        // most 150 MB (this process during the crawl, the server's share
        // included), disk at most 1.5 times.
        const double ourWall = scanSeconds + downloadSeconds;
        const double cpuRatio = (scanCPU + downloadCPU) / wgetCPU;
        const auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
        std::fprintf(stderr,
            "ratios to wget (goal; verdict):\n"
            "  wall   %.2fx (<= 1.0x; %s)  %.1f s / %.1f s (scan %.1f s, download+finish+relink %.1f s)\n"
            "  CPU    %.2fx (<= 2.0x; %s)  %.1f s / %.1f s\n"
            "  disk   %.2fx (<= 1.5x; %s)  %.1f MB / %.1f MB\n"
            "  memory %.0f MB peak (<= 150 MB; %s)\n"
            "  wire   %.2fx  %.1f MB / %.1f MB of bodies (server %s)\n"
            "  path   %s\n"
            "idle memory after the crawl / before it: %.2fx (<= 1.2x; %s)  %.0f MB / %.0f MB (%.0f MB before the "
            "allocator's release); not backed by files: %.0f MB / %.0f MB\n"
            "  (the finished session still held for the crawler window)\n"
            "idle memory once the crawler window's Done let the session go / before the crawl: %.2fx (<= 1.2x; %s)  "
            "%.0f MB / %.0f MB; not backed by files: %.0f MB / %.0f MB\n",
            ourWall / wgetSeconds, verdict(ourWall <= wgetSeconds), ourWall, wgetSeconds, scanSeconds, downloadSeconds,
            cpuRatio, verdict(cpuRatio <= 2.0), scanCPU + downloadCPU, wgetCPU, ourDisk / wgetDisk,
            verdict(ourDisk <= 1.5 * wgetDisk), ourDisk, wgetDisk, ourPeak, verdict(ourPeak <= 150.0),
            ourWire / wgetWire, ourWire, wgetWire, compressing ? "compressing" : "not compressing",
            throughWindow ? "the session with the crawler window's views shown (offscreen)" : "the session alone",
            idleAfter / idleBefore, verdict(idleAfter <= 1.2 * idleBefore), idleAfter, idleBefore, idleKept,
            anonymousAfter, anonymousBefore, idleDone / idleBefore, verdict(idleDone <= 1.2 * idleBefore), idleDone,
            idleBefore, anonymousDone, anonymousBefore);
        std::fprintf(stderr, "disk by kind: ours %s; wget's %s\n", qPrintable(diskByKind(ourDiskFolder)),
            qPrintable(diskByKind(wgetRoot)));
        state.counters["idle_before_mb"] = idleBefore;
        state.counters["idle_after_mb"] = idleAfter;
        state.counters["idle_after_done_mb"] = idleDone;
        state.counters["wire_mb"] = ourWire;
        state.counters["wget_wire_mb"] = wgetWire;
        state.counters["wall_ratio"] = ourWall / wgetSeconds;
        state.counters["cpu_ratio"] = (scanCPU + downloadCPU) / wgetCPU;
        state.counters["disk_ratio"] = ourDisk / wgetDisk;
        state.counters["peak_mb"] = ourPeak;

        const double pages = double(stats.downloaded);
        state.counters["pages"] = pages;
        state.counters["wget_pages"] = double(wgetPages.size());
        state.counters["scan_s"] = scanSeconds;
        state.counters["download_finish_relink_s"] = downloadSeconds;
        state.counters["wget_s"] = wgetSeconds;
        // Busy seconds of every core, the server's share included: what the
        // wall-clock figures become on a machine that others do not share.
        state.counters["scan_cpu_s"] = scanCPU;
        state.counters["download_cpu_s"] = downloadCPU;
        state.counters["wget_cpu_s"] = wgetCPU;
        state.counters["download_pages_per_s"] = pages / downloadSeconds;
        state.counters["scan_and_download_pages_per_s"] = pages / (scanSeconds + downloadSeconds);
        state.counters["wget_pages_per_s"] = double(wgetPages.size()) / wgetSeconds;
    }
}
void BM_PythonDocsCrawlVersusWget(benchmark::State &state)
{
    const QString site = QFileInfo(siteFolder()).canonicalFilePath();
    if (!QFileInfo(site + u"/index.html"_qs).isFile()) {
        state.SkipWithError("no site: install python3.11-doc (script/install-deps) or set PELLORIN_BENCH_SITE");
        return;
    }
    crawlVersusWget(state, site);
}
BENCHMARK(BM_PythonDocsCrawlVersusWget)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_GeneratedSiteCrawlVersusWget(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString site = QFileInfo(folder.path()).canonicalFilePath();
    generateSite(site, int(state.range(0)));
    crawlVersusWget(state, site);
}
BENCHMARK(BM_GeneratedSiteCrawlVersusWget)->Arg(2000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The same through the crawler window's own path: its review and progress
// views on the session, shown, redrawn as the session announces changes.
// Its wall ratio is set beside the one above, run in the same minutes.
void BM_GeneratedSiteCrawlThroughWindowVersusWget(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString site = QFileInfo(folder.path()).canonicalFilePath();
    generateSite(site, int(state.range(0)));
    crawlVersusWget(state, site, false, true);
}
BENCHMARK(BM_GeneratedSiteCrawlThroughWindowVersusWget)
    ->Arg(2000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The same against a server that compresses what a client accepts
// compressed: the bytes on the wire, ours beside wget's.
void BM_GeneratedSiteCrawlVersusWgetCompressingServer(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString site = QFileInfo(folder.path()).canonicalFilePath();
    generateSite(site, int(state.range(0)));
    crawlVersusWget(state, site, true);
}
BENCHMARK(BM_GeneratedSiteCrawlVersusWgetCompressingServer)
    ->Arg(2000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// One page just under the crawl's page limit (50 MB), scanned, downloaded
// and relinked: the memory this process holds above its idle figure at the
// crawl's peak, beside twice the page's size. The page is read in one pass
// (0), or with a link the pass cannot read exactly, as a tree (1); a page of
// text without links (2) beside them, and one in Windows-1252 (3).
void BM_LargePageCrawl(benchmark::State &state)
{
    const bool tree = state.range(0) == 1;
    const bool textOnly = state.range(0) == 2;
    // A page in Windows-1252, as its header says: turned into UTF-8 first.
    const bool windows1252 = state.range(0) == 3;
    // 128 bytes, so that the server's 64 KiB pieces repeat it whole.
    std::string unit = tree ? "<p>Tide line, north quay. <a href=\"/big.html?\r\">again</a></p>\n"
        : textOnly          ? "<p>Tide line at the north quay: high water at seven, low water at one.</p>\n"
        : windows1252       ? "<p>Tide line at the north quay \x96 high water at seven, caf\xe9 at one.</p>\n"
                            : "<p>Tide line at the north quay. <a href=\"/index.html\">home</a></p>\n";
    unit.insert(unit.size() - 5, 128 - unit.size(), ' ');
    FixtureServer server;
    FixtureServer::Response big;
    big.body = unit;
    big.generatedBytes = StaticCrawlEngine::maxPageBytes - 65536;
    if (windows1252)
        big.contentType = "text/html; charset=windows-1252";
    server.respond("/big.html", big);
    server.respond("/", FixtureServer::Response { 200, "<!DOCTYPE html><title>Home</title><a href=\"/big.html\">big</a>" });

    for (auto _ : state) {
        QTemporaryDir temp;
        const QString root = temp.filePath(u"Library"_qs);
        SyncChangeRecorder &recorder = SyncChangeRecorder::shared();
        CollectionManager collections(&recorder);
        FileStructureManager layout(&collections, &recorder);
        if (!layout.initializeLibrary(root))
            qFatal("no library folder");
        Corlith::SearchIndexManager searchIndex;
        searchIndex.open(FileStructureManager::searchIndexURL(root));
        auto opened = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(root + u"/Database/Model.sqlite"_qs));
        if (!opened)
            qFatal("no store");
        std::shared_ptr<ModelContainer> container = *opened;
        CrawlSessionController controller { CrawlServices { nullptr,
            LibraryServices { &layout, &collections, &recorder, &searchIndex } } };
        QObject appState;
        CrawlConfiguration config;
        config.startURL = server.url(u"/"_qs);
        config.depth = 1;
        config.maxPages = 10;
        config.politenessDelayMs = 0;
        config.crawlFolderName = u"Large"_qs;

        QThreadPool::globalInstance()->waitForDone();
        FreeMemory::release();
        const double idle = residentMegabytes();
        resetPeakMemory();
        controller.startScan(config, container->mainContext(), &appState);
        waitUntilIdle(controller);
        controller.selectAll();
        controller.startDownload();
        waitUntilIdle(controller);
        const double peak = peakMegabytes();
        const double pageMB = double(big.generatedBytes) / (1024.0 * 1024.0);
        const CrawlStats stats = controller.stats();
        for (const CrawlFailedPage &page : stats.failedPages)
            std::fprintf(stderr, "failed: %s: %s\n", qPrintable(page.url.toString()), qPrintable(page.message));
        std::fprintf(stderr,
            "a %.0f MB page read %s: %lld saved, %lld failed; peak %.0f MB above idle (%.0f MB -> %.0f MB), "
            "%.2fx the page (<= 2x; %s)\n",
            pageMB,
            tree              ? "as a tree"
                : textOnly    ? "in one pass (text, no links)"
                : windows1252 ? "in one pass (text in Windows-1252)"
                              : "in one pass", stats.downloaded, stats.failed, peak - idle, idle, peak,
            (peak - idle) / pageMB, (peak - idle) <= 2 * pageMB ? "met" : "NOT MET");
        state.counters["peak_above_idle_mb"] = peak - idle;
        state.counters["page_mb"] = pageMB;
    }
}
BENCHMARK(BM_LargePageCrawl)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // As the program does at its start.
    MemoryAllocator::setUp();
    // The library's settings and logs go to a scratch home.
    QTemporaryDir home;
    useScratchHome(home);
    // The window's views draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
