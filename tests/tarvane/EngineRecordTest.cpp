// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EngineTestSupport.h"

#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "Tarvane/packaging/ItemPackager.h"

#include <QFileInfo>

#include <functional>

using namespace EngineTest;
using Kind = SyncOp::Kind;

// Drives the engine's record call and compares three views of the outcome: the returned result,
// the in-memory snapshot and the state read back from disk. Setup writes an epoch and creates one
// engine; tests then record, push, drop the engine and create it again to act out publishing and
// restarts. The record helper serves the calls that should succeed, while tests that look at an
// error or an exact date call the engine directly. The queue, the tombstones, the floors and the
// log carry over from one call to the next, so the order of the records within a test matters.
class EngineRecordTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        writeEpoch();
        engine = makeEngine();
    }

    // A failed record is reported as a non-fatal failure and yields a default result, so the test
    // runs on. It goes through the current engine member, so a test that has reset the engine must
    // assign a new one before calling this.
    RecordResult record(Kind kind, const QString &subject, qint64 second, const QByteArray &meta,
        const std::optional<QString> &payload = std::nullopt, bool force = false)
    {
        auto result = engine->record(kind, subject, at(second), meta, payload, force);
        EXPECT_TRUE(result) << result.error().message().toStdString();
        return result ? *result : RecordResult {};
    }

    std::unique_ptr<SyncEngine> engine;
};

TEST_F(EngineRecordTest, ARecordedOperationCarriesItsStampPayloadAndParent)
{
    const QString folder = itemFolder(QStringLiteral("item"));
    // The operation name is built from this time: the milliseconds are padded to sixteen digits
    // and the counter to six, which gives 0001800000000123-000000- before the device ID.
    clock->set(1'800'000'000'123ULL);
    // The extra 750 ms must be cut off, not rounded: the stored date is expected to be second 7,
    // where rounding would give 8.
    const QDateTime changedAt = at(7).addMSecs(750);
    auto result = engine->record(Kind::itemUpsert, QStringLiteral("item-1"), changedAt, "{\"v\":1}", folder, false);
    ASSERT_TRUE(result) << result.error().message().toStdString();

    const SyncState state = engine->stateSnapshot();
    ASSERT_EQ(state.outbox.size(), 1);
    const SyncState::OutboxEntry &entry = state.outbox.first();
    const SyncOp &op = entry.op;
    EXPECT_EQ(*result, RecordResult::recorded(QStringLiteral("0001800000000123-000000-") + ownID + ".json"));
    EXPECT_EQ(op.fileName(), result->opName);
    EXPECT_EQ(op.schemaVersion, 1);
    EXPECT_EQ(op.deviceID, ownID);
    EXPECT_TRUE(SyncDevice::isCanonicalDeviceID(op.opID)) << "a lower-case UUID";
    EXPECT_EQ(op.subjectUpdatedAt, at(7)) << "kept in whole seconds, as the journal holds it";
    EXPECT_FALSE(op.parentHash) << "nothing synced for the subject yet";
    // The archive has two names: in staging it is called after the operation ID, while its path in
    // the journal uses the same time stamp as the operation's file name.
    EXPECT_EQ(entry.payloadStagingName, op.opID + QStringLiteral(".aar"));
    const QString archive = staging() + QLatin1Char('/') + *entry.payloadStagingName;
    ASSERT_TRUE(op.payloadRef);
    EXPECT_EQ(op.payloadRef->path, QStringLiteral("syncv1/payloads/0001800000000123-000000-") + ownID + ".aar");
    EXPECT_EQ(op.payloadRef->contentHash, ItemPackager::fileHash(archive).value());
    EXPECT_EQ(op.payloadRef->byteSize, QFileInfo(archive).size());
    EXPECT_EQ(stateOnDisk()->outbox, state.outbox) << "saved at once outside a bulk bracket";
    EXPECT_EQ(state.clock, (HLCClock::State { 1'800'000'000'123ULL, 0 }));
    // The metadata hash is already known while the operation is only queued, whereas the parent
    // hash stays empty until a push has published something for the subject.
    EXPECT_EQ(engine->lastKnownMetaHash(QStringLiteral("item-1")), SHA256Digest::of("{\"v\":1}"));

    // Once published, the next record of the subject names it as its parent.
    ASSERT_TRUE(engine->push());
    record(Kind::itemUpsert, QStringLiteral("item-1"), 8, "{\"v\":2}");
    EXPECT_EQ(engine->stateSnapshot().outbox.last().op.parentHash, SHA256Digest::of("{\"v\":1}"));

    // An invalid date is refused with an error of its own, even though the metadata differs from
    // what was recorded before.
    EXPECT_EQ(engine->record(Kind::itemUpsert, QStringLiteral("item-1"), QDateTime(), "{}").error().source(),
        SyncEngineFailure::Source::invalidArgument);
}

