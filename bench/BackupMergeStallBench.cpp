// SPDX-License-Identifier: AGPL-3.0-or-later
// A merge of a 5,000-item backup into a fresh library, where the items'
// meta.json files name no collection and ten collections list 500 members
// each: every membership is added by the merge. Measured: the longest time
// the main thread's event loop did not turn while the merge ran (goal: under
// 100 ms) and the merge's time beside `unzip` of the same file (goal: within
// 2 times). Both figures stand beside their goals in the counters.
#include "ScratchHome.h"
#include "BenchWait.h"
#include "GeneratedItem.h"
#include "OpenedLibrary.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/app/ProgramBackup.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr int itemCount = 5000;
constexpr int collectionCount = 10;
constexpr double stallGoalMs = 100;
constexpr double unzipRatioGoal = 2;
// Unpacking alone, beside `unzip` of the same file.
constexpr double unpackRatioGoal = 1.2;

QTemporaryDir &scratch()
{
    static QTemporaryDir folder;
    return folder;
}

QString uuidOf(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// The backup file, made once: the generated folders zipped as a backup holds them.
QString backupFile()
{
    static const QString zip = [] {
        const QString root = scratch().filePath(QStringLiteral("source"));
        for (int n = 0; n < itemCount; ++n) {
            const QString meta = BenchLibrary::writeItem(root, n);
            QFile file(QFileInfo(meta).absolutePath() + QStringLiteral("/snapshot.html"));
            const QByteArray page = "<html><body><p>Saved page " + QByteArray::number(n) + "</p></body></html>";
            if (!file.open(QIODevice::WriteOnly) || file.write(page) < 0)
                std::abort();
        }
        for (int c = 0; c < collectionCount; ++c) {
            CollectionMetadata collection = CollectionMetadata::fresh(QStringLiteral("Topic %1").arg(c));
            for (int n = c; n < itemCount; n += collectionCount)
                collection.items.append(uuidOf(n));
            const QString folder = root + QStringLiteral("/Collections/Topic %1").arg(c);
            QDir().mkpath(folder);
            if (!collection.write(folder))
                std::abort();
        }
        const QString made = scratch().filePath(QStringLiteral("backup.zip"));
        QProcess zip;
        zip.setWorkingDirectory(root);
        zip.start(QStringLiteral("zip"), {QStringLiteral("-qr"), made, QStringLiteral("Archiv"), QStringLiteral("Collections")});
        if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
            qFatal("zip failed: is it installed?");
        return made;
    }();
    return zip;
}

// The plain unpacking of the same file, best of three.
double unzipMs()
{
    static const double best = [] {
        double fastest = 1e12;
        for (int run = 0; run < 3; ++run) {
            const QString target = scratch().filePath(QStringLiteral("unzipped"));
            // The merge flushes what it writes and unzip does not: neither
            // pays for writes left pending before it started.
            ::sync();
            QElapsedTimer clock;
            clock.start();
            QProcess unzip;
            unzip.start(QStringLiteral("unzip"), {QStringLiteral("-qo"), backupFile(), QStringLiteral("-d"), target});
            if (!unzip.waitForFinished(-1) || unzip.exitCode() != 0)
                qFatal("unzip failed: is it installed?");
            fastest = std::min(fastest, double(clock.nsecsElapsed()) / 1e6);
            QDir(target).removeRecursively();
        }
        return fastest;
    }();
    return best;
}

// The longest gap between two turns of the main thread's event loop.
class StallMeter
{
public:
    StallMeter()
    {
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceLast.nsecsElapsed());
            m_sinceLast.restart();
        });
        m_tick.setTimerType(Qt::PreciseTimer);
        m_sinceLast.start();
        m_tick.start(1);
    }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceLast;
    qint64 m_longest = 0;
};

void BM_MergeOfABackupWithoutMemberships(benchmark::State &state)
{
    const QString zip = backupFile();
    const double unzip = unzipMs();
    double longestStall = 0;
    double mergeMs = 0;
    QMap<QString, qint64> phases; // of the slowest run
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = scratch().filePath(QStringLiteral("library-%1").arg(run++));
        auto app = openBenchLibrary(folder);
        LibraryBackupService::Environment environment;
        environment.temporaryDirectory = scratch().path();
        QMap<QString, qint64> runPhases;
        QStringList order;
        environment.phaseTimed = [&](const QString &phase, qint64 ms) {
            runPhases[phase] += ms;
            if (!order.contains(phase))
                order.append(phase);
        };
        LibraryBackupService service(environment);
        ProgramBackup::install(service);
        ::sync();
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        StallMeter meter;
        auto counts = benchWait(service.importBackup(zip, BackupImportMode::merge, *app,
                                                     app->appStateCore().lifecycleManager().modelContainer(), {}));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        std::fprintf(stderr, "merge %.0f ms (%.2fx unzip %.0f ms, goal %.1fx):", ms, ms / unzip, unzip, unzipRatioGoal);
        for (const QString &phase : std::as_const(order))
            std::fprintf(stderr, " %s %lld", qPrintable(phase), static_cast<long long>(runPhases.value(phase)));
        std::fprintf(stderr, " ms; unpack %.2fx unzip (goal %.1fx)\n", double(runPhases.value(QStringLiteral("unpack"))) / unzip,
                     unpackRatioGoal);
        if (ms > mergeMs)
            phases = runPhases;
        mergeMs = std::max(mergeMs, ms);
        longestStall = std::max(longestStall, meter.longestMs());
        if (!counts) {
            state.SkipWithError(counts.error().message().toStdString().c_str());
            break;
        }
        if (counts->imported != itemCount || counts->failed != 0) {
            state.SkipWithError("the merge did not bring in every item");
            break;
        }
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        app.reset();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["items"] = itemCount;
    state.counters["stall_ms"] = longestStall;
    state.counters["stall_goal_ms"] = stallGoalMs;
    state.counters["unzip_ms"] = unzip;
    state.counters["x_unzip"] = unzip > 0 ? mergeMs / unzip : 0;
    state.counters["x_unzip_goal"] = unzipRatioGoal;
    for (auto phase = phases.cbegin(); phase != phases.cend(); ++phase)
        state.counters[phase.key().toStdString() + "_ms"] = double(phase.value());
    state.counters["unpack_x_unzip"] = unzip > 0 ? double(phases.value(QStringLiteral("unpack"))) / unzip : 0;
    state.counters["unpack_x_unzip_goal"] = unpackRatioGoal;
}
BENCHMARK(BM_MergeOfABackupWithoutMemberships)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksInScratchHome<QApplication>(argc, argv);
}
