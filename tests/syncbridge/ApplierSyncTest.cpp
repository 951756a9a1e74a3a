// SPDX-License-Identifier: AGPL-3.0-or-later
// Two libraries in one process, each with its own store, index, services,
// recorder and engine, sharing one journal folder: what one does, the other
// ends up holding, and nothing applied comes back as a change of its own.
#include "ApplierTestLibrary.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"
#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/journal/EpochFile.h"
#include "Tarvane/transport/DirectoryTransport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "FixtureServer.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotimer.h>

#include <atomic>
#include <thread>

namespace {

// Drives changes from device A to device B through a journal folder on disk and compares what the
// two libraries then hold. The fixture writes the epoch file first and builds both devices on one
// transport. A test changes A through its operation services, collection manager or recorder,
// after which carryOver() runs one cycle on A and two on B, and the expect helpers compare rows,
// files, collections and index. A has to finish its cycle before B starts, as B can pull no more
// than the folder already holds. The last test instead edits both sides before syncing and checks
// that they converge.
constexpr qint64 base = 1'750'000'000;

// A capture engine that answers every address with one small page.
class PageEngine : public CaptureEngine
{
public:
    // The short sleep suspends the coroutine, so the capture finishes later through the event loop
    // and not inside the call. That is why the test has to wait for the task before reading its
    // result. The capture options are ignored: the answer has the same page whatever was
    // requested, with just the address filled in.
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(QUrl url, CaptureOptions,
                                                                     StatusCallback onStatus) override
    {
        onStatus(CaptureStatus::loadingPage);
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        onStatus(CaptureStatus::processingPage);
        CaptureResult result(url);
        FullHTMLCapture page;
        // CapturedPageTravelsWithItsFiles searches B's index for "gannet", so this text and that
        // word have to change together.
        page.html = QStringLiteral("<html><head><title>Gannets</title></head><body><p>gannet colony</p></body></html>");
        page.baseURL = url;
        result.fullHTML = page;
        co_return result;
    }
    void cancelCapture() override {}
};

// One side of the exchange. Member order matters: operations is built from the library's services,
// and the engine holds the library's applier, so the library is declared first and destroyed last.
class Device
{
public:
    // The engine can be made only once the library exists, because it takes the library's applier,
    // and the recorder gets the engine last. State file and outbox lie under this library's own
    // root, so the two devices share nothing on disk but the transport folder.
    Device(const QString &id, const QString &name, const std::shared_ptr<DirectoryTransport> &transport)
        : library([](LibraryServices services) { return std::make_unique<EngineChangeRecorder>(services); })
        , operations(library.services())
    {
        auto made = SyncEngine::create(id, name, QStringLiteral("linux"), transport, library.applier,
                                       library.root() + QStringLiteral("/Database/sync-state-test.json"),
                                       library.root() + QStringLiteral("/Database/sync-outbox"));
        EXPECT_TRUE(made) << (made ? "" : made.error().message().toStdString());
        engine = std::shared_ptr<SyncEngine>(std::move(*made));
        recorder().attachEngine(engine);
    }
    // Runs before the members are destroyed, so the recorder lets go of the engine while both
    // still exist.
    ~Device() { recorder().detachEngine(); }

    // The library keeps its recorder as the base type. The cast holds because the factory passed
    // in the constructor makes an EngineChangeRecorder.
    EngineChangeRecorder &recorder() { return static_cast<EngineChangeRecorder &>(*library.recorder); }

    // Waits for the recorder's queued records, then runs one cycle on a worker
    // while this thread keeps serving the applier's calls.
    PullSummary sync()
    {
        // A change still queued in the recorder when the cycle starts could miss it, and the test
        // would then compare libraries too early.
        QFuture<void> queued = recorder().awaitQueuedRecords();
        EXPECT_TRUE(waitUntil([&] { return queued.isFinished(); }, 30000));
        std::atomic<bool> done = false;
        std::optional<Expected<PullSummary, SyncEngineFailure>> result;
        // The cycle blocks its thread until it is done, while the applier needs this thread to
        // answer it. Run here, the cycle would wait for a thread that it occupies itself.
        std::thread worker([&] {
            // The result is stored before the flag is set, and this thread reads it only after
            // join(), so it needs no lock of its own.
            result.emplace(engine->sync(false));
            done = true;
        });
        // The wait has to come before join(): joining at once would stop this thread from serving
        // the calls the worker depends on.
        const bool finished = waitUntil([&] { return done.load(); }, 60000);
        worker.join();
        EXPECT_TRUE(finished);
        // Index work may outlast the cycle, and the word searches in expectItemsMatch() need it
        // finished.
        library.applier->waitForIndexing();
        EXPECT_TRUE(*result) << (*result ? "" : result->error().message().toStdString());
        // A failed cycle has already failed the test by now. The empty summary lets callers go on
        // reading problems and counts without a check of their own.
        return *result ? **result : PullSummary{};
    }
    qsizetype outboxSize() const { return engine->stateSnapshot().outbox.size(); }

