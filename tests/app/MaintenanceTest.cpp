// SPDX-License-Identifier: AGPL-3.0-or-later
// The housekeeping after start-up: staging sweep with a moved clock, trash
// purge and repairs with shortened delays.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppLifecycleManager.h"

#include "platform/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

void makeFolder(const QString &path, const QByteArray &content = "x")
{
    writeTestFile(path + QStringLiteral("/inner/file.bin"), content);
}

TEST(StagingSweep, RemovesOnlyOldStagingEntriesInTheirPlaces)
{
    TempFolder library;
    const QString root = library.path();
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
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Archiv/.import-staging-2/inner/file.bin")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/.sync-incoming-root/inner/file.bin")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Archiv/2026/Site/item-folder/inner/file.bin")));
}

TEST(StagingSweep, NeverFollowsLinks)
{
    TempFolder library, outside;
    const QString root = library.path();
    writeTestFile(outside.filePath(QStringLiteral("keep.txt")), "user data");
    QDir().mkpath(root + QStringLiteral("/Archiv"));
    // A staging "entry" that is a link to a folder elsewhere: the link goes, the folder stays.
    ASSERT_TRUE(QFile::link(outside.path(), root + QStringLiteral("/.import-staging-link")));
    // A link loop inside Archiv does not keep the walk going.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Archiv"), root + QStringLiteral("/Archiv/loop")));

    testing::internal::CaptureStdout();
    const int removed = AppLifecycleManager::sweepStagingLeftovers(root, QDateTime::currentDateTimeUtc().addDays(1), 3600s);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(QFileInfo(root + QStringLiteral("/.import-staging-link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
}

TEST(StagingSweep, AnEntryThatCannotBeRemovedIsNotCounted)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    TempFolder library;
    const QString root = library.path();
    makeFolder(root + QStringLiteral("/Archiv/locked/.sync-incoming-x"));
    QFile::setPermissions(root + QStringLiteral("/Archiv/locked"), QFile::ReadOwner | QFile::ExeOwner);
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(root, QDateTime::currentDateTimeUtc().addDays(1), 3600s), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    QFile::setPermissions(root + QStringLiteral("/Archiv/locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(StagingSweep, LibraryWithoutArchivOrStagingPrintsNothing)
{
    TempFolder library;
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppLifecycleManager::sweepStagingLeftovers(library.path(), QDateTime::currentDateTimeUtc(), 3600s), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

class Maintenance : public ::testing::Test
{
protected:
    void SetUp() override { Settings::shared().remove(QStringLiteral("libraryBookmarkData")); }
    Recording rec;
};

TEST_F(Maintenance, TrashIsPurgedAfterTheFirstDelayThenEveryInterval)
{
    MaintenanceTiming timing;
    timing.firstPurgeDelay = 50ms;
    timing.purgeInterval = 120ms;
    AppLifecycleManager lifecycle(rec.services(), timing);

    testing::internal::CaptureStdout();
    lifecycle.scheduleTrashCleanup();
    EXPECT_EQ(rec.layout->purges, 0);
    ASSERT_TRUE(waitUntil([&] { return rec.layout->purges >= 1; }, 2000));
    // The first purge comes from the delay, before the interval has passed once.
    ASSERT_TRUE(waitUntil([&] { return rec.layout->purges >= 3; }, 3000));
    EXPECT_EQ(rec.layout->purgeDays, 7);

    rec.layout->failPurge = true;
    const int before = rec.layout->purges;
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
    lifecycle.setupModelContainer();

    lifecycle.scheduleDeferredMaintenance();
    EXPECT_FALSE(rec.log->all().contains(QStringLiteral("crawlRepair")));
    ASSERT_TRUE(waitUntil([&] { return rec.log->all().contains(QStringLiteral("legacyInbox")); }, 2000));
    QStringList repairs = rec.log->all();
    repairs.removeAll(QStringLiteral("openStore"));
    EXPECT_EQ(repairs.join(QLatin1Char(' ')).toStdString(), "crawlRepair migrateSmart membershipRepair legacyInbox");
}

TEST_F(Maintenance, StartUpSweepsWithTheInjectedClock)
{
    const QString root = LibraryManager::defaultLibraryPath();
    makeFolder(root + QStringLiteral("/.import-staging-old"));
    MaintenanceTiming timing;
    timing.now = [] { return QDateTime::currentDateTimeUtc().addSecs(2 * 3600); };
    AppLifecycleManager lifecycle(rec.services(), timing);
    lifecycle.setupModelContainer();

    testing::internal::CaptureStdout();
    QCoro::waitFor(lifecycle.initialize());
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(root + QStringLiteral("/.import-staging-old")); }, 3000));
    testing::internal::GetCapturedStdout();
}

} // namespace
