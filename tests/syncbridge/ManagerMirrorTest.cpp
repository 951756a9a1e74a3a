// SPDX-License-Identifier: AGPL-3.0-or-later
// The sync manager's control of the cloud backup, over a stand-in for the
// backup's maintainer that answers what the test sets.
#include "ManagerTestSupport.h"

#include "Pellorin/library/model/DatabaseManager.h"

#include "Tarvane/transport/SharedFolderTransport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Stands in for the maintainer that SyncManager would otherwise build. The test sets `outcome` and
// `onDelete` and reads back what the manager asked for. `outcome` is written without the lock, so
// a test changes it between passes, once nextPass has returned.
class FakeMirror : public SyncMirrorMaintainer {
public:
    FakeMirror(std::shared_ptr<SyncTransport> transport, QString staging)
        : m_transport(std::move(transport))
        , m_staging(std::move(staging))
    {
    }

    MirrorPassOutcome update(bool libraryChanged, const std::optional<HLCClockState> &, bool,
        const Progress &progress) override
    {
        // The lock guards the pass list, the claims and the hold flag, because the manager's pass
        // and the test's own reads may overlap.
        std::unique_lock held(m_mutex);
        // Noted before the wait, so passesSoFar shows a pass that has begun even while it is held.
        passes.push_back(libraryChanged);
        // Waiting gives the mutex up, which lets release() and passesSoFar() take it while this
        // pass stands still. Without a hold it goes straight on.
        m_changed.wait(held, [&] { return !m_hold; });
        // Sent after the wait, so a held pass reports its progress only once it is let go.
        // AStalePassChangesNothing depends on this to have progress arrive after the restart.
        progress(QStringLiteral("Copying 1 of 2…"));
        return outcome;
    }
    QString restore(const Progress &) override { return QStringLiteral("restored"); }
    Expected<bool, QString> deleteBackup() override
    {
        // An unset hook is skipped, since calling an empty std::function throws. The hook runs
        // before success is returned, so it sees the state at the moment of deletion.
        if (onDelete)
            onDelete();
        return true;
    }
    void claimWriter() override
    {
        std::lock_guard held(m_mutex);
        ++claims;
    }
    void requestFullPass() override {}
    QString stagingDirectory() const override { return m_staging; }
    RemotePath backupPath() const override { return *RemotePath::make({ QStringLiteral("backup") }); }
    std::shared_ptr<SyncTransport> transport() const override { return m_transport; }

    // Call this before the cycle whose pass is to be held. A pass already beyond its wait is not
    // stopped.
    void hold()
    {
        std::lock_guard held(m_mutex);
        m_hold = true;
    }
    void release()
    {
        std::lock_guard held(m_mutex);
        m_hold = false;
        m_changed.notify_all();
    }
    // Returns a copy made under the lock, so a test can poll it while a pass is under way. Reading
    // `passes` directly would race with update().
    std::vector<bool> passesSoFar()
    {
        std::lock_guard held(m_mutex);
        return passes;
    }

    MirrorPassOutcome outcome{ MirrorPassOutcome::Kind::completed, {}, std::nullopt };
    std::vector<bool> passes;
    int claims = 0;
    std::function<void()> onDelete; // on the erase's thread

private:
    std::shared_ptr<SyncTransport> m_transport;
    QString m_staging;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_hold = false;
};

// The next pass's end, counted from the spy: a pass may end while the cycle
// that kicked it is still being waited for, before QSignalSpy::wait starts.
bool nextPass(QSignalSpy &spy)
{
    // The number of passes already taken is kept on the spy itself as a dynamic property. A new
    // spy has none, which reads as 0.
    const qlonglong seen = spy.property("seen").toLongLong();
    // With 1 seen and 2 counted this returns at once, where QSignalSpy::wait would wait for a
    // third.
    const bool ended = waitUntil([&] { return spy.count() > seen; });
    // Takes exactly one pass, so two that ended close together need two calls. The count also
    // moves on after a timeout, which is why callers assert the result.
    spy.setProperty("seen", seen + 1);
    return ended;
}

