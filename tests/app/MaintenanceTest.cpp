// SPDX-License-Identifier: AGPL-3.0-or-later
// The housekeeping after start-up: staging sweep with a moved clock, trash
// purge and repairs with shortened delays.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/disk/ItemMeta.h"

#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Checks the housekeeping after start-up: the sweep of staging leftovers, the trash purge and the
// deferred repairs. The sweep takes the library root, the current time and a minimum age as
// arguments, so its tests write fresh files and move the time forward instead of waiting. Purge
// and repairs run on real timers with delays of some milliseconds, and waitUntil polls for their
// effect in the recorder. The repairs also depend on the process-wide LibrarySwapGate, which must
// be open again when a test ends. Printed output is part of the result: a sweep that removes
// nothing must stay silent.
void makeFolder(const QString &path, const QByteArray &content = "x")
{
    writeTestFile(path + QStringLiteral("/inner/file.bin"), content);
}

// Name, place and age must all fit before an entry goes: import staging directly in the root, sync
// staging below Archiv. Each wrong place gets an entry whose name alone would qualify.
TEST(StagingSweep, RemovesOnlyOldStagingEntriesInTheirPlaces)
{
    TempFolder library;
    const QString root = library.path();
    // The folder holds a file one level further down, so it goes only if it is removed with all
    // its content.
    makeFolder(root + QStringLiteral("/.import-staging-1"));
    writeTestFile(root + QStringLiteral("/.import-staging-file"), "partial zip");
    makeFolder(root + QStringLiteral("/Archiv/2026/Site/.sync-incoming-abc"));
    // In the wrong places: left alone.
    makeFolder(root + QStringLiteral("/Archiv/.import-staging-2"));
    makeFolder(root + QStringLiteral("/.sync-incoming-root"));
    makeFolder(root + QStringLiteral("/Archiv/2026/Site/item-folder"));

    // Ten minutes later nothing is old enough.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    testing::internal::CaptureStdout();
    // Age is measured against the time passed in. The files are about 600 s old here, under the
    // limit of 3600 s; in the second sweep they are about 7200 s old.
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(root, now.addSecs(600), 3600s), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Two hours later the three staging entries go, each counted once (not its contents).
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(root, now.addSecs(7200), 3600s), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "🧹 Swept 3 staging leftover(s) from interrupted sync/import\n");
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/.import-staging-1")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/.import-staging-file")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Archiv/2026/Site/.sync-incoming-abc")));
    // Looks for the innermost file, which shows that the content was left alone as well as the
    // folder.
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Archiv/.import-staging-2/inner/file.bin")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/.sync-incoming-root/inner/file.bin")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Archiv/2026/Site/item-folder/inner/file.bin")));
}

