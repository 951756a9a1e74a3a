// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlJournal.h"

#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/NotificationCenter.h"
#include "platform/objectstore/FetchDescriptor.h"

#include "CrawlLibrarySupport.h"
#include "CrawlTestSupport.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <QCoro/QCoroTask>

#include <array>
#include <vector>

#include <sys/stat.h>

namespace {

// The crawl id handed to each writer in these tests. Two writers built with it count as the same
// crawl, which is how a retry can find the folder of the first run again, while a crawl.json with
// another id marks a folder as taken.
const QString session = u"5E55A1ED-0000-4000-8000-00000000C4A1"_qs;

// The folder name set here gives Inbox/Docs Crawl in the library, the path the tests look in. No
// collection is set, so a test that wants one sets collectionRelativePath on its own copy before
// it builds the writer.
CrawlConfiguration configuration(const QString &start = u"http://127.0.0.1:8080/docs/"_qs)
{
    CrawlConfiguration config;
    config.startURL = QUrl(start);
    config.depth = 0;
    config.maxPages = 25;
    config.crawlFolderName = u"Docs Crawl"_qs;
    config.tags = { u"crawl"_qs };
    return config;
}

// Runs the action with stdout redirected and returns what it printed, which is how the writer's
// warnings are checked. GoogleTest allows one stdout capture at a time, so the action must not
// start another.
QString capturedOutput(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

// Asks the context, not the database file, so an item is found as soon as it is inserted, before
// the batch is saved. A failed fetch and an unknown uuid both give nullptr.
std::shared_ptr<Item> storedItem(ModelContext &context, const QString &uuid)
{
    auto items = context.fetch(FetchDescriptor<Item> { Item::Key::uuid == uuid });
    return items && !items->empty() ? items->front() : nullptr;
}

// A failed fetch gives -1, so a test that expects 0 items fails on it instead of taking the error
// for an empty store.
qint64 itemsIn(ModelContext &context)
{
    return context.fetchCount(FetchDescriptor<Item> {}).value_or(-1);
}

// Hidden folders are not listed, and a folder that does not exist gives an empty list. A test that
// must rule out hidden leftovers lists the folder itself with QDir::Hidden.
QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// A writer whose meta.json write fails, as on a full disk.
class FailingMetadataWriter : public CrawlItemWriter {
public:
    using CrawlItemWriter::CrawlItemWriter;
    // Set from the start, so the first savePage fails. Clearing it lets the same writer try the
    // page again with whatever state the failure left in it.
    bool fail = true;

protected:
    // Stands in the step where the writer turns an item's metadata into bytes, so the error comes
    // up in the middle of a real savePage and its clean-up is put to the test.
    Expected<QByteArray, FileStructureError> itemMetadata(const ItemMeta &meta) override
    {
        if (fail)
            return unexpected(FileStructureError::fileSystem(u"disk full"_qs));
        return CrawlItemWriter::itemMetadata(meta);
    }
};

} // namespace

// Saves enough pages to cross the batch limits, checking the counters at the pages on both sides
// of each limit, then finishes the crawl and compares every page's files, record, item, collection
// entry and search entry with what was passed in.
TEST(CrawlItemWriter, PagesBecomeStoredItemsWithTheirFilesRecordsAndManifest)
{
    CrawlTestLibrary library;
    auto reading = library.collections.createCollection(u"Reading"_qs);
    ASSERT_TRUE(reading);
    // Made under Reading, so the writer has to resolve a nested path: Reading/Docs becomes the
    // folder Collections/Reading/Docs below the library root.
    ASSERT_TRUE(library.collections.createCollection(u"Docs"_qs, reading->path));
    CrawlConfiguration config = configuration();
    config.collectionRelativePath = u"Reading/Docs"_qs;
    const QString collection = library.root + u"/Collections/Reading/Docs"_qs;
    int refreshes = 0;
    QObject observer;
    // The center is shared by the whole process, so the counter takes in every announcement of
    // this name from here on, whoever sends it.
    NotificationCenter::shared().observe(u"RefreshArchivFolders"_qs, &observer, [&](const QVariantMap &) { ++refreshes; });

    CrawlItemWriter writer(config, session, library.context(), library.services());
    writer.setClock(std::make_shared<CrawlTestSupport::FakeClock>()); // the batch fills however slowly
    EXPECT_EQ(writer.collectionAbsolutePath(), collection);
    writer.writeManifest(); // no folder yet: nothing to write to
    EXPECT_TRUE(library.recorder.manifests.isEmpty());

    const QList<CrawlAssetStore::StoredAsset> assets {
        { u"logo-0123abcd.png"_qs, QByteArray("PNG BYTES") },
        { u"site-89abcdef.css"_qs, QByteArray("body{background:url(\"bg-1.png\")}") },
    };
    QList<CrawlPageRecord> records;
    QStringList pages;
    // Past the first store save and the second and third crawl.json.
    const int pageCount = int(CrawlItemWriter::saveEvery) + 5;
    // Indexes count from 0, so the page that fills a batch of saveEvery pages has the index
    // saveEvery - 1.
    const int firstSave = int(CrawlItemWriter::saveEvery) - 1;
    // The index of the page that brings the second crawl.json: with manifestEvery at 20 this is
    // 19, the 20th page.
    const int manifestAt = int(CrawlItemWriter::manifestEvery) - 1;
    for (int i = 0; i < pageCount; ++i) {
        // The x after the number keeps one page's word from being the beginning of another's:
        // word1 starts word10, but word1x does not start word10x. The ü takes two bytes in UTF-8,
        // so sizes and hashes taken over characters instead of bytes would not match.
        const QString html
            = u"<html><head><meta charset=\"utf-8\"><title>Page %1</title></head><body><p>word%1x über</p></body></html>"_qs
                  .arg(i);
        pages << html;
        const QUrl address(u"http://127.0.0.1:8080/docs/p%1.html"_qs.arg(i));
        // Page 0 alone has assets and page 3 alone has a browser hint, so the checks below can
        // tell a value kept with its page from one that leaked into others. The spaces around the
        // title have to be gone in the stored item.
        auto record = writer.savePage(address, address, u"  Page %1 "_qs.arg(i), html,
            i == 0 ? assets : QList<CrawlAssetStore::StoredAsset>(), 1, i == 3 ? std::optional(u"carousel"_qs) : std::nullopt);
        ASSERT_TRUE(record) << record.error().errorDescription().toStdString();
        records << *record;
        // The write may still be under way when savePage returns. The counts below are exact only
        // once it has landed.
        writer.waitForManifest();
        // One page short of the batch: firstSave pages are saved by now, all of them in the
        // context and none in the store.
        if (i == firstSave - 1) {
            // Inserted items wait for the batch to fill before the store is saved.
            EXPECT_EQ(writer.unsavedChanges(), firstSave);
            EXPECT_EQ(library.storedItemCount(), 0);
        }
        // This page fills the batch, so the save takes it along with the waiting ones: the store
        // goes from 0 to firstSave + 1 items at once.
        if (i == firstSave) {
            EXPECT_EQ(writer.unsavedChanges(), 0);
            EXPECT_EQ(library.storedItemCount(), firstSave + 1);
        }
        if (i == manifestAt - 1)
            EXPECT_EQ(library.recorder.manifests.size(), 1) << "crawl.json written when the folder was made";
        if (i == manifestAt)
            EXPECT_EQ(library.recorder.manifests.size(), 2) << "and again with the 20th page";
        // Then when the pages since make up as many as before.
        if (i == 2 * manifestAt)
            EXPECT_EQ(library.recorder.manifests.size(), 2);
        // With manifestEvery at 20 this is index 39. The check before it, at index 38, shows that
        // 39 pages still bring no third write.
        if (i == 2 * manifestAt + 1)
            EXPECT_EQ(library.recorder.manifests.size(), 3) << "the 40th page";
    }
    CrawlStats stats;
    stats.downloaded = pageCount;
    stats.failed = 2;
    stats.skipped = 1;
    // Stores the pages left over from the last full batch and writes crawl.json with these totals.
    // The crawl is not marked as finished by this.
    writer.finish(stats);
    // With the folder, at the 20th, 40th, 80th, ... page, and at the end.
    qsizetype writes = 2;
    // Each step is as long as the number of pages so far, held between manifestEvery and
    // manifestEveryAtMost. From 20 the step is 20 and leads to 40, from there it is 40 and leads
    // to 80, so the gaps double until the upper bound stops them.
    for (qint64 at = CrawlItemWriter::manifestEvery; at <= pageCount;
         at += qBound(CrawlItemWriter::manifestEvery, at, CrawlItemWriter::manifestEveryAtMost))
        ++writes;
    EXPECT_EQ(library.recorder.manifests.size(), writes);
    EXPECT_EQ(library.storedItemCount(), pageCount);
    EXPECT_EQ(refreshes, 2) << "the new folder and the finish are announced";

    const QString crawlFolder = library.archiv(u"Inbox/Docs Crawl"_qs);
    ASSERT_EQ(writer.crawlFolderURL(), crawlFolder);
    auto manifest = CrawlManifest::read(crawlFolder);
    ASSERT_TRUE(manifest) << manifest.error().toStdString();
    EXPECT_EQ(manifest->pages, records);
    EXPECT_EQ(manifest->sessionID, session);
    EXPECT_EQ(manifest->startURL, u"http://127.0.0.1:8080/docs/");
    EXPECT_EQ(manifest->stats, (CrawlManifest::Stats { pageCount, 2, 1 }));
    // Finished only once its relink is: until then the crawl's state says
    // how far it got.
    EXPECT_FALSE(manifest->finishedAt);
    EXPECT_TRUE(manifest->updatedAt);
    EXPECT_TRUE(QFile::exists(CrawlJournal::filePath(crawlFolder)));
    // The bytes the recorder was given last must be the bytes on disk, so no write went past the
    // recorder or was overtaken by an older one.
    EXPECT_EQ(library.recorder.manifests.last().data, readTestFile(CrawlManifest::filePath(crawlFolder)));
    EXPECT_EQ(subfolders(crawlFolder).size(), pageCount);
    // A step of its own after finish: it sets finishedAt in crawl.json, and the journal, still
    // there a moment ago, is gone afterwards. waitFor runs an event loop until the task is done.
    EXPECT_EQ(QCoro::waitFor(writer.markFinished()), QString());
    EXPECT_TRUE(CrawlManifest::read(crawlFolder)->finishedAt);
    EXPECT_FALSE(QFile::exists(CrawlJournal::filePath(crawlFolder)));

    const auto members = CollectionMetadata::read(collection);
    ASSERT_TRUE(members);
    for (int i = 0; i < pageCount; ++i) {
        const CrawlPageRecord &record = records[i];
        SCOPED_TRACE(i);
        // The normal form, with the scheme the page was fetched with.
        EXPECT_EQ(record.url, u"http://127.0.0.1:8080/docs/p%1.html"_qs.arg(i));
        EXPECT_EQ(record.finalURL, record.url);
        EXPECT_EQ(record.depth, 1);
        EXPECT_EQ(record.browserHint.has_value(), i == 3);
        // The folder name ends in the item's uuid, so two pages with the same title still get
        // different folders.
        EXPECT_TRUE(record.itemDirName.endsWith(record.itemUUID));

        const QString folder = crawlFolder + u'/' + record.itemDirName;
        const QByteArray page = pages[i].toUtf8();
        EXPECT_EQ(readTestFile(folder + u"/snapshot.html"_qs), page);
        // A page without assets gets no assets folder, not an empty one.
        EXPECT_EQ(QFileInfo::exists(folder + u"/assets"_qs), i == 0);
        auto meta = ItemMeta::decode(readTestFile(folder + u"/meta.json"_qs));
        ASSERT_TRUE(meta);
        EXPECT_EQ(meta->uuid, record.itemUUID);

        auto item = storedItem(library.context(), record.itemUUID);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->url(), u"http://127.0.0.1:8080/docs/p%1.html"_qs.arg(i)) << "the address as fetched";
        EXPECT_EQ(item->canonicalUrl(), item->url());
        EXPECT_EQ(item->title(), u"Page %1"_qs.arg(i));
        EXPECT_EQ(item->domain(), u"127.0.0.1");
        EXPECT_EQ(item->tags(), QStringList { u"crawl"_qs });
        EXPECT_EQ(item->physicalFolderPath(), u"Inbox/Docs Crawl");
        EXPECT_EQ(item->collections(), QStringList { collection });
        EXPECT_EQ(item->crawlSessionID(), session);
        EXPECT_TRUE(item->hasHtmlFormat());
        EXPECT_FALSE(item->hasScripts());
        EXPECT_FALSE(item->isCrawlLandingPage());
        const auto snapshots = item->snapshots();
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_EQ(snapshots[0]->type(), SnapshotType::html);
        EXPECT_EQ(snapshots[0]->relativePath(), u"snapshot.html");
        // The hash is the hex SHA-256 of the page's UTF-8 bytes alone. The assets have no part in
        // it, though they count in the item's size.
        EXPECT_EQ(snapshots[0]->contentHash(),
            QString::fromLatin1(QCryptographicHash::hash(page, QCryptographicHash::Sha256).toHex()));
        EXPECT_EQ(snapshots[0]->byteSize(), page.size());
        // For page 0 the size is the page plus both assets: 9 bytes of "PNG BYTES" and the length
        // of the style sheet. For the others it is the page alone.
        EXPECT_EQ(item->sizeBytes(), page.size() + (i == 0 ? 9 + assets[1].data.size() : 0));
        EXPECT_TRUE(members->items.contains(record.itemUUID));
        EXPECT_TRUE(library.recorder.upserts.contains(record.itemUUID));
        // The set has to hold exactly this page, so a missing index entry and one that mixes up
        // two pages both fail.
        EXPECT_EQ(library.searchIndex.searchIDs(u"word%1x"_qs.arg(i)), QSet<QString> { record.itemUUID });
    }
    const QString assetFolder = crawlFolder + u'/' + records[0].itemDirName + u"/assets/"_qs;
    EXPECT_EQ(readTestFile(assetFolder + assets[0].name), assets[0].data);
    EXPECT_EQ(readTestFile(assetFolder + assets[1].name), assets[1].data);
}

