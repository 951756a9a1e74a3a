// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EngineTestSupport.h"

#include "Tarvane/packaging/CanonicalTiebreak.h"

#include <QFileInfo>

#include <atomic>
#include <thread>
#include <vector>

using namespace EngineTest;
using Kind = SyncOp::Kind;
using Op = TransportCall::Op;

// Drives a SyncEngine against a transport that logs its calls and can be told to fail, and checks
// how queued operations reach the syncv1 journal folder. SetUp writes the epoch before it builds
// the engine, because a push downloads that epoch. Tests queue entries with record(), run push()
// or compactOutbox(), then compare three views of the result: the transport's call log, the
// journal files, and the state both on disk and in the engine's snapshot. Activity reports collect
// in a list under a mutex, and takeReports() empties it, so consecutive checks do not see each
// other's reports.
class EnginePushTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        writeEpoch();
        start();
    }

    // A fresh engine on the same folders, with the fixture's tuning.
    void start()
    {
        // The old engine is destroyed before its successor is built. Assigning directly would have
        // two engines alive on the same folders for a moment.
        engine.reset();
        engine = makeEngine();
        engine->setActivityHandler([this](const SyncActivity &activity) {
            std::lock_guard guard(reportsMutex);
            reports.append(activity);
        });
    }

    // Queues one operation and returns its file name in the journal. A failed record marks the
    // test as failed but lets it run on with an empty name. The tests pass force where they queue
    // a subject again with metadata it has already had.
    QString record(Kind kind, const QString &subject, qint64 second, const QByteArray &meta,
        const std::optional<QString> &payload = std::nullopt, bool force = false)
    {
        auto result = engine->record(kind, subject, at(second), meta, payload, force);
        EXPECT_TRUE(result) << result.error().message().toStdString();
        return result ? result->opName : QString();
    }

    // Lists the file names in one journal folder, sorted so that comparisons do not depend on
    // directory order. A folder that does not exist gives an empty list.
    QStringList journal(const QString &folder) const
    {
        QStringList names = QDir(remote(QStringLiteral("syncv1/") + folder)).entryList(QDir::Files);
        names.sort();
        return names;
    }

    QList<SyncActivity> takeReports()
    {
        std::lock_guard guard(reportsMutex);
        return std::exchange(reports, {});
    }

    std::unique_ptr<SyncEngine> engine;
    std::mutex reportsMutex;
    QList<SyncActivity> reports;
};

TEST_F(EnginePushTest, AnEmptyOutboxOnlyPreparesTheJournal)
{
    ASSERT_TRUE(engine->push());
    EXPECT_EQ(transport->paths(Op::createDirectory),
        (QStringList { QStringLiteral("syncv1/ops"), QStringLiteral("syncv1/payloads"), QStringLiteral("syncv1/acks"),
            QStringLiteral("syncv1/devices") }));
    EXPECT_EQ(transport->paths(Op::download), QStringList { QStringLiteral("syncv1/epoch.json") });
    EXPECT_TRUE(transport->paths(Op::upload).isEmpty());
    EXPECT_TRUE(takeReports().isEmpty());
    // Adopting the epoch is itself a change of state, so the state file is written even though no
    // operation was published.
    EXPECT_EQ(stateOnDisk()->journalEpochID, QStringLiteral("epoch-one"))
        << "saved by adopting the epoch, nothing else";
    EXPECT_TRUE(stateOnDisk()->appliedOpNames.isEmpty());

    transport->forget();
    ASSERT_TRUE(engine->push());
    EXPECT_TRUE(transport->calls().isEmpty()) << "folders made once, epoch checked once per interval";
}

