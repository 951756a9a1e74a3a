// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Tarvane/transport/DirectoryTransport.h"
#include "Tarvane/transport/RemotePath.h"
#include "Tarvane/transport/SharedFolderTransport.h"

#include "TarvaneTestPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Turns "syncv1/ops/a.json" into its three components. Empty parts are dropped, and the text must
// be a valid path because the result is taken without a check.
RemotePath path(const QString &text)
{
    return RemotePath::make(text.split(QLatin1Char('/'), Qt::SkipEmptyParts)).value();
}

// Gives the nine permission bits of a file. A file that cannot be examined gives 0, which fails a
// comparison with 0600.
mode_t modeOf(const QString &file)
{
    struct stat info { };
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Sorted, so the tests do not depend on the order in which a transport lists a folder.
QStringList names(const QList<RemoteEntry> &entries)
{
    QStringList list;
    for (const RemoteEntry &entry : entries)
        list.append(entry.name);
    list.sort();
    return list;
}

// Stands in for a sync tool that keeps some items as placeholders until asked:
// a requested item appears at once as an incomplete file and is complete
// `delay` after the request, on the test's clock.
class FakeCloud : public DownloadStatusProvider {
public:
    explicit FakeCloud(std::shared_ptr<ManualSyncClock> clock)
        : m_clock(std::move(clock))
    {
    }

    // Puts a placeholder on disk and keeps the content in memory: for "ops/c.json" the folder gets
    // "ops/.c.json.icloud" and no "c.json". The content reaches the disk after a request and the
    // delay.
    void keepRemote(const QString &location, const QByteArray &content, std::chrono::milliseconds delay)
    {
        std::lock_guard guard(m_mutex);
        m_pending.insert(location, Pending { content, static_cast<quint64>(delay.count()), std::nullopt });
        const QFileInfo info(location);
        writeTestFile(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".icloud"), "placeholder");
    }

    // Asking is also what delivers: the first call after the delay swaps the placeholder for the
    // whole file. A location that is not pending counts as current, which covers ordinary files
    // and those already delivered.
    bool isDownloadCurrent(const QString &location) const override
    {
        std::lock_guard guard(m_mutex);
        auto it = m_pending.find(location);
        if (it == m_pending.end())
            return true;
        // An item nobody has requested stays incomplete however far the clock moves. Requested at
        // 5000 with a delay of 1000, it is current from 6000 on.
        if (!it->startedAt || m_clock->nowMillis() < *it->startedAt + it->delay)
            return false;
        const QFileInfo info(location);
        QFile::remove(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".icloud"));
        writeTestFile(location, it->content);
        // Forgetting the item makes later calls answer true without writing the file again.
        m_pending.erase(it);
        return true;
    }

    // Counts each call, but just the first one for an item starts its delay, so a transport that
    // repeats its request does not push the delivery back.
    Expected<bool, QString> startDownloading(const QString &location) const override
    {
        std::lock_guard guard(m_mutex);
        ++requests;
        auto it = m_pending.find(location);
        if (it != m_pending.end() && !it->startedAt) {
            it->startedAt = m_clock->nowMillis();
            // One byte of the content, such as "r" for "remote content". A transport that copies
            // as soon as the file exists, without asking whether it is current, returns this stump
            // and fails the test.
            writeTestFile(location, it->content.left(1));
        }
        return true;
    }

    mutable int requests = 0;

private:
    struct Pending {
        QByteArray content;
        quint64 delay;
        // Empty until the download is requested; then the clock's time of the first request.
        std::optional<quint64> startedAt;
    };
    std::shared_ptr<ManualSyncClock> m_clock;
    mutable std::mutex m_mutex;
    // Mutable because the two const calls of the provider interface start and complete downloads.
    mutable QMap<QString, Pending> m_pending;
};

enum class Flavour { directory, cloud };

// The same behaviour table runs over both transports; where they differ on
// purpose (placeholders exist only for the cloud folder) the case says so.
class TransportBehaviour : public ::testing::TestWithParam<Flavour> {
protected:
    // The sync folder is a subfolder of the temporary one, so that local files and the targets of
    // links can lie beside it, outside the transport's root.
    void SetUp() override
    {
        root = temp.filePath(QStringLiteral("sync"));
        ASSERT_TRUE(QDir().mkpath(root));
        transport = make(15.0);
    }

    // Reads `root` at the time of the call, so a test that changes `root` must make a new
    // transport. The timeout, clock and provider matter for the cloud flavour alone.
    std::unique_ptr<SyncTransport> make(double timeoutSeconds)
    {
        if (GetParam() == Flavour::directory)
            return std::make_unique<DirectoryTransport>(root);
        return std::make_unique<SharedFolderTransport>(root, timeoutSeconds, clock, cloud);
    }

