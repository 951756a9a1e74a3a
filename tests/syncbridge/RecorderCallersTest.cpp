// SPDX-License-Identifier: AGPL-3.0-or-later
// The recorder under the library services that call it: item operations,
// collections, the capture pipeline and the re-offers a peer asks for, with
// a real store, a real engine and the fixture server.
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"
#include "Pellorin/syncbridge/records/MembershipSyncMeta.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include "FixtureServer.h"
#include "RecorderTestSupport.h"

#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

// Checks which sync operations the library services leave in an engine's outbox. Each test builds
// a StoredLibrary, whose layout, collections and item service share one recorder, runs the
// services or the recorder on it and then reads the queued operations. Recording is asynchronous,
// so ops() and outbox() wait for the recorder's chain before they take a snapshot. Where the setup
// may already have queued something, the test notes the length first and looks only at what
// follows. The capture test also installs the recorder process-wide and takes it out again before
// the library is destroyed.
const QString uuidA = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000B");
const QString uuidC = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000C");

// A page engine that answers every address with the same small page.
class PageEngine : public CaptureEngine
{
public:
    // Nothing is awaited, so the capture is complete by the time the call returns. The requested
    // address doubles as the base URL of the page.
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(QUrl url, CaptureOptions, StatusCallback) override
    {
        CaptureResult result(url);
        FullHTMLCapture page;
        page.html = QStringLiteral("<html><head><title>Page</title></head><body>hello</body></html>");
        page.baseURL = url;
        result.fullHTML = page;
        co_return result;
    }
    void cancelCapture() override {}
};

// The order of the members matters: each path is built from the one before it, and the services at
// the end point to the objects above them. Destruction runs the other way, so the item service
// goes first and the temporary folder last.
struct StoredLibrary {
    TempFolder temp;
    QString root;
    QString archiv;
    // Recorder and layout refer to each other. The recorder is built first and receives the
    // address of a layout that does not exist yet, so its constructor must not call through that
    // pointer.
    std::unique_ptr<EngineChangeRecorder> recorder;
    CollectionManager collections;
    FileStructureManager layout;
    Corlith::SearchIndexManager searchIndex;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<SyncEngine> engine;
    std::unique_ptr<ItemOperationService> service;

    // The canonical path resolves symbolic links in the temporary folder, so that paths built here
    // match those the services resolve. Checks are EXPECT because a fatal assertion cannot be used
    // in a constructor. The engine is attached last, once the folders and the store are in place.
    StoredLibrary()
        : root(QDir(temp.path()).canonicalPath() + QStringLiteral("/Library"))
        , archiv(root + QStringLiteral("/Archiv"))
        , recorder(std::make_unique<EngineChangeRecorder>(LibraryServices{&layout}))
        , collections(recorder.get())
        , layout(&collections, recorder.get())
    {
        collections.setLibraryURL(root);
        EXPECT_TRUE(layout.initializeLibrary(root));
        searchIndex.open(root + QStringLiteral("/Database/search.db"));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        EXPECT_TRUE(opened);
        container = *opened;
        service = std::make_unique<ItemOperationService>(
            LibraryServices{&layout, &collections, recorder.get(), &searchIndex});
        engine = makeTestEngine(temp.filePath(QStringLiteral("engine")), temp.filePath(QStringLiteral("shared")));
        recorder->attachEngine(engine);
    }
    // Runs before any member is destroyed. The pool is drained first because its work may still
    // queue records; waiting for the recorder first could miss those.
    ~StoredLibrary()
    {
        QThreadPool::globalInstance()->waitForDone();
        recorder->awaitQueuedRecords().waitForFinished();
    }

    ModelContext &context() { return container->mainContext(); }
    QStringList outbox() { return RecorderLibrary::outboxOf(*recorder, *engine); }
    // Copies the operations out of a snapshot, oldest first, so the list stays valid while the
    // engine goes on working.
    QList<SyncOp> ops()
    {
        recorder->awaitQueuedRecords().waitForFinished();
        QList<SyncOp> list;
        for (const auto &entry : engine->stateSnapshot().outbox)
            list.append(entry.op);
        return list;
    }

    // Writes the store row and the files directly instead of going through the item service. The
    // file on disk must bear the name given to the snapshot, or the item would have no content to
    // pack. The folder is relative to Archiv, and an item without a session belongs to no crawl.
    std::shared_ptr<Item> addItem(const QString &uuid, const QString &folder = QStringLiteral("Inbox"),
                                  const std::optional<QString> &session = std::nullopt)
    {
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid, std::nullopt,
                                           QStringLiteral("Page"), QStringList(), QStringLiteral("example.org"),
                                           QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6), QTimeZone::utc()),
                                           QStringList());
        item->setPhysicalFolderPath(folder);
        item->setCrawlSessionID(session);
        item->setHasHtmlFormat(true);
        item->addSnapshot(std::make_shared<Snapshot>(uuid, SnapshotType::html, QStringLiteral("snapshot.html"),
                                                     QStringLiteral("hash"), 12));
        context().insert(item);
        EXPECT_TRUE(context().save());
        auto made = layout.createItemDirectory(*item, folder);
        EXPECT_TRUE(made);
        writeTestFile(*made + QStringLiteral("/snapshot.html"), "<html><body>page</body></html>");
        return item;
    }
};

