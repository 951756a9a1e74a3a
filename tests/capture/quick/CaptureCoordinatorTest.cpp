// SPDX-License-Identifier: AGPL-3.0-or-later
// The compact form's view model and coordinator on the real capture queue,
// a real library folder and store file, with a scripted engine in place of
// the browser.
#include "Pellorin/capture/quick/CaptureCoordinator.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/capture/quick/QuickCaptureViewModel.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include "FixtureServer.h"
#include "TestHelpers.h"

#include <QUuid>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace std::chrono_literals;

namespace {

// Answers every address with a small page; holds its captures while `hold` is set.
class ScriptedEngine : public CaptureEngine {
public:
    // While this is set, a capture stays inside the engine, which gives a test time to look at the
    // queue and the form. It can be cleared at any moment, and the waiting capture then goes on.
    bool hold = false;
    // True from the moment a capture enters the engine until it stops waiting. Tests wait for it
    // before cancelling, and TearDown waits for it to clear.
    bool inside = false;
    QList<QUrl> calls;

    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(
        QUrl url, CaptureOptions, StatusCallback onStatus) override
    {
        calls.append(url);
        inside = true;
        // Forgets the cancellation of an earlier capture, which would otherwise end this one at
        // once. For the same reason a cancel that arrives before this line has no effect on the
        // capture.
        m_cancelled = false;
        // Reported before the waiting begins, so a held capture already shows a status that the
        // form's progress can follow.
        onStatus(CaptureStatus::loadingPage);
        // Each sleep suspends the coroutine and returns to the event loop, so the test's own
        // thread can go on to clear `hold` or cancel.
        while (hold && !m_cancelled)
            co_await QCoro::sleepFor(5ms);
        inside = false;
        // Checked after the loop and ahead of the result, so a cancelled capture ends in an error
        // even if `hold` was cleared in the meantime.
        if (m_cancelled)
            co_return unexpected(CaptureEngineError { CaptureEngineError::cancelled, QStringLiteral("cancelled") });
        CaptureResult result(url);
        FullHTMLCapture page;
        page.html = QStringLiteral("<html><head><title>Saved page</title></head><body>text</body></html>");
        page.baseURL = url;
        result.fullHTML = page;
        co_return result;
    }
    // Only leaves a mark. The capture notices it at its next check, within about 5 ms, so `inside`
    // can still be true right after a cancel.
    void cancelCapture() override { m_cancelled = true; }

private:
    bool m_cancelled = false;
};

// Builds a complete library in a temporary folder for each test. The order of the members matters:
// they are created from top to bottom and destroyed in reverse, so the model goes before the
// pipeline it points to, and the pipeline before the engine and the layout whose addresses it was
// given.
class CaptureCoordinatorTest : public ::testing::Test {
protected:
    // First, so that it stops last, after the queue has closed its connections.
    FixtureServer server;
    TempFolder temp;
    // Uses temp in its initialiser and must therefore be declared after it.
    QString root = temp.filePath(QStringLiteral("Library"));
    FileStructureManager layout;
    std::shared_ptr<ModelContainer> container;
    ScriptedEngine engine;
    std::unique_ptr<CapturePipeline> pipeline;
    QuickCaptureViewModel model;