TEST_F(EnginePushTest, OperationsAndPayloadsArePublishedInOrder)
{
    const QString plain = record(Kind::collectionUpsert, QStringLiteral("collection:A"), 1, "{\"name\":\"A\"}");
    const QString folder = itemFolder(QStringLiteral("item"));
    const QString item = record(Kind::itemUpsert, QStringLiteral("item"), 2, "{\"title\":\"T\"}", folder);
    // Taken before the push, because a successful push empties the outbox and the encoded bytes
    // and payload reference are needed for the comparisons below.
    const SyncState before = engine->stateSnapshot();
    const SyncOp itemOp = before.outbox.at(1).op;
    const QString payloadName = itemOp.payloadRef->path.section(QLatin1Char('/'), -1);

    ASSERT_TRUE(engine->push());

    // Two entries make three uploads: the collection has no payload, while the item sends its
    // archive first. With that order, an operation file in the journal does not point to an
    // archive that has yet to arrive.
    EXPECT_EQ(transport->paths(Op::upload),
        (QStringList { QStringLiteral("syncv1/ops/") + plain, QStringLiteral("syncv1/payloads/") + payloadName,
            QStringLiteral("syncv1/ops/") + item }));
    // Progress counts entries, not uploads, and is reported before each entry starts. Two entries
    // therefore give 0 of 2 and 1 of 2, and the end shows as idle, not as 2 of 2.
    EXPECT_EQ(takeReports(),
        (QList<SyncActivity> { SyncActivity::pushing(0, 2), SyncActivity::pushing(1, 2), SyncActivity::idle() }));
    EXPECT_EQ(readTestFile(remote(QStringLiteral("syncv1/ops/") + item)), itemOp.encoded());
    EXPECT_EQ(readTestFile(remote(QStringLiteral("syncv1/ops/") + plain)), before.outbox.at(0).op.encoded());
    EXPECT_EQ(SHA256Digest::of(readTestFile(remote(QStringLiteral("syncv1/payloads/") + payloadName))),
        itemOp.payloadRef->contentHash);
    EXPECT_TRUE(stagingNames().isEmpty()) << "neither temporary op files nor published archives stay";

    const SyncState after = *stateOnDisk();
    EXPECT_TRUE(after.outbox.isEmpty());
    EXPECT_EQ(after.appliedOpNames, (QSet<QString> { plain, item }));
    EXPECT_EQ(after.lastSyncedMetaHash.value(QStringLiteral("item")), SHA256Digest::of("{\"title\":\"T\"}"));
    EXPECT_EQ(after.lastSyncedMetaOpName.value(QStringLiteral("item")), item);
    EXPECT_EQ(after.lastSyncedContentHash.value(QStringLiteral("item")), itemOp.payloadRef->contentHash);
    EXPECT_EQ(after.lastSyncedContentOpName.value(QStringLiteral("item")), item);
    // Content marks are set only by operations that carry a payload, and the collection was
    // recorded without one.
    EXPECT_FALSE(after.lastSyncedContentHash.contains(QStringLiteral("collection:A")));
    EXPECT_EQ(before.outbox.size(), 2) << "a snapshot keeps what it saw";
}

TEST_F(EnginePushTest, AFailedArchiveUploadKeepsItsOperationBack)
{
    const QString folder = itemFolder(QStringLiteral("item"));
    const QString item = record(Kind::itemUpsert, QStringLiteral("item"), 2, "m", folder);
    // The item is the only entry, so upload 1 is its archive and upload 2 would have been its
    // operation file.
    transport->failNth(Op::upload, 1, TransportError(TransportError::Kind::quotaExceeded));
    auto pushed = engine->push();
    ASSERT_FALSE(pushed);
    EXPECT_EQ(pushed.error().transportError(), TransportError(TransportError::Kind::quotaExceeded));
    EXPECT_EQ(transport->paths(Op::upload).size(), 1) << "no operation file without its archive";
    EXPECT_TRUE(journal(QStringLiteral("ops")).isEmpty());
    EXPECT_EQ(engine->stateSnapshot().outbox.size(), 1);
    // Idle is reported after a failure too, so a listener is not left showing a push in progress.
    EXPECT_EQ(takeReports().last(), SyncActivity::idle());

    transport->rule = nullptr;
    ASSERT_TRUE(engine->push());
    EXPECT_EQ(journal(QStringLiteral("ops")), QStringList { item });
}

