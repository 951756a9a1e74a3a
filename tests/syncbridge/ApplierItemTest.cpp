// SPDX-License-Identifier: AGPL-3.0-or-later
// Items arriving from another device: who wins, where the folder goes, what
// the store and the index hold afterwards, and what is refused.
#include "ApplierTestLibrary.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/syncbridge/applier/IndexWorkQueue.h"
#include "Pellorin/syncbridge/applier/StoredItemRefresh.h"
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <sys/stat.h>

namespace {

// Feeds item records to a sync applier and checks its answer, then what is left in the item's
// folder, the store, the search index and the recorder. A typical test builds an ItemMeta,
// prepares a payload folder if files should come with it, wraps the record as an upsert or delete,
// and applies and flushes it. The constant is a common time in seconds, which the tests shift
// slightly to decide which side is newer. A few tests leave the applier out and call the index
// queue or the stored-item refresh directly. No library is shared between tests.
constexpr qint64 base = 1'750'000'000;

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a result is added. The tests compare against these strings, so they must match the enumerator
// names.
const char *resultName(SyncApplyResult result)
{
    switch (result) {
    case SyncApplyResult::applied:
        return "applied";
    case SyncApplyResult::skippedLocalNewer:
        return "skippedLocalNewer";
    case SyncApplyResult::appliedPayloadOnly:
        return "appliedPayloadOnly";
    case SyncApplyResult::unchanged:
        return "unchanged";
    }
    return "?";
}

// Turns success and failure into one string, so a failed comparison prints the applier's own error
// text. The "error: " prefix keeps a failure from ever equalling a result name.
std::string described(const Expected<SyncApplyResult, SyncApplyError> &result)
{
    return result ? resultName(*result) : ("error: " + result.error().description.toStdString());
}

} // namespace

// Follows one new item into each place that must know it. The record names its collection as
// "Work/Projects", while the filed meta.json and the membership store must both hold this
// library's own path for it, so the record is translated and not copied through.
TEST(ApplierItem, NewItemWithItsFilesIsFiledStoredAndIndexed)
{
    ApplierTestLibrary library;
    TempFolder staging;
    ItemMeta meta = testItem(testUuid(1), base, QStringLiteral("Reading/Later"));
    meta.collections = {QStringLiteral("Work/Projects")};
    const QString payload = payloadFolder(staging.path(), meta, QStringLiteral("zeppelin"));

    auto result = library.applyAndFlush(itemUpsert(meta), payload);
    ASSERT_EQ(described(result), "applied");

    const QString folder = library.itemFolderPath(meta);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/index.html")));
    EXPECT_FALSE(QFile::exists(payload)) << "the payload is moved into place, not copied";
    auto written = ItemMeta::decode(readTestFile(folder + QStringLiteral("/meta.json")));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->collections, QStringList{library.collectionPath(QStringLiteral("Work/Projects"))});

    auto item = library.item(meta.uuid);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->contentPending());
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Reading/Later"));
    EXPECT_EQ(library.collections.collectionURLs(meta.uuid),
              QStringList{library.collectionPath(QStringLiteral("Work/Projects"))});
    EXPECT_TRUE(library.searchFinds(QStringLiteral("zeppelin"), meta.uuid));
    // What the applier itself changes must not be noted as a change made here, so the list has to
    // stay empty even though a folder, an item and a membership were created.
    EXPECT_TRUE(library.noting().recorded.isEmpty()) << library.noting().recorded.join(u',').toStdString();
}

