// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EngineTestSupport.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace EngineTest;
using Op = TransportCall::Op;

namespace {

// What a check meets when it reads the epoch file. For `unavailable` and `ioFailure` a good file
// does lie in the folder; the transport rule makes its download fail.
enum class EpochSource { none, sameEpoch, otherEpoch, corrupt, unavailable, ioFailure };
// What lies in ops and devices. A journal holding only this device's own record still counts as
// empty, while a foreign record, an operation or even a subfolder of ops counts as content.
enum class Journal { empty, ownRecordOnly, foreignRecord, opsContent, folderInOps };
// `waits` means an error of kind unavailable with an exact message, so the caller may try again
// later. `fails` means an error that is neither that kind nor a changed epoch.
enum class Outcome { passes, epochChanged, waits, fails };

struct EpochCase {
    const char *name;
    bool epochKnown;
    EpochSource file;
    Journal journal;
    bool listingFails;
    // The priming check sees the empty journal first and starts the waiting period. The values 59
    // and 60 lie on either side of its limit.
    std::optional<int> primedSecondsEarlier; // a check that ran this long before
    Outcome outcome;
    QString message; // of `waits`
    std::string printed;
    bool prefetched;
    // Stays true after a wait or a failure if an epoch was known before, since only a changed
    // epoch makes the engine forget it.
    bool epochAfter; // the state names an epoch afterwards
    // Holds only for checks that passed. After a wait, a failure or a reset the very next check
    // must read the epoch file again.
    bool throttledAfter; // a check right afterwards reads nothing
};

// GoogleTest finds this through the namespace of EpochCase and prints the row's name in place of
// the raw bytes of the struct.
void PrintTo(const EpochCase &c, std::ostream *out)
{
    *out << c.name;
}

// These texts are compared with the whole captured output, so a changed word, a missing line break
// or an extra line fails the row.
const std::string softPass = "⚠️ Sync epoch check soft-passed (offline) — continuing with persisted epoch\n";
const std::string erased = "⚠️ Sync journal looks erased — awaiting confirmation before resetting\n";
// Both counts are 0 because the table's saved state has no applied names and no outbox entries.
const std::string reset
    = "⚠️ SyncEngine: journal epoch changed — resetting sync state (was: 0 applied, 0 outbox)\n";
const QString notReadable = QStringLiteral("journal epoch file not readable yet");
const QString looksErased = QStringLiteral("journal looks erased — awaiting confirmation");

// The number at the start of a name marks the decision being tested, so two rows may share one.
// The test picks out the row that creates an epoch by the prefix 14; keep that prefix when
// renaming or reordering rows.
const EpochCase epochCases[] = {
    { "1 read, no epoch known: adopted", false, EpochSource::sameEpoch, Journal::opsContent, false, std::nullopt,
        Outcome::passes, {}, "", false, true, true },
    { "2 read, another epoch: reset", true, EpochSource::otherEpoch, Journal::opsContent, false, std::nullopt,
        Outcome::epochChanged, {}, reset, false, false, false },
    { "3 read, same epoch: passes", true, EpochSource::sameEpoch, Journal::opsContent, false, std::nullopt,
        Outcome::passes, {}, "", false, true, true },
    { "4 unavailable, epoch known: soft pass", true, EpochSource::unavailable, Journal::opsContent, false, std::nullopt,
        Outcome::passes, {}, softPass, false, true, true },
    { "5 unavailable, no epoch: prefetch and wait", false, EpochSource::unavailable, Journal::opsContent, false,
        std::nullopt, Outcome::waits, QStringLiteral("offline"), "", true, false, false },
    { "6 missing, epoch known, a listing fails", true, EpochSource::none, Journal::empty, true, std::nullopt,
        Outcome::waits, notReadable, "", false, true, false },
    { "7 missing, epoch known, journal has content", true, EpochSource::none, Journal::opsContent, false, std::nullopt,
        Outcome::waits, notReadable, "", false, true, false },
    { "8 missing, epoch known, empty: suspicion begins", true, EpochSource::none, Journal::ownRecordOnly, false,
        std::nullopt, Outcome::waits, looksErased, erased, false, true, false },
    { "9 missing, epoch known, empty, suspicion 59 s old", true, EpochSource::none, Journal::empty, false, 59,
        Outcome::waits, looksErased, "", false, true, false },
    { "10 missing, epoch known, empty, suspicion 60 s old: reset", true, EpochSource::none, Journal::empty, false, 60,
        Outcome::epochChanged, {}, reset, false, false, false },
    { "11 missing, no epoch, a listing fails", false, EpochSource::none, Journal::empty, true, std::nullopt,
        Outcome::waits, notReadable, "", true, false, false },
    { "12 missing, no epoch, another device's record", false, EpochSource::none, Journal::foreignRecord, false,
        std::nullopt, Outcome::waits, QStringLiteral("journal exists, epoch file not visible yet"), "", true, false,
        false },
    { "12 missing, no epoch, a folder in ops", false, EpochSource::none, Journal::folderInOps, false, std::nullopt,
        Outcome::waits, QStringLiteral("journal exists, epoch file not visible yet"), "", true, false, false },
    { "13 missing, no epoch, empty for 59 s", false, EpochSource::none, Journal::ownRecordOnly, false, 59,
        Outcome::waits, QStringLiteral("journal looks empty — confirming before creating an epoch"), "", false, false,
        false },
    { "14 missing, no epoch, empty for 60 s: created", false, EpochSource::none, Journal::ownRecordOnly, false, 60,
        Outcome::passes, {}, "", false, true, true },
    { "15 undecodable epoch file", true, EpochSource::corrupt, Journal::opsContent, false, std::nullopt, Outcome::fails,
        {}, "", false, true, false },
    { "15 another download failure", false, EpochSource::ioFailure, Journal::opsContent, false, std::nullopt,
        Outcome::fails, {}, "", false, false, false },
};

} // namespace

// EngineFixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class EpochDecisionTest : public EngineFixture, public ::testing::WithParamInterface<EpochCase> { };

TEST_P(EpochDecisionTest, OneCheck)
{
    const EpochCase &c = GetParam();
    // The limit is one hour ahead of this device's clock, as the test of a far barrier further
    // down shows. These 600 seconds are accepted, yet far enough ahead to reveal whether the clock
    // was moved.
    const quint64 barrier = clock->nowMillis() + 600'000; // ten minutes ahead: within the tolerance
    if (c.epochKnown) {
        // The state has to be on disk before makeEngine, which loads it. The barrier 7 differs
        // from the one in the file, so the later checks can tell which of the two is in force.
        SyncState known(ownID);
        known.journalEpochID = QStringLiteral("epoch-one");
        known.epochBarrierMillis = 7;
        ASSERT_TRUE(known.save(stateFile()));
    }
    switch (c.file) {
    case EpochSource::sameEpoch:
    case EpochSource::unavailable:
    case EpochSource::ioFailure:
        writeEpoch(QStringLiteral("epoch-one"), barrier);
        break;
    case EpochSource::otherEpoch:
        writeEpoch(QStringLiteral("epoch-two"), barrier);
        break;
    case EpochSource::corrupt:
        // JSON cut off in the middle: the download succeeds and only the decoding fails.
        writeTestFile(remote(QStringLiteral("syncv1/epoch.json")), "{\"epochID\":");
        break;
    case EpochSource::none:
        break;
    }
    // Both folders exist in each row, so an empty journal here means empty folders and a listing
    // fails only where the rule says so.
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/ops"))));
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/devices"))));
    switch (c.journal) {
    case Journal::empty:
        break;
    case Journal::ownRecordOnly:
        writeTestFile(remote(QStringLiteral("syncv1/devices/") + ownID + ".json"), "{}");
        break;
    case Journal::foreignRecord:
        writeTestFile(remote(QStringLiteral("syncv1/devices/") + ownID + ".json"), "{}");
        // The name is not a device id, yet the file makes the journal count as used. Creating a
        // new epoch over unknown content would be wrong.
        writeTestFile(remote(QStringLiteral("syncv1/devices/notes.txt")), "anything counts");
        break;
    case Journal::opsContent:
        writeTestFile(remote(QStringLiteral("syncv1/ops/0000000000000001-000000-") + peerID + ".json"), "{}");
        break;
    case Journal::folderInOps:
        ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/ops/sub"))));
        break;
    }
    // The rule stays in force for the priming check, the tested check and the one after it;
    // forget() clears only the records.
    transport->rule = [&](const TransportCall &call, int) -> std::optional<TransportError> {
        if (call.op == Op::download && call.path == QLatin1String("syncv1/epoch.json")) {
            if (c.file == EpochSource::unavailable)
                return TransportError::unavailable(QStringLiteral("offline"));
            if (c.file == EpochSource::ioFailure)
                return TransportError::io(QStringLiteral("disk error"));
        }
        // Only the devices listing fails, while ops can still be listed and is empty. Half an
        // answer must not be taken for an empty journal, in either of the two rows that use this.
        if (call.op == Op::list && c.listingFails && call.path == QLatin1String("syncv1/devices"))
            return TransportError::unavailable(QStringLiteral("offline"));
        return std::nullopt;
    };
    auto engine = makeEngine();
    // The first sight of an empty journal must fail and start the wait. Its output is captured and
    // dropped, because the warning belongs to that check: the row with 59 seconds then expects no
    // text at all.
    if (c.primedSecondsEarlier) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(engine->checkEpoch());
        testing::internal::GetCapturedStdout();
        clock->advance(std::chrono::seconds(*c.primedSecondsEarlier));
    }
    // From here on only the tested check is counted, not the calls made while constructing or
    // priming the engine.
    transport->forget();

    testing::internal::CaptureStdout();
    auto checked = engine->checkEpoch();
    // The capture ends before an ASSERT can leave the test, because GoogleTest allows only one
    // capture of stdout at a time.
    const std::string log = testing::internal::GetCapturedStdout();

    switch (c.outcome) {
    case Outcome::passes:
        EXPECT_TRUE(checked) << checked.error().message().toStdString();
        break;
    case Outcome::epochChanged:
        ASSERT_FALSE(checked);
        EXPECT_TRUE(checked.error().isJournalEpochChanged());
        break;
    case Outcome::waits:
        ASSERT_FALSE(checked);
        // Compares the message along with the kind, since several waiting rows differ only in
        // their text.
        EXPECT_EQ(checked.error().transportError(), TransportError::unavailable(c.message));
        break;
    case Outcome::fails:
        ASSERT_FALSE(checked);
        EXPECT_FALSE(checked.error().isJournalEpochChanged());
        // An error that carries no transport error falls back to io and passes. What counts is
        // that a broken file or disk is not reported as unavailable, which would look like a
        // reason to wait.
        EXPECT_NE(checked.error().transportError().value_or(TransportError::io({})).kind(),
            TransportError::Kind::unavailable);
        break;
    }
    EXPECT_EQ(log, c.printed);
    EXPECT_EQ(transport->count(Op::prefetch), c.prefetched ? 1 : 0);
    const SyncState state = engine->stateSnapshot();
    EXPECT_EQ(state.journalEpochID.has_value(), c.epochAfter);
    EXPECT_TRUE(stagingNames().isEmpty()) << "the epoch's staging copies never stay";

    if (c.file == EpochSource::sameEpoch) {
        // Adopting or passing takes the file's barrier, saves it and moves
        // the clock up to it.
        EXPECT_EQ(engine->epochBarrierMillis(), barrier);
        EXPECT_EQ(stateOnDisk()->epochBarrierMillis, barrier);
        EXPECT_EQ(stateOnDisk()->journalEpochID, QStringLiteral("epoch-one"));
        if (!c.epochKnown) {
            // The barrier lies ten minutes past the wall clock, so the engine's clock can only
            // have reached it by taking it from the epoch file.
            EXPECT_GE(state.clock.lastMillis, barrier);
        }
    }
    if (c.file == EpochSource::unavailable && c.epochKnown) {
        EXPECT_EQ(engine->epochBarrierMillis(), 7u) << "the persisted barrier stands";
    }
    if (c.outcome == Outcome::epochChanged) {
        // The reset has to reach the disk as well. Otherwise a restarted engine would load the old
        // epoch and run into the same change again.
        EXPECT_EQ(stateOnDisk()->journalEpochID, std::nullopt);
        EXPECT_EQ(engine->epochBarrierMillis(), 0u);
    }
    if (QString(QLatin1String(c.name)).startsWith(QLatin1String("14"))) {
        auto created = EpochFile::decode(readTestFile(remote(QStringLiteral("syncv1/epoch.json"))));
        ASSERT_TRUE(created);
        EXPECT_EQ(created->barrierMillis, 0u);
        EXPECT_EQ(created->createdBy, ownID);
        // The date is written in whole seconds, so the milliseconds are taken off the expected
        // time: 12.345 s becomes 12.000 s.
        EXPECT_EQ(created->createdAt, clock->now().addMSecs(-(clock->nowMillis() % 1000)));
        EXPECT_EQ(stateOnDisk()->journalEpochID, created->epochID);
        EXPECT_TRUE(SyncDevice::isCanonicalDeviceID(created->epochID));
    }

    // A further check with the clock unmoved. It reads nothing exactly when the tested check
    // passed and so started the throttle interval.
    transport->forget();
    testing::internal::CaptureStdout();
    (void)engine->checkEpoch();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(transport->count(Op::download) == 0, c.throttledAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpochDecisionTest, ::testing::ValuesIn(epochCases));

