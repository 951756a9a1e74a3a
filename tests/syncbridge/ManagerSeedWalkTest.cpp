// SPDX-License-Identifier: AGPL-3.0-or-later
// The offer of the whole library, over a real library on disk and in its
// store, judged by what it hands the change recorder.
#include "ApplierTestLibrary.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/syncbridge/manager/SeedWalk.h"
#include "Pellorin/syncbridge/recorder/SeedWalkThreadMark.h"

#include "platform/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Notes every offer as one line: what, the subject, and whether forced.
class OfferNotingRecorder : public SyncChangeRecorder
{
public:
    // The recorder is made inside the library's constructor, so the root is handed over
    // afterwards, before the first walk. Until then relative() could not shorten paths.
    void setRoot(const QString &root) { m_root = root; }

    // One method serves two offers: with a folder it is the item's content, without one its
    // metadata. Content lines carry no force digit, so the tests judge content by whether it is
    // offered at all.
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &folder, bool force) override
    {
        note(folder ? QStringLiteral("content %1").arg(meta.uuid) : QStringLiteral("item %1 %2").arg(meta.uuid).arg(force));
    }
    void recordItemDeletion(const QString &) override {}
    void seedItemDeletion(const QString &uuid, const QDateTime &, bool force) override
    {
        note(QStringLiteral("deletion %1 %2").arg(uuid).arg(force));
    }
    void recordCollectionUpsert(const QString &path, const CollectionMetadata &, bool force) override
    {
        note(QStringLiteral("collection %1 %2").arg(relative(path, QStringLiteral("/Collections/"))).arg(force));
    }
    // The callback is left uncalled, so what the walk would answer through it is not covered here.
    void recordFolder(const QString &path, bool force, const std::function<bool(const QString &)> &) override
    {
        note(QStringLiteral("folder %1 %2").arg(relative(path, QStringLiteral("/Archiv/"))).arg(force));
    }
    void seedMembership(const QString &uuid, const QString &collection, const QDateTime &, bool force) override
    {
        note(QStringLiteral("member %1#%2 %3").arg(collection, uuid).arg(force));
    }
    void recordCrawlManifestRequest(const QString &session) override { note(QStringLiteral("manifest ") + session); }
    void beginBulk() override { note(QStringLiteral("begin")); }
    void endBulk() override { note(QStringLiteral("end")); }

    QStringList offers;
    bool allOnWalkThread = true;

private:
    void note(const QString &line)
    {
        // Once false it stays false until walk() resets it, so a single offer from another thread
        // is enough to fail the walk.
        allOnWalkThread = allOnWalkThread && isOnSeedWalkThread();
        offers << line;
    }
    QString relative(const QString &path, const QString &folder) const
    {
        // With root /r, "/r/Archiv/Deep/L2" becomes "Deep/L2". A path outside the expected folder
        // is kept whole, so it shows up as a mismatch.
        return path.startsWith(m_root + folder) ? path.mid(m_root.size() + folder.size()) : path;
    }
    QString m_root;
};

const QString deletedA = QStringLiteral("0a000000-0000-4000-8000-000000000000");
const QString deletedB = QStringLiteral("0b000000-0000-4000-8000-000000000000");

