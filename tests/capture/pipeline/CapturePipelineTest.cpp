// SPDX-License-Identifier: AGPL-3.0-or-later
// The capture queue and its run against a real library folder, a real store
// file, the real search index and the fixture server, with a scripted engine
// in place of the browser.
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/capture/pipeline/CaptureRun.h"
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"
#include "TestMounts.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QUuid>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace std::chrono_literals;

namespace {

// A scripted engine: answers by address, optionally holding each capture
// until released (or cancelled), and records what it was asked.
class FakeEngine : public CaptureEngine {
public:
    // Keeps the address and options exactly as the pipeline passed them, so a test can see what
    // was changed on the way to the engine.
    struct Call {
        QUrl url;
        CaptureOptions options;
    };
    // Asked for the answer after the wait in capture, and only when the capture was not cancelled.
    // It must be set before any order reaches the engine, because calling an empty std::function
    // throws; SetUp installs a default.
    std::function<Expected<CaptureResult, CaptureEngineError>(const QUrl &, const CaptureOptions &)> respond;
    // While true, capture stays in its polling loop. Setting it to false lets the capture go on at
    // the next 5 ms step, unless delayMs still holds it.
    bool hold = false;
    // The shortest stay in the engine, counted in sleeps of 5 ms and not by a clock: 60 means
    // twelve sleeps, which may take somewhat longer in real time.
    int delayMs = 0;
    QList<Call> calls;
    int cancelCount = 0;
    // True from the start of a capture until its wait is over. Tests wait for it to know that an
    // order has got past the address lookup, and TearDown waits for it to turn false.
    bool inside = false;
    // The title the loaded page reports, by address; none: the engine tells none.
    std::function<QString(const QUrl &)> loadedTitle;

    // Plays one capture in the order the pipeline sees it: the call is recorded, loadingPage is
    // reported, the wait runs, processingPage is reported, and then the answer or a cancelled
    // error is returned. The wait suspends the coroutine, so the test's own event loop keeps
    // running meanwhile.
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(
        QUrl url, CaptureOptions options, StatusCallback onStatus) override
    {
        calls.append({ url, options });
        inside = true;
        // A cancel meant for an earlier order leaves this flag raised, even when that order never
        // reached the engine, so every capture starts by clearing it.
        m_cancelled = false;
        CaptureStatus loading(CaptureStatus::loadingPage);
        // The title travels with the first status, before the wait, so a held capture has already
        // told its title and a test can look at the row while it runs.
        if (loadedTitle)
            loading.pageTitle = loadedTitle(url);
        onStatus(loading);
        int waited = 0;
        // A cancel ends the wait whatever hold and delayMs say. It is noticed after the current
        // sleep, so at most about 5 ms late.
        while ((hold || waited < delayMs) && !m_cancelled) {
            co_await QCoro::sleepFor(5ms);
            waited += 5;
        }
        onStatus(CaptureStatus::processingPage);
        // Cleared before the branch on m_cancelled, so that a cancelled capture and an answered
        // one both count as having left.
        inside = false;
        if (m_cancelled)
            co_return unexpected(CaptureEngineError { CaptureEngineError::cancelled, QStringLiteral("cancelled") });
        co_return respond(url, options);
    }
    // Only raises the flag; the error is returned later by capture itself. It may be called with
    // no capture under way, and the call is counted all the same.
    void cancelCapture() override
    {
        ++cancelCount;
        m_cancelled = true;
    }
    // How often it was told to get ready, and how many captures it had been asked for then.
    int prepared = 0;
    // Stays at -1 until prepareToCapture is called, so 0 can only mean that it was called before
    // the first capture.
    qsizetype callsWhenPrepared = -1;
    void prepareToCapture() override
    {
        ++prepared;
        callsWhenPrepared = calls.size();
    }

private:
    bool m_cancelled = false;
};

// The common ground for all orders: a full page and nothing else. Tests switch on markdownOnly,
// preserveScripts or useBrowserCookies on top of it.
CaptureOptions defaultOptions()
{
    CaptureOptions o;
    o.captureFullHTML = true;
    o.timeout = 20;
    o.singleFileCapture = true;
    return o;
}

// Leaves the item id, the replaced item, collections, title and tags alone, so the order stands
// for a new item that is filed in the Inbox unless a test adds more.
CaptureRequest requestFor(const QUrl &url)
{
    CaptureRequest r;
    r.url = url;
    r.options = defaultOptions();
    return r;
}

// The title is put only into the page's own title element, so an item's title in these tests shows
// what the pipeline read from the HTML. Both texts go in unescaped, which lets a test pass an
// entity such as &amp; and check that it is decoded.
CaptureResult pageResult(const QUrl &url, const QString &title, const QString &body)
{
    CaptureResult result(url);
    FullHTMLCapture page;
    page.html = QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body);
    page.baseURL = url;
    result.fullHTML = page;
    return result;
}

// Lists relative paths in sorted order, because QDirIterator promises no order and the tests
// compare whole lists. Hidden files are included, so a leftover temporary file would show up.
// Folders are not listed, so an empty one goes unnoticed.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

class CapturePipelineTest : public ::testing::Test {
protected:
    // Declared first so it stops last, after the pipeline has closed its connections.
    FixtureServer server;
    // Members are built from top to bottom, and root takes its path from temp, so temp has to come
    // first. It also outlives the container and the pipeline that keep files open below it.
    TempFolder temp;
    QString root = temp.filePath(QStringLiteral("Library"));
    FileStructureManager layout;
    std::shared_ptr<ModelContainer> container;
    FakeEngine engine;
    // Declared last so that it is destroyed first: it was given pointers to engine and layout,
    // which must still exist while it goes.
    std::unique_ptr<CapturePipeline> pipeline;

    // The library folders are made first, since the store file is opened inside Database. The
    // search index is one shared object for the whole process, so every test points it at its own
    // folder here.
    void SetUp() override
    {
        ASSERT_TRUE(layout.initializeLibrary(root));
        auto opened = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        ASSERT_TRUE(opened);
        container = *opened;
        Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(root));
        pipeline = std::make_unique<CapturePipeline>(&engine, &layout);
        // Finished rows leave the queue after 50 ms, which keeps the many waits for an empty queue
        // short.
        pipeline->setFinishedRowSeconds(0.05);
        engine.respond = [](const QUrl &url, const CaptureOptions &) {
            return Expected<CaptureResult, CaptureEngineError>(
                pageResult(url, QStringLiteral("Page"), QStringLiteral("hello")));
        };
        // The fixture server only answers the pipeline's own address lookup. The page content
        // comes from the scripted engine, which loads nothing.
        server.respond("/page", {});
        // Settings are shared by the whole process, so a value stored earlier under this key must
        // not carry over into the duplicate tests.
        Settings::shared().remove(QStringLiteral("saveDuplicatesWithoutAsking"));
    }
    void TearDown() override
    {
        // Leave no run behind: release held captures and let the chain end.
        engine.hold = false;
        // Walks over a copy, because cancel takes rows out of the very list that is being read.
        for (const auto &entry : QList<CaptureQueueEntry>(pipeline->queueEntries()))
            pipeline->cancel(entry.id);
        // A suspended capture uses the engine's members when it wakes, and the engine is destroyed
        // right after this, so the capture has to leave its wait first.
        waitUntil([this] { return !engine.inside; }, 2000);
    }
    ModelContext &context() { return container->mainContext(); }
    QString queueFile() const { return root + QStringLiteral("/Database/capture-queue.json"); }

    // Queues an order and keeps waiting until its task has ended, for at most ten seconds, then
    // copies the result. EXPECT is used instead of ASSERT because ASSERT can only stand in a
    // function that returns void; a refused order therefore comes back as a failure named
    // "refused".
    CaptureTask::Result run(const CaptureRequest &request)
    {
        auto enqueued = pipeline->enqueue(request, context());
        EXPECT_TRUE(enqueued);
        if (!enqueued)
            return unexpected(CaptureRunError::failure(QStringLiteral("refused")));
        EXPECT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 10000));
        return *enqueued->task->result();
    }
    // Gives null once a row has left, which tests use to check its removal. The pointer leads into
    // the pipeline's own list, so look the row up again after anything that changes the queue.
    const CaptureQueueEntry *row(const QString &id) const
    {
        for (const auto &entry : pipeline->queueEntries())
            if (entry.id == id)
                return &entry;
        return nullptr;
    }
};