class EpochGuardTest : public EngineFixture { };

TEST_F(EpochGuardTest, TheThrottleAndTheSuspicionFollowTheClock)
{
    writeEpoch(QStringLiteral("epoch-one"), 0);
    auto engine = makeEngine();
    ASSERT_TRUE(engine->checkEpoch());

    // Within the interval nothing is read, even though the file changed.
    writeEpoch(QStringLiteral("epoch-two"), 0);
    // 19 seconds is still inside the interval; further down, 20 seconds is enough for a new read.
    clock->advance(std::chrono::seconds(19));
    transport->forget();
    ASSERT_TRUE(engine->checkEpoch());
    EXPECT_EQ(transport->count(Op::download), 0);
    // The clock now stands 41 seconds before the last check (19 - 60). An unsigned difference
    // would wrap to a huge value here and look like a long wait.
    clock->stepBack(std::chrono::seconds(60));
    ASSERT_TRUE(engine->checkEpoch()) << "a clock set back counts as within the interval";
    EXPECT_EQ(transport->count(Op::download), 0);
    // Brings the clock to 39 seconds after the last check that read the file (-41 + 80), well past
    // the interval, so the changed epoch is noticed now.
    clock->advance(std::chrono::seconds(80));

    testing::internal::CaptureStdout();
    auto changed = engine->checkEpoch();
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(changed);
    EXPECT_TRUE(changed.error().isJournalEpochChanged());
    // The reset cleared the known epoch and left no throttle, so this check reads the file and
    // adopts epoch-two without the clock moving.
    ASSERT_TRUE(engine->checkEpoch()) << "after a reset the next check adopts at once";
    EXPECT_EQ(engine->stateSnapshot().journalEpochID, QStringLiteral("epoch-two"));

    // An erase suspicion ends when the journal shows content again.
    ASSERT_TRUE(QFile::remove(remote(QStringLiteral("syncv1/epoch.json"))));
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/ops"))));
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/devices"))));
    // The adoption just above started a new interval, which has to pass before the missing file
    // can be noticed.
    clock->advance(std::chrono::seconds(20));
    testing::internal::CaptureStdout();
    EXPECT_EQ(engine->checkEpoch().error().transportError(),
        TransportError::unavailable(QStringLiteral("journal looks erased — awaiting confirmation")));
    // The clock does not move before the next check. That works because a check that ended in
    // waiting is not throttled.
    writeTestFile(remote(QStringLiteral("syncv1/ops/x.json")), "{}");
    EXPECT_FALSE(engine->checkEpoch());
    ASSERT_TRUE(QFile::remove(remote(QStringLiteral("syncv1/ops/x.json"))));
    // 60 seconds would be enough to confirm the first suspicion and reset. The engine waits again
    // instead, because the content seen in between cancelled it.
    clock->advance(std::chrono::seconds(60));
    EXPECT_EQ(engine->checkEpoch().error().transportError(),
        TransportError::unavailable(QStringLiteral("journal looks erased — awaiting confirmation")))
        << "the earlier suspicion was cleared, so the wait starts again";
    const std::string log = testing::internal::GetCapturedStdout();
    // One warning for each suspicion; the check that found content in between prints nothing.
    EXPECT_EQ(log, erased + erased);
}