// What an image removal cut short at each of its steps leaves in the item
// folder, and what the next launch makes of it: the page meta.json describes,
// nothing hidden.
TEST(StagingSweep, APageRewriteCutShortEndsAsMetaJsonDescribesIt)
{
    const QByteArray oldPage = "<html><body><p>Text</p><img src=\"a.png\"></body></html>";
    const QByteArray newPage = "<html><body><p>Text</p></body></html>";
    // A row is one moment at which the removal stopped: which files exist, and which page
    // meta.json describes. `expected` follows from meta.json alone, not from which page is newer.
    struct Case {
        const char *name;
        std::optional<QByteArray> page;      // snapshot.html as left
        bool staged;                         // the new page still under its staging name
        bool kept;                           // the old page under its second name
        bool metaDescribesNew;
        QByteArray expected;
    };
    // Take the third row: snapshot.html holds the new page, the old one is kept aside and
    // meta.json still describes the old, so the old page must come back. In the fourth row the
    // same files are there but meta.json describes the new page, so the new one stays.
    const Case cases[] = {
        {"new page written aside", oldPage, true, false, false, oldPage},
        {"old page linked aside", oldPage, true, true, false, oldPage},
        {"new page in place, meta.json not yet", newPage, false, true, false, oldPage},
        {"meta.json written, store or clean-up not", newPage, false, true, true, newPage},
        {"page name empty", std::nullopt, false, true, false, oldPage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder library;
        const QString folder = library.path() + QStringLiteral("/Archiv/Inbox/Page-00000000-0000-4000-8000-000000000001");
        ItemMeta meta;
        meta.uuid = QStringLiteral("00000000-0000-4000-8000-000000000001");
        meta.url = QStringLiteral("https://example.org/");
        meta.title = QStringLiteral("Page");
        meta.domain = QStringLiteral("example.org");
        meta.capturedAt = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
        meta.updatedAt = meta.capturedAt;
        // Hash and size below are both taken from these bytes, so meta.json matches exactly one of
        // the two pages.
        const QByteArray described = c.metaDescribesNew ? newPage : oldPage;
        meta.snapshots.append({SnapshotType::html, QStringLiteral("snapshot.html"),
                               ContentHashGenerator::sha256Hex(described), described.size(), meta.capturedAt});
        writeTestFile(folder + QStringLiteral("/meta.json"), meta.encode());
        if (c.page)
            writeTestFile(folder + QStringLiteral("/snapshot.html"), *c.page);
        if (c.staged)
            writeTestFile(folder + QStringLiteral("/.snapshot.html.stripped-0123456789ab"), newPage);
        // In the last row this is the only page left in the folder, so deleting it as a mere
        // leftover would lose the content.
        if (c.kept)
            writeTestFile(folder + QStringLiteral("/.snapshot.html.unstripped-0123456789ab"), oldPage);
        // A sync apply's meta.json cut short, and a file of the user's that only looks alike.
        writeTestFile(folder + QStringLiteral("/.meta.json.0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9"), "{");
        writeTestFile(folder + QStringLiteral("/.notes.stripped-by-hand"), "mine");

        testing::internal::CaptureStdout();
        // A minimum age of zero and a clock one second ahead make files written just now old
        // enough.
        const int dealt = AppLifecycleManager::sweepStagingLeftovers(library.path(), QDateTime::currentDateTimeUtc().addSecs(1), 0s);
        const std::string printed = testing::internal::GetCapturedStdout();
        // The 1 is the cut-short meta.json copy, present in every row. The second row has both a
        // staged and a kept page and gives 3; the first has only the staged one and gives 2.
        EXPECT_EQ(dealt, 1 + int(c.staged) + int(c.kept));
        EXPECT_NE(printed.find("interrupted removal of images"), std::string::npos) << printed;
        EXPECT_EQ(readTestFile(folder + QStringLiteral("/snapshot.html")), c.expected);
        // Without the Hidden filter, leftover dot files would not be listed and the check would
        // pass over them. QDir sorts by name, so a list in fixed order can be compared.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral(".notes.stripped-by-hand"), QStringLiteral("meta.json"),
                               QStringLiteral("snapshot.html")}));
    }
}

// A whole-file write cut off between staging the file beside its target and
// moving it into place leaves the staged copy in the item folder; the
// target itself is whole. Only such names, and only once old, go.
TEST(StagingSweep, FilesAnInterruptedWriteStagedGoOnceOld)
{
    TempFolder library;
    const QString root = library.path();
    const QString item = root + QStringLiteral("/Archiv/Sites/example/page__0123456789ABCDEF0123456789ABCDEF/");
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    // `kept` tells whether the file must still be there after the second sweep; the first must
    // leave them all.
    struct File {
        QString name;
        bool kept;
    };
    // Three names qualify: two with a leading dot, 32 lower-case hex digits and ".staged", and one
    // with a dashed UUID and no ending. The others miss by one trait each, such as upper-case
    // digits, 31 digits instead of 32 or no leading dot, or are the real files.
    const QList<File> files{
        {QStringLiteral(".snapshot.html.") + id + QStringLiteral(".staged"), false},
        {QStringLiteral(".meta.json.") + id + QStringLiteral(".staged"), false},
        {QStringLiteral(".meta.json.01234567-89ab-cdef-0123-456789ABCDEF"), false},
        {QStringLiteral(".meta.json.not-a-uuid.staged"), true},
        {QStringLiteral(".meta.json.0123456789ABCDEF0123456789ABCDEF.staged"), true},
        {QStringLiteral(".meta.json.") + id.left(31) + QStringLiteral(".staged"), true},
        {QStringLiteral("meta.json.") + id + QStringLiteral(".staged"), true},
        {QStringLiteral(".staged"), true},
        {QStringLiteral("snapshot.html"), true},
        {QStringLiteral("meta.json"), true},
    };
    for (const File &file : files)
        writeTestFile(item + file.name, "a");

    // A write under way now made its file moments ago: nothing goes.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(root, now.addSecs(600), 3600s), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (const File &file : files)
        EXPECT_TRUE(QFileInfo::exists(item + file.name)) << file.name.toStdString();

    testing::internal::CaptureStdout();
    // Three is the number of rows with `kept` false.
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(root, now.addSecs(7200), 3600s), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "🧹 Swept 3 staging leftover(s) from interrupted sync/import\n");
    // Compares in both directions: a name that should go must be gone, and a near miss must still
    // exist.
    for (const File &file : files)
        EXPECT_EQ(QFileInfo::exists(item + file.name), file.kept) << file.name.toStdString();
}