    void SetUp() override
    {
        // The library folder comes first, since the store file opened next lies inside it. If an
        // assertion in SetUp fails, the test body is not run.
        ASSERT_TRUE(layout.initializeLibrary(root));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(storeFile()));
        ASSERT_TRUE(opened);
        container = *opened;
        // The search index manager is shared by the whole process, so each test has to point it at
        // its own library.
        Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(root));
        pipeline = std::make_unique<CapturePipeline>(&engine, &layout);
        pipeline->setFinishedRowSeconds(60);
        // The addresses the tests capture. The page that gets saved comes from ScriptedEngine, so
        // the replies need no content of their own.
        for (const char *page : { "/a", "/b", "/c", "/d", "/e", "/f" })
            server.respond(page, {});
        // The settings are shared as well. Removing these two keys keeps a value set by an earlier
        // test from reaching this one.
        Settings::shared().remove(QStringLiteral("saveDuplicatesWithoutAsking"));
        Settings::shared().remove(QStringLiteral("dynamicContentWaitTime"));
        model.setPasteboardReader({});
    }
    void TearDown() override
    {
        // Releases a held capture first, then cancels whatever the queue still lists. The loop
        // runs over a copy of the list because cancelling may change the queue.
        engine.hold = false;
        for (const auto &entry : QList<CaptureQueueEntry>(pipeline->queueEntries()))
            pipeline->cancel(entry.id);
        // The coroutine uses the engine's members, so it must have left the engine before the
        // fixture is destroyed.
        EXPECT_TRUE(waitUntil([this] { return !engine.inside; }, 2000));
    }

    QString storeFile() const { return root + QStringLiteral("/Database/Model.sqlite"); }
    ModelContext &context() { return container->mainContext(); }
    QString address(const char *path) { return server.url(QString::fromLatin1(path)).toString(); }

    // Saves at once, so that a pending change found later comes from the coordinator and not from
    // this preparation.
    std::shared_ptr<SmartCollection> addSmartCollection(
        const QString &id, const QString &name, const QStringList &members = {})
    {
        auto smart = std::make_shared<SmartCollection>();
        smart->setId(id);
        smart->setName(name);
        smart->setExplicitItems(members);
        context().insert(smart);
        EXPECT_TRUE(context().save());
        return smart;
    }
    std::shared_ptr<Item> addItem(const QString &url, const QString &title)
    {
        auto item = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), url,
            std::nullopt, title, QStringList(), QUrl(url).host(), QDateTime::currentDateTimeUtc(), QStringList());
        context().insert(item);
        EXPECT_TRUE(context().save());
        return item;
    }
    // SetUp does not call this, so a model starts without a coordinator and a test can check that
    // state too. The coordinator works on the main context, the same one the tests read.
    void useCoordinator(CaptureCoordinator::SmartCollections smart = {})
    {
        model.setCoordinator(CaptureCoordinator(context(), std::move(smart), pipeline.get(), &layout));
    }
    // Waits for the run to leave the capturing state, however it ended.
    bool captureEnds()
    {
        // Not capturing can also mean that the run has yet to begin, so this wait alone proves
        // little. The second one asks for an outcome: an item, an error or the duplicate question.
        return waitUntil([this] { return !model.captureState().isCapturing() && !engine.inside; }, 10000)
            && waitUntil(
                [this] {
                    const QuickCaptureState &s = model.captureState();
                    return s.completedItem() || s.captureError() || s.showingDuplicateAlert();
                },
                10000);
    }
    QStringList storedMembers(const QString &smartID)
    {
        auto reopened = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(storeFile()));
        EXPECT_TRUE(reopened);
        auto found = (*reopened)->mainContext().fetch(
            FetchDescriptor<SmartCollection> { SmartCollection::Key::id == smartID });
        return found && !found->empty() ? found->front()->explicitItems() : QStringList { QStringLiteral("<none>") };
    }
};

TEST_F(CaptureCoordinatorTest, WhetherTheFormMayCapture)
{
    useCoordinator();
    struct Case {
        const char *input;
        bool valid;
        bool capturable;
    };
    // Blanks around an address are ignored and a missing scheme is accepted, but a blank within it
    // is not, and neither is a host without a dot. In these rows both answers agree; they part
    // only while a run is in progress, as checked below.
    for (const Case &c : { Case { "", false, false }, Case { "   ", false, false }, Case { "example.com", true, true },
             Case { "  https://example.com/x ", true, true }, Case { "exa mple.com", false, false },
             Case { "localhost", false, false } }) {
        model.setUrlInput(QString::fromLatin1(c.input));
        EXPECT_EQ(model.isValidURL(), c.valid) << c.input;
        EXPECT_EQ(model.canCapture(), c.capturable) << c.input;
    }
    // A run in progress blocks a second one, however good the address.
    model.captureState().setCapturing(true);
    EXPECT_FALSE(model.canCapture());
}

TEST_F(CaptureCoordinatorTest, TextThatIsNoAddressStartsNothing)
{
    int changes = 0;
    // Connected before the first attempt, so even a short change to capturing and back would be
    // counted.
    QObject::connect(&model.captureState(), &QuickCaptureState::changed, [&] { ++changes; });
    model.setUrlInput(QStringLiteral("exa mple.com"));
    model.capture();
    // Without a coordinator even a good address starts nothing.
    model.setUrlInput(address("/a"));
    model.capture();
    useCoordinator();
    model.setUrlInput(QStringLiteral("no host"));
    model.capture();
    // Gives work that was put off to the event loop a chance to run. Without this a capture
    // started late would go unnoticed by the checks that follow.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(pipeline->queueEntries().isEmpty());
}