TEST_F(EpochGuardTest, AResetDiscardsTheOutboxButKeepsTheClock)
{
    SyncState known(ownID);
    known.journalEpochID = QStringLiteral("epoch-one");
    // Five seconds ahead of the wall clock with a counter of 9, so a clock that was reset or built
    // anew from the wall time would be noticed.
    known.clock = { clock->nowMillis() + 5000, 9 };
    // Gives 12 distinct names, from 0000000000000001-000000-x.json to
    // 0000000000000001-000011-x.json. The count comes back in the log line below.
    for (int i = 0; i < 12; ++i)
        known.appliedOpNames.insert(QStringLiteral("0000000000000001-%1-x.json").arg(i, 6, 10, QLatin1Char('0')));
    ASSERT_TRUE(known.save(stateFile()));
    writeEpoch(QStringLiteral("epoch-one"));
    auto engine = makeEngine();
    for (int i = 0; i < 3; ++i) {
        // Each record leaves one staged copy of its item folder, so three names are expected in
        // staging. They must go together with the outbox.
        ASSERT_TRUE(engine->record(SyncOp::Kind::itemUpsert, QStringLiteral("item-%1").arg(i), at(i),
            QByteArray::number(i), itemFolder(QStringLiteral("item-%1").arg(i)), false));
    }
    // Taken after the three records, so that stamps given out for them are included in what the
    // reset has to preserve.
    const HLCClock::State clockBefore = engine->stateSnapshot().clock;
    ASSERT_EQ(stagingNames().size(), 3);
    // Both writes succeed for the old journal, so the engine now regards its device record and its
    // ack as up to date.
    ASSERT_TRUE(engine->registerDeviceIfDue());
    ASSERT_TRUE(engine->writeAckIfChanged({}));

    writeEpoch(QStringLiteral("epoch-two"));
    testing::internal::CaptureStdout();
    auto checked = engine->checkEpoch();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(checked);
    EXPECT_TRUE(checked.error().isJournalEpochChanged());
    EXPECT_EQ(log, "⚠️ SyncEngine: journal epoch changed — resetting sync state (was: 12 applied, 3 outbox)\n");
    EXPECT_TRUE(stagingNames().isEmpty());
    // Comparing with a new state that differs in only two fields proves that the rest is back to
    // its defaults, including fields added later.
    SyncState fresh(ownID);
    fresh.clock = clockBefore;
    fresh.recordLogGeneration = stateOnDisk()->recordLogGeneration; // counts whole writes, goes on
    EXPECT_EQ(*stateOnDisk(), fresh);

    // What the engine wrote for the old journal is written again.
    transport->forget();
    ASSERT_TRUE(engine->registerDeviceIfDue());
    ASSERT_TRUE(engine->writeAckIfChanged({}));
    // One upload for the device record and one for the ack. If the engine still remembered the old
    // journal's writes, neither would be due, as the clock has not moved.
    EXPECT_EQ(transport->count(Op::upload), 2);
}

