// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/recorder/SeedWalkThreadMark.h"
#include "Pellorin/syncbridge/records/SyncSubjects.h"
#include "Tarvane/engine/RecordLog.h"
#include "Tarvane/packaging/ItemPackager.h"

#include "RecorderTestSupport.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <thread>

namespace {

using namespace std::chrono_literals;

// Checks what EngineChangeRecorder hands to the sync engine: which changes reach its outbox, which
// are dropped as repeats or as not the library's, and which are held back for a crawl. A record
// call queues a step that runs later, so tests that look at the log, the cycle requests or the
// saved state wait for the queue first. The recorder remembers the last record of a subject to
// spot repeats, and several tests turn on what clears or replaces that memory. Outbox entries read
// as kind, subject and, if files go along, +payload.
const QString uuidA = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000A");
const QString uuidB = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000B");
const QString uuidC = QStringLiteral("5D1C6E0A-0000-4000-8000-00000000000C");
// These seconds are 2026-01-01T12:00:00Z, the same moment the JSON texts below spell out, so the
// number and those texts have to change together.
const QDateTime noon = QDateTime::fromSecsSinceEpoch(1767268800, QTimeZone::utc());

// Writes a page so that the folder can be packed as a payload; a record that names a folder not on
// disk fails, as a later test shows.
QString itemFolder(const RecorderLibrary &library, const QString &uuid)
{
    const QString folder = library.archiv + QStringLiteral("/Inbox/page__") + uuid;
    writeTestFile(folder + QStringLiteral("/index.html"), "<p>page</p>");
    return folder;
}

// Four calls with the same meta give three entries. The second call is dropped as a repeat, the
// third goes through because it is forced, and the fourth because it names a folder, whose files
// must be sent even if the meta is unchanged.
TEST(EngineChangeRecorder, RepeatedRecordsReachTheEngineOnlyWhenForcedOrCarryingFiles)
{
    RecorderLibrary library;
    const ItemMeta meta = recorderTestMeta(uuidA, noon);
    library.recorder->recordItemUpsert(meta, std::nullopt, false);
    library.recorder->recordItemUpsert(meta, std::nullopt, false);
    EXPECT_EQ(library.outbox(), QStringList{u"itemUpsert "_qs + uuidA});

    library.recorder->recordItemUpsert(meta, std::nullopt, true);
    library.recorder->recordItemUpsert(meta, itemFolder(library, uuidA), false);
    EXPECT_EQ(library.outbox(), (QStringList{u"itemUpsert "_qs + uuidA, u"itemUpsert "_qs + uuidA,
                                             u"itemUpsert "_qs + uuidA + u" +payload"_qs}));
}

// Fourteen calls give nine entries. The five that leave none are the membership, the rename and
// the folder with a path outside the library, and the two folders whose path runs through an
// item's folder.
TEST(EngineChangeRecorder, RecordsTheLibraryKindsUnderTheirSubjects)
{
    RecorderLibrary library;
    SyncChangeRecorder &recorder = *library.recorder;
    recorder.recordItemDeletion(uuidA);
    recorder.recordMembership(uuidB, library.collections + u"/Reading"_qs, true);
    recorder.recordMembership(uuidB, library.collections + u"/Reading"_qs, false);
    recorder.recordMembership(uuidB, u"/elsewhere/Collections/Reading"_qs, true);
    // The entry is filed under the old path, A; the next rename is dropped although its old path
    // is in the library, since its new one is not.
    recorder.recordCollectionRename(library.collections + u"/A"_qs, library.collections + u"/B/C"_qs, u"C"_qs);
    recorder.recordCollectionRename(library.collections + u"/A"_qs, u"/elsewhere/B"_qs, u"B"_qs);
    recorder.recordCollectionDeletion(library.collections + u"/Travel/Japan"_qs);
    recorder.recordFolder(library.archiv + u"/Projects/Old"_qs);
    recorder.recordFolder(u"/elsewhere/Archiv/Projects"_qs);
    // An item's folder a pull cut short left without its record, and a folder
    // in it: the applier's to finish, never user folders to send.
    recorder.recordFolder(library.archiv + u"/Inbox/Harbour log__"_qs + uuidA);
    recorder.recordFolder(library.archiv + u"/Inbox/Harbour log__"_qs + uuidA + u"/images"_qs);
    recorder.recordFolderDeletion(library.archiv + u"/Projects/Old"_qs);
    recorder.seedMembership(uuidC, u"Reading"_qs, noon, false);
    recorder.seedItemDeletion(uuidC, noon, false);
    EXPECT_EQ(library.outbox(), (QStringList{
                                    u"itemDelete "_qs + uuidA,
                                    u"itemAddedToCollection member:Reading#"_qs + uuidB,
                                    u"itemRemovedFromCollection member:Reading#"_qs + uuidB,
                                    u"collectionRename collection:A"_qs,
                                    u"collectionDelete collection:Travel/Japan"_qs,
                                    u"folderUpsert folder:Projects/Old"_qs,
                                    u"folderDelete folder:Projects/Old"_qs,
                                    u"itemAddedToCollection member:Reading#"_qs + uuidC,
                                    u"itemDelete "_qs + uuidC,
                                }));
    const QList<SyncOp> ops = library.ops();
    EXPECT_EQ(ops.last().subjectUpdatedAt, noon);
    // The date handed to the seed call appears twice, as the op's subjectUpdatedAt and as
    // deletedAt here. The comparison is on bytes, so key order and spacing count too.
    EXPECT_EQ(ops.last().metaJSON, R"({"deleted":true,"deletedAt":"2026-01-01T12:00:00Z","uuid":")" + uuidC.toUtf8()
                                       + R"("})");
}