TEST_F(CapturePipelineTest, NewItemThroughARedirectIsFiledIndexedAndSavedWithItsFiles)
{
    server.redirect("/old", "/new");
    server.respond("/new", {});
    const QUrl submitted = server.url(QStringLiteral("/old"));
    const QUrl resolved = server.url(QStringLiteral("/new"));
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
    const QByteArray shot("RIFF----WEBPVP8 fake screenshot");
    engine.respond = [&](const QUrl &url, const CaptureOptions &) {
        CaptureResult result(url);
        FullHTMLCapture page;
        page.baseURL = url;
        // The second asset is keyed by its full address on cdn.test but written in the page as a
        // path alone, and it must still be matched. The white space around the title checks that
        // it is trimmed, and "glacierword" is there to be found in the search index later.
        page.html = QStringLiteral("<html><head><title> Caf\u00e9 notes </title></head><body>"
                                   "<link href=\"http://cdn.test/a/style.css\"><img src='/b/style.css'>"
                                   "<p>glacierword</p><img src=\"./page_files/img000.png\"></body></html>");
        page.assets.insert(QUrl(QStringLiteral("http://cdn.test/a/style.css")), "a{}");
        page.assets.insert(QUrl(QStringLiteral("http://cdn.test/b/style.css")), "b{color:red}");
        result.fullHTML = page;
        result.extractedImages = { { QStringLiteral("img000.png"), png } };
        result.imagesFolderName = QStringLiteral("page_files");
        result.screenshot = shot;
        // Only the counts are filled in here. The pipeline adds archiveBytes itself, which is read
        // back from capture.json further down.
        CaptureImageStats stats;
        stats.pageImages = 1;
        stats.extractedImages = 1;
        result.imageStats = stats;
        return Expected<CaptureResult, CaptureEngineError>(result);
    };

    CaptureRequest request = requestFor(submitted);
    request.tags = { QStringLiteral("trip") };
    request.options.preserveScripts = true;
    const auto created = run(request);
    ASSERT_TRUE(created) << created.error().errorDescription().toStdString();
    const std::shared_ptr<Item> item = *created;

    // The engine loads the address as submitted; the item keeps where it led.
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].url, submitted);
    // The scripted engine makes no request, so this single one is the pipeline's own lookup of
    // where the address leads.
    EXPECT_EQ(server.requestCount("/old"), 1);
    EXPECT_EQ(item->url(), submitted.toString());
    EXPECT_EQ(item->canonicalUrl(), resolved.toString());
    EXPECT_EQ(item->domain(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(item->title(), QString::fromUtf8("Caf\u00e9 notes"));
    EXPECT_EQ(item->tags(), QStringList { QStringLiteral("trip") });
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Inbox"));
    // The page holds no script at all, so this follows from the preserveScripts option of the
    // order and not from the HTML.
    EXPECT_TRUE(item->hasScripts());
    EXPECT_TRUE(item->hasHtmlFormat());
    EXPECT_TRUE(item->hasScreenshotFormat());

    const auto folder = layout.itemDirectory(*item);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->startsWith(root + QStringLiteral("/Archiv/Inbox/")));
    // capture.json is there because the engine supplied imageStats; captures without them in the
    // tests below leave no such file. In the sorted list style-2.css comes before style.css, since
    // a hyphen sorts before a dot.
    EXPECT_EQ(filesBelow(*folder),
        (QStringList { QStringLiteral("assets/style-2.css"), QStringLiteral("assets/style.css"),
            QStringLiteral("capture.json"), QStringLiteral("meta.json"), QStringLiteral("page_files/img000.png"),
            QStringLiteral("snapshot.html"), QStringLiteral("snapshot.webp") }));
    // Two assets named alike keep a file each, and each reference its own.
    const QString html = QString::fromUtf8(readTestFile(*folder + QStringLiteral("/snapshot.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"assets/style.css\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"assets/style-2.css\"")));
    EXPECT_EQ(readTestFile(*folder + QStringLiteral("/assets/style-2.css")), QByteArray("b{color:red}"));

    // Rows: the page and the screenshot, each hashing the bytes on disk.
    const QByteArray pageBytes = readTestFile(*folder + QStringLiteral("/snapshot.html"));
    QHash<QString, std::shared_ptr<Snapshot>> rows;
    for (const auto &s : item->snapshots())
        rows.insert(s->typeRawValue(), s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[QStringLiteral("html")]->relativePath(), QStringLiteral("snapshot.html"));
    EXPECT_EQ(rows[QStringLiteral("html")]->contentHash(), ContentHashGenerator::sha256Hex(pageBytes));
    EXPECT_EQ(rows[QStringLiteral("html")]->byteSize(), pageBytes.size());
    EXPECT_EQ(rows[QStringLiteral("screenshot")]->contentHash(), ContentHashGenerator::sha256Hex(shot));
    EXPECT_EQ(rows[QStringLiteral("screenshot")]->byteSize(), shot.size());

    // The 3 and 12 are the lengths of the two style sheets, "a{}" and "b{color:red}". The archive
    // figure leaves out the screenshot, the item's size adds it, and neither counts meta.json or
    // capture.json.
    const qint64 written = pageBytes.size() + 3 + 12 + png.size();
    EXPECT_EQ(item->sizeBytes(), written + shot.size());
    const auto stats = CaptureImageStats::read(*folder);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->archiveBytes, written);

    const auto meta = ItemMeta::decode(readTestFile(*folder + QStringLiteral("/meta.json")));
    ASSERT_TRUE(meta);
    // Encoding the item again must give the same bytes, so nothing that meta.json stores may
    // change on the item after the file was written.
    EXPECT_EQ(meta->encode(), ItemMeta::from(*item).encode());

    // Saved, indexed, listed as recent, and the row leaves shortly after.
    EXPECT_FALSE(context().hasChanges());
    auto stored = container->mainContext().fetchCount(FetchDescriptor<Item> { Item::Key::uuid == item->uuid() });
    EXPECT_EQ(*stored, 1);
    EXPECT_EQ(*context().fetchCount(FetchDescriptor<Snapshot> { Snapshot::Key::itemUuid == item->uuid() }), 2);
    EXPECT_EQ(
        Corlith::SearchIndexManager::shared().searchIDs(QStringLiteral("glacierword")), QSet<QString> { item->uuid() });
    ASSERT_EQ(pipeline->recentCaptures().size(), 1);
    EXPECT_EQ(pipeline->recentCaptures()[0].item, item);
    EXPECT_TRUE(waitUntil([&] { return pipeline->queueEntries().isEmpty() && pipeline->activeCaptures().isEmpty(); }));
    // The queue file exists only while orders are pending; once the last one is done it is
    // removed, not left behind empty.
    EXPECT_FALSE(QFileInfo::exists(queueFile()));
}

TEST_F(CapturePipelineTest, DuplicateAddressStopsUntilSavedAsDuplicate)
{
    const QUrl url = server.url(QStringLiteral("/page"));
    const auto first = run(requestFor(url));
    ASSERT_TRUE(first);
    // The first row has to be gone before the second order comes in, because the checks below
    // count rows and expect exactly one.
    ASSERT_TRUE(waitUntil([&] { return pipeline->queueEntries().isEmpty(); }));

    testing::internal::CaptureStdout();
    auto second = pipeline->enqueue(requestFor(url), context());
    ASSERT_TRUE(second);
    // The outcome is kept in a variable and asserted only after the captured output has been
    // fetched. An ASSERT returns at once, and leaving before that would keep standard output
    // redirected for later tests.
    const bool ended = waitUntil([&] { return second->task->isFinished(); });
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ended);
    // The second hand-over of the address is in the log, not only in the row.
    EXPECT_NE(printed.find("Capture of " + url.toString().toStdString() + " held back: the address is already saved as \"Page\""),
              std::string::npos) << printed;
    const auto &failure = *second->task->result();
    ASSERT_FALSE(failure);
    ASSERT_TRUE(failure.error().captureError());
    EXPECT_EQ(failure.error().errorDescription(), QStringLiteral("URL already archived: Page"));
    const auto *stopped = row(second->id);
    ASSERT_TRUE(stopped);
    // The row names the existing item, so the user can open it from there.
    EXPECT_EQ(stopped->state, CaptureQueueEntryState::makeDuplicate(QStringLiteral("Page"), (*first)->uuid()));
    EXPECT_EQ(engine.calls.size(), 1); // stopped before the engine

    // The stopped row is not revived. It is taken out and a new order with a new id takes its
    // place, with allowDuplicate set so that the check for saved addresses lets it through.
    pipeline->saveAsDuplicate(second->id, context());
    EXPECT_EQ(row(second->id), nullptr);
    ASSERT_EQ(pipeline->queueEntries().size(), 1);
    EXPECT_TRUE(pipeline->queueEntries()[0].request.allowDuplicate);
    ASSERT_TRUE(waitUntil([&] { return pipeline->recentCaptures().size() == 2; }));
    // The newest capture comes first in the list. Its page reports the title "Page" as well, and
    // since that title is taken the item becomes "Page (2)".
    EXPECT_EQ(pipeline->recentCaptures()[0].item->title(), QStringLiteral("Page (2)"));
}