TEST_F(EpochGuardTest, AnUnchangedBarrierIsNotSavedAgain)
{
    writeEpoch(QStringLiteral("epoch-one"), 100);
    auto engine = makeEngine();
    ASSERT_TRUE(engine->checkEpoch());
    // A save puts a new file in the place of the old one, so a different inode number shows that
    // the state was written again.
    const auto inode = [&] {
        struct stat info { };
        ::stat(QFile::encodeName(stateFile()).constData(), &info);
        return info.st_ino;
    };
    const auto first = inode();
    // Gets past the throttle, so the check really reads the epoch file and the equal inode comes
    // from the equal barrier, not from a skipped read.
    clock->advance(std::chrono::seconds(20));
    ASSERT_TRUE(engine->checkEpoch());
    EXPECT_EQ(inode(), first);

    writeEpoch(QStringLiteral("epoch-one"), 200);
    clock->advance(std::chrono::seconds(20));
    ASSERT_TRUE(engine->checkEpoch());
    EXPECT_NE(inode(), first);
    EXPECT_EQ(stateOnDisk()->epochBarrierMillis, 200u);
    EXPECT_EQ(engine->epochBarrierMillis(), 200u);
}

TEST_F(EpochGuardTest, ABarrierFarInTheFutureIsNotAdopted)
{
    // Two hours ahead, twice the distance that is still accepted.
    const quint64 future = clock->nowMillis() + 2 * 3'600'000;
    writeEpoch(QStringLiteral("epoch-one"), future);
    auto engine = makeEngine();
    const HLCClock::State clockBefore = engine->stateSnapshot().clock;

    testing::internal::CaptureStdout();
    auto checked = engine->checkEpoch();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error().transportError(),
        TransportError::unavailable(QStringLiteral("journal epoch barrier lies in the future")));
    // rfind with position 0 matches only at the very start, so this tests the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(log.rfind("⚠️ SyncEngine: journal epoch barrier ", 0), 0u) << log;
    EXPECT_EQ(engine->stateSnapshot().journalEpochID, std::nullopt);
    // A refused barrier must not move the clock either. Otherwise one wrong file would push this
    // device's later stamps hours ahead.
    EXPECT_EQ(engine->stateSnapshot().clock, clockBefore);
    EXPECT_EQ(engine->epochBarrierMillis(), 0u);

    // The same holds for a known epoch whose barrier jumps ahead.
    writeEpoch(QStringLiteral("epoch-one"), 50);
    // Succeeds without the clock moving, since the refused check started no throttle interval. It
    // also sets 50 as the barrier that must survive the next file.
    ASSERT_TRUE(engine->checkEpoch());
    writeEpoch(QStringLiteral("epoch-one"), future);
    clock->advance(std::chrono::seconds(20));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(engine->checkEpoch());
    testing::internal::GetCapturedStdout();
    // The earlier barrier stays in force both in memory and on disk; only the new value is turned
    // down, not the known epoch.
    EXPECT_EQ(engine->epochBarrierMillis(), 50u);
    EXPECT_EQ(stateOnDisk()->epochBarrierMillis, 50u);

    // Once this device's clock has caught up, it is taken.
    clock->set(future - 3'600'000);
    // The barrier is now exactly 3,600,000 ms ahead, so the limit itself is still allowed. The
    // clock has also moved far past the throttle interval.
    ASSERT_TRUE(engine->checkEpoch());
    EXPECT_EQ(engine->epochBarrierMillis(), future);
}