TEST_F(CaptureCoordinatorTest, TheOrderCarriesTheFormsInputsAndTheClampedWait)
{
    useCoordinator();
    // Keeps the order in the queue, where its request can be read before the capture is over.
    engine.hold = true;
    // Stored value and resulting wait. Zero stands for the default of 8, and other values are held
    // between 3 and 120: 2 and −5 give 3, 500 gives 120, while 4 and 60 pass unchanged.
    const QList<std::pair<int, qint64>> waits = { { 0, 8 }, { 2, 3 }, { -5, 3 }, { 4, 4 }, { 60, 60 }, { 500, 120 } };
    for (const auto &[stored, seconds] : waits) {
        Settings::shared().setValue(QStringLiteral("dynamicContentWaitTime"), stored);
        model.setUrlInput(address("/a"));
        // Blanks and the line break at the ends are cut off, but the two blanks between the words
        // stay.
        model.setTitleInput(QStringLiteral("  Field  notes \n"));
        // Split at the commas, each piece trimmed and empty pieces dropped: six pieces, of which
        // three remain.
        model.setTagsInput(QStringLiteral("one,,  two ,  , three,"));
        model.setSelectedCollections({ root + QStringLiteral("/Collections/Work") });
        model.setSelectedSmartCollections({ QStringLiteral("s1") });
        model.setHandleCookieConsent(false);
        model.capture();
        ASSERT_TRUE(waitUntil([&] { return pipeline->queueEntries().size() == 1; }));
        // A copy, because the entry may leave the queue when it is cancelled further down.
        const CaptureRequest request = pipeline->queueEntries().first().request;
        EXPECT_EQ(request.options.dynamicContentWaitTime, seconds) << stored;
        EXPECT_EQ(request.url, server.url(QStringLiteral("/a")));
        EXPECT_EQ(request.tags, (QStringList { "one", "two", "three" }));
        EXPECT_EQ(request.customTitle, std::optional(QStringLiteral("Field  notes")));
        EXPECT_EQ(request.displayTitle, std::nullopt);
        EXPECT_EQ(request.collections, QStringList { root + QStringLiteral("/Collections/Work") });
        // Smart collections are joined by the coordinator after the save, not by the queue.
        EXPECT_TRUE(request.smartCollectionIDs.isEmpty());
        EXPECT_FALSE(request.allowDuplicate);
        EXPECT_EQ(request.physicalFolderOverride, std::nullopt);
        const CaptureOptions &o = request.options;
        EXPECT_TRUE(o.captureFullHTML && o.singleFileCapture && o.minifyHTML && o.captureScreenshot);
        EXPECT_FALSE(o.extractArticle || o.handleCookieConsent || o.useBrowserCookies || o.preserveScripts
            || o.removeImages || o.markdownOnly);
        EXPECT_EQ(o.timeout, 20);
        EXPECT_EQ(o.userAgent, std::nullopt);
        EXPECT_EQ(o.expandRedditComments, std::nullopt);
        EXPECT_TRUE(model.captureState().isCapturing());
        // Cancelled inside the engine, where a held capture waits.
        ASSERT_TRUE(waitUntil([&] { return engine.inside; }));
        // Each round has to clear its entry, since the next one waits for exactly one entry in the
        // queue.
        pipeline->cancel(pipeline->queueEntries().first().id);
        ASSERT_TRUE(captureEnds());
    }

    // Blanks alone give no title and no tags.
    Settings::shared().remove(QStringLiteral("dynamicContentWaitTime"));
    model.setTitleInput(QStringLiteral(" \t "));
    model.setTagsInput(QString());
    // This last capture is still held when the test ends, and TearDown releases and cancels it.
    model.capture();
    ASSERT_TRUE(waitUntil([&] { return pipeline->queueEntries().size() == 1; }));
    EXPECT_EQ(pipeline->queueEntries().first().request.customTitle, std::nullopt);
    EXPECT_TRUE(pipeline->queueEntries().first().request.tags.isEmpty());
}

