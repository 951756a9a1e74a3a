// SPDX-License-Identifier: AGPL-3.0-or-later
// Pulling the operations of other devices: two real engines over one shared
// folder, a small real library per device, and a journal written by hand
// where a test needs operations a peer would never record.
#include "EngineTestSupport.h"
#include "support/LibraryApplier.h"

#include "Tarvane/journal/AckFile.h"
#include "Tarvane/packaging/ItemPackager.h"

#include <QUuid>

#include <stop_token>

namespace EngineTest {
namespace {

using Kind = SyncOp::Kind;
using Op = TransportCall::Op;

// Adds what pulling needs to the base fixture: a library per device, engines with a chosen
// applier, and helpers that write operations straight into the shared folder. An engine takes
// `transport` at the moment it is made, so a test that swaps `root` and `transport` must do so
// before it asks for an engine. Time comes from the fixture's clock, and tests move it by hand
// instead of sleeping.
class PullFixture : public EngineFixture {
protected:
    // Both paths hang off the device name under `temp`. Tests open the same `library.sqlite` again
    // through `LibraryApplier::readRows`, so changing the layout here means changing those paths
    // too.
    std::shared_ptr<LibraryApplier> library(const QString &device)
    {
        return std::make_shared<LibraryApplier>(temp.filePath(device + QStringLiteral("/library")),
            temp.filePath(device + QStringLiteral("/library.sqlite")));
    }

    // State and staging are looked up by `device`, while `deviceID` is the identity seen in the
    // journal; the two are independent, and a test may run folder "b" under `ownID`. A failed
    // create is reported as a test failure and comes back as a null pointer.
    std::unique_ptr<SyncEngine> makePuller(
        const QString &deviceID, const QString &device, std::shared_ptr<SyncApplier> applier)
    {
        auto engine = SyncEngine::create(deviceID, QStringLiteral("Test Host"), QStringLiteral("linux"), transport,
            std::move(applier), stateFile(device), staging(device), tuning, clock);
        EXPECT_TRUE(engine) << engine.error().message().toStdString();
        return engine ? std::move(*engine) : nullptr;
    }

    // An operation of another device, put straight into the journal.
    SyncOp peerOp(quint64 millis, const QString &subject, qint64 updatedSeconds, const QByteArray &meta,
        Kind kind = Kind::itemUpsert, const QString &device = peerID)
    {
        // The counter is fixed at 0, so two operations of one device are told apart by `millis`
        // alone. Callers therefore step the milliseconds, as in t + 1, t + 2, to keep stamps, and
        // the paths built from them, distinct.
        SyncOp op(QUuid::createUuid().toString(QUuid::WithoutBraces), HLC { millis, 0, device }, device, kind, subject,
            at(updatedSeconds), meta);
        return op;
    }
    // Skips `record` and `push`, so the journal can hold operations those would not write. The
    // bytes are taken at this moment: a change to `op`, such as attaching a payload, has to come
    // before the call.
    void publish(const SyncOp &op)
    {
        writeTestFile(remote(QStringLiteral("syncv1/ops/") + op.fileName()), op.encoded());
    }
    // Packs `folder` as the operation's payload into the journal.
    void attachPayload(SyncOp &op, const QString &folder)
    {
        // The archive path follows from the operation's clock stamp, and the reference names that
        // same stamp plus the hash reported by the packer. If packing fails, the assertion leaves
        // this helper only, and `op` keeps no payload reference. Call it before `publish`, which
        // encodes the reference into the record.
        const QString archive = remote(QStringLiteral("syncv1/payloads/") + SyncOp::payloadFileName(op.hlc));
        auto packed = ItemPackager::pack(folder, archive);
        ASSERT_TRUE(packed);
        op.payloadRef = SyncOp::PayloadRef { SyncOp::payloadPath(op.hlc), packed->contentHash };
    }

    // An engine with its state and staging in `folder`, for tables whose
    // rows each need a journal and a device of their own.
    std::unique_ptr<SyncEngine> makeIn(const TempFolder &folder, std::shared_ptr<SyncApplier> applier)
    {
        // Runs as `ownID` on whatever `transport` the fixture holds right now. Rows that need a
        // fresh journal first replace `root` and `transport`, then write the epoch, then come
        // here.
        auto engine = SyncEngine::create(ownID, QStringLiteral("Host"), QStringLiteral("linux"), transport,
            std::move(applier), folder.filePath("state.json"), folder.filePath("staging"), tuning, clock);
        EXPECT_TRUE(engine);
        return engine ? std::move(*engine) : nullptr;
    }

    quint64 nowMillis() const { return clock->nowMillis(); }
    // Moves the test clock forward at once, so back-off and expiry rules spanning hours or days
    // run without waiting.
    void later(qint64 seconds) { clock->advance(std::chrono::seconds(seconds)); }
};

// Keeps the order and any repeats, so comparing with a one-element list also proves that nothing
// was reported twice.
QStringList problemNames(const PullSummary &summary)
{
    QStringList names;
    for (const SyncProblem &problem : summary.problems)
        names.append(problem.opName);
    return names;
}

// Follows one operation the whole way: device a records and pushes it, device b pulls it into its
// library, and then a pulls to see what b left in the shared folder. Here the recording side is
// `ownID` and the pulling side `peerID`; most other tests pull as `ownID`.
TEST_F(PullFixture, AnItemRecordedOnOneDeviceAppearsOnTheOtherWithItsAckAndRecord)
{
    writeEpoch();
    auto a = makeEngine(ownID, QStringLiteral("a"));
    auto libraryB = library(QStringLiteral("b"));
    auto b = makePuller(peerID, QStringLiteral("b"), libraryB);
    ASSERT_TRUE(a && b);

    const QString folder = itemFolder(QStringLiteral("one"), "<html>the saved page</html>");
    const QByteArray meta = "{\"title\":\"One\"}";
    auto recorded = a->record(Kind::itemUpsert, QStringLiteral("item-1"), at(0), meta, folder);
    ASSERT_TRUE(recorded);
    ASSERT_TRUE(a->push());

    QList<SyncActivity> reports;
    // The handler is set before the pull so that the complete sequence is seen. With one operation
    // that is (0 done, 1 in total) followed by idle; no report of 1 out of 1 is expected.
    b->setActivityHandler([&](const SyncActivity &activity) { reports.append(activity); });
    auto pulled = b->pull();
    ASSERT_TRUE(pulled) << pulled.error().message().toStdString();
    EXPECT_EQ(pulled->summary.appliedCount, 1);
    EXPECT_TRUE(pulled->summary.problems.isEmpty());
    EXPECT_EQ(reports, (QList<SyncActivity> { SyncActivity::applying(0, 1), SyncActivity::idle() }));

    const QString item = libraryB->itemFolder(QStringLiteral("item-1"));
    EXPECT_EQ(readTestFile(item + QStringLiteral("/meta.json")), meta);
    EXPECT_EQ(readTestFile(item + QStringLiteral("/snapshot.html")), "<html>the saved page</html>");
    const auto rows = LibraryApplier::readRows(temp.filePath(QStringLiteral("b/library.sqlite")));
    ASSERT_TRUE(rows.contains(QStringLiteral("item-1")));
    EXPECT_EQ(rows[QStringLiteral("item-1")].meta, meta);

    // An applied name is booked twice, in the device's own state file and in its ack in the shared
    // folder. The ack is what other devices can read, so the two have to agree.
    EXPECT_TRUE(stateOnDisk(QStringLiteral("b"))->appliedOpNames.contains(recorded->opName));
    auto ack = AckFile::decode(readTestFile(remote(QStringLiteral("syncv1/acks/") + peerID + ".json")));
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->appliedOpNames, QStringList { recorded->opName });
    EXPECT_TRUE(QFile::exists(remote(QStringLiteral("syncv1/devices/") + peerID + ".json")));
    EXPECT_EQ(stagingNames(QStringLiteral("b")), QStringList());

