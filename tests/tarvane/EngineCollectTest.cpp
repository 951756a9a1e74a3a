// SPDX-License-Identifier: AGPL-3.0-or-later
// Journal collection, the orphaned-payload sweep, the erase and the whole
// cycle, on real engines over a real shared folder with a clock moved by hand.
#include "EngineTestSupport.h"
#include "support/LibraryApplier.h"

#include "Tarvane/journal/AckFile.h"
#include "Tarvane/journal/SyncDevice.h"

#include <QFileInfo>
#include <QUuid>

using namespace EngineTest;
using Kind = SyncOp::Kind;
using Op = TransportCall::Op;

namespace {

// Writes the shared folder's files directly, which leaves the recorded transport calls to the
// engine. Device records and acknowledgements decide what may be collected, so a test states who
// was seen and who has acknowledged what before it collects.
class CollectFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        writeEpoch();
    }

    void writeDevice(const QString &id, const QDateTime &lastSeenAt)
    {
        SyncDevice device;
        device.deviceID = id;
        device.name = QStringLiteral("Host");
        device.platform = QStringLiteral("linux");
        device.lastSeenAt = lastSeenAt;
        writeTestFile(remote(QStringLiteral("syncv1/devices/") + id + ".json"), device.encoded());
    }
    void writeAck(const QString &id, QStringList names)
    {
        AckFile ack;
        ack.deviceID = id;
        names.sort();
        ack.appliedOpNames = names;
        writeTestFile(remote(QStringLiteral("syncv1/acks/") + id + ".json"), ack.encoded());
    }
    void everyoneSeen()
    {
        for (const QString &id : {ownID, peerID, thirdID})
            writeDevice(id, clock->now());
    }
    void everyoneAcks(const QStringList &names)
    {
        for (const QString &id : {ownID, peerID, thirdID})
            writeAck(id, names);
    }

    // An operation stamped `ageSeconds` before now, with a payload archive
    // under its own name unless told otherwise; gives its file name.
    QString publishOp(double ageSeconds, bool withPayload = true, const QString &device = peerID)
    {
        // Subtracted as unsigned numbers, so a negative age wraps round and lands in the future:
        // -60 gives a stamp 60000 ms after now.
        const quint64 millis = clock->nowMillis() - static_cast<qint64>(ageSeconds * 1000.0);
        SyncOp op(QUuid::createUuid().toString(QUuid::WithoutBraces), HLC { millis, counter++, device }, device,
            Kind::itemUpsert, QStringLiteral("item-%1").arg(counter), clock->now(), "{}");
        if (withPayload) {
            op.payloadRef = SyncOp::PayloadRef { SyncOp::payloadPath(op.hlc), QString(64, QLatin1Char('a')), 4 };
            writeTestFile(remote(QStringLiteral("syncv1/payloads/") + SyncOp::payloadFileName(op.hlc)), "pack");
        }
        writeTestFile(remote(QStringLiteral("syncv1/ops/") + op.fileName()), op.encoded());
        return op.fileName();
    }
    // Both files of an operation share a stem: cutting the five characters of .json and adding
    // .aar gives the payload's name.
    static QString payloadOf(const QString &opName) { return opName.chopped(5) + QStringLiteral(".aar"); }

    QStringList files(const QString &folder) const
    {
        QStringList names = QDir(remote(QStringLiteral("syncv1/") + folder)).entryList(QDir::Files);
        names.sort();
        return names;
    }

    // The change runs after the epoch is set, so a test can also take the epoch away. Call it
    // before makeEngine(), as the state must be on disk when the engine starts.
    void writeState(const std::function<void(SyncState &)> &change, const QString &device = QStringLiteral("own"))
    {
        SyncState state(ownID);
        state.journalEpochID = QStringLiteral("epoch-one");
        change(state);
        QDir().mkpath(QFileInfo(stateFile(device)).path());
        ASSERT_TRUE(state.save(stateFile(device)));
    }

    // Goes into each stamp, so operations of the same age made at the same simulated time still
    // get different names, 537 of them in one test.
    quint32 counter = 0;
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