TEST(CrawlItemWriter, TitlesFallBackToTheHostAndTheStartPageIsTheLandingPage)
{
    CrawlTestLibrary library;
    CrawlItemWriter writer(configuration(u"http://site.test/docs/"_qs), session, library.context(), library.services());
    // The address asked for and the one the fetch ended at are separate because the results hang
    // on the second: urn:no-host leaves the title without a host to fall back to, though the first
    // address has one, and /old counts as the landing page because it ended at /docs/.
    struct Case {
        const char *page;
        const char *final;
        QString title;
        QString expectedTitle;
        bool landing;
    };
    // Titles are trimmed, and one of white space alone counts as empty. For the landing page the
    // scheme, the default port, a fragment, a login and a closing index.html make no difference to
    // the start address, while another path such as /docs/other/ does.
    const QList<Case> cases {
        { "http://site.test/docs/a.html", "http://site.test/docs/a.html", u"  A page \n"_qs, u"A page"_qs, false },
        { "http://site.test/docs/b.html", "http://site.test/docs/b.html", u" \t "_qs, u"site.test"_qs, false },
        { "http://site.test/docs/c.html", "urn:no-host", QString(), u"Untitled"_qs, false },
        { "http://site.test/old", "http://site.test/docs/", u"Moved"_qs, u"Moved"_qs, true },
        { "http://site.test/docs/#intro", "http://site.test/docs/#intro", u"Frag"_qs, u"Frag"_qs, true },
        { "http://site.test/docs/index.html", "http://site.test/docs/index.html", u"Index"_qs, u"Index"_qs, true },
        { "https://SITE.test:443/docs/", "https://site.test/docs/", u"Secure"_qs, u"Secure"_qs, true },
        { "http://site.test/docs/other/", "http://site.test/docs/other/", u"Other"_qs, u"Other"_qs, false },
        { "http://reader:pw@site.test/docs/", "http://reader:pw@site.test/docs/", u"Login"_qs, u"Login"_qs, true },
    };
    for (const Case &c : cases) {
        auto record = writer.savePage(QUrl(QString::fromLatin1(c.page)), QUrl(QString::fromLatin1(c.final)), c.title,
            u"<p>x</p>"_qs, {}, 0, std::nullopt);
        ASSERT_TRUE(record) << c.page;
        auto item = storedItem(library.context(), record->itemUUID);
        ASSERT_TRUE(item) << c.page;
        EXPECT_EQ(item->title(), c.expectedTitle) << c.page;
        EXPECT_EQ(item->isCrawlLandingPage(), c.landing) << c.page;
        // Credentials in an address are never stored.
        EXPECT_FALSE(item->url().contains(u"pw@"_qs) || item->canonicalUrl().value_or(QString()).contains(u"pw@"_qs)
            || record->url.contains(u"pw@"_qs) || record->finalURL.contains(u"pw@"_qs))
            << c.page;
    }
}

