// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EngineTestSupport.h"

#include "Tarvane/journal/JournalJson.h"

#include <QFileInfo>

using namespace EngineTest;

namespace {

// Checks what creating an engine does with the files it finds: a usable state is taken over, an
// unusable one is moved aside under a new name, and leftovers in staging are swept only when the
// state could be read. The tests lay out files first, create an engine, then compare its snapshot,
// its printed log and the folders. The last two tests cover the content mark floors and the
// encoding of the state, which must give the same bytes whether or not entry texts are reused.
// This helper lists the set-aside files, which sit next to the state file and begin with its name.
QStringList setAsideFiles(const QString &stateFile)
{
    const QFileInfo info(stateFile);
    return QDir(info.path()).entryList({ info.fileName() + QStringLiteral(".unused-*") }, QDir::Files);
}

} // namespace

// Unlike a fixture that creates the engine in its setup, this leaves creation to each test, so
// that files can be put in place beforehand.
class EngineCreationTest : public EngineFixture { };

TEST_F(EngineCreationTest, WhatANewEngineFindsInItsStateFile)
{
    SyncState mine(ownID);
    mine.version = 1;
    // This time lies ahead of the test clock, so the next stamp must keep these milliseconds and
    // raise the counter from 4 to 5.
    mine.clock = { 1'900'000'000'000ULL, 4 };
    mine.appliedOpNames = { QStringLiteral("a.json") };
    SyncState withBarrier(ownID);
    withBarrier.epochBarrierMillis = 1234;
    withBarrier.journalEpochID = QStringLiteral("e");

    struct Case {
        const char *name;
        std::optional<QByteArray> file;
        // Only the start of the log is compared, since the text for a corrupt file goes on with
        // the load error. An empty string means that nothing at all may be printed.
        std::string expectedLog;
        bool fresh;
        bool legacy;
        quint64 barrier;
        bool setAside;
    };
    // A fresh state and a set-aside file are separate outcomes: without a file the engine starts
    // fresh with nothing to move, while another device's or a corrupt file leads to both.
    const Case cases[] = {
        { "no file", std::nullopt, "", true, false, 0, false },
        { "version 1 of this device", mine.encoded(), "", false, true, 0, false },
        { "barrier kept", withBarrier.encoded(), "", false, false, 1234, false },
        { "another device's", SyncState(peerID).encoded(),
            "⚠️ SyncEngine: state deviceID " + peerID.toStdString() + " ≠ " + ownID.toStdString()
                + " — discarding stale state\n",
            true, false, 0, true },
        { "corrupt", QByteArray("{\"deviceID\": 12"), "⚠️ SyncEngine: state file exists but failed to load (", true,
            false, 0, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(temp.filePath(QStringLiteral("own"))).removeRecursively();
        if (c.file)
            writeTestFile(stateFile(), *c.file);

        // Capturing has to start before the engine is created, because the messages are printed
        // during creation.
        testing::internal::CaptureStdout();
        auto engine = makeEngine();
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(engine);
        if (c.expectedLog.empty())
            EXPECT_EQ(log, "");
        else
            EXPECT_EQ(log.rfind(c.expectedLog, 0), 0u) << log;

        const SyncState state = engine->stateSnapshot();
        EXPECT_EQ(state.version, 2) << "version 2 in memory, whatever the file said";
        EXPECT_EQ(engine->stateWasLegacy(), c.legacy);
        EXPECT_EQ(engine->epochBarrierMillis(), c.barrier);
        if (c.fresh) {
            EXPECT_EQ(state, SyncState(ownID));
        } else {
            // Reading the file bytes here relies on the table: the one row without a file is
            // marked fresh and takes the other branch. The version is 2 in memory at this point
            // while a version 1 file is still unchanged on disk; the record further down writes
            // the new version.
            EXPECT_EQ(state.appliedOpNames, SyncState::decode(*c.file)->appliedOpNames);
            EXPECT_EQ(readTestFile(stateFile()), *c.file) << "creation writes no state";
        }
        EXPECT_EQ(setAsideFiles(stateFile()).size(), c.setAside ? 1 : 0);
        if (c.setAside) {
            EXPECT_FALSE(QFileInfo::exists(stateFile()));
            EXPECT_EQ(
                readTestFile(QFileInfo(stateFile()).path() + QLatin1Char('/') + setAsideFiles(stateFile()).first()),
                *c.file)
                << "the unusable file is kept as it was";
            // The new name carries a time stamp, and the log names the file so that it can be
            // found again.
            EXPECT_NE(log.find(".unused-20270115T"), std::string::npos) << log;
        }
        EXPECT_TRUE(QFileInfo(staging()).isDir());

        // The clock goes on from the stored position, or from zero.
        auto recorded = engine->record(SyncOp::Kind::folderUpsert, QStringLiteral("folder:A"), at(0), "{}");
        ASSERT_TRUE(recorded);
        // Only the version 1 row has a stored clock, so it expects counter 5 at the stored time;
        // the others take the wall clock with counter 0.
        EXPECT_EQ(engine->stateSnapshot().outbox.last().op.hlc,
            (HLC { c.legacy ? 1'900'000'000'000ULL : clock->nowMillis(), c.legacy ? 5u : 0u, ownID }))
            << "the stored clock lies ahead of the wall clock here";
        EXPECT_EQ(stateOnDisk()->version, 2);
    }
}

// The staging folder has to be settled before the state file is touched. Otherwise a failed
// creation would already have moved the unreadable state aside.
TEST_F(EngineCreationTest, AStagingFolderThatCannotBeMadeMeansNoEngineAndNothingMoved)
{
    writeTestFile(stateFile(), "not json");
    writeTestFile(temp.filePath(QStringLiteral("blocker")), "a file where a folder must go");
    // The parent of this staging path is a plain file, so the folder cannot be created.
    auto engine = SyncEngine::create(ownID, QStringLiteral("Host"), QStringLiteral("linux"), transport,
        std::make_shared<IdleApplier>(), stateFile(), temp.filePath(QStringLiteral("blocker/sync-outbox")), tuning,
        clock);
    ASSERT_FALSE(engine);
    EXPECT_EQ(engine.error().source(), SyncEngineFailure::Source::file);
    EXPECT_EQ(readTestFile(stateFile()), "not json");
    EXPECT_TRUE(setAsideFiles(stateFile()).isEmpty());
    EXPECT_TRUE(transport->calls().isEmpty()) << "creation never touches the shared folder";
}

TEST_F(EngineCreationTest, SetAsideNamesDoNotCollide)
{
    for (int i = 0; i < 2; ++i) {
        writeTestFile(stateFile(), "broken " + QByteArray::number(i));
        testing::internal::CaptureStdout();
        ASSERT_TRUE(makeEngine());
        testing::internal::GetCapturedStdout();
    }
    const QStringList kept = setAsideFiles(stateFile());
    ASSERT_EQ(kept.size(), 2);
    // Both engines give the same time stamp, so the second name gets a suffix after a hyphen.
    // Either order is accepted, which keeps the check independent of how the folder listing sorts
    // the two.
    EXPECT_TRUE(
        kept.at(1).startsWith(kept.at(0) + QLatin1Char('-')) || kept.at(0).startsWith(kept.at(1) + QLatin1Char('-')))
        << kept.join(QLatin1Char(' ')).toStdString();
}

// The sweep goes by name and by the outbox. An archive named by a lower-case UUID is removed
// unless a queued entry refers to it; names of other forms, such as the upper-case UUID, stay.
// With a corrupt state the outbox is unknown and a queued archive would look like an orphan, so
// nothing is removed.
TEST_F(EngineCreationTest, OnlyTheEnginesOwnLeftoversAreSwept)
{
    const QString queued = QStringLiteral("11111111-2222-4333-8444-555555555555.aar");
    const QString orphan = QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee.aar");
    SyncState state(ownID);
    SyncOp op(QStringLiteral("11111111-2222-4333-8444-555555555555"), HLC { 5, 0, ownID }, ownID,
        SyncOp::Kind::itemUpsert, QStringLiteral("s"), at(0), "{}",
        SyncOp::PayloadRef { SyncOp::payloadPath(HLC { 5, 0, ownID }), QString(64, QLatin1Char('a')), 3 });
    // This entry is what protects the queued archive; its name has the same form as the orphan's.
    state.outbox.append({ op, queued });

    const QStringList leftovers { QStringLiteral("op-x.json"), QStringLiteral("op-x.json.Ab12Cd"),
        QStringLiteral("epoch-0F8FAD5B-D9CB-469F-A165-70867728950E.json"), QStringLiteral("epoch-create.json"),
        QStringLiteral("list-") + peerID + QStringLiteral(".json"), QStringLiteral("ack.json"),
        QStringLiteral("device.json"), QStringLiteral("pull-1.json"), QStringLiteral("payload-x.aar"),
        QStringLiteral("gc-op.json"), QStringLiteral("peer-ack-1.json"), orphan };
    const QStringList others { queued, QStringLiteral("mirror-") + orphan, QStringLiteral("notes.txt"),
        QStringLiteral("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE.aar") };

    for (const bool usable : { false, true }) {
        SCOPED_TRACE(usable ? "usable state" : "corrupt state");
        QDir(temp.filePath(QStringLiteral("own"))).removeRecursively();
        writeTestFile(stateFile(), usable ? state.encoded() : QByteArray("{"));
        for (const QString &name : leftovers + others)
            writeTestFile(staging() + QLatin1Char('/') + name, "x");
        // A folder with nested content, so removing it has to be recursive. It counts as one item:
        // twelve leftover files and this folder make the 13 in the log.
        writeTestFile(staging() + QStringLiteral("/unpacked-x/inner/file"), "x");

        testing::internal::CaptureStdout();
        ASSERT_TRUE(makeEngine());
        const std::string log = testing::internal::GetCapturedStdout();

        QStringList expected = others;
        if (!usable)
            expected += leftovers + QStringList { QStringLiteral("unpacked-x") };
        expected.sort();
        EXPECT_EQ(stagingNames(), expected);
        EXPECT_EQ(log.find("🧹 SyncEngine: removed 13 leftover staging file(s)") != std::string::npos, usable) << log;
    }
}

// The floor only rises: from 100, raising it to 50 or to 100 again changes nothing. An operation
// must be dated strictly later to pass, so 100 is refused and 101 accepted. Raising a floor does
// not write the state, so a caller that needs it on disk has to save.
TEST_F(EngineCreationTest, ContentMarkFloorsRiseOnlyWithLaterDates)
{
    auto engine = makeEngine();
    SyncOp op;
    op.subjectID = QStringLiteral("s");
    op.subjectUpdatedAt = at(100);
    EXPECT_TRUE(engine->isAboveContentMarkFloor(op)) << "no floor yet";

    engine->raiseContentMarkFloor(QStringLiteral("s"), at(100));
    EXPECT_FALSE(engine->isAboveContentMarkFloor(op)) << "an operation dated at the floor is not above it";
    engine->raiseContentMarkFloor(QStringLiteral("s"), at(50));
    EXPECT_EQ(engine->stateSnapshot().contentMarkFloors.value(QStringLiteral("s")), at(100));
    engine->raiseContentMarkFloor(QStringLiteral("s"), at(100));
    EXPECT_EQ(engine->stateSnapshot().contentMarkFloors.value(QStringLiteral("s")), at(100));
    op.subjectUpdatedAt = at(101);
    EXPECT_TRUE(engine->isAboveContentMarkFloor(op));
    EXPECT_FALSE(QFileInfo::exists(stateFile())) << "floors are saved by their callers";
}

// The state keeps the encoded text of outbox entries for reuse. Encoding the full JSON tree afresh
// is the reference, and any difference in bytes means that a kept text is stale or formatted
// differently.
TEST(SyncStateFile, KeptEntryTextsGiveTheSameBytesAsEncodingTheWhole)
{
    SyncState state(ownID);
    state.journalEpochID = QStringLiteral("e/1");
    state.appliedOpNames = {QStringLiteral("a.json")};
    for (int n = 0; n < 3; ++n) {
        // The slashes in the subject and the metadata check that both ways escape alike. Only the
        // middle entry has a staging name, so entries with and without one are covered.
        SyncOp op(QStringLiteral("op-%1").arg(n), HLC { 1'800'000'000'000ULL + quint64(n), 0, ownID }, ownID,
            SyncOp::Kind::itemUpsert, QStringLiteral("item/%1").arg(n),
            QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc()), "{\"title\":\"a\\/b\"}");
        state.outbox.append(SyncState::OutboxEntry { op, n == 1 ? std::optional<QString>(QStringLiteral("x.aar"))
                                                                 : std::nullopt });
    }
    const QByteArray whole = JournalJson::encode(state.toJson());
    EXPECT_EQ(state.encoded(), whole);
    // Again, now from the kept texts, and after the outbox drained.
    EXPECT_EQ(state.encoded(), whole);
    // Removing the first entry shifts the others, so a kept text tied to a position rather than to
    // its entry would show up here.
    state.outbox.removeFirst();
    EXPECT_EQ(state.encoded(), JournalJson::encode(state.toJson()));
    state.outbox.clear();
    EXPECT_EQ(state.encoded(), JournalJson::encode(state.toJson()));
    EXPECT_EQ(SyncState::decode(state.encoded())->outbox.size(), 0);
}