// No pass beyond those already taken ends within `ms`.
bool noFurtherPass(QSignalSpy &spy, int ms)
{
    // The result is ignored on purpose: the count below also catches a pass that ended before this
    // wait began. With no signal the full `ms` goes by.
    spy.wait(ms);
    return spy.count() == spy.property("seen").toLongLong();
}

// One applied change is enough for the next pass to be told that the library changed.
PullSummary appliedOne()
{
    PullSummary summary;
    summary.appliedCount = 1;
    return summary;
}

class ManagerMirror : public ::testing::Test {
protected:
    ManagerMirror()
    {
        SyncManagerServices services = h.services();
        // Keeps a second reference to what the manager gets. `mirror` stays null until the manager
        // asks for a maintainer, and a later request replaces it.
        services.createMirror = [this](const std::shared_ptr<SyncTransport> &transport, const QString &stateFile,
                                    const QString &staging, const std::shared_ptr<ModelContainer> &) {
            stateFiles << stateFile;
            mirror = std::make_shared<FakeMirror>(transport, staging);
            return std::shared_ptr<SyncMirrorMaintainer>(mirror);
        };
        // The manager receives a copy, so raising the fixture's `pause` reaches it only because
        // copies share one state.
        services.mirrorPause = pause;
        manager = std::make_unique<SyncManager>(std::move(services));
    }

    // Kept out of the constructor because ASSERT_ macros return from the function they stand in,
    // which a constructor does not allow. Each test calls it first.
    void configure()
    {
        DatabaseManager databases;
        auto container = databases.createModelContainer(QUrl::fromLocalFile(h.library));
        ASSERT_TRUE(container);
        manager->start(h.library, *container);
        ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
    }

    // Runs one cycle that applied something and waits for the pass it kicks.
    void applyingCycle()
    {
        h.engine()->queue(appliedOne());
        manager->runCycle();
        // This sees the cycle end, not the pass, which may still be running. Tests take the pass's
        // end with nextPass.
        ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing(); }));
    }

    ManagerHarness h;
    MirrorPause pause = MirrorPause::local();
    std::shared_ptr<FakeMirror> mirror;
    QStringList stateFiles;
    // Declared last and so destroyed first: the createMirror callback it was given writes to the
    // members above.
    std::unique_ptr<SyncManager> manager;
};

} // namespace

TEST_F(ManagerMirror, APassFollowsAnApplyingCycleOnlyInTheBackupMode)
{
    configure();
    // The empty mode writes no setting, so the first round covers a library where syncMode was
    // never set.
    for (const char *mode : { "", "transfer" }) {
        SCOPED_TRACE(mode);
        if (*mode)
            h.settings.setValue(QStringLiteral("syncMode"), QString::fromLatin1(mode));
        applyingCycle();
        EXPECT_FALSE(mirror) << "no maintainer is even made";
    }

    h.settings.setValue(QStringLiteral("syncMode"), QStringLiteral("backup"));
    // Made before the cycle starts, so the signal of a quick pass is not lost.
    QSignalSpy passes(manager.get(), &SyncManager::mirrorPassEnded);
    applyingCycle();
    ASSERT_TRUE(nextPass(passes));
    ASSERT_TRUE(mirror);
    // A single entry also shows that the maintainer was made once, and not during the two earlier
    // modes.
    EXPECT_EQ(stateFiles, QStringList({ h.library + QStringLiteral("/Database/mirror-state-icloud.json") }));
    EXPECT_EQ(mirror->stagingDirectory(), h.library + QStringLiteral("/Database/sync-outbox"));
    EXPECT_EQ(mirror->passesSoFar(), std::vector<bool>({ true }));
    EXPECT_EQ(manager->lastMirrorAt(), h.now());
    ASSERT_TRUE(waitUntil([&] { return manager->mirrorActivityText() == QStringLiteral("Copying 1 of 2…"); }));

    // A skipped pass changes nothing; a failed cycle kicks one that says
    // the library did not change.
    mirror->outcome.kind = MirrorPassOutcome::Kind::skipped;
    // Moves the clock so that a wrongly updated time would show: the last mirror time must stay at
    // now less 5 seconds.
    advanceSeconds(h.clock, 5);
    h.engine()->queue(unexpected(SyncEngineFailure(TransportError::io(QStringLiteral("x")))));
    manager->runCycle();
    ASSERT_TRUE(nextPass(passes));
    EXPECT_EQ(mirror->passesSoFar(), std::vector<bool>({ true, false }));
    EXPECT_EQ(manager->lastMirrorAt(), h.now().addSecs(-5));

    // While a library replacement runs, no pass starts.
    pause.raise();
    applyingCycle();
    // The cycle itself still runs and ends under the pause. The list's size is checked as well,
    // because a pass could have begun without ending.
    EXPECT_TRUE(noFurtherPass(passes, 200));
    EXPECT_EQ(mirror->passesSoFar().size(), 2u);
    pause.lower();
}