TEST(CrawlItemWriter, ACollectionThatRefusesThePageOnlyWarns)
{
    CrawlTestLibrary library;
    CrawlConfiguration config = configuration();
    config.collectionRelativePath = u"Missing"_qs; // no such collection folder
    CrawlItemWriter writer(config, session, library.context(), library.services());
    // Filled inside the lambda, since capturedOutput hands back the printed text alone. The outer
    // optional says that the save ran, the Expected in it whether it worked.
    std::optional<Expected<CrawlPageRecord, CrawlError>> record;
    const QString output = capturedOutput([&] {
        record = writer.savePage(QUrl(u"http://127.0.0.1:8080/docs/"_qs), QUrl(u"http://127.0.0.1:8080/docs/"_qs),
            u"Docs"_qs, u"<p>x</p>"_qs, {}, 0, std::nullopt);
    });
    ASSERT_TRUE(record && *record);
    EXPECT_TRUE(output.contains(u"⚠️ CrawlItemWriter: adding page to collection failed: "_qs)) << output.toStdString();
    // The collection is an extra: the page still has its record in the manifest and its item in
    // the context when adding it there fails.
    EXPECT_EQ(writer.manifest().pages.size(), 1);
    EXPECT_TRUE(storedItem(library.context(), (*record)->itemUUID));

    // A collection path that would leave the Collections folder is not used at all.
    config.collectionRelativePath = u"../Archiv"_qs;
    // Taken from the Collections folder this path leads to its neighbour Archiv. The writer gives
    // no path for it, so it is stopped before anything is read or written there.
    EXPECT_FALSE(CrawlItemWriter(config, session, library.context(), library.services()).collectionAbsolutePath());
}