    bool isCloud() const { return GetParam() == Flavour::cloud; }
    // `local` names a place beside the sync folder, `remote` one inside it. Both are plain disk
    // paths, so tests can plant and inspect files without going through the transport.
    QString local(const QString &relative) const { return temp.filePath(relative); }
    QString remote(const QString &relative) const { return root + QLatin1Char('/') + relative; }

    TempFolder temp;
    QString root;
    // Must stay above `cloud`: members are initialized in the order of their declaration, and the
    // fake provider is built with this clock. The transport shares it, so waits are measured in
    // the clock's time.
    std::shared_ptr<ManualSyncClock> clock = std::make_shared<ManualSyncClock>();
    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>(clock);
    std::unique_ptr<SyncTransport> transport;
};

} // namespace

// A sync folder that has gone, as with an unmounted disk, must be reported as unavailable by the
// operations. Creating it anew would start an empty journal in the wrong place.
TEST_P(TransportBehaviour, MissingRootIsUnavailableAndNeverRecreated)
{
    writeTestFile(local(QStringLiteral("up.json")), "{}");
    // The first pass has nothing at the root, the second a plain file in its place. Both must give
    // the same error.
    for (const bool rootIsFile : { false, true }) {
        // Also true when there is no folder to remove, which is the case in the second pass.
        ASSERT_TRUE(QDir(root).removeRecursively());
        if (rootIsFile)
            writeTestFile(root, "not a folder");
        const TransportError missing = TransportError::unavailable(QStringLiteral("sync folder missing: ") + root);
        EXPECT_EQ(transport->list(RemotePath()).error(), missing);
        EXPECT_EQ(transport->download(path(QStringLiteral("syncv1/ops/a.json")), local(QStringLiteral("down"))).error(),
            missing);
        EXPECT_EQ(transport->upload(local(QStringLiteral("up.json")), path(QStringLiteral("syncv1/ops/a.json")), true)
                      .error(),
            missing);
        EXPECT_EQ(transport->remove(path(QStringLiteral("syncv1/ops/a.json"))).error(), missing);
        EXPECT_EQ(transport->createDirectory(path(QStringLiteral("syncv1/ops"))).error(), missing);
        // It returns nothing to compare, so the check below that no folder has appeared is what
        // covers it.
        transport->prefetch(path(QStringLiteral("syncv1/ops/a.json")));
        EXPECT_EQ(QFileInfo(root).isDir(), false) << "the sync folder must not be re-created";
        QFile::remove(root);
    }
}

// Staging files, hidden files and malformed placeholder names must not show up as entries, while a
// missing folder and a plain file listed as a folder give different errors.
TEST_P(TransportBehaviour, ListingHidesHiddenAndStagingFiles)
{
    writeTestFile(remote(QStringLiteral("syncv1/ops/a.json")), "12345");
    writeTestFile(remote(QStringLiteral("syncv1/ops/.upload-0F8FAD5B-D9CB-469F-A165-70867728950E")), "x");
    writeTestFile(remote(QStringLiteral("syncv1/ops/.staging-0F8FAD5B-D9CB-469F-A165-70867728950E")), "x");
    writeTestFile(remote(QStringLiteral("syncv1/ops/.DS_Store")), "x");
    // Neither this nor the next name stands for an item. ".icloud" is too short to hold both the
    // leading dot and the suffix, and "..icloud" leaves an empty name between them.
    writeTestFile(remote(QStringLiteral("syncv1/ops/.icloud")), "x");
    writeTestFile(remote(QStringLiteral("syncv1/ops/..icloud")), "x");
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/ops/sub"))));

    auto entries = transport->list(JournalPaths::ops());
    ASSERT_TRUE(entries) << entries.error().message().toStdString();
    EXPECT_EQ(names(*entries), (QStringList { QStringLiteral("a.json"), QStringLiteral("sub") }));
    for (const RemoteEntry &entry : *entries) {
        EXPECT_EQ(entry.isFolder, entry.name == QLatin1String("sub"));
        // The cloud flavour reports neither size nor time, so code that reads entries must cope
        // with both being absent.
        if (isCloud()) {
            EXPECT_FALSE(entry.byteSize);
            EXPECT_FALSE(entry.modifiedAt);
        } else if (!entry.isFolder) {
            EXPECT_EQ(entry.byteSize, 5);
            EXPECT_TRUE(entry.modifiedAt);
        }
    }
    EXPECT_EQ(names(transport->list(RemotePath()).value()), QStringList { QStringLiteral("syncv1") });
    EXPECT_EQ(transport->list(JournalPaths::acks()).error(), TransportError::notFound(QStringLiteral("syncv1/acks")));
    EXPECT_EQ(transport->list(path(QStringLiteral("syncv1/ops/a.json"))).error().kind(), TransportError::Kind::io);
}