TEST_F(EnginePushTest, AFailureHalfWayCommitsWhatWasPublished)
{
    // SetUp has already built an engine with the default tuning, so the new value needs a fresh
    // one.
    tuning.publishedPerFlush = 25;
    start();
    QStringList names;
    for (int i = 1; i <= 60; ++i)
        names.append(record(Kind::folderUpsert, QStringLiteral("folder:%1").arg(i), i, QByteArray::number(i)));
    // What the state file holds when each upload starts shows when it was saved.
    QList<qsizetype> savedOutboxAtUpload;
    transport->before = [&](const TransportCall &call, int) {
        if (call.op == Op::upload)
            savedOutboxAtUpload.append(stateOnDisk()->outbox.size());
    };
    // These entries have no payload, so the nth upload is the nth entry. Upload 30 is the fifth of
    // the second run of 25, which puts the failure between two regular saves.
    transport->failNth(Op::upload, 30, TransportError::unavailable(QStringLiteral("offline")));

    auto pushed = engine->push();
    ASSERT_FALSE(pushed);
    EXPECT_EQ(pushed.error().transportError(), TransportError::unavailable(QStringLiteral("offline")));
    EXPECT_EQ(savedOutboxAtUpload.at(24), 60) << "nothing saved during the first 25";
    // Index 25 is the 26th upload, the first after a full run: 60 - 25 = 35 entries are left on
    // disk. The value stays at 35 up to the failing upload at index 29.
    EXPECT_EQ(savedOutboxAtUpload.at(25), 35) << "saved after the 25th";
    EXPECT_EQ(savedOutboxAtUpload.at(29), 35);

    const SyncState saved = *stateOnDisk();
    // The failure does not throw away the unfinished run. Entries 26 to 29 are committed as well,
    // so 60 - 29 = 31 remain and the retry starts at the failed entry.
    ASSERT_EQ(saved.outbox.size(), 31) << "the 30th and every later entry stay, in order";
    EXPECT_EQ(saved.outbox.first().op.fileName(), names.at(29));
    EXPECT_EQ(saved.outbox.last().op.fileName(), names.at(59));
    EXPECT_EQ(saved.appliedOpNames.size(), 29);
    EXPECT_EQ(engine->stateSnapshot().outbox, saved.outbox);
    const QList<SyncActivity> seen = takeReports();
    // Thirty progress reports, from 0 to 29 of 60, and one idle. The last progress report comes
    // before the upload that fails.
    EXPECT_EQ(seen.size(), 31);
    EXPECT_EQ(seen.at(29), SyncActivity::pushing(29, 60));
    EXPECT_EQ(seen.last(), SyncActivity::idle());

    transport->rule = nullptr;
    savedOutboxAtUpload.clear();
    ASSERT_TRUE(engine->push());
    EXPECT_EQ(journal(QStringLiteral("ops")).size(), 60);
    // The retry begins with 31 entries, so its 26th upload finds 31 - 25 = 6 in the saved outbox.
    EXPECT_EQ(savedOutboxAtUpload.at(25), 6) << "saved again after the next 25";
    EXPECT_TRUE(stateOnDisk()->outbox.isEmpty());
}

TEST_F(EnginePushTest, NothingLeavesTheOutboxBeforeItsFilesAreFlushed)
{
    // Six entries with a run length of four make one full run and a closing run of two, each with
    // its own flush.
    tuning.publishedPerFlush = 4;
    start();
    const QString folder = itemFolder(QStringLiteral("item"));
    QStringList names;
    for (int i = 1; i <= 6; ++i)
        names.append(record(Kind::itemUpsert, QStringLiteral("item-%1").arg(i), i, QByteArray::number(i), folder));
    // Each flush covers the archives and operation files of its run, and
    // comes before the state that lets the entries go is saved.
    QList<qsizetype> savedOutboxAtFlush;
    transport->before = [&](const TransportCall &call, int) {
        if (call.op == Op::flush)
            savedOutboxAtFlush.append(stateOnDisk()->outbox.size());
    };
    transport->failNth(Op::flush, 2, TransportError::io(QStringLiteral("disk full")));

    auto pushed = engine->push();
    ASSERT_FALSE(pushed);
    EXPECT_EQ(pushed.error().transportError(), TransportError::io(QStringLiteral("disk full")));
    // The first flush still finds all 6 entries saved. Its success lets 4 go, so the second finds
    // 2, and as that one fails those 2 must stay.
    EXPECT_EQ(savedOutboxAtFlush, (QList<qsizetype> { 6, 2 }));
    // Both runs were uploaded in full, 6 entries with 2 files each. A finished upload alone is
    // thus not enough to release an entry; the flush has to succeed as well.
    EXPECT_EQ(transport->count(Op::upload), 12) << "an archive and an operation file each";
    const SyncState saved = *stateOnDisk();
    ASSERT_EQ(saved.outbox.size(), 2) << "the run whose flush failed stays queued";
    EXPECT_EQ(saved.outbox.first().op.fileName(), names.at(4));
    EXPECT_EQ(engine->stateSnapshot().outbox, saved.outbox);

    transport->rule = nullptr;
    ASSERT_TRUE(engine->push());
    // The two entries left over keep their file names, so publishing them after the failure leaves
    // six files and not eight.
    EXPECT_EQ(journal(QStringLiteral("ops")).size(), 6);
    EXPECT_EQ(journal(QStringLiteral("payloads")).size(), 6);
    EXPECT_TRUE(stateOnDisk()->outbox.isEmpty());
}

