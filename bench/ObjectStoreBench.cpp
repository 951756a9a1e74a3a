// SPDX-License-Identifier: AGPL-3.0-or-later
// The object store at library scale: 100,000 items with 3 snapshots each in a
// real file, then the fetches the item list and the library lookups make.
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/objectstore/ModelContainer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

// Times writes, lookups, counts and deletes on one shared on-disk store. The first call to
// library() builds that store, and every benchmark after it works on the same data, so they depend
// on running in registration order: the inserts grow the store, the fetches allow for that growth,
// and the delete leaves nothing behind. Item contents derive from the index alone, so a fetch can
// work out a key that is known to exist.
constexpr int itemCount = 100000;
constexpr int folderCount = 50;
const QDateTime epoch(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

// Pads the index to 12 decimal digits, so 42 ends in 000000000042 and each index gives a distinct,
// well-formed uuid.
QString uuidFor(int i)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
}

// Dates lie 37 seconds apart, so no two items tie when sorted by date. Folders repeat every 50
// items: 0, 50 and 100 all land in "Folder 0".
std::shared_ptr<Item> makeItem(int i, const QString &uuid)
{
    auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/page/%1").arg(i), std::nullopt,
        QStringLiteral("Page %1").arg(i), QStringList { QStringLiteral("Author") }, QStringLiteral("example.org"),
        epoch.addSecs(qint64(i) * 37), QStringList { QStringLiteral("news"), QStringLiteral("tech") });
    item->setPhysicalFolderPath(QStringLiteral("Folder %1").arg(i % folderCount));
    return item;
}

void addSnapshots(const std::shared_ptr<Item> &item)
{
    const QString uuid = item->uuid();
    // Only the first entry spells out std::pair; the element type is deduced from it, and the two
    // bare braces convert to it.
    for (auto [type, path] : { std::pair { SnapshotType::html, "snapshot.html" },
             { SnapshotType::screenshot, "snapshot.webp" }, { SnapshotType::markdown, "snapshot.md" } }) {
        item->addSnapshot(
            std::make_shared<Snapshot>(uuid, type, QString::fromLatin1(path), QStringLiteral("ab"), 1000));
        item->setHasFormat(type, true);
    }
}

struct Library {
    // Declared before the container so that it is destroyed after it: the directory is removed
    // only once this reference to the store is gone.
    QTemporaryDir folder;
    std::shared_ptr<ModelContainer> container;
    double populateSeconds = 0;

    Library()
    {
        auto opened = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(folder.filePath(QStringLiteral("Model.sqlite"))));
        if (!opened) {
            std::fprintf(stderr, "%s\n", qPrintable(opened.error().message()));
            std::abort();
        }
        container = *opened;
        // Started after the store is open, so populateSeconds covers building and saving the items
        // but not creating the schema.
        QElapsedTimer timer;
        timer.start();
        // Batches as a library scan saves them; a fresh context per batch keeps memory flat.
        for (int batch = 0; batch < itemCount / 1000; ++batch) {
            auto context = container->makeContext();
            // Batch 3 covers items 3000 to 3999. Keep itemCount a multiple of 1000: the division
            // drops a remainder, and BM_FetchByUuid could then draw a uuid that was never stored.
            for (int i = batch * 1000; i < (batch + 1) * 1000; ++i) {
                auto item = makeItem(i, uuidFor(i));
                (*context)->insert(item);
                // The snapshots are not passed to insert() themselves; they hang on the item,
                // which is already in the context.
                addSnapshots(item);
            }
            if (!(*context)->save())
                std::abort();
        }
        populateSeconds = timer.elapsed() / 1000.0;
    }
};

Library &library()
{
    // Built on first use and kept until the process exits, so the population cost is paid once.
    static Library shared;
    return shared;
}

void BM_Populate100kItemsWith3Snapshots(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(library().populateSeconds);
    state.counters["items"] = itemCount;
}
// The figure was recorded while the store was built, so further iterations would only report the
// same number again.
BENCHMARK(BM_Populate100kItemsWith3Snapshots)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InsertAndSave1000Items(benchmark::State &state)
{
    const bool withSnapshots = state.range(0) != 0;
    // Static because the library calls this function repeatedly, for both arguments and while it
    // settles the iteration count. Starting at itemCount and never resetting keeps each uuid new
    // to the store.
    static int next = itemCount;
    for (auto _ : state) {
        auto context = library().container->makeContext();
        for (int i = 0; i < 1000; ++i, ++next) {
            auto item = makeItem(next, uuidFor(next));
            (*context)->insert(item);
            if (withSnapshots)
                addSnapshots(item);
        }
        if (!(*context)->save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_InsertAndSave1000Items)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FetchByUuid(benchmark::State &state)
{
    // Calling library() ahead of the loop keeps a first-time build out of the measured time.
    auto context = library().container->makeContext();
    // The fixed seed makes each run look up the same sequence of uuids.
    std::mt19937 random(42);
    for (auto _ : state) {
        const QString uuid = uuidFor(int(random() % itemCount));
        auto items = (*context)->fetch(FetchDescriptor<Item> { Item::Key::uuid == uuid });
        if (!items || items->size() != 1)
            state.SkipWithError("uuid not found");
    }
}
BENCHMARK(BM_FetchByUuid)->Unit(benchmark::kMicrosecond);

void BM_FetchByFolderPath(benchmark::State &state)
{
    auto context = library().container->makeContext();
    int folder = 0;
    for (auto _ : state) {
        auto items = (*context)->fetch(FetchDescriptor<Item> {
            Item::Key::physicalFolderPath == QStringLiteral("Folder %1").arg(folder++ % folderCount) });
        // At least 100000 / 50 = 2000 items are expected; more is fine, since
        // BM_InsertAndSave1000Items adds to the same folders.
        if (!items || items->size() < size_t(itemCount / folderCount))
            state.SkipWithError("folder incomplete");
    }
    state.counters["itemsPerFetch"] = itemCount / folderCount;
}
BENCHMARK(BM_FetchByFolderPath)->Unit(benchmark::kMillisecond);

void BM_Fetch250SortedByDate(benchmark::State &state)
{
    auto context = library().container->makeContext();
    for (auto _ : state) {
        // No filter, newest first, limited to 250 items.
        auto items = (*context)->fetch(FetchDescriptor<Item> { {}, { Item::Key::capturedAt.descending() }, 250 });
        if (!items || items->size() != 250)
            state.SkipWithError("short page");
    }
}
BENCHMARK(BM_Fetch250SortedByDate)->Unit(benchmark::kMillisecond);

void BM_CountItems(benchmark::State &state)
{
    auto context = library().container->makeContext();
    // DoNotOptimize keeps the compiler from discarding the otherwise unused count.
    for (auto _ : state)
        benchmark::DoNotOptimize((*context)->fetchCount(FetchDescriptor<Item> { Item::Key::isFavorite == false }));
}
BENCHMARK(BM_CountItems)->Unit(benchmark::kMillisecond);

// Last, as it empties the library: what a reset of the store does (every item,
// cascading to its snapshots, deleted in SQL).
void BM_DeleteEverything(benchmark::State &state)
{
    for (auto _ : state) {
        auto context = library().container->makeContext();
        auto items = (*context)->deleteAll<Item>();
        auto snapshots = (*context)->deleteAll<Snapshot>();
        if (!items || !snapshots)
            state.SkipWithError("delete failed");
        state.counters["rows"] = double(items->deleted.size() + snapshots->deleted.size());
    }
}
// A single iteration, because a second would time deletes on an already empty store.
BENCHMARK(BM_DeleteEverything)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