TEST(EngineChangeRecorder, SuppressionHoldsOnlyOnTheThreadThatRaisedIt)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    recorder.beginSuppression();
    EXPECT_FALSE(recorder.isRecordingActive());
    recorder.recordItemUpsert(recorderTestMeta(uuidA, noon), std::nullopt, false);
    bool activeElsewhere = false;
    // A thread that raised nothing records as usual while the main thread is suppressed. Joining
    // it before the walk starts fixes the order of the two outbox entries.
    std::thread ordinary([&] {
        activeElsewhere = recorder.isRecordingActive();
        recorder.recordItemUpsert(recorderTestMeta(uuidB, noon), std::nullopt, false);
    });
    ordinary.join();
    bool activeOnWalk = false;
    std::thread walk([&] {
        // With this mark on its thread, a raise does not stop recording: uuidC still reaches the
        // outbox although it is recorded between begin and end. The mark holds for its own thread,
        // so the main thread does not see it.
        SeedWalkThreadMark mark;
        recorder.beginSuppression(); // the walk's own repairs
        activeOnWalk = recorder.isRecordingActive();
        recorder.recordItemUpsert(recorderTestMeta(uuidC, noon), std::nullopt, false);
        recorder.endSuppression();
    });
    walk.join();
    EXPECT_TRUE(activeElsewhere);
    EXPECT_TRUE(activeOnWalk);
    EXPECT_FALSE(isOnSeedWalkThread());
    EXPECT_EQ(library.outbox(), (QStringList{u"itemUpsert "_qs + uuidB, u"itemUpsert "_qs + uuidC}));

    std::thread lowersElsewhere([&] { recorder.endSuppression(); });
    lowersElsewhere.join();
    EXPECT_EQ(recorder.suppressionDepth(), 1) << "another thread cannot lower this one's depth";
    // Three lowers meet a depth of 1, and the depth has to stop at 0. Were it to sink to -2, the
    // next raise would give -1 and suppression would not take hold.
    recorder.endSuppression();
    recorder.endSuppression();
    recorder.endSuppression();
    EXPECT_EQ(recorder.suppressionDepth(), 0);
    recorder.beginSuppression();
    EXPECT_FALSE(recorder.isRecordingActive()) << "one raise suppresses again after extra lowers";
    recorder.endSuppression();
}

TEST(EngineChangeRecorder, ACrawlPageIsHeldBackEvenWhileNothingRecords)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    recorder.beginCrawlPostponement(u"S"_qs);

    // Saved on the crawl's thread while the interface thread applies a peer's change.
    recorder.beginSuppression();
    // The crawl's pages are told by the session "S" in their meta. This thread has raised no
    // suppression, so its page is kept for the crawl, while uuidC, written on the suppressed
    // thread, is left out of the taken list.
    std::thread crawl([&] { recorder.recordItemUpsert(recorderTestMeta(uuidA, noon, u"S"_qs), std::nullopt, false); });
    crawl.join();
    // Written by the suppressed work itself: not the crawl's to send.
    recorder.recordItemUpsert(recorderTestMeta(uuidC, noon, u"S"_qs), std::nullopt, false);
    recorder.endSuppression();

    // Saved while sync was off.
    recorder.detachEngine();
    recorder.recordItemUpsert(recorderTestMeta(uuidB, noon, u"S"_qs), std::nullopt, false);
    recorder.attachEngine(library.engine);

    EXPECT_TRUE(library.outbox().isEmpty());
    EXPECT_EQ(recorder.takePostponedCrawlPages(u"S"_qs),
              (SyncChangeRecorder::PostponedCrawlPages{{uuidA, false}, {uuidB, false}}));
}

