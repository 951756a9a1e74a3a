// SPDX-License-Identifier: AGPL-3.0-or-later
// The sync engine on disk: recording a burst of metadata changes, pushing
// them, a second device applying them, and item folders both ways, each
// beside a floor — the same files written, flushed and renamed by a plain loop.
// Item folders both ways are also set beside `rsync -a --fsync` of the same
// folders (goal: the sync at least half as fast).
#include "support/LibraryApplier.h"

#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/journal/EpochFile.h"
#include "Tarvane/journal/SyncClock.h"
#include "Tarvane/transport/DirectoryTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Runs two sync engines in one process against one shared directory and times them by wall clock.
// Setup owns the temporary folder and hands out an engine and a library per device name; one
// engine records and pushes, the other pulls until nothing is pending. After the timed phases a
// plain loop writes comparable files in the same temporary folder, and report sets the two rates
// side by side. The phases run strictly one after another on the calling thread, so a pull starts
// only when the push it depends on has returned. A failed engine call aborts, while a short count
// is only printed.
const QString deviceA = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
const QString deviceB = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");

// One shared folder with room for several devices in it. The folder is declared first because the
// paths below come from it, and so that it is deleted last. Engines must not outlive the Setup
// they came from, which the benchmarks ensure by declaring it before them.
struct Setup {
    // On disk, not in memory: flushes cost what they cost on a user's machine.
    QTemporaryDir folder{QDir::homePath() + QStringLiteral("/.cache/pellorin-bench-sync-XXXXXX")};
    QString shared = folder.filePath(QStringLiteral("shared"));
    std::shared_ptr<DirectoryTransport> transport;

    Setup()
    {
        QDir().mkpath(shared);
        transport = std::make_shared<DirectoryTransport>(shared);
        // The epoch file is in place before an engine is created, so both devices meet the same
        // epoch in the shared folder. The QFile writes out its buffer when it is destroyed at the
        // end of this constructor.
        EpochFile epoch;
        epoch.epochID = QStringLiteral("bench-epoch");
        epoch.createdAt = QDateTime::currentDateTimeUtc();
        epoch.createdBy = deviceA;
        QDir().mkpath(shared + QStringLiteral("/syncv1"));
        QFile file(shared + QStringLiteral("/syncv1/epoch.json"));
        (void)file.open(QIODevice::WriteOnly);
        file.write(epoch.encoded());
    }

    // The name picks the folder for the device's state file and outbox, so two devices in one
    // Setup need different names or they would share both.
    std::unique_ptr<SyncEngine> engine(const QString &id, const QString &name,
                                       std::shared_ptr<SyncApplier> applier)
    {
        auto made = SyncEngine::create(id, name, QStringLiteral("linux"), transport, std::move(applier),
                                       folder.filePath(name + QStringLiteral("/sync-state.json")),
                                       folder.filePath(name + QStringLiteral("/sync-outbox")), {},
                                       SyncClock::system());
        if (!made) {
            std::fprintf(stderr, "engine: %s\n", qPrintable(made.error().message()));
            std::abort();
        }
        // The engine is moved out of the result, which is known to hold one because the error
        // branch has aborted.
        return std::move(*made);
    }

    // Uses the same name folder as engine(), so a device's library lies beside its sync state.
    std::shared_ptr<EngineTest::LibraryApplier> library(const QString &name)
    {
        return std::make_shared<EngineTest::LibraryApplier>(folder.filePath(name + QStringLiteral("/library")),
                                                            folder.filePath(name + QStringLiteral("/library.sqlite")));
    }
};

// Gives the JSON metadata of item n. One arg call fills both %1 marks, and the slashes are written
// escaped: 7 gives the title "A saved page number 7" and a url ending in example.org\/7.
QByteArray metaFor(int n)
{
    return QStringLiteral("{\"title\":\"A saved page number %1\",\"url\":\"https:\\/\\/example.org\\/%1\"}")
        .arg(n)
        .toUtf8();
}

// Pulls until nothing is left; gives the number applied.
qint64 pullAll(SyncEngine &engine)
{
    qint64 applied = 0;
    // One pull may leave operations pending, so it repeats until none remain. The limit of 100
    // rounds ends a pull that makes no progress; callers notice that by comparing the returned
    // number with the one they expect.
    for (int round = 0; round < 100; ++round) {
        auto pulled = engine.pull();
        if (!pulled) {
            std::fprintf(stderr, "pull: %s\n", qPrintable(pulled.error().message()));
            std::abort();
        }
        applied += pulled->summary.appliedCount;
        if (pulled->summary.remainingPendingOps == 0)
            break;
    }
    return applied;
}

