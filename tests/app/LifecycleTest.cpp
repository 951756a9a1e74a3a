// SPDX-License-Identifier: AGPL-3.0-or-later
// The start-up sequence on a temporary HOME, with the real (file-backed)
// services recorded step by step.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/LaunchTasks.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/FileStructureManager.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the start-up sequence to its end and checks the order of the service calls together with
// what is left on disk, in the settings and in the app state. Typically a test prepares folders
// and the setting `libraryBookmarkData`, builds a state with makeState(), finishes initialize()
// through run(), and then reads `rec`. That order matters, because building the state already
// opens a store. Settings, library manager and capture pipeline are process-wide and outlive a
// test, so SetUp puts the choice of library back. A missing library is settled before the state is
// built, through a real modal alert that a timer answers.
class StartupSequence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One process runs many start-ups here: each begins from the default library.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        // The key goes first: restoring access while it was still set would bring back the
        // previous test's library.
        LibraryManager::shared().restoreLibraryAccess();
        // Observed before any state exists, so a post made at any point of the start-up is
        // counted.
        NotificationCenter::shared().observe(QStringLiteral("AppStateInitialized"), &observer,
                                             [this](const QVariantMap &) { ++initializedPosts; });
    }

    // The state owns the core, and the core gets the recording services. The store is opened
    // during construction, so flags on `rec` such as `failOpening` or `dotted` must be set before
    // this call.
    std::unique_ptr<AppState> makeState(MaintenanceTiming timing = {})
    {
        return std::make_unique<AppState>(std::make_unique<AppStateCore>(rec.services(), std::move(timing)));
    }

    // Blocks in a nested event loop until the coroutine has finished. Work that the sequence
    // leaves to later turns of the event loop, such as the prewarm step, may still be outstanding
    // on return.
    static void run(AppState &state) { QCoro::waitFor(state.appStateCore().lifecycleManager().initialize()); }

    // One recorder serves all the states a test makes, so its log carries on across launches. As a
    // fixture member it outlives the states, which are locals of the test body.
    Recording rec;
    QObject observer;
    // googletest builds a new fixture for each test, so the count starts at zero every time.
    int initializedPosts = 0;
};

TEST_F(StartupSequence, FirstLaunchSetsUpTheDefaultLibraryInOrder)
{
    const QString root = LibraryManager::defaultLibraryPath();
    // Other start-ups in this process use the same default path. Without the removal the folder
    // checks below could pass on their files, and the store would be opened from disk at
    // construction.
    QDir(root).removeRecursively();
    auto state = makeState();
    AppLifecycleManager &lifecycle = state->appStateCore().lifecycleManager();
    // Built with the state, before any library exists: a provisional store in
    // memory, which is no error of its own.
    ASSERT_TRUE(lifecycle.modelContainer());
    EXPECT_FALSE(state->isInitialized());
    EXPECT_TRUE(state->initializationError().isEmpty());

    run(*state);

    for (const char *folder : {"Archiv", "Archiv/Inbox", "Collections", "Database", "Exports"})
        EXPECT_TRUE(QFileInfo(root + QLatin1Char('/') + QLatin1String(folder)).isDir()) << folder;
    const QString store = root + QStringLiteral("/Database/Model.sqlite");
    EXPECT_TRUE(QFileInfo::exists(store));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Database/search.db")));
    // The container is asked for again after run(), because the sequence has replaced the
    // provisional one: "openStore" stands twice in the log expected below.
    EXPECT_EQ(storeFilePath(*lifecycle.modelContainer()), store);
    EXPECT_TRUE(lifecycle.isInitialized());
    EXPECT_TRUE(state->appStateCore().isInitialized());
    EXPECT_TRUE(state->isInitialized());
    // Lifecycle manager, core and state each report being initialized, yet the notification goes
    // out once.
    EXPECT_EQ(initializedPosts, 1);
    EXPECT_EQ(state->libraryRootURL(), QUrl::fromLocalFile(root));
    EXPECT_TRUE(state->initializationError().isEmpty());
    EXPECT_FALSE(state->storeIsInMemory());
    // The loader must have been given the file-backed store, not the provisional one from
    // construction.
    EXPECT_EQ(rec.loader->loadedStore, store);

    // "prewarm" is the last word of the log and may arrive after initialize() has returned, so the
    // whole log is compared only once it is there.
    ASSERT_TRUE(waitUntil([&] { return rec.log->all().contains(QStringLiteral("prewarm")); }));
    // (The first "layoutRoot" is the core pointing the layout at the root it already knows.)
    EXPECT_EQ(rec.log->all().join(QLatin1Char(' ')).toStdString(),
              "openStore layoutRoot restore layoutRoot openStore collections openIndex validate load loaded "
              "cleanupCollections restoreQueue sync prewarm");
}