TEST_F(CollectFixture, AnOperationGoesOnceEveryDeviceHasItAndItIsSixHoursOld)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    everyoneSeen();
    // Five operations, one point each: the first is old and acknowledged, the second exactly at
    // the limit of 21600 seconds and still goes, the third one second short of it, the fourth
    // stamped a minute ahead, and the fifth old but not acknowledged by the third device.
    const QString old = publishOp(7 * 3600);
    const QString exactly = publishOp(6 * 3600, false);
    const QString young = publishOp(6 * 3600 - 1);
    const QString future = publishOp(-60);
    const QString notEveryone = publishOp(7 * 3600);
    writeAck(ownID, {old, exactly, young, future, notEveryone});
    writeAck(peerID, {old, exactly, young, future, notEveryone});
    writeAck(thirdID, {old, exactly, young, future});

    transport->forget();
    ASSERT_TRUE(engine->collectGarbage(clock->now()));
    EXPECT_EQ(files(QStringLiteral("ops")), sorted({young, future, notEveryone}));
    EXPECT_EQ(files(QStringLiteral("payloads")), sorted({payloadOf(young), payloadOf(future), payloadOf(notEveryone)}));
    // Within one operation, its file goes before its payload.
    EXPECT_EQ(transport->paths(Op::remove),
              (QStringList{QStringLiteral("syncv1/ops/") + old, QStringLiteral("syncv1/payloads/") + payloadOf(old),
                           QStringLiteral("syncv1/ops/") + exactly}));
    EXPECT_TRUE(stagingNames().isEmpty());
}

TEST_F(CollectFixture, AStaleDeviceStopsBlockingAndComesBackAsASeedPeer)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    writeDevice(ownID, clock->now());
    writeDevice(peerID, clock->now());
    const QString op = publishOp(7 * 3600);
    writeAck(ownID, {op});
    writeAck(peerID, {op});
    // The third device has acknowledged nothing.
    writeAck(thirdID, {});

    const struct {
        const char *name;
        double away;
        bool collected;
    } cases[] = {
        {"30 days exactly: still live", 2'592'000, false},
        {"30 days and a second: stale", 2'592'001, true},
    };
    // The order of the cases matters. The first leaves the operation for the second to collect,
    // and the second leaves the third device noted as skipped, which the last part of the test
    // starts from.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeDevice(thirdID, clock->now().addMSecs(-static_cast<qint64>(c.away * 1000)));
        ASSERT_TRUE(engine->collectGarbage(clock->now()));
        EXPECT_EQ(files(QStringLiteral("ops")).contains(op), !c.collected);
        EXPECT_EQ(engine->stateSnapshot().gcSkippedStalePeers.contains(thirdID), c.collected);
    }

    // Seen again: it waits for a seed, and counts again in the same run.
    const QString next = publishOp(7 * 3600);
    writeAck(ownID, {next});
    writeAck(peerID, {next});
    writeDevice(thirdID, clock->now());
    // The returning device moves from the skipped set to the pending seeds. Its acknowledgement is
    // still the empty one from above and counts again at once, so the new operation stays though
    // it is seven hours old.
    ASSERT_TRUE(engine->collectGarbage(clock->now()));
    const SyncState state = *stateOnDisk();
    EXPECT_FALSE(state.gcSkippedStalePeers.contains(thirdID));
    EXPECT_TRUE(state.pendingSeedPeerIDs.contains(thirdID));
    EXPECT_TRUE(files(QStringLiteral("ops")).contains(next));
}

TEST_F(CollectFixture, AKnownPeerWithoutRecordOrAcknowledgementBlocksEverything)
{
    // The third device is known from the saved state alone. With nothing to say whether it has the
    // operation or has gone stale, collection has to wait for it.
    writeState([](SyncState &state) { state.knownPeerDeviceIDs = {thirdID}; });
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    writeDevice(ownID, clock->now());
    writeDevice(peerID, clock->now());
    const QString op = publishOp(7 * 3600);
    writeAck(ownID, {op});
    writeAck(peerID, {op});
    ASSERT_TRUE(engine->collectGarbage(clock->now()));
    EXPECT_EQ(files(QStringLiteral("ops")), QStringList{op});
}