    // The first device now sees the second as a new peer waiting for a seed.
    auto back = a->pull();
    // The pull of b also wrote b's device record, which is how a learns of it. The journal still
    // holds just a's own operation, and a device does not apply its own, hence the count of 0.
    ASSERT_TRUE(back) << back.error().message().toStdString();
    EXPECT_EQ(back->summary.newPeerDeviceIDs, QStringList { peerID });
    EXPECT_EQ(back->summary.appliedCount, 0);

    // Nothing new: a second pull applies nothing and asks the library nothing.
    const int applies = libraryB->applies;
    auto again = b->pull();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->summary.appliedCount + again->summary.unchangedCount + again->summary.skippedLocalNewer, 0);
    EXPECT_TRUE(again->summary.problems.isEmpty());
    // `ownID` is still reported on the second pull because nothing called `clearPendingSeedPeers`.
    // A peer stays in the list until it is cleared, not just for the pull that discovered it.
    EXPECT_EQ(again->summary.newPeerDeviceIDs, QStringList { ownID });
    EXPECT_EQ(libraryB->applies, applies);
}

// Five operations on two subjects separate two rules: the clock stamp decides the order of
// applying, the subject's own date decides who wins. For "s" the dates are 10, 20 and 5, so the
// second stays; for "gone" a deletion and an upsert share date 30, and the deletion stays.
TEST_F(PullFixture, OperationsApplyInClockOrderAndTheLaterDateWins)
{
    writeEpoch();
    auto libraryB = library(QStringLiteral("b"));
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    const quint64 t = nowMillis() - 60'000;
    // Same milliseconds: counter 0 of the device that sorts last comes first.
    SyncOp first(QUuid::createUuid().toString(QUuid::WithoutBraces), HLC { t, 0, QStringLiteral("ffff") },
        QStringLiteral("ffff"), Kind::itemUpsert, QStringLiteral("s"), at(10), "{\"v\":1}");
    // Counter 1 must sort after counter 0 even though device "0000" sorts before "ffff". If the
    // device were compared first, this one would apply first, date 10 would then lose to date 20,
    // and the applied count would be 2 instead of 3.
    SyncOp second(QUuid::createUuid().toString(QUuid::WithoutBraces), HLC { t, 1, QStringLiteral("0000") },
        QStringLiteral("0000"), Kind::itemUpsert, QStringLiteral("s"), at(20), "{\"v\":2}");
    SyncOp stale = peerOp(t + 5, QStringLiteral("s"), 5, "{\"v\":0}");
    SyncOp deletion = peerOp(t + 6, QStringLiteral("gone"), 30, "{}", Kind::itemDelete);
    SyncOp oldUpsert = peerOp(t + 7, QStringLiteral("gone"), 30, "{\"v\":9}");
    for (const SyncOp &op : { first, second, stale, deletion, oldUpsert })
        publish(op);

    auto pulled = b->pull();
    ASSERT_TRUE(pulled) << pulled.error().message().toStdString();
    EXPECT_EQ(readTestFile(libraryB->itemFolder(QStringLiteral("s")) + "/meta.json"), "{\"v\":2}");
    // The stale upsert loses in the library; the upsert dated as the deletion
    // is recorded without asking the library at all.
    EXPECT_EQ(pulled->summary.appliedCount, 3);
    // The three applied are `first`, `second` and `deletion`, although the library never held
    // "gone". The two skipped are `stale`, dated 5 against 20, and `oldUpsert`, whose date 30 is
    // not later than the deletion's 30. A tie goes to the deletion.
    EXPECT_EQ(pulled->summary.skippedLocalNewer, 2);
    EXPECT_FALSE(QFile::exists(libraryB->itemFolder(QStringLiteral("gone"))));
    const SyncState state = *stateOnDisk(QStringLiteral("b"));
    EXPECT_EQ(state.deletedSubjects.value(QStringLiteral("gone")), at(30));
    // The skipped `stale` comes later in clock order, yet it must not move this mark: the mark
    // names the operation whose metadata the library really holds.
    EXPECT_EQ(state.lastSyncedMetaOpName.value(QStringLiteral("s")), second.fileName());
    // Skipped operations are booked as applied as well. Without that they would stay pending and
    // be fetched again on each pull.
    for (const SyncOp &op : { first, second, stale, deletion, oldUpsert })
        EXPECT_TRUE(state.appliedOpNames.contains(op.fileName())) << op.fileName().toStdString();
    // The device's clock has to move past the stamps it has seen, so that what it records next
    // sorts after them. The check is a lower bound, since the clock may also have reached the
    // present time.
    EXPECT_GE(state.clock.lastMillis, t + 7);
}

