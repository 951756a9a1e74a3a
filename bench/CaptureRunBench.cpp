// SPDX-License-Identifier: AGPL-3.0-or-later
// Twenty local pages captured in a row through the capture queue with the
// browser capture: pages per minute, and the peak memory of this process and
// of the headless browser's processes.
#include "ScratchHome.h"
#include "FixtureServer.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int pageCount = 20;

// Resident kilobytes of every process below `root` (the browser and its helpers).
qint64 descendantsResidentKB(qint64 root)
{
    QHash<qint64, qint64> parents;
    QHash<qint64, qint64> resident;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        // Entries such as "self" or "net" are not numbers and are skipped.
        if (!ok)
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        // A process can end between the listing and this open; it then counts for nothing.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("PPid:"))
                parents.insert(pid, line.mid(5).trimmed().toLongLong());
            else if (line.startsWith("VmRSS:"))
                resident.insert(pid, line.mid(6).trimmed().split(' ').value(0).toLongLong());
        }
    }
    qint64 total = 0;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        qint64 parent = it.value();
        // Climbs until it meets `root`, or process 1, or a parent absent from the snapshot, which
        // reads as 0. With root 100, process 300 under 200 under 100 goes 200, 100 and is counted.
        while (parent > 1 && parent != root)
            parent = parents.value(parent, 0);
        if (parent == root && it.key() != root)
            total += resident.value(it.key());
    }
    return total;
}

std::string pagePNG(int index)
{
    QImage image(64, 48, QImage::Format_RGB32);
    // Steps of 37 degrees give each of the twenty pages its own hue; index 10 gives 370 % 360 =
    // 10.
    image.fill(QColor::fromHsv((index * 37) % 360, 200, 220));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

// The site is built once, outside the timed loop. Each pass then gets a new library, store and
// pipeline, and drives the captures from a local event loop until all pages have ended.
void BM_CaptureTwentyPagesThroughTheQueue(benchmark::State &state)
{
    FixtureServer server;
    for (int i = 0; i < pageCount; ++i) {
        const std::string n = std::to_string(i);
        std::string html = "<!doctype html><html><head><meta charset=utf-8><title>Page " + n + "</title></head><body>";
        for (int p = 0; p < 30; ++p)
            html += "<p>Paragraph " + std::to_string(p) + " of page " + n + " about harbour tides and ferries.</p>";
        html += "<img src=\"/img/" + n + ".png\" width=64 height=48></body></html>";
        server.respond("/page/" + n, {200, html});
        FixtureServer::Response png;
        png.body = pagePNG(i);
        png.contentType = "image/png";
        server.respond("/img/" + n + ".png", png);
    }

    for (auto _ : state) {
        QTemporaryDir temp;
        const QString root = temp.filePath(QStringLiteral("Library"));
        FileStructureManager layout;
        if (!layout.initializeLibrary(root))
            qFatal("no library folder");
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        if (!opened)
            qFatal("no store");
        std::shared_ptr<ModelContainer> container = *opened;
        Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(root));
        SingleFileCaptureService service;
        // The pipeline holds pointers to `service` and `layout`, so it is declared after them and
        // destroyed before them.
        CapturePipeline pipeline(&service, &layout);
        // Kept below the 100 ms retry delay in `submit`, so that a refused order finds a place
        // soon.
        pipeline.setFinishedRowSeconds(0.05);

        qint64 browserPeakKB = 0;
        QTimer sampler;
        // The timer fires only while the event loop runs, and a peak that rises and falls between
        // two samples 250 ms apart is not seen.
        QObject::connect(&sampler, &QTimer::timeout, [&] { browserPeakKB = std::max(browserPeakKB, descendantsResidentKB(getpid())); });
        sampler.start(250);

        QElapsedTimer clock;
        clock.start();
        int done = 0;
        int failed = 0;
        QEventLoop loop;
        // The queue holds five orders at a time; the next goes in as one ends.
        std::function<void(int)> submit = [&](int index) {
            // Ends a chain: after page 15 comes 20, which is no page.
            if (index >= pageCount)
                return;
            CaptureRequest request;
            request.url = server.url(QStringLiteral("/page/%1").arg(index));
            auto enqueued = pipeline.enqueue(request, container->mainContext());
            if (!enqueued) {
                // A full queue: the ended row leaves shortly.
                QTimer::singleShot(100, &loop, [&submit, index] { submit(index); });
                return;
            }
            // `loop` is the context object, so the connection goes when the loop is destroyed;
            // until then the captured copy of the pointer keeps the task alive.
            QObject::connect(enqueued->task.get(), &CaptureTask::finished, &loop, [&, index, task = enqueued->task] {
                if (!*task->result())
                    ++failed;
                if (++done == pageCount)
                    loop.quit();
                // Five chains run side by side, each stepping by five: page 0 is followed by 5, 10
                // and 15. A failed page also moves its chain on.
                submit(index + 5);
            });
        };
        for (int i = 0; i < 5; ++i)
            submit(i);
        // After ten minutes the wait ends anyway, and the counters then cover the pages done so
        // far.
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        loop.exec();
        const double seconds = double(clock.elapsed()) / 1000.0;
        sampler.stop();

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Failed pages count as done here: 20 pages in 40 seconds give 20 * 60 / 40 = 30.
        state.counters["pages_per_minute"] = double(done) * 60.0 / seconds;
        state.counters["failed_pages"] = failed;
        // Linux reports ru_maxrss in kilobytes, as the highest value since the process started, so
        // the setup is included.
        state.counters["app_peak_MB"] = double(usage.ru_maxrss) / 1024.0;
        state.counters["chromium_peak_MB"] = double(browserPeakKB) / 1024.0;
    }
}
BENCHMARK(BM_CaptureTwentyPagesThroughTheQueue)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Settings, library and browser profile go to a scratch home.
    QTemporaryDir home;
    useScratchHome(home);
    // Qt picks its platform plugin when the application object is constructed, so this must be set
    // earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QGuiApplication>(argc, argv);
}