TEST_F(ManagerMirror, ABlockedBackupShowsItsWriterUntilThisDeviceClaimsIt)
{
    configure();
    h.settings.setValue(QStringLiteral("syncMode"), QStringLiteral("backup"));
    QSignalSpy passes(manager.get(), &SyncManager::mirrorPassEnded);
    applyingCycle();
    ASSERT_TRUE(nextPass(passes));
    // Set after a first completed pass, since the maintainer does not exist before one.
    mirror->outcome = { MirrorPassOutcome::Kind::blocked, QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"),
        QStringLiteral("Other Laptop") };
    applyingCycle();
    ASSERT_TRUE(nextPass(passes));
    EXPECT_EQ(manager->backupBlockedByDevice().value(QStringLiteral("name")).toString(), QStringLiteral("Other Laptop"));

    // Past the first cycle's floor, so the claim's cycle is not held back.
    advanceSeconds(h.clock, SyncManager::firstCycleDelay);
    // An earlier cycle still running would satisfy the isSyncing check below without the claim
    // having started anything.
    ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing(); }));
    manager->claimBackupWriter();
    ASSERT_TRUE(waitUntil([&] { return manager->backupBlockedByDevice().isEmpty(); }));
    EXPECT_EQ(mirror->claims, 1);
    advanceSeconds(h.clock, 1);
    EXPECT_TRUE(manager->isSyncing()) << "a cycle within a second";
    ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing(); }));
}

TEST_F(ManagerMirror, AStalePassChangesNothing)
{
    configure();
    h.settings.setValue(QStringLiteral("syncMode"), QStringLiteral("backup"));
    QSignalSpy passes(manager.get(), &SyncManager::mirrorPassEnded);
    applyingCycle();
    ASSERT_TRUE(nextPass(passes));
    const QDateTime before = manager->lastMirrorAt();
    advanceSeconds(h.clock, 5);

    mirror->hold();
    const std::shared_ptr<FakeMirror> held = mirror;
    applyingCycle();
    // Waits until the second pass is inside update(), so the restart below really meets a running
    // one.
    ASSERT_TRUE(waitUntil([&] { return held->passesSoFar().size() == 2; }));
    // Sync restarts while the pass runs: its progress and outcome belong to
    // a set-up that is gone.
    manager->start(h.library, nullptr);
    held->release();
    // The signal still comes for the stale pass, which gives the test a definite point after which
    // to check that nothing changed.
    ASSERT_TRUE(nextPass(passes));
    EXPECT_EQ(manager->lastMirrorAt(), before);
    QSignalSpy progress(manager.get(), &SyncManager::mirrorActivityTextChanged);
    EXPECT_FALSE(progress.wait(100));
    EXPECT_TRUE(manager->mirrorActivityText().isNull());
}