TEST(EngineChangeRecorder, AHeldBackCrawlKeepsItsPagesAndManifestUntilTaken)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    recorder.beginCrawlPostponement(u"S"_qs);
    // Beginning again does not nest: the one take below ends the postponement.
    recorder.beginCrawlPostponement(u"S"_qs);
    recorder.recordItemUpsert(recorderTestMeta(uuidA, noon, u"S"_qs), itemFolder(library, uuidA), false);
    // uuidA comes first with a folder and then without. The held entry keeps true, because the
    // files from the earlier save still have to be sent.
    recorder.recordItemUpsert(recorderTestMeta(uuidA, noon.addSecs(1), u"S"_qs), std::nullopt, false);
    recorder.recordItemUpsert(recorderTestMeta(uuidB, noon, u"S"_qs), std::nullopt, false);
    // Another session's page goes straight out, as does the same item without a session; its date
    // is a second later, so it is no repeat.
    recorder.recordItemUpsert(recorderTestMeta(uuidC, noon, u"T"_qs), std::nullopt, false);
    recorder.recordItemUpsert(recorderTestMeta(uuidC, noon.addSecs(1)), std::nullopt, false);

    const QString crawl = library.archiv + u"/Docs"_qs;
    QDir().mkpath(crawl + u"/page__"_qs + uuidA);
    const QByteArray manifest = R"({"createdAt":"2026-01-01T12:00:00Z","pages":[{"itemDirName":"page__)"
                                + uuidA.toUtf8() + R"(","itemUUID":")" + uuidA.toUtf8()
                                + R"("}],"sessionID":"S"})";
    writeTestFile(crawl + u"/crawl.json"_qs, manifest);
    recorder.recordCrawlManifest(crawl, std::nullopt);
    EXPECT_EQ(library.outbox(), (QStringList{u"itemUpsert "_qs + uuidC, u"itemUpsert "_qs + uuidC}));

    const auto held = recorder.takePostponedCrawlPages(u"S"_qs);
    EXPECT_EQ(held, (SyncChangeRecorder::PostponedCrawlPages{{uuidA, true}, {uuidB, false}}));
    EXPECT_TRUE(recorder.takePostponedCrawlPages(u"S"_qs).isEmpty());
    // The same manifest goes out now that the pages are taken, so the earlier, held-back call must
    // not have left it remembered as sent.
    recorder.recordCrawlManifest(crawl, manifest);
    EXPECT_EQ(library.outbox().last(), u"crawlManifestUpsert crawl:S"_qs);
}

TEST(EngineChangeRecorder, ARestoreLaterThanTheDeletionEndsItsPendingDelete)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    recorder.recordItemDeletion(uuidA);
    const auto deletedAt = recorder.pendingLocalDeleteDate(uuidA);
    ASSERT_TRUE(deletedAt);

    recorder.recordItemUpsert(recorderTestMeta(uuidA, *deletedAt), std::nullopt, false);
    EXPECT_EQ(recorder.pendingLocalDeleteDate(uuidA), deletedAt) << "an equal date keeps the deletion pending";
    // One second past the deletion counts as a restore. Ending the pending delete does not
    // withdraw anything: the deletion and both upserts are in the outbox, hence three.
    recorder.recordItemUpsert(recorderTestMeta(uuidA, deletedAt->addSecs(1)), std::nullopt, false);
    EXPECT_FALSE(recorder.pendingLocalDeleteDate(uuidA));
    EXPECT_EQ(library.outbox().size(), 3);

    // Pending deletions outlive the engine: they are the applier's guard.
    recorder.detachEngine();
    recorder.recordItemDeletion(uuidB);
    EXPECT_FALSE(recorder.pendingLocalDeleteDate(uuidB)) << "nothing is noted while detached";
}