TEST_F(CapturePipelineTest, SixthPendingOrderIsRefusedAndRunsAreFirstComeFirstServed)
{
    // Slows each capture to at least twelve sleeps, so there is time to cancel the second order
    // while the first is still inside the engine.
    engine.delayMs = 60;
    QStringList ids;
    QList<std::shared_ptr<CaptureTask>> tasks;
    for (int i = 0; i < 5; ++i) {
        // Each order has its own query. With one address for all, the later orders would be held
        // back as already saved, and the engine's calls could not be told apart.
        auto enqueued = pipeline->enqueue(requestFor(server.url(QStringLiteral("/page?n=%1").arg(i))), context());
        ASSERT_TRUE(enqueued);
        ids.append(enqueued->id);
        tasks.append(enqueued->task);
    }
    // The running order counts towards the limit of five just like the waiting ones. The refusal
    // is the return value of enqueue, and no row is added for it.
    auto sixth = pipeline->enqueue(requestFor(server.url(QStringLiteral("/page?n=6"))), context());
    ASSERT_FALSE(sixth);
    EXPECT_EQ(
        sixth.error().errorDescription(), QStringLiteral("Queue is full - please wait until a capture finishes."));
    EXPECT_EQ(pipeline->queueEntries().size(), 5);

    // The persisted file lists the five pending orders in queue order.
    const auto persisted = LibraryJson::decodeObject(readTestFile(queueFile()));
    ASSERT_TRUE(persisted);
    EXPECT_EQ(persisted->value(QStringLiteral("version")).toInt(), 1);
    EXPECT_EQ(persisted->value(QStringLiteral("requests")).toArray().size(), 5);

    // Cancel the second while the first runs: the third follows the first.
    ASSERT_TRUE(waitUntil([&] { return engine.inside; }));
    pipeline->cancel(ids[1]);
    EXPECT_EQ(engine.cancelCount, 0); // a waiting order never touches the engine
    EXPECT_EQ(row(ids[1]), nullptr);
    // Tasks run one after the other, so once the last has ended all earlier ones have too. Four
    // calls remain of five orders, and n=1 is the one missing.
    ASSERT_TRUE(waitUntil([&] { return tasks[4]->isFinished(); }, 10000));
    ASSERT_EQ(engine.calls.size(), 4);
    const QStringList expected { QStringLiteral("n=0"), QStringLiteral("n=2"), QStringLiteral("n=3"),
        QStringLiteral("n=4") };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(engine.calls[i].url.query(), expected[i]);
    // An order cancelled while it waits still has its task finished, with the error cancelled, so
    // nobody waiting on that task hangs.
    ASSERT_TRUE(tasks[1]->isFinished());
    EXPECT_EQ(tasks[1]->result()->error().kind(), CaptureRunError::cancelled);
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(queueFile()); }));
}

TEST_F(CapturePipelineTest, CancellingTheRunningOrderStopsItWhereverItWaitsAndCreatesNoItem)
{
    // A server that sends nothing at all holds the order in its address
    // lookup, before the engine; a page the engine holds keeps it there.
    FixtureServer::Response silent;
    // Ten minutes is far beyond every wait in this test, so only the cancel can end the lookup in
    // time.
    silent.delayMs = 600000;
    server.respond("/silent", silent);
    struct Case {
        const char *path;
        bool engineHolds;
        int engineCalls;
    };
    // The first case is cancelled inside the engine, after one call. The second is cancelled in
    // the lookup, so the engine is never asked to capture.
    const Case cases[] = {
        { "/page", true, 1 },
        { "/silent", false, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        engine.calls.clear();
        // The cases share one engine, so the recorded calls and the cancel count start afresh for
        // each of them.
        engine.cancelCount = 0;
        engine.hold = c.engineHolds;
        auto enqueued = pipeline->enqueue(requestFor(server.url(QString::fromLatin1(c.path))), context());
        ASSERT_TRUE(enqueued);
        if (c.engineHolds)
            ASSERT_TRUE(waitUntil([&] { return engine.inside; }));
        else
            ASSERT_TRUE(waitUntil([&] { return server.requestCount(c.path) > 0; }));
        pipeline->cancel(enqueued->id);
        EXPECT_TRUE(pipeline->queueEntries().isEmpty());
        // Well before the lookup's own time-out of a minute.
        ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 10000));
        EXPECT_EQ(enqueued->task->result()->error().kind(), CaptureRunError::cancelled);
        EXPECT_EQ(engine.calls.size(), c.engineCalls);
        // Holds in both cases: cancelling the running order tells the engine to stop even if the
        // order has not got that far. A waiting order, by contrast, leaves the engine alone.
        EXPECT_EQ(engine.cancelCount, 1);
        EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> {}), 0);
        // The row goes at once, but the run winds down a little later. The next case must not
        // start while this one is still active.
        EXPECT_TRUE(waitUntil([&] { return pipeline->activeCaptures().isEmpty(); }));
    }
}

TEST_F(CapturePipelineTest, ConsentWallRetriedWithBrowserCookies)
{
    engine.respond = [](const QUrl &url, const CaptureOptions &options) -> Expected<CaptureResult, CaptureEngineError> {
        // The wall stands until the order asks for the browser's cookies, so a retry that lost
        // this option would fail again in the same way.
        if (!options.useBrowserCookies)
            return unexpected(CaptureEngineError { CaptureEngineError::consentWall, QStringLiteral("Consent wall") });
        return pageResult(url, QStringLiteral("Behind the wall"), QString());
    };
    auto first = pipeline->enqueue(requestFor(server.url(QStringLiteral("/page"))), context());
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return first->task->isFinished(); }));
    const auto *failed = row(first->id);
    ASSERT_TRUE(failed);
    // The true sets this failure apart from ordinary ones: a resubmission refused by a full queue,
    // in the next test, gives false here.
    EXPECT_EQ(failed->state, CaptureQueueEntryState::makeFailed(QStringLiteral("Consent wall"), true));

    // The second argument turns on useBrowserCookies for the new order. As with a saved duplicate,
    // the old row goes and an order with another id takes its place.
    pipeline->retry(first->id, true, context());
    EXPECT_EQ(row(first->id), nullptr);
    ASSERT_EQ(pipeline->queueEntries().size(), 1);
    EXPECT_TRUE(pipeline->queueEntries()[0].request.options.useBrowserCookies);
    ASSERT_TRUE(waitUntil([&] { return pipeline->recentCaptures().size() == 1; }));
    EXPECT_EQ(pipeline->recentCaptures()[0].item->title(), QStringLiteral("Behind the wall"));
}

TEST_F(CapturePipelineTest, ResubmissionRefusedByAFullQueueComesBackFailed)
{
    engine.respond = [](const QUrl &, const CaptureOptions &) -> Expected<CaptureResult, CaptureEngineError> {
        return unexpected(CaptureEngineError { CaptureEngineError::failed, QStringLiteral("Page load failed") });
    };
    auto failing = pipeline->enqueue(requestFor(server.url(QStringLiteral("/page"))), context());
    ASSERT_TRUE(failing);
    ASSERT_TRUE(waitUntil([&] { return failing->task->isFinished(); }));
    // With the engine held, all five orders stay pending and the queue stays full. The failed row
    // does not count towards the limit, or the fifth of them would already be refused.
    engine.hold = true;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(pipeline->enqueue(requestFor(server.url(QStringLiteral("/page?q=%1").arg(i))), context()));
    // Retry would normally replace the row with a new order. Since the full queue refuses that
    // order, the row returns under its old id, now last in the list and with the refusal as its
    // message.
    pipeline->retry(failing->id, false, context());
    const auto *back = row(failing->id);
    ASSERT_TRUE(back);
    EXPECT_EQ(pipeline->queueEntries().last().id, failing->id);
    EXPECT_EQ(back->state,
        CaptureQueueEntryState::makeFailed(
            QStringLiteral("Queue is full - please wait until a capture finishes."), false));
}