    ApplierTestLibrary library;
    ItemOperationService operations;
    std::shared_ptr<SyncEngine> engine;
};

// Every file below `folder` but meta.json (compared rebased), with its bytes.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    // Keys are paths relative to the folder, so folders under different library roots can be
    // compared as whole maps: a missing, extra or altered file makes them unequal. The meta.json
    // check looks at the end of the path, so one in a subfolder is skipped too. Empty directories
    // leave no trace in the result.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(u"/meta.json"))
            files.insert(QDir(folder).relativeFilePath(path), readTestFile(path));
    }
    return files;
}

// The shared folder is declared before the transport and the devices, so it outlives them: members
// go in reverse order, B first, then A, then the transport, then the folder.
class ApplierSync : public ::testing::Test
{
protected:
    // The epoch file is in place before either engine is created, so both devices meet the same
    // epoch id. Its creator id is the one A is given below; B has a different id, which keeps the
    // two apart in the shared journal.
    ApplierSync()
    {
        QDir().mkpath(shared.filePath(QStringLiteral("syncv1")));
        EpochFile epoch;
        epoch.epochID = QStringLiteral("test-epoch");
        epoch.createdAt = QDateTime::currentDateTimeUtc();
        epoch.createdBy = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        writeTestFile(shared.filePath(QStringLiteral("syncv1/epoch.json")), epoch.encoded());
        transport = std::make_shared<DirectoryTransport>(shared.path());
        a = std::make_unique<Device>(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), QStringLiteral("A"), transport);
        b = std::make_unique<Device>(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"), QStringLiteral("B"), transport);
    }

    // A pushes, B pulls; then B must have nothing of its own to send.
    PullSummary carryOver()
    {
        a->sync();
        // This first cycle on B is the one that applies A's changes, so its summary is the one
        // checked for problems and returned.
        const PullSummary summary = b->sync();
        EXPECT_TRUE(summary.problems.isEmpty()) << summary.problems.value(0).message.toStdString();
        // sync() begins by waiting for queued records, so a record that B made while applying
        // reaches the engine before the outbox is counted.
        b->sync();
        EXPECT_EQ(b->outboxSize(), 0) << "what B applied came back as B's own change";
        return summary;
    }

    // A new item with its page, the way a capture leaves it: folder, row,
    // meta.json, and an upsert with the folder.
    std::shared_ptr<Item> capture(int n, const QString &word, const QString &folder = QStringLiteral("Inbox"))
    {
        // The number sets both uuid and time: capture(1) gives a uuid ending in 0001 and an update
        // time of 1750000001, capture(2) one second later. Two calls with the same number in one
        // test would collide.
        ItemMeta meta = testItem(testUuid(n), base + n, folder);
        // The folder is written and the row saved before the upsert is recorded, because the
        // recorder is handed the folder's path. The record is then built from the stored row and
        // not from the meta passed in, so it describes what A really holds.
        auto item = a->library.addItem(meta, word);
        a->recorder().recordItemUpsert(ItemMeta::from(*item), a->library.itemFolderPath(meta), false);
        return item;
    }

    QString rebased(QString text) const
    {
        // Collection paths are stored absolute, so equal items still differ in their root: "<root
        // of A>/Collections/Travel" becomes "<root of B>/Collections/Travel". The text is taken by
        // value because replace() changes it in place.
        return text.replace(a->library.root(), b->library.root());
    }

