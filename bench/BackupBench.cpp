// SPDX-License-Identifier: AGPL-3.0-or-later
// The library backup on a generated library of 2,000 items with a page of
// about 50 KB each: the export (warm) beside `tar -cf` of the same two
// folders, which it should stay within 1.2 times of (printed at the end); a replacement into a
// fresh library until its store is rebuilt and indexed (goal: under 8 s); and
// a merge into a fresh library (goal: under 20 s).
#include "ScratchHome.h"
#include "BenchWait.h"
#include "GeneratedItem.h"
#include "OpenedLibrary.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/app/ProgramBackup.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int itemCount = 2000;

QByteArray page(int n)
{
    QByteArray text = "<html><head><title>Page</title></head><body>";
    while (text.size() < 50'000)
        text += "<p>Paragraph of saved text number " + QByteArray::number(n) + " with some words to index.</p>\n";
    return text + "</body></html>";
}

struct GeneratedLibrary {
    QTemporaryDir root;
    GeneratedLibrary()
    {
        for (int n = 0; n < itemCount; ++n) {
            const QString meta = BenchLibrary::writeItem(root.path(), n);
            QFile file(QFileInfo(meta).absolutePath() + QStringLiteral("/snapshot.html"));
            if (!file.open(QIODevice::WriteOnly) || file.write(page(n)) < 0)
                std::abort();
        }
        QDir().mkpath(root.filePath(QStringLiteral("Collections")));
    }
};

GeneratedLibrary &library()
{
    static GeneratedLibrary generated;
    return generated;
}

QTemporaryDir &scratch()
{
    static QTemporaryDir folder;
    return folder;
}

std::unique_ptr<LibraryBackupService> makeService()
{
    LibraryBackupService::Environment environment;
    environment.temporaryDirectory = scratch().path();
    auto service = std::make_unique<LibraryBackupService>(environment);
    ProgramBackup::install(*service);
    return service;
}

QString exportedBackup()
{
    static const QString zip = [] {
        auto state = openBenchLibrary(library().root.path());
        auto service = makeService();
        auto exported = benchWait(service->exportBackup({}));
        if (!exported)
            std::abort();
        const QString kept = scratch().filePath(QStringLiteral("library.zip"));
        QFile::rename(*exported, kept);
        return kept;
    }();
    return zip;
}

double exportSeconds = 0;
double tarSeconds = 0;

void BM_ExportBackup(benchmark::State &state)
{
    auto app = openBenchLibrary(library().root.path());
    auto service = makeService();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        auto exported = benchWait(service->exportBackup({}));
        if (!exported)
            state.SkipWithError("export failed");
        else
            QFile::remove(*exported);
    }
    exportSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["items"] = itemCount;
}
BENCHMARK(BM_ExportBackup)->Unit(benchmark::kMillisecond);

void BM_TarOfTheSameFolders(benchmark::State &state)
{
    const QString tar = scratch().filePath(QStringLiteral("library.tar"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("tar"), {QStringLiteral("-cf"), tar, QStringLiteral("-C"), library().root.path(),
                                              QStringLiteral("Archiv"), QStringLiteral("Collections")});
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            state.SkipWithError("tar failed");
        QFile::remove(tar);
    }
    tarSeconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
}
BENCHMARK(BM_TarOfTheSameFolders)->Unit(benchmark::kMillisecond);

void restoreInto(benchmark::State &state, BackupImportMode mode)
{
    const QString zip = exportedBackup();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = scratch().filePath(QStringLiteral("%1-%2").arg(int(mode)).arg(run++));
        auto app = openBenchLibrary(folder);
        auto service = makeService();
        state.ResumeTiming();
        auto counts = benchWait(service->importBackup(zip, mode, *app, app->appStateCore().lifecycleManager().modelContainer(), {}));
        // Done once the index holds the restored pages.
        QThreadPool::globalInstance()->waitForDone();
        if (!counts) {
            state.SkipWithError("restore failed");
            break;
        }
        state.PauseTiming();
        app.reset();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["items"] = itemCount;
}

void BM_ReplaceIntoFreshLibrary(benchmark::State &state)
{
    restoreInto(state, BackupImportMode::replace);
}
BENCHMARK(BM_ReplaceIntoFreshLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_MergeIntoFreshLibrary(benchmark::State &state)
{
    restoreInto(state, BackupImportMode::merge);
}
BENCHMARK(BM_MergeIntoFreshLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    const int status = runBenchmarksInScratchHome<QApplication>(argc, argv);
    if (exportSeconds > 0 && tarSeconds > 0)
        std::printf("backup export: %.0f ms, tar -cf of the same folders: %.0f ms, ratio %.2fx (goal: 1.2x or less)\n",
                    exportSeconds * 1000, tarSeconds * 1000, exportSeconds / tarSeconds);
    return status;
}