TEST_F(CapturePipelineTest, ARowTakesThePageTitleOnceKnownAndASavedAddressClearsItsEarlierFailures)
{
    const QUrl page = server.url(QStringLiteral("/page"));
    const QUrl other = server.url(QStringLiteral("/other"));
    engine.respond = [](const QUrl &, const CaptureOptions &) -> Expected<CaptureResult, CaptureEngineError> {
        return unexpected(CaptureEngineError { CaptureEngineError::failed, QStringLiteral("Page load failed") });
    };
    QStringList failed;
    // Both addresses fail once, so each leaves a failed row. Later only one of them is saved,
    // which shows that the clean-up goes by address.
    for (const QUrl &url : { page, other }) {
        auto enqueued = pipeline->enqueue(requestFor(url), context());
        ASSERT_TRUE(enqueued);
        ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }));
        failed.append(enqueued->id);
    }

    // What each row showed while it ran, as the bar reads it.
    QHash<QString, QStringList> titlesWhileRunning;
    // Serves as the context of the connection below. It is declared after titlesWhileRunning and
    // so destroyed before it, which ends the connection before the lambda could write into a map
    // that is gone.
    QObject watching;
    QObject::connect(pipeline.get(), &CapturePipeline::queueEntriesChanged, &watching, [&] {
        for (const CaptureQueueEntry &entry : pipeline->queueEntries()) {
            QStringList &seen = titlesWhileRunning[entry.request.url.path()];
            // A title is added only when it differs from the last one seen, so each list holds the
            // changes of a pending row in order and not one entry per signal. Finished and failed
            // rows are passed over.
            if (entry.state.isPending() && (seen.isEmpty() || seen.last() != entry.pageTitle))
                seen.append(entry.pageTitle);
        }
    });
    engine.hold = true;
    // Three kinds of answer: an overlong title for /q1, one with a line break and outer spaces for
    // /page, and an empty one for the rest.
    engine.loadedTitle = [page](const QUrl &url) {
        if (url.path() == QLatin1String("/q1"))
            return QString(100000, u'x');
        return url == page ? QStringLiteral("  Tide\ntables  ") : QString();
    };
    auto again = pipeline->enqueue(requestFor(page), context());
    ASSERT_TRUE(again);
    ASSERT_TRUE(waitUntil([&] { return row(again->id) && !row(again->id)->pageTitle.isEmpty(); }));
    // White space is tidied while the capture is still held: the outer spaces go and the line
    // break becomes a single space.
    EXPECT_EQ(row(again->id)->pageTitle, QStringLiteral("Tide tables"));
    EXPECT_EQ(row(again->id)->state.kind, CaptureQueueEntryState::running);
    // Another order of the same page, refused by the full queue, waits in the refused list.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(pipeline->enqueue(requestFor(server.url(QStringLiteral("/q%1").arg(i))), context()));
    ASSERT_FALSE(pipeline->enqueue(requestFor(page), context()));
    ASSERT_EQ(pipeline->refusedCaptures().size(), 1);

    engine.respond = [](const QUrl &url, const CaptureOptions &) {
        // The title contains an entity, and the rows and the item are meant to show it decoded as
        // "Saved & titled".
        return Expected<CaptureResult, CaptureEngineError>(pageResult(url, QStringLiteral("Saved &amp; titled"), QString()));
    };
    engine.hold = false;
    ASSERT_TRUE(waitUntil([&] { return again->task->isFinished(); }));
    ASSERT_TRUE(*again->task->result());
    // The page saved: its failure and its refused order are answered; the other address's failure stays.
    EXPECT_EQ(row(failed[0]), nullptr);
    ASSERT_NE(row(failed[1]), nullptr);
    EXPECT_EQ(row(failed[1])->state.kind, CaptureQueueEntryState::failed);
    EXPECT_TRUE(pipeline->refusedCaptures().isEmpty());
    EXPECT_EQ(titlesWhileRunning.value(QStringLiteral("/page")).first(), QString());
    EXPECT_TRUE(titlesWhileRunning.value(QStringLiteral("/page")).contains(QStringLiteral("Tide tables")));
    // An engine that tells no title while loading: the saved page's own, before the row finishes.
    ASSERT_TRUE(waitUntil([&] {
        return std::none_of(pipeline->queueEntries().begin(), pipeline->queueEntries().end(),
            [](const CaptureQueueEntry &e) { return e.state.isPending(); });
    }));
    // Exactly two entries: the row starts without a title, and the one from the saved page arrives
    // while the row is still pending. Had it come only with the finished state, the watcher would
    // have missed it.
    EXPECT_EQ(titlesWhileRunning.value(QStringLiteral("/q0")), (QStringList { QString(), QStringLiteral("Saved & titled") }));
    // A page's title is kept only as far as a row shows it.
    EXPECT_TRUE(titlesWhileRunning.value(QStringLiteral("/q1")).contains(QString(1024, u'x')));
    for (const QString &title : titlesWhileRunning.value(QStringLiteral("/q1")))
        EXPECT_LE(title.size(), 1024);
}

TEST_F(CapturePipelineTest, SevenPersistedOrdersRestoreAsFiveAndNonWebAddressesAreRefused)
{
    QJsonArray requests;
    for (int i = 0; i < 7; ++i)
        requests.append(requestFor(server.url(QStringLiteral("/page?r=%1").arg(i))).toJson());
    // The file address goes in front of the seven web addresses. It is refused without using up a
    // place, so r=0 to r=4 are taken and r=5 and r=6 meet a full queue.
    QJsonObject replaced = requestFor(QUrl(QStringLiteral("file:///etc/passwd"))).toJson();
    requests.insert(0, replaced);
    writeTestFile(queueFile(),
        LibraryJson::encode(
            QJsonObject { { QStringLiteral("version"), 1 }, { QStringLiteral("requests"), requests } }));
    // Held before the restore, so that no order finishes and frees a place while the rest are
    // still being read.
    engine.hold = true;
    testing::internal::CaptureStdout();
    pipeline->restorePersistedQueue(context());
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());

    ASSERT_EQ(pipeline->queueEntries().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pipeline->queueEntries()[i].request.url.query(), QStringLiteral("r=%1").arg(i));
    EXPECT_TRUE(log.contains(QStringLiteral("⚠️ CapturePipeline: could not restore capture for file:///etc/passwd: "
                                            "Invalid URL")));
    // One line for each of the two orders that no longer fitted, r=5 and r=6.
    EXPECT_EQ(log.count(QStringLiteral("Queue is full")), 2);
    EXPECT_FALSE(log.contains(QStringLiteral("r=5"))); // no query strings in the log
    const auto persisted = LibraryJson::decodeObject(readTestFile(queueFile()));
    ASSERT_TRUE(persisted);
    // The file is written anew from the queue as it now stands, so of the eight entries it held
    // only the five accepted ones remain.
    EXPECT_EQ(persisted->value(QStringLiteral("requests")).toArray().size(), 5);
    // An address that is refused is still a readable entry, so the file is not put aside as
    // unreadable.
    EXPECT_FALSE(QFileInfo::exists(queueFile() + QStringLiteral(".bad")));
}

TEST_F(CapturePipelineTest, UnreadableQueueFileIsKeptAsBadWithoutReplacingAnEarlierOne)
{
    struct Case {
        const char *name;
        QByteArray content;
        qint64 size; // a file past the read cap is made sparse, not written
        int restored;
    };
    QJsonObject good = requestFor(server.url(QStringLiteral("/page?g=1"))).toJson();
    QJsonObject bad = good;
    // Without its tags field the entry no longer counts as readable. The case that uses it expects
    // the good entry beside it to be restored while the whole file is still kept aside.
    bad.remove(QStringLiteral("tags"));
    const QList<Case> cases {
        { "not JSON", QByteArray("{\"version\": 1, \"requests\": ["), 0, 0 },
        { "no version", LibraryJson::encode(QJsonObject { { QStringLiteral("requests"), QJsonArray() } }), 0, 0 },
        { "one bad entry",
            LibraryJson::encode(QJsonObject {
                { QStringLiteral("version"), 1 }, { QStringLiteral("requests"), QJsonArray { bad, good } } }),
            0, 1 },
        { "past the read cap", {}, 64LL * 1024 * 1024 + 1, 0 },
    };
    // Each case leaves one more kept file, so the case at index i must find the earlier names
    // taken and use the name at index i. Reordering the cases does no harm, but adding one needs
    // another name here.
    const QStringList keptAs { QStringLiteral(".bad"), QStringLiteral(".bad.2"), QStringLiteral(".bad.3"),
        QStringLiteral(".bad.4") };
    engine.hold = true;
    for (int i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        // The third case leaves a restored order in the queue. It has to go before the next file
        // is laid down, because the pipeline keeps that same file in step with its queue.
        for (const auto &entry : QList<CaptureQueueEntry>(pipeline->queueEntries()))
            pipeline->cancel(entry.id);
        if (c.size > 0) {
            // The cap is 64 MiB, and this file is one byte longer. Resizing it gives it that
            // length without writing the content.
            QFile file(queueFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(file.resize(c.size));
        } else {
            writeTestFile(queueFile(), c.content);
        }
        testing::internal::CaptureStdout();
        pipeline->restorePersistedQueue(context());
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(pipeline->queueEntries().size(), c.restored);
        const QString kept = queueFile() + keptAs[i];
        // The oversized file is compared by its length alone, which avoids reading 64 MiB back
        // into memory.
        if (c.size > 0)
            EXPECT_EQ(QFileInfo(kept).size(), c.size);
        else
            EXPECT_EQ(readTestFile(kept), c.content);
        EXPECT_TRUE(log.contains(QStringLiteral("⚠️ CapturePipeline: unreadable capture queue kept as capture-queue.json")
            + keptAs[i] + QStringLiteral(": "))) << log.toStdString();
        // The unreadable file is moved away, so a queue file exists afterwards only if something
        // was restored and written again. That happens in the case with one good entry.
        EXPECT_EQ(QFileInfo::exists(queueFile()), c.restored > 0);
    }
    // Every earlier one is still there as it was.
    EXPECT_EQ(readTestFile(queueFile() + keptAs[0]), cases[0].content);
    EXPECT_EQ(readTestFile(queueFile() + keptAs[1]), cases[1].content);
}

TEST_F(CapturePipelineTest, RestoringTakesNoOrderTwiceThatThisRunHoldsAlready)
{
    // An order accepted before the library was opened is in the file the start-up restores from.
    engine.hold = true;
    auto enqueued = pipeline->enqueue(requestFor(server.url(QStringLiteral("/page"))), context());
    ASSERT_TRUE(enqueued);
    ASSERT_TRUE(QFileInfo::exists(queueFile()));
    // The file holds the very order that is already in the queue. Taking it again would give a
    // second row now and, once the engine is released, a second engine call.
    pipeline->restorePersistedQueue(context());
    EXPECT_EQ(pipeline->queueEntries().size(), 1);
    engine.hold = false;
    ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }));
    EXPECT_TRUE(waitUntil([&] { return pipeline->queueEntries().isEmpty(); }));
    EXPECT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> {}), 1);
}