TEST_F(EpochGuardTest, TwoDevicesRacingForTheFirstEpochEndUpInOne)
{
    auto first = makeEngine(ownID, QStringLiteral("own"));
    // The second device gets a wrapper of its own on the same folder, so the `before` hook below
    // fires for its calls only and not for those of the first device.
    auto secondTransport = std::make_shared<FaultyTransport>(std::make_shared<DirectoryTransport>(root));
    auto second = makeEngine(peerID, QStringLiteral("peer"), secondTransport);
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/ops"))));
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1/devices"))));
    // Both checks fail on purpose: each device sees the empty journal and starts its own waiting
    // period. After 60 seconds either may create the epoch.
    EXPECT_FALSE(first->checkEpoch());
    EXPECT_FALSE(second->checkEpoch());
    clock->advance(std::chrono::seconds(60));

    // The second device has found the journal still empty and is about to
    // create the epoch when the first one gets there.
    secondTransport->before = [&](const TransportCall &call, int) {
        // Fires when the second device is already past its checks and about to upload. The first
        // device then runs a whole check through the other transport and puts its epoch file in
        // place.
        if (call.op == Op::upload && call.path == QLatin1String("syncv1/epoch.json")) {
            ASSERT_TRUE(first->checkEpoch());
        }
    };
    ASSERT_TRUE(second->checkEpoch()) << "losing the race is no failure";
    // The loser neither overwrites the file nor keeps the id it had made up. Until it has read the
    // winner's file it knows no epoch.
    EXPECT_EQ(second->stateSnapshot().journalEpochID, std::nullopt);
    secondTransport->before = nullptr;
    // Reads at once although the clock stands still: a lost race does not start the throttle
    // interval, so the winner's epoch is adopted here.
    ASSERT_TRUE(second->checkEpoch());

    const QString winner = EpochFile::decode(readTestFile(remote(QStringLiteral("syncv1/epoch.json"))))->epochID;
    EXPECT_EQ(first->stateSnapshot().journalEpochID, winner);
    EXPECT_EQ(second->stateSnapshot().journalEpochID, winner);
    // Hidden files are listed too, so a temporary file left by either upload would show up beside
    // epoch.json.
    EXPECT_EQ(QDir(remote(QStringLiteral("syncv1"))).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("epoch.json") });
}

