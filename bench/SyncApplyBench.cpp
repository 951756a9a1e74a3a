// SPDX-License-Identifier: AGPL-3.0-or-later
// Applying other devices' items: a burst of metadata-only changes into a large
// library, flushed once, and item folders with large pages beside a floor of
// unpacking and moving the same folders by hand.
#include "SyncBenchLibrary.h"

#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"
#include "Tarvane/packaging/ItemPackager.h"
#include "platform/core/AtomicFile.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Builds the record in memory only. n sets the URL, title, capture time and content hash, so n = 5
// gives page/5, captured at 1,700,000,005 seconds; the caller picks the uuid and the update time.
ItemMeta itemMeta(const QString &uuid, qint64 n, const QDateTime &updatedAt)
{
    ItemMeta meta;
    meta.uuid = uuid;
    meta.url = QStringLiteral("https://example.org/page/%1").arg(n);
    meta.title = QStringLiteral("A saved page number %1").arg(n);
    meta.domain = QStringLiteral("example.org");
    meta.capturedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000 + n, Qt::UTC);
    meta.updatedAt = updatedAt;
    meta.physicalFolderPath = QStringLiteral("Inbox");
    meta.formats.html = true;
    SnapshotMeta page;
    page.relativePath = QStringLiteral("index.html");
    page.contentHash = QStringLiteral("hash-%1").arg(n);
    page.byteSize = 100;
    page.createdAt = meta.capturedAt;
    meta.snapshots = {page};
    return meta;
}

// Wraps the record as a change from another device. The operation id, clock and device name are
// the same for every operation; only the uuid, the update time and the encoded record tell them
// apart.
SyncOp upsert(const ItemMeta &meta)
{
    return SyncOp(QStringLiteral("op"), HLC{}, QStringLiteral("peer"), SyncOp::Kind::itemUpsert, meta.uuid,
                  meta.updatedAt, ItemSyncRecord::encode(meta));
}

struct Library : SyncBenchLibrary {
    Library() : SyncBenchLibrary(QStringLiteral("apply")) {}
};

// 20,000 stored items with their folders and index rows.
Library &largeLibrary(std::vector<ItemMeta> &items)
{
    static Library library;
    static std::vector<ItemMeta> made;
    // The list is filled on the first call only, so the benchmarks that ask for this library share
    // one set of items and folders.
    if (made.empty()) {
        const QDateTime updated = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
        for (int n = 0; n < 20'000; ++n) {
            ItemMeta meta = itemMeta(QUuid::createUuid().toString(QUuid::WithoutBraces), n, updated);
            // The folder name is derived from the record, not stored. The benchmark that writes
            // meta.json alone derives it again from the same record to find this folder.
            const QString folder = library.root + QStringLiteral("/Archiv/Inbox/")
                + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
            writeBenchFile(folder + QStringLiteral("/index.html"), "<p>saved words</p>");
            writeBenchFile(folder + QStringLiteral("/meta.json"), meta.encode());
            Item::fromMeta(meta, library.container->mainContext());
            library.index.index(Corlith::IndexEntry{meta.uuid, meta.title}, {QStringLiteral("saved words"), {}});
            made.push_back(meta);
        }
        if (!library.container->mainContext().save())
            std::abort();
    }
    // A copy, so a caller may change its items without touching the list later callers get.
    items = made;
    return library;
}