// An order that replaces an item is accepted and queued like any other but never reaches the queue
// file, so it does not come back after a restart.
TEST_F(CapturePipelineTest, ReplaceOrderIsNotPersisted)
{
    engine.hold = true;
    CaptureRequest request = requestFor(server.url(QStringLiteral("/page")));
    request.replaceItemUUID = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    ASSERT_TRUE(pipeline->enqueue(request, context()));
    EXPECT_FALSE(QFileInfo::exists(queueFile()));
}

TEST_F(CapturePipelineTest, FailedWriteLeavesNoHalfMadeItem)
{
    engine.respond = [](const QUrl &url, const CaptureOptions &) {
        CaptureResult result = pageResult(url, QStringLiteral("Broken"), QString());
        // The name ".." would point at a folder instead of a file, so writing the images fails
        // after the capture itself has succeeded.
        result.extractedImages = { { QStringLiteral(".."), QByteArray("x") } };
        result.imagesFolderName = QStringLiteral("page_files");
        return Expected<CaptureResult, CaptureEngineError>(result);
    };
    const auto outcome = run(requestFor(server.url(QStringLiteral("/page"))));
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(outcome.error().errorDescription().contains(QStringLiteral("image file name refused")));
    EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> {}), 0);
    EXPECT_FALSE(context().hasChanges());
    // The item's own folder is gone as well, not merely emptied: QDir::isEmpty would report a
    // folder that was left behind.
    EXPECT_TRUE(QDir(root + QStringLiteral("/Archiv/Inbox")).isEmpty());
}

TEST_F(CapturePipelineTest, ACaptureTheLibraryCannotTakeIsShownAndKeptInTheConfigFolderForTheNextStart)
{
    // The drive turns read-only while the program runs.
    auto readOnly = std::make_unique<ReadOnlyFolder>(root);
    if (!readOnly->mounted())
        GTEST_SKIP() << "this run cannot make a folder read-only";
    const QUrl address = server.url(QStringLiteral("/page"));
    auto enqueued = pipeline->enqueue(requestFor(address), context());
    ASSERT_TRUE(enqueued);
    ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 10000));
    ASSERT_FALSE(*enqueued->task->result());

    // The row names the failure, and the order waits in the config folder.
    const CaptureQueueEntry *failed = row(enqueued->id);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->state.kind, CaptureQueueEntryState::failed);
    EXPECT_TRUE(failed->state.orderKept);
    // Either error text is accepted: EROFS is what a read-only file system reports, EACCES what
    // missing permission reports.
    EXPECT_TRUE(failed->state.message.contains(QString::fromLocal8Bit(strerror(EROFS)))
                || failed->state.message.contains(QString::fromLocal8Bit(strerror(EACCES))))
        << failed->state.message.toStdString();
    const QString kept = CaptureQueue::fallbackQueueFile(root);
    // The kept file lies outside the test's temporary folder, so it must be removed by hand. The
    // guard does this even when an ASSERT leaves the test early.
    const auto dropKept = qScopeGuard([&] { QFile::remove(kept); });
    EXPECT_TRUE(readTestFile(kept).contains(address.toString().toUtf8())) << readTestFile(kept).constData();
    EXPECT_FALSE(QFileInfo::exists(queueFile()));
    EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> {}), 0);

    // Writable again, a later capture is saved long after the failure: the
    // kept order stays, for its own address or the next start.
    readOnly.reset();
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(600);
    // From now on the pipeline's clock stands still ten minutes ahead, so a failed row that was
    // dropped because of its age would be missing below.
    pipeline->setClock([later] { return later; });
    ASSERT_TRUE(run(requestFor(server.url(QStringLiteral("/other")))));
    ASSERT_NE(row(enqueued->id), nullptr);
    // A file that does not exist simply fails to open and counts as not holding the order. The
    // check accepts either file, since the order may move back into the library's own file once
    // that can be written.
    const auto holdsOrder = [&](const QString &file) {
        QFile queue(file);
        return queue.open(QIODevice::ReadOnly) && queue.readAll().contains(address.toString().toUtf8());
    };
    EXPECT_TRUE(holdsOrder(kept) || holdsOrder(queueFile()));

    // At the next start the order runs, once.
    CapturePipeline next(&engine, &layout);
    next.setFinishedRowSeconds(0.05);
    next.restorePersistedQueue(context());
    ASSERT_EQ(next.queueEntries().size(), 1);
    EXPECT_EQ(next.queueEntries().first().request.url, address);
    EXPECT_FALSE(QFileInfo::exists(kept));
    // Its run ends (row and all) before the pipeline goes.
    ASSERT_TRUE(waitUntil([&] { return next.queueEntries().isEmpty() && next.activeCaptures().isEmpty(); }, 10000));
    EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> {}), 2); // the later capture and the kept order
}

// Orders a library could not hold wait in a file of the config folder named
// by that library: another library opened meanwhile neither runs nor drops
// them, and the one file of earlier versions is read once, into the library
// open then.
TEST(CaptureQueueKeptOrders, WaitForTheirOwnLibraryAndTheUnkeyedFileIsReadOnce)
{
    TempFolder temp;
    const QString rootA = temp.filePath(QStringLiteral("A/Library"));
    const QString rootB = temp.filePath(QStringLiteral("B/Library"));
    FileStructureManager layoutA;
    FileStructureManager layoutB;
    ASSERT_TRUE(layoutA.initializeLibrary(rootA));
    ASSERT_TRUE(layoutB.initializeLibrary(rootB));
    EXPECT_NE(CaptureQueue::fallbackQueueFile(rootA), CaptureQueue::fallbackQueueFile(rootB));
    // The path is cleaned before the file name is derived from it, so two spellings of one folder
    // lead to the same kept orders.
    EXPECT_EQ(CaptureQueue::fallbackQueueFile(rootA), CaptureQueue::fallbackQueueFile(rootA + QStringLiteral("/./")));
    const auto dropKept = qScopeGuard([&] {
        for (const QString &file : { CaptureQueue::fallbackQueueFile(rootA), CaptureQueue::fallbackQueueFile(rootB),
                 CaptureQueue::unkeyedFallbackQueueFile() })
            QFile::remove(file);
    });

    // Library A cannot hold its queue: its Database folder is a file now.
    const QString databaseA = rootA + QStringLiteral("/Database");
    // With a plain file in place of the folder, no path below it can be created. Unlike removed
    // write permission, this also stops a user with full rights.
    ASSERT_TRUE(QDir(databaseA).removeRecursively());
    writeTestFile(databaseA, "not a folder");
    const QUrl addressA(QStringLiteral("https://a.example/kept"));
    {
        // The block ends the queue's life, as closing the library would, so what follows can only
        // come from the file.
        CaptureQueue queueA(layoutA);
        ASSERT_TRUE(queueA.accept(requestFor(addressA)));
        queueA.persistQueue();
    }
    ASSERT_TRUE(readTestFile(CaptureQueue::fallbackQueueFile(rootA)).contains(addressA.toEncoded()));

    // The user switches to library B, which queues and finishes its own order.
    {
        CaptureQueue queueB(layoutB);
        EXPECT_TRUE(queueB.takePersistedRequests().isEmpty()) << "A's order does not run in B";
        const auto accepted = queueB.accept(requestFor(QUrl(QStringLiteral("https://b.example/page"))));
        ASSERT_TRUE(accepted);
        queueB.persistQueue();
        ASSERT_TRUE(QFileInfo::exists(rootB + QStringLiteral("/Database/capture-queue.json")));
        // B's queue is now empty, and writing an empty queue removes its file. The check after
        // this block makes sure that this clean-up does not reach the file kept for A.
        queueB.remove(accepted->id);
        queueB.persistQueue();
    }
    EXPECT_TRUE(QFileInfo::exists(CaptureQueue::fallbackQueueFile(rootA))) << "B's empty queue does not remove A's orders";

    // Back in library A, writable again: its order runs there, once.
    ASSERT_TRUE(QFile::remove(databaseA));
    ASSERT_TRUE(QDir().mkpath(databaseA));
    {
        CaptureQueue queueA(layoutA);
        // Taking the requests also uses up the kept file: it is gone afterwards, and a second call
        // returns nothing, so the order cannot run twice.
        const QList<CaptureRequest> restored = queueA.takePersistedRequests();
        ASSERT_EQ(restored.size(), 1);
        EXPECT_EQ(restored.first().url, addressA);
        EXPECT_FALSE(QFileInfo::exists(CaptureQueue::fallbackQueueFile(rootA)));
        EXPECT_TRUE(queueA.takePersistedRequests().isEmpty());
    }

    // The file an earlier version kept for whichever library: read once, into
    // the library open now, with a line saying so.
    const QUrl addressOld(QStringLiteral("https://old.example/kept"));
    QJsonArray requests { requestFor(addressOld).toJson() };
    // Written by hand in the same form as a keyed queue file. Library B is merely the one that
    // happens to be opened next, and so it receives the order.
    writeTestFile(CaptureQueue::unkeyedFallbackQueueFile(),
        QJsonDocument(QJsonObject { { QStringLiteral("version"), 1 }, { QStringLiteral("requests"), requests } }).toJson());
    testing::internal::CaptureStdout();
    {
        CaptureQueue queueB(layoutB);
        const QList<CaptureRequest> restored = queueB.takePersistedRequests();
        ASSERT_EQ(restored.size(), 1);
        EXPECT_EQ(restored.first().url, addressOld);
        EXPECT_TRUE(queueB.takePersistedRequests().isEmpty());
    }
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(QFileInfo::exists(CaptureQueue::unkeyedFallbackQueueFile()));
    EXPECT_TRUE(printed.contains(QStringLiteral("do not say which library they were for; they run in the library at ") + rootB))
        << printed.toStdString();
}

