// SPDX-License-Identifier: AGPL-3.0-or-later
// 500 items captured on one device reach a second one through a shared local
// folder: the first device's recording and push, the second's pull, apply
// and flush (both devices' work; a sync tool's copying between machines is
// not part of it, the folder is the same on both). Beside it, rsync of the
// same item folders into an empty folder. Goal: the sync within 2x of rsync.
#include "ScratchHome.h"
#include "SyncBenchLibrary.h"

#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"
#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/transport/SharedFolderTransport.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Compares carrying 500 captured items from one library to another through a shared folder with an
// rsync of the same item folders. The items are made once, on first use, and both benchmarks read
// them. Each sync iteration gives the source a new engine and an empty shared folder and builds a
// new receiving library, then times recording, push and pull in that order. Both benchmarks leave
// their average seconds in a global, from which main prints the ratio after the run.
constexpr int itemCount = 500;

// Gives a template for QTemporaryDir, which replaces the six X characters, so repeated runs do not
// meet in one folder.
QString scratch(const char *name)
{
    return QDir::homePath() + QStringLiteral("/.cache/pellorin-bench-transfer-") + QString::fromLatin1(name)
        + QStringLiteral("-XXXXXX");
}

// One device's library, with the engine it syncs through.
struct Library : SyncBenchLibrary {
    using SyncBenchLibrary::SyncBenchLibrary;

    // The engine takes the applier the library holds at this moment; a later freshApplier() would
    // not reach it. Its state file and outbox lie in the library's own Database folder, so they
    // last as long as the library does.
    std::shared_ptr<SyncEngine> engine(const QString &deviceID, const QString &shared)
    {
        SyncEngineTuning tuning;
        // The folder is empty by design here: no wait before its journal is made.
        tuning.wipeConfirmationInterval = 0;
        auto made = SyncEngine::create(deviceID, deviceID.left(8), QStringLiteral("linux"),
            std::make_shared<SharedFolderTransport>(shared, 15), applier,
            root + QStringLiteral("/Database/sync-state.json"), root + QStringLiteral("/Database/sync-outbox"), tuning);
        if (!made)
            std::abort();
        return std::shared_ptr<SyncEngine>(std::move(*made));
    }

    // Counts the items whose content is no longer pending. A failed fetch gives -1, which is below
    // the expected count and never equal to it, so the caller's loop goes on and its final check
    // reports the failure.
    qint64 itemsWithContent()
    {
        auto items = container->mainContext().fetch(FetchDescriptor<Item>{});
        if (!items)
            return -1;
        qint64 count = 0;
        for (const auto &item : *items)
            count += item->contentPending() ? 0 : 1;
        return count;
    }
};