// The floor: `count` files of `bytes` written to a temporary name, flushed
// and renamed into place, one by one.
double floorSeconds(const QString &folder, int count, qint64 bytes)
{
    QDir().mkpath(folder);
    // The content is built before the timer starts, so the floor measures file work and not the
    // filling of memory.
    const QByteArray content(bytes, 'x');
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < count; ++n) {
        const QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.tmp-%1").arg(n));
        const QByteArray final = QFile::encodeName(folder + QStringLiteral("/file-%1").arg(n));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The conditions run left to right, so nothing is written after a failed open, and a short
        // write aborts as well. The flush comes before the rename, so the final name never stands
        // for data that was not yet flushed.
        if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size() || ::fsync(fd) != 0)
            std::abort();
        ::close(fd);
        ::rename(temporary.constData(), final.constData());
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

// Prints and stores the rate beside the floor's. The ratio is time over floor time, so larger is
// slower: 10,000 operations in 4 s with a floor of 2 s give 2,500/s, 5,000/s and 2.00x.
void report(benchmark::State &state, const char *name, qint64 count, double seconds, double floor)
{
    // These are plain counters, which the benchmark library shows as they are, without dividing by
    // time or iterations.
    state.counters[std::string(name) + "_per_s"] = double(count) / seconds;
    state.counters[std::string(name) + "_floor_per_s"] = double(count) / floor;
    std::fprintf(stderr, "%-18s %6lld in %7.2f s = %8.0f/s   floor %8.0f/s   ratio %.2fx\n", name, qint64(count),
                 seconds, double(count) / seconds, double(count) / floor, seconds / floor);
}