TEST_F(EngineRecordTest, EchoesAreSkippedUnlessForced)
{
    const QString folder = itemFolder(QStringLiteral("item"));
    struct Step {
        const char *name;
        Kind kind;
        QString subject;
        QByteArray meta;
        bool payload;
        bool force;
        bool recorded;
    };
    const QString s = QStringLiteral("s");
    const QString t = QStringLiteral("t");
    // The rows run in order against one queue, so each result depends on the rows above it. An
    // upsert is compared with the newest queued entry of its subject, not with older ones: after A
    // and then B, another A is recorded. Moving or removing a row changes what later rows should
    // expect, and also the number of archives checked after the loop.
    const Step steps[] = {
        { "first", Kind::collectionUpsert, s, "A", false, false, true },
        { "same again", Kind::collectionUpsert, s, "A", false, false, false },
        { "same again, forced", Kind::collectionUpsert, s, "A", false, true, true },
        { "another subject", Kind::collectionUpsert, t, "A", false, false, true },
        { "a change", Kind::collectionUpsert, s, "B", false, false, true },
        { "back to the first while the change is queued", Kind::collectionUpsert, s, "A", false, false, true },
        { "payload", Kind::itemUpsert, s, "P", true, false, true },
        { "payload with the same metadata queued", Kind::itemUpsert, s, "P", true, false, false },
        { "the same, forced", Kind::itemUpsert, s, "P", true, true, true },
        { "payload with other metadata", Kind::itemUpsert, s, "Q", true, false, true },
        { "without payload, same as newest", Kind::itemUpsert, s, "Q", false, false, false },
    };
    // A payload packed by the record itself, or ahead of it on another thread.
    for (const bool ahead : { false, true }) {
        SCOPED_TRACE(ahead ? "packed ahead" : "packed by the record");
        const QString device = ahead ? QStringLiteral("ahead") : QStringLiteral("own");
        // The second pass needs an engine with an empty queue and a staging folder of its own,
        // because both the queue length and the archive count are checked from zero.
        if (ahead)
            engine = makeEngine(peerID, device);
        qsizetype queued = 0;
        for (const Step &step : steps) {
            SCOPED_TRACE(step.name);
            RecordResult result;
            // Packing ahead means the archive exists before the engine decides whether the record
            // is an echo. A skipped step therefore has a finished file to get rid of, which the
            // count after the loop checks.
            if (step.payload && ahead) {
                auto packed = engine->packPayload(folder);
                ASSERT_TRUE(packed) << packed.error().message().toStdString();
                auto recorded = engine->record(step.kind, step.subject, at(1), step.meta, *packed, step.force);
                ASSERT_TRUE(recorded) << recorded.error().message().toStdString();
                result = *recorded;
            } else {
                result = record(step.kind, step.subject, 1, step.meta,
                    step.payload ? std::optional<QString>(folder) : std::nullopt, step.force);
            }
            EXPECT_EQ(result.kind, step.recorded ? RecordResult::Kind::recorded : RecordResult::Kind::skippedEcho);
            queued += step.recorded ? 1 : 0;
            EXPECT_EQ(engine->stateSnapshot().outbox.size(), queued);
        }
        // Four steps carry a payload and one of them is skipped as an echo, so three archives
        // remain in either pass.
        EXPECT_EQ(stagingNames(device).size(), 3) << "only recorded payloads are kept";

        // Published and gone from the outbox, the last synced hash decides.
        ASSERT_TRUE(engine->push());
        EXPECT_EQ(record(Kind::collectionUpsert, t, 2, "A").kind, RecordResult::Kind::skippedEcho);
        EXPECT_EQ(record(Kind::itemUpsert, s, 2, "Q", folder).kind, RecordResult::Kind::recorded)
            << "a payload record is an echo only of a queued one";
    }
}