TEST_F(EnginePushTest, CompactionDropsOnlyRepeatsOfTheLastKeptEntryOfASubject)
{
    const QString folder = itemFolder(QStringLiteral("item"));
    const QString s = QStringLiteral("s");
    const QString first = record(Kind::itemUpsert, s, 1, "same", folder);
    // The date is not part of what makes a repeat: these entries differ from the first only in
    // their second and are still dropped.
    record(Kind::itemUpsert, s, 2, "same", folder, true);
    record(Kind::itemUpsert, s, 3, "same", folder, true);
    // A, B, A of one subject with another subject between: all kept.
    const QString a1 = record(Kind::collectionUpsert, QStringLiteral("c"), 1, "A");
    const QString other = record(Kind::collectionUpsert, QStringLiteral("d"), 1, "A");
    const QString b = record(Kind::collectionUpsert, QStringLiteral("c"), 2, "B");
    const QString a2 = record(Kind::collectionUpsert, QStringLiteral("c"), 3, "A", std::nullopt, true);
    // Equal keys of one subject with another subject's entry between them.
    const QString x1 = record(Kind::folderUpsert, QStringLiteral("f"), 1, "X");
    const QString y = record(Kind::folderUpsert, QStringLiteral("g"), 1, "Y");
    record(Kind::folderUpsert, QStringLiteral("f"), 2, "X", std::nullopt, true);
    // Each item entry has its own staged archive, even though all three were made from the same
    // folder.
    EXPECT_EQ(stagingNames().size(), 3);

    testing::internal::CaptureStdout();
    ASSERT_TRUE(engine->compactOutbox());
    const std::string log = testing::internal::GetCapturedStdout();
    // Two repeats of "s" and the second "X" of "f" make three. That "X" counts because it is
    // compared with the last kept entry of "f", not with its neighbour "g". The second "A" of "c"
    // stays because "B" was kept last there; dropping it would leave "B" as the final value.
    EXPECT_EQ(log, "⚠️ Sync outbox compacted: dropped 3 duplicate op(s)\n");

    QStringList kept;
    const SyncState saved = *stateOnDisk();
    for (const SyncState::OutboxEntry &entry : saved.outbox)
        kept.append(entry.op.fileName());
    // The earliest entry of a group of repeats is the one kept, and the rest stay in the order
    // they were recorded, not by date: x1 at second 1 follows a2 at second 3.
    EXPECT_EQ(kept, (QStringList { first, a1, other, b, a2, x1, y }));
    EXPECT_EQ(stagingNames().size(), 1) << "the dropped entries' archives are deleted";

    testing::internal::CaptureStdout();
    ASSERT_TRUE(engine->compactOutbox());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing to drop, nothing said";
}

TEST_F(EnginePushTest, AVanishedArchiveDropsItsEntryInsteadOfWedgingTheOutbox)
{
    const QString folder = itemFolder(QStringLiteral("item"));
    const QString before = record(Kind::folderUpsert, QStringLiteral("folder:a"), 1, "a");
    record(Kind::itemUpsert, QStringLiteral("item"), 2, "m", folder);
    const QString after = record(Kind::folderUpsert, QStringLiteral("folder:b"), 3, "b");
    const SyncOp lost = engine->stateSnapshot().outbox.at(1).op;
    // The staged archive is named after the operation's ID. Removing it between record and push
    // leaves an entry that can no longer be published.
    ASSERT_TRUE(QFile::remove(staging() + QLatin1Char('/') + lost.opID + QStringLiteral(".aar")));

    testing::internal::CaptureStdout();
    // A missing archive is not an error for the push. It drops the entry with a log line and goes
    // on, so the entry after it is published too.
    ASSERT_TRUE(engine->push());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(
        log.find("⚠️ SyncEngine: dropped queued op " + lost.fileName().toStdString() + " (itemUpsert of item)"),
        std::string::npos)
        << log;
    EXPECT_EQ(journal(QStringLiteral("ops")), (QStringList { before, after }));
    EXPECT_TRUE(stateOnDisk()->outbox.isEmpty());
    // The dropped change was not published, so no synced mark may be left for it. The record below
    // runs without force and must be accepted.
    EXPECT_FALSE(engine->stateSnapshot().lastSyncedMetaHash.contains(QStringLiteral("item")));
    EXPECT_EQ(engine->record(Kind::itemUpsert, QStringLiteral("item"), at(4), "m", folder, false)->kind,
        RecordResult::Kind::recorded)
        << "the same change can be recorded again";
}