// The page is given an asset so that there is a file to clear away when the metadata fails. The
// folder, the item, the record and the count of unsaved changes must all be as if the page had
// never come.
TEST(CrawlItemWriter, AFailedMetadataWriteLeavesNoItemBehind)
{
    CrawlTestLibrary library;
    FailingMetadataWriter writer(configuration(), session, library.context(), library.services());
    const QUrl address(u"http://127.0.0.1:8080/docs/"_qs);
    auto failed = writer.savePage(address, address, u"Docs"_qs, u"<p>x</p>"_qs,
        { { u"a-00000000.png"_qs, QByteArray("A") } }, 0, std::nullopt);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().errorDescription().contains(u"disk full"_qs));
    EXPECT_EQ(itemsIn(library.context()), 0);
    EXPECT_TRUE(subfolders(library.archiv(u"Inbox/Docs Crawl"_qs)).isEmpty());
    // Nor the hidden folder it was being put together in.
    EXPECT_EQ(QDir(library.archiv(u"Inbox/Docs Crawl"_qs)).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    EXPECT_TRUE(writer.manifest().pages.isEmpty());
    EXPECT_EQ(writer.unsavedChanges(), 0);

    // The retry saves the page once.
    writer.fail = false;
    // Same writer and same address as the failed try. One stored item and one folder at the end
    // show that the failure left nothing that a second try would double.
    ASSERT_TRUE(writer.savePage(address, address, u"Docs"_qs, u"<p>x</p>"_qs, {}, 0, std::nullopt));
    writer.finish({});
    EXPECT_EQ(library.storedItemCount(), 1);
    EXPECT_EQ(subfolders(library.archiv(u"Inbox/Docs Crawl"_qs)).size(), 1);
}