// Two dates are kept per subject. The tombstone moves only to a later deletion and is lifted only
// by an upsert dated strictly after it; the floor rises with deletions and stays when the
// tombstone goes. Traced here: deletions at 100, 50 and 200 give 100, 100 and 200, and the upsert
// at 201 clears the tombstone but leaves the floor at 200.
TEST_F(EngineRecordTest, DeletionsLeaveTombstonesThatLaterUpsertsLift)
{
    const QString s = QStringLiteral("s");
    // Takes a fresh snapshot at each call, so it shows the state after the latest record. A
    // missing subject gives an invalid date, which is why the lifted tombstone is checked with
    // contains instead.
    const auto tombstone = [&] { return engine->stateSnapshot().deletedSubjects.value(s); };
    const auto floor = [&] { return engine->stateSnapshot().contentMarkFloors.value(s); };

    record(Kind::itemDelete, s, 100, "d1");
    EXPECT_EQ(tombstone(), at(100));
    EXPECT_EQ(floor(), at(100));
    record(Kind::itemUpsert, s, 100, "u-equal");
    EXPECT_EQ(tombstone(), at(100)) << "an upsert dated at the deletion leaves it";
    record(Kind::itemUpsert, s, 99, "u-earlier");
    EXPECT_EQ(tombstone(), at(100));
    record(Kind::itemDelete, s, 50, "d-earlier");
    EXPECT_EQ(tombstone(), at(100)) << "the later deletion date stays";
    EXPECT_EQ(floor(), at(100));
    record(Kind::itemDelete, s, 200, "d-later");
    EXPECT_EQ(tombstone(), at(200));
    EXPECT_EQ(floor(), at(200));
    record(Kind::itemUpsert, s, 201, "u-later");
    EXPECT_FALSE(engine->stateSnapshot().deletedSubjects.contains(s));
    EXPECT_EQ(floor(), at(200)) << "the floor outlives the tombstone";
    EXPECT_EQ(stateOnDisk()->deletedSubjects, engine->stateSnapshot().deletedSubjects);
}

TEST_F(EngineRecordTest, EveryRecordIsOnDiskWhenItReturnsWithoutRewritingTheState)
{
    // Each whole write of the state starts the next record log.
    const auto stateWrites = [&] {
        // A state file that cannot be loaded, as before the first record, counts as 0, so the
        // first whole write brings the number to 1.
        auto state = SyncState::load(stateFile());
        return state ? state->recordLogGeneration : 0;
    };
    // Brackets nest, so two begins take two ends. Being inside a bracket must not delay the disk:
    // the outbox is compared after each of the 60 records, long before the brackets close.
    engine->beginBulkRecording();
    engine->beginBulkRecording();
    for (int i = 1; i <= 60; ++i) {
        record(Kind::folderUpsert, QStringLiteral("folder:%1").arg(i), i, QByteArray::number(i));
        ASSERT_EQ(stateOnDisk()->outbox, engine->stateSnapshot().outbox) << "after record " << i;
    }
    ASSERT_TRUE(engine->endBulkRecording());
    ASSERT_TRUE(engine->endBulkRecording());
    ASSERT_TRUE(engine->endBulkRecording()) << "an extra end stays at depth 0";
    record(Kind::itemDelete, QStringLiteral("item-61"), 61, "61");
    EXPECT_EQ(stateOnDisk()->outbox.size(), 61) << "outside brackets too";
    EXPECT_EQ(stateOnDisk()->deletedSubjects, engine->stateSnapshot().deletedSubjects);
    EXPECT_EQ(stateOnDisk()->contentMarkFloors, engine->stateSnapshot().contentMarkFloors);
    // With a single whole write, the operations recorded after the first can have reached the disk
    // only through the log.
    EXPECT_EQ(stateWrites(), 1) << "only the first record writes the state whole";

    // A log grown past the state's size is folded into a whole write, so
    // that the writes stay in proportion to what is recorded.
    const QByteArray large(4096, 'x');
    engine->beginBulkRecording();
    for (int i = 0; i < 400; ++i)
        record(Kind::folderUpsert, QStringLiteral("big:%1").arg(i), 100 + i, large + QByteArray::number(i));
    ASSERT_TRUE(engine->endBulkRecording());
    // Both bounds include the one whole write from above. The lower one shows that the log was
    // folded at least twice, the upper one that 400 records of over 4096 bytes each do not cause a
    // rewrite apiece.
    EXPECT_GE(stateWrites(), 3);
    EXPECT_LE(stateWrites(), 6);
    EXPECT_EQ(stateOnDisk()->outbox, engine->stateSnapshot().outbox);
}

