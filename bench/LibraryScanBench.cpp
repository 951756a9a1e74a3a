// SPDX-License-Identifier: AGPL-3.0-or-later
// Loading a library of 20,000 item folders: the scan into an empty store, the
// fast path over a filled store, and the floor of reading and parsing every
// meta.json alone on one thread, measured in the same run. Run with
// --benchmark_min_time=1 (each scan builds a fresh store).
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/DataLoadingService.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "GeneratedItem.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Compares loading a library through the service with the bare cost of reading its metadata files.
// One library is generated at first use and shared, while each Loader keeps its own store in a
// separate temporary folder and turns the service's callback into a blocking call. Benchmarks run
// in the order they are registered, and the floor's speed passes to the scan through a global, so
// the floor has to stay registered first.
constexpr int itemCount = 20000;
// Stays zero when the floor was filtered out of the run; the scan then reports no share.
double floorItemsPerSecond = 0;

struct GeneratedLibrary {
    QTemporaryDir dir;
    QString root = dir.path();
    QStringList metaFiles;

    GeneratedLibrary()
    {
        for (int n = 0; n < itemCount; ++n)
            metaFiles.append(BenchLibrary::writeItem(root, n));
        QDir().mkpath(root + QStringLiteral("/Collections/Work/Sub"));
    }
};

GeneratedLibrary &library()
{
    static GeneratedLibrary generated;
    return generated;
}

// The member order matters: settings needs the folder's path, and the service takes the addresses
// of settings and collections. Destruction runs backwards, so the service goes before both and the
// folder is removed last.
struct Loader {
    QTemporaryDir storeDir;
    Settings settings{storeDir.filePath(QStringLiteral("settings.ini"))};
    CollectionManager collections;
    DataLoadingService service{&settings, &collections};
    std::shared_ptr<ModelContainer> container;

    Loader()
    {
        collections.setLibraryURL(library().root);
        // An empty reindexer and a fixed index count equal to the library's size keep search
        // indexing out of the measurement.
        service.setReindexer([](const auto &, const QString &) {});
        service.setIndexStatsProvider([] { return std::optional<qint64>(itemCount); });
        service.setLoadTimeout(std::chrono::minutes(10));
        container = *ModelContainer::open(DatabaseManager::makeSchema(),
                                          ModelConfiguration::file(storeDir.filePath(QStringLiteral("Model.sqlite"))));
    }

    DataLoadingService::Outcome load()
    {
        QEventLoop loop;
        DataLoadingService::Outcome outcome = DataLoadingService::Outcome::failed;
        service.loadLibrary(library().root, container, [&](DataLoadingService::Outcome o) {
            outcome = o;
            loop.quit();
        });
        // The callback may have come before loadLibrary returned. Its quit() would then have hit a
        // loop not yet running, and exec() would wait with nothing left to end it.
        if (service.isLoading())
            loop.exec();
        return outcome;
    }
};

// Log lines would dominate the timing; they go to /dev/null during the runs.
struct QuietStdout {
    // The flush sends text already buffered to the real output before descriptor 1 is saved and
    // redirected.
    QuietStdout() { std::fflush(stdout), saved = dup(1), std::freopen("/dev/null", "w", stdout); }
    ~QuietStdout()
    {
        // Flushing before dup2 sends the buffered log lines to /dev/null; afterwards they would
        // appear on the restored output.
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
    }
    int saved;
};

// Measured first: the scan's figures are given as a share of it ("x_floor", goal ≥ 0.5).
void BM_ReadAndParseFloor(benchmark::State &state)
{
    const QStringList &files = library().metaFiles;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (const QString &file : files) {
            auto bytes = readWholeFile(file);
            auto meta = ItemMeta::decode(*bytes);
            benchmark::DoNotOptimize(meta);
        }
    }
    // Taken with its own clock because the next benchmark needs the number in code. Three passes
    // in 2 s give 20000 * 3 / 2 = 30,000 items per second.
    floorItemsPerSecond = double(itemCount) * double(state.iterations()) / (double(timer.nsecsElapsed()) / 1e9);
    state.counters["items/s"] = benchmark::Counter(double(itemCount) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadAndParseFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ScanIntoEmptyStore(benchmark::State &state)
{
    library();
    double scanSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto loader = std::make_unique<Loader>();
        state.ResumeTiming();
        QuietStdout quiet;
        QElapsedTimer timer;
        timer.start();
        if (loader->load() != DataLoadingService::Outcome::scanned) {
            state.SkipWithError("scan did not finish");
            break;
        }
        // Adds up the load alone; making the loader and deleting its store are left out here and
        // paused in the benchmark's own clock.
        scanSeconds += double(timer.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        loader.reset();
        state.ResumeTiming();
    }
    state.counters["items/s"] = benchmark::Counter(double(itemCount) * state.iterations(), benchmark::Counter::kIsRate);
    // With a floor of 30,000 items per second, three scans in 4 s make 15,000 per second and a
    // share of 0.5.
    if (floorItemsPerSecond > 0 && scanSeconds > 0)
        state.counters["x_floor"] = double(itemCount) * double(state.iterations()) / scanSeconds / floorItemsPerSecond;
}
BENCHMARK(BM_ScanIntoEmptyStore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_FastPathOverFilledStore(benchmark::State &state)
{
    library();
    Loader loader;
    {
        QuietStdout quiet;
        // This untimed load fills the store. The same Loader is kept for the loop, so the timed
        // loads find it filled.
        loader.load();
    }
    for (auto _ : state) {
        // A load that falls back to a scan counts as an error, so its time cannot pass for the
        // fast path's.
        if (loader.load() != DataLoadingService::Outcome::fastPath)
            state.SkipWithError("fast path not taken");
    }
    state.counters["items/s"] = benchmark::Counter(double(itemCount) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FastPathOverFilledStore)->Unit(benchmark::kMicrosecond)->UseRealTime();


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