TEST(EngineChangeRecorder, RequestsReplaceTheRememberedRecordOfTheirSubject)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    const ItemMeta meta = recorderTestMeta(uuidA, noon);
    recorder.recordItemUpsert(meta, std::nullopt, false);
    recorder.recordContentRequest(uuidA);
    recorder.recordContentRequest(uuidA);
    // The same meta as in the first call would be a repeat, but the request has taken its place as
    // the last record of this subject, so it is sent again.
    recorder.recordItemUpsert(meta, std::nullopt, false);

    const QString crawl = library.archiv + u"/Docs"_qs;
    QDir().mkpath(crawl + u"/page__"_qs + uuidB);
    writeTestFile(crawl + u"/crawl.json"_qs,
                  R"({"createdAt":"2026-01-01T12:00:00Z","pages":[{"itemDirName":"page__)" + uuidB.toUtf8()
                      + R"(","itemUUID":")" + uuidB.toUtf8() + R"("}],"sessionID":"S"})");
    recorder.recordCrawlManifest(crawl, std::nullopt);
    recorder.recordCrawlManifestRequest(u"S"_qs);
    // crawl:S follows the same rule: the request replaces the remembered manifest, and the
    // unchanged file is sent once more.
    recorder.recordCrawlManifest(crawl, std::nullopt);

    EXPECT_EQ(library.outbox(), (QStringList{
                                    u"itemUpsert "_qs + uuidA,
                                    u"contentRequest "_qs + uuidA,
                                    u"contentRequest "_qs + uuidA,
                                    u"itemUpsert "_qs + uuidA,
                                    u"crawlManifestUpsert crawl:S"_qs,
                                    u"contentRequest crawl:S"_qs,
                                    u"crawlManifestUpsert crawl:S"_qs,
                                }));
}

TEST(EngineChangeRecorder, AFolderEchoStillOffersItsCrawlManifest)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    const QString crawl = library.archiv + u"/Docs"_qs;
    QDir().mkpath(crawl + u"/page__"_qs + uuidA);
    // No crawl.json exists yet, so this sends the folder alone. The second call finds the folder
    // unchanged but the manifest new, and the third finds both known and sends nothing.
    recorder.recordFolder(crawl);
    writeTestFile(crawl + u"/crawl.json"_qs,
                  R"({"createdAt":"2026-01-01T12:00:00Z","pages":[{"itemDirName":"page__)" + uuidA.toUtf8()
                      + R"(","itemUUID":")" + uuidA.toUtf8() + R"("}],"sessionID":"S"})");
    recorder.recordFolder(crawl);
    recorder.recordFolder(crawl);
    EXPECT_EQ(library.outbox(), (QStringList{u"folderUpsert folder:Docs"_qs, u"crawlManifestUpsert crawl:S"_qs}));

    // Forced, as the seed walk offers it: both again, whatever the engine holds.
    recorder.recordFolder(crawl, true);
    EXPECT_EQ(library.outbox().size(), 4);
    const SyncOp manifestOp = library.ops().last();
    // This manifest has neither updatedAt nor finishedAt, so its createdAt becomes the op's date.
    EXPECT_EQ(manifestOp.subjectUpdatedAt, QDateTime::fromSecsSinceEpoch(1767268800, QTimeZone::utc()));
}

TEST(EngineChangeRecorder, QueuedStepsKeepTheirEngineAndAReattachForgetsEchoes)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    const ItemMeta meta = recorderTestMeta(uuidA, noon);
    recorder.recordItemUpsert(meta, std::nullopt, false);
    recorder.detachEngine();
    EXPECT_FALSE(recorder.isRecordingActive());
    // Nothing is attached at this point, so uuidB is lost to both engines: neither outbox lists
    // it.
    recorder.recordItemUpsert(recorderTestMeta(uuidB, noon), std::nullopt, false);
    recorder.beginBulk();
    EXPECT_EQ(library.outbox(), QStringList{u"itemUpsert "_qs + uuidA}) << "queued before the detach, run after it";

    TempFolder other;
    auto second = makeTestEngine(other.filePath(u"engine"_qs), other.filePath(u"shared"_qs));
    recorder.attachEngine(second);
    // Attaching has cleared what the recorder remembered. Without that, this unchanged meta would
    // pass for a repeat and the new engine would not get it.
    recorder.recordItemUpsert(meta, std::nullopt, false);
    EXPECT_EQ(RecorderLibrary::outboxOf(recorder, *second), QStringList{u"itemUpsert "_qs + uuidA});
}

TEST(EngineChangeRecorder, AFailedRecordIsLoggedAndTheChainGoesOn)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    testing::internal::CaptureStdout();
    // The folder does not exist, so this record fails in the queue; the one after it must still
    // run.
    recorder.recordItemUpsert(recorderTestMeta(uuidA, noon), library.archiv + u"/Inbox/missing"_qs, false);
    recorder.recordItemUpsert(recorderTestMeta(uuidB, noon), std::nullopt, false);
    // The failure is printed from the queue, so the queue must be empty before the captured output
    // is taken.
    recorder.awaitQueuedRecords().waitForFinished();
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(output.contains(u"⚠️ SyncChangeRecorder: record failed (itemUpsert "_qs + uuidA + u"): "_qs))
        << output.toStdString();
    EXPECT_EQ(library.outbox(), QStringList{u"itemUpsert "_qs + uuidB});

    // The failed bytes stay remembered: the same change is not queued again.
    recorder.recordItemUpsert(recorderTestMeta(uuidA, noon), std::nullopt, false);
    EXPECT_EQ(library.outbox().size(), 1);
}