TEST_F(CollectFixture, NoDeviceRecordsMeansNoCollectionAndNoSave)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    const QString op = publishOp(7 * 3600);
    everyoneAcks({op});
    // Removed so that a save during the run would show as the file coming back.
    QFile::remove(stateFile());
    ASSERT_TRUE(engine->collectGarbage(clock->now()));
    EXPECT_EQ(files(QStringLiteral("ops")), QStringList{op});
    EXPECT_FALSE(QFile::exists(stateFile()));
}

TEST_F(CollectFixture, ARunCollectsAtMostFiveHundredAndSaysHowManyWait)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    everyoneSeen();
    QStringList names;
    // This is 37 over the limit of 500: the first run leaves 37 and says so, and the second takes
    // them.
    for (int n = 0; n < 537; ++n)
        names.append(publishOp(7 * 3600, false));
    everyoneAcks(names);

    testing::internal::CaptureStdout();
    ASSERT_TRUE(engine->collectGarbage(clock->now()));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(files(QStringLiteral("ops")).size(), 37);
    EXPECT_NE(out.find("Sync GC capped at 500 op(s) — 37 collectable op(s) drain over the next runs"),
              std::string::npos)
        << out;
    ASSERT_TRUE(engine->collectGarbage(clock->now()));
    EXPECT_TRUE(files(QStringLiteral("ops")).isEmpty());
}

TEST_F(CollectFixture, AnOperationThatCannotBeTrustedGoesByItsConventionalNames)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    everyoneSeen();

    // Unreadable, with a pending download retry.
    const QString broken = publishOp(7 * 3600);
    // Replaces the good file under the same name. What the operation referred to can no longer be
    // read, so its payload has to be found from the file name.
    writeTestFile(remote(QStringLiteral("syncv1/ops/") + broken), "{not json");
    PullSummary summary;
    // Puts a retry on record for the broken operation. Collecting it must clear that too, or a
    // retry would stay behind for a file that is gone.
    engine->fetchFailed(broken, TransportError::io(QStringLiteral("disk")), summary);
    ASSERT_TRUE(engine->fetchBackoff(broken));

    // One that names another operation's payload: collecting it must not take
    // that payload with it.
    const QString victim = publishOp(1 * 3600);
    const quint64 millis = clock->nowMillis() - 7 * 3600 * 1000;
    SyncOp liar(QUuid::createUuid().toString(QUuid::WithoutBraces), HLC { millis, 999, peerID }, peerID,
        Kind::itemUpsert, QStringLiteral("x"), clock->now(), "{}");
    // Points at the victim's archive, while an archive under this operation's own name exists as
    // well. The engine must delete the latter: the victim is one hour old and unacknowledged, and
    // its files have to survive.
    liar.payloadRef = SyncOp::PayloadRef { QStringLiteral("syncv1/payloads/") + payloadOf(victim), QString(64, 'a'), 4 };
    writeTestFile(remote(QStringLiteral("syncv1/ops/") + liar.fileName()), liar.encoded());
    writeTestFile(remote(QStringLiteral("syncv1/payloads/") + payloadOf(liar.fileName())), "own");
    everyoneAcks({broken, liar.fileName()});

    ASSERT_TRUE(engine->collectGarbage(clock->now()));
    EXPECT_EQ(files(QStringLiteral("ops")), QStringList{victim});
    EXPECT_EQ(files(QStringLiteral("payloads")), QStringList{payloadOf(victim)});
    EXPECT_FALSE(engine->fetchBackoff(broken));
}

TEST_F(CollectFixture, AFailedDeleteOfAReadOperationEndsTheRun)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    everyoneSeen();
    const QString op = publishOp(7 * 3600);
    everyoneAcks({op});
    // The first delete is the operation file and the second its payload, so the run fails halfway
    // through one operation and has to report it.
    transport->failNth(Op::remove, 2, TransportError::io(QStringLiteral("payload stuck")));
    auto collected = engine->collectGarbage(clock->now());
    ASSERT_FALSE(collected);
    EXPECT_NE(collected.error().message().toStdString().find("payload stuck"), std::string::npos);
    EXPECT_TRUE(stagingNames().isEmpty());
}

