// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Tarvane/transport/SharedFolderChangeMonitor.h"

#include "TarvaneTestPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Checks which file changes in a shared folder make the monitor call back, and how often. The
// first test asks the filter directly with lists of file names. The others start a monitor on a
// temporary folder, write files under the names of this or another device and count the callbacks.
// The counters are atomic so that a callback may arrive on a different thread from the one polling
// them.
const QString me = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
const QString other = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");

// The counter is padded to two digits: 3 gives 0000001765000003-000000-, then the device and
// .json. Keep it between 0 and 99, or the names no longer have equal length.
QString opName(int counter, const QString &device)
{
    return QStringLiteral("00000017650000%1-000000-%2.json").arg(counter, 2, 10, QLatin1Char('0')).arg(device);
}

// The condition is never true, so this always waits the full time.
void pauseFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

} // namespace

// One foreign operation file in a batch is enough for a callback; a batch with only own, hidden or
// staging files gives none.
TEST(ChangeMonitorTest, WhichBatchesCallBack)
{
    // An own file is recognised by how its name ends. A placeholder wraps that name in a leading
    // dot and .icloud, so the wrapping has to be removed before the ending is compared.
    const std::optional<QString> own = QLatin1Char('-') + me + QStringLiteral(".json");
    struct Case {
        const char *name;
        QStringList batch;
        // Without a suffix no file can be told to be our own, so every operation file counts as
        // news.
        std::optional<QString> suffix;
        bool notify;
    };
    const Case cases[] = {
        { "own operation files", { opName(1, me), opName(2, me) }, own, false },
        { "own placeholder", { QLatin1Char('.') + opName(1, me) + QStringLiteral(".icloud") }, own, false },
        { "hidden and staging files",
            { QStringLiteral(".upload-ABC"), QStringLiteral(".staging-DEF"), QStringLiteral(".DS_Store") }, own,
            false },
        { "one foreign among own", { opName(1, me), opName(2, other), opName(3, me) }, own, true },
        { "foreign placeholder", { QLatin1Char('.') + opName(1, other) + QStringLiteral(".icloud") }, own, true },
        { "without a device id", { opName(1, me) }, std::nullopt, true },
        { "empty batch", {}, own, false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(SharedFolderChangeMonitor::shouldNotify(c.batch, c.suffix), c.notify) << c.name;
}

TEST(ChangeMonitorTest, ABurstOfForeignFilesGivesOneCallback)
{
    TempFolder temp;
    const QString ops = temp.filePath(QStringLiteral("syncv1/ops"));
    ASSERT_TRUE(QDir().mkpath(ops));
    writeTestFile(ops + QLatin1Char('/') + opName(0, other), "{}"); // there before the start: no news
    std::atomic<int> calls = 0;
    // No interval is passed, so this test runs with the monitor's default gathering time.
    SharedFolderChangeMonitor monitor(temp.path(), me, [&] { ++calls; });
    monitor.start();

    QElapsedTimer timer;
    timer.start();
    // Thirty files, numbered 10 to 39, must all fall into a single batch.
    for (int i = 10; i < 40; ++i)
        writeTestFile(ops + QLatin1Char('/') + opName(i, other), "{}");
    ASSERT_TRUE(waitUntil([&] { return calls >= 1; }, 30000));
    // The batch opened with the first file, after the timer started.
    EXPECT_GE(timer.elapsed(), 2000) << "changes are gathered before the callback";
    monitor.stop();
    EXPECT_EQ(calls, 1);
}

// Runs through what an upload by this device looks like: a hidden file, its renaming to the final
// name and a later removal. A foreign temporary file and a payload outside the operations folder
// must stay silent as well.
TEST(ChangeMonitorTest, OwnHiddenAndOtherFoldersFilesGiveNone)
{
    TempFolder temp;
    const QString ops = temp.filePath(QStringLiteral("syncv1/ops"));
    ASSERT_TRUE(QDir().mkpath(ops));
    std::atomic<int> calls = 0;
    SharedFolderChangeMonitor monitor(
        temp.path(), me, [&] { ++calls; }, std::chrono::milliseconds(300));
    monitor.start();

    writeTestFile(ops + QLatin1Char('/') + opName(1, me), "{}");
    writeTestFile(ops + QStringLiteral("/.upload-0F8FAD5B"), "{}");
    ASSERT_TRUE(QFile::rename(ops + QStringLiteral("/.upload-0F8FAD5B"), ops + QLatin1Char('/') + opName(2, me)));
    ASSERT_TRUE(QFile::remove(ops + QLatin1Char('/') + opName(1, me)));
    writeTestFile(ops + QStringLiteral("/.syncthing.tmp"), "{}");
    writeTestFile(temp.filePath(QStringLiteral("syncv1/payloads/x.aar")), "zz");
    // More than twice the 300 ms interval, so a batch opened by any of these files would have been
    // reported by now.
    pauseFor(800);
    EXPECT_EQ(calls, 0);
    writeTestFile(ops + QLatin1Char('/') + opName(3, other), "{}");
    EXPECT_TRUE(waitUntil([&] { return calls == 1; }, 30000)) << "the monitor was listening all along";
    monitor.stop();
}

// Begins with an empty shared folder, so the monitor has to notice syncv1 and then ops as they
// appear.
TEST(ChangeMonitorTest, WatchesAnOperationsFolderCreatedAfterTheStart)
{
    TempFolder temp;
    std::atomic<int> calls = 0;
    // Batching is shown above; a short interval keeps this one quick.
    SharedFolderChangeMonitor monitor(
        temp.path(), me, [&] { ++calls; }, std::chrono::milliseconds(300));
    monitor.start();
    // Repeated calls of start() and stop() must do no harm, and a stopped monitor must be able to
    // start again.
    monitor.start();
    EXPECT_TRUE(monitor.isStarted());
    monitor.stop();
    monitor.stop();
    EXPECT_FALSE(monitor.isStarted());
    monitor.start();

    ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("syncv1"))));
    ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("syncv1/ops"))));
    writeTestFile(temp.filePath(QStringLiteral("syncv1/ops/") + opName(1, other)), "{}");
    // A lower bound, because creating the folders and the file may be split over more than one
    // batch.
    ASSERT_TRUE(waitUntil([&] { return calls >= 1; }, 30000));

    // The folder removed and made again (a journal erase, a re-synced folder).
    ASSERT_TRUE(QDir(temp.filePath(QStringLiteral("syncv1"))).removeRecursively());
    ASSERT_TRUE(waitUntil([&] { return calls >= 2; }, 30000)) << "a removed foreign operation is news too";
    // The folder watched before is gone, so this callback arrives only if the monitor picks up the
    // newly made one.
    writeTestFile(temp.filePath(QStringLiteral("syncv1/ops/") + opName(2, other)), "{}");
    EXPECT_TRUE(waitUntil([&] { return calls >= 3; }, 30000));
    monitor.stop();
}