// Makes the store refuse the save that a full batch sets off, then lets one more page through and
// expects that page to bring all the waiting ones with it.
TEST(CrawlItemWriter, AFailedBatchSaveIsTriedAgainWithTheNextPage)
{
    CrawlTestLibrary library;
    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    // A clock that stands still keeps the time limit out of it, so the batch filling up is the one
    // cause for a save.
    writer.setClock(std::make_shared<CrawlTestSupport::FakeClock>());
    const auto save = [&](int i) {
        const QUrl address(u"http://127.0.0.1:8080/docs/%1.html"_qs.arg(i));
        return writer.savePage(address, address, u"P"_qs, u"<p>x</p>"_qs, {}, 0, std::nullopt);
    };
    const int batch = int(CrawlItemWriter::saveEvery);
    for (int i = 0; i < batch - 1; ++i)
        ASSERT_TRUE(save(i));
    // Another program takes the snapshot table away for a moment.
    ASSERT_EQ(library.sql(u"ALTER TABLE \"Snapshot\" RENAME TO \"SnapshotAside\""_qs), 0);
    std::optional<Expected<CrawlPageRecord, CrawlError>> last;
    const QString output = capturedOutput([&] { last = save(batch - 1); });
    EXPECT_TRUE(last && *last) << "the page is on disk and in the context: it counts as saved";
    EXPECT_TRUE(output.contains(u"⚠️ CrawlItemWriter: saving the store failed"_qs)) << output.toStdString();
    // A failed save does not reset the counter. It stays at the limit, so the next page tries at
    // once instead of waiting for another full batch.
    EXPECT_EQ(writer.unsavedChanges(), batch);
    EXPECT_EQ(writer.manifest().pages.size(), batch);

    ASSERT_EQ(library.sql(u"ALTER TABLE \"SnapshotAside\" RENAME TO \"Snapshot\""_qs), 0);
    // One page more, and the store holds batch + 1 items: those from the failed save and this one.
    ASSERT_TRUE(save(batch));
    EXPECT_EQ(writer.unsavedChanges(), 0);
    EXPECT_EQ(library.storedItemCount(), batch + 1);
}

// Stays far below a full batch and moves the clock by hand, so the saves seen here come from the
// time limit alone.
TEST(CrawlItemWriter, ASlowCrawlStoresAndIndexesItsPagesBeforeABatchFills)
{
    CrawlTestLibrary library;
    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    auto clock = std::make_shared<CrawlTestSupport::FakeClock>();
    writer.setClock(clock);
    const auto save = [&](int i) {
        const QUrl address(u"http://127.0.0.1:8080/docs/%1.html"_qs.arg(i));
        return writer.savePage(address, address, u"P"_qs, u"<p>slow%1x</p>"_qs.arg(i), {}, 0, std::nullopt);
    };
    ASSERT_TRUE(save(0));
    // One millisecond short of the limit: the second page must still wait with the first.
    clock->advance(CrawlItemWriter::saveAfterMs - 1);
    ASSERT_TRUE(save(1));
    EXPECT_EQ(writer.unsavedChanges(), 2);
    EXPECT_EQ(library.storedItemCount(), 0);

    // Now exactly saveAfterMs has passed since the first page, and the next page saved is enough
    // for the store to be written. The limit itself counts as reached.
    clock->advance(1);
    const auto third = save(2);
    ASSERT_TRUE(third);
    EXPECT_EQ(writer.unsavedChanges(), 0);
    EXPECT_EQ(library.storedItemCount(), 3);
    // The index gets them with the store: waiting for it asks for nothing more.
    writer.waitForIndex();
    EXPECT_EQ(library.searchIndex.searchIDs(u"slow2x"_qs), QSet<QString> { third->itemUUID });

    // The time counts again from that save.
    clock->advance(CrawlItemWriter::saveAfterMs - 1);
    ASSERT_TRUE(save(3));
    EXPECT_EQ(writer.unsavedChanges(), 1);
}