TEST_F(CollectFixture, TheSweepNeedsAWholeViewAndAnEpoch)
{
    const struct {
        const char *name;
        bool unreadableAck;
        bool epoch;
        bool sweeps;
    } cases[] = {
        {"whole view", false, true, true},
        {"an acknowledgement unreadable", true, true, false},
        {"no epoch yet", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, before the engine that starts from it. The cases share one
        // folder; everyoneAcks() below also replaces the garbage that the second case leaves.
        writeState([&](SyncState &state) {
            if (!c.epoch)
                state.journalEpochID.reset();
        });
        auto engine = makeEngine();
        ASSERT_TRUE(engine);
        everyoneSeen();
        everyoneAcks({});
        QDir().mkpath(remote(QStringLiteral("syncv1/ops"))); // a listing of the ops folder is part of a whole view
        if (c.unreadableAck)
            writeTestFile(remote(QStringLiteral("syncv1/acks/") + thirdID + ".json"), "garbage");
        transport->forget();
        ASSERT_TRUE(engine->collectGarbage(clock->now()));
        // There is no payload to delete in these cases, so listing the payloads folder is the sign
        // that a sweep took place.
        EXPECT_EQ(transport->paths(Op::list).contains(QStringLiteral("syncv1/payloads")), c.sweeps);
    }
}

TEST_F(CollectFixture, AnOrphanedPayloadGoesOnTheFirstRunHalfAnHourAfterItWasFirstSeen)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    // Six hours and three days, 280800 seconds together; the archives made with orphan() lie ten
    // seconds to either side of it.
    const double oldEnough = 21'600 + 259'200;
    // Publishes an operation and deletes its file, which leaves an archive whose operation is gone
    // from the journal.
    const auto orphan = [&](double age, const QString &device = peerID) {
        const QString op = publishOp(age, true, device);
        QFile::remove(remote(QStringLiteral("syncv1/ops/") + op));
        return payloadOf(op);
    };
    const QString candidate = orphan(oldEnough + 10);
    // Ten seconds short at the first run, so that run does not start its half hour, and it is
    // still there 1800 seconds later.
    const QString young = orphan(oldEnough - 10);
    const QString acknowledged = orphan(oldEnough + 10);
    const QString listed = orphan(oldEnough + 10);
    // Reads like a stamp but lacks the zero padding of the engine's own names, so the sweep has to
    // leave it alone.
    const QString padded = QStringLiteral("1-2-") + peerID + QStringLiteral(".aar");
    writeTestFile(remote(QStringLiteral("syncv1/payloads/") + padded), "not ours");
    const QSet<QString> listedOps{listed.chopped(4) + QStringLiteral(".json")};
    const QList<QSet<QString>> acks{{acknowledged.chopped(4) + QStringLiteral(".json")}};

    const QDateTime first = clock->now();
    // The time is passed in and the clock stays put. The first call just notes what it saw, the
    // second comes one second short of 1800, and the third deletes the candidate.
    engine->sweepOrphanedPayloads(first, listedOps, acks, 500);
    engine->sweepOrphanedPayloads(first.addSecs(1799), listedOps, acks, 500);
    EXPECT_TRUE(files(QStringLiteral("payloads")).contains(candidate));
    engine->sweepOrphanedPayloads(first.addSecs(1800), listedOps, acks, 500);
    EXPECT_EQ(files(QStringLiteral("payloads")), sorted({young, acknowledged, listed, padded}));

    // A budget of nothing does not even list the folder.
    transport->forget();
    engine->sweepOrphanedPayloads(first.addSecs(99'999), listedOps, acks, 0);
    EXPECT_EQ(transport->count(Op::list), 0);
}

TEST_F(CollectFixture, TheSweepKeepsItsPlaceWhenTheBudgetRunsOut)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    QStringList payloads;
    for (int n = 0; n < 3; ++n) {
        // An age of 300000 seconds is past the 280800 an orphan needs, so the first sweep notes
        // the three.
        const QString op = publishOp(300'000);
        QFile::remove(remote(QStringLiteral("syncv1/ops/") + op));
        payloads.append(payloadOf(op));
    }
    const QDateTime first = clock->now();
    engine->sweepOrphanedPayloads(first, {}, {}, 500);
    engine->sweepOrphanedPayloads(first.addSecs(1800), {}, {}, 2);
    EXPECT_EQ(files(QStringLiteral("payloads")).size(), 1);
    // The one left kept its first sighting: the next run may take it at once.
    engine->sweepOrphanedPayloads(first.addSecs(1801), {}, {}, 2);
    EXPECT_TRUE(files(QStringLiteral("payloads")).isEmpty());
}

// --- Erase ---

TEST_F(CollectFixture, EraseStartsANewEpochAboveEverythingThatWasThere)
{
    auto engine = makeEngine();
    auto other = makeEngine(peerID, QStringLiteral("peer"));
    ASSERT_TRUE(engine && other);
    // Both engines push once under the old epoch, so that the other one has something to find
    // changed at the end.
    ASSERT_TRUE(engine->push());
    ASSERT_TRUE(other->push());
    const QString newest = publishOp(-120); // two minutes ahead: it counts
    const QString wild = publishOp(-2.0 * 365 * 24 * 3600); // years ahead: a broken clock, ignored
    publishOp(3600);
    // A file in the folder goes whatever its name, while the subfolder made next must stay.
    writeTestFile(remote(QStringLiteral("syncv1/ops/readme.txt")), "stray");
    QDir().mkpath(remote(QStringLiteral("syncv1/ops/keep-me")));
    writeTestFile(remote(QStringLiteral("syncv1/acks/") + peerID + ".json"), "{}");

    ASSERT_TRUE(engine->eraseJournal());
    EXPECT_TRUE(files(QStringLiteral("ops")).isEmpty());
    EXPECT_TRUE(files(QStringLiteral("payloads")).isEmpty());
    EXPECT_TRUE(files(QStringLiteral("acks")).isEmpty());
    EXPECT_EQ(files(QStringLiteral("devices")), QStringList{ownID + QStringLiteral(".json")});
    EXPECT_TRUE(QFileInfo(remote(QStringLiteral("syncv1/ops/keep-me"))).isDir());

    const auto epoch = EpochFile::decode(readTestFile(remote(QStringLiteral("syncv1/epoch.json"))));
    ASSERT_TRUE(epoch);
    EXPECT_NE(epoch->epochID, QStringLiteral("epoch-one"));
    // One millisecond above the newest stamp that counted: a stamp of now plus 120000 gives a
    // barrier of now plus 120001, so that operation lies below it. Had the wild stamp counted, the
    // barrier would be two years ahead.
    EXPECT_EQ(epoch->barrierMillis, HLC::fromString(QStringView(newest).chopped(5))->millis + 1);
    Q_UNUSED(wild);
    const SyncState state = *stateOnDisk();
    EXPECT_EQ(state.journalEpochID, epoch->epochID);
    EXPECT_EQ(state.epochBarrierMillis, epoch->barrierMillis);
    EXPECT_TRUE(state.outbox.isEmpty());
    EXPECT_TRUE(stagingNames().isEmpty());

    // The other device notices at its next check and starts over.
    clock->advance(std::chrono::seconds(60));
    auto pushed = other->push();
    ASSERT_FALSE(pushed);
    EXPECT_TRUE(pushed.error().isJournalEpochChanged());
}

TEST_F(CollectFixture, EraseOfAnEmptyJournalTakesTheClockAndSkipsWhatCannotBeListed)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    const QString op = publishOp(10);
    // Fails the first listing, that of ops. The erase carries on without it, and the new barrier
    // covers the operation left behind.
    transport->failNth(Op::list, 1, TransportError::unavailable(QStringLiteral("offline")));
    ASSERT_TRUE(engine->eraseJournal());
    // The ops folder could not be listed: its file stays, the epoch is new all the same.
    EXPECT_EQ(files(QStringLiteral("ops")), QStringList{op});
    const auto epoch = EpochFile::decode(readTestFile(remote(QStringLiteral("syncv1/epoch.json"))));
    ASSERT_TRUE(epoch);
    EXPECT_GE(epoch->barrierMillis, clock->nowMillis());

    // A later engine on this folder adopts the epoch and never applies what lies below it.
    auto library = std::make_shared<LibraryApplier>(temp.filePath(QStringLiteral("new/library")),
                                                     temp.filePath(QStringLiteral("new/library.sqlite")));
    auto joining = SyncEngine::create(thirdID, QStringLiteral("Host"), QStringLiteral("linux"), transport, library,
                                      stateFile(QStringLiteral("new")), staging(QStringLiteral("new")), tuning, clock);
    ASSERT_TRUE(joining);
    // The rule goes so that the pull can list the folder. The operation left there is ten seconds
    // old and the barrier is no lower than now, so it is removed without being applied.
    transport->rule = {};
    auto pulled = (*joining)->pull();
    ASSERT_TRUE(pulled) << pulled.error().message().toStdString();
    EXPECT_EQ(pulled->summary.appliedCount, 0);
    EXPECT_EQ((*joining)->stateSnapshot().journalEpochID, epoch->epochID);
    EXPECT_TRUE(files(QStringLiteral("ops")).isEmpty()) << "an operation below the barrier is removed";
}

TEST_F(CollectFixture, EraseNeverReachesThroughALinkedFolder)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    const QString outside = temp.filePath(QStringLiteral("outside"));
    writeTestFile(outside + QStringLiteral("/canary.json"), "keep");
    // Named like a real operation, so a check of names alone would let it be deleted; the canary
    // stands for names that do not parse.
    writeTestFile(outside + QStringLiteral("/") + HLC { 1, 0, peerID }.description() + ".json", "keep");
    // A link cannot be made where something already stands, so the folder has to go first.
    QDir(remote(QStringLiteral("syncv1/ops"))).removeRecursively();
    ASSERT_TRUE(QFile::link(outside, remote(QStringLiteral("syncv1/ops"))));

    (void)engine->eraseJournal();
    // Whether the erase succeeds is left open; what counts is that both files outside are still
    // there.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(readTestFile(outside + QStringLiteral("/canary.json")), "keep");
}