void BM_MetadataUpsertsIntoLargeLibrary(benchmark::State &state)
{
    std::vector<ItemMeta> items;
    Library &library = largeLibrary(items);
    qint64 round = 0;
    for (auto _ : state) {
        // Renewing the applier and encoding the 1,000 operations stay out of the measured time.
        state.PauseTiming();
        ++round;
        library.freshApplier(); // each run pays for the one walk of the Archiv tree
        std::vector<SyncOp> ops;
        for (int n = 0; n < 1000; ++n) {
            // Every twentieth item, spread over the whole library: n = 999 gives index 19,980,
            // still within the 20,000.
            ItemMeta meta = items[size_t(n * 20)];
            // Counted from the stored time, as only this copy is changed: round 2 is two seconds
            // past it and so one second newer than round 1. The tag differs by round too, so each
            // round brings a real change.
            meta.updatedAt = meta.updatedAt.addSecs(round);
            meta.tags = {QStringLiteral("round-%1").arg(round)};
            ops.push_back(upsert(meta));
        }
        state.ResumeTiming();
        // No unpacked folder goes with these operations, which makes them changes of metadata
        // alone.
        for (const SyncOp &op : ops) {
            if (!library.applier->apply(op, std::nullopt))
                std::abort();
        }
        // One flush for all 1,000 changes, inside the measured time. The index work is waited for
        // with the timer stopped, so it neither counts here nor runs on into the next round.
        library.flush();
        state.PauseTiming();
        library.applier->waitForIndexing();
        // The timer has to run again before the round ends, because the benchmark loop stops it
        // itself after the last one.
        state.ResumeTiming();
    }
}
// Wall-clock time, since waiting for the disk uses no processor time and would otherwise be
// missing from the figure.
BENCHMARK(BM_MetadataUpsertsIntoLargeLibrary)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The floor of the above: the same 1,000 meta.json files written atomically
// (each one synced to disk), and nothing else.
void BM_MetaJsonWritesAlone(benchmark::State &state)
{
    std::vector<ItemMeta> items;
    Library &library = largeLibrary(items);
    for (auto _ : state) {
        for (int n = 0; n < 1000; ++n) {
            // The same 1,000 items as in the benchmark above, so the two figures can be set side
            // by side.
            const ItemMeta &meta = items[size_t(n * 20)];
            const QString folder = library.root + QStringLiteral("/Archiv/Inbox/")
                + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
            if (!writeFileAtomically(folder + QStringLiteral("/meta.json"), meta.encode()))
                std::abort();
        }
    }
}
BENCHMARK(BM_MetaJsonWritesAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// 200 folders with a 1 MB page each, packed as a peer would send them.
struct Payloads {
    // QTemporaryDir creates only the last folder of this path, so .cache must already exist in the
    // home folder. The X's are replaced by a unique ending, and the folder is removed with this
    // object.
    QTemporaryDir folder{QDir::homePath() + QStringLiteral("/.cache/pellorin-bench-payloads-XXXXXX")};
    QStringList archives;
    Payloads()
    {
        QByteArray page = "<html><body>";
        for (int word = 0; page.size() < 1'000'000; ++word)
            page += "<p>word" + QByteArray::number(word % 5000) + " lorem ipsum dolor sit amet</p>\n";
        page += "</body></html>";
        for (int n = 0; n < 200; ++n) {
            const QString source = folder.filePath(QStringLiteral("source-%1").arg(n));
            // The number at the end makes each page's bytes differ from the others'.
            writeBenchFile(source + QStringLiteral("/index.html"), page + QByteArray::number(n));
            const QString archive = folder.filePath(QStringLiteral("item-%1.aar").arg(n));
            if (!ItemPackager::pack(source, archive))
                std::abort();
            // Only the archive is needed from here on, so at most one unpacked source is on disk
            // at a time.
            QDir(source).removeRecursively();
            archives.append(archive);
        }
    }
};

Payloads &payloads()
{
    static Payloads made;
    return made;
}

void BM_LargePayloads(benchmark::State &state)
{
    // With argument 0 both flags are false, which leaves unpacking and moving alone.
    const bool throughApplier = state.range(0) == 1;
    const bool syncedFloor = state.range(0) == 2;
    Payloads &sources = payloads();
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts with a new library, built while the timer is stopped, so no folders
        // from the round before are in it.
        auto library = std::make_unique<Library>();
        // Unpacked below the library's own root, so that moving a folder into Archiv can be a
        // plain rename within one file system instead of a copy.
        const QString staging = library->root + QStringLiteral("/Database/sync-outbox");
        state.ResumeTiming();
        for (int n = 0; n < sources.archives.size(); ++n) {
            const QString unpacked = staging + QStringLiteral("/unpacked-%1").arg(n);
            if (!ItemPackager::unpack(sources.archives.at(n), unpacked))
                std::abort();
            const ItemMeta meta = itemMeta(QUuid::createUuid().toString(QUuid::WithoutBraces), n,
                                           QDateTime::currentDateTimeUtc());
            if (throughApplier) {
                if (!library->applier->apply(upsert(meta), unpacked))
                    std::abort();
            } else {
                // The floor names the folder from the record as the large library does, then moves
                // it with a single rename; Archiv/Inbox must exist for that.
                const QString target = library->root + QStringLiteral("/Archiv/Inbox/")
                    + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
                if (!QDir().rename(unpacked, target))
                    std::abort();
            }
        }
        if (throughApplier)
            library->flush();
        if (syncedFloor) {
            // syncfs takes any open descriptor on the file system, here the library's root folder,
            // and writes out everything pending on that file system, not just this library's
            // files.
            const int fd = ::open(QFile::encodeName(library->root).constData(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || ::syncfs(fd) != 0)
                std::abort();
            ::close(fd);
        }
        state.PauseTiming();
        library.reset(); // waits for the index batch, removes the folder
        state.ResumeTiming();
    }
}
// 0: unpacking and moving the folders alone; 1: the same through the applier,
// whose flush makes them durable; 2: the floor made durable the same way.
BENCHMARK(BM_LargePayloads)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark flags, such as a name filter, out of argc and argv before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