    // B holds A's items exactly: rows, meta.json, files, index.
    void expectItemsMatch(const QStringList &words)
    {
        // The loop goes over A's rows, which finds items that B lacks or holds differently; the
        // count after it finds items that B has in excess. A failed ASSERT leaves this helper but
        // not the calling test, which carries on with its next step.
        auto items = a->library.context().fetch(FetchDescriptor<Item>{});
        ASSERT_TRUE(items);
        for (const auto &itemA : *items) {
            SCOPED_TRACE(itemA->uuid().toStdString());
            auto itemB = b->library.item(itemA->uuid());
            ASSERT_TRUE(itemB);
            ItemMeta metaA = ItemMeta::from(*itemA);
            // B's rows name collections below B's root, so A's paths are moved there before the
            // two encodings are compared.
            for (QString &path : metaA.collections)
                path = rebased(path);
            EXPECT_EQ(QString::fromUtf8(ItemMeta::from(*itemB).encode()), QString::fromUtf8(metaA.encode()));
            EXPECT_FALSE(itemB->contentPending());
            const auto folderA = a->library.layout.itemDirectory(*itemA);
            const auto folderB = b->library.layout.itemDirectory(*itemB);
            ASSERT_TRUE(folderA && folderB);
            // Equal after rebasing means the same place below the root and the same folder name,
            // not just the same contents.
            EXPECT_EQ(rebased(*folderA), *folderB);
            // meta.json can contain root paths, so it is compared as rebased text here and left
            // out of the byte comparison that follows.
            EXPECT_EQ(QString::fromUtf8(readTestFile(*folderB + QStringLiteral("/meta.json"))),
                      rebased(QString::fromUtf8(readTestFile(*folderA + QStringLiteral("/meta.json")))));
            EXPECT_EQ(filesOf(*folderB), filesOf(*folderA));
        }
        // A failed count becomes -1, which can't equal a list size, so an error is not mistaken
        // for an empty library.
        EXPECT_EQ(b->library.context().fetchCount(FetchDescriptor<Item>{}).value_or(-1), qint64(items->size()));
        for (const QString &word : words)
            EXPECT_FALSE(b->library.index.searchIDs(word).isEmpty()) << word.toStdString();
    }

    // Membership is compared as sets, so the order of items within a collection may differ between
    // the devices. The path is relative to the Collections folder, such as "World/Travel", and
    // both records must be readable.
    void expectCollectionMatches(const QString &relative)
    {
        SCOPED_TRACE(relative.toStdString());
        auto recordA = CollectionMetadata::read(a->library.collectionPath(relative));
        auto recordB = CollectionMetadata::read(b->library.collectionPath(relative));
        ASSERT_TRUE(recordA && recordB);
        EXPECT_EQ(recordB->name, recordA->name);
        EXPECT_EQ(recordB->iconName, recordA->iconName);
        EXPECT_EQ(recordB->color, recordA->color);
        EXPECT_EQ(QSet<QString>(recordB->items.begin(), recordB->items.end()),
                  QSet<QString>(recordA->items.begin(), recordA->items.end()));
    }

    TempFolder shared;
    std::shared_ptr<DirectoryTransport> transport;
    std::unique_ptr<Device> a;
    std::unique_ptr<Device> b;
};

} // namespace

TEST_F(ApplierSync, ItemsTravelWithTheirFilesAndChanges)
{
    auto kept = capture(1, QStringLiteral("albatross"));
    auto doomed = capture(2, QStringLiteral("bittern"));
    carryOver();
    expectItemsMatch({QStringLiteral("albatross"), QStringLiteral("bittern")});

    // Rename, move and deletion are carried in a single round, so B has to apply two changes to
    // the same item and remove another one together.
    a->operations.renameItem(*kept, QStringLiteral("Renamed on A"), *a->library.container);
    ASSERT_TRUE(a->operations.moveItems({kept}, QStringLiteral("Projects/Birds"), *a->library.container));
    a->operations.deleteItems({doomed}, *a->library.container);
    carryOver();
    expectItemsMatch({QStringLiteral("albatross")});
    EXPECT_EQ(b->library.item(kept->uuid())->title(), QStringLiteral("Renamed on A"));
    EXPECT_FALSE(b->library.item(testUuid(2)));
    EXPECT_FALSE(b->library.index.searchIDs(QStringLiteral("bittern")).contains(testUuid(2)));
    // The deletion has to leave exactly one directory in B's trash, so the item's files are set
    // aside and not erased outright.
    const QStringList trash = QDir(b->library.root() + QStringLiteral("/.trash")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(trash.size(), 1);

    // Nothing echoes: A's next pull applies nothing, and rewriting an applied
    // meta.json unchanged on B records nothing.
    EXPECT_EQ(a->sync().appliedCount, 0);
    // B's layout reports to B's recorder, so this write is offered as a change and has to be
    // recognised as one that alters nothing.
    ASSERT_TRUE(b->library.layout.writeMetadata(*b->library.item(kept->uuid())));
    b->sync();
    EXPECT_EQ(b->outboxSize(), 0);
    // A record that B had already sent would no longer need to sit in its outbox, but it would
    // show up here as something for A to apply.
    EXPECT_EQ(a->sync().appliedCount, 0);
}

TEST_F(ApplierSync, CapturedPageTravelsWithItsFiles)
{
    FixtureServer server;
    server.respond("/gannets", {});
    PageEngine engine;
    // The capture hands its item to the process-wide recorder, which is A's here.
    SyncChangeRecorder::install(&a->recorder());
    // The pipeline is given an engine and a layout but no index, so the process-wide index is
    // opened on A's own database file.
    Corlith::SearchIndexManager::shared().open(a->library.root() + QStringLiteral("/Database/search.db"));
    {
        // The inner scope ends the pipeline before the process-wide recorder is taken away again.
        CapturePipeline pipeline(&engine, &a->library.layout);
        CaptureRequest request;
        request.url = server.url("/gannets");
        request.options.captureFullHTML = true;
        request.options.singleFileCapture = true;
        request.options.timeout = 20;
        auto enqueued = pipeline.enqueue(request, a->library.context());
        ASSERT_TRUE(enqueued);
        ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 20000));
        ASSERT_TRUE(*enqueued->task->result());
    }
    // A's recorder dies with the fixture, so the process-wide pointer must not outlive this test.
    SyncChangeRecorder::install(nullptr);
    carryOver();
    expectItemsMatch({QStringLiteral("gannet")});
    EXPECT_EQ(a->sync().appliedCount, 0);
}