TEST(EngineChangeRecorder, ABurstOfRecordsAsksForOneCycleASecond)
{
    RecorderLibrary library;
    EngineChangeRecorder &recorder = *library.recorder;
    std::vector<std::chrono::milliseconds> requests;
    recorder.setCycleScheduler([&](std::chrono::milliseconds delay) { requests.push_back(delay); });

    // Ten records 50 ms apart span 500 ms of the test's clock, less than the second within which
    // one request is made. Distinct dates keep them from being dropped as repeats.
    for (int i = 0; i < 10; ++i) {
        recorder.recordItemUpsert(recorderTestMeta(uuidA, noon.addSecs(i)), std::nullopt, false);
        recorder.awaitQueuedRecords().waitForFinished();
        QCoreApplication::processEvents();
        library.clock.advance(50ms);
    }
    ASSERT_TRUE(waitUntil([&] { return !requests.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, std::vector<std::chrono::milliseconds>{3000ms});

    library.clock.advance(1000ms);
    recorder.recordItemUpsert(recorderTestMeta(uuidB, noon), std::nullopt, false);
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 2; }));
    EXPECT_EQ(requests.back(), 3000ms);

    // A record the engine skips as an echo asks for nothing.
    library.clock.advance(1000ms);
    // Reattaching empties the recorder's own memory, so the repeat gets as far as the engine,
    // which still holds the record and skips it.
    recorder.detachEngine();
    recorder.attachEngine(library.engine);
    recorder.recordItemUpsert(recorderTestMeta(uuidB, noon), std::nullopt, false);
    recorder.awaitQueuedRecords().waitForFinished();
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.size(), 2u);
}

// Changes queued faster than they are recorded are saved in bulk; once the
// queue is drained, the engine's state on disk holds every one of them.
TEST(EngineChangeRecorder, ABacklogOfRecordsIsOnDiskOnceDrained)
{
    RecorderLibrary library;
    const QString stateFile = library.temp.filePath(QStringLiteral("engine/sync-state-test.json"));
    // Reads what a restart would find: the saved state with the log replayed on top. A state that
    // cannot be loaded gives -1, which no expected count equals.
    const auto onDisk = [&]() -> qsizetype {
        auto saved = SyncState::load(stateFile);
        if (!saved)
            return -1;
        RecordLog::replay(*saved, stateFile);
        return saved->outbox.size();
    };
    constexpr int count = 60;
    QStringList admitted;
    for (int i = 0; i < count; ++i) {
        // Pads the index to twelve decimal digits, so 7 becomes 000000000007 and the text keeps
        // the length of a UUID.
        const QString uuid = QStringLiteral("5D1C6E0A-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        const QString folder = itemFolder(library, uuid);
        // Replaces the shared page text with the item's own UUID, so that an unpacked payload
        // tells which item it belongs to.
        writeTestFile(folder + QStringLiteral("/index.html"), uuid.toUtf8());
        library.recorder->recordItemUpsert(recorderTestMeta(uuid, noon), folder, false);
        admitted.append(u"itemUpsert "_qs + SyncSubjects::item(uuid) + u" +payload"_qs);
    }
    library.recorder->awaitQueuedRecords().waitForFinished();
    EXPECT_EQ(onDisk(), count);
    // Packed side by side, recorded in the order admitted, each with its own folder.
    EXPECT_EQ(library.outbox(), admitted);
    for (const auto &entry : library.engine->stateSnapshot().outbox) {
        const QString unpacked = library.temp.filePath(u"unpacked/"_qs + entry.op.opID);
        ASSERT_TRUE(ItemPackager::unpack(
            library.temp.filePath(u"engine/sync-outbox/"_qs + entry.payloadStagingName.value_or(QString())), unpacked,
            entry.op.payloadRef->contentHash));
        // A payload packed from another item's folder would hold that item's UUID and not match
        // the end of the subject.
        EXPECT_TRUE(entry.op.subjectID.endsWith(QString::fromUtf8(readTestFile(unpacked + u"/index.html"_qs))));
    }

    // A single record after the burst is saved on its own, as before.
    library.recorder->recordItemUpsert(recorderTestMeta(uuidA, noon), std::nullopt, false);
    library.recorder->awaitQueuedRecords().waitForFinished();
    EXPECT_EQ(onDisk(), count + 1);
}

} // namespace