// The counterpart of the first launch: the folders already exist, so construction opens the file
// itself. initialize() then finds the store at the right path and keeps it, which makes one open
// instead of two.
TEST_F(StartupSequence, LaterLaunchKeepsTheDefaultLibrarysStore)
{
    // Lays out the library before the state exists. Done after makeState(), it would come too late
    // for the choice between memory and file.
    ASSERT_TRUE(FolderLayout::library()->initializeLibrary(LibraryManager::defaultLibraryPath()).has_value());
    auto state = makeState();
    // Checked before run(), to show that the file was chosen at construction.
    EXPECT_EQ(storeFilePath(*state->appStateCore().lifecycleManager().modelContainer()),
              LibraryManager::defaultLibraryPath() + QStringLiteral("/Database/Model.sqlite"));
    run(*state);
    EXPECT_EQ(rec.store->opened, 1);
    EXPECT_TRUE(state->isInitialized());
}

// Answers the next modal alert with the button titled `answer`, after `before`
// ran; records the titles it offered.
class AlertAnswerer
{
public:
    // A modal alert blocks its caller, but timers go on firing in the alert's own event loop, so a
    // poll every 10 ms can press the button from inside. The object must exist before the alert
    // opens, and `answer` must equal a button's text exactly, since there is no second attempt.
    AlertAnswerer(QString answer, std::function<void()> before = {})
    {
        // The timer is a member, so the connection ends with this object and the captured `this`
        // cannot outlive it.
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer, before] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A tick without a message box on screen does nothing; the next one looks again.
            if (!box || ++m_polls > 500)
                return;
            // Stopped before anything else, so that a later tick cannot answer a second time, even
            // if `before` lets events run. One object answers one alert.
            m_timer.stop();
            // Text and titles are copied while the box is still up; callers read them after it has
            // closed.
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                offered.append(button->text());
            // Runs with the question still on screen, so whatever it changes on disk is in place
            // when the click is handled.
            if (before)
                before();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        m_timer.start(10);
    }
    QString text;
    QStringList offered;

private:
    QTimer m_timer;
    int m_polls = 0;
};

// Plays a user who gives `answer`. `picked` stands in for the result of the folder dialog and
// matters only when the alert asks for a folder. If no alert comes up, `offered` and `text` come
// back empty, which is how a test can tell that nothing was asked.
void settleWithTheAlert(const QString &answer, std::function<void()> before = {}, QString picked = {},
                        QStringList *offered = nullptr, QString *text = nullptr)
{
    // Must be running before the next call, which does not return until the alert has been
    // answered.
    AlertAnswerer answerer(answer, std::move(before));
    LibraryManager::shared().settleMissingLibrary([&](const LibraryManager::LibraryProblem &problem) {
        return LaunchTasks::askAboutMissingLibrary(problem, [&] { return picked; });
    });
    if (offered)
        *offered = answerer.offered;
    if (text)
        *text = answerer.text;
}