TEST_F(CaptureCoordinatorTest, ASavedItemJoinsTheChosenSmartCollectionsOnceWithProgressOnTheWay)
{
    auto reading = addSmartCollection(QStringLiteral("reading"), QStringLiteral("Reading"));
    auto later = addSmartCollection(QStringLiteral("later"), QStringLiteral("Later"));
    useCoordinator({ reading, later });
    // Held so that the progress of the running capture can be observed. Without it the run could
    // be over before the first check.
    engine.hold = true;
    model.setUrlInput(address("/a"));
    // "gone" belongs to no collection given to the coordinator. It stands for a collection deleted
    // while it was still selected in the form.
    model.setSelectedSmartCollections({ QStringLiteral("reading"), QStringLiteral("gone") });
    model.capture();

    // The card follows the run's own entry in the queue.
    ASSERT_TRUE(waitUntil([&] {
        const auto &progress = model.captureState().captureProgress();
        return progress && progress->status.kind == CaptureStatus::loadingPage;
    }));
    EXPECT_EQ(model.captureState().captureProgress()->url, server.url(QStringLiteral("/a")));
    EXPECT_EQ(model.captureState().pendingCaptureURL(), server.url(QStringLiteral("/a")));
    engine.hold = false;
    ASSERT_TRUE(captureEnds());

    const std::shared_ptr<Item> item = model.captureState().completedItem();
    ASSERT_TRUE(item);
    EXPECT_FALSE(model.captureState().captureError());
    // The unknown id is passed over, the save made all the same.
    EXPECT_EQ(reading->explicitItems(), QStringList { item->uuid() });
    EXPECT_TRUE(later->explicitItems().isEmpty());
    // Nothing is left pending in the context, so the membership was saved as part of the run and
    // does not depend on some later save.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(storedMembers(QStringLiteral("reading")), QStringList { item->uuid() });

    // An item already listed is not listed twice.
    CaptureCoordinator(context(), { reading }, pipeline.get(), &layout)
        .finishCapture(item, { QStringLiteral("reading") }, model.captureState());
    EXPECT_EQ(reading->explicitItems(), QStringList { item->uuid() });
    EXPECT_EQ(model.captureState().completedItem(), item);
}

TEST_F(CaptureCoordinatorTest, AFailedSaveLeavesNoSmartCollectionChangePending)
{
    // Starts with one member, so the checks can tell a list put back to its former state from one
    // that was merely emptied.
    auto reading = addSmartCollection(QStringLiteral("reading"), QStringLiteral("Reading"), { QStringLiteral("KEEP") });
    useCoordinator({ reading });
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().toUtf8().constData(), &db), SQLITE_OK);
    // The trigger refuses every update of a smart collection but leaves inserts alone. The
    // captured item can thus be stored, and the failure hits the step after it, when the item
    // joins the collection.
    ASSERT_EQ(sqlite3_exec(db,
                  "CREATE TRIGGER refuse BEFORE UPDATE ON \"SmartCollection\" "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);

    model.setUrlInput(address("/a"));
    model.setSelectedSmartCollections({ QStringLiteral("reading") });
    model.capture();
    ASSERT_TRUE(captureEnds());
    ASSERT_TRUE(model.captureState().captureError());
    EXPECT_TRUE(model.captureState().captureError()->errorDescription().contains(QStringLiteral("disk full")));
    EXPECT_FALSE(model.captureState().completedItem());
    // The object in memory must be back to its former list as well. Otherwise the new member would
    // wait in the context and be written by the next save.
    EXPECT_EQ(reading->explicitItems(), QStringList { QStringLiteral("KEEP") });

    // The next save, made for something else, carries no stray member with it.
    ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // addItem saves the same context the coordinator used, which makes it the save that would
    // carry a leftover change to disk.
    addItem(QStringLiteral("https://example.com/other"), QStringLiteral("Other"));
    EXPECT_EQ(storedMembers(QStringLiteral("reading")), QStringList { QStringLiteral("KEEP") });
    // The captured item itself stays in the library.
    auto items = context().fetch(FetchDescriptor<Item> { Item::Key::url == address("/a") });
    ASSERT_TRUE(items);
    EXPECT_EQ(items->size(), 1u);
}

