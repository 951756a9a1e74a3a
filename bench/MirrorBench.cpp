// SPDX-License-Identifier: AGPL-3.0-or-later
// The library's copy in the sync folder on a generated library of 2,000 items
// with a page of about 20 KB each: the first pass into an empty sync folder
// beside `rsync -a` of the same library folder into an empty one (goal: the
// pass within 3x of rsync, printed at the end), a forced pass over the
// unchanged library (goal: under 1 s), a restore into a fresh library; and
// the snapshot of a 20,000-item library, which holds the main thread (goal:
// under 0.5 s).
#include "ScratchHome.h"
#include "BenchWait.h"
#include "GeneratedItem.h"
#include "OpenedLibrary.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/backup/mirror/MirrorMaintainer.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "Tarvane/transport/DirectoryTransport.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Measures copying a library to a sync folder, repeating that with nothing changed, restoring from
// the copy and taking a snapshot, with rsync as the yardstick. The copy and restore benchmarks
// share a 2,000-item library built at first use and write to differently named folders in one
// scratch directory. Each opens an app on a library and ties a maintainer to that app's store and
// a directory transport. The first pass and rsync leave their mean times in two globals, from
// which the ratio is printed once the benchmarks have run.
struct GeneratedLibrary {
    QTemporaryDir root;
    explicit GeneratedLibrary(int count, int pageBytes)
    {
        for (int n = 0; n < count; ++n) {
            const QString meta = BenchLibrary::writeItem(root.path(), n);
            // With a size of zero or less the items get their metadata but no page.
            if (pageBytes <= 0)
                continue;
            QFile file(QFileInfo(meta).absolutePath() + QStringLiteral("/snapshot.html"));
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(pageBytes, 'x')) < 0)
                std::abort();
        }
        QDir().mkpath(root.filePath(QStringLiteral("Collections")));
    }
};

QTemporaryDir &scratch()
{
    static QTemporaryDir folder;
    return folder;
}

// The state file lies in the library, not in the sync folder, so maintainers made for the same
// library share it whatever sync folder they are given. Callers keep the app alive longer than the
// maintainer.
std::unique_ptr<MirrorMaintainer> makeMaintainer(AppState &app, const QString &library, const QString &sync)
{
    QDir().mkpath(sync);
    MirrorMaintainer::Environment env;
    env.transport = std::make_shared<DirectoryTransport>(sync);
    env.stateURL = library + QStringLiteral("/Database/mirror-state-bench.json");
    env.stagingDirectory = library + QStringLiteral("/Database/sync-outbox");
    env.container = app.appStateCore().lifecycleManager().modelContainer();
    env.deviceID = [] { return std::optional<QString>(QStringLiteral("bench")); };
    env.log = [](const QString &) {};
    return std::make_unique<MirrorMaintainer>(env);
}

// The library's opening re-indexes it in the background; a pass timed
// meanwhile would share the disk with it.
void waitForIndexing()
{
    // Events are handled first because they may queue new work for the pool. The round repeats
    // until the index no longer reports a rebuild, and runs at least once.
    do {
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
    } while (SearchIndexStatus::shared().isRebuilding());
}

