// SPDX-License-Identifier: AGPL-3.0-or-later
// The offer of a whole 20,000-item library whose metadata and content are
// synced already, so that the walk queues nothing: its own cost alone (one
// fetch, the item passes, the folder listing). Goal: under 5 s.
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/syncbridge/manager/SeedWalk.h"
#include "Pellorin/syncbridge/recorder/SeedWalkThreadMark.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

// Takes every offer and returns at once, as the recorder does for a subject
// whose record it already holds.
class EchoRecorder final : public SyncChangeRecorder
{
public:
    // Items and folders add to one counter, so offers is their sum over every walk made with this
    // recorder. The benchmark judges a walk by the counts it returns instead.
    void recordItemUpsert(const ItemMeta &, const std::optional<QString> &, bool) override { ++offers; }
    void recordItemDeletion(const QString &) override {}
    void recordFolder(const QString &, bool, const std::function<bool(const QString &)> &) override { ++offers; }
    int offers = 0;
};

// The members lean on the ones above them: root is read from dir, collections is given a pointer
// to recorder, and layout one to each of those two. Keep this order; it also has the managers
// destroyed before dir removes the folder from disk.
struct Library {
    QTemporaryDir dir;
    QString root = dir.path();
    EchoRecorder recorder;
    CollectionManager collections{&recorder};
    FileStructureManager layout{&collections, &recorder};
    std::shared_ptr<ModelContainer> container;
    QSet<QString> uuids;

    Library()
    {
        QDir().mkpath(root + QStringLiteral("/Collections"));
        // Twenty topics with ten sub-folders each: f = 137 gives Topic 13/Sub 7.
        for (int f = 0; f < 200; ++f)
            QDir().mkpath(root + QStringLiteral("/Archiv/Topic %1/Sub %2").arg(f / 10).arg(f % 10));
        collections.setLibraryURL(root);
        collections.initializeCollectionsDirectory();
        layout.setLibraryRootURL(root);
        // Made before the container is opened, because SQLite creates a missing database file but
        // not the folder it belongs in.
        QDir().mkpath(root + QStringLiteral("/Database"));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        if (!opened)
            std::abort();
        container = *opened;
        for (int n = 0; n < 20'000; ++n) {
            ItemMeta meta;
            meta.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            meta.url = QStringLiteral("https://example.org/page/%1").arg(n);
            meta.title = QStringLiteral("A saved page number %1").arg(n);
            meta.domain = QStringLiteral("example.org");
            meta.capturedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000 + n, Qt::UTC);
            meta.updatedAt = meta.capturedAt;
            // Both remainders come from the same n and 10 divides 20, so the topic fixes the
            // sub-folder: n = 37 gives Topic 17/Sub 7. The items name 20 different folders, 1,000
            // items each.
            meta.physicalFolderPath = QStringLiteral("Topic %1/Sub %2").arg(n % 20).arg(n % 10);
            SnapshotMeta page;
            page.relativePath = QStringLiteral("index.html");
            page.contentHash = QStringLiteral("hash-%1").arg(n);
            page.byteSize = 100;
            page.createdAt = meta.capturedAt;
            meta.snapshots = {page};
            Item::fromMeta(meta, container->mainContext());
            uuids.insert(meta.uuid);
        }
        if (!container->mainContext().save())
            std::abort();
    }
};

void BM_SeedWalkOfASyncedLibrary(benchmark::State &state)
{
    // Static, so the 20,000 items are built once, on the first call and before the timed loop.
    static Library library;
    QTemporaryDir settingsDir;
    Settings settings(settingsDir.filePath(QStringLiteral("settings.ini")));
    SeedWalkInputs inputs;
    for (const QString &uuid : std::as_const(library.uuids)) {
        // Each uuid is entered in both maps; the check on contents after the walk shows whether
        // that kept content from being queued.
        inputs.lastSyncedMeta.insert(uuid, QStringLiteral("synced"));
        inputs.lastSyncedContent.insert(uuid, QStringLiteral("synced"));
    }
    inputs.libraryRoot = library.root;
    inputs.container = library.container;
    const LibraryServices services{&library.layout, &library.collections, &library.recorder, nullptr};
    for (auto _ : state) {
        SeedWalkThreadMark mark;
        const SeedWalkCounts counts = SeedWalk(inputs, services, settings).perform();
        // Guards the figure: a walk that passed over items, or queued content, would have timed
        // other work than the one meant here.
        if (counts.items != 20'000 || counts.contents != 0)
            state.SkipWithError("the walk did not see the library as synced");
    }
    state.counters["items"] = 20'000;
}
// A fixed three rounds, rather than a number the benchmark library picks from the run time.
BENCHMARK(BM_SeedWalkOfASyncedLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