// Unmounting is played by renaming the Drive folder: the saved path stops existing while its
// content survives under another name. The three answers are tried in turn, and a launch after
// each shows which root the loader was really given.
TEST_F(StartupSequence, AMissingChosenLibraryIsAskedAboutAndKeptUntilTheUserPicksAnother)
{
    TempFolder elsewhere;
    const QString library = elsewhere.filePath(QStringLiteral("Drive/Library"));
    ASSERT_TRUE(QDir().mkpath(library + QStringLiteral("/Archiv/Inbox")));
    Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), library);
    const QString unmounted = elsewhere.filePath(QStringLiteral("Drive.unmounted"));
    ASSERT_TRUE(QDir().rename(elsewhere.filePath(QStringLiteral("Drive")), unmounted));

    // The drive is attached while the question is up; Retry opens the library.
    QStringList offered;
    QString text;
    settleWithTheAlert(QStringLiteral("Retry"),
                       [&] { QDir().rename(unmounted, elsewhere.filePath(QStringLiteral("Drive"))); }, {}, &offered,
                       &text);
    // The size together with the three lookups fixes the set of titles without fixing their order.
    EXPECT_EQ(offered.size(), 3);
    for (const QString &button : {QStringLiteral("Retry"), QStringLiteral("Choose…"), QStringLiteral("Use Default")})
        EXPECT_TRUE(offered.contains(button)) << offered.join(u',').toStdString();
    EXPECT_TRUE(text.contains(library)) << text.toStdString();
    {
        // Scoped, so that this state is gone before the drive is taken away again.
        auto state = makeState();
        run(*state);
        EXPECT_EQ(rec.loader->loadedRoot, library);
    }

    // Gone again: Use Default opens the default library for this launch,
    // keeps the chosen one and makes nothing where it was.
    ASSERT_TRUE(QDir().rename(elsewhere.filePath(QStringLiteral("Drive")), unmounted));
    // The second round is the real check. Had "Use Default" overwritten the saved choice, the next
    // launch would find a library that exists, ask nothing and leave `offered` empty.
    for (int launch = 0; launch < 2; ++launch) {
        offered.clear();
        settleWithTheAlert(QStringLiteral("Use Default"), {}, {}, &offered);
        EXPECT_EQ(offered.size(), 3) << "asked at every launch while it is gone";
        auto state = makeState();
        run(*state);
        EXPECT_EQ(rec.loader->loadedRoot, LibraryManager::defaultLibraryPath());
        EXPECT_EQ(Settings::shared().stringValue(QStringLiteral("libraryBookmarkData")), library);
        EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("Drive"))));
    }

    // Choose… with another folder: that one is remembered and opened.
    const QString other = elsewhere.filePath(QStringLiteral("Other"));
    // The folder is left empty, so the Archiv/Inbox found in it at the end can only have been made
    // by the start-up.
    ASSERT_TRUE(QDir().mkpath(other));
    settleWithTheAlert(QStringLiteral("Choose…"), {}, other);
    EXPECT_EQ(Settings::shared().stringValue(QStringLiteral("libraryBookmarkData")), other);
    auto state = makeState();
    run(*state);
    EXPECT_EQ(rec.loader->loadedRoot, other);
    EXPECT_TRUE(QFileInfo(other + QStringLiteral("/Archiv/Inbox")).isDir());
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("Drive"))));
}

// The store opened at construction is not the one this library needs, so initialize() opens a
// second at the restored root. Hence two opens here, against one where the path stays the same.
TEST_F(StartupSequence, LibraryElsewhereRecreatesTheStoreBeforeLoading)
{
    TempFolder elsewhere;
    const QString library = elsewhere.filePath(QStringLiteral("My Library"));
    ASSERT_TRUE(QDir().mkpath(library));
    Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), library);

    auto state = makeState();
    run(*state);

    const QString store = library + QStringLiteral("/Database/Model.sqlite");
    EXPECT_EQ(rec.store->opened, 2);
    EXPECT_EQ(storeFilePath(*state->appStateCore().lifecycleManager().modelContainer()), store);
    EXPECT_TRUE(QFileInfo::exists(store));
    EXPECT_EQ(rec.loader->loadedStore, store);
    EXPECT_EQ(rec.loader->loadedRoot, library);
    // Loader, sync and index get the root at different steps, so each is checked on its own: one
    // started too early would hold another path.
    EXPECT_EQ(rec.sync->startedRoot, library);
    EXPECT_TRUE(QFileInfo::exists(library + QStringLiteral("/Database/search.db")));
    EXPECT_EQ(state->libraryRootURL(), QUrl::fromLocalFile(library));
}