// Fills the wanted name and the one after it with folders the writer must leave alone, so that it
// has to move on to Docs Crawl (3).
TEST(CrawlItemWriter, AFolderOfAnotherCrawlIsNeverAdopted)
{
    CrawlTestLibrary library;
    // Two folders of the name hold other crawls (one whose crawl.json does
    // not even read); a plain folder of the next name is free to use.
    CrawlManifest foreign;
    foreign.sessionID = u"OTHER-SESSION"_qs;
    foreign.startURL = u"https://other.test/"_qs;
    foreign.configuration = configuration(u"https://other.test/"_qs);
    foreign.createdAt = QDateTime::currentDateTimeUtc();
    QDir().mkpath(library.archiv(u"Inbox/Docs Crawl"_qs));
    ASSERT_TRUE(foreign.write(library.archiv(u"Inbox/Docs Crawl"_qs), library.recorder));
    // Kept to compare byte for byte later: the writer may read a foreign crawl.json but must not
    // change it.
    const QByteArray foreignFile = readTestFile(CrawlManifest::filePath(library.archiv(u"Inbox/Docs Crawl"_qs)));
    // A crawl.json that cannot be read does not say whose it is, so its folder counts as taken,
    // unlike a folder with no crawl.json at all.
    writeTestFile(CrawlManifest::filePath(library.archiv(u"Inbox/Docs Crawl (2)"_qs)), "{ torn");
    QDir().mkpath(library.archiv(u"Inbox/Docs Crawl (3)"_qs));

    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    const QUrl address(u"http://127.0.0.1:8080/docs/"_qs);
    auto record = writer.savePage(address, address, u"Docs"_qs, u"<p>x</p>"_qs, {}, 0, std::nullopt);
    ASSERT_TRUE(record);
    EXPECT_EQ(writer.crawlFolderURL(), library.archiv(u"Inbox/Docs Crawl (3)"_qs));
    // The writer takes the name it found into its configuration, and the manifest and the items
    // follow. If one of them kept the old name, it would point into the other crawl's folder.
    EXPECT_EQ(writer.config().crawlFolderName, u"Docs Crawl (3)");
    EXPECT_EQ(writer.manifest().configuration.crawlFolderName, u"Docs Crawl (3)");
    EXPECT_EQ(storedItem(library.context(), record->itemUUID)->physicalFolderPath(), u"Inbox/Docs Crawl (3)");
    EXPECT_EQ(readTestFile(CrawlManifest::filePath(library.archiv(u"Inbox/Docs Crawl"_qs))), foreignFile);
    EXPECT_EQ(readTestFile(CrawlManifest::filePath(library.archiv(u"Inbox/Docs Crawl (2)"_qs))), "{ torn");

    // A later writer of the same crawl (a retry), once the first run let
    // its folder go, finds its own folder again.
    writer.releaseFolder();
    // Starts again with the plain name Docs Crawl. It passes the two foreign folders and stops at
    // (3), this time because the crawl.json in there carries its own session.
    CrawlItemWriter retry(configuration(), session, library.context(), library.services());
    ASSERT_TRUE(retry.ensureCrawlFolder());
    EXPECT_EQ(retry.crawlFolderURL(), library.archiv(u"Inbox/Docs Crawl (3)"_qs));
}

TEST(CrawlItemWriter, ACrawlFolderOutsideArchivOrWithoutLibraryIsRefused)
{
    CrawlTestLibrary library;
    // Names that give no folder of their own below Inbox: the first climbs out of it, a single dot
    // means Inbox itself, and the last is no name at all.
    for (const QString &name : { u"../../Escape"_qs, u"."_qs, QString() }) {
        CrawlConfiguration config = configuration();
        config.crawlFolderName = name;
        CrawlItemWriter writer(config, session, library.context(), library.services());
        auto refused = writer.ensureCrawlFolder();
        ASSERT_FALSE(refused) << name.toStdString();
        EXPECT_EQ(refused.error().code, CrawlError::Code::fileSystem);
    }
    EXPECT_FALSE(QFileInfo::exists(library.temp.filePath(u"Escape"_qs)));

    // Taken away before the writer is built. savePage makes the folder itself when it is needed,
    // so the error comes back from there and no item may have been inserted.
    library.layout.setLibraryRootURL(std::nullopt);
    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    const QUrl address(u"http://127.0.0.1:8080/docs/"_qs);
    auto refused = writer.savePage(address, address, u"Docs"_qs, u"<p>x</p>"_qs, {}, 0, std::nullopt);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().errorDescription(), u"No library folder is available.");
    EXPECT_EQ(itemsIn(library.context()), 0);
}

TEST(CrawlItemWriter, RecordsOfOtherEnginesJoinTheManifest)
{
    CrawlTestLibrary library;
    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    ASSERT_TRUE(writer.ensureCrawlFolder());
    // Making the folder has already written crawl.json, so the writes are counted from here.
    const qsizetype writesBefore = library.recorder.manifests.size();
    // As many records as manifestEvery asks for, so the write comes with the last one. If that
    // constant changes, this number has to change with it.
    for (int i = 0; i < 20; ++i) {
        CrawlPageRecord record;
        record.url = record.finalURL = u"https://127.0.0.1:8080/docs/%1"_qs.arg(i);
        record.itemUUID = u"UUID-%1"_qs.arg(i);
        record.itemDirName = u"dir__UUID-%1"_qs.arg(i);
        record.browserHint = u"carousel"_qs;
        writer.appendPage(record);
    }
    writer.waitForManifest();
    EXPECT_EQ(library.recorder.manifests.size(), writesBefore + 1) << "the 20th record writes crawl.json";

    // A copy to compare with: marking a uuid that no record has must leave the manifest as it was.
    const CrawlManifest before = writer.manifest();
    writer.markBrowserRecapture(u"NO-SUCH-UUID"_qs);
    EXPECT_EQ(writer.manifest(), before);
    // Changes the record in place: the hint is cleared and the engine becomes browser. Record 6,
    // its neighbour, keeps its hint.
    writer.markBrowserCaptured(u"UUID-7"_qs);
    EXPECT_FALSE(writer.manifest().pages[7].browserHint.has_value());
    EXPECT_EQ(writer.manifest().pages[7].engine, u"browser");
    EXPECT_EQ(writer.manifest().pages[6].browserHint, u"carousel");
    // appendPage adds to the manifest alone. No item is inserted, so there is nothing for the
    // store to save.
    EXPECT_EQ(writer.unsavedChanges(), 0);
}