// Times three phases separately: A records 10,000 operations, A pushes them, B applies them. The
// time the library itself reports for the iteration also holds the setup and the floor, so the
// counters are the figures to read.
void BM_MetadataOps(benchmark::State &state)
{
    for (auto _ : state) {
        Setup setup;
        auto a = setup.engine(deviceA, QStringLiteral("a"), setup.library(QStringLiteral("a")));
        constexpr int count = 10'000;
        const QDateTime now = QDateTime::currentDateTimeUtc();

        QElapsedTimer timer;
        timer.start();
        // The records form one bulk. The time is read only after endBulkRecording, so whatever
        // work the bulk puts off until its end still counts as recording.
        a->beginBulkRecording();
        for (int n = 0; n < count; ++n) {
            if (!a->record(SyncOp::Kind::itemUpsert, QStringLiteral("item-%1").arg(n), now, metaFor(n)))
                std::abort();
        }
        if (!a->endBulkRecording())
            std::abort();
        const double recordSeconds = double(timer.nsecsElapsed()) / 1e9;

        timer.restart();
        if (!a->push())
            std::abort();
        const double pushSeconds = double(timer.nsecsElapsed()) / 1e9;

        // B is created after the push time was taken and before the timer restarts, so its setup
        // falls into neither phase.
        auto b = setup.engine(deviceB, QStringLiteral("b"), setup.library(QStringLiteral("b")));
        timer.restart();
        const qint64 applied = pullAll(*b);
        const double applySeconds = double(timer.nsecsElapsed()) / 1e9;
        // A shortfall does not stop the run: the apply rate below is worked out from the number
        // applied, not from the number sent.
        if (applied != count)
            std::fprintf(stderr, "applied %lld of %d\n", applied, count);

        // The floor writes one file per operation, of 66 bytes of metadata plus 400, so 466 bytes.
        // The same floor serves the three reports.
        const double floor = floorSeconds(setup.folder.filePath(QStringLiteral("floor")), count, metaFor(0).size() + 400);
        report(state, "record", count, recordSeconds, floor);
        report(state, "push", count, pushSeconds, floor);
        report(state, "apply", applied, applySeconds, floor);
    }
}
// Real time is used because waiting for a flush costs hardly any processor time and would
// otherwise not show.
BENCHMARK(BM_MetadataOps)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// rsync copying each side's item folders into an empty folder, every file
// flushed as the sync flushes its own; none when rsync is missing or fails.
std::optional<double> rsyncSeconds(const QString &scratch, const QList<QString> &sides)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &side : sides) {
        // For a side ending in items-a the target is rsync-items-a inside the scratch folder. The
        // slash after the source makes rsync copy the folder's contents rather than the folder
        // itself.
        const QString target = scratch + QStringLiteral("/rsync-") + QFileInfo(side).fileName() + QLatin1Char('/');
        // QProcess::execute gives a negative number when the program cannot start or crashes, so
        // the one test against 0 covers a missing rsync too.
        if (QProcess::execute(QStringLiteral("rsync"), { QStringLiteral("-a"), QStringLiteral("--fsync"),
                                                           side + QLatin1Char('/'), target })
            != 0)
            return std::nullopt;
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

// Sends 1,000 item folders from A to B and then 1,000 from B to A under a single timer, and
// afterwards lets rsync copy the same source folders.
void BM_ItemFoldersBothWays(benchmark::State &state)
{
    for (auto _ : state) {
        Setup setup;
        constexpr int count = 1'000;
        // The fixed seed gives the same pages on each run. Both sides draw from this one
        // generator, so B's pages carry on the sequence instead of repeating A's.
        QRandomGenerator random(7);
        const auto items = [&](const QString &side) {
            QStringList folders;
            for (int n = 0; n < count; ++n) {
                const QString folder = setup.folder.filePath(QStringLiteral("items-%1/%2").arg(side).arg(n));
                QDir().mkpath(folder);
                QByteArray page(100 * 1024, Qt::Uninitialized);
                for (char &c : page)
                    c = char('a' + random.bounded(26)); // text that does not compress to nothing
                QFile html(folder + QStringLiteral("/snapshot.html"));
                (void)html.open(QIODevice::WriteOnly);
                html.write(page);
                QFile meta(folder + QStringLiteral("/meta.json"));
                (void)meta.open(QIODevice::WriteOnly);
                meta.write(metaFor(n));
                folders.append(folder);
            }
            return folders;
        };
        // Both sets of folders are written before the timer starts; making them is not part of the
        // sync.
        const QStringList fromA = items(QStringLiteral("a"));
        const QStringList fromB = items(QStringLiteral("b"));
        auto a = setup.engine(deviceA, QStringLiteral("a"), setup.library(QStringLiteral("a")));
        auto b = setup.engine(deviceB, QStringLiteral("b"), setup.library(QStringLiteral("b")));
        const QDateTime now = QDateTime::currentDateTimeUtc();

        QElapsedTimer timer;
        timer.start();
        // Records one side's folders as a bulk and pushes them. The prefix keeps the ids of the
        // two sides apart, so a-0 and b-0 are different items.
        const auto send = [&](SyncEngine &engine, const QStringList &folders, const QString &prefix) {
            engine.beginBulkRecording();
            for (int n = 0; n < count; ++n) {
                if (!engine.record(SyncOp::Kind::itemUpsert, prefix + QString::number(n), now, metaFor(n),
                                   folders[n]))
                    std::abort();
            }
            if (!engine.endBulkRecording() || !engine.push())
                std::abort();
        };
        send(*a, fromA, QStringLiteral("a-"));
        const qint64 toB = pullAll(*b);
        send(*b, fromB, QStringLiteral("b-"));
        const qint64 toA = pullAll(*a);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (toA != count || toB != count)
            std::fprintf(stderr, "applied %lld and %lld of %d\n", toA, toB, count);

        // Each item is written packed into the shared folder and unpacked on the other side.
        const double floor = floorSeconds(setup.folder.filePath(QStringLiteral("floor")), 4 * count, 100 * 1024);
        report(state, "items_both_ways", toA + toB, seconds, floor / 2);

        const auto rsync = rsyncSeconds(setup.folder.path(),
            { setup.folder.filePath(QStringLiteral("items-a")), setup.folder.filePath(QStringLiteral("items-b")) });
        // Without an rsync time there is no ratio to give, so the benchmark is marked as failed;
        // the report above has been printed by then.
        if (!rsync) {
            state.SkipWithError("rsync is missing or failed");
            return;
        }
        // Above 1 means the sync was faster than rsync. With rsync at 3 s and the sync at 4 s it
        // is 0.75, which meets the goal of 0.5.
        state.counters["rsync_speed_ratio"] = *rsync / seconds;
        std::fprintf(stderr, "items both ways: %.2f s, rsync -a --fsync of the same folders: %.2f s, speed %.2fx of rsync (goal: 0.5x or more)\n",
                     seconds, *rsync, *rsync / seconds);
    }
}
BENCHMARK(BM_ItemFoldersBothWays)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own flags out of the arguments, so it has to come before the
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