// --- The cycle ---

TEST_F(CollectFixture, ACycleIsPushThenPullThenCollection)
{
    auto engine = makeEngine();
    ASSERT_TRUE(engine);
    everyoneSeen();
    const QString old = publishOp(7 * 3600);
    everyoneAcks({old});
    ASSERT_TRUE(engine->record(Kind::itemUpsert, QStringLiteral("mine"), clock->now(), "{\"a\":1}"));

    // A failed push: no pull, nothing collected.
    transport->failNth(Op::upload, 1, TransportError::unavailable(QStringLiteral("offline")));
    transport->forget();
    EXPECT_FALSE(engine->sync(true));
    // A pull has to list the operations, so the absence of that listing shows that it did not run.
    EXPECT_FALSE(transport->paths(Op::list).contains(QStringLiteral("syncv1/ops")));
    EXPECT_TRUE(files(QStringLiteral("ops")).contains(old));

    // Without collection nothing is collected.
    transport->rule = {};
    ASSERT_TRUE(engine->sync(false));
    EXPECT_TRUE(files(QStringLiteral("ops")).contains(old));
    EXPECT_TRUE(engine->stateSnapshot().outbox.isEmpty());

    // A failed collection fails the cycle, but what the pull applied stays.
    const QString fresh = publishOp(1);
    // Lets operation files go and refuses payloads, so the push and the pull work and the failure
    // comes in collection.
    transport->rule = [&](const TransportCall &call, int) -> std::optional<TransportError> {
        if (call.op == Op::remove && call.path.endsWith(QStringLiteral(".aar")))
            return TransportError::io(QStringLiteral("stuck"));
        return std::nullopt;
    };
    EXPECT_FALSE(engine->sync(true));
    // Read from disk: the pull saved its progress in spite of the failure after it, so the
    // operation is not applied a second time after a restart.
    EXPECT_TRUE(stateOnDisk()->appliedOpNames.contains(fresh));

    transport->rule = {};
    auto cycle = engine->sync(true);
    ASSERT_TRUE(cycle) << cycle.error().message().toStdString();
    EXPECT_FALSE(files(QStringLiteral("ops")).contains(old));
}