// The library is flushed once for each started run of 250 applied operations, so the count is ops
// / 250 rounded up: 24 gives 1, 250 gives 1, 251 gives 2 and 501 gives 3. The 250 row also shows
// that a full last run brings no extra empty flush.
TEST_F(PullFixture, ChecksPointOncePerRunOfAppliedOps)
{
    struct Case {
        int ops;
        int flushes;
    };
    // The expected flush counts are worked out for 250. If the tuning changes, this stops the test
    // here instead of letting the rows fail with puzzling numbers.
    ASSERT_EQ(tuning.appliedPerFlush, 250);
    for (const Case c : { Case { 24, 1 }, Case { 250, 1 }, Case { 251, 2 }, Case { 501, 3 } }) {
        SCOPED_TRACE(c.ops);
        TempFolder folder;
        // Each row gets its own shared folder, transport, library and state. With a common journal
        // the operations of earlier rows would be applied again and spoil the counts.
        root = folder.filePath(QStringLiteral("shared"));
        transport = std::make_shared<FaultyTransport>(std::make_shared<DirectoryTransport>(root));
        writeEpoch();
        auto applier = std::make_shared<LibraryApplier>(folder.filePath("lib"), folder.filePath("lib.sqlite"));
        auto engine = makeIn(folder, applier);
        ASSERT_TRUE(engine);
        for (int i = 0; i < c.ops; ++i)
            publish(peerOp(nowMillis() - 100'000 + quint64(i), QStringLiteral("s%1").arg(i), 0, "{}"));
        auto pulled = engine->pull();
        ASSERT_TRUE(pulled);
        EXPECT_EQ(pulled->summary.appliedCount, c.ops);
        EXPECT_EQ(applier->flushes, c.flushes);
        // Read from the file and not from the engine, to show that the names of the last, partial
        // run were saved too.
        EXPECT_EQ(SyncState::load(folder.filePath("state.json"))->appliedOpNames.size(), c.ops);
    }
}

// An operation of schema 2 stands third of four. The pull must fail there, keep the two before it,
// and leave the fourth alone, since applying past an operation it cannot read would break the
// clock order.
TEST_F(PullFixture, ANewerSchemaStopsAfterKeepingWhatCameBefore)
{
    writeEpoch();
    auto libraryB = library(QStringLiteral("b"));
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    QList<SyncActivity> reports;
    b->setActivityHandler([&](const SyncActivity &activity) { reports.append(activity); });
    const quint64 t = nowMillis() - 10'000;
    SyncOp newer = peerOp(t + 3, QStringLiteral("c"), 0, "{}");
    // Set after construction and before publishing, so the record is otherwise well formed and the
    // version is the one thing that stops the pull.
    newer.schemaVersion = 2;
    const QList<SyncOp> ops { peerOp(t + 1, QStringLiteral("a"), 0, "{}"), peerOp(t + 2, QStringLiteral("b"), 0, "{}"),
        newer, peerOp(t + 4, QStringLiteral("d"), 0, "{}") };
    for (const SyncOp &op : ops)
        publish(op);

    // The second round shows that the stop is stable: the same error, the same two names, and idle
    // as the last report. It applies nothing new, which is why the flush count after both rounds
    // is still 1.
    for (int round = 0; round < 2; ++round) {
        auto pulled = b->pull();
        ASSERT_FALSE(pulled);
        ASSERT_EQ(pulled.error().engineError(), SyncEngineError::newerSchemaVersion(2));
        const SyncState state = *stateOnDisk(QStringLiteral("b"));
        EXPECT_EQ(state.appliedOpNames, (QSet<QString> { ops[0].fileName(), ops[1].fileName() }));
        EXPECT_EQ(reports.last(), SyncActivity::idle());
    }
    EXPECT_EQ(libraryB->flushes, 1);
}

// One pull takes at most 1500 operations. With 1501 in the journal the first pull books 1500 and
// reports 1 as remaining; the second takes that one. The `IdleApplier` results are counted as
// unchanged, so the numbers show up in `unchangedCount`.
TEST_F(PullFixture, MoreThanTheCapLeavesTheRestForTheNextCycleAndSaysSo)
{
    writeEpoch();
    auto b = makePuller(ownID, QStringLiteral("b"), std::make_shared<IdleApplier>());
    const quint64 t = nowMillis() - 100'000;
    for (int i = 0; i < 1501; ++i)
        publish(peerOp(t + quint64(i), QStringLiteral("s%1").arg(i), 0, "{}"));
    ::testing::internal::CaptureStdout();
    auto pulled = b->pull();
    // The capture covers the first pull alone, the one that must print the notice. It ends before
    // the assertions, so their own output is not swallowed.
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(pulled);
    EXPECT_EQ(pulled->summary.remainingPendingOps, 1);
    EXPECT_EQ(pulled->summary.unchangedCount, 1500);
    EXPECT_NE(out.find("⚠️ Sync pull capped at 1500 op(s) — 1 continue next cycle"), std::string::npos) << out;
    auto rest = b->pull();
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->summary.remainingPendingOps, 0);
    EXPECT_EQ(rest->summary.unchangedCount, 1);
}

// A download that fails is tried again with growing delays. It is written off only when the file
// is reported as not found, the operation is old, and five attempts have failed. Each row but the
// first lacks one of these conditions and must still be pending after eight failures.
TEST_F(PullFixture, FetchFailuresBackOffAndOnlyAFileThatIsGoneIsWrittenOff)
{
    struct Case {
        const char *label;
        TransportError error;
        qint64 ageSeconds;
        int writtenOffAt; // 0: never within eight failures
    };
    // The clock runs on during the attempts: the first seven delays add up to 3690 s, so the
    // "young" operation is 600 + 3690 = 4290 s old at its eighth failure and still too young. The
    // old one starts at 30,000 s and reaches its fifth attempt 450 s later.
    const QList<Case> cases {
        { "gone and old", TransportError::notFound("x"), 30'000, 5 },
        { "gone but young", TransportError::notFound("x"), 600, 0 },
        { "io error", TransportError::io("disk"), 30'000, 0 },
        { "unavailable", TransportError::unavailable("offline"), 30'000, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        root = folder.filePath(QStringLiteral("shared"));
        transport = std::make_shared<FaultyTransport>(std::make_shared<DirectoryTransport>(root));
        writeEpoch();
        auto engine = makeIn(folder, std::make_shared<IdleApplier>());
        const SyncOp op = peerOp(nowMillis() - quint64(c.ageSeconds) * 1000, QStringLiteral("s"), 0, "{}");
        publish(op);
        const QString path = QStringLiteral("syncv1/ops/") + op.fileName();
        // Fails just the download of this one operation. Other calls, such as listing the journal
        // or reading the epoch, go through, so the pull as a whole succeeds and the failure
        // appears as a problem of that operation.
        transport->rule = [&](const TransportCall &call, int) -> std::optional<TransportError> {
            if (call.op == Op::download && call.path == path)
                return c.error;
            return std::nullopt;
        };
        // The delay doubles from 30 s; after 960 the next step would be 1920, which is cut to
        // 1800. Entry `attempt - 1` is the wait after that attempt failed.
        const QList<double> delays { 30, 60, 120, 240, 480, 960, 1800, 1800 };
        int writtenOffAt = 0;
        const QDateTime firstFailure = clock->now();
        for (int attempt = 1; attempt <= 8 && !writtenOffAt; ++attempt) {
            auto pulled = engine->pull();
            ASSERT_TRUE(pulled) << pulled.error().message().toStdString();
            ASSERT_EQ(problemNames(pulled->summary), QStringList { op.fileName() });
            // Writing off means booking the name as applied although nothing was applied, so later
            // pulls pass it by. The pull that gives up still reports it once, with its own
            // message, and the back-off entry is dropped.
            if (engine->stateSnapshot().appliedOpNames.contains(op.fileName())) {
                writtenOffAt = attempt;
                EXPECT_EQ(pulled->summary.problems[0].message,
                    QStringLiteral("gave up after %1 attempts — treating as already garbage-collected").arg(attempt));
                EXPECT_FALSE(engine->fetchBackoff(op.fileName()));
                break;
            }
            const auto backoff = engine->fetchBackoff(op.fileName());
            ASSERT_TRUE(backoff);
            EXPECT_EQ(backoff->attempts, attempt);
            // The time of the first failure stays put while attempts and next attempt move on, so
            // it shows how long the trouble has lasted.
            EXPECT_EQ(backoff->firstFailedAt, firstFailure);
            EXPECT_EQ(clock->now().msecsTo(backoff->nextAttempt), qint64(delays[attempt - 1] * 1000));
            // Not due yet: the next pull leaves it alone.
            auto early = engine->pull();
            ASSERT_TRUE(early);
            EXPECT_TRUE(early->summary.problems.isEmpty());
            // Sets the clock to exactly the due time. The next round expects a new failure, so an
            // operation is due at that instant and not just after it.
            clock->set(quint64(backoff->nextAttempt.toMSecsSinceEpoch()));
        }
        EXPECT_EQ(writtenOffAt, c.writtenOffAt);
    }
}

// A failed apply is put off, and later operations on the same subject wait behind it so that they
// do not overtake it. Other subjects carry on. The hold ends two hours after the first failure;
// from then on the follower may apply while the failing one is still put off.
TEST_F(PullFixture, ApplyFailuresAreDeferredAndHoldTheirSubjectForTwoHours)
{
    writeEpoch();
    auto libraryB = library(QStringLiteral("b"));
    libraryB->failApply = [](const SyncOp &op) -> std::optional<SyncApplyError> {
        // The failure hangs on the metadata and not on the subject, so the follower, which shares
        // subject "s", would succeed if it were tried. Its absence from the library then proves
        // that it was held back.
        if (op.metaJSON == "{\"fails\":true}")
            return SyncApplyError { QStringLiteral("locked"), false };
        return std::nullopt;
    };
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    const quint64 t = nowMillis() - 10'000;
    const SyncOp failing = peerOp(t + 1, QStringLiteral("s"), 0, "{\"fails\":true}");
    const SyncOp follower = peerOp(t + 2, QStringLiteral("s"), 5, "{\"v\":2}");
    const SyncOp other = peerOp(t + 3, QStringLiteral("o"), 5, "{}");
    for (const SyncOp &op : { failing, follower, other })
        publish(op);
    const QDateTime start = clock->now();

    auto pulled = b->pull();
    ASSERT_TRUE(pulled);
    EXPECT_EQ(
        pulled->summary.problems, (QList<SyncProblem> { { failing.fileName(), QStringLiteral("apply: locked") } }));
    EXPECT_EQ(pulled->summary.appliedCount, 1); // the other subject only
    EXPECT_FALSE(QFile::exists(libraryB->itemFolder(QStringLiteral("s"))));

    // Delays double to 900 s; the follower waits while the first failure is
    // under two hours old, and goes ahead from then on.
    const QList<double> delays { 30, 60, 120, 240, 480, 900, 900 };
    for (int attempt = 1; attempt <= delays.size(); ++attempt) {
        const auto deferral = b->applyDeferral(failing.fileName());
        ASSERT_TRUE(deferral);
        EXPECT_EQ(deferral->attempts, attempt);
        EXPECT_EQ(deferral->firstFailedAt, start);
        EXPECT_EQ(clock->now().msecsTo(deferral->nextAttempt), qint64(delays[attempt - 1] * 1000));
        clock->set(quint64(deferral->nextAttempt.toMSecsSinceEpoch()));
        ASSERT_TRUE(b->pull());
    }
    // At 7199 s the failing operation is due again and fails once more, and the follower still
    // waits. At 7200 s the hold is over. Retrying must not restart the two hours, which count from
    // the first failure.
    clock->set(quint64(start.addSecs(7199).toMSecsSinceEpoch()));
    EXPECT_TRUE(b->isSubjectHeld(failing.fileName()));
    ASSERT_TRUE(b->pull());
    EXPECT_FALSE(QFile::exists(libraryB->itemFolder(QStringLiteral("s"))));
    clock->set(quint64(start.addSecs(7200).toMSecsSinceEpoch()));
    EXPECT_FALSE(b->isSubjectHeld(failing.fileName()));
    auto released = b->pull();
    ASSERT_TRUE(released);
    EXPECT_EQ(readTestFile(libraryB->itemFolder(QStringLiteral("s")) + "/meta.json"), "{\"v\":2}");
    // The deferral outlives the hold: the follower went ahead, but the failed operation is still
    // waiting for its next attempt.
    EXPECT_TRUE(b->applyDeferral(failing.fileName()));
}

// A full disk is not the fault of one operation, so it is handled unlike other apply failures: the
// pull itself fails, nothing is put off, and no subject is held. The operation before it stays
// applied and the one after it is not tried.
TEST_F(PullFixture, AnApplyThatFindsNoRoomEndsThePullWithNothingPutOffAndTheNextPullTakesItAtOnce)
{
    writeEpoch();
    auto libraryB = library(QStringLiteral("b"));
    // The applier's hook refers to this flag, so clearing it later frees the room without building
    // a new library or engine.
    bool full = true;
    libraryB->failApply = [&full](const SyncOp &op) -> std::optional<SyncApplyError> {
        if (full && op.subjectID == QLatin1String("s"))
            return SyncApplyError { QStringLiteral("cannot write meta.json: No space left on device"), false, true };
        return std::nullopt;
    };
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    const quint64 t = nowMillis() - 10'000;
    const SyncOp before = peerOp(t + 1, QStringLiteral("a"), 0, "{}");
    const SyncOp failing = peerOp(t + 2, QStringLiteral("s"), 0, "{\"v\":1}");
    const SyncOp after = peerOp(t + 3, QStringLiteral("o"), 0, "{}");
    for (const SyncOp &op : { before, failing, after })
        publish(op);

    auto pulled = b->pull();
    ASSERT_FALSE(pulled);
    EXPECT_TRUE(pulled.error().isNoSpace()) << pulled.error().message().toStdString();
    EXPECT_EQ(pulled.error().source(), SyncEngineFailure::Source::noSpace);
    // What came before is applied and kept; the rest waits, put off by nothing.
    EXPECT_TRUE(QFile::exists(libraryB->itemFolder(QStringLiteral("a"))));
    EXPECT_FALSE(QFile::exists(libraryB->itemFolder(QStringLiteral("o"))));
    EXPECT_FALSE(b->applyDeferral(failing.fileName()));
    EXPECT_FALSE(b->isSubjectHeld(failing.fileName()));

    // Room again: the very next pull, with no time gone by, brings the rest.
    full = false;
    // The clock has not moved since the failure. Had "s" been put off, even the shortest delay of
    // 30 s would keep it out of this pull, and the applied count would be lower than the 2
    // expected for "s" and "o".
    auto resumed = b->pull();
    ASSERT_TRUE(resumed) << resumed.error().message().toStdString();
    EXPECT_EQ(resumed->summary.appliedCount, 2);
    EXPECT_TRUE(resumed->summary.problems.isEmpty());
    EXPECT_EQ(readTestFile(libraryB->itemFolder(QStringLiteral("s")) + "/meta.json"), "{\"v\":1}");
    EXPECT_TRUE(QFile::exists(libraryB->itemFolder(QStringLiteral("o"))));
}

// A stop request ends the pull with a cancelled error, but finished work is kept. Stopped while
// fetching, nothing has been applied yet; stopped during the third apply, that operation is
// completed and the fourth is not begun. The next pull takes exactly what is left: 4 or 1.
TEST_F(PullFixture, CancellingStopsBeforeTheNextFileOrOperationAndKeepsWhatWasApplied)
{
    struct Case {
        const char *label;
        Op trigger; // the call before which the stop is asked for (list: while the third op is reported)
        int nth;
        int appliedAfter;
    };
    // `Op::list` with 99 is a marker for the second row: the stop there is meant to come from the
    // activity handler below, not from the transport hook.
    for (const Case c :
        { Case { "in the fetch loop", Op::download, 3, 0 }, Case { "in the apply phase", Op::list, 99, 3 } }) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        root = folder.filePath(QStringLiteral("shared"));
        transport = std::make_shared<FaultyTransport>(std::make_shared<DirectoryTransport>(root));
        writeEpoch();
        auto applier = std::make_shared<LibraryApplier>(folder.filePath("lib"), folder.filePath("lib.sqlite"));
        std::stop_source stop;
        auto engine = makeIn(folder, applier);
        QList<SyncActivity> reports;
        engine->setActivityHandler([&](const SyncActivity &activity) {
            reports.append(activity);
            // The report (2, 4) comes as the third operation starts, with two behind it. The stop
            // is therefore requested while that one is under way, which makes three applied.
            if (c.trigger == Op::list && activity == SyncActivity::applying(2, 4))
                stop.request_stop();
        });
        transport->before = [&](const TransportCall &call, int nth) {
            if (call.op == c.trigger && nth == c.nth)
                stop.request_stop();
        };
        for (int i = 0; i < 4; ++i)
            publish(peerOp(nowMillis() - 10'000 + quint64(i), QStringLiteral("s%1").arg(i), 0, "{}"));
        auto pulled = engine->pull(stop.get_token());
        ASSERT_FALSE(pulled);
        EXPECT_TRUE(pulled.error().isCancelled());
        EXPECT_EQ(reports.last(), SyncActivity::idle());
        auto state = SyncState::load(folder.filePath("state.json"));
        // A pull stopped before anything was applied may have left no state file, so a failed load
        // counts as zero names.
        EXPECT_EQ(state ? state->appliedOpNames.size() : 0, c.appliedAfter);
        EXPECT_EQ(applier->applies, c.appliedAfter);

        auto resumed = engine->pull();
        ASSERT_TRUE(resumed);
        EXPECT_EQ(resumed->summary.appliedCount, 4 - c.appliedAfter);
    }
}

// Eight payloads meet one failing apply, one bad archive and a stop, to check that each payload
// lands on its own operation and that staging is empty after a cancelled pull and a finished one.
// Applied before the stop are p0, p1, p4 and p5; p2 and p3 are put off; p6 and p7 are left for the
// second pull.
TEST_F(PullFixture, PayloadsStagedAheadApplyInTheirOrderAndNothingStagedIsLeftBehind)
{
    writeEpoch();
    auto libraryB = library(QStringLiteral("b"));
    libraryB->failApply = [](const SyncOp &op) -> std::optional<SyncApplyError> {
        if (op.subjectID == QLatin1String("p2"))
            return SyncApplyError { QStringLiteral("locked"), false };
        return std::nullopt;
    };
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    std::stop_source stop;
    b->setActivityHandler([&](const SyncActivity &activity) {
        // The first number counts operations already dealt with, failed ones included: p0 to p4
        // make 5, so this report belongs to p5, which still completes.
        if (activity == SyncActivity::applying(5, 8))
            stop.request_stop();
    });
    const quint64 t = nowMillis() - 10'000;
    QList<SyncOp> ops;
    // The page text carries the number, so a payload unpacked for the wrong operation would be
    // caught by comparing the content.
    const auto page = [](int n) { return "<html>page " + QByteArray::number(n) + "</html>"; };
    for (int n = 0; n < 8; ++n) {
        SyncOp op = peerOp(t + quint64(n), QStringLiteral("p%1").arg(n), 0, "{\"n\":" + QByteArray::number(n) + "}");
        attachPayload(op, itemFolder(QStringLiteral("p%1").arg(n), page(n)));
        ops.append(op);
    }
    // p3's archive is not the one its record names: nothing of it may land.
    writeTestFile(remote(QStringLiteral("syncv1/payloads/") + SyncOp::payloadFileName(ops[3].hlc)),
        "not the archive its record names");
    for (const SyncOp &op : std::as_const(ops))
        publish(op);

    // The stop comes while p5 applies: p6 and p7 may be staged already.
    auto stopped = b->pull(stop.get_token());
    ASSERT_FALSE(stopped);
    EXPECT_TRUE(stopped.error().isCancelled());
    EXPECT_EQ(stagingNames(QStringLiteral("b")), QStringList());
    const auto applied = [&](int n) { return QFile::exists(libraryB->itemFolder(QStringLiteral("p%1").arg(n))); };
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        const bool expected = n == 0 || n == 1 || n == 4 || n == 5;
        ASSERT_EQ(applied(n), expected);
        if (expected) {
            EXPECT_EQ(readTestFile(libraryB->itemFolder(QStringLiteral("p%1").arg(n)) + "/snapshot.html"), page(n));
        }
    }
    EXPECT_EQ(b->applyDeferral(ops[2].fileName()).has_value(), true);
    // An archive with the wrong content is put off just like an apply that failed, and the
    // operations after it, being on other subjects, carry on.
    EXPECT_EQ(b->applyDeferral(ops[3].fileName()).has_value(), true);

    b->setActivityHandler({});
    auto resumed = b->pull();
    ASSERT_TRUE(resumed) << resumed.error().message().toStdString();
    // Only p6 and p7 are applied. The clock has not moved, so the deferrals of p2 and p3 are not
    // due and neither is tried again here.
    EXPECT_EQ(resumed->summary.appliedCount, 2);
    for (int n : { 6, 7 })
        EXPECT_EQ(readTestFile(libraryB->itemFolder(QStringLiteral("p%1").arg(n)) + "/snapshot.html"), page(n));
    EXPECT_EQ(stagingNames(QStringLiteral("b")), QStringList());
}

// Names may be saved as applied only after the library has flushed. If the flush fails, the batch
// is left out of the state file, so the next pull runs it again; the other order could leave
// operations marked as applied that the library had lost.
TEST_F(PullFixture, AFailedFlushForgetsTheBatchSoItIsAppliedAgain)
{
    writeEpoch();
    auto libraryB = library(QStringLiteral("b"));
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    for (int i = 0; i < 3; ++i)
        publish(peerOp(nowMillis() - 10'000 + quint64(i), QStringLiteral("s%1").arg(i), 0, "{}"));
    libraryB->failFlush = true;
    auto failed = b->pull();
    ASSERT_FALSE(failed);
    EXPECT_TRUE(stateOnDisk(QStringLiteral("b"))->appliedOpNames.isEmpty());
    libraryB->failFlush = false;
    auto again = b->pull();
    ASSERT_TRUE(again);
    // The library already holds them: repeats are harmless.
    EXPECT_EQ(again->summary.unchangedCount, 3);
    EXPECT_EQ(stateOnDisk(QStringLiteral("b"))->appliedOpNames.size(), 3);
}

// Plants bad operations among two that must apply, and expects each bad one to be refused under
// its own name without stopping the pull. Several of them are deletions of "good": if one slipped
// through, the item checked at the end would be missing.
TEST_F(PullFixture, AHostileJournalIsRefusedFileByFileWhileTheRestApplies)
{
    writeEpoch();
    const QString canary = temp.filePath(QStringLiteral("canary.txt"));
    writeTestFile(canary, "untouched");
    auto libraryB = library(QStringLiteral("b"));
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    const quint64 t = nowMillis() - 60'000;
    // Runs upward from t so that each planted file has a stamp and a name of its own. The blocks
    // below use `next + 1` and then raise `next` to match. The two valid operations sit at t +
    // 1000 and above, out of reach of this counter.
    quint64 next = t;
    const auto stampName = [&] { return HLC { ++next, 0, peerID }.description() + QStringLiteral(".json"); };
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        writeTestFile(remote(QStringLiteral("syncv1/ops/") + name), bytes);
        return name;
    };

    SyncOp good = peerOp(t + 1000, QStringLiteral("good"), 0, "{\"ok\":true}");
    attachPayload(good, itemFolder(QStringLiteral("good")));
    publish(good);
    SyncOp escaping = peerOp(t + 1001, QStringLiteral("escaping"), 0, "{}");
    // The identifier looks like a path but is not a reason to refuse the operation. It must apply
    // like any other while no file path is built from the identifier, which the later checks for
    // "x" and for the folder listing cover.
    escaping.opID = QStringLiteral("../../x");
    attachPayload(escaping, itemFolder(QStringLiteral("escaping")));
    publish(escaping);

    struct Case {
        const char *label;
        QString name;
        QString prefix;
    };
    QList<Case> cases;
    const QLatin1String undecodable("undecodable (written by a newer app version?): ");
    cases.append({ "garbage", put(stampName(), "this is not json"), undecodable });
    {
        const SyncOp op = peerOp(next + 1, QStringLiteral("s"), 0, "{}");
        ++next;
        cases.append({ "truncated", put(op.fileName(), op.encoded().left(40)), undecodable });
    }
    {
        const SyncOp op = peerOp(next + 1, QStringLiteral("s"), 0, "{}");
        ++next;
        cases.append(
            { "unknown kind", put(op.fileName(), op.encoded().replace("itemUpsert", "itemExplode")), undecodable });
    }
    cases.append({ "a 40 MB operation", put(stampName(), QByteArray(40 << 20, ' ')), undecodable });
    // The content is a valid record, but the stamp inside it is not the one in the file name.
    // Accepting it would let one operation be booked under several names.
    cases.append({ "a replay under a new name", put(stampName(), good.encoded()), undecodable });
    {
        SyncOp op = peerOp(next + 1, QStringLiteral("s"), 0, "{}");
        ++next;
        // The clock stamp, and with it the file name, still names `peerID`, so the record
        // contradicts itself about its origin.
        op.deviceID = thirdID;
        cases.append({ "device mismatch", put(op.fileName(), op.encoded()), undecodable });
    }
    {
        SyncOp op = peerOp(next + 1, QStringLiteral("good"), 0, "{}", Kind::itemDelete);
        ++next;
        op.payloadRef = good.payloadRef; // would name, and later collect, another op's payload
        cases.append({ "a foreign payload", put(op.fileName(), op.encoded()), undecodable });
    }
    {
        const SyncOp op = peerOp(next + 1, QString(5000, QLatin1Char('s')), 0, "{}");
        ++next;
        cases.append({ "an overlong subject", put(op.fileName(), op.encoded()), undecodable });
    }
    {
        // Two hours ahead of the test clock. After the 1801 s step below it is still 5399 s ahead,
        // so it has to be refused on the second pull as well.
        const SyncOp op = peerOp(nowMillis() + 2 * 3'600'000, QStringLiteral("good"), 0, "{}", Kind::itemDelete);
        publish(op);
        cases.append({ "a future stamp", op.fileName(), QStringLiteral("future-dated: ") });
    }
    {
        SyncOp op = peerOp(next + 1, QStringLiteral("good"), 0, "{}", Kind::itemDelete);
        ++next;
        // Here the stamp is in the past and just the subject's date is far ahead. Such a date
        // would win against any ordinary edit, so it needs a check separate from the one on the
        // stamp.
        op.subjectUpdatedAt = QDateTime(QDate(9999, 12, 31), QTime(0, 0), QTimeZone::utc());
        publish(op);
        cases.append({ "a future date", op.fileName(), QStringLiteral("future-dated: ") });
    }
    {
        SyncOp op = peerOp(next + 1, QStringLiteral("mismatch"), 0, "{}");
        ++next;
        attachPayload(op, itemFolder(QStringLiteral("mismatch")));
        // The archive is real and the reference points to it; just the recorded hash is changed,
        // after packing. The record therefore decodes, and the refusal comes from the payload
        // check, with a prefix of its own.
        op.payloadRef->contentHash = QString(64, QLatin1Char('0'));
        publish(op);
        cases.append({ "a payload of another hash", op.fileName(), QStringLiteral("payload: ") });
    }

    ::testing::internal::CaptureStdout();
    auto pulled = b->pull();
    // One second more than the longest retry delay seen in these tests, 1800 s, so that what the
    // first pull put off is due again in the second.
    later(1801);
    auto again = b->pull();
    const QString out = QString::fromStdString(::testing::internal::GetCapturedStdout());
    ASSERT_TRUE(pulled) << pulled.error().message().toStdString();
    ASSERT_TRUE(again);

    EXPECT_EQ(pulled->summary.appliedCount, 2);
    EXPECT_EQ(readTestFile(libraryB->itemFolder(QStringLiteral("good")) + "/meta.json"), "{\"ok\":true}");
    EXPECT_TRUE(QFile::exists(libraryB->itemFolder(QStringLiteral("escaping")) + "/snapshot.html"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QStringList messages;
        for (const SyncProblem &problem : pulled->summary.problems) {
            if (problem.opName == c.name)
                messages.append(problem.message);
        }
        // Exactly one message per file: a bad operation must neither go unreported nor be reported
        // by two checks in the same pull.
        ASSERT_EQ(messages.size(), 1) << problemNames(pulled->summary).join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(messages[0].startsWith(c.prefix)) << messages[0].toStdString();
        // A refused operation is not booked as applied. It stays pending, so a device that later
        // learns to read it can still take it.
        EXPECT_FALSE(b->stateSnapshot().appliedOpNames.contains(c.name));
        // Refused again on the retry, but warned about once per run.
        EXPECT_TRUE(problemNames(again->summary).contains(c.name));
        // The output covers both pulls, so a count of 1 means that the second refusal appears in
        // the summary but is not printed again.
        EXPECT_EQ(out.count(c.name), 1) << out.toStdString();
    }
    EXPECT_EQ(pulled->summary.problems.size(), cases.size());
    EXPECT_EQ(readTestFile(canary), "untouched");
    EXPECT_EQ(stagingNames(QStringLiteral("b")), QStringList());
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("x"))));
    QStringList top = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    top.sort();
    // Lists the whole temporary folder, so a stray file would be noticed under any name at this
    // level, not just under "x". "items" holds the source folders that were packed as payloads.
    EXPECT_EQ(top,
        (QStringList {
            QStringLiteral("b"), QStringLiteral("canary.txt"), QStringLiteral("items"), QStringLiteral("shared") }));
}

// Once operations have left the journal, their names are dropped from the state after a while, so
// a file put back looks new. The protection is then the date in the library: the old one, dated 0,
// meets a row dated 10 and is skipped.
TEST_F(PullFixture, AnOldOperationPutBackAfterCollectionAppliesAgainAndLoses)
{
    writeEpoch();
    auto libraryB = library(QStringLiteral("b"));
    auto b = makePuller(ownID, QStringLiteral("b"), libraryB);
    const SyncOp old = peerOp(nowMillis() - 1000, QStringLiteral("s"), 0, "{\"v\":1}");
    const SyncOp newer = peerOp(nowMillis() - 500, QStringLiteral("s"), 10, "{\"v\":2}");
    publish(old);
    publish(newer);
    ASSERT_TRUE(b->pull());
    // Collected from the journal, and forgotten here a week later.
    QFile::remove(remote(QStringLiteral("syncv1/ops/") + old.fileName()));
    QFile::remove(remote(QStringLiteral("syncv1/ops/") + newer.fileName()));
    // Eight days, one more than the week after which names are forgotten. The pull that follows
    // does the forgetting, as the check on the old name shows.
    later(8 * 86'400);
    const SyncOp unrelated = peerOp(nowMillis() - 1000, QStringLiteral("u"), 0, "{}");
    publish(unrelated);
    ASSERT_TRUE(b->pull());
    EXPECT_FALSE(b->stateSnapshot().appliedOpNames.contains(old.fileName()));

    publish(old);
    auto replayed = b->pull();
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->summary.skippedLocalNewer, 1);
    EXPECT_EQ(readTestFile(libraryB->itemFolder(QStringLiteral("s")) + "/meta.json"), "{\"v\":2}");
    EXPECT_EQ(LibraryApplier::readRows(temp.filePath(QStringLiteral("b/library.sqlite")))[QStringLiteral("s")].meta,
        "{\"v\":2}");
}

// Answers every apply with the result a test sets.
class ScriptedApplier : public IdleApplier {
public:
    // Looks at neither the operation nor the payload, so what the engine books afterwards depends
    // on the result and on the engine's own handling alone.
    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &, const std::optional<QString> &) override
    {
        return answer;
    }
    // Read afresh on each call, so a test can change it between two applies of the same engine.
    Expected<SyncApplyResult, SyncApplyError> answer = SyncApplyResult::applied;
};

// Calls `applyFetched` directly, without a journal or a pull, to check what each result writes
// into the state and the summary. Every row starts from a subject that already has content booked,
// so it also shows which earlier marks are kept or dropped.
TEST_F(PullFixture, EachApplyResultIsBookedByItsKind)
{
    using R = SyncApplyResult;
    struct Case {
        const char *label;
        R result;
        Kind kind;
        bool floorAbove; // the subject's content floor lies after the op's date
        // The first two say whether the subject's metadata and content marks name the new
        // operation afterwards; the third whether a deletion dated as the operation is remembered.
        bool meta, content, tombstone;
        qint64 applied, unchanged, skipped;
    };
    // Unchanged books the same marks as applied, since the library holds that content either way.
    // Payload only moves the content mark and leaves the metadata mark. With a floor at 100 and an
    // operation dated 50 the metadata mark moves but the content mark does not. Skipped moves
    // neither.
    const QList<Case> cases {
        { "applied upsert", R::applied, Kind::itemUpsert, false, true, true, false, 1, 0, 0 },
        { "applied upsert under a floor", R::applied, Kind::itemUpsert, true, true, false, false, 1, 0, 0 },
        { "applied delete", R::applied, Kind::itemDelete, false, true, false, true, 1, 0, 0 },
        { "payload only", R::appliedPayloadOnly, Kind::itemUpsert, false, false, true, false, 1, 0, 0 },
        { "unchanged", R::unchanged, Kind::itemUpsert, false, true, true, false, 0, 1, 0 },
        { "skipped upsert", R::skippedLocalNewer, Kind::itemUpsert, false, false, false, false, 0, 0, 1 },
        { "skipped delete", R::skippedLocalNewer, Kind::itemDelete, false, false, false, false, 0, 0, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        auto applier = std::make_shared<ScriptedApplier>();
        applier->answer = c.result;
        auto engine = makeIn(folder, applier);
        // What an earlier operation left: content booked, an old tombstone.
        SyncOp earlier = peerOp(nowMillis() - 2000, QStringLiteral("s"), 0, "{}");
        earlier.payloadRef = SyncOp::PayloadRef { SyncOp::payloadPath(earlier.hlc), QString(64, QLatin1Char('a')) };
        // Unchanged books both marks for `earlier`, as its own row in the table shows. The row's
        // real result is set again afterwards, before the operation under test.
        applier->answer = R::unchanged;
        PullSummary ignored;
        ASSERT_TRUE(engine->applyFetched(earlier, earlier.fileName(), std::nullopt, ignored));
        applier->answer = c.result;
        if (c.floorAbove)
            engine->raiseContentMarkFloor(QStringLiteral("s"), at(100));

        SyncOp op = peerOp(nowMillis() - 1000, QStringLiteral("s"), 50, "{\"new\":1}", c.kind);
        if (c.kind == Kind::itemUpsert)
            op.payloadRef = SyncOp::PayloadRef { SyncOp::payloadPath(op.hlc), QString(64, QLatin1Char('b')) };
        // Puts the operation off first, so that the check at the end of the row has something to
        // prove: any result that is not an error must clear the deferral, a skip included.
        engine->deferApply(op, op.fileName());
        PullSummary summary;
        ASSERT_TRUE(engine->applyFetched(op, op.fileName(), std::nullopt, summary));
        const SyncState state = engine->stateSnapshot();
        EXPECT_EQ(state.lastSyncedMetaOpName.value(QStringLiteral("s")) == op.fileName(), c.meta);
        EXPECT_EQ(state.lastSyncedContentOpName.value(QStringLiteral("s")) == op.fileName(), c.content);
        if (c.kind == Kind::itemDelete) {
            EXPECT_FALSE(state.lastSyncedContentHash.contains(QStringLiteral("s"))) << "a deletion leaves no content";
        }
        EXPECT_EQ(state.deletedSubjects.value(QStringLiteral("s")) == at(50), c.tombstone);
        // Holds for the skipped deletion too: it leaves no tombstone, yet the content hash is gone
        // and the floor is raised to the deletion's date, 50.
        if (c.kind == Kind::itemDelete) {
            EXPECT_EQ(state.contentMarkFloors.value(QStringLiteral("s")), at(50));
        }
        EXPECT_EQ(summary.appliedCount, c.applied);
        EXPECT_EQ(summary.unchangedCount, c.unchanged);
        EXPECT_EQ(summary.skippedLocalNewer, c.skipped);
        EXPECT_FALSE(engine->applyDeferral(op.fileName()));
    }

    // A failure books nothing; only a cancellation leaves no deferral.
    for (const bool cancelled : { false, true }) {
        TempFolder folder;
        auto applier = std::make_shared<ScriptedApplier>();
        applier->answer = unexpected(SyncApplyError { QStringLiteral("busy"), cancelled });
        auto engine = makeIn(folder, applier);
        const SyncOp op = peerOp(nowMillis() - 1000, QStringLiteral("s"), 50, "{}");
        PullSummary summary;
        // Both errors return false and list the same problem. The difference is the deferral: a
        // cancelled apply did not really fail, so it must be free to run on the next pull.
        EXPECT_FALSE(engine->applyFetched(op, op.fileName(), std::nullopt, summary));
        EXPECT_EQ(summary.problems, (QList<SyncProblem> { { op.fileName(), QStringLiteral("apply: busy") } }));
        EXPECT_EQ(bool(engine->applyDeferral(op.fileName())), !cancelled);
        EXPECT_TRUE(engine->stateSnapshot().lastSyncedMetaOpName.isEmpty());
    }
}

// Walks one engine through the life of its peers: found, cleared, missing, pruned and found again.
// It then removes the engine's own device record and waits for it to be written anew.
TEST_F(PullFixture, PeersAreAddedPrunedAfterMissesAndHealTheOwnRecord)
{
    writeEpoch();
    auto b = makePuller(ownID, QStringLiteral("b"), std::make_shared<IdleApplier>());
    // An empty object is enough, as a peer is recognised by the name of its record. The folder
    // named "folder.json" made below must not count as one.
    const auto putDevice
        = [&](const QString &id) { writeTestFile(remote(QStringLiteral("syncv1/devices/") + id + ".json"), "{}"); };
    const auto dropDevice
        = [&](const QString &id) { QFile::remove(remote(QStringLiteral("syncv1/devices/") + id + ".json")); };
    putDevice(peerID);
    putDevice(thirdID);
    QDir().mkpath(remote(QStringLiteral("syncv1/devices/folder.json")));
    auto first = b->reconcilePeers();
    ASSERT_TRUE(first);
    // `peerID` was written first but is expected second, so the result does not follow the order
    // of writing.
    EXPECT_EQ(*first, (QStringList { thirdID, peerID }));
    b->clearPendingSeedPeers({ peerID });
    EXPECT_EQ(*b->reconcilePeers(), QStringList { thirdID });

    // Three misses, spread over at least 1800 s, prune the peer.
    dropDevice(peerID);
    // Pruning needs both enough misses and enough time. Misses fall at 0, 900, 1799 and 1800 s: at
    // 1799 s there are three, but the span is one second short, so the peer stays; at 1800 s it
    // goes. One short outage of the folder cannot remove a peer.
    ASSERT_TRUE(b->reconcilePeers());
    later(900);
    ASSERT_TRUE(b->reconcilePeers());
    EXPECT_TRUE(b->stateSnapshot().knownPeerDeviceIDs.contains(peerID));
    later(899);
    ASSERT_TRUE(b->reconcilePeers());
    EXPECT_TRUE(b->stateSnapshot().knownPeerDeviceIDs.contains(peerID)) << "1799 s after the first miss";
    later(1);
    ASSERT_TRUE(b->reconcilePeers());
    EXPECT_FALSE(b->stateSnapshot().knownPeerDeviceIDs.contains(peerID));
    // Back again: new, and waiting for a seed once more.
    putDevice(peerID);
    // After pruning, the earlier clearing no longer counts: `peerID` waits for a seed again.
    // `thirdID` is here because it was never cleared.
    EXPECT_EQ(*b->reconcilePeers(), (QStringList { thirdID, peerID }));
    EXPECT_EQ(stateOnDisk(QStringLiteral("b"))->pendingSeedPeerIDs, (QSet<QString> { peerID, thirdID }));

    // The own record vanishes: repaired only once the grace period is over.
    ASSERT_TRUE(b->registerDeviceIfDue());
    dropDevice(ownID);
    // At 30 s after the loss the record is still absent; at 60 s it is back. Both calls are made
    // each time, first the one that looks at the folder and then the one that may write the
    // record.
    later(30);
    ASSERT_TRUE(b->reconcilePeers());
    ASSERT_TRUE(b->registerDeviceIfDue());
    EXPECT_FALSE(QFile::exists(remote(QStringLiteral("syncv1/devices/") + ownID + ".json")));
    later(30);
    ASSERT_TRUE(b->reconcilePeers());
    ASSERT_TRUE(b->registerDeviceIfDue());
    EXPECT_TRUE(QFile::exists(remote(QStringLiteral("syncv1/devices/") + ownID + ".json")));

    b->raiseMetaReofferGeneration(1);
    // The generation can only go up: raising it to 0 after 1 leaves 1, so a late or repeated call
    // does no harm.
    b->raiseMetaReofferGeneration(0);
    EXPECT_EQ(stateOnDisk(QStringLiteral("b"))->metaReofferGeneration, 1);
}

// A state of version 1 knows nothing of its peers. Those present at the first listing that shows
// any are taken as already known and get no seed; a device that turns up later is treated as new.
TEST_F(PullFixture, ALegacyStateTakesPresentPeersWithoutSeedingThem)
{
    SyncState legacy;
    legacy.deviceID = ownID;
    legacy.version = 1;
    // Saved before the engine is made, since the engine reads its state file when it is created.
    ASSERT_TRUE(legacy.save(stateFile(QStringLiteral("b"))));
    auto b = makePuller(ownID, QStringLiteral("b"), std::make_shared<IdleApplier>());
    ASSERT_TRUE(b->stateWasLegacy());
    // An empty listing must not end the legacy phase. Otherwise a folder that has not filled yet
    // would turn old peers into new ones and have them seeded.
    EXPECT_EQ(*b->reconcilePeers(), QStringList()); // nothing listed yet: still legacy
    EXPECT_TRUE(b->stateWasLegacy());
    writeTestFile(remote(QStringLiteral("syncv1/devices/") + peerID + ".json"), "{}");
    EXPECT_EQ(*b->reconcilePeers(), QStringList());
    EXPECT_FALSE(b->stateWasLegacy());
    writeTestFile(remote(QStringLiteral("syncv1/devices/") + thirdID + ".json"), "{}");
    EXPECT_EQ(*b->reconcilePeers(), QStringList { thirdID });
}

// A subject is covered when the operation last booked for it is still in the journal, where any
// peer can fetch it, or when every peer asked about has acknowledged it. The test gives four
// subjects one operation name each and varies the peers.
TEST_F(PullFixture, SubjectsAreCoveredWhenListedOrAcknowledgedByEveryPeer)
{
    writeEpoch();
    auto b = makePuller(ownID, QStringLiteral("b"), std::make_shared<IdleApplier>());
    const QString o1 = HLC { 1, 0, peerID }.description() + ".json";
    const QString o2 = HLC { 2, 0, peerID }.description() + ".json";
    const QString o3 = HLC { 3, 0, peerID }.description() + ".json";
    const QString o4 = HLC { 4, 0, peerID }.description() + ".json";
    const auto ack = [&](const QString &id, const QStringList &names) {
        AckFile file;
        file.version = 1;
        file.deviceID = id;
        file.appliedOpNames = names;
        writeTestFile(remote(QStringLiteral("syncv1/acks/") + id + ".json"), file.encoded());
    };
    ack(peerID, { o1, o2 });
    ack(thirdID, { o2, o3 });
    // Only the name matters for coverage, so an empty object will do as content. The names o1 to
    // o3 are not in the journal and can be covered by acks alone.
    writeTestFile(remote(QStringLiteral("syncv1/ops/") + o4), "{}");
    // The pull's listing of the ops folder is what covers o4 (it does not
    // decode and stays pending, which does not matter here).
    ASSERT_TRUE(b->pull());
    PullSummary summary;
    // The order pairs o1 with "s1" up to o4 with "s4". The names are handed to `applyFetched`
    // separately from the operations, whose own stamps are all alike, so the marks point at these
    // names.
    const QStringList names { o1, o2, o3, o4 };
    for (int i = 0; i < names.size(); ++i)
        ASSERT_TRUE(b->applyFetched(
            peerOp(nowMillis() - 1000, QStringLiteral("s%1").arg(i + 1), 0, "{}"), names[i], std::nullopt, summary));

    struct Case {
        QStringList peers;
        QSet<QString> covered;
    };
    // With both peers, just o2 is in both acks, so s2 joins the listed s4. With `peerID` alone, o1
    // counts as well. A peer without an ack has acknowledged nothing, which leaves s4. With no
    // peers the result is empty, even for the listed s4.
    for (const Case &c : { Case { { peerID, thirdID }, { "s2", "s4" } }, Case { { peerID }, { "s1", "s2", "s4" } },
             Case { { peerID, QStringLiteral("missing-peer") }, { "s4" } }, Case { {}, {} } }) {
        SCOPED_TRACE(c.peers.join(QLatin1Char(',')).toStdString());
        const auto covered = b->subjectsCoveredForPeers(c.peers);
        EXPECT_EQ(covered.first, c.covered);
        EXPECT_TRUE(covered.second.isEmpty());
    }
    EXPECT_EQ(stagingNames(QStringLiteral("b")), QStringList());
}

} // namespace
} // namespace EngineTest