TEST_F(EpochGuardTest, AnEpochFileThatIsALinkOrAFifoIsNotRead)
{
    SyncState known(ownID);
    known.journalEpochID = QStringLiteral("epoch-one");
    ASSERT_TRUE(known.save(stateFile()));
    EpochFile elsewhere;
    // A different epoch id from the known one. If the link were followed, the check would report a
    // changed epoch and reset the state instead of failing.
    elsewhere.epochID = QStringLiteral("epoch-two");
    elsewhere.createdAt = clock->now();
    elsewhere.createdBy = peerID;
    writeTestFile(temp.filePath(QStringLiteral("elsewhere.json")), elsewhere.encoded());
    ASSERT_TRUE(QDir().mkpath(remote(QStringLiteral("syncv1"))));
    const QByteArray epochPath = QFile::encodeName(remote(QStringLiteral("syncv1/epoch.json")));
    auto engine = makeEngine();

    ASSERT_EQ(::symlink(QFile::encodeName(temp.filePath(QStringLiteral("elsewhere.json"))).constData(),
                  epochPath.constData()),
        0);
    auto linked = engine->checkEpoch();
    ASSERT_FALSE(linked);
    // The kind must be io. A link treated as a missing file would lead to the handling of an
    // erased journal.
    EXPECT_EQ(linked.error().transportError()->kind(), TransportError::Kind::io);
    ASSERT_EQ(::unlink(epochPath.constData()), 0);

    // Opening a FIFO for reading normally blocks until a writer appears, so a check that simply
    // opened the path would hang here.
    ASSERT_EQ(::mkfifo(epochPath.constData(), 0600), 0);
    auto fifo = engine->checkEpoch();
    ASSERT_FALSE(fifo);
    EXPECT_EQ(fifo.error().transportError()->kind(), TransportError::Kind::io);
    // Neither attempt may touch the known epoch, since nothing was learned about the journal.
    EXPECT_EQ(engine->stateSnapshot().journalEpochID, QStringLiteral("epoch-one"));
    EXPECT_TRUE(stagingNames().isEmpty());
}