TEST(CrawlItemWriter, EachCrawlJsonWrittenWhilePagesAreSavedHoldsTheManifestAsItWasThen)
{
    // Records already written change in place (a redirect found later, a
    // capture in the browser) while new records and asset addresses come:
    // each write holds them all.
    CrawlTestLibrary library;
    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    ASSERT_TRUE(writer.ensureCrawlFolder());
    const QString folder = *writer.crawlFolderURL();
    // The same number gives the same record again, so the test can later look up the uuid or
    // address of record 5 or 3 without keeping the records.
    const auto record = [](int i) {
        CrawlPageRecord page;
        page.url = page.finalURL = u"https://127.0.0.1:8080/docs/%1"_qs.arg(i);
        page.itemUUID = u"UUID-%1"_qs.arg(i);
        page.itemDirName = u"dir__UUID-%1"_qs.arg(i);
        page.browserHint = u"carousel"_qs;
        return page;
    };
    const auto savePage = [&](int i) {
        const QUrl address(u"http://127.0.0.1:8080/docs/p%1.html"_qs.arg(i));
        // The third field is the address the asset came from, which the manifest keeps in
        // assetAddresses. The name differs from page to page, so each saved page adds one.
        const CrawlAssetStore::StoredAsset asset { u"logo-%1.png"_qs.arg(i), QByteArray("PNG"),
            u"http://127.0.0.1:8080/logo-%1.png"_qs.arg(i) };
        auto saved = writer.savePage(address, address, u"Page"_qs, u"<p>x</p>"_qs, { asset }, 0, std::nullopt);
        EXPECT_TRUE(saved);
    };
    // An ASSERT in here ends the lambda, not the test, and needs it to return nothing.
    const auto expectFileHoldsTheManifest = [&] {
        writer.waitForManifest();
        const auto bytes = readWholeFile(CrawlManifest::filePath(folder));
        ASSERT_TRUE(bytes);
        const auto header = CrawlManifest::SyncHeader::decode(*bytes);
        ASSERT_TRUE(header);
        // The time of writing is known to the file alone, so it is taken over from there. After
        // that the texts must be equal to the last character, which also checks the order of
        // fields and records.
        CrawlManifest expected = writer.manifest();
        expected.updatedAt = header->updatedAt;
        EXPECT_EQ(QString::fromUtf8(*bytes), QString::fromUtf8(CrawlManifest::makeEncoder().encode(expected)));
    };

    // Page 0 and records 1 to 19 make 20 with manifestEvery at 20, so the last of them brings the
    // write.
    savePage(0);
    for (int i = 1; i < int(CrawlItemWriter::manifestEvery); ++i)
        writer.appendPage(record(i));
    expectFileHoldsTheManifest();
    const qsizetype writes = library.recorder.manifests.size();

    // Both changes touch records that are already in the file. A write that just added the new
    // records to the earlier text would miss them.
    writer.markBrowserCaptured(record(5).itemUUID);
    writer.addRedirectSources({ QUrl(u"http://127.0.0.1:8080/old-3"_qs) }, QUrl(record(3).url));
    // Page 20 and records 21 to 39 bring the total to 40, the next point at which crawl.json is
    // due, so exactly one more write is expected.
    savePage(int(CrawlItemWriter::manifestEvery));
    for (int i = int(CrawlItemWriter::manifestEvery) + 1; i < 2 * int(CrawlItemWriter::manifestEvery); ++i)
        writer.appendPage(record(i));
    expectFileHoldsTheManifest();
    EXPECT_EQ(library.recorder.manifests.size(), writes + 1);
    // The source was given with http but is recorded with https, the scheme of the record it leads
    // to.
    EXPECT_EQ(writer.manifest().pages[3].aliases, QStringList { u"https://127.0.0.1:8080/old-3"_qs });
    EXPECT_EQ(writer.manifest().pages[5].engine, u"browser");
    EXPECT_EQ(writer.manifest().assetAddresses.size(), 2);
}

