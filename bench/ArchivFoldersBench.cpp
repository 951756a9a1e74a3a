// SPDX-License-Identifier: AGPL-3.0-or-later
// The folder tree under Archiv, which the sidebar rescans every 2 s: a full
// scan of 2,000 user folders holding 20,000 item folders, and the change test
// of an unchanged tree. Targets: scan under 50 ms, change test under 5 ms.
#include "Pellorin/library/folders/FolderHierarchyService.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds one temporary folder tree on first use and times FolderHierarchyService on it, once for
// scanning the whole tree and once for comparing the results of two scans. Both benchmarks reach
// the tree through archiv() before their timed loops, so making its folders is not in the figures.
constexpr int topLevelFolders = 200;
constexpr int subFoldersEach = 9;      // 200 + 200 × 9 = 2,000 user folders
constexpr int itemFoldersEach = 10;    // 20,000 item folders

struct GeneratedArchiv {
    QTemporaryDir dir;
    // Initialised from dir, so dir must stay declared above it.
    QString archiv = dir.path() + QStringLiteral("/Archiv");

    GeneratedArchiv()
    {
        // Runs on across all folders, so each item folder ends in its own number, padded to 12
        // digits: item 37 ends in 000000000037.
        int item = 0;
        const auto fill = [&](const QString &folder) {
            QDir().mkpath(folder);
            for (int n = 0; n < itemFoldersEach; ++n, ++item)
                QDir().mkdir(folder + QStringLiteral("/2024-03-05_140709_example.org_A saved page__")
                             + QStringLiteral("00000000-0000-4000-8000-%1").arg(item, 12, 10, QLatin1Char('0')));
        };
        for (int top = 0; top < topLevelFolders; ++top) {
            const QString folder = archiv + QStringLiteral("/Folder %1").arg(top);
            fill(folder);
            for (int sub = 0; sub < subFoldersEach; ++sub)
                fill(folder + QStringLiteral("/Topic %1").arg(sub));
        }
        QDir().mkpath(archiv + QStringLiteral("/Inbox"));
    }
};

GeneratedArchiv &archiv()
{
    // Built by the first caller; the temporary folder is removed when the static is destroyed at
    // exit.
    static GeneratedArchiv generated;
    return generated;
}

void BM_FullScan(benchmark::State &state)
{
    const QString root = archiv().archiv;
    for (auto _ : state) {
        auto folders = FolderHierarchyService::scanDirectory(root, false);
        benchmark::DoNotOptimize(folders);
    }
}
// Wall time, so waiting for the disk counts too.
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnchangedChangeTest(benchmark::State &state)
{
    // Two separate scans of the same tree give equal results, so the comparison cannot stop early
    // at a difference. Only the comparison is timed.
    const auto before = FolderHierarchyService::scanDirectory(archiv().archiv, false);
    const auto after = FolderHierarchyService::scanDirectory(archiv().archiv, false);
    for (auto _ : state) {
        bool equal = FolderHierarchyService::foldersEqual(before, after);
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_UnchangedChangeTest)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