// Walks one file through upload, refusal, overwrite, download and removal, checking after each
// refusal that what was there before is unchanged.
TEST_P(TransportBehaviour, ConflictVersusOverwrite)
{
    const RemotePath target = path(QStringLiteral("syncv1/ops/0000000000001000-000007-abc.json"));
    writeTestFile(local(QStringLiteral("first")), "first");
    writeTestFile(local(QStringLiteral("second")), "second");

    ASSERT_TRUE(transport->upload(local(QStringLiteral("first")), target, false));
    EXPECT_EQ(readTestFile(remote(target.description())), "first");
    EXPECT_EQ(modeOf(remote(target.description())), 0600u);
    // The upload created these folders on its way. The mask keeps the group and other bits, which
    // must be clear; the owner's bits are left open.
    EXPECT_EQ(modeOf(remote(QStringLiteral("syncv1"))) & 0077, 0u);
    EXPECT_EQ(modeOf(remote(QStringLiteral("syncv1/ops"))) & 0077, 0u);

    EXPECT_EQ(transport->upload(local(QStringLiteral("second")), target, false).error(),
        TransportError::conflict(target.description()));
    EXPECT_EQ(readTestFile(remote(target.description())), "first");
    ASSERT_TRUE(transport->upload(local(QStringLiteral("second")), target, true));
    EXPECT_EQ(readTestFile(remote(target.description())), "second");
    // Hidden files are counted too, so a temporary copy left by the refused or the overwriting
    // upload would make this more than one.
    EXPECT_EQ(QDir(remote(QStringLiteral("syncv1/ops"))).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary copy is left behind";

    // Longer than the six bytes of "second", so a download that wrote over the old file without
    // cutting it off would leave a visible tail.
    writeTestFile(local(QStringLiteral("down")), "old local content that is longer");
    ASSERT_TRUE(transport->download(target, local(QStringLiteral("down"))));
    EXPECT_EQ(readTestFile(local(QStringLiteral("down"))), "second");
    EXPECT_EQ(
        transport->download(path(QStringLiteral("syncv1/ops/missing.json")), local(QStringLiteral("down"))).error(),
        TransportError::notFound(QStringLiteral("syncv1/ops/missing.json")));
    // The failed download before this must not have emptied or removed the local file.
    EXPECT_EQ(readTestFile(local(QStringLiteral("down"))), "second");

    // Removing what is not there and creating a folder that exists both succeed, so a caller may
    // repeat either step after an interruption.
    EXPECT_TRUE(transport->remove(path(QStringLiteral("syncv1/ops/missing.json"))));
    EXPECT_TRUE(transport->createDirectory(JournalPaths::ops()));
    EXPECT_TRUE(transport->createDirectory(path(QStringLiteral("backup/items"))));
    EXPECT_TRUE(QFileInfo(remote(QStringLiteral("backup/items"))).isDir());
    EXPECT_TRUE(transport->remove(target));
    EXPECT_FALSE(QFile::exists(remote(target.description())));
    // The folder still contains "items", so removal has to work on a folder that is not empty.
    EXPECT_TRUE(transport->remove(path(QStringLiteral("backup"))));
    EXPECT_FALSE(QFile::exists(remote(QStringLiteral("backup"))));
    EXPECT_FALSE(transport->remove(RemotePath())) << "the root itself is never removed";
    EXPECT_TRUE(QFileInfo(root).isDir());
}

// A batch's files are in place at once and flushed together later; what a
// peer put at one of their places meanwhile is passed over, never opened as a
// file of ours (a FIFO would block the flush for ever).
TEST_P(TransportBehaviour, DeferredUploadsArePlacedAtOnceAndFlushedTogether)
{
    const RemotePath archive = path(QStringLiteral("backup/items/a.aar"));
    const RemotePath sidecar = path(QStringLiteral("backup/items/a.meta.json"));
    const RemotePath planted = path(QStringLiteral("backup/items/b.meta.json"));
    writeTestFile(local(QStringLiteral("archive")), "archive");
    writeTestFile(local(QStringLiteral("sidecar")), "sidecar");
    // An older file lies in the sidecar's place, so its upload has to overwrite, while the archive
    // goes to a free name.
    writeTestFile(remote(sidecar.description()), "older");

    PendingFlush pending;
    ASSERT_TRUE(transport->uploadDeferringFlush(local(QStringLiteral("archive")), archive, false, pending));
    ASSERT_TRUE(transport->uploadDeferringFlush(local(QStringLiteral("sidecar")), sidecar, true, pending));
    ASSERT_TRUE(transport->uploadDeferringFlush(local(QStringLiteral("sidecar")), planted, true, pending));
    // The archive's place was taken three lines earlier. A deferred flush does not defer the
    // conflict: it is reported at once.
    EXPECT_EQ(transport->uploadDeferringFlush(local(QStringLiteral("sidecar")), archive, false, pending).error(),
              TransportError::conflict(archive.description()));
    EXPECT_EQ(readTestFile(remote(archive.description())), "archive");
    EXPECT_EQ(readTestFile(remote(sidecar.description())), "sidecar");
    EXPECT_EQ(modeOf(remote(archive.description())), 0600u);
    EXPECT_EQ(pending.files.size(), 3) << "a refused upload owes no flush";
    EXPECT_EQ(names(*transport->list(path(QStringLiteral("backup/items")))),
              (QStringList { QStringLiteral("a.aar"), QStringLiteral("a.meta.json"), QStringLiteral("b.meta.json") }));

    // A private local file may be placed as a second name of itself: it is
    // removed after the upload, and the placed file stays whole and private.
    const RemotePath own = path(QStringLiteral("backup/items/own.aar"));
    writeTestFile(local(QStringLiteral("own")), "own archive");
    // Sets the mode the case depends on, whatever the helper gave the file.
    ASSERT_EQ(::chmod(QFile::encodeName(local(QStringLiteral("own"))).constData(), 0600), 0);
    ASSERT_TRUE(transport->uploadDeferringFlush(local(QStringLiteral("own")), own, true, pending));
    // If the placed file shares its data with the local one, removing the local name must leave
    // the remote one readable.
    ASSERT_TRUE(QFile::remove(local(QStringLiteral("own"))));
    EXPECT_EQ(readTestFile(remote(own.description())), "own archive");
    EXPECT_EQ(modeOf(remote(own.description())), 0600u);
    // Bytes held in memory go straight to their place.
    const RemotePath written = path(QStringLiteral("backup/items/written.json"));
    ASSERT_TRUE(transport->uploadBytesDeferringFlush("in memory", written, false, pending, local(QStringLiteral("scratch"))));
    EXPECT_EQ(readTestFile(remote(written.description())), "in memory");
    EXPECT_EQ(modeOf(remote(written.description())), 0600u);
    // The scratch path is there for the transport to use, but nothing may remain at it after the
    // call.
    EXPECT_FALSE(QFileInfo::exists(local(QStringLiteral("scratch"))));
    EXPECT_EQ(transport->uploadBytesDeferringFlush("again", written, false, pending, local(QStringLiteral("scratch"))).error(),
        TransportError::conflict(written.description()));
    // The three from before, plus "own.aar" and "written.json". The refused second write adds
    // nothing.
    EXPECT_EQ(pending.files.size(), 5);
    EXPECT_EQ(QDir(remote(QStringLiteral("backup/items"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList { QStringLiteral("a.aar"), QStringLiteral("a.meta.json"), QStringLiteral("b.meta.json"),
            QStringLiteral("own.aar"), QStringLiteral("written.json") }))
        << "no staging file is left beside them";

    // Plays the peer: the placed file, still listed as owing a flush, is exchanged for a FIFO. The
    // flush must pass over it, succeed and end with an empty list.
    ASSERT_TRUE(QFile::remove(remote(planted.description())));
    ASSERT_EQ(::mkfifo(QFile::encodeName(remote(planted.description())).constData(), 0600), 0);
    ASSERT_TRUE(transport->flushPending(pending));
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_TRUE(transport->flushPending(pending)) << "nothing owed is nothing to do";
}

// Creating a file without overwrite has to be a single atomic step. With a test for existence
// followed by a write, two racers could both believe they had won.
TEST_P(TransportBehaviour, OnlyOneOfManyRacingUploadsWithoutOverwriteWins)
{
    const RemotePath target = path(QStringLiteral("syncv1/epoch.json"));
    constexpr int racers = 8;
    for (int i = 0; i < racers; ++i)
        writeTestFile(local(QStringLiteral("epoch-%1").arg(i)), QByteArray::number(i));
    // Changed from several threads at once. Errors of another kind are counted in neither, so such
    // an error makes the sums below fall short of one win and seven conflicts.
    std::atomic<int> wins = 0;
    std::atomic<int> conflicts = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < racers; ++i) {
        threads.emplace_back([&, i] {
            auto result = transport->upload(local(QStringLiteral("epoch-%1").arg(i)), target, false);
            if (result)
                ++wins;
            else if (result.error().kind() == TransportError::Kind::conflict)
                ++conflicts;
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(conflicts, racers - 1);
    // The losers must clean up after themselves as well: hidden files count here, and just the
    // winner's file may be left.
    EXPECT_EQ(QDir(remote(QStringLiteral("syncv1"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// "a.json" exists as a placeholder only, "b.json" as a real file with a stale placeholder beside
// it. The cloud flavour must see two items; the plain folder sees one.
TEST_P(TransportBehaviour, PlaceholdersWithAFakeProvider)
{
    const RemotePath item = path(QStringLiteral("syncv1/ops/a.json"));
    // Runs for both flavours, but the plain folder's transport is not given the provider, so there
    // the item stays a hidden file.
    cloud->keepRemote(remote(item.description()), "remote content", std::chrono::milliseconds(1000));
    writeTestFile(remote(QStringLiteral("syncv1/ops/b.json")), "here");
    writeTestFile(remote(QStringLiteral("syncv1/ops/.b.json.icloud")), "stale placeholder");
    writeTestFile(local(QStringLiteral("mine")), "mine");

    const QStringList listed = names(transport->list(JournalPaths::ops()).value());
    if (isCloud()) {
        EXPECT_EQ(listed, (QStringList { QStringLiteral("a.json"), QStringLiteral("b.json") }));
        // No file named "a.json" is on disk yet, but its placeholder already holds the name, so an
        // upload without overwrite must be refused.
        EXPECT_EQ(transport->upload(local(QStringLiteral("mine")), item, false).error(),
            TransportError::conflict(item.description()));

        const quint64 before = clock->nowMillis();
        EXPECT_EQ(transport->downloadBytes(item, 1 << 20, local(QStringLiteral("down"))).value_or("?"), "remote content");
        // The wait must cover the item's delay of 1000 ms. The upper bound leaves 300 ms for the
        // steps in which the transport looks again.
        EXPECT_GE(clock->nowMillis() - before, 1000u);
        EXPECT_LE(clock->nowMillis() - before, 1300u);
        // The item was delivered by the call above, so this reads the file that is now in place.
        ASSERT_TRUE(transport->download(item, local(QStringLiteral("down"))));
        EXPECT_EQ(readTestFile(local(QStringLiteral("down"))), "remote content");

        // An item that is here and current is copied at once, without a request.
        const int requests = cloud->requests;
        const quint64 now = clock->nowMillis();
        ASSERT_TRUE(transport->download(path(QStringLiteral("syncv1/ops/b.json")), local(QStringLiteral("down"))));
        EXPECT_EQ(cloud->requests, requests);
        EXPECT_EQ(clock->nowMillis(), now);

        // The item is not downloaded before its removal, so what has to go is the placeholder;
        // otherwise the item would show up again in the next listing.
        cloud->keepRemote(remote(QStringLiteral("syncv1/ops/c.json")), "c", std::chrono::milliseconds(1));
        EXPECT_TRUE(transport->remove(path(QStringLiteral("syncv1/ops/c.json"))));
        EXPECT_FALSE(QFile::exists(remote(QStringLiteral("syncv1/ops/.c.json.icloud"))));
    } else {
        // An ordinary folder knows no placeholders: they are hidden files.
        EXPECT_EQ(listed, QStringList { QStringLiteral("b.json") });
        EXPECT_EQ(transport->download(item, local(QStringLiteral("down"))).error(),
            TransportError::notFound(item.description()));
        EXPECT_EQ(transport->downloadBytes(item, 1 << 20, local(QStringLiteral("down"))).error(),
            TransportError::notFound(item.description()));
        // The hidden placeholder does not occupy the name here, so the upload finds a free place.
        EXPECT_TRUE(transport->upload(local(QStringLiteral("mine")), item, false));
    }
}

// The item needs an hour, far more than the transport's 15 seconds, so the wait can end just by
// timeout or by cancellation. The time passes on the manual clock, and the test does not really
// wait.
TEST_P(TransportBehaviour, DownloadWaitTimesOutOrIsCancelled)
{
    const RemotePath item = path(QStringLiteral("syncv1/ops/slow.json"));
    cloud->keepRemote(remote(item.description()), "late", std::chrono::hours(1));
    if (!isCloud()) {
        EXPECT_EQ(transport->download(item, local(QStringLiteral("down"))).error(),
            TransportError::notFound(item.description()));
        return;
    }
    const quint64 start = clock->nowMillis();
    EXPECT_EQ(transport->download(item, local(QStringLiteral("down"))).error(),
        TransportError::unavailable(QStringLiteral("Shared folder download timed out: syncv1/ops/slow.json")));
    EXPECT_GE(clock->nowMillis() - start, 15000u);
    // The wait may run over the 15,000 ms by less than 600 ms.
    EXPECT_LT(clock->nowMillis() - start, 15600u);
    // By now the provider has put its one-byte stump into the sync folder. It must not have been
    // copied to the local path.
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("down"))));

    const quint64 again = clock->nowMillis();
    EXPECT_EQ(make(0)->download(item, local(QStringLiteral("down"))).error().kind(), TransportError::Kind::unavailable);
    EXPECT_EQ(clock->nowMillis(), again) << "a zero timeout makes only the final test";

    // The stop is requested before the call, so the download must report the cancellation and not
    // the timeout it would otherwise run into.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(transport->download(item, local(QStringLiteral("down")), stop.get_token()).error().kind(),
        TransportError::Kind::cancelled);
}

// Others can write to the shared folder, so links and FIFOs in it must not lead the transport to
// read, change or delete something outside. The file "secret" beside the root is the witness for
// that.
TEST_P(TransportBehaviour, LinksAndSpecialFilesPlantedByAPeerAreNeverFollowed)
{
    const QString outside = temp.filePath(QStringLiteral("outside"));
    writeTestFile(outside + QStringLiteral("/secret"), "private");
    writeTestFile(remote(QStringLiteral("syncv1/ops/good.json")), "good");
    const auto link = [&](const QString &target, const QString &relative) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(remote(relative)).constData()), 0);
    };
    link(outside + QStringLiteral("/secret"), QStringLiteral("syncv1/ops/link.json"));
    // This device yields bytes without end, so a transport that opened it as a file would not come
    // to the end of its copy.
    link(QStringLiteral("/dev/zero"), QStringLiteral("syncv1/ops/zero.json"));
    link(outside, QStringLiteral("syncv1/ops/folderlink"));
    link(outside, QStringLiteral("syncv1/linked"));
    // Has the form of a placeholder for "hidden.json", so the link test has to come before the
    // placeholder is turned into an item name.
    link(outside + QStringLiteral("/secret"), QStringLiteral("syncv1/ops/.hidden.json.icloud"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(remote(QStringLiteral("syncv1/ops/fifo.json"))).constData(), 0600), 0);

    // The notes about skipped links go to standard output. Both listings fall within one capture,
    // so a note repeated by the second would be counted twice.
    testing::internal::CaptureStdout();
    // The FIFO is listed by name, unlike the links; it is refused later, when something tries to
    // download it.
    EXPECT_EQ(names(transport->list(JournalPaths::ops()).value()),
        (QStringList { QStringLiteral("fifo.json"), QStringLiteral("good.json") }));
    (void)transport->list(JournalPaths::ops());
    const QString skipped = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Each passed-over link is told once, however often the folder is listed.
    for (const char *name : { "link.json", "zero.json", "folderlink", ".hidden.json.icloud" })
        EXPECT_EQ(skipped.count(QStringLiteral("/syncv1/ops/") + QLatin1String(name) + QStringLiteral(" (a symbolic link)")), 1)
            << name << "\n" << skipped.toStdString();

    const QString down = local(QStringLiteral("down"));
    for (const char *name : { "link.json", "zero.json", "fifo.json", "folderlink" }) {
        auto result = transport->download(path(QStringLiteral("syncv1/ops/") + QLatin1String(name)), down);
        ASSERT_FALSE(result) << name;
        EXPECT_EQ(result.error().kind(), TransportError::Kind::io) << name;
        // A refusal must come before the local file is created. The path stays free through the
        // loop, so a file left by one name would be noticed at once.
        EXPECT_FALSE(QFileInfo::exists(down)) << name;
        auto bytes = transport->downloadBytes(path(QStringLiteral("syncv1/ops/") + QLatin1String(name)), 1 << 20, down);
        ASSERT_FALSE(bytes) << name;
        EXPECT_EQ(bytes.error().kind(), TransportError::Kind::io) << name;
        EXPECT_FALSE(QFileInfo::exists(down)) << name;
    }
    ASSERT_TRUE(transport->download(path(QStringLiteral("syncv1/ops/good.json")), down));
    EXPECT_EQ(readTestFile(down), "good");
    // The limit is inclusive: the four bytes of "good" pass with 4 and fail with 3.
    EXPECT_EQ(transport->downloadBytes(path(QStringLiteral("syncv1/ops/good.json")), 4, down).value_or("?"), "good");
    EXPECT_EQ(transport->downloadBytes(path(QStringLiteral("syncv1/ops/good.json")), 3, down).error().kind(),
        TransportError::Kind::io)
        << "one byte more than asked for";

    // Nothing walks through a linked folder, whatever the operation.
    writeTestFile(local(QStringLiteral("up")), "uploaded");
    // The file really exists behind the link. A transport that followed it would succeed, so the
    // expected error shows that the walk stopped at the link itself.
    const RemotePath through = path(QStringLiteral("syncv1/linked/secret"));
    EXPECT_EQ(transport->list(path(QStringLiteral("syncv1/linked"))).error().kind(), TransportError::Kind::io);
    EXPECT_EQ(transport->download(through, down).error().kind(), TransportError::Kind::io);
    EXPECT_EQ(transport->upload(local(QStringLiteral("up")), through, true).error().kind(), TransportError::Kind::io);
    // Here the upload would first have to create "sub", which must not happen behind the link
    // either.
    EXPECT_EQ(transport->upload(local(QStringLiteral("up")), path(QStringLiteral("syncv1/linked/sub/new")), true)
                  .error()
                  .kind(),
        TransportError::Kind::io);
    EXPECT_EQ(
        transport->createDirectory(path(QStringLiteral("syncv1/linked/sub"))).error().kind(), TransportError::Kind::io);
    EXPECT_EQ(transport->remove(through).error().kind(), TransportError::Kind::io);
    transport->prefetch(through);
    // Neither "sub" nor an uploaded file may have appeared outside, and the witness must still be
    // there.
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("secret") });
    EXPECT_EQ(readTestFile(outside + QStringLiteral("/secret")), "private");

    // An upload over a link replaces the link; removing one removes the link.
    ASSERT_TRUE(transport->upload(local(QStringLiteral("up")), path(QStringLiteral("syncv1/ops/link.json")), true));
    EXPECT_FALSE(QFileInfo(remote(QStringLiteral("syncv1/ops/link.json"))).isSymLink());
    EXPECT_EQ(readTestFile(remote(QStringLiteral("syncv1/ops/link.json"))), "uploaded");
    EXPECT_TRUE(transport->remove(path(QStringLiteral("syncv1/ops/folderlink"))));
    EXPECT_TRUE(transport->remove(path(QStringLiteral("syncv1/ops/zero.json"))));
    EXPECT_FALSE(QFileInfo(remote(QStringLiteral("syncv1/ops/folderlink"))).isSymLink());
    // The tree still contains the link "linked" and the FIFO. The removal has to delete such
    // entries themselves and not descend into the folder the link points to.
    EXPECT_TRUE(transport->remove(path(QStringLiteral("syncv1"))));
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("syncv1"))));
    EXPECT_EQ(readTestFile(outside + QStringLiteral("/secret")), "private");
}