TEST_F(ManagerMirror, ThePeekReadsTheBackupsItemCountAndLeavesNoFile)
{
    configure();
    h.settings.setValue(QStringLiteral("syncMode"), QStringLiteral("backup"));
    ASSERT_TRUE(manager->mirrorMaintainer());
    const QString staging = h.library + QStringLiteral("/Database/sync-outbox");
    const QString manifest = h.syncFolder + QStringLiteral("/pellorin-sync/backup/library.json");

    struct Case {
        const char *name;
        std::optional<QByteArray> file;
        std::optional<qint64> count;
    };
    // An empty count means that no usable number was found. The last case is well-formed JSON with
    // a valid count of 1, so its size of over 100,000 bytes is the sole reason for refusal.
    const std::vector<Case> cases = {
        { "no backup", std::nullopt, std::nullopt },
        { "a manifest", QByteArray(R"({"version":1,"itemCount":42,"deviceID":"x","updatedAt":"2026-01-01T00:00:00Z"})"), 42 },
        { "not JSON", QByteArray("itemCount: 42"), std::nullopt },
        { "a negative count", QByteArray(R"({"itemCount":-1})"), std::nullopt },
        { "a count as text", QByteArray(R"({"itemCount":"42"})"), std::nullopt },
        { "too large to be one", QByteArray(R"({"itemCount":1,"pad":")") + QByteArray(100'000, 'x') + "\"}", std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(manifest);
        if (c.file)
            writeTestFile(manifest, *c.file);
        // The outer optional tells whether the callback came, the inner one what it answered. For
        // "no backup" the outer is set and the inner empty, which a single optional could not tell
        // from no answer yet.
        std::optional<std::optional<qint64>> got;
        manager->peekCloudBackupItemCount([&](std::optional<qint64> count) { got = count; });
        ASSERT_TRUE(waitUntil([&] { return got.has_value(); }));
        EXPECT_EQ(*got, c.count);
        EXPECT_FALSE(QFileInfo::exists(staging + QStringLiteral("/manifest-peek.json")));
    }
}

TEST_F(ManagerMirror, EraseTakesTheJournalFirstAndKeepsTheBackupWhenThatFails)
{
    configure();
    h.settings.setValue(QStringLiteral("syncMode"), QStringLiteral("backup"));
    QSignalSpy passes(manager.get(), &SyncManager::mirrorPassEnded);
    applyingCycle();
    ASSERT_TRUE(nextPass(passes));
    ASSERT_TRUE(mirror);
    std::atomic<int> deletions = 0;
    // Starts at -1 so that a deletion that never ran differs from one that ran before the journal
    // was erased, which would leave 0. Both counters are atomic because the hook runs on the
    // erase's thread.
    std::atomic<int> journalErasesBeforeDeletion = -1;
    mirror->onDelete = [&] {
        journalErasesBeforeDeletion = h.engine()->erased();
        ++deletions;
    };

    h.engine()->failErases(true);
    manager->eraseSyncData();
    ASSERT_TRUE(waitUntil([&] { return !manager->isErasing(); }));
    EXPECT_EQ(deletions, 0) << "a failed journal erase leaves the backup";
    EXPECT_TRUE(manager->lastError().contains(QStringLiteral("journal erase refused"))) << manager->lastError().toStdString();
    EXPECT_EQ(manager->lastMirrorAt(), h.now());

    h.engine()->failErases(false);
    manager->eraseSyncData();
    // Waits for the deletion as well as the flag, so the checks below cannot run before the hook
    // has.
    ASSERT_TRUE(waitUntil([&] { return !manager->isErasing() && deletions == 1; }));
    EXPECT_EQ(journalErasesBeforeDeletion, 1);
    EXPECT_TRUE(manager->lastError().isEmpty());
    EXPECT_FALSE(manager->lastMirrorAt().isValid());
}