TEST_F(CaptureCoordinatorTest, ASavedAddressAsksAndCapturingAnywayAllowsTheDuplicate)
{
    // Stored under the very address the form is about to send, without going through the queue.
    auto stored = addItem(address("/b"), QStringLiteral("Stored page"));
    useCoordinator();
    model.setUrlInput(address("/b"));
    model.capture();
    ASSERT_TRUE(captureEnds());
    QuickCaptureState &state = model.captureState();
    EXPECT_TRUE(state.showingDuplicateAlert());
    EXPECT_EQ(state.existingDuplicateItem(), stored);
    EXPECT_FALSE(state.captureError());
    EXPECT_EQ(state.pendingCaptureURL(), server.url(QStringLiteral("/b")));

    // The question closes at once; the capture, with duplicates allowed, follows.
    engine.hold = true;
    // The switch in the form is off, so the permission found in the second order can only come
    // from captureDuplicateAnyway.
    model.setAllowDuplicate(false);
    model.captureDuplicateAnyway();
    // Checked without waiting for the event loop: the question and the pending address must be
    // gone when the call returns.
    EXPECT_FALSE(state.showingDuplicateAlert());
    EXPECT_FALSE(state.existingDuplicateItem());
    EXPECT_FALSE(state.pendingCaptureURL());
    // Beside the refused order's row, which stays until dismissed.
    ASSERT_TRUE(waitUntil([&] { return pipeline->queueEntries().size() == 2; }));
    EXPECT_TRUE(pipeline->queueEntries().last().request.allowDuplicate);
    engine.hold = false;
    ASSERT_TRUE(captureEnds());
    ASSERT_TRUE(state.completedItem());
    // A second item was stored beside the first, and the existing one was not reused.
    EXPECT_NE(state.completedItem()->uuid(), stored->uuid());

    // Without a pending address the answer does nothing.
    state.reset();
    model.captureDuplicateAnyway();
    QCoreApplication::processEvents();
    EXPECT_FALSE(state.isCapturing());
}

TEST_F(CaptureCoordinatorTest, ADuplicateWhoseItemIsGoneStillAsks)
{
    useCoordinator();
    QuickCaptureState &state = model.captureState();
    // Set by hand because no capture runs here. The handler is called directly and has to end the
    // capturing state itself.
    state.setCapturing(true);
    // No item with this id is stored, so the lookup finds nothing. The question must open all the
    // same, with no existing item to show.
    model.coordinator()->handleCaptureError(
        CaptureError::duplicate(QStringLiteral("Old"), QStringLiteral("00000000-0000-0000-0000-000000000000")), state);
    EXPECT_TRUE(state.showingDuplicateAlert());
    EXPECT_FALSE(state.existingDuplicateItem());
    EXPECT_FALSE(state.isCapturing());
    EXPECT_FALSE(state.captureError());
}

TEST_F(CaptureCoordinatorTest, ASixthCaptureMeetsTheFullQueue)
{
    useCoordinator();
    engine.hold = true;
    // Five orders placed directly in the queue fill it, and `hold` keeps them from finishing, so
    // the form's own order is the sixth.
    for (const char *page : { "/a", "/b", "/c", "/d", "/e" }) {
        CaptureRequest request;
        request.url = server.url(QString::fromLatin1(page));
        ASSERT_TRUE(pipeline->enqueue(request, context()));
    }
    model.setUrlInput(address("/f"));
    model.capture();
    ASSERT_TRUE(waitUntil([&] { return model.captureState().captureError().has_value(); }));
    EXPECT_EQ(model.captureState().captureError()->errorDescription(),
        QStringLiteral("Queue is full - please wait until a capture finishes."));
    EXPECT_FALSE(model.captureState().isCapturing());

    // Retry clears the error and asks again.
    model.retryCapture();
    EXPECT_FALSE(model.captureState().captureError());
    ASSERT_TRUE(waitUntil([&] { return model.captureState().captureError().has_value(); }));
    model.dismissError();
    EXPECT_FALSE(model.captureState().captureError());
}