TEST_F(CapturePipelineTest, RecaptureReplacesThePageAndAFailingOneKeepsTheOld)
{
    const QUrl url = server.url(QStringLiteral("/page"));
    engine.respond = [](const QUrl &u, const CaptureOptions &) {
        CaptureResult result
            = pageResult(u, QStringLiteral("Original"), QStringLiteral("<img src=\"./old_files/img000.png\">"));
        result.extractedImages = { { QStringLiteral("img000.png"), QByteArray("old image") } };
        result.imagesFolderName = QStringLiteral("old_files");
        return Expected<CaptureResult, CaptureEngineError>(result);
    };
    const auto created = run(requestFor(url));
    ASSERT_TRUE(created);
    const std::shared_ptr<Item> item = *created;
    const QString folder = *layout.itemDirectory(*item);
    // Neither the markdown nor the note comes from the capture. They stand for content that a
    // re-capture has to leave alone, whether it succeeds or fails.
    writeTestFile(folder + QStringLiteral("/snapshot.md"), "# Original\n");
    writeTestFile(folder + QStringLiteral("/snapshot_files/note.png"), "kept");
    const QByteArray oldPage = readTestFile(folder + QStringLiteral("/snapshot.html"));
    // Holding on to this object shows later whether the row was updated in place or replaced by a
    // new one.
    std::shared_ptr<Snapshot> htmlRow = item->snapshots().front();
    const QDateTime rowCreated = htmlRow->createdAt();

    // A failing re-capture (an unsafe file name from the result) keeps everything.
    engine.respond = [](const QUrl &u, const CaptureOptions &) {
        CaptureResult result = pageResult(u, QStringLiteral("New"), QStringLiteral("fresh"));
        // The name climbs out of the images folder, so writing the new files is refused. The page
        // from the same result must then not replace the old one.
        result.extractedImages = { { QStringLiteral("../escape.png"), QByteArray("x") } };
        result.imagesFolderName = QStringLiteral("new_files");
        return Expected<CaptureResult, CaptureEngineError>(result);
    };
    CaptureRequest replace = requestFor(url);
    replace.replaceItemUUID = item->uuid();
    const auto failed = run(replace);
    ASSERT_FALSE(failed);
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/snapshot.html")), oldPage);
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/old_files/img000.png")), QByteArray("old image"));
    EXPECT_EQ(htmlRow->contentHash(), ContentHashGenerator::sha256Hex(oldPage));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).path() + QStringLiteral("/escape.png")));
    // The list is the same as before the attempt: no new_files folder with content and no
    // temporary file remains.
    EXPECT_EQ(filesBelow(folder),
        (QStringList { QStringLiteral("meta.json"), QStringLiteral("old_files/img000.png"),
            QStringLiteral("snapshot.html"), QStringLiteral("snapshot.md"),
            QStringLiteral("snapshot_files/note.png") }));

    // A good one swaps the page in and removes the old images folder.
    engine.respond = [](const QUrl &u, const CaptureOptions &) {
        CaptureResult result = pageResult(u, QStringLiteral("New"), QStringLiteral("freshword"));
        result.fullHTML->assets.insert(QUrl(QStringLiteral("http://cdn.test/s.css")), "s{}");
        return Expected<CaptureResult, CaptureEngineError>(result);
    };
    const auto replaced = run(replace);
    ASSERT_TRUE(replaced) << replaced.error().errorDescription().toStdString();
    EXPECT_EQ(*replaced, item);
    const QByteArray newPage = readTestFile(folder + QStringLiteral("/snapshot.html"));
    EXPECT_TRUE(newPage.contains("freshword"));
    EXPECT_EQ(filesBelow(folder),
        (QStringList { QStringLiteral("assets/s.css"), QStringLiteral("meta.json"), QStringLiteral("snapshot.html"),
            QStringLiteral("snapshot.md"), QStringLiteral("snapshot_files/note.png") }));
    EXPECT_EQ(item->snapshots().size(), 1u);
    // The same row carries the new hash and size, while its creation date stays that of the first
    // capture. The item also keeps its title, although the new page calls itself "New".
    EXPECT_EQ(htmlRow->contentHash(), ContentHashGenerator::sha256Hex(newPage));
    EXPECT_EQ(htmlRow->byteSize(), newPage.size());
    EXPECT_EQ(htmlRow->createdAt(), rowCreated);
    EXPECT_EQ(item->title(), QStringLiteral("Original"));
    // The folder as it stood before meta.json was rewritten with that very size.
    EXPECT_NEAR(double(item->sizeBytes()), double(CapturePipeline::itemFolderSize(folder)), 4);
    // The added numbers are the other files in the folder: 3 for "s{}", 11 for the markdown line
    // and 4 for "kept". The sum is a lower bound because meta.json counts here too. After a
    // re-capture the size is that of the whole folder, not only of what was captured.
    EXPECT_GT(item->sizeBytes(), newPage.size() + 3 + 11 + 4);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(
        Corlith::SearchIndexManager::shared().searchIDs(QStringLiteral("freshword")), QSet<QString> { item->uuid() });
    EXPECT_EQ(pipeline->recentCaptures().size(), 1); // a re-capture is not a new capture

    // A vanished item is reported as such.
    CaptureRequest missing = replace;
    // Well formed, but no item has it, so the order fails because the item is not found and not
    // because the id cannot be read.
    missing.replaceItemUUID = QStringLiteral("00000000-0000-4000-8000-000000000000");
    const auto gone = run(missing);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().errorDescription(), QStringLiteral("The page to replace no longer exists in the library."));
}

TEST_F(CapturePipelineTest, ARecaptureWhoseSaveFailsLeavesTheOldPageSearchable)
{
    const QUrl url = server.url(QStringLiteral("/page"));
    engine.respond = [](const QUrl &u, const CaptureOptions &) {
        return Expected<CaptureResult, CaptureEngineError>(
            pageResult(u, QStringLiteral("Original"), QStringLiteral("oldfjordword")));
    };
    const auto created = run(requestFor(url));
    ASSERT_TRUE(created);
    const std::shared_ptr<Item> item = *created;
    const QString folder = *layout.itemDirectory(*item);
    const QByteArray oldPage = readTestFile(folder + QStringLiteral("/snapshot.html"));

    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open((root + QStringLiteral("/Database/Model.sqlite")).toUtf8().constData(), &db), SQLITE_OK);
    // A second connection plants a trigger in the store that aborts every update of an Item row.
    // The re-capture therefore gets as far as saving and fails there, while inserts would still
    // work. The text "disk full" is chosen here and must show up in the error.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE UPDATE ON \"Item\" BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    engine.respond = [](const QUrl &u, const CaptureOptions &) {
        return Expected<CaptureResult, CaptureEngineError>(
            pageResult(u, QStringLiteral("New"), QStringLiteral("newtundraword")));
    };
    CaptureRequest replace = requestFor(url);
    replace.replaceItemUUID = item->uuid();
    const auto failed = run(replace);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().errorDescription().contains(QStringLiteral("disk full")));
    // The failed save has to be undone in three places together: the page on disk, the words in
    // the index, and the words of the new page, which must not be found.
    EXPECT_EQ(readTestFile(folder + QStringLiteral("/snapshot.html")), oldPage);
    Corlith::SearchIndexManager &index = Corlith::SearchIndexManager::shared();
    EXPECT_TRUE(index.searchIDs(QStringLiteral("newtundraword")).isEmpty()) << "words of a page that was not kept";
    EXPECT_EQ(index.searchIDs(QStringLiteral("oldfjordword")), QSet<QString> { item->uuid() });

    // Once saving works again the new page and its words come in together.
    ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    // The extra connection is closed before the second attempt, so that it cannot hold the store
    // file while the pipeline saves.
    sqlite3_close(db);
    const auto replaced = run(replace);
    ASSERT_TRUE(replaced) << replaced.error().errorDescription().toStdString();
    EXPECT_EQ(index.searchIDs(QStringLiteral("newtundraword")), QSet<QString> { item->uuid() });
    EXPECT_TRUE(index.searchIDs(QStringLiteral("oldfjordword")).isEmpty());
}

// Records the memberships it is asked for; one collection refuses.
class RecordingCollections : public CollectionManager {
public:
    QStringList added;
    // Any path ending in "Locked" is refused before anything is noted, so added lists only the
    // memberships that were granted. The stamp flag is written into the entry so that tests can
    // check it as well.
    Expected<bool, CollectionError> addItem(const QString &uuid, const QString &path, bool stamp) override
    {
        if (path.endsWith(QLatin1String("Locked")))
            return unexpected(CollectionError::fileSystem(QStringLiteral("collection.json is read-only")));
        added.append(uuid + QLatin1Char(' ') + path + (stamp ? QStringLiteral(" stamped") : QString()));
        return true;
    }
};