TEST(RecorderCallers, ItemOperationsAndCollectionsRecordThroughTheRecorder)
{
    StoredLibrary library;
    auto a = library.addItem(uuidA);
    auto reading = library.collections.createCollection(QStringLiteral("Reading"));
    ASSERT_TRUE(reading);
    library.recorder->awaitQueuedRecords().waitForFinished();
    // Creating the collection went through the recorder too. Everything up to this length belongs
    // to the setup and is cut off by mid(before) below.
    const qsizetype before = library.ops().size();

    ASSERT_TRUE(library.service->moveItems({a}, library.archiv + QStringLiteral("/Projects"), *library.container));
    ASSERT_TRUE(library.service->addToCollection(*a, reading->path, *library.container));

    const QList<SyncOp> ops = library.ops().mid(before);
    // Each operation becomes one string, with a suffix if it carries files. The list is searched
    // for whole entries, so the plain form of an upsert does not match the one with a payload.
    QStringList seen;
    for (const SyncOp &op : ops)
        seen.append(SyncOp::kindText(op.kind) + QLatin1Char(' ') + op.subjectID + (op.payloadRef ? u" +payload"_qs : QString()));
    EXPECT_TRUE(seen.contains(u"itemUpsert "_qs + uuidA)) << seen.join(u", "_qs).toStdString();
    EXPECT_FALSE(seen.contains(u"itemUpsert "_qs + uuidA + u" +payload"_qs)) << "a move sends no files";
    EXPECT_TRUE(seen.contains(u"itemAddedToCollection member:Reading#"_qs + uuidA)) << seen.join(u", "_qs).toStdString();

    // The item record names its collections relative to Collections.
    const auto last = std::find_if(ops.rbegin(), ops.rend(), [](const SyncOp &op) {
        return op.kind == SyncOp::Kind::itemUpsert;
    });
    // The search runs backwards and so yields the newest item record. The end must be ruled out
    // before the iterator is dereferenced.
    ASSERT_NE(last, ops.rend());
    const auto record = ItemSyncRecord::decode(last->metaJSON);
    ASSERT_TRUE(record);
    // The move was given a full path, Library/Archiv/Projects; the record carries only the part
    // below Archiv.
    EXPECT_EQ(record->physicalFolderPath, u"Projects"_qs);
}

// Deleting three items fails at the third, and the first two are put back. Their deletions are
// already in the outbox, so each needs a later upsert with a newer date, or peers would keep them
// deleted.
TEST(RecorderCallers, ADeleteThatRollsBackOutweighsItsOwnDeletions)
{
    StoredLibrary library;
    auto a = library.addItem(uuidA);
    auto b = library.addItem(uuidB);
    auto c = library.addItem(uuidC);
    // The trash holds every name C's folder could get in the next minute, so
    // its move fails after A and B were recorded as deleted.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Sixty folders, one for each second: with now = 1000 they end in _1000 to _1059. The deletion
    // has to reach C within that minute.
    for (qint64 s = now; s < now + 60; ++s)
        QDir().mkpath(library.root + u"/.trash/"_qs + uuidC + u'_' + QString::number(s));

    testing::internal::CaptureStdout();
    library.service->deleteItems({a, b, c}, *library.container);
    testing::internal::GetCapturedStdout();

    QHash<QString, QDateTime> deleted;
    QHash<QString, QDateTime> lastUpsert;
    // The operations come oldest first and a later insert replaces an earlier one, so each table
    // ends up with the newest date for an item.
    for (const SyncOp &op : library.ops()) {
        if (op.kind == SyncOp::Kind::itemDelete)
            deleted.insert(op.subjectID, op.subjectUpdatedAt);
        else if (op.kind == SyncOp::Kind::itemUpsert)
            lastUpsert.insert(op.subjectID, op.subjectUpdatedAt);
    }
    for (const QString &uuid : {uuidA, uuidB}) {
        ASSERT_TRUE(deleted.contains(uuid)) << uuid.toStdString();
        // The comparison is strict: an upsert with the same date as the deletion would not
        // outweigh it.
        EXPECT_GT(lastUpsert.value(uuid), deleted.value(uuid)) << uuid.toStdString();
        // The recorder must also forget the deletion, or it would go on treating a restored item
        // as deleted.
        EXPECT_FALSE(library.recorder->pendingLocalDeleteDate(uuid)) << uuid.toStdString();
    }
    EXPECT_GT(a->updatedAt(), deleted.value(uuidA)) << "the store carries the date the peers got";
}