// The ban on links applies below the root. The root is the user's own choice and may be a link, so
// the ordinary operations must work through it.
TEST_P(TransportBehaviour, TheRootItselfMayBeALink)
{
    const QString linkedRoot = temp.filePath(QStringLiteral("linked-root"));
    ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(linkedRoot).constData()), 0);
    // Has to change before the transport is made, since `make` takes the path from this member.
    root = linkedRoot;
    transport = make(15.0);
    writeTestFile(local(QStringLiteral("up")), "x");
    ASSERT_TRUE(transport->createDirectory(JournalPaths::ops()));
    ASSERT_TRUE(transport->upload(local(QStringLiteral("up")), path(QStringLiteral("syncv1/ops/a.json")), false));
    EXPECT_EQ(names(transport->list(JournalPaths::ops()).value()), QStringList { QStringLiteral("a.json") });
    EXPECT_EQ(names(transport->list(RemotePath()).value()), QStringList { QStringLiteral("syncv1") });
    ASSERT_TRUE(transport->download(path(QStringLiteral("syncv1/ops/a.json")), local(QStringLiteral("down"))));
    EXPECT_EQ(readTestFile(local(QStringLiteral("down"))), "x");
}

// The function names the variants, so a failure reads ".../DirectoryTransport" instead of a bare
// index. The test framework accepts letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(
    BothTransports, TransportBehaviour, ::testing::Values(Flavour::directory, Flavour::cloud), [](const auto &info) {
        return std::string(info.param == Flavour::directory ? "DirectoryTransport" : "SharedFolderTransport");
    });