// The item's meta.json ends as the record says, whatever the payload
// carried: left alone when it already says so, replaced by a file (never
// written through a link) when it does not.
TEST(ApplierItem, TheFiledMetaJsonIsTheRecordsWhateverThePayloadCarried)
{
    // carry alters the payload's meta.json before the apply, and outside is a path in the staging
    // folder but not in the payload. keptAsIs says whether the filed meta.json must be the very
    // file the payload held, judged by its inode number.
    struct Case {
        const char *name;
        std::function<void(const QString &payload, const ItemMeta &meta, const QString &outside)> carry;
        bool keptAsIs;
    };
    const QList<Case> cases {
        { "the record's own bytes", [](const QString &, const ItemMeta &, const QString &) {}, true },
        { "an older title",
            [](const QString &payload, const ItemMeta &meta, const QString &) {
                ItemMeta older = meta;
                older.title = QStringLiteral("An older title");
                writeTestFile(payload + QStringLiteral("/meta.json"), older.encode());
            },
            false },
        { "a link to a file elsewhere",
            [](const QString &payload, const ItemMeta &meta, const QString &outside) {
                // The target holds exactly the record's bytes, so a comparison of contents alone
                // would pass here. Only the file type and the inode show whether the link was
                // replaced.
                writeTestFile(outside, meta.encode());
                QFile::remove(payload + QStringLiteral("/meta.json"));
                ASSERT_TRUE(QFile::link(outside, payload + QStringLiteral("/meta.json")));
            },
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse one uuid, so each needs a library that has not seen it; otherwise the
        // second case would meet a stored item instead of a new one.
        ApplierTestLibrary library;
        TempFolder staging;
        const ItemMeta meta = testItem(testUuid(7), base);
        const QString payload = payloadFolder(staging.path(), meta, QStringLiteral("airship"));
        const QString outside = staging.filePath(QStringLiteral("elsewhere.json"));
        c.carry(payload, meta, outside);
        struct stat before { };
        // lstat looks at the directory entry itself. With stat, the linked case would report the
        // inode of the target and the comparison below would be about the wrong file.
        ASSERT_EQ(::lstat(QFile::encodeName(payload + QStringLiteral("/meta.json")).constData(), &before), 0);

        ASSERT_EQ(described(library.applyAndFlush(itemUpsert(meta), payload)), "applied");
        const QString filed = library.itemFolderPath(meta) + QStringLiteral("/meta.json");
        struct stat after { };
        ASSERT_EQ(::lstat(QFile::encodeName(filed).constData(), &after), 0);
        // Because of lstat, a symbolic link fails here even when it points to a regular file.
        EXPECT_TRUE(S_ISREG(after.st_mode));
        EXPECT_EQ(readTestFile(filed), meta.encode());
        // A file moved by rename keeps its inode, while a newly written replacement is a different
        // file. The check runs in both directions: the first case must keep the inode, the other
        // two must not.
        EXPECT_EQ(after.st_ino == before.st_ino, c.keptAsIs);
        // Only the link case creates this file; in the other two there is nothing to compare.
        if (QFile::exists(outside))
            EXPECT_EQ(readTestFile(outside), meta.encode()) << "a link's target is never written";
    }
}

// A restore unpacks a new item's record in the form the applier files it
// in: the folder is then placed with that very file, not a rewritten copy.
TEST(ApplierItem, ARecordInTheFormOfANewItemIsFiledAsItIs)
{
    ApplierTestLibrary library;
    TempFolder staging;
    // Both fields need tidying before they can be filed: the path has a "." segment and a trailing
    // slash, and one collection climbs out of the library. The record of the new item therefore
    // differs from meta, with "Reading/Later" as its folder and one collection left.
    ItemMeta meta = testItem(testUuid(8), base, QStringLiteral("Reading/./Later/"));
    meta.collections = {QStringLiteral("Work/Projects"), QStringLiteral("../Outside")};
    const QString payload = payloadFolder(staging.path(), meta, QStringLiteral("balloon"));
    const ItemMeta record = library.applier->recordOfNewItem(meta);
    EXPECT_EQ(record.collections, QStringList{library.collectionPath(QStringLiteral("Work/Projects"))});
    EXPECT_EQ(record.physicalFolderPath, QStringLiteral("Reading/Later"));
    // The payload gets the tidied record, but the operation below carries the untidied meta. The
    // file can stay in place only if the applier derives the same bytes from meta as
    // recordOfNewItem did.
    writeTestFile(payload + QStringLiteral("/meta.json"), record.encode());
    struct stat before { };
    ASSERT_EQ(::lstat(QFile::encodeName(payload + QStringLiteral("/meta.json")).constData(), &before), 0);

    ASSERT_EQ(described(library.applyAndFlush(itemUpsert(meta), payload)), "applied");
    // The folder is looked up through the tidied record, as that is the path the item is filed
    // under.
    const QString filed = library.itemFolderPath(record) + QStringLiteral("/meta.json");
    struct stat after { };
    ASSERT_EQ(::lstat(QFile::encodeName(filed).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(readTestFile(filed), record.encode());
}

// Runs `whileApplying` once, from inside the first membership the applier
// offers (while its suppression is raised), then notes as usual.
class RecorderWithHook : public NotingRecorder
{
public:
    void recordMembership(const QString &uuid, const QString &path, bool member) override
    {
        // The exchange empties the hook before it is called, so a membership recorded while the
        // hook runs, or later, does not start it again.
        if (auto hook = std::exchange(whileApplying, {}))
            hook();
        NotingRecorder::recordMembership(uuid, path, member);
    }
    // Set by the test once the library exists; while it is empty the class behaves just like
    // NotingRecorder.
    std::function<void()> whileApplying;
};

// A flush waits for what the applies wrote and only that; what went on
// since (an item deleted before the flush came) needs no flush.
TEST(ApplierItem, AFlushCoversWhatWasWrittenAndWhatHasGoneSince)
{
    ApplierTestLibrary library;
    TempFolder staging;
    const ItemMeta kept = testItem(testUuid(1), 1000);
    const ItemMeta gone = testItem(testUuid(2), 1000, QStringLiteral("Research/Deep"));
    // apply is used without a flush for all three operations, so their work is still waiting when
    // the single flush below comes.
    ASSERT_EQ(described(library.apply(itemUpsert(kept), payloadFolder(staging.path(), kept, QStringLiteral("kept")))),
              "applied");
    ASSERT_EQ(described(library.apply(itemUpsert(gone), payloadFolder(staging.path(), gone, QStringLiteral("gone")))),
              "applied");
    // The deletion is dated 2000 against the item's 1000, so it is the newer change and wins.
    ASSERT_EQ(described(library.apply(itemDelete(gone.uuid, utc(2000)))), "applied");
    // Confirms the situation the test is about: the folder written a moment ago must be gone
    // before the flush, or the flush would never meet a missing one.
    ASSERT_FALSE(QFileInfo::exists(library.itemFolderPath(gone)));

    const auto flushed = library.applier->flush();
    // The streamed part is evaluated only when the check fails, so error() is not called on a
    // successful result.
    EXPECT_TRUE(flushed) << flushed.error().toStdString();
    EXPECT_TRUE(QFile::exists(library.itemFolderPath(kept) + QStringLiteral("/index.html")));
    ASSERT_TRUE(library.item(kept.uuid));
    EXPECT_FALSE(library.item(gone.uuid));
    // Nothing is left over for the next flush to wait for.
    EXPECT_TRUE(library.applier->flush());
}

TEST(ApplierItem, ChangesSavedOnOtherThreadsDuringAnApplyAreRecorded)
{
    // The factory puts the hooked recorder into the library, which is what makes the downcast on
    // the next line valid.
    ApplierTestLibrary library([](LibraryServices) { return std::make_unique<RecorderWithHook>(); });
    auto &recorder = static_cast<RecorderWithHook &>(*library.recorder);
    const ItemMeta captured = testItem(testUuid(40), base);
    // This item never passes through the applier, so its folder has to be made by hand before the
    // metadata can be written into it.
    QDir().mkpath(library.itemFolderPath(captured));
    bool hookRan = false;
    recorder.whileApplying = [&] {
        hookRan = true;
        // A capture finishing on its own thread, and the interface thread's
        // depth as that capture sees it.
        std::thread capture([&] {
            // Suppression is counted per thread: the capture must see 0 while the applying thread,
            // checked after the join, is above 0. With one shared count the capture's save would
            // be suppressed and lost to the recorder.
            EXPECT_EQ(recorder.suppressionDepth(), 0);
            EXPECT_TRUE(library.layout.writeMetadata(captured));
        });
        // Joining inside the hook holds the apply at this point until the capture has saved, so
        // the two overlap on each run and not by luck of timing.
        capture.join();
        EXPECT_GT(recorder.suppressionDepth(), 0);
    };

    ItemMeta incoming = testItem(testUuid(41), base);
    // The hook hangs on recordMembership, so the incoming item needs a collection. hookRan is
    // asserted later because without the hook the test would prove nothing.
    incoming.collections = {QStringLiteral("Reading")};
    ASSERT_EQ(described(library.applyAndFlush(itemUpsert(incoming))), "applied");
    ASSERT_TRUE(hookRan);
    // The list must hold exactly the capture's write. The membership offered by the apply belongs
    // in the suppressed list, checked next.
    EXPECT_EQ(recorder.recorded, QStringList{u"upsert "_qs + captured.uuid});
    EXPECT_TRUE(recorder.suppressed.contains(
        u"member "_qs + incoming.uuid + u' ' + library.collectionPath(QStringLiteral("Reading"))))
        << recorder.suppressed.join(u',').toStdString();
    // The depth must be back at 0, or changes made later on this thread would go unrecorded.
    EXPECT_EQ(recorder.suppressionDepth(), 0);
}

// One row per line of the item handler's result table.
TEST(ApplierItem, ResultTable)
{
    // Zero can stand for "absent" in the two local times because the real ones lie within a second
    // of base. payload says whether files come with the record, and expected is the applier's
    // answer.
    struct Case {
        const char *name;
        qint64 localUpdated;  // 0: not stored
        bool localFiles;      // the stored item's page is on disk
        bool localPending;
        qint64 pendingDelete; // 0: none
        qint64 incomingUpdated;
        bool sameRecord;      // incoming equals the local record
        bool payload;
        SyncApplyResult expected;
    };
    const Case cases[] = {
        {"deleted here in the same second", 0, false, false, base, base, false, false,
         SyncApplyResult::skippedLocalNewer},
        {"deleted here a second before", 0, false, false, base - 1, base, false, true, SyncApplyResult::applied},
        {"local newer, no payload", base + 1, true, false, 0, base, false, false, SyncApplyResult::skippedLocalNewer},
        {"local newer, payload, files present", base + 1, true, false, 0, base, false, true,
         SyncApplyResult::skippedLocalNewer},
        {"local newer, payload, files missing", base + 1, false, false, 0, base, false, true,
         SyncApplyResult::appliedPayloadOnly},
        {"local newer, payload, files pending", base + 1, true, true, 0, base, false, true,
         SyncApplyResult::appliedPayloadOnly},
        {"identical with files", base, true, false, 0, base, true, false, SyncApplyResult::unchanged},
        {"identical but pending", base, true, true, 0, base, true, true, SyncApplyResult::applied},
        {"identical, files gone", base, false, false, 0, base, true, false, SyncApplyResult::applied},
        {"incoming newer", base, true, false, 0, base + 1, false, false, SyncApplyResult::applied},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ApplierTestLibrary library;
        TempFolder staging;
        const QString uuid = testUuid(7);
        if (c.localUpdated) {
            ItemMeta local = testItem(uuid, c.localUpdated);
            // Rows marked sameRecord give the incoming record this title too. With equal uuid and
            // time as well, both records come out of testItem the same; in the other rows the
            // title makes them differ.
            local.title = QStringLiteral("local title");
            auto item = library.addItem(local, QStringLiteral("localword"));
            item->setContentPending(c.localPending);
            ASSERT_TRUE(library.context().save());
            // Only the page is removed. The row and the folder remain, so the applier meets a
            // known item whose content is missing.
            if (!c.localFiles)
                QFile::remove(library.itemFolderPath(local) + QStringLiteral("/index.html"));
        }
        // The added 900 ms show that whole seconds are compared. A deletion noted at base lies at
        // base + 0.9 s and beats a record from base, being in the same second; one noted at base -
        // 1 lies at base - 0.1 s, in the second before, and loses.
        if (c.pendingDelete)
            library.noting().pendingDeletes.insert(uuid, utc(c.pendingDelete).addMSecs(900));
        ItemMeta incoming = testItem(uuid, c.incomingUpdated);
        incoming.title = c.sameRecord ? QStringLiteral("local title") : QStringLiteral("incoming title");
        const auto payload = c.payload ? std::optional(payloadFolder(staging.path(), incoming, QStringLiteral("peerword")))
                                       : std::nullopt;
        EXPECT_EQ(described(library.applyAndFlush(itemUpsert(incoming), payload)), resultName(c.expected));
        // This result splits the two halves of an upsert: the record is turned down as older, but
        // its files fill the gap. The title must stay the local one while the word from the other
        // device's page becomes searchable.
        if (c.expected == SyncApplyResult::appliedPayloadOnly) {
            auto item = library.item(uuid);
            EXPECT_EQ(item->title(), QStringLiteral("local title")) << "the local record won";
            EXPECT_FALSE(item->contentPending());
            EXPECT_TRUE(library.searchFinds(QStringLiteral("peerword"), uuid));
        }
    }
}

// Both devices apply the other's record made in the same second; both must
// keep the same one.
TEST(ApplierItem, SameSecondConflictEndsEqualOnBothSides)
{
    ApplierTestLibrary first;
    ApplierTestLibrary second;
    // The two records share uuid and time and differ only in their title, so the time cannot
    // settle the conflict. Each library starts with its own version and then receives the other's.
    ItemMeta mine = testItem(testUuid(3), base);
    mine.title = QStringLiteral("written on the first");
    ItemMeta theirs = mine;
    theirs.title = QStringLiteral("written on the second");
    first.addItem(mine);
    second.addItem(theirs);

    const auto onFirst = first.applyAndFlush(itemUpsert(theirs));
    const auto onSecond = second.applyAndFlush(itemUpsert(mine));
    ASSERT_TRUE(onFirst && onSecond);
    EXPECT_NE(*onFirst, *onSecond) << "exactly one side takes the other's record";
    // Since the libraries began with different titles, they can agree only if one side gave way.
    // The test leaves open which title wins.
    EXPECT_EQ(first.item(mine.uuid)->title(), second.item(mine.uuid)->title());
}

TEST(ApplierItem, OutsideInputIsMadeSafeOrRefused)
{
    ApplierTestLibrary library;
    TempFolder staging;

    // Two levels of trouble are mixed here with valid data: a folder path that climbs out, and
    // single list entries that do. The item must survive both, with the path replaced by Inbox and
    // the bad entries dropped.
    ItemMeta hostile = testItem(testUuid(4), base, QStringLiteral("../x"));
    hostile.collections = {QStringLiteral(""), QStringLiteral("/etc"), QStringLiteral("a/../b"),
                           QStringLiteral("Work")};
    SnapshotMeta escape = hostile.snapshots.first();
    escape.relativePath = QStringLiteral("../../x");
    hostile.snapshots.append(escape);
    std::string result;
    // The output is the return value, so the apply's result is carried out of the lambda by
    // reference.
    const QString output = capturedOutput([&] { result = described(library.applyAndFlush(itemUpsert(hostile))); });
    EXPECT_EQ(result, "applied");
    EXPECT_TRUE(output.contains(QStringLiteral("⚠️ Sync: item %1 carries an unsafe folder path — placing it in Inbox")
                                    .arg(hostile.uuid)));
    EXPECT_TRUE(output.contains(QStringLiteral("../../x")));
    auto item = library.item(hostile.uuid);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->physicalFolderPath(), QStringLiteral("Inbox"));
    // Of the four collections, the empty one, the absolute one and the one with ".." in the middle
    // are dropped; only "Work" is left, as this library's path.
    EXPECT_EQ(item->collections(), QStringList{library.collectionPath(QStringLiteral("Work"))});
    // The valid snapshot stays and the appended one with the climbing path is left out, so one
    // remains of two.
    EXPECT_EQ(item->snapshots().size(), 1u);
    // This is where "../x" would lead from a folder directly below the library root.
    EXPECT_FALSE(QDir(library.root() + QStringLiteral("/x")).exists());

    // A record naming another item than its subject is refused whole.
    ItemMeta other = testItem(testUuid(5), base);
    SyncOp disguised = itemUpsert(other);
    disguised.subjectID = testUuid(6);
    EXPECT_FALSE(library.apply(disguised));
    // Subject and record agree in this case, as both are empty, so the refusal rests on the
    // missing uuid and not on a mismatch.
    ItemMeta empty = testItem(QString(), base);
    SyncOp blank = itemUpsert(empty);
    blank.subjectID = QString();
    EXPECT_FALSE(library.apply(blank));
    // Neither the uuid in the operation's subject nor the one in its record may have been stored
    // by the refused operation.
    EXPECT_FALSE(library.item(testUuid(6)));
    EXPECT_FALSE(library.item(testUuid(5)));
}

TEST(ApplierItem, PayloadWithoutItsFilesAppliesTheMetadataAndWaitsForContent)
{
    ApplierTestLibrary library;
    TempFolder staging;
    const ItemMeta meta = testItem(testUuid(8), base);
    const QString empty = staging.filePath(QStringLiteral("empty"));
    // The payload folder exists but holds nothing, which is a different case from an operation
    // without a payload.
    QDir().mkpath(empty);
    std::string result;
    const QString output = capturedOutput([&] { result = described(library.applyAndFlush(itemUpsert(meta), empty)); });
    EXPECT_EQ(result, "applied");
    EXPECT_TRUE(output.contains(QStringLiteral("⚠️ Sync: payload for %1 carries no snapshot files").arg(meta.uuid)));
    EXPECT_TRUE(library.item(meta.uuid)->contentPending());
    // An item left without its files is put on a request list, and draining hands the list over
    // and empties it.
    EXPECT_EQ(library.applier->drainContentRequests(), QStringList{meta.uuid});
    EXPECT_TRUE(library.applier->drainContentRequests().isEmpty()) << "asked for once per applier";

    // The files arrive later: the flag clears.
    const QString payload = payloadFolder(staging.path(), meta, QStringLiteral("arrived"));
    // The record is the same as the stored one, yet the answer is "applied" and not "unchanged":
    // an item still waiting for content is not complete, so its files are taken.
    EXPECT_EQ(described(library.applyAndFlush(itemUpsert(meta), payload)), "applied");
    EXPECT_FALSE(library.item(meta.uuid)->contentPending());
    EXPECT_TRUE(library.searchFinds(QStringLiteral("arrived"), meta.uuid));
}

TEST(ApplierItem, FirstDrainAlsoAsksForItemsStoredAsPending)
{
    ApplierTestLibrary library;
    auto waiting = library.addItem(testItem(testUuid(9), base));
    // The flag is set on the stored item itself, without an apply, so the applier had no occasion
    // to queue a request. The first drain must find the item by looking in the store.
    waiting->setContentPending(true);
    // This second item is not pending and must not turn up in the drained list.
    library.addItem(testItem(testUuid(10), base));
    ASSERT_TRUE(library.context().save());
    EXPECT_EQ(library.applier->drainContentRequests(), QStringList{testUuid(9)});
    EXPECT_TRUE(library.applier->drainContentRequests().isEmpty());
}

TEST(ApplierItem, MetadataOnlyChangeKeepsFilesAndContentState)
{
    ApplierTestLibrary library;
    ItemMeta meta = testItem(testUuid(11), base);
    library.addItem(meta, QStringLiteral("firstword"));
    library.index.index(Corlith::IndexEntry{meta.uuid, meta.title}, Corlith::SearchContent{QStringLiteral("firstword"), {}});

    ItemMeta tagged = meta;
    tagged.updatedAt = utc(base + 5);
    tagged.tags = {QStringLiteral("kept")};
    // Snapshot times must be compared without their fractions. If 400 ms made the list count as
    // different, this tag-only change would mark the item as waiting for files it already has.
    tagged.snapshots.first().createdAt = tagged.snapshots.first().createdAt.addMSecs(400);
    EXPECT_EQ(described(library.applyAndFlush(itemUpsert(tagged))), "applied");
    auto item = library.item(meta.uuid);
    EXPECT_EQ(item->tags(), QStringList{QStringLiteral("kept")});
    EXPECT_FALSE(item->contentPending());
    EXPECT_TRUE(QFile::exists(library.itemFolderPath(meta) + QStringLiteral("/index.html")));

    // A different snapshot list without files: pending until they come.
    ItemMeta changed = tagged;
    changed.updatedAt = utc(base + 9);
    // Path and type stay the same, but the new hash says the file's content is another one. The
    // page on disk no longer answers the record, and no payload came with it.
    changed.snapshots.first().contentHash = QStringLiteral("new-hash");
    EXPECT_EQ(described(library.applyAndFlush(itemUpsert(changed))), "applied");
    EXPECT_TRUE(library.item(meta.uuid)->contentPending());
}

TEST(ApplierItem, FolderMovedOnAnotherDeviceMovesHereUnderItsName)
{
    ApplierTestLibrary library;
    ItemMeta meta = testItem(testUuid(12), base);
    library.addItem(meta);
    // The name is taken from the folder the item has now, because a move may change only the
    // parent: the same name is looked for below the new path.
    const QString name = QFileInfo(library.itemFolderPath(meta)).fileName();

    ItemMeta moved = meta;
    moved.updatedAt = utc(base + 1);
    // The test does not create this folder, so the applier has to make the missing parents before
    // it can move the item there.
    moved.physicalFolderPath = QStringLiteral("Projects/2025");
    EXPECT_EQ(described(library.applyAndFlush(itemUpsert(moved))), "applied");
    EXPECT_TRUE(QFile::exists(library.archiv() + QStringLiteral("/Projects/2025/") + name + QStringLiteral("/index.html")));
    EXPECT_FALSE(QFile::exists(library.itemFolderPath(meta)));
}

TEST(ApplierItem, DeletionGoesToTheTrashUnlessTheLocalItemIsNewer)
{
    ApplierTestLibrary library;
    ItemMeta meta = testItem(testUuid(13), base);
    meta.collections = {library.collectionPath(QStringLiteral("Reading"))};
    library.addItem(meta, QStringLiteral("trashword"));
    ASSERT_TRUE(library.collections.createCollection(QStringLiteral("Reading")));
    ASSERT_TRUE(library.collections.addItem(meta.uuid, library.collectionPath(QStringLiteral("Reading"))));
    library.index.index(Corlith::IndexEntry{meta.uuid, meta.title}, Corlith::SearchContent{QStringLiteral("trashword"), {}});
    // The setup above goes through the library's own calls, which may note changes. Clearing the
    // list here leaves only what the deletions would add.
    library.noting().recorded.clear();

    // The deletion is a second older than the stored item, so the item must stay.
    EXPECT_EQ(described(library.applyAndFlush(itemDelete(meta.uuid, utc(base - 1)))), "skippedLocalNewer");
    EXPECT_TRUE(library.item(meta.uuid));

    // Within the same second the deletion wins.
    EXPECT_EQ(described(library.applyAndFlush(itemDelete(meta.uuid, utc(base).addMSecs(-1).addSecs(1)))), "applied");
    EXPECT_FALSE(library.item(meta.uuid));
    EXPECT_FALSE(QFile::exists(library.itemFolderPath(meta)));
    // NoDotAndDotDot matters for the count below: without it "." and ".." would be listed as well.
    const QStringList trashed = QDir(library.root() + QStringLiteral("/.trash")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(trashed.size(), 1);
    // The folder in the trash must start with the uuid, so that it can be traced back to its item.
    EXPECT_TRUE(trashed.first().startsWith(meta.uuid));
    EXPECT_TRUE(library.collections.collectionURLs(meta.uuid).isEmpty());
    EXPECT_FALSE(library.searchFinds(QStringLiteral("trashword"), meta.uuid));
    EXPECT_TRUE(library.noting().recorded.isEmpty()) << library.noting().recorded.join(u',').toStdString();

    // Deleting an item that this library never held counts as applied and not as an error.
    EXPECT_EQ(described(library.applyAndFlush(itemDelete(testUuid(99), utc(base)))), "applied");
}

// isUpToDate is asked about an operation without applying it, so the same library serves all the
// questions. Each later one breaks a single condition: equal record, known item, files on disk.
TEST(ApplierItem, UpToDateOnlyForAKnownItemWithEqualRecordAndFiles)
{
    ApplierTestLibrary library;
    ItemMeta meta = testItem(testUuid(14), base);
    meta.collections = {library.collectionPath(QStringLiteral("Here"))};
    auto item = library.addItem(meta);
    item->setUpdatedAt(utc(base).addMSecs(700)); // the store keeps fractions
    ASSERT_TRUE(library.context().save());

    ItemMeta incoming = meta;
    incoming.collections = {QStringLiteral("Elsewhere")};
    EXPECT_TRUE(library.applier->isUpToDate(itemUpsert(incoming))) << "collections are each library's own";

    ItemMeta retitled = meta;
    retitled.title = QStringLiteral("other");
    EXPECT_FALSE(library.applier->isUpToDate(itemUpsert(retitled)));
    EXPECT_FALSE(library.applier->isUpToDate(itemUpsert(testItem(testUuid(15), base))));
    // The record still matches as it did in the first question; only the missing page turns the
    // answer to false.
    QFile::remove(library.itemFolderPath(meta) + QStringLiteral("/index.html"));
    EXPECT_FALSE(library.applier->isUpToDate(itemUpsert(incoming)));
}

// compact keeps one entry per uuid, the last one queued, and reports separately which uuids had a
// content change among the entries it folded together.
TEST(ApplierIndexWork, CompactionKeepsTheLastEntryAndRemembersContentChanges)
{
    using IndexWorkQueue::Work;
    auto entry = [](const QString &uuid, const QString &title) { return Corlith::IndexEntry{uuid, title}; };
    const QString a = testUuid(1), b = testUuid(2);
    struct Case {
        const char *name;
        QList<Work> queue;
        QStringList survivors; // uuid:title or uuid:removed, in order
        QSet<QString> contentChanged;
    };
    // In the first row the surviving entry for a is a metadata change, so its own flag no longer
    // says that the page changed; the separate set must, or the new page would not be read. In the
    // second row the removal cancels that memory. In the last row a was queued first, but its last
    // entry comes after b's, so b leads.
    const Case cases[] = {
        {"content then metadata reads the page",
         {Work::index(entry(a, "one"), "f", true), Work::index(entry(a, "two"), "f", false)},
         {a + ":two"},
         {a}},
        {"a removal in between forgets the content change",
         {Work::index(entry(a, "one"), "f", true), Work::remove(a), Work::index(entry(a, "two"), "f", false)},
         {a + ":two"},
         {}},
        {"order of the survivors is the order they were queued",
         {Work::index(entry(a, "one"), "f", false), Work::index(entry(b, "x"), "f", false), Work::remove(a)},
         {b + ":x", a + ":removed"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto compacted = IndexWorkQueue::compact(c.queue);
        QStringList survivors;
        // The title is read only for index work; a removal is queued with nothing but its uuid.
        for (const Work &work : compacted.work)
            survivors.append(work.uuid() + u':' + (work.kind == Work::Kind::remove ? QStringLiteral("removed") : work.entry.title));
        EXPECT_EQ(survivors, c.survivors);
        EXPECT_EQ(compacted.contentChanged, c.contentChanged);
    }
}

TEST(ApplierIndexWork, BodyTextIsThePageWordsCappedAtHalfAMillionCharacters)
{
    TempFolder folder;
    // The 600,000 letters exceed the cap, so the text has to be cut. The script stands before
    // them, so its words would land in the kept part if they were not filtered out, and the last
    // check would notice.
    writeTestFile(folder.filePath(QStringLiteral("index.html")),
                  "<html><body><script>loader()</script><p>" + QByteArray(600000, 'w') + "</p></body></html>");
    const QString text = IndexWorkQueue::bodyText(folder.path());
    EXPECT_EQ(text.size(), IndexWorkQueue::maxBodyCharacters);
    EXPECT_FALSE(text.contains(QStringLiteral("loader")));
}

TEST(ApplierStoredItem, SnapshotRowsAreRebuiltOnlyWhenTheyDiffer)
{
    ApplierTestLibrary library;
    // This uuid is written out because it contains letters; the final check changes it to upper
    // case, which would have no effect on one made of digits alone.
    ItemMeta meta = testItem(QStringLiteral("a1b2c3d4-0000-4000-8000-00000000beef"), base);
    SnapshotMeta second = meta.snapshots.first();
    second.type = SnapshotType::pdf;
    second.relativePath = QStringLiteral("page.pdf");
    meta.snapshots.append(second);
    meta.isCrawlLandingPage = true;
    meta.flags.read = true;
    auto item = library.addItem(meta);
    const auto rowsBefore = item->snapshots();

    ItemMeta reordered = meta;
    std::swap(reordered.snapshots[0], reordered.snapshots[1]);
    reordered.snapshots[0].createdAt = reordered.snapshots[0].createdAt.addMSecs(300);
    // A record may leave this flag out. The stored value was true and must then become false, not
    // keep its old state.
    reordered.isCrawlLandingPage.reset();
    reordered.flags.read = false;
    // The refresh is called directly, so no rule about newer or older applies: the records here
    // all carry the same time and are written as given.
    StoredItemRefresh::updateItem(item, reordered, library.context());
    EXPECT_EQ(item->snapshots(), rowsBefore) << "same files in another order, fractions aside: rows kept";
    EXPECT_FALSE(item->isCrawlLandingPage());
    EXPECT_FALSE(item->isRead());

    ItemMeta grown = meta;
    SnapshotMeta third = meta.snapshots.first();
    third.type = SnapshotType::screenshot;
    third.relativePath = QStringLiteral("shot.webp");
    grown.snapshots.append(third);
    StoredItemRefresh::updateItem(item, grown, library.context());
    ASSERT_TRUE(library.context().save());
    EXPECT_EQ(library.item(meta.uuid)->snapshots().size(), 3u);
    // Counts the snapshot rows of the whole store, not just those the item points to, so old rows
    // left behind by a rebuild would show up as more than 3. A failed fetch becomes -1 and fails
    // the check too.
    EXPECT_EQ(library.context().fetchCount(FetchDescriptor<Snapshot>{}).value_or(-1), 3);

    EXPECT_FALSE(library.item(meta.uuid.toUpper())) << "uuids are compared exactly";
}

// Two changes one device made within a second are no conflict: its later one
// wins whatever the tie-break says. Between devices the tie-break decides.
TEST(ApplierItem, LaterChangeOfTheSameDeviceWinsItsSecond)
{
    // Both orders are run because a tie-break that looks at the content could favour one title. In
    // a single order the later change might then win by chance.
    const QString titles[2] = {QStringLiteral("first title"), QStringLiteral("second title")};
    // Only the operation's device and clock are set; updatedAt inside the record stays at base for
    // both. The two changes are thus tied by time and differ in their clock, 1000 against 1001 ms.
    auto stamped = [](const ItemMeta &meta, const QString &device, quint64 millis) {
        SyncOp op = itemUpsert(meta);
        op.deviceID = device;
        op.hlc = HLC{millis, 0, device};
        return op;
    };
    QStringList betweenDevices;
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order);
        ItemMeta earlier = testItem(testUuid(30), base);
        earlier.title = titles[order];
        ItemMeta later = earlier;
        // Order 0 goes from the first title to the second, order 1 from the second back to the
        // first.
        later.title = titles[1 - order];

        ApplierTestLibrary library;
        // It is enough that the apply does not fail; whether it was taken or skipped shows in the
        // title that is stored afterwards.
        ASSERT_TRUE(library.applyAndFlush(stamped(earlier, QStringLiteral("peer"), 1000)));
        ASSERT_TRUE(library.applyAndFlush(stamped(later, QStringLiteral("peer"), 1001)));
        EXPECT_EQ(library.item(earlier.uuid)->title(), later.title);

        ApplierTestLibrary other;
        ASSERT_TRUE(other.applyAndFlush(stamped(earlier, QStringLiteral("peer"), 1000)));
        // The same later change now comes from another device, so its later clock alone does not
        // entitle it to win.
        ASSERT_TRUE(other.applyAndFlush(stamped(later, QStringLiteral("third"), 1001)));
        betweenDevices.append(other.item(earlier.uuid)->title());
    }
    EXPECT_EQ(betweenDevices.first(), betweenDevices.last()) << "the tie-break, not the order, decides";
}

// Texts another device or a file on disk can make any size reach the store
// bounded, by an operation and by a meta.json alike.
TEST(ApplierItem, OversizedOrBrokenTextsArriveBounded)
{
    // spoil breaks the record before it is sent. check then runs on three results: the stored
    // item, the meta.json filed for it, and the spoiled record read back from a file.
    struct Case {
        const char *name;
        std::function<void(ItemMeta &)> spoil;
        std::function<void(const ItemMeta &)> check;
    };
    QStringList manyTags;
    for (int i = 0; i < 100'000; ++i)
        manyTags.append(QStringLiteral("t%1").arg(i));
    const Case cases[] = {
        {"20 MB title", [](ItemMeta &m) { m.title = QString(20 * 1024 * 1024, u'x'); },
         [](const ItemMeta &m) { EXPECT_EQ(m.title.size(), 4096); }},
        {"100k tags", [&](ItemMeta &m) { m.tags = manyTags; },
         [](const ItemMeta &m) {
             // The list is cut at its end: the first thousand tags stay, starting with t0.
             EXPECT_EQ(m.tags.size(), 1000);
             EXPECT_EQ(m.tags.first(), u"t0"_qs);
         }},
        {"NUL in the title and a tag", [](ItemMeta &m) {
             // The literal keeps its full length, so the string really has three characters with a
             // NUL in the middle.
             m.title = u"A\0B"_qs;
             // The first tag is empty once its NUL is taken out and disappears entirely, while the
             // second is shortened to "xy" and stays.
             m.tags = {u"\0"_qs, u"x\0y"_qs};
         },
         [](const ItemMeta &m) {
             EXPECT_EQ(m.title, u"AB"_qs);
             EXPECT_EQ(m.tags, QStringList{u"xy"_qs});
         }},
    };
    int n = 60;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ApplierTestLibrary library;
        ItemMeta meta = testItem(testUuid(++n), base);
        c.spoil(meta);
        QString output;
        // A fatal assertion inside the lambda leaves only the lambda, so the captured output is
        // still checked after a failure.
        output = capturedOutput([&] { ASSERT_EQ(described(library.applyAndFlush(itemUpsert(meta))), "applied"); });
        EXPECT_TRUE(output.contains(meta.uuid)) << "the cut is logged with the item";
        auto item = library.item(meta.uuid);
        ASSERT_TRUE(item);
        c.check(ItemMeta::from(*item));
        // The path is derived from the stored item because meta still carries the spoiled texts.
        auto written = ItemMeta::decode(
            readTestFile(library.itemFolderPath(ItemMeta::from(*item)) + QStringLiteral("/meta.json")));
        ASSERT_TRUE(written);
        c.check(*written);

        // The same record found as a meta.json on disk.
        TempFolder folder;
        // No applier takes part here, so the limits must already hold after encoding and decoding
        // alone.
        writeTestFile(folder.filePath(QStringLiteral("meta.json")), meta.encode());
        auto read = ItemMeta::decode(readTestFile(folder.filePath(QStringLiteral("meta.json"))));
        ASSERT_TRUE(read);
        c.check(*read);
    }
}

// A restore's batch: each item by the rules of a single apply, the results
// in the batch's order, the rows saved together once the files are on disk.
TEST(ApplierItem, ABatchAppliesEachItemByTheSingleRulesAndSavesItsRowsTogether)
{
    ApplierTestLibrary library;
    TempFolder staging;
    const QString stored = testUuid(1);
    const QString arriving = testUuid(2);
    const QString waiting = testUuid(3);
    // The batch covers four outcomes in order: a record older than this stored one, a new item
    // with files, a refused uuid and a new item without files.
    ItemMeta local = testItem(stored, base + 1);
    local.title = QStringLiteral("local title");
    library.addItem(local);

    QList<LibrarySyncApplier::Incoming> items;
    ItemMeta older = testItem(stored, base);
    older.title = QStringLiteral("older title");
    items.append({ older, std::nullopt });
    const ItemMeta withFiles = testItem(arriving, base);
    items.append({ withFiles, payloadFolder(staging.path(), withFiles, QStringLiteral("batchword")) });
    ItemMeta unsafe = testItem(testUuid(4), base);
    unsafe.uuid = QStringLiteral("../x");
    items.append({ unsafe, std::nullopt });
    items.append({ testItem(waiting, base), std::nullopt });

    // Off the interface thread, whose calls it waits for.
    std::optional<LibrarySyncApplier::AppliedBatch> batch;
    std::thread worker([&] { batch = library.applier->applyItems(items); });
    // Waiting in this way instead of joining at once matters: a plain join would block this
    // thread, and the worker needs it to answer its calls, so neither would go on.
    ASSERT_TRUE(waitUntil([&] { return batch.has_value(); }));
    worker.join();

    // The sizes are asserted first because the checks below pick results by position.
    ASSERT_EQ(batch->results.size(), items.size());
    EXPECT_TRUE(batch->saved);
    ASSERT_TRUE(batch->results.at(0));
    EXPECT_EQ(*batch->results.at(0), SyncApplyResult::skippedLocalNewer);
    ASSERT_TRUE(batch->results.at(1));
    EXPECT_EQ(*batch->results.at(1), SyncApplyResult::applied);
    // The refused record keeps its place in the results and does not stop the one after it from
    // being applied.
    EXPECT_FALSE(batch->results.at(2)) << "a uuid that is no uuid is refused";
    ASSERT_TRUE(batch->results.at(3));
    EXPECT_EQ(*batch->results.at(3), SyncApplyResult::applied);

    EXPECT_EQ(library.item(stored)->title(), QStringLiteral("local title"));
    ASSERT_TRUE(library.item(arriving));
    EXPECT_FALSE(library.item(arriving)->contentPending());
    EXPECT_TRUE(QFileInfo::exists(library.itemFolderPath(withFiles) + QStringLiteral("/index.html")));
    ASSERT_TRUE(library.item(waiting));
    EXPECT_TRUE(library.item(waiting)->contentPending()) << "its files are still to come";
    EXPECT_TRUE(library.applier->drainContentRequests().contains(waiting));
    // Indexing goes on after the batch has returned, so a search made without this wait could come
    // too early.
    library.applier->waitForIndexing();
    EXPECT_TRUE(library.searchFinds(QStringLiteral("batchword"), arriving));
}
