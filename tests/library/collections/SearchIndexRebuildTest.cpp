// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionsTestSupport.h"

#include "Pellorin/library/disk/DataLoadingService.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexStatus.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "searchindex/SearchIndexManager.h"
#include "searchindex/SearchQueryBuilder.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QThreadPool>

namespace {

struct Page {
    int number;
    const char *html;
};

// The texts overlap on purpose: "running" stands in pages 1 and 3, forms of "keeper" in 1 and 2,
// and "harb" is just the start of a word in page 2. The tags give the plain text step something to
// remove.
const Page pages[] = {
    {1, "<p>The lighthouse keepers were <b>running</b> along the rocky shore.</p>"},
    {2, "<p>Storms arrived at the harbour; the keeper's boats stayed in.</p>"},
    {3, "<p>Sourdough bread needs a running starter and patience.</p>"},
};

// search.db as an earlier version wrote it, with the same pages in it.
void writeOlderIndex(const QString &path, const QList<std::shared_ptr<Item>> &items)
{
    SQLite::Database old(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The porter tokenizer reduces words to their stems, which is why "run" finds "running" in
    // this index.
    old.exec("CREATE VIRTUAL TABLE search_index USING fts5(item_uuid UNINDEXED, title, body, domain, "
             "date UNINDEXED, tags, ocr_text, tokenize = 'porter ascii')");
    old.exec("CREATE TABLE item_metadata (item_uuid TEXT PRIMARY KEY, url TEXT NOT NULL, canonical_url TEXT, "
             "authors TEXT, captured_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, size_bytes INTEGER NOT NULL, "
             "is_favorite INTEGER NOT NULL DEFAULT 0, is_pinned INTEGER NOT NULL DEFAULT 0, "
             "is_read INTEGER NOT NULL DEFAULT 0, ocr_done INTEGER NOT NULL DEFAULT 0, formats TEXT NOT NULL)");
    // Uuid, title, body and domain are bound; the date is 0, the tags are an empty list and there
    // is no OCR text.
    SQLite::Statement insert(old, "INSERT INTO search_index VALUES (?, ?, ?, ?, 0, '[]', NULL)");
    for (int i = 0; i < items.size(); ++i) {
        insert.bind(1, items[i]->uuid().toStdString());
        insert.bind(2, items[i]->title().toStdString());
        // Items and pages are paired by position, so the caller has to pass the items in the order
        // of the pages.
        insert.bind(3, SearchIndexSupport::plainText(QString::fromUtf8(pages[i].html)).toStdString());
        insert.bind(4, items[i]->domain().toStdString());
        insert.exec();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next round depends on this.
        insert.reset();
    }
}

// Asks the old file directly, past the index manager, but with the match expression that
// SearchQueryBuilder makes. It has to run before openIndex empties the index. The connection
// closes on return, so it does not hold the file open.
QSet<QString> olderResults(const QString &path, const QString &text)
{
    SQLite::Database old(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement statement(old, "SELECT item_uuid FROM search_index WHERE search_index MATCH ?");
    statement.bind(1, Corlith::SearchQueryBuilder::matchExpression(text).toStdString());
    QSet<QString> found;
    while (statement.executeStep())
        found.insert(QString::fromStdString(statement.getColumn(0).getString()));
    return found;
}

} // namespace

TEST(SearchIndexRebuild, AnOlderIndexIsRebuiltInTheBackgroundAndFindsWhatItFoundBefore)
{
    TestLibrary library;
    QList<std::shared_ptr<Item>> items;
    for (const Page &page : pages) {
        auto item = library.addItem(uuidNumber(page.number), {});
        const QString folder = library.archiv + QStringLiteral("/Inbox/")
                               + FileStructureManager::itemDirectoryName(ItemFolderKey::from(*item));
        // The rebuild works from the library, so each item needs its folder on disk as well as its
        // row. The page text lies in snapshot.html.
        writeTestFile(folder + QStringLiteral("/meta.json"), ItemMeta::from(*item).encode());
        writeTestFile(folder + QStringLiteral("/snapshot.html"), page.html);
        items.append(item);
    }
    const QString path = FileStructureManager::searchIndexURL(library.root);
    writeOlderIndex(path, items);
    const QStringList queries = {QStringLiteral("run"), QStringLiteral("keeper"), QStringLiteral("rock shore"),
                                 QStringLiteral("storm"), QStringLiteral("running patience"), QStringLiteral("harb")};
    QHash<QString, QSet<QString>> before;
    for (const QString &query : queries)
        before.insert(query, olderResults(path, query));
    // Makes sure the baseline is worth comparing: "run" must have found pages 1 and 3. Otherwise
    // the comparison at the end could pass on empty sets.
    ASSERT_EQ(before.value(QStringLiteral("run")).size(), 2);

    Corlith::SearchIndexManager &index = Corlith::SearchIndexManager::shared();
    // An ASSERT inside a lambda leaves just the lambda, so the checks after it still run when
    // opening fails.
    const QString log = capturedOutput([&] { ASSERT_TRUE(SearchIndexSupport::openIndex(path)); });
    EXPECT_TRUE(log.contains(QStringLiteral("rebuilding it from the library"))) << log.toStdString();
    // Opening drops the old contents but does not refill them; that starts with the loader below.
    EXPECT_EQ(index.stats().totalItems, 0);

    SearchIndexStatus &status = SearchIndexStatus::shared();
    QStringList notices;
    // Ties the connection to this test. The status object is shared and lives on, while the lambda
    // writes to a local list. Being declared after that list, this object is destroyed first and
    // cuts the connection in time.
    QObject listening;
    QObject::connect(&status, &SearchIndexStatus::changed, &listening, [&] { notices.append(status.notice()); });
    DataLoadingService loader(library.settings.get(), &library.collections);
    std::optional<DataLoadingService::Outcome> outcome;
    capturedOutput([&] {
        loader.loadLibrary(library.root, library.container, [&](DataLoadingService::Outcome o) { outcome = o; });
        // Searching is told at once, before the first item is indexed.
        EXPECT_TRUE(status.isRebuilding());
        // An empty notice marks the end of the rebuild. The list is checked for entries first,
        // because last() needs at least one.
        EXPECT_TRUE(waitUntil([&] { return !notices.isEmpty() && notices.last().isEmpty(); }, 20000));
    });
    // The outdated index does not push the loader off its fast path; the rebuild runs beside it.
    EXPECT_EQ(outcome, DataLoadingService::Outcome::fastPath);
    ASSERT_FALSE(notices.isEmpty());
    // Counting the index says so, and the rebuild that follows says that.
    EXPECT_TRUE(std::any_of(notices.cbegin(), notices.cend(), [](const QString &notice) {
        return notice.startsWith(QStringLiteral("Rebuilding the search index"));
    })) << notices.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(status.isRebuilding());

    // All three pages are back, and each query must give the same set of items as the old index
    // did, no more and no fewer.
    EXPECT_EQ(index.stats().totalItems, 3);
    for (const QString &query : queries)
        EXPECT_EQ(index.searchIDs(query), before.value(query)) << query.toStdString();
    // Lets work still in the pool finish while the library and the loader exist; both are
    // destroyed when the test returns.
    QThreadPool::globalInstance()->waitForDone();
}