// Writes the queue file as an earlier session would leave it, then looks for its request in the
// shared pipeline after the start-up.
TEST_F(StartupSequence, CapturesPendingAtTheLastExitAreQueuedAgainFromTheOpenedLibrary)
{
    TempFolder elsewhere;
    const QString library = elsewhere.filePath(QStringLiteral("Kept Library"));
    ASSERT_TRUE(QDir().mkpath(library + QStringLiteral("/Database")));
    Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), library);
    CaptureRequest pending;
    // A loopback address, so the restored capture sends nothing beyond this machine even if the
    // pipeline begins on it.
    pending.url = QUrl(QStringLiteral("http://127.0.0.1:9/left-over.html"));
    pending.collections = {QStringLiteral("Inbox")};
    pending.physicalFolderOverride = QStringLiteral("Inbox");
    const QString queueFile = library + QStringLiteral("/Database/capture-queue.json");
    writeTestFile(queueFile, QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                                       {QStringLiteral("requests"), QJsonArray{pending.toJson()}}})
                                 .toJson());

    auto state = makeState();
    testing::internal::CaptureStdout();
    run(*state);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("✅ Restored 1 pending capture(s) from the last session"), std::string::npos) << out;

    // The pipeline is shared by the whole process and may hold other entries, so the request is
    // searched for by content and not by position.
    CapturePipeline &pipeline = CapturePipeline::shared();
    const auto restored = std::find_if(pipeline.queueEntries().cbegin(), pipeline.queueEntries().cend(),
                                       [&](const CaptureQueueEntry &entry) {
                                           // Compares a copy with the identifier cleared:
                                           // `pending` never had one, so the entry as it stands
                                           // would not be equal.
                                           CaptureRequest taken = entry.request;
                                           taken.itemUUID.reset(); // given by the queue
                                           return taken == pending;
                                       });
    ASSERT_NE(restored, pipeline.queueEntries().cend());
    // Left in the shared queue, the entry would carry over into the tests that follow.
    pipeline.cancel(restored->id);
}

// Two spellings of one path, such as a/./b and a/b, must count as equal. Compared as plain text
// they would look like two stores, and initialize() would open a second one.
TEST_F(StartupSequence, StorePathWithDotComponentsCountsAsTheSameStore)
{
    ASSERT_TRUE(FolderLayout::library()->initializeLibrary(LibraryManager::defaultLibraryPath()).has_value());
    rec.store->dotted = true;
    auto state = makeState();
    run(*state);
    EXPECT_EQ(rec.store->opened, 1);
}

// Validation stands between "openIndex" and "load" in the full order, so the index step must be in
// the log and the steps after it must not. The start-up still ends as initialized and posts once.
TEST_F(StartupSequence, FailedValidationGoesStraightToTheLastStep)
{
    rec.location->refuseValidation = true;
    auto state = makeState();
    testing::internal::CaptureStdout();
    run(*state);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_NE(out.find("⚠️ AppLifecycleManager.initialize: Library access validation failed"), std::string::npos) << out;
    EXPECT_TRUE(state->isInitialized());
    EXPECT_EQ(initializedPosts, 1);
    const QStringList steps = rec.log->all();
    EXPECT_TRUE(steps.contains(QStringLiteral("openIndex")));
    for (const char *skipped : {"load", "cleanupCollections", "restoreQueue", "sync"})
        EXPECT_FALSE(steps.contains(QLatin1String(skipped))) << skipped;
    // scheduleTrashCleanup() prints this line, so its absence shows that the trash timer was never
    // set up.
    EXPECT_EQ(out.find("Periodic collection validation disabled"), std::string::npos) << "no maintenance scheduled";
}

// Unlike a refused validation, a failing index does not cut the sequence short: loading and sync
// still follow.
TEST_F(StartupSequence, SearchIndexFailureIsOnlyLogged)
{
    rec.index->failOpening = true;
    auto state = makeState();
    testing::internal::CaptureStdout();
    run(*state);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_NE(out.find("⚠️ Search index initialization failed: "), std::string::npos) << out;
    const QStringList steps = rec.log->all();
    EXPECT_TRUE(steps.contains(QStringLiteral("load")));
    EXPECT_TRUE(steps.contains(QStringLiteral("sync")));
    EXPECT_EQ(initializedPosts, 1);
    EXPECT_TRUE(state->isInitialized());
}