TEST_F(EnginePushTest, APublishedDeletionClearsTheSubjectsContent)
{
    const QString folder = itemFolder(QStringLiteral("item"));
    record(Kind::itemUpsert, QStringLiteral("item"), 10, "v1", folder);
    ASSERT_TRUE(engine->push());
    ASSERT_TRUE(engine->stateSnapshot().lastSyncedContentHash.contains(QStringLiteral("item")));

    const QString deletion = record(Kind::itemDelete, QStringLiteral("item"), 20, "gone");
    ASSERT_TRUE(engine->push());
    const SyncState state = *stateOnDisk();
    // A deletion removes both content marks but sets the metadata mark to itself, and its own date
    // becomes the floor for later content.
    EXPECT_FALSE(state.lastSyncedContentHash.contains(QStringLiteral("item")));
    EXPECT_FALSE(state.lastSyncedContentOpName.contains(QStringLiteral("item")));
    EXPECT_EQ(state.lastSyncedMetaOpName.value(QStringLiteral("item")), deletion);
    EXPECT_EQ(state.contentMarkFloors.value(QStringLiteral("item")), at(20));

    // Content dated at or below the floor is published but not marked current.
    record(Kind::itemUpsert, QStringLiteral("item"), 20, "v2", folder);
    ASSERT_TRUE(engine->push());
    EXPECT_FALSE(stateOnDisk()->lastSyncedContentHash.contains(QStringLiteral("item")));
    // Second 20 equals the floor and was not marked. Second 21 is the first one above it, so this
    // content becomes current.
    record(Kind::itemUpsert, QStringLiteral("item"), 21, "v3", folder);
    ASSERT_TRUE(engine->push());
    EXPECT_TRUE(stateOnDisk()->lastSyncedContentHash.contains(QStringLiteral("item")));
}