// The constructors get a path that need not exist, so capabilities can be asked without touching a
// folder. An error's message is its kind, followed by the quoted detail if it has one.
TEST(TransportTest, Capabilities)
{
    EXPECT_EQ(
        DirectoryTransport(QStringLiteral("/x")).capabilities(), TransportCapabilities { .supportsRangeGET = true });
    EXPECT_EQ(SharedFolderTransport(QStringLiteral("/x"), 15).capabilities(), TransportCapabilities {});
    EXPECT_EQ(
        TransportError::notFound(QStringLiteral("syncv1/ops")).message(), QStringLiteral("notFound(\"syncv1/ops\")"));
    EXPECT_EQ(TransportError(TransportError::Kind::quotaExceeded).message(), QStringLiteral("quotaExceeded"));
}

TEST(RemotePathTest, ValidationRules)
{
    using Kind = RemotePath::ValidationError::Kind;
    const QString allowed128 = QString(128, QLatin1Char('a'));
    const QString c127 = QString(127, QLatin1Char('b'));
    struct Case {
        const char *name;
        QStringList components;
        // Empty for components that must be accepted; otherwise the exact error, including the
        // offending text.
        std::optional<RemotePath::ValidationError> error;
    };
    // The length counts the slashes: three times 127 and two slashes make 383, which is refused,
    // while 127, 127, 124 and two slashes make 380, which passes. Components are judged in order,
    // so the empty one is reported and not the "BAD" after it.
    const Case cases[] = {
        { "root", {}, std::nullopt },
        { "journal file",
            { QStringLiteral("syncv1"), QStringLiteral("ops"), QStringLiteral("0000000000001000-000007-abc.json") },
            std::nullopt },
        { "128 characters", { allowed128 }, std::nullopt },
        { "129 characters", { allowed128 + QLatin1Char('a') },
            RemotePath::ValidationError(Kind::invalidCharacters, allowed128 + QLatin1Char('a')) },
        { "upper case", { QStringLiteral("Ops") },
            RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral("Ops")) },
        { "space", { QStringLiteral("a b") },
            RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral("a b")) },
        { "leading dot", { QStringLiteral(".hidden") },
            RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral(".hidden")) },
        { "leading dash", { QStringLiteral("-x") },
            RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral("-x")) },
        { "leading underscore", { QStringLiteral("_x") },
            RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral("_x")) },
        { "dot dot", { QStringLiteral("..") },
            RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral("..")) },
        { "slash inside", { QStringLiteral("a/b") },
            RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral("a/b")) },
        { "empty before bad", { QStringLiteral("ok"), QString(), QStringLiteral("BAD") },
            RemotePath::ValidationError(Kind::emptyComponent) },
        { "383 characters", { c127, c127, c127 }, RemotePath::ValidationError(Kind::pathTooLong) },
        { "380 characters", { c127, c127, QString(124, QLatin1Char('c')) }, std::nullopt },
    };
    for (const Case &c : cases) {
        auto made = RemotePath::make(c.components);
        if (c.error) {
            ASSERT_FALSE(made) << c.name;
            EXPECT_EQ(made.error(), *c.error) << c.name;
        } else {
            ASSERT_TRUE(made) << c.name;
            // A valid path keeps its components as given; nothing is trimmed or changed to lower
            // case.
            EXPECT_EQ(made->components(), c.components) << c.name;
        }
    }
    EXPECT_EQ(RemotePath().description(), QString());
    EXPECT_EQ(JournalPaths::ops().description(), QStringLiteral("syncv1/ops"));
    EXPECT_EQ(RemotePath::ValidationError(Kind::invalidCharacters, QStringLiteral("A")).message(),
        QStringLiteral("invalidCharacters(\"A\")"));
}