TEST(StagingSweep, NeverFollowsLinks)
{
    // Two separate folders, so that the link really leads out of the library being swept.
    TempFolder library, outside;
    const QString root = library.path();
    writeTestFile(outside.filePath(QStringLiteral("keep.txt")), "user data");
    QDir().mkpath(root + QStringLiteral("/Archiv"));
    // A staging "entry" that is a link to a folder elsewhere: the link goes, the folder stays.
    ASSERT_TRUE(QFile::link(outside.path(), root + QStringLiteral("/.import-staging-link")));
    // A link loop inside Archiv does not keep the walk going.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Archiv"), root + QStringLiteral("/Archiv/loop")));

    testing::internal::CaptureStdout();
    // A clock one day ahead makes everything here older than the hour, so age cannot be what
    // protects the linked folder.
    const int removed = AppLifecycleManager::sweepStagingLeftovers(root, QDateTime::currentDateTimeUtc().addDays(1), 3600s);
    testing::internal::GetCapturedStdout();
    // One for the link itself; neither its target nor the loop adds to the count.
    EXPECT_EQ(removed, 1);
    // Asks about the link itself, whereas exists() would follow it and speak of its target.
    EXPECT_FALSE(QFileInfo(root + QStringLiteral("/.import-staging-link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
}

TEST(StagingSweep, AnEntryThatCannotBeRemovedIsNotCounted)
{
    // Root may delete in a folder without write permission, so the entry would be removed and the
    // count would be 1.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    TempFolder library;
    const QString root = library.path();
    makeFolder(root + QStringLiteral("/Archiv/locked/.sync-incoming-x"));
    // Deleting an entry needs write permission on its parent, so the parent is locked and not the
    // entry. Read and execute stay, so that the walk can still get in and find it.
    QFile::setPermissions(root + QStringLiteral("/Archiv/locked"), QFile::ReadOwner | QFile::ExeOwner);
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(root, QDateTime::currentDateTimeUtc().addDays(1), 3600s), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Write permission is given back so that the temporary folder can be deleted at the end.
    QFile::setPermissions(root + QStringLiteral("/Archiv/locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A missing Archiv folder is no error: the sweep returns 0 and prints nothing.
TEST(StagingSweep, LibraryWithoutArchivOrStagingPrintsNothing)
{
    TempFolder library;
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(library.path(), QDateTime::currentDateTimeUtc(), 3600s), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The lifecycle manager is tested directly on the recording services here, with no AppState around
// it.
class Maintenance : public ::testing::Test
{
protected:
    void SetUp() override { Settings::shared().remove(QStringLiteral("libraryBookmarkData")); }
    Recording rec;
};

TEST_F(Maintenance, TrashIsPurgedAfterTheFirstDelayThenEveryInterval)
{
    MaintenanceTiming timing;
    // The first delay is shorter than the interval, so an early purge can be told from one made by
    // the interval. Three purges are due within about 290 ms (50 + 2 × 120); the limits below
    // leave room for a slow machine.
    timing.firstPurgeDelay = 50ms;
    timing.purgeInterval = 120ms;
    AppLifecycleManager lifecycle(rec.services(), timing);

    // Capturing starts before the call, because the note about collection validation is printed
    // while scheduling.
    testing::internal::CaptureStdout();
    lifecycle.scheduleTrashCleanup();
    EXPECT_EQ(rec.layout->purges, 0);
    ASSERT_TRUE(waitUntil([&] { return rec.layout->purges >= 1; }, 2000));
    // The first purge comes from the delay, before the interval has passed once.
    ASSERT_TRUE(waitUntil([&] { return rec.layout->purges >= 3; }, 3000));
    EXPECT_EQ(rec.layout->purgeDays, 7);

    rec.layout->failPurge = true;
    const int before = rec.layout->purges;
    // Waits for at least two further attempts, since `purges` goes on counting when they fail. The
    // second one shows that a failed purge does not end the repetition.
    ASSERT_TRUE(waitUntil([&] { return rec.layout->purges > before + 1; }, 3000));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("⚠️ Periodic collection validation disabled to prevent UI conflicts"), std::string::npos);
    EXPECT_NE(out.find("⚠️ Trash cleanup failed: trash folder unreadable"), std::string::npos) << out;
}

TEST_F(Maintenance, RepairsRunInOrderAfterTheDelay)
{
    MaintenanceTiming timing;
    timing.repairDelay = 80ms;
    AppLifecycleManager lifecycle(rec.services(), timing);
    // Opens the store the repairs work on. This logs "openStore", which is taken out again before
    // the order is compared.
    lifecycle.setupModelContainer();

    lifecycle.scheduleDeferredMaintenance();
    EXPECT_FALSE(rec.log->all().contains(QStringLiteral("crawlRepair")));
    // "legacyInbox" is the last of the four repairs, so once it is logged the whole order can be
    // compared.
    ASSERT_TRUE(waitUntil([&] { return rec.log->all().contains(QStringLiteral("legacyInbox")); }, 2000));
    QStringList repairs = rec.log->all();
    repairs.removeAll(QStringLiteral("openStore"));
    EXPECT_EQ(repairs.join(QLatin1Char(' ')).toStdString(), "crawlRepair migrateSmart membershipRepair legacyInbox");
}

// Two cases: repairs held back by a closed gate run once it opens, and repairs whose manager is
// destroyed while they wait never run.
TEST_F(Maintenance, RepairsWaitForARestoreHoldingTheLibrary)
{
    MaintenanceTiming timing;
    timing.repairDelay = 20ms;
    AppLifecycleManager lifecycle(rec.services(), timing);
    lifecycle.setupModelContainer();

    LibrarySwapGate &gate = LibrarySwapGate::shared();
    gate.close();
    // A failing ASSERT returns from the test at once. The guard then opens the gate, which would
    // otherwise stay closed for every later test in the process.
    auto reopen = qScopeGuard([&gate] { gate.reopen(); });
    lifecycle.scheduleDeferredMaintenance();
    // Started after the repairs' timer with the same delay: it fires after it.
    bool delayPassed = false;
    QTimer::singleShot(timing.repairDelay, [&] { delayPassed = true; });
    ASSERT_TRUE(waitUntil([&] { return delayPassed; }, 2000));
    // Gives work queued by the repairs' timer one more turn, so the check below does not pass
    // merely because it came too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(rec.log->all().contains(QStringLiteral("crawlRepair")));

    // Dismissed first, so that the gate is opened once by hand and not a second time by the guard.
    reopen.dismiss();
    gate.reopen();
    ASSERT_TRUE(waitUntil([&] { return rec.log->all().contains(QStringLiteral("legacyInbox")); }, 2000));

    // A library closed while its repairs wait: they are dropped with it.
    {
        // The scope ends while the repairs of `closing` are still held at the gate, so the manager
        // is destroyed before they could begin.
        AppLifecycleManager closing(rec.services(), timing);
        closing.setupModelContainer();
        gate.close();
        closing.scheduleDeferredMaintenance();
        bool passed = false;
        QTimer::singleShot(timing.repairDelay, [&] { passed = true; });
        ASSERT_TRUE(waitUntil([&] { return passed; }, 2000));
    }
    // The log already holds the repairs of the first manager, so the number of entries is compared
    // and not their mere presence.
    const qsizetype repairsBefore = rec.log->all().count(QStringLiteral("crawlRepair"));
    gate.reopen();
    bool turned = false;
    // A timer of zero fires after a turn of the event loop, which gives anything woken by the
    // reopening its chance to run before the count is read.
    QTimer::singleShot(0, [&] { turned = true; });
    ASSERT_TRUE(waitUntil([&] { return turned; }, 2000));
    EXPECT_EQ(rec.log->all().count(QStringLiteral("crawlRepair")), repairsBefore);
}

// Shows that initialize() itself brings the sweep about, and with the clock from the timing
// instead of the real one.
TEST_F(Maintenance, StartUpSweepsWithTheInjectedClock)
{
    const QString root = LibraryManager::defaultLibraryPath();
    makeFolder(root + QStringLiteral("/.import-staging-old"));
    MaintenanceTiming timing;
    // Two hours ahead, so a folder written a moment ago already counts as an old leftover.
    timing.now = [] { return QDateTime::currentDateTimeUtc().addSecs(2 * 3600); };
    AppLifecycleManager lifecycle(rec.services(), timing);
    lifecycle.setupModelContainer();

    testing::internal::CaptureStdout();
    QCoro::waitFor(lifecycle.initialize());
    // The sweep may still be outstanding when initialize() returns, so its effect is waited for.
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(root + QStringLiteral("/.import-staging-old")); }, 3000));
    testing::internal::GetCapturedStdout();
}

} // namespace