TEST_F(CapturePipelineTest, FolderCustomTitleCollectionsAndSmartCollections)
{
    RecordingCollections collections;
    CollectionManager::install(&collections);
    auto smart = std::make_shared<SmartCollection>();
    smart->setId(QStringLiteral("smart-1"));
    smart->setName(QStringLiteral("Reading"));
    context().insert(smart);
    ASSERT_TRUE(context().save());

    CaptureRequest request = requestFor(server.url(QStringLiteral("/page")));
    const QString work = root + QStringLiteral("/Collections/Work");
    const QString locked = root + QStringLiteral("/Collections/Locked");
    const QString later = root + QStringLiteral("/Collections/Later");
    // Three entries are collections and one is a folder below Archiv. That one decides where the
    // item is filed and must not appear among its collections.
    request.collections = { work, locked, root + QStringLiteral("/Archiv/Projects/2024"), later };
    request.customTitle = QStringLiteral("  My page \n");
    // One id is unknown and one is given twice. The unknown one is passed over, and the item may
    // end up in the smart collection only once.
    request.smartCollectionIDs = { QStringLiteral("smart-1"), QStringLiteral("nope"), QStringLiteral("smart-1") };
    testing::internal::CaptureStdout();
    const auto created = run(request);
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Taken out before the first ASSERT, because the manager is a local object and an early return
    // would leave the program pointing at it.
    CollectionManager::install(nullptr);
    ASSERT_TRUE(created);
    const auto &item = *created;
    EXPECT_EQ(item->title(), QStringLiteral("My page"));
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Projects/2024"));
    // The refusing collection is still listed on the item and in meta.json; only the entry in its
    // own file could not be made.
    EXPECT_EQ(item->collections(), (QStringList { work, locked, later }));
    const QString folder = *layout.itemDirectory(*item);
    EXPECT_TRUE(folder.startsWith(root + QStringLiteral("/Archiv/Projects/2024/")));
    // A refusing collection is logged and skipped; the others are still filled.
    EXPECT_EQ(collections.added,
        (QStringList { item->uuid() + QLatin1Char(' ') + work + QStringLiteral(" stamped"),
            item->uuid() + QLatin1Char(' ') + later + QStringLiteral(" stamped") }));
    EXPECT_TRUE(log.contains(QStringLiteral("⚠️ Failed to update collection.json: collection.json is read-only")));
    const auto meta = ItemMeta::decode(readTestFile(folder + QStringLiteral("/meta.json")));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->collections, (QStringList { work, locked, later }));
    EXPECT_EQ(smart->explicitItems(), QStringList { item->uuid() });
}

TEST(CaptureFiling, FolderEntriesKeepTheirPathBelowArchiv)
{
    const QString root = QStringLiteral("/home/u/Library");
    // A path below the library's Archiv keeps all its parts, Archiv itself means the Inbox, and a
    // relative entry stays as it is. The absolute paths elsewhere in the table end up as their
    // last part: "/Archived/x" gives "x". The entry with "/Archiv/../" shows that no dot-dot step
    // survives in the folder.
    const struct {
        QString entry;
        std::optional<QString> root;
        QString folder;
    } cases[] = {
        { root + QStringLiteral("/Archiv/Projects"), root, QStringLiteral("Projects") },
        { root + QStringLiteral("/Archiv/Projects/2024/"), root, QStringLiteral("Projects/2024") },
        { root + QStringLiteral("/Archiv"), root, QStringLiteral("Inbox") },
        // Names that merely hold "Archiv" are not the library's Archiv folder.
        { QStringLiteral("Archive/2024"), root, QStringLiteral("Archive/2024") },
        { QStringLiteral("Research/Archiv-2023"), root, QStringLiteral("Research/Archiv-2023") },
        { root + QStringLiteral("/Archived/x"), root, QStringLiteral("x") },
        { root + QStringLiteral("/Archiv/../Elsewhere"), root, QStringLiteral("Elsewhere") },
        { QStringLiteral("/old/Library/Archiv/Projects"), root, QStringLiteral("Projects") },
        { root + QStringLiteral("/Archiv/Projects"), std::nullopt, QStringLiteral("Projects") },
    };
    for (const auto &c : cases)
        EXPECT_EQ(CaptureRun::physicalFolderFor(c.entry, c.root), c.folder) << c.entry.toStdString();
}

TEST_F(CapturePipelineTest, StalledHeadFallsBackToTheSubmittedAddress)
{
    server.stall("/slow");
    // The lookup gives up after 300 ms. This is no failure of the order: the engine is still
    // asked, and the submitted address stands in for the resolved one.
    pipeline->setRedirectTimeoutMs(300);
    const QUrl url = server.url(QStringLiteral("/slow"));
    const auto created = run(requestFor(url));
    ASSERT_TRUE(created);
    EXPECT_EQ((*created)->canonicalUrl(), url.toString());
}

TEST_F(CapturePipelineTest, HeadThatAnswersTooLateFallsBackToTheSubmittedAddress)
{
    // The reply times out before any header arrives; it must be released
    // safely after its own finished signal, and the capture goes on.
    server.slow("/late", 1500);
    // At 200 ms the limit lies well before the server's answer at 1500 ms, so the timeout comes
    // first even on a slow machine.
    pipeline->setRedirectTimeoutMs(200);
    const QUrl url = server.url(QStringLiteral("/late"));
    const auto created = run(requestFor(url));
    ASSERT_TRUE(created);
    EXPECT_EQ((*created)->canonicalUrl(), url.toString());
}

TEST_F(CapturePipelineTest, TheEngineGetsReadyWhileTheAddressIsLookedUp)
{
    // The engine's browser starts beside the lookup, not after it.
    server.stall("/slow");
    // Keeps the lookup open for 1.5 seconds, a window long enough to look at the engine before its
    // capture begins.
    pipeline->setRedirectTimeoutMs(1500);
    const QUrl url = server.url(QStringLiteral("/slow"));
    auto enqueued = pipeline->enqueue(requestFor(url), context());
    ASSERT_TRUE(enqueued);
    ASSERT_TRUE(waitUntil([&] { return server.requestCount("/slow") > 0; }, 5000));
    EXPECT_EQ(engine.prepared, 1);
    // Zero calls at the moment of getting ready proves the order of events, which the count of 1
    // above does not.
    EXPECT_EQ(engine.callsWhenPrepared, 0);
    EXPECT_TRUE(engine.calls.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 10000));
    EXPECT_TRUE(*enqueued->task->result());
    EXPECT_EQ(engine.calls.size(), 1);
}

TEST_F(CapturePipelineTest, UniqueTitles)
{
    // The items are only inserted, not saved, so the checks below also show that uniqueTitle takes
    // unsaved items into account.
    const auto add = [this](const QString &title) {
        context().insert(std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
            QStringLiteral("https://e.test/"), std::nullopt, title, QStringList(), QStringLiteral("e.test"),
            QDateTime::currentDateTimeUtc(), QStringList()));
    };
    add(QStringLiteral("Report (3)"));
    // "Report (3)" alone does not make "Report" taken: a number is added only when an item has
    // exactly the wanted title.
    EXPECT_EQ(CapturePipeline::uniqueTitle(QStringLiteral("Report"), context()), QStringLiteral("Report"));
    add(QStringLiteral("Report"));
    // The new number follows the highest one in use, 3 + 1 = 4, and does not fill the gap at 2.
    EXPECT_EQ(CapturePipeline::uniqueTitle(QStringLiteral("Report"), context()), QStringLiteral("Report (4)"));
    // The plus sign here and the backslash further down have a meaning of their own in search
    // patterns. Titles must be matched literally, or the existing ones would be missed.
    add(QStringLiteral("A+B (1)"));
    add(QStringLiteral("A+B"));
    EXPECT_EQ(CapturePipeline::uniqueTitle(QStringLiteral("A+B"), context()), QStringLiteral("A+B (2)"));
    add(QStringLiteral("a\\k"));
    EXPECT_EQ(CapturePipeline::uniqueTitle(QStringLiteral("a\\k"), context()), QStringLiteral("a\\k (2)"));
    // Drops the inserted items, so none of them is ever written to the store.
    context().rollback();
}