// Paths are values: appending gives a new one, or an error for an invalid component, and leaves
// the original as it was. `safeComponent` turns free text into a component that passes validation.
TEST(RemotePathTest, AppendingParentAndEscaping)
{
    const RemotePath ops = JournalPaths::ops();
    EXPECT_FALSE(ops.appending(QStringLiteral("Bad")));
    EXPECT_EQ(ops.description(), QStringLiteral("syncv1/ops"));
    EXPECT_EQ(ops.appending(QStringLiteral("a.json"))->description(), QStringLiteral("syncv1/ops/a.json"));
    EXPECT_EQ(ops.parent(), RemotePath::make({ QStringLiteral("syncv1") }).value());
    // The parent of a path with one component is empty; it is not the root path.
    EXPECT_FALSE(ops.parent()->parent());
    EXPECT_FALSE(RemotePath().parent());
    // Equal paths must hash alike, or one built separately would not be found as a key in a hash
    // table.
    EXPECT_EQ(qHash(ops), qHash(JournalPaths::ops()));

    struct Case {
        QString text;
        QString escaped;
    };
    // A capital becomes "_u" and its small letter, other unsuitable bytes "_x" and two hex digits:
    // "Hello" gives "_uhello", a space "_x20". "Ä" is two bytes in UTF-8 and gives "_xc3_x84". An
    // "e" goes in front where the result would start with a dot or underscore, which validation
    // refuses.
    const Case cases[] = {
        { QStringLiteral("Hello World"), QStringLiteral("e_uhello_x20_uworld") },
        { QStringLiteral("plain-name_1.txt"), QStringLiteral("plain-name_1.txt") },
        { QStringLiteral(".hidden"), QStringLiteral("e.hidden") },
        { QString(), QStringLiteral("empty") },
        { QStringLiteral("\u00c4B"), QStringLiteral("e_xc3_x84_ub") },
        { QStringLiteral("../etc"), QStringLiteral("e.._x2fetc") },
        { QString(40, QLatin1Char('A')), QStringLiteral("e") + QStringLiteral("_ua").repeated(21) },
    };
    for (const Case &c : cases) {
        const QString escaped = RemotePath::safeComponent(c.text);
        EXPECT_EQ(escaped, c.escaped.left(64)) << c.text.toStdString();
        // The escaped text must itself be a valid component, which is the point of the function.
        EXPECT_TRUE(RemotePath::make({ escaped })) << c.text.toStdString();
    }
    // Uncut, forty capitals would give 1 + 40 * 3 = 121 characters. The limit of 64 leaves the "e"
    // and 21 whole groups of three.
    EXPECT_EQ(RemotePath::safeComponent(QString(40, QLatin1Char('A'))).size(), 64);
}