// Five requests give three operations. An item whose content is pending and an unknown identifier
// are passed over silently, while the same manifest asked for twice is queued twice.
TEST(RecorderCallers, ReoffersAnswerAPeersRequestWithFilesAndTheRightManifest)
{
    StoredLibrary library;
    auto a = library.addItem(uuidA, u"Docs/Site B"_qs, u"S"_qs);
    auto b = library.addItem(uuidB, u"Docs/Site A"_qs, u"S"_qs);
    auto pending = library.addItem(uuidC);
    // Marks C as an item whose files have not arrived here, so there is nothing to offer a peer.
    pending->setContentPending(true);
    ASSERT_TRUE(library.context().save());

    // Both folders hold pages of S; only the one sorting second holds its crawl.json,
    // and a folder sorting first holds another crawl's.
    const QString siteB = library.archiv + u"/Docs/Site B"_qs;
    // The layout chooses the folder name, so it is looked up instead of assumed; the manifest
    // below has to name the page's real folder.
    const QString folderA = *library.layout.itemDirectory(*a);
    writeTestFile(siteB + u"/crawl.json"_qs,
                  R"({"createdAt":"2026-01-01T12:00:00Z","pages":[{"itemDirName":")"
                      + QFileInfo(folderA).fileName().toUtf8() + R"(","itemUUID":")" + uuidA.toUtf8()
                      + R"("}],"sessionID":"S"})");
    // Site A sorts before Site B and also holds a page of S, but its manifest names another
    // session. Taking the first crawl.json found would send the wrong one.
    writeTestFile(library.archiv + u"/Docs/Site A/crawl.json"_qs,
                  R"({"createdAt":"2026-01-01T12:00:00Z","pages":[],"sessionID":"other"})");
    const qsizetype before = library.ops().size();

    library.recorder->reofferItem(uuidA, library.context());
    library.recorder->reofferItem(uuidC, library.context());
    library.recorder->reofferItem(u"5D1C6E0A-0000-4000-8000-0000000000FF"_qs, library.context());
    library.recorder->reofferCrawlManifest(u"S"_qs, library.context());
    library.recorder->reofferCrawlManifest(u"S"_qs, library.context());

    QStringList seen;
    for (const SyncOp &op : library.ops().mid(before))
        seen.append(SyncOp::kindText(op.kind) + QLatin1Char(' ') + op.subjectID + (op.payloadRef ? u" +payload"_qs : QString()));
    // The whole list is compared, order included, which also proves that C and the unknown
    // identifier added nothing.
    EXPECT_EQ(seen, (QStringList{u"itemUpsert "_qs + uuidA + u" +payload"_qs, u"crawlManifestUpsert crawl:S"_qs,
                                 u"crawlManifestUpsert crawl:S"_qs}));
    // The path is relative to Archiv, and its slash appears escaped in the JSON.
    EXPECT_TRUE(library.ops().last().metaJSON.contains(R"("relativePath":"Docs\/Site B")"));
}

// Runs a capture from request to outbox. The page text comes from PageEngine; the fixture server
// provides a live address for it.
TEST(RecorderCallers, ACaptureQueuesAnUpsertWithTheItemFolder)
{
    FixtureServer server;
    server.respond("/page", {});
    StoredLibrary library;
    // The pipeline is handed only a page engine and a layout, so it has to find the recorder
    // through this process-wide slot.
    SyncChangeRecorder::install(library.recorder.get());
    Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
    // These settings are shared by the whole process. A value left over from elsewhere could
    // change how the capture is handled.
    Settings::shared().remove(QStringLiteral("saveDuplicatesWithoutAsking"));
    // Declared outside the block so that it outlives the pipeline, which holds a pointer to it.
    PageEngine pageEngine;
    {
        CapturePipeline pipeline(&pageEngine, &library.layout);
        CaptureRequest request;
        request.url = server.url(QStringLiteral("/page"));
        request.options.captureFullHTML = true;
        request.options.singleFileCapture = true;
        request.options.timeout = 20;
        auto enqueued = pipeline.enqueue(request, library.context());
        ASSERT_TRUE(enqueued);
        ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 10000));
        // The result is read only after the task has finished. The dereference reaches the
        // outcome, and the assertion then checks that it is a success and not an error.
        ASSERT_TRUE(*enqueued->task->result());
    }
    // Empties the process-wide slot while the recorder still exists; the recorder is destroyed
    // with the library at the end of the test.
    SyncChangeRecorder::install(nullptr);

    const QStringList outbox = library.outbox();
    // The capture creates the item and its identifier, so only the start and the end of the line
    // can be matched.
    const bool withFiles = std::any_of(outbox.begin(), outbox.end(), [](const QString &line) {
        return line.startsWith(u"itemUpsert "_qs) && line.endsWith(u" +payload"_qs);
    });
    EXPECT_TRUE(withFiles) << outbox.join(u", "_qs).toStdString();
}

} // namespace
