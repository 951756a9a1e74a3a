// SPDX-License-Identifier: AGPL-3.0-or-later
// The library sidebar with 2,000 folders under Archiv, offscreen: building
// its list with 500 stored expanded folders restored, and the periodic
// rescan that finds nothing changed (the scan and the change test; the
// model is left alone). Target ≤ 20 ms each. The third figure is the model's
// walk over an equal list, which the change test spares the sidebar.
#include "Pellorin/itemlist/ArchivFolderTree.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 40 top-level folders holding 49 sub-folders each.
struct Fixture {
    QTemporaryDir temp;
    QString root = temp.path() + QStringLiteral("/Library");
    QString archiv = root + QStringLiteral("/Archiv");
    Settings settings{temp.path() + QStringLiteral("/settings.ini")};
    QList<ArchivFolder> folders;
    QSet<QString> expanded;

    Fixture()
    {
        QDir().mkpath(archiv + QStringLiteral("/Inbox"));
        for (int top = 0; top < 40; ++top) {
            const QString parent = QStringLiteral("Topic %1").arg(top, 2, 10, QLatin1Char('0'));
            for (int sub = 0; sub < 49; ++sub)
                QDir(archiv).mkpath(parent + QStringLiteral("/Part %1").arg(sub, 2, 10, QLatin1Char('0')));
        }
        folders = FolderHierarchyService::scanDirectory(archiv, false);
        for (const QString &path : ArchivFolderTree::allFolderPaths(folders)) {
            if (expanded.size() < 500)
                expanded.insert(path);
        }
    }
    SidebarEnvironment environment()
    {
        SidebarEnvironment env;
        env.libraryRoot = [this]() -> std::optional<QString> { return root; };
        env.isInitialized = [] { return true; };
        env.settings = &settings;
        return env;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_BuildWithExpandedFoldersRestored(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        LibrarySidebar sidebar(f.environment());
        sidebar.resize(260, 900);
        sidebar.state().setExpandedFolders(f.expanded);
        sidebar.showFolders(f.folders);
        benchmark::DoNotOptimize(sidebar.model()->rowCount());
    }
}
BENCHMARK(BM_BuildWithExpandedFoldersRestored)->Unit(benchmark::kMillisecond);

void BM_RescanWithoutChange(benchmark::State &state)
{
    Fixture &f = fixture();
    LibrarySidebar sidebar(f.environment());
    sidebar.resize(260, 900);
    sidebar.state().setExpandedFolders(f.expanded);
    sidebar.showFolders(f.folders);
    for (auto _ : state) {
        const QList<ArchivFolder> scanned = FolderHierarchyService::scanDirectory(f.archiv, false);
        if (!FolderHierarchyService::foldersEqual(scanned, f.folders))
            sidebar.showFolders(scanned);
        benchmark::DoNotOptimize(scanned.size());
    }
}
BENCHMARK(BM_RescanWithoutChange)->Unit(benchmark::kMillisecond);

void BM_ModelUpdateWithoutChange(benchmark::State &state)
{
    Fixture &f = fixture();
    LibrarySidebar sidebar(f.environment());
    sidebar.state().setExpandedFolders(f.expanded);
    sidebar.showFolders(f.folders);
    // A list equal in paths but made of new records, as every scan's is.
    const QList<ArchivFolder> fresh = FolderHierarchyService::scanDirectory(f.archiv, false);
    for (auto _ : state)
        sidebar.showFolders(fresh);
}
BENCHMARK(BM_ModelUpdateWithoutChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