TEST_F(EnginePushTest, LayoutIsRetriedWholeAfterAFailure)
{
    record(Kind::folderUpsert, QStringLiteral("folder:a"), 1, "a");
    // The folders are created in the order ops, payloads, acks, devices, so the third call is acks
    // and the first two already exist when the push fails.
    transport->failNth(Op::createDirectory, 3, TransportError::io(QStringLiteral("denied")));
    auto pushed = engine->push();
    ASSERT_FALSE(pushed);
    EXPECT_EQ(pushed.error().transportError(), TransportError::io(QStringLiteral("denied")));
    EXPECT_TRUE(QFileInfo(remote(QStringLiteral("syncv1/ops"))).isDir());
    EXPECT_TRUE(QFileInfo(remote(QStringLiteral("syncv1/payloads"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("syncv1/acks"))));
    EXPECT_EQ(transport->count(Op::download), 0) << "the epoch is not checked before the layout stands";
    // A push that fails while preparing the journal reports nothing, not even idle, unlike one
    // that fails during an upload.
    EXPECT_TRUE(takeReports().isEmpty());

    transport->rule = nullptr;
    transport->forget();
    ASSERT_TRUE(engine->push());
    // The log was cleared, so four calls belong to the retry alone. It asks again for the two
    // folders that already exist, so creating an existing folder has to succeed.
    EXPECT_EQ(transport->count(Op::createDirectory), 4);
    EXPECT_TRUE(QFileInfo(remote(QStringLiteral("syncv1/devices"))).isDir());
}

TEST_F(EnginePushTest, RecordsDuringAPushJoinItAndCancellationStopsBetweenEntries)
{
    record(Kind::folderUpsert, QStringLiteral("folder:a"), 1, "a");
    // While the first upload is under way, the user changes something.
    QString lateName;
    // Calls record() from inside an upload, so push() must not hold anything record() waits for
    // while a transfer is under way.
    transport->before = [&](const TransportCall &call, int nth) {
        if (call.op == Op::upload && nth == 1)
            lateName = record(Kind::folderUpsert, QStringLiteral("folder:late"), 2, "late");
    };
    ASSERT_TRUE(engine->push());
    EXPECT_TRUE(journal(QStringLiteral("ops")).contains(lateName));
    EXPECT_EQ(takeReports(),
        (QList<SyncActivity> { SyncActivity::pushing(0, 1), SyncActivity::pushing(1, 1), SyncActivity::idle() }))
        << "the total stays what the push counted at its start";
    transport->before = nullptr;

    for (int i = 0; i < 3; ++i)
        record(Kind::folderUpsert, QStringLiteral("folder:%1").arg(i), 3, QByteArray::number(i));
    std::stop_source stop;
    int pushingReports = 0;
    engine->setActivityHandler([&](const SyncActivity &activity) {
        // The second progress report, 1 of 3, comes before the second upload. That entry is still
        // published, and the stop is noticed before the third, which leaves one in the outbox.
        if (activity.kind == SyncActivity::Kind::pushing && ++pushingReports == 2)
            stop.request_stop();
    });
    auto pushed = engine->push(stop.get_token());
    ASSERT_FALSE(pushed);
    EXPECT_TRUE(pushed.error().isCancelled());
    EXPECT_EQ(pushed.error().source(), SyncEngineFailure::Source::cancelled);
    EXPECT_EQ(stateOnDisk()->outbox.size(), 1) << "two published before the stop was seen, and saved";
}

TEST_F(EnginePushTest, AHandlerSwitchedOffMidPushGetsNoMoreReports)
{
    for (int i = 0; i < 3; ++i)
        record(Kind::folderUpsert, QStringLiteral("folder:%1").arg(i), 1, QByteArray::number(i));
    QList<SyncActivity> seen;
    // The handler replaces itself while it is being called, so the engine must allow
    // setActivityHandler() from within a report. The append comes first because replacing the
    // handler may destroy this lambda.
    engine->setActivityHandler([&](const SyncActivity &activity) {
        seen.append(activity);
        engine->setActivityHandler(nullptr);
    });
    ASSERT_TRUE(engine->push());
    // Only the first of the three progress reports arrives; the closing idle is withheld as well.
    EXPECT_EQ(seen, QList<SyncActivity> { SyncActivity::pushing(0, 3) });
}

TEST_F(EnginePushTest, RecordsFromManyThreadsDuringPushesAreAllPublishedOnce)
{
    engine->setActivityHandler(nullptr);
    constexpr int threads = 4;
    constexpr int perThread = 20;
    std::atomic<int> finished = 0;
    std::vector<std::thread> recorders;
    for (int t = 0; t < threads; ++t) {
        recorders.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Thread and index together make each subject unique, while the four threads share
                // the same dates. Operations with equal dates must therefore still get different
                // file names.
                const QString subject = QStringLiteral("folder:%1-%2").arg(t).arg(i);
                auto result = engine->record(Kind::folderUpsert, subject, at(i), subject.toUtf8());
                // A failed EXPECT lets the thread carry on. An ASSERT would return before the
                // counter is raised, and the push loop below would wait for it forever.
                EXPECT_TRUE(result && result->kind == RecordResult::Kind::recorded);
            }
            ++finished;
        });
    }
    // Pushes run while the records arrive, each one meeting a different outbox.
    while (finished < threads)
        ASSERT_TRUE(engine->push());
    for (std::thread &thread : recorders)
        thread.join();
    // Records may arrive after the loop's last push has looked at the outbox. Once the threads are
    // joined nothing more can be added, so this push publishes the remainder.
    ASSERT_TRUE(engine->push());

    const QStringList published = journal(QStringLiteral("ops"));
    EXPECT_EQ(published.size(), threads * perThread);
    const SyncState state = *stateOnDisk();
    EXPECT_TRUE(state.outbox.isEmpty());
    // 4 threads with 20 records each give 80 files, 80 applied names and 80 subject marks. A lost
    // record would lower these counts, and an entry left queued would show in the outbox.
    EXPECT_EQ(state.appliedOpNames.size(), threads * perThread);
    EXPECT_EQ(state.lastSyncedMetaHash.size(), threads * perThread);
    EXPECT_TRUE(stagingNames().isEmpty());
    EXPECT_EQ(engine->stateSnapshot(), state);
}