// What a capture leaves: a page of about 120 kB, a 60 kB screenshot that does
// not compress, and the sidecar.
std::vector<ItemMeta> capturedItems(Library &library)
{
    std::vector<ItemMeta> made;
    QByteArray page = "<html><head><title>A saved page</title></head><body>";
    // Each paragraph is at least 40 bytes, so fewer than 5,000 are needed to reach 120,000 and no
    // word number repeats within the page.
    for (int word = 0; page.size() < 120'000; ++word)
        page += "<p>word" + QByteArray::number(word % 5000) + " lorem ipsum dolor sit amet</p>\n";
    page += "</body></html>";
    QRandomGenerator random(7);
    for (int n = 0; n < itemCount; ++n) {
        ItemMeta meta;
        meta.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        meta.url = QStringLiteral("https://example.org/page/%1").arg(n);
        meta.title = QStringLiteral("A saved page number %1").arg(n);
        meta.domain = QStringLiteral("example.org");
        // Captures lie one second apart, so no two items share a capture time.
        meta.capturedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000 + n, Qt::UTC);
        meta.updatedAt = meta.capturedAt;
        meta.physicalFolderPath = QStringLiteral("Inbox");
        meta.formats.html = true;
        SnapshotMeta snapshot;
        snapshot.relativePath = QStringLiteral("index.html");
        snapshot.contentHash = QStringLiteral("hash-%1").arg(n);
        snapshot.byteSize = page.size();
        snapshot.createdAt = meta.capturedAt;
        meta.snapshots = { snapshot };
        // The folder name is derived from the metadata. The sync benchmark derives it again in the
        // same way when it records the item, so the two expressions have to stay alike.
        const QString folder = library.root + QStringLiteral("/Archiv/Inbox/")
            + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
        // The item's number is added at the end, so no two pages have the same bytes.
        writeBenchFile(folder + QStringLiteral("/index.html"), page + QByteArray::number(n));
        QByteArray picture(60'000, Qt::Uninitialized);
        // The generator fills whole 32-bit words: 60,000 bytes are 15,000 words with nothing left
        // over, so no byte stays uninitialized.
        random.fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
        writeBenchFile(folder + QStringLiteral("/screenshot.png"), picture);
        writeBenchFile(folder + QStringLiteral("/meta.json"), meta.encode());
        Item::fromMeta(meta, library.container->mainContext());
        made.push_back(meta);
    }
    // One save after the loop covers the 500 items, instead of one save for each.
    if (!library.container->mainContext().save())
        std::abort();
    return made;
}

// The sending device. The constructor's body runs after the members are initialized, so the
// recorder already exists while the items are made; they are written directly and do not pass
// through it. Being declared last, the recorder is also destroyed before the library whose
// services it was given.
struct Source {
    Library library { QStringLiteral("transfer-a") };
    std::vector<ItemMeta> items;
    Source() { items = capturedItems(library); }
    // The recording device's own: what it records reaches its engine.
    EngineChangeRecorder changes { library.services() };
    EngineChangeRecorder &recorder() { return changes; }
};

// Built on the first call, by whichever benchmark runs first, so running only one of them works
// too. Both call it ahead of their loop, which keeps the building out of the measured time.
Source &source()
{
    static Source made;
    return made;
}

// Zero means not measured; main prints the comparison only when both are set.
double syncSeconds = 0;
double rsyncSeconds = 0;

void BM_FiveHundredItemsThroughTheFolder(benchmark::State &state)
{
    Source &a = source();
    QElapsedTimer total;
    qint64 totalNs = 0;
    qint64 recordNs = 0;
    qint64 pushNs = 0;
    qint64 pullNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir shared(scratch("shared"));
        // The source library outlives the iteration, so its outbox and state from the last round
        // are removed before the new engine is created. Otherwise A would carry old sync state
        // into an empty shared folder.
        QDir(a.library.root + QStringLiteral("/Database/sync-outbox")).removeRecursively();
        QFile::remove(a.library.root + QStringLiteral("/Database/sync-state.json"));
        auto engineA = a.library.engine(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), shared.path());
        Library b(QStringLiteral("transfer-b"));
        auto engineB = b.engine(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"), shared.path());
        // The journal and both devices exist before the first item is made.
        if (!engineA->sync(false) || !engineB->sync(false))
            std::abort();
        // Attached only after the first sync, and before the clock starts, so the records below go
        // to an engine that is already set up.
        a.recorder().attachEngine(engineA);
        state.ResumeTiming();
        total.start();

        for (const ItemMeta &meta : a.items) {
            const QString folder = a.library.root + QStringLiteral("/Archiv/Inbox/")
                + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
            a.recorder().recordItemUpsert(meta, folder, false);
        }
        // Records are queued, so the wait belongs to the recording time, and the push must not
        // start before they have all reached the engine.
        a.recorder().awaitQueuedRecords().waitForFinished();
        recordNs += total.nsecsElapsed();
        const qint64 pushStart = total.nsecsElapsed();
        if (!engineA->sync(false))
            std::abort();
        pushNs += total.nsecsElapsed() - pushStart;
        const qint64 pullStart = total.nsecsElapsed();
        // One sync may not bring the content of every item, so it repeats until the 500 are
        // complete, at most ten times. The count is taken inside the measured time.
        for (int cycle = 0; cycle < 10 && b.itemsWithContent() < itemCount; ++cycle) {
            if (!engineB->sync(false))
                std::abort();
        }

        pullNs += total.nsecsElapsed() - pullStart;
        totalNs += total.nsecsElapsed();
        state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        // A faster time with items missing would mean nothing, so an incomplete transfer fails the
        // benchmark.
        if (b.itemsWithContent() != itemCount)
            state.SkipWithError("not every item arrived with its page");
        // Indexing runs on in the background, so it is left to finish before b and its folder go
        // at the end of the iteration, without counting as transfer time.
        b.applier->waitForIndexing();
        a.recorder().detachEngine();
        state.ResumeTiming();
    }
    syncSeconds = double(totalNs) / 1e9 / double(state.iterations());
    state.counters["items"] = itemCount;
    // Where the time goes: the first device's recording and push, the second's pull and apply.
    const double runs = double(state.iterations()) * 1e9;
    state.counters["record_s"] = double(recordNs) / runs;
    state.counters["push_s"] = double(pushNs) / runs;
    state.counters["pull_s"] = double(pullNs) / runs;
}
BENCHMARK(BM_FiveHundredItemsThroughTheFolder)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_RsyncOfTheSameItemFolders(benchmark::State &state)
{
    Source &a = source();
    qint64 totalNs = 0;
    for (auto _ : state) {
        // A new empty target each time; rsync would skip files that are already there unchanged.
        QTemporaryDir target(scratch("rsync"));
        QElapsedTimer timer;
        timer.start();
        const int status = QProcess::execute(QStringLiteral("rsync"),
            { QStringLiteral("-a"), a.library.root + QStringLiteral("/Archiv/"), target.path() + QLatin1Char('/') });
        // rsync leaves its files to the page cache; the sync makes its own durable.
        QProcess::execute(QStringLiteral("sync"), { QStringLiteral("-f"), target.path() });
        totalNs += timer.nsecsElapsed();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (status != 0) {
            state.SkipWithError("rsync is missing or failed");
            // Leaves before the average is stored, so rsyncSeconds stays 0 and main prints no
            // ratio.
            return;
        }
    }
    rsyncSeconds = double(totalNs) / 1e9 / double(state.iterations());
}
BENCHMARK(BM_RsyncOfTheSameItemFolders)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    const int status = runBenchmarks<QCoreApplication>(argc, argv);
    // Either benchmark may have been filtered out or have failed. The test also keeps the division
    // away from zero: 3 s against 2 s prints 1.50x.
    if (syncSeconds > 0 && rsyncSeconds > 0)
        std::printf("%d items through the folder: %.2f s, rsync of their folders: %.2f s, ratio %.2fx (goal: 2x or less)\n",
            itemCount, syncSeconds, rsyncSeconds, syncSeconds / rsyncSeconds);
    return status;
}