GeneratedLibrary &library2000()
{
    // 2,000 pages of 20,000 bytes come to about 40 MB of page content.
    static GeneratedLibrary generated(2000, 20'000);
    return generated;
}

// Both stay zero unless their benchmark finishes, which is how main knows whether there is a ratio
// to print.
double firstPassSeconds = 0;
double rsyncSeconds = 0;

void BM_MirrorFirstPass(benchmark::State &state)
{
    auto app = openBenchLibrary(library2000().root.path());
    waitForIndexing();
    int run = 0;
    qint64 totalNs = 0;
    for (auto _ : state) {
        const QString sync = scratch().filePath(QStringLiteral("first-%1").arg(run++));
        // The second run would otherwise start from the state the first one left, although its own
        // sync folder is new and empty.
        QFile::remove(library2000().root.filePath(QStringLiteral("Database/mirror-state-bench.json")));
        auto maintainer = makeMaintainer(*app, library2000().root.path(), sync);
        QElapsedTimer timer;
        timer.start();
        if (maintainer->runUpdate(true, std::nullopt, {}).kind != MirrorMaintainer::PassOutcome::Kind::ran)
            state.SkipWithError("pass did not run");
        totalNs += timer.nsecsElapsed();
        // The benchmark uses manual time, so only the pass counts; removing the state and making
        // the maintainer do not.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    // The mean of the runs: two passes taking 6 s together give 3 s.
    firstPassSeconds = double(totalNs) / 1e9 / double(state.iterations());
    state.counters["items"] = 2000;
}
BENCHMARK(BM_MirrorFirstPass)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

void BM_RsyncOfTheSameLibrary(benchmark::State &state)
{
    library2000();
    int run = 0;
    qint64 totalNs = 0;
    for (auto _ : state) {
        const QString target = scratch().filePath(QStringLiteral("rsync-%1").arg(run++));
        QElapsedTimer timer;
        timer.start();
        // The trailing slash on the source makes rsync copy what is inside Archiv rather than the
        // folder itself. The library's Database folder is not part of this copy.
        const int status = QProcess::execute(QStringLiteral("rsync"),
            { QStringLiteral("-a"), library2000().root.filePath(QStringLiteral("Archiv")) + QLatin1Char('/'),
              target + QLatin1Char('/') });
        totalNs += timer.nsecsElapsed();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (status != 0) {
            state.SkipWithError("rsync is missing or failed");
            // Leaves before rsyncSeconds is set, so a failed copy gives no ratio.
            return;
        }
    }
    rsyncSeconds = double(totalNs) / 1e9 / double(state.iterations());
}
BENCHMARK(BM_RsyncOfTheSameLibrary)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

void BM_MirrorUnchangedForcedPass(benchmark::State &state)
{
    auto app = openBenchLibrary(library2000().root.path());
    const QString sync = scratch().filePath(QStringLiteral("unchanged"));
    auto maintainer = makeMaintainer(*app, library2000().root.path(), sync);
    // An untimed pass fills the sync folder, so the timed ones meet a library that has not changed
    // since.
    maintainer->runUpdate(true, std::nullopt, {});
    for (auto _ : state)
        maintainer->runUpdate(true, std::nullopt, {});
}
BENCHMARK(BM_MirrorUnchangedForcedPass)->Unit(benchmark::kMillisecond);

void BM_MirrorRestoreIntoFreshLibrary(benchmark::State &state)
{
    const QString sync = scratch().filePath(QStringLiteral("restore-source"));
    {
        auto app = openBenchLibrary(library2000().root.path());
        // The maintainer is a temporary and the app ends with this block, so both are gone before
        // the restores start. Only the filled sync folder is carried over.
        makeMaintainer(*app, library2000().root.path(), sync)->runUpdate(true, std::nullopt, {});
    }
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = scratch().filePath(QStringLiteral("restored-%1").arg(run++));
        // Each restore gets a library folder of its own, opened while the clock is paused, so
        // nothing restored earlier is already there.
        auto app = openBenchLibrary(folder);
        auto maintainer = makeMaintainer(*app, folder, sync);
        state.ResumeTiming();
        const auto counts = maintainer->runRestore({});
        // Work the restore left on the global thread pool is waited for while the clock runs, so
        // it counts as part of the restore.
        QThreadPool::globalInstance()->waitForDone();
        if (counts.restored != 2000)
            state.SkipWithError("restore missed items");
    }
}
BENCHMARK(BM_MirrorRestoreIntoFreshLibrary)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MirrorSnapshotOf20000Items(benchmark::State &state)
{
    // Each item with its page: one whose page is missing waits for its
    // content and is left out of the snapshot.
    static GeneratedLibrary large(20'000, 100);
    auto app = openBenchLibrary(large.root.path());
    auto maintainer = makeMaintainer(*app, large.root.path(), scratch().filePath(QStringLiteral("snapshot")));
    for (auto _ : state) {
        auto snapshot = maintainer->librarySnapshot();
        // A snapshot with items left out would be quicker to take, so the count is checked in each
        // iteration.
        if (!snapshot || snapshot->items.size() != 20'000)
            state.SkipWithError("snapshot incomplete");
    }
}
BENCHMARK(BM_MirrorSnapshotOf20000Items)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const int status = runBenchmarksInScratchHome<QApplication>(argc, argv);
    // Needs both times, which also avoids dividing by zero when a filter leaves one benchmark out.
    // 6 s against 3 s prints as 2.00x. The ratio is only reported: the exit status comes from the
    // run itself, even above 3x.
    if (firstPassSeconds > 0 && rsyncSeconds > 0)
        std::printf("first pass of 2000 items: %.2f s, rsync -a of the same library: %.2f s, ratio %.2fx (goal: 3x or less)\n",
                    firstPassSeconds, rsyncSeconds, firstPassSeconds / rsyncSeconds);
    return status;
}
