// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ManagerTestSupport.h"

#include "Pellorin/syncbridge/manager/ActivityThrottle.h"
#include "Pellorin/syncbridge/manager/SyncFolder.h"

#include <QFile>

#include <gtest/gtest.h>

// Tests how a sync folder is accepted or refused, what the manager does with a refused one, and
// how progress reports are thinned out and worded. The first test builds real directories in a
// temporary place and runs a table of candidates through the static check, which yields either the
// root path or an error text. The second starts a whole manager on a folder that lost its root and
// waits for the error to surface. The third drives the throttle with a hand-set clock, so nothing
// there sleeps.
TEST(SyncFolder, OnlyAWritableFolderBesideTheLibraryWithItsRootIsUsed)
{
    TempFolder temp;
    const QString library = temp.filePath(QStringLiteral("Library"));
    QDir().mkpath(library + QStringLiteral("/Archiv"));
    // Creates the folder along with its root, so a case built through this can't be refused merely
    // for lacking one.
    const auto withRoot = [](const QString &folder) {
        QDir().mkpath(folder + QStringLiteral("/pellorin-sync"));
        return folder;
    };
    const QString good = withRoot(temp.filePath(QStringLiteral("Shared")));
    const QString noRoot = temp.filePath(QStringLiteral("EmptyMount"));
    QDir().mkpath(noRoot);
    const QString inside = withRoot(library + QStringLiteral("/Archiv/Sync"));
    const QString holding = temp.path();
    // Gives the library's parent a root too, leaving its position above the library as the reason
    // for refusal.
    withRoot(holding);
    // A link from outside into the library is still inside it.
    const QString linked = temp.filePath(QStringLiteral("LinkedIntoLibrary"));
    QFile::link(inside, linked);
    const QString file = temp.filePath(QStringLiteral("a-file"));
    writeTestFile(file, "x");

    struct Case {
        const char *name;
        QString folder;
        const char *error; // nullptr: usable
    };
    // Building the table also creates a root in the library itself, before the first case runs.
    const std::vector<Case> cases = {
        { "a folder beside the library", good, nullptr },
        { "no folder chosen", QString(), "Choose a sync folder" },
        { "missing", temp.filePath(QStringLiteral("Gone")), "The sync folder is not available" },
        { "an empty mount point (no root)", noRoot, "The sync folder is not available" },
        { "a file", file, "The sync folder is not available" },
        { "a relative path", QStringLiteral("Shared"), "The sync folder is not available" },
        { "inside the library", inside, "must not be inside the library" },
        { "inside the library through a link", linked, "must not be inside the library" },
        { "holding the library", holding, "must not be inside the library" },
        { "the library itself", withRoot(library), "must not be inside the library" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = SyncFolder::usableRoot(c.folder, library);
        if (!c.error) {
            ASSERT_TRUE(root.has_value()) << root.error().toStdString();
            // The returned path is canonical, so the expected one must be as well: the temporary
            // directory may itself be reached through a link.
            EXPECT_EQ(*root, QFileInfo(good).canonicalFilePath() + QStringLiteral("/pellorin-sync"));
            continue;
        }
        ASSERT_FALSE(root.has_value());
        EXPECT_TRUE(root.error().contains(QString::fromUtf8(c.error))) << root.error().toStdString();
        // An empty string is contained in any text, so checking for it would prove nothing.
        if (!c.folder.isEmpty() && c.folder != QStringLiteral("Shared"))
            EXPECT_TRUE(root.error().contains(c.folder)) << "names the folder: " << root.error().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(noRoot + QStringLiteral("/pellorin-sync"))) << "checking never creates the root";
}

TEST(SyncFolder, AnUnusableFolderLeavesSyncOffWithItsReason)
{
    ManagerHarness h;
    // Must come before start, so that the manager finds the folder present but its root gone.
    QDir(h.syncFolder + QStringLiteral("/pellorin-sync")).removeRecursively();
    SyncManager manager(h.services());
    manager.start(h.library, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !manager.lastError().isEmpty(); }));
    EXPECT_TRUE(manager.lastError().startsWith(
        QStringLiteral("The sync folder is not available. Check that it exists and is mounted.")));
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_TRUE(h.engines.empty());
}

TEST(SyncActivity, ReportsAreThrottledExceptIdleAndLabelledFromOne)
{
    qint64 now = 0;
    ActivityThrottle throttle([&] { return now; });
    EXPECT_TRUE(throttle.shouldEmit(false));
    now = 50;
    EXPECT_FALSE(throttle.shouldEmit(false));
    EXPECT_TRUE(throttle.shouldEmit(true)) << "idle always passes";
    // 99 after the idle report at 50. A limit of 100 counted from the report at 0 would let this
    // one through.
    now = 149;
    EXPECT_FALSE(throttle.shouldEmit(false));
    now = 150;
    EXPECT_TRUE(throttle.shouldEmit(false));

    // Positions count from zero and labels from one: 0 of 5 reads as 1, and 4 of 7 as 5.
    EXPECT_EQ(SyncManager::activityLabel(SyncActivity::pushing(0, 5)), QStringLiteral("Uploading 1 of 5…"));
    EXPECT_EQ(SyncManager::activityLabel(SyncActivity::applying(4, 7)), QStringLiteral("Receiving 5 of 7…"));
    // Idle must give a null string; one that is empty but not null would fail here.
    EXPECT_TRUE(SyncManager::activityLabel(SyncActivity::idle()).isNull());
}