TEST_F(ApplierSync, CollectionsAndMembershipsTravel)
{
    auto item = capture(3, QStringLiteral("cormorant"));
    // The manager was built with A's recorder, so the calls below need no explicit record, unlike
    // the item made by capture().
    CollectionManager &collections = a->library.collections;
    ASSERT_TRUE(collections.createCollection(QStringLiteral("Travel")));
    ASSERT_TRUE(collections.setIconName(a->library.collectionPath(QStringLiteral("Travel")), QStringLiteral("airplane")));
    ASSERT_TRUE(a->operations.addToCollection(*item, a->library.collectionPath(QStringLiteral("Travel")),
                                              *a->library.container));
    // An empty collection, kept apart from Travel so that the next round can delete one and move
    // the other.
    ASSERT_TRUE(collections.createCollection(QStringLiteral("Spare")));
    carryOver();
    expectItemsMatch({QStringLiteral("cormorant")});
    expectCollectionMatches(QStringLiteral("Travel"));
    expectCollectionMatches(QStringLiteral("Spare"));

    ASSERT_TRUE(collections.createCollection(QStringLiteral("World")));
    // Travel moves below World, so its path changes from "Travel" to "World/Travel", and so does
    // the path stored with its member item.
    ASSERT_TRUE(collections.relocateCollection(a->library.collectionPath(QStringLiteral("Travel")),
                                               a->library.collectionPath(QStringLiteral("World")), std::nullopt,
                                               &a->library.context()));
    ASSERT_TRUE(collections.deleteCollection(a->library.collectionPath(QStringLiteral("Spare")), &a->library.context()));
    carryOver();
    expectCollectionMatches(QStringLiteral("World/Travel"));
    // The old path has to vanish on B, or the move would have arrived as a copy.
    EXPECT_FALSE(QDir(b->library.collectionPath(QStringLiteral("Travel"))).exists());
    EXPECT_FALSE(QDir(b->library.collectionPath(QStringLiteral("Spare"))).exists());
    // No words are passed, so this compares rows, meta.json and files, which carry the item's new
    // collection path.
    expectItemsMatch({});

    ASSERT_TRUE(collections.removeItem(item->uuid(), a->library.collectionPath(QStringLiteral("World/Travel"))));
    carryOver();
    expectCollectionMatches(QStringLiteral("World/Travel"));
    EXPECT_EQ(a->sync().appliedCount, 0);
}