TEST_F(CapturePipelineTest, MarkdownOnlyCaptureKeepsNoPage)
{
    pipeline->setMarkdownConverter(
        [](QString html, QString) -> QCoro::Task<Expected<CapturePipeline::MarkdownConversion, QString>> {
            CapturePipeline::MarkdownConversion out;
            // The length of the page goes into the text, so the markdown depends on the HTML that
            // the converter was handed.
            out.markdown = QStringLiteral("# Page\n\n") + QString::number(html.size());
            out.resources = { { QStringLiteral("pic.png"), QByteArray("12345") } };
            co_return out;
        });
    CaptureRequest request = requestFor(server.url(QStringLiteral("/page")));
    request.options.markdownOnly = true;
    const auto created = run(request);
    ASSERT_TRUE(created) << created.error().errorDescription().toStdString();
    const auto &item = *created;
    const QString folder = *layout.itemDirectory(*item);
    // The page served only as input for the converter: no snapshot.html remains, and the resources
    // land in snapshot_files.
    EXPECT_EQ(filesBelow(folder),
        (QStringList {
            QStringLiteral("meta.json"), QStringLiteral("snapshot.md"), QStringLiteral("snapshot_files/pic.png") }));
    EXPECT_FALSE(item->hasHtmlFormat());
    EXPECT_TRUE(item->hasMarkdownFormat());
    ASSERT_EQ(item->snapshots().size(), 1u);
    const QByteArray markdown = readTestFile(folder + QStringLiteral("/snapshot.md"));
    EXPECT_EQ(item->snapshots().front()->typeRawValue(), QStringLiteral("markdown"));
    EXPECT_EQ(item->snapshots().front()->contentHash(), ContentHashGenerator::sha256Hex(markdown));
    // The 5 is the length of "12345", the content of the one resource. meta.json is not counted
    // for a new item.
    EXPECT_EQ(item->sizeBytes(), markdown.size() + 5);
}

TEST_F(CapturePipelineTest, AnotherSaveWhileTheFilesAreWrittenStoresNoHalfMadeItem)
{
    bool checked = false;
    // The converter runs in the middle of the capture, after the engine has answered and before
    // the item is saved, which makes it a handy place to act as another part of the program.
    pipeline->setMarkdownConverter(
        [this, &checked](QString, QString) -> QCoro::Task<Expected<CapturePipeline::MarkdownConversion, QString>> {
            // Some other part of the program saves the shared context while the capture writes its files.
            EXPECT_TRUE(context().save());
            // A separate context reads what is really in the store, whereas the shared one could
            // also count an item that is only pending.
            auto other = container->makeContext();
            EXPECT_EQ(*(*other)->fetchCount(FetchDescriptor<Item> {}), 0) << "a row for an item without its files";
            // Without this flag the test would also pass if the converter were never called.
            checked = true;
            co_return CapturePipeline::MarkdownConversion { QStringLiteral("# Page"), {} };
        });
    CaptureRequest request = requestFor(server.url(QStringLiteral("/page")));
    request.options.markdownOnly = true;
    const auto created = run(request);
    ASSERT_TRUE(created) << created.error().errorDescription().toStdString();
    EXPECT_TRUE(checked);
    EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> {}), 1);
}

TEST_F(CapturePipelineTest, AnOrderCutShortIsFinishedFromWhatItLeftAtTheNextLaunch)
{
    engine.respond = [](const QUrl &url, const CaptureOptions &) {
        return Expected<CaptureResult, CaptureEngineError>(
            pageResult(url, QStringLiteral("Page"), QStringLiteral("lanternword")));
    };
    // Item folders end in two underscores and the item's id, so this finds every folder made for
    // one order, whatever date or title stands in front.
    const auto inboxFoldersOf = [&](const QString &uuid) {
        QStringList found;
        for (const QString &name : QDir(root + QStringLiteral("/Archiv/Inbox")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (name.endsWith(QStringLiteral("__") + uuid))
                found.append(name);
        return found;
    };
    // What the program left when it was killed, made by a full run and then
    // taken back to the state of that moment.
    const auto capturedOnce = [&](const CaptureRequest &request) {
        const auto created = run(request);
        EXPECT_TRUE(created);
        EXPECT_TRUE(waitUntil([&] { return pipeline->queueEntries().isEmpty(); }));
        // The index entry is removed as well, so finding the word after the restart proves that
        // the page was indexed again and is not a leftover of the first run.
        Corlith::SearchIndexManager::shared().remove(*request.itemUUID);
    };
    enum class State { saved, filesWritten, folderHalfWritten };
    // The engine is asked again only when the files are incomplete. If the row or a complete
    // folder is already there, the order is finished from that without loading the page once more.
    const struct {
        const char *name;
        State state;
        int engineCalls; // after the restart
    } cases[] = {
        { "killed after the save", State::saved, 0 },
        { "killed after the files, before the save", State::filesWritten, 0 },
        { "killed while the folder was written", State::folderHalfWritten, 1 },
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CaptureRequest request = requestFor(server.url(QStringLiteral("/page?case=%1").arg(++n)));
        // The id is fixed in the order itself, not chosen during the run. It is what ties the
        // queued order to the folder or row that an earlier run left behind.
        request.itemUUID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const QString uuid = *request.itemUUID;
        if (c.state == State::saved) {
            capturedOnce(request);
        } else if (c.state == State::filesWritten) {
            capturedOnce(request);
            // Removing the row from the store leaves the folder untouched, which is just the state
            // between writing the files and saving.
            context().remove(context().fetch(FetchDescriptor<Item> { Item::Key::uuid == uuid })->front());
            ASSERT_TRUE(context().save());
        } else {
            // The page breaks off in the middle of a word and there is no meta.json beside it, so
            // the folder cannot pass for a finished one.
            writeTestFile(root + QStringLiteral("/Archiv/Inbox/2024-01-01_000000_127.0.0.1_Page__") + uuid
                    + QStringLiteral("/snapshot.html"),
                "<html><body>lanternw");
        }
        // The earlier run removed the queue file when it finished, so the order is put back as it
        // stood when the program ended.
        writeTestFile(queueFile(),
            LibraryJson::encode(QJsonObject {
                { QStringLiteral("version"), 1 }, { QStringLiteral("requests"), QJsonArray { request.toJson() } } }));
        engine.calls.clear();

        testing::internal::CaptureStdout();
        pipeline->restorePersistedQueue(context());
        EXPECT_TRUE(waitUntil([&] { return pipeline->queueEntries().isEmpty(); }));
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());

        EXPECT_EQ(engine.calls.size(), c.engineCalls) << log.toStdString();
        EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> { Item::Key::uuid == uuid }), 1);
        EXPECT_EQ(*context().fetchCount(FetchDescriptor<Item> { Item::Key::url == request.url.toString() }), 1);
        // One folder and not two: a finished folder is used again, and a half-written one is moved
        // away before the new one is made.
        EXPECT_EQ(inboxFoldersOf(uuid).size(), 1) << inboxFoldersOf(uuid).join(u' ').toStdString();
        EXPECT_TRUE(waitUntil([&] {
            return Corlith::SearchIndexManager::shared().searchIDs(QStringLiteral("lanternword")).contains(uuid);
        }));
        EXPECT_FALSE(QFileInfo::exists(queueFile()));
        EXPECT_FALSE(log.contains(QStringLiteral("❌"))) << log.toStdString();
        if (c.state == State::folderHalfWritten) {
            const QStringList trash = QDir(root + QStringLiteral("/.trash")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            // The half-written folder is kept in .trash under a name that begins with the id, not
            // deleted.
            EXPECT_TRUE(std::any_of(trash.begin(), trash.end(), [&](const QString &name) { return name.startsWith(uuid); }))
                << trash.join(u' ').toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("🧹 Moved the half-written folder of an interrupted capture of ")))
                << log.toStdString();
        }
    }
}

TEST_F(CapturePipelineTest, APasswordInTheAddressGoesIntoNoStoredFile)
{
    QUrl address = server.url(QStringLiteral("/page?q=keptquery"));
    address.setUserName(QStringLiteral("reader"));
    address.setPassword(QStringLiteral("hushword"));
    engine.respond = [](const QUrl &url, const CaptureOptions &) {
        return Expected<CaptureResult, CaptureEngineError>(pageResult(url, QStringLiteral("Page"), QStringLiteral("body")));
    };
    engine.hold = true;
    auto enqueued = pipeline->enqueue(requestFor(address), context());
    ASSERT_TRUE(enqueued);
    ASSERT_TRUE(waitUntil([&] { return engine.inside; }));
    // Read while the order is still held, because the file is gone once the order has finished.
    // The query must survive, so only the user name and password may be left out of the address.
    const QByteArray queued = readTestFile(queueFile());
    EXPECT_FALSE(queued.contains("hushword"));
    EXPECT_TRUE(queued.contains("keptquery"));
    engine.hold = false;
    ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }));
    const auto created = *enqueued->task->result();
    ASSERT_TRUE(created) << created.error().errorDescription().toStdString();

    // The page itself was loaded with them.
    ASSERT_EQ(engine.calls.size(), 1);
    // The running order still has the password in memory and hands it to the engine; only what is
    // written to disk goes without it.
    EXPECT_EQ(engine.calls[0].url.password(), QStringLiteral("hushword"));
    const QUrl stored((*created)->url());
    EXPECT_TRUE(stored.userInfo().isEmpty()) << (*created)->url().toStdString();
    EXPECT_EQ(stored.query(), QStringLiteral("q=keptquery"));
    EXPECT_TRUE(waitUntil([&] { return pipeline->queueEntries().isEmpty(); }));
    // Looks through every file below the library, hidden ones included, so the store and the
    // search index are covered along with the item's folder.
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        EXPECT_FALSE(readTestFile(path).contains("hushword")) << path.toStdString();
        ++read;
    }
    // Guards against a check that passes because the loop found nothing to read.
    EXPECT_GT(read, 3);
}

} // namespace