// What a restart finds: the state file and the log of records after it.
// Each case leaves the files as a kill at some moment would.
TEST_F(EngineRecordTest, ARestartKeepsEveryReturnedRecordOnce)
{
    struct Case {
        const char *name;
        std::function<void()> afterRecords; // with the engine gone
        qsizetype outbox;
    };
    const QList<Case> cases {
        { "the engine stops after its records", [] {}, 5 },
        { "a kill cut the last line short",
            [this] {
                const auto state = SyncState::load(stateFile()).value();
                // The log's name depends on the generation stored in the state file, so the state
                // has to be loaded first to find the log in use.
                QFile file(RecordLog::path(stateFile(), state.recordLogGeneration));
                // A failed assertion here leaves only the lambda; the test body goes on with its
                // checks.
                ASSERT_TRUE(file.open(QIODevice::Append));
                // Half a JSON object without a line end. The file object closes when the lambda
                // returns, so these bytes are on disk before the next engine starts. Five
                // operations are still expected: the cut line is dropped and the lines before it
                // count.
                file.write("{\"clock\":{\"lastMillis\":1");
            },
            5 },
        { "a kill between a whole write and removing the log before it",
            [this] {
                // The push wrote the state whole with an empty outbox; the
                // log it replaced is still there.
                const auto state = SyncState::load(stateFile()).value();
                const QString current = RecordLog::path(stateFile(), state.recordLogGeneration);
                // The lines must be read before the engine below is created, since a restart
                // writes the state whole and leaves no log behind.
                const QByteArray lines = readTestFile(current);
                // This local engine hides the fixture's member, which stays empty until the
                // restart after the case.
                auto engine = makeEngine();
                ASSERT_TRUE(engine->push());
                engine.reset();
                // Puts the old log back beside the newer state. Its five records are already
                // published, so replaying them would bring the outbox from 0 back to 5.
                writeTestFile(current, lines);
            },
            0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous engine goes before its folder is removed, so each case starts with no
        // state, log or staging files.
        engine.reset();
        QDir(temp.filePath(QStringLiteral("own"))).removeRecursively();
        engine = makeEngine();
        engine->beginBulkRecording();
        for (int i = 1; i <= 5; ++i)
            record(Kind::itemDelete, QStringLiteral("item-%1").arg(i), i, QByteArray::number(i));
        const SyncState recorded = engine->stateSnapshot();
        engine.reset(); // no end of the bracket: as a kill leaves it
        c.afterRecords();

        engine = makeEngine();
        const SyncState restarted = engine->stateSnapshot();
        ASSERT_EQ(restarted.outbox.size(), c.outbox);
        // After the push case the outbox is meant to differ from the snapshot taken before it, so
        // the comparison applies only where the records are still queued.
        if (c.outbox > 0) {
            EXPECT_EQ(restarted.outbox, recorded.outbox);
            EXPECT_EQ(restarted.deletedSubjects, recorded.deletedSubjects);
            EXPECT_EQ(restarted.contentMarkFloors, recorded.contentMarkFloors);
            EXPECT_EQ(restarted.clock, recorded.clock);
        }
        // The restart wrote the state whole: one log at most, and records
        // after it land on a line of their own.
        const QStringList logs = QDir(QFileInfo(stateFile()).path()).entryList({ QStringLiteral("*.records-*") });
        EXPECT_TRUE(logs.isEmpty()) << logs.join(QLatin1Char(' ')).toStdString();
        record(Kind::itemDelete, QStringLiteral("item-6"), 6, "6");
        EXPECT_EQ(stateOnDisk()->outbox, engine->stateSnapshot().outbox);
    }
}

// Two failures with different outcomes. If packing fails, nothing is queued and no state file
// appears. If only saving fails, the call reports an error but the operation is already queued, so
// a caller must not take the error to mean that nothing was recorded.
TEST_F(EngineRecordTest, FailuresChangeNothingOrKeepTheOperationInMemory)
{
    auto missing = engine->record(
        Kind::itemUpsert, QStringLiteral("s"), at(1), "m", temp.filePath(QStringLiteral("no-such-item")), false);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().source(), SyncEngineFailure::Source::packer);
    EXPECT_EQ(missing.error().packerError()->kind(), ItemPackagerError::Kind::directoryNotFound);
    EXPECT_TRUE(engine->stateSnapshot().outbox.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(stateFile()));

    // A state file that cannot be written: the record fails, the operation
    // stays queued in memory and reaches the file with the next save.
    const QString blocker = stateFile();
    ASSERT_TRUE(QDir().mkpath(blocker));
    auto unsaved = engine->record(Kind::folderUpsert, QStringLiteral("folder:a"), at(1), "a");
    ASSERT_FALSE(unsaved);
    EXPECT_EQ(unsaved.error().source(), SyncEngineFailure::Source::file);
    EXPECT_EQ(engine->stateSnapshot().outbox.size(), 1);
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    record(Kind::folderUpsert, QStringLiteral("folder:b"), 2, "b");
    EXPECT_EQ(stateOnDisk()->outbox.size(), 2);
}