TEST_F(CaptureCoordinatorTest, ResetEmptiesTheFormButKeepsItsSwitches)
{
    useCoordinator();
    model.setUrlInput(QStringLiteral("example.com"));
    model.setTitleInput(QStringLiteral("t"));
    model.setTagsInput(QStringLiteral("a"));
    model.toggleCollection(QStringLiteral("/c"));
    model.toggleSmartCollection(QStringLiteral("s"));
    // Screenshots are on and duplicates refused in an untouched form, so these two get the
    // opposite values. A reset that restored the defaults would be noticed.
    model.setCaptureScreenshot(false);
    model.setHandleCookieConsent(false);
    model.setAllowDuplicate(true);
    model.setExpanded(true);
    model.captureState().setCompletedItem(std::make_shared<Item>());
    model.reset();
    EXPECT_TRUE(model.urlInput().isEmpty() && model.titleInput().isEmpty() && model.tagsInput().isEmpty());
    EXPECT_TRUE(model.selectedCollections().isEmpty() && model.selectedSmartCollections().isEmpty());
    EXPECT_FALSE(model.captureState().completedItem());
    EXPECT_FALSE(model.isExpanded());
    EXPECT_FALSE(model.captureScreenshot());
    EXPECT_FALSE(model.handleCookieConsent());
    EXPECT_TRUE(model.allowDuplicate());
    // The coordinator has to survive the reset, as the form could start no further capture without
    // it.
    EXPECT_TRUE(model.coordinator().has_value());

    // Toggling twice leaves the selection as it was.
    model.toggleCollection(QStringLiteral("/c"));
    model.toggleCollection(QStringLiteral("/c"));
    EXPECT_TRUE(model.selectedCollections().isEmpty());
}

TEST_F(CaptureCoordinatorTest, ChosenCollectionsAreNamedByTheirLastPiece)
{
    const QString base = root + QStringLiteral("/Collections/");
    const QList<std::shared_ptr<Collection>> collections = {
        std::make_shared<Collection>(base + QStringLiteral("Research/2024")),
        std::make_shared<Collection>(base + QStringLiteral("Work")),
        std::make_shared<Collection>(base + QStringLiteral("Unchosen")),
    };
    // "Missing" matches none of the collections passed in and is left out of the names, as is
    // "Unchosen", which exists but was not selected.
    model.setSelectedCollections(
        { base + QStringLiteral("Research/2024"), base + QStringLiteral("Missing"), base + QStringLiteral("Work") });
    // Taken apart and sorted, because the order of the names in the text is not promised here.
    // "Research/2024" appears as "2024".
    QStringList names = model.selectedCollectionNames(collections).split(QStringLiteral(", "));
    names.sort();
    EXPECT_EQ(names, (QStringList { "2024", "Work" }));
    model.setSelectedCollections({ base + QStringLiteral("Missing") });
    EXPECT_EQ(model.selectedCollectionNames(collections), QString());

    auto smart = std::make_shared<SmartCollection>();
    smart->setId(QStringLiteral("s1"));
    smart->setName(QStringLiteral("Reading"));
    model.setSelectedSmartCollections({ QStringLiteral("s1"), QStringLiteral("s2") });
    EXPECT_EQ(model.selectedSmartCollectionNames({ smart }), QStringLiteral("Reading"));
}

TEST_F(CaptureCoordinatorTest, PastingTakesAnAddressAsItWasCopied)
{
    struct Case {
        std::optional<QString> pasteboard;
        QString expected;
    };
    const QString before = QStringLiteral("typed");
    // Text that passes as an address is taken over with its blanks and line break, as trimming is
    // left to the check and the capture. Other text, or an empty pasteboard, leaves what was
    // typed.
    for (const Case &c :
        { Case { QStringLiteral("  https://example.com/a \n"), QStringLiteral("  https://example.com/a \n") },
            Case { QStringLiteral("example.org"), QStringLiteral("example.org") },
            Case { QStringLiteral("just words"), before }, Case { std::nullopt, before } }) {
        model.setUrlInput(before);
        // The reader refers to the current case, so it is set anew in each round and called before
        // the round ends.
        model.setPasteboardReader([&c] { return c.pasteboard; });
        model.pasteFromClipboard();
        EXPECT_EQ(model.urlInput(), c.expected) << c.pasteboard.value_or(QStringLiteral("<none>")).toStdString();
    }
}

} // namespace