TEST(CrawlItemWriter, ASharedAssetIsOneFileLinkedIntoEachPageAndWrittenWhereNoLinkCanBeMade)
{
    CrawlTestLibrary library;
    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    const CrawlAssetStore::StoredAsset shared { u"site-89abcdef.css"_qs, QByteArray("body{color:red}") };
    // Returns the path of the asset in the new page's folder, so the copies of different pages can
    // be compared.
    auto save = [&](int i) {
        const QUrl address(u"http://127.0.0.1:8080/docs/p%1.html"_qs.arg(i));
        auto record = writer.savePage(address, address, u"Page"_qs, u"<p>x</p>"_qs, { shared }, 0, std::nullopt);
        EXPECT_TRUE(record);
        return writer.crawlFolderURL().value_or(QString()) + u'/' + (record ? record->itemDirName : QString())
            + u"/assets/"_qs + shared.name;
    };
    // Two paths with the same inode number on one disk are two names of one file, which shows a
    // hard link. A path that cannot be read gives 0.
    auto inode = [](const QString &path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const QString first = save(0);
    const QString second = save(1);
    EXPECT_EQ(readTestFile(second), shared.data);
    // Without this check two missing files would pass as linked, since both give 0.
    EXPECT_NE(inode(first), ino_t(0));
    EXPECT_EQ(inode(first), inode(second));
    // The first page's copy gone (its page deleted meanwhile): the next page
    // still gets the file, linked or written.
    ASSERT_TRUE(QFile::remove(first));
    // The path the writer linked from first is gone. The page must not fail over this, and its
    // content must still be right.
    const QString third = save(2);
    EXPECT_EQ(readTestFile(third), shared.data);
    // ...and the pages after it share that one.
    const QString fourth = save(3);
    EXPECT_EQ(inode(fourth), inode(third));
}

TEST(CrawlItemWriter, PagesSavedSideBySideLandWholeInTurnAndAFailedOneLeavesNothing)
{
    // More pages at once than one flush of the disk takes: they go into
    // place in batches, a page that cannot be written fails alone.
    CrawlTestLibrary library;
    CrawlItemWriter writer(configuration(), session, library.context(), library.services());
    constexpr int pageCount = 40;
    constexpr int refused = 17;
    const CrawlAssetStore::StoredAsset shared { u"site-89abcdef.css"_qs, QByteArray("body{color:red}") };
    // Made in its full size before the first save starts: each save is given a pointer to its
    // slot, and a vector that grew would move the slots away.
    std::vector<std::optional<Expected<CrawlPageRecord, CrawlError>>> results(pageCount);
    // An array, because vector<bool> packs its values into bits and has no bool whose address
    // could be given to a save.
    std::array<bool, pageCount> done {};
    std::vector<QCoro::Task<>> saves;
    for (int i = 0; i < pageCount; ++i) {
        const QUrl address(u"http://127.0.0.1:8080/docs/p%1.html"_qs.arg(i));
        QList<CrawlAssetStore::StoredAsset> assets { shared };
        // The name leads out of the page's assets folder, so this page is refused. It stands in
        // the middle of the row, where its failure could spoil the pages before and after it.
        if (i == refused)
            assets.append({ u"../outside.png"_qs, QByteArray("x") });
        // Starts the save and goes on without waiting for it, so the saves overlap.
        saves.push_back(
            CrawlTestSupport::collect(writer.savePageAsync(address, address, u"Page %1"_qs.arg(i),
                                          u"<p>page %1</p>"_qs.arg(i).toUtf8(), assets, 0, std::nullopt, std::nullopt),
                &results[size_t(i)], &done.at(size_t(i))));
    }
    // The saves go on through the event loop, so it has to run until every flag is set.
    // WaitForMoreEvents sleeps between events instead of spinning.
    while (std::find(done.begin(), done.end(), false) != done.end())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    writer.finish({});

    const QString crawlFolder = writer.crawlFolderURL().value_or(QString());
    QStringList saved;
    for (int i = 0; i < pageCount; ++i) {
        SCOPED_TRACE(i);
        const auto &result = *results[size_t(i)];
        ASSERT_EQ(result.has_value(), i != refused);
        if (!result)
            continue;
        saved << result->itemDirName;
        const QString folder = crawlFolder + u'/' + result->itemDirName;
        EXPECT_EQ(readTestFile(folder + u"/snapshot.html"_qs), u"<p>page %1</p>"_qs.arg(i).toUtf8());
        EXPECT_EQ(readTestFile(folder + u"/assets/"_qs + shared.name), shared.data);
        EXPECT_TRUE(ItemMeta::decode(readTestFile(folder + u"/meta.json"_qs)));
    }
    // Only whole pages in the folder: nothing of the refused one, no
    // unfinished folder.
    QStringList inFolder = QDir(crawlFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // Sorted as a copy, because saved must keep the order of the calls for the last check.
    QStringList expected = saved;
    inFolder.sort();
    expected.sort();
    EXPECT_EQ(inFolder, expected);
    EXPECT_EQ(library.storedItemCount(), pageCount - 1);
    // The records keep the order the saves were asked in.
    QStringList recorded;
    // The saves may end in any order, but the records must stand in the order of the calls, with
    // the refused page simply left out.
    for (const CrawlPageRecord &record : writer.manifest().pages)
        recorded << record.itemDirName;
    EXPECT_EQ(recorded, saved);
}
