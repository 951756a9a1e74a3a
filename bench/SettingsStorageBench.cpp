// SPDX-License-Identifier: AGPL-3.0-or-later
// The storage pane's two long runs: the size walk over a library of 20,000
// item folders (warm: the folders were walked before), and the index rebuild
// of 10,000 items set beside the index work alone (SearchIndexSupport::apply
// with the same entries), which it should stay within 1.5 times of.
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "Pellorin/ui/settings/storage/SearchIndexRebuild.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int folderCount = 20000;
constexpr int itemCount = 10000;
// A fixed date instead of the current time, so each run stores the same capture dates.
const QDateTime epoch(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

// The folder must exist already, since QFile does not create it. A failed open, or a write that
// takes fewer bytes than given, ends the program.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        std::abort();
}

// Each item folder holds two files of 600 and 4,000 bytes, so the walk meets 40,000 files with
// 92,000,000 bytes of content.
struct SizedLibrary {
    QTemporaryDir root;
    SizedLibrary()
    {
        const QByteArray meta(600, 'm');
        const QByteArray page(4000, 'p');
        for (int i = 0; i < folderCount; ++i) {
            // Forty parents with 500 item folders each: i = 85 gives Folder 5/item-85. The full i
            // in the name keeps the folders under one parent apart.
            const QString folder = root.filePath(QStringLiteral("Archiv/Folder %1/item-%2").arg(i % 40).arg(i));
            QDir().mkpath(folder);
            writeFile(folder + QStringLiteral("/meta.json"), meta);
            writeFile(folder + QStringLiteral("/snapshot.html"), page);
        }
    }
};

void BM_LibrarySizeWalk(benchmark::State &state)
{
    static SizedLibrary library;
    const QString root = library.root.path();
    // Walked once untimed, so that the first timed round does not pay for reading the folders from
    // disk.
    FileStructureManager::directorySize(root);
    for (auto _ : state)
        benchmark::DoNotOptimize(FileStructureManager::directorySize(root));
    state.counters["folders"] = folderCount;
}
BENCHMARK(BM_LibrarySizeWalk)->Unit(benchmark::kMillisecond);

// Holds the same 10,000 items twice: saved in the object store for the rebuild to read, and as
// ready index entries for the run that only applies them. folder is declared first so that it is
// destroyed last, after the index and container that have files in it.
struct IndexedStore {
    QTemporaryDir folder;
    std::shared_ptr<ModelContainer> container;
    Corlith::SearchIndexManager index;
    QList<Corlith::IndexEntry> entries;
    IndexedStore()
    {
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(folder.filePath(QStringLiteral("Model.sqlite"))));
        if (!opened)
            std::abort();
        container = *opened;
        auto context = container->makeContext();
        for (int i = 0; i < itemCount; ++i) {
            // The number is padded with zeros to twelve digits, which gives each item its own id
            // in the UUID layout: i = 42 ends in 000000000042.
            auto item = std::make_shared<Item>(
                QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')),
                QStringLiteral("https://example.org/page/%1").arg(i), std::nullopt, QStringLiteral("Page %1").arg(i),
                QStringList{QStringLiteral("Author")}, QStringLiteral("example.org"), epoch.addSecs(qint64(i) * 37),
                QStringList{QStringLiteral("news")});
            (*context)->insert(item);
            entries.append(SearchIndexSupport::makeIndexEntry(*item));
        }
        if (!(*context)->save())
            std::abort();
        // search.db is new at this point; the constructor puts no entries into it.
        index.open(folder.filePath(QStringLiteral("search.db")));
    }
};

// Built on the first call and shared by both benchmarks. They are given the same index, so a run
// starts with whatever the runs before it left there.
IndexedStore &indexedStore()
{
    static IndexedStore store;
    return store;
}

void BM_IndexRebuild(benchmark::State &state)
{
    IndexedStore &store = indexedStore();
    // An empty Archiv: the items have no folders, so both runs index the same empty bodies.
    QDir().mkpath(store.folder.filePath(QStringLiteral("Archiv")));
    FileStructureManager layout;
    layout.setLibraryRootURL(store.folder.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchIndexRebuild::run(store.container, store.index, layout));
    state.counters["items"] = itemCount;
}
BENCHMARK(BM_IndexRebuild)->Unit(benchmark::kMillisecond);

void BM_IndexApplyAlone(benchmark::State &state)
{
    IndexedStore &store = indexedStore();
    // The operations are made before the timed loop, so its time is that of apply alone.
    QList<SearchIndexSupport::BatchOp> operations;
    for (const Corlith::IndexEntry &entry : std::as_const(store.entries))
        operations.append(SearchIndexSupport::BatchOp::index(entry, {}));
    for (auto _ : state)
        SearchIndexSupport::apply(operations, store.index);
    state.counters["items"] = itemCount;
}
BENCHMARK(BM_IndexApplyAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