TEST_F(StartupSequence, UnopenableStoreFallsBackToMemoryAndSaysSo)
{
    rec.store->failOpening = true;
    // Capturing begins before makeState() because the failing open, and its message, belong to
    // construction.
    testing::internal::CaptureStdout();
    auto state = makeState();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_NE(out.find("❌ Failed to initialize model container in AppLifecycleManager: the store file is unreadable"),
              std::string::npos)
        << out;
    AppLifecycleManager &lifecycle = state->appStateCore().lifecycleManager();
    ASSERT_TRUE(lifecycle.modelContainer());
    // A container exists even after the failure; an empty file path is what marks it as living in
    // memory.
    EXPECT_TRUE(storeFilePath(*lifecycle.modelContainer()).isEmpty());
    EXPECT_EQ(state->appStateCore().initializationError(), QStringLiteral("the store file is unreadable"));
    EXPECT_EQ(state->initializationError(), QStringLiteral("the store file is unreadable"));
    EXPECT_TRUE(state->storeIsInMemory());

    // The sequence tries the library's own store again, fails again, and still
    // finishes, without loading the library into the store in memory or letting
    // anything write item folders that no store would record.
    testing::internal::CaptureStdout();
    run(*state);
    const std::string second = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(state->isInitialized());
    EXPECT_TRUE(state->storeIsInMemory());
    EXPECT_NE(second.find("⚠️ AppLifecycleManager: the library's store is not open — the library is not loaded"),
              std::string::npos)
        << second;
    const QStringList steps = rec.log->all();
    // The cut comes earlier than after a refused validation: here even "openIndex" is skipped.
    for (const char *skipped : {"collections", "openIndex", "load", "restoreQueue", "sync"})
        EXPECT_FALSE(steps.contains(QLatin1String(skipped))) << skipped;
    // With no library root set, there is no place under which item folders could be made.
    EXPECT_FALSE(FileStructureManager::shared().libraryRootURL().has_value());
    EXPECT_EQ(initializedPosts, 1);

    // Once the store opens, "Retry" clears the error and the notice.
    rec.store->failOpening = false;
    // Repairs the same state in place, without a second initialize().
    state->appStateCore().lifecycleManager().retryStoreOpening();
    EXPECT_FALSE(state->storeIsInMemory());
    EXPECT_TRUE(state->initializationError().isEmpty());
}

TEST_F(StartupSequence, SwitchingLibraryPreparesLayoutAndIndexBeforeLoading)
{
    auto state = makeState();
    run(*state);
    TempFolder other;
    const QString library = other.filePath(QStringLiteral("Second"));
    ASSERT_TRUE(QDir().mkpath(library));
    // Taken after the first start-up, so the last check shows that a switch does not announce
    // initialization again.
    const int postsBefore = initializedPosts;

    QCoro::waitFor(state->switchLibrary(library));

    EXPECT_EQ(rec.loader->loadedRoot, library);
    // The loader notes this at the moment it is called. Looking for the file afterwards would also
    // pass if the index had been made too late.
    EXPECT_TRUE(rec.loader->indexExistedAtLoad) << "the new library's index was not ready when loading began";
    // The first start-up has already logged a "load", so the last one is taken: that is the one
    // made by the switch.
    EXPECT_LT(rec.log->all().indexOf(QStringLiteral("adopted")), rec.log->all().lastIndexOf(QStringLiteral("load")));
    EXPECT_EQ(rec.loader->loadedStore, library + QStringLiteral("/Database/Model.sqlite"));
    EXPECT_TRUE(QFileInfo(library + QStringLiteral("/Archiv/Inbox")).isDir());
    EXPECT_TRUE(QFileInfo(library + QStringLiteral("/Collections")).isDir());
    EXPECT_EQ(rec.sync->startedRoot, library);
    EXPECT_EQ(state->libraryRootURL(), QUrl::fromLocalFile(library));
    EXPECT_EQ(Settings::shared().stringValue(QStringLiteral("libraryBookmarkData")), library);
    EXPECT_TRUE(state->isInitialized());
    EXPECT_EQ(initializedPosts, postsBefore);
}

// Both calls run to completion without initialize(); the printed refusals are what shows that they
// were turned away.
TEST_F(StartupSequence, UndoBeforeInitializationIsRefused)
{
    auto state = makeState();
    testing::internal::CaptureStdout();
    QCoro::waitFor(state->undo());
    QCoro::waitFor(state->redo());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("⚠️ Cannot undo: App not initialized"), std::string::npos);
    EXPECT_NE(out.find("⚠️ Cannot redo: App not initialized"), std::string::npos);
}

} // namespace