class SeedWalkTest : public ::testing::Test
{
protected:
    SeedWalkTest()
        : library([this](LibraryServices) {
              auto made = std::make_unique<OfferNotingRecorder>();
              // The library takes ownership of the recorder; `noting` merely points at it and is
              // good for as long as `library` lives.
              noting = made.get();
              return made;
          })
    {
        noting->setRoot(library.root());
        // 1 whole, 2 waiting for its files, 3 whose files are gone, 4 without
        // snapshot rows, 5 a page of a crawl whose manifest is not here.
        library.addItem(testItem(testUuid(1), 1'750'000'001));
        // Item 2 is expected as metadata in each kind of walk but never as content, even when
        // forced.
        library.addItem(testItem(testUuid(2), 1'750'000'002))->setContentPending(true);
        const ItemMeta gone = testItem(testUuid(3), 1'750'000'003);
        library.addItem(gone);
        // Removes the page after the item was added, so the store still lists item 3 while its
        // content can no longer be offered.
        QFile::remove(library.itemFolderPath(gone) + QStringLiteral("/index.html"));
        ItemMeta bare = testItem(testUuid(4), 1'750'000'004);
        bare.snapshots.clear();
        library.addItem(bare);
        ItemMeta page = testItem(testUuid(5), 1'750'000'005, QStringLiteral("Crawls/site"));
        page.crawlSessionID = QStringLiteral("crawl-session-1");
        library.addItem(page);
        // The walk is given the container and runs on another thread, so the items must be in the
        // store before it starts.
        EXPECT_TRUE(library.context().save());
        // A folder inside an item folder is the item's own.
        QDir().mkpath(library.itemFolderPath(testItem(testUuid(1), 0)) + QStringLiteral("/assets"));

        // Deep is level 1, so this chain is eleven folders deep. The expected offers stop at level
        // 10, which makes L11 the one that must be missing.
        QString deep = library.archiv() + QStringLiteral("/Deep");
        for (int level = 2; level <= 11; ++level)
            deep += QStringLiteral("/L%1").arg(level);
        QDir().mkpath(deep);

        auto birds = library.collections.createCollection(QStringLiteral("Birds"));
        EXPECT_TRUE(birds);
        auto sea = library.collections.createCollection(QStringLiteral("Sea"), birds->path);
        EXPECT_TRUE(sea);
        EXPECT_TRUE(library.collections.addItem(testUuid(1), birds->path, true));
        EXPECT_TRUE(library.collections.addItem(testUuid(1), sea->path, true));
        // A member the store does not know.
        CollectionMetadata record = *CollectionMetadata::read(birds->path);
        // Written straight into the record on disk. No membership for this item may be offered, as
        // the expected lines name item 1 alone.
        record.items << QStringLiteral("0f000000-0000-4000-8000-00000000dead");
        EXPECT_TRUE(record.write(birds->path));
        library.collections.initializeCollectionsDirectory();
    }

    // Fills in what the tests share and overwrites those fields if the caller set them. The caller
    // chooses the force flags and the skipped, queued and synced-metadata subjects.
    QStringList walk(SeedWalkInputs inputs)
    {
        // B is entered first and with the earlier time, so A coming out first cannot be entry
        // order or oldest first.
        inputs.knownDeletions = { { deletedB, utc(1'750'000'100) }, { deletedA, utc(1'750'000'101) } };
        // Item 1 is the one item whose content counts as synced already. The others with usable
        // files, 4 and 5, are offered in an unforced walk too.
        inputs.lastSyncedContent = { { testUuid(1), QStringLiteral("synced") } };
        inputs.collections = library.collections.collections();
        inputs.libraryRoot = library.root();
        inputs.container = library.container;
        noting->offers.clear();
        noting->allOnWalkThread = true;
        // Each walk with fresh request times, so each asks for the manifest.
        Settings settings(temp.filePath(QStringLiteral("walk%1.ini").arg(++walks)));
        std::thread thread([&] {
            // The mark has to live through perform(), because the recorder checks it at each
            // offer.
            SeedWalkThreadMark mark;
            SeedWalk(std::move(inputs), library.services(), settings).perform();
        });
        // Joining before the offers are read is what lets the recorder do without a lock.
        thread.join();
        EXPECT_TRUE(noting->allOnWalkThread);
        return noting->offers;
    }

    TempFolder temp;
    // Declared before `library`, whose constructor sets it. Placed after, its own initialiser
    // would reset it to null.
    OfferNotingRecorder *noting = nullptr;
    ApplierTestLibrary library;
    int walks = 0;
};

// Takes its list by value, so the caller's offers keep the order that the first, last and deletion
// checks need.
QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

} // namespace

TEST_F(SeedWalkTest, OffersWhatEachKindOfWalkCallsFor)
{
    const QString i1 = testUuid(1), i2 = testUuid(2), i3 = testUuid(3), i4 = testUuid(4), i5 = testUuid(5);
    const auto expected = [&](bool force, const QSet<QString> &skip, const QStringList &contents) {
        // A skipped subject is still offered but loses its force: the digit is 1 only when the
        // walk is forced and the subject is not in `skip`.
        const auto f = [&](const QString &subject) { return QString::number(force && !skip.contains(subject)); };
        QStringList lines = { QStringLiteral("deletion %1 %2").arg(deletedA, f(deletedA)),
            QStringLiteral("deletion %1 %2").arg(deletedB, f(deletedB)),
            QStringLiteral("collection Birds ") + f(QStringLiteral("collection:Birds")),
            QStringLiteral("collection Birds/Sea ") + f(QStringLiteral("collection:Birds/Sea")),
            QStringLiteral("manifest crawl-session-1"), QStringLiteral("begin"), QStringLiteral("end") };
        QString deep = QStringLiteral("Deep");
        for (int level = 2; level <= 10; ++level) {
            deep += QStringLiteral("/L%1").arg(level);
            lines << QStringLiteral("folder %1 %2").arg(deep, f(QStringLiteral("folder:") + deep));
        }
        for (const char *folder : { "Inbox", "Deep", "Crawls", "Crawls/site" }) {
            const QString name = QString::fromLatin1(folder);
            lines << QStringLiteral("folder %1 %2").arg(name, f(QStringLiteral("folder:") + name));
        }
        // Items 2 and 3 belong here although their files cannot go out: metadata is offered
        // whatever the state of the content.
        for (const QString &uuid : { i1, i2, i3, i4, i5 })
            lines << QStringLiteral("item %1 %2").arg(uuid, f(uuid));
        for (const char *collection : { "Birds", "Birds/Sea" }) {
            const QString subject = QStringLiteral("member:%1#%2").arg(QString::fromLatin1(collection), i1);
            // Unforced, a membership goes out as not forced.
            lines << QStringLiteral("member %1#%2 %3").arg(QString::fromLatin1(collection), i1, f(subject));
        }
        for (const QString &uuid : contents)
            lines << QStringLiteral("content ") + uuid;
        return sorted(lines);
    };

    struct Walk {
        const char *name;
        bool force;
        // Synced content goes out again only when both flags are set. The first walk has this one
        // without `force`, the last has `force` without this one, and neither offers item 1's
        // content.
        bool forceContent;
        QSet<QString> skipMeta;
        // Unlike skipMeta, this withholds the offer altogether. The peer seed has the same flags
        // as the forced walk, yet item 1's content is gone from its list.
        QSet<QString> skipContent;
        QStringList contents;
    };
    const std::vector<Walk> walksToRun = {
        // The offer on connection: content only where none was synced yet.
        { "unforced", false, true, {}, {}, { i4, i5 } },
        // "Upload existing items": everything, the synced content too.
        { "forced", true, true, {}, {}, { i1, i4, i5 } },
        // A joining peer that holds item 1 and the collection Birds already.
        { "peer seed", true, true,
            { i1, QStringLiteral("collection:Birds"), QStringLiteral("member:Birds#") + i1 }, { i1 }, { i4, i5 } },
        // The metadata re-offer: metadata forced, content as unforced.
        { "metadata re-offer", true, false, { i1 }, {}, { i4, i5 } },
    };
    for (const Walk &w : walksToRun) {
        SCOPED_TRACE(w.name);
        SeedWalkInputs inputs;
        inputs.force = w.force;
        inputs.forceContent = w.forceContent;
        inputs.skipMetaSubjects = w.skipMeta;
        inputs.skipContentSubjects = w.skipContent;
        const QStringList offers = walk(inputs);
        // Compared without regard to order; the order that matters is checked below. For the peer
        // seed, Birds and item 1's membership in it end in 0, while Birds/Sea and the membership
        // there end in 1.
        EXPECT_EQ(sorted(offers), expected(w.force, w.skipMeta, w.contents));
        EXPECT_EQ(offers.first(), QStringLiteral("begin"));
        EXPECT_EQ(offers.last(), QStringLiteral("end"));
        // QStringList::indexOf matches the pattern against whole entries, so the trailing " .*" is
        // needed to cover the force digit.
        EXPECT_LT(offers.indexOf(QRegularExpression(QStringLiteral("deletion ") + deletedA + QStringLiteral(" .*"))),
            offers.indexOf(QRegularExpression(QStringLiteral("deletion ") + deletedB + QStringLiteral(" .*"))));
    }
}

TEST_F(SeedWalkTest, QueuedAndSyncedSubjectsAreNotOfferedAgain)
{
    SeedWalkInputs inputs;
    inputs.force = true;
    inputs.forceContent = true;
    // Item 4's files are still in the outbox; a membership is queued already.
    inputs.queuedPayloadSubjects = { testUuid(4) };
    // Even a fully forced walk leaves out content that is still queued. Item 5 is the control: it
    // shows that content was being offered at all.
    const QStringList offers = walk(inputs);
    EXPECT_FALSE(offers.contains(QStringLiteral("content ") + testUuid(4)));
    EXPECT_TRUE(offers.contains(QStringLiteral("content ") + testUuid(5)));

    SeedWalkInputs unforced;
    // Item 1 has two memberships, and each is held back for its own reason: the one in Birds is
    // queued, the one in Birds/Sea is already synced. No member line may remain.
    unforced.queuedSubjects = { QStringLiteral("member:Birds#") + testUuid(1) };
    unforced.lastSyncedMeta = { { QStringLiteral("member:Birds/Sea#") + testUuid(1), QStringLiteral("h") } };
    const QStringList again = walk(unforced);
    EXPECT_FALSE(again.filter(QStringLiteral("member ")).size()) << again.join(u'\n').toStdString();
}

TEST_F(SeedWalkTest, FoldersAreListedWithoutFollowingLinks)
{
    TempFolder elsewhere;
    QDir().mkpath(elsewhere.filePath(QStringLiteral("Secret/Inner")));
    // The target lies outside the library, so following the link would offer folders that are not
    // part of it.
    QFile::link(elsewhere.filePath(QStringLiteral("Secret")), library.archiv() + QStringLiteral("/Linked"));
    const QStringList offers = walk({});
    EXPECT_TRUE(offers.filter(QStringLiteral("Linked")).isEmpty()) << offers.join(u'\n').toStdString();
    // Checked apart from the link's name: a walk that resolved the link would report the target's
    // own path, which contains Inner but not Linked.
    EXPECT_TRUE(offers.filter(QStringLiteral("Inner")).isEmpty());
}