TEST_F(ApplierSync, FoldersAndCrawlsTravel)
{
    const QString archivA = a->library.archiv();
    // The recorder is passed in by hand because this call has no library object behind it to
    // supply one.
    auto made = FolderHierarchyService::createSubfolder(ArchivFolder{QUuid::createUuid(), archivA, QStringLiteral("Archiv"), {}},
                                                        QStringLiteral("Notes"), &a->recorder());
    ASSERT_TRUE(made);
    auto spare = FolderHierarchyService::createSubfolder(ArchivFolder{QUuid::createUuid(), archivA, QStringLiteral("Archiv"), {}},
                                                         QStringLiteral("Spare"), &a->recorder());
    ASSERT_TRUE(spare);

    // A crawl: its pages are items in the crawl folder, its manifest a record of its own.
    const QString session = QStringLiteral("crawl-session-1");
    auto page = capture(4, QStringLiteral("dunlin"), QStringLiteral("Crawls/site"));
    // The layout gives the full path, while the manifest names just the last part of it, which is
    // the same on both devices.
    const QString pageFolder = a->library.layout.itemDirectory(*page).value();
    QJsonArray pages{QJsonObject{{"itemUUID", page->uuid()}, {"itemDirName", QFileInfo(pageFolder).fileName()}}};
    const QByteArray crawlJson = QJsonDocument(QJsonObject{{"sessionID", session},
                                                           {"createdAt", QStringLiteral("2025-01-01T00:00:00Z")},
                                                           {"pages", pages}})
                                     .toJson();
    writeTestFile(archivA + QStringLiteral("/Crawls/site/crawl.json"), crawlJson);
    // The recorder gets the very bytes written to disk, and B's file is later compared with them
    // byte for byte, so the manifest must travel without being encoded anew.
    a->recorder().recordCrawlManifest(archivA + QStringLiteral("/Crawls/site"), crawlJson);
    carryOver();
    EXPECT_TRUE(QDir(b->library.archiv() + QStringLiteral("/Notes")).exists());
    EXPECT_TRUE(QDir(b->library.archiv() + QStringLiteral("/Spare")).exists());
    EXPECT_EQ(readTestFile(b->library.archiv() + QStringLiteral("/Crawls/site/crawl.json")), crawlJson);
    expectItemsMatch({QStringLiteral("dunlin")});

    ItemOperationService &operations = a->operations;
    // Built from A's services, so the rename and the deletion reach A's recorder without being
    // recorded by hand.
    ArchivFolderOperations folders(*a->library.container, operations, a->library.root(), a->library.services());
    ASSERT_TRUE(folders.renameArchivFolder(*made, QStringLiteral("Journal")));
    ASSERT_TRUE(folders.deleteArchivFolder(*spare));
    carryOver();
    EXPECT_TRUE(QDir(b->library.archiv() + QStringLiteral("/Journal")).exists());
    EXPECT_FALSE(QDir(b->library.archiv() + QStringLiteral("/Notes")).exists());
    EXPECT_FALSE(QDir(b->library.archiv() + QStringLiteral("/Spare")).exists());
    EXPECT_EQ(a->sync().appliedCount, 0);
}

TEST_F(ApplierSync, SameSecondEditsOnBothSidesEndEqual)
{
    auto item = capture(5, QStringLiteral("eider"));
    ASSERT_TRUE(a->library.collections.createCollection(QStringLiteral("Both")));
    carryOver();
    auto onA = a->library.item(item->uuid());
    auto onB = b->library.item(item->uuid());
    // Both edits fall in one second, A's at 1750000100.0 and B's at 1750000100.3, so a comparison
    // in whole seconds sees a tie. Neither side syncs between the edits, so each is made without
    // knowledge of the other.
    const QDateTime second = utc(base + 100);
    onA->setTitle(QStringLiteral("title from A"));
    onA->setUpdatedAt(second);
    onB->setTitle(QStringLiteral("title from B"));
    onB->setUpdatedAt(second.addMSecs(300));
    ASSERT_TRUE(a->library.context().save() && b->library.context().save());
    ASSERT_TRUE(a->library.layout.writeMetadata(*onA));
    ASSERT_TRUE(b->library.layout.writeMetadata(*onB));
    a->library.collections.setIconName(a->library.collectionPath(QStringLiteral("Both")), QStringLiteral("star"));
    b->library.collections.setIconName(b->library.collectionPath(QStringLiteral("Both")), QStringLiteral("heart"));

    // A sends its edit, B pulls it and sends its own, A pulls that, and the last cycle lets B take
    // in whatever A sent in the third.
    a->sync();
    b->sync();
    a->sync();
    b->sync();
    // Just agreement is checked, not which title or icon wins, so a change to the tie rule passes
    // as long as both sides apply it alike.
    EXPECT_EQ(a->library.item(item->uuid())->title(), b->library.item(item->uuid())->title());
    EXPECT_EQ(CollectionMetadata::read(a->library.collectionPath(QStringLiteral("Both")))->iconName,
              CollectionMetadata::read(b->library.collectionPath(QStringLiteral("Both")))->iconName);
}
