// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchIndexTestSupport.h"

#include "searchindex/SearchIndexError.h"

#include <atomic>
#include <thread>

using namespace Corlith;

namespace {

// Runs `operation` and returns the message of what it threw ("" when nothing).
template<typename F>
QString failureOf(F &&operation)
{
    // SearchIndexError is caught first so that its own message() is used. An exception with an
    // empty message would look like success to the callers, which compare against an empty string.
    try {
        operation();
    } catch (const SearchIndexError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

TEST(SearchIndexManagerClosed, EveryOperationFailsUntilOpened)
{
    // Constructed without open(), so each call below meets a manager that has no database.
    SearchIndexManager index;
    const IndexEntry entry = makeEntry(QStringLiteral("u1"));
    // Wrapping the calls in std::function lets one loop check them all. The blank query is listed
    // separately because a shortcut for empty searches must not skip the check that the index is
    // open.
    const QList<std::pair<const char *, std::function<void()>>> operations = {
        {"index", [&] { index.index(entry, body(QStringLiteral("text"))); }},
        {"updateMetadata", [&] { index.updateMetadata(entry); }},
        {"updateOCR", [&] { index.updateOCR(QStringLiteral("u1"), QStringLiteral("ocr")); }},
        {"remove", [&] { index.remove(QStringLiteral("u1")); }},
        {"removeAll", [&] { index.removeAll(); }},
        {"stats", [&] { index.stats(); }},
        {"search", [&] { index.search(SearchQuery{}); }},
        {"searchIDs", [&] { index.searchIDs(QStringLiteral("word")); }},
        {"searchIDs of nothing", [&] { index.searchIDs(QStringLiteral("  ")); }},
        {"inTransaction", [&] { index.inTransaction([] {}); }},
    };
    for (const auto &[name, operation] : operations)
        EXPECT_EQ(failureOf(operation), QStringLiteral("Search index not initialized")) << name;
    EXPECT_FALSE(index.isOpen());
}

TEST(SearchIndexManagerClosed, ErrorMessages)
{
    EXPECT_EQ(SearchIndexError::queryError(QStringLiteral("bad")).message(), QStringLiteral("Search query error: bad"));
    EXPECT_EQ(SearchIndexError::indexingError(QStringLiteral("bad")).message(), QStringLiteral("Indexing error: bad"));
    // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(SearchIndexError::notInitialized().what(), "Search index not initialized");
}

TEST(SearchIndexManagerClosed, FailedOpenKeepsTheEarlierDatabase)
{
    TempFolder folder;
    SearchIndexManager index;
    // SQLite creates a missing database file but not missing parent folders, so this open has to
    // fail.
    EXPECT_NE(failureOf([&] { index.open(folder.filePath(QStringLiteral("missing/dir/search.db"))); }), QString());
    EXPECT_FALSE(index.isOpen());

    index.open(folder.filePath(QStringLiteral("first.db")));
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("kept")));
    EXPECT_NE(failureOf([&] { index.open(folder.filePath(QStringLiteral("missing/dir/search.db"))); }), QString());
    // Finding u1 after the failed second open shows that the first connection was still in use, so
    // open() may give up the old database only once the new one works.
    EXPECT_EQ(index.searchIDs(QStringLiteral("kept")), QSet<QString>{QStringLiteral("u1")});
}

TEST_F(SearchIndexFixture, SchemaHasTheTwoTablesAndNothingElse)
{
    // SQLite keeps the text of a CREATE statement as it was written, so this compares the schema
    // source itself. simplified() collapses line breaks and indentation; any other change to the
    // statement, even the order of columns, shows up here.
    EXPECT_EQ(value("SELECT sql FROM sqlite_master WHERE name = 'search_index'").toString().simplified(),
              QStringLiteral("CREATE VIRTUAL TABLE search_index USING fts5( item_uuid UNINDEXED, title, body, domain, "
                             "date UNINDEXED, tags, ocr_text, tokenize = 'corlith_words' )"));
    const QString metadata = value("SELECT sql FROM sqlite_master WHERE name = 'item_metadata'").toString();
    // The SQL comments are part of the text SQLite stores, so rewording them in the schema breaks
    // these checks too.
    EXPECT_TRUE(metadata.contains(QStringLiteral("authors TEXT, -- JSON array")));
    EXPECT_TRUE(metadata.contains(QStringLiteral("formats TEXT NOT NULL -- JSON object")));
    EXPECT_TRUE(metadata.contains(QStringLiteral("item_uuid TEXT PRIMARY KEY")));
    // No index, trigger or view of our own beside the tables (FTS5 keeps its shadow tables).
    EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE type IN ('index', 'trigger', 'view') "
                     "AND name NOT LIKE 'sqlite_autoindex%'"),
              QVariantList());
}

TEST_F(SearchIndexFixture, IndexStoresEveryFieldInItsEncoding)
{
    IndexEntry entry = makeEntry(QStringLiteral("u1"), QStringLiteral("Ünïcode title"));
    // The two tables keep time differently: 1900 ms becomes 1.9 seconds in the full-text row and
    // the whole second 1 in the metadata row.
    entry.capturedAt = QDateTime::fromMSecsSinceEpoch(1900, Qt::UTC);
    // A time before 1970 shows the rounding direction: -1900 ms must give -1, cut towards zero,
    // where rounding down would give -2.
    entry.updatedAt = QDateTime::fromMSecsSinceEpoch(-1900, Qt::UTC);
    entry.authors = {QStringLiteral("Ada"), QStringLiteral("Grace \"G\"")};
    entry.tags = {QStringLiteral("rust"), QStringLiteral("web dev")};
    entry.canonicalUrl = QStringLiteral("https://example.org/canonical");
    // Larger than 32 bits can hold, so a narrowing anywhere on the way to the column would change
    // the value.
    entry.sizeBytes = 5'000'000'000;
    entry.isFavorite = true;
    entry.isRead = true;
    entry.ocrDone = true;
    index.index(entry, body(QStringLiteral("body text"), QStringLiteral("ocr words")));

    const QString u1 = QStringLiteral("u1");
    EXPECT_EQ(value("SELECT title FROM search_index WHERE item_uuid = ?", u1), QStringLiteral("Ünïcode title"));
    EXPECT_EQ(value("SELECT body FROM search_index WHERE item_uuid = ?", u1), QStringLiteral("body text"));
    EXPECT_EQ(value("SELECT domain FROM search_index WHERE item_uuid = ?", u1), QStringLiteral("example.org"));
    EXPECT_EQ(value("SELECT date FROM search_index WHERE item_uuid = ?", u1), QVariant(1.9));
    EXPECT_EQ(value("SELECT tags FROM search_index WHERE item_uuid = ?", u1), QStringLiteral("[\"rust\",\"web dev\"]"));
    EXPECT_EQ(value("SELECT ocr_text FROM search_index WHERE item_uuid = ?", u1), QStringLiteral("ocr words"));

    EXPECT_EQ(value("SELECT url FROM item_metadata WHERE item_uuid = ?", u1), QStringLiteral("https://example.org/u1"));
    EXPECT_EQ(value("SELECT canonical_url FROM item_metadata WHERE item_uuid = ?", u1),
              QStringLiteral("https://example.org/canonical"));
    EXPECT_EQ(value("SELECT authors FROM item_metadata WHERE item_uuid = ?", u1),
              QStringLiteral("[\"Ada\",\"Grace \\\"G\\\"\"]"));
    EXPECT_EQ(value("SELECT captured_at FROM item_metadata WHERE item_uuid = ?", u1), QVariant(qint64(1)));
    EXPECT_EQ(value("SELECT updated_at FROM item_metadata WHERE item_uuid = ?", u1), QVariant(qint64(-1)));
    EXPECT_EQ(value("SELECT size_bytes FROM item_metadata WHERE item_uuid = ?", u1), QVariant(qint64(5'000'000'000)));
    // The || operator joins the four flags into one string, in column order. isPinned is not set
    // here and supplies the single 0, so a flag bound to the wrong column would move it.
    EXPECT_EQ(value("SELECT is_favorite || is_pinned || is_read || ocr_done FROM item_metadata WHERE item_uuid = ?", u1),
              QStringLiteral("1011"));
    // This test does not set formats, so the expected object reflects what makeEntry filled in.
    EXPECT_EQ(value("SELECT formats FROM item_metadata WHERE item_uuid = ?", u1),
              QStringLiteral("{\"html\":true,\"pdf\":false}"));
}

TEST_F(SearchIndexFixture, EmptyListsAndAbsentValues)
{
    IndexEntry entry = makeEntry(QStringLiteral("u1"));
    entry.formats.clear();
    index.index(entry, body(QStringLiteral("text")));
    const QString u1 = QStringLiteral("u1");
    // An empty list is stored as an empty JSON array or object, whereas an absent optional value
    // is stored as NULL and read back as an empty QVariant. Readers can therefore parse the list
    // columns without a null check.
    EXPECT_EQ(value("SELECT tags FROM search_index WHERE item_uuid = ?", u1), QStringLiteral("[]"));
    EXPECT_EQ(value("SELECT authors FROM item_metadata WHERE item_uuid = ?", u1), QStringLiteral("[]"));
    EXPECT_EQ(value("SELECT formats FROM item_metadata WHERE item_uuid = ?", u1), QStringLiteral("{}"));
    EXPECT_EQ(value("SELECT ocr_text FROM search_index WHERE item_uuid = ?", u1), QVariant());
    EXPECT_EQ(value("SELECT canonical_url FROM item_metadata WHERE item_uuid = ?", u1), QVariant());
}

TEST_F(SearchIndexFixture, ReindexReplacesBothRows)
{
    index.index(makeEntry(QStringLiteral("u1"), QStringLiteral("Old")), body(QStringLiteral("apple"), QStringLiteral("scan")));
    // u2 shares the word apple with the first version of u1, so the later search shows that u1
    // lost the word while its neighbour kept it.
    index.index(makeEntry(QStringLiteral("u2")), body(QStringLiteral("apple")));
    IndexEntry changed = makeEntry(QStringLiteral("u1"), QStringLiteral("New"));
    changed.url = QStringLiteral("https://example.org/moved");
    index.index(changed, body(QStringLiteral("banana"), QStringLiteral("receipt")));

    const QString u1 = QStringLiteral("u1");
    // column() returns the matching rows as a list, so a one-element list also proves that no
    // second row for u1 was left beside the new one.
    EXPECT_EQ(column("SELECT body FROM search_index WHERE item_uuid = ?", u1), QVariantList{QStringLiteral("banana")});
    EXPECT_EQ(column("SELECT ocr_text FROM search_index WHERE item_uuid = ?", u1), QVariantList{QStringLiteral("receipt")});
    EXPECT_EQ(column("SELECT url FROM item_metadata WHERE item_uuid = ?", u1),
              QVariantList{QStringLiteral("https://example.org/moved")});
    // Checks the search terms as well as the stored text: a word from the replaced body must no
    // longer lead to u1.
    EXPECT_EQ(index.searchIDs(QStringLiteral("apple")), QSet<QString>{QStringLiteral("u2")});
    EXPECT_EQ(index.searchIDs(QStringLiteral("banana")), QSet<QString>{u1});
    EXPECT_EQ(index.stats().totalItems, 2);
}

TEST_F(SearchIndexFixture, ReindexFindsRowsWrittenByAnotherConnection)
{
    // Rows the manager has not written itself (another program, or duplicates
    // left by an interrupted run) must still be replaced, not kept beside.
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("first")));
    // An FTS5 table has no unique key on item_uuid, so this insert succeeds and leaves u1 with two
    // full-text rows. A re-index that deletes just the row it remembers would leave 'stray'
    // behind.
    raw->exec("INSERT INTO search_index (item_uuid, body) VALUES ('u1', 'stray'), ('u2', 'other')");
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("final")));
    EXPECT_EQ(column("SELECT body FROM search_index WHERE item_uuid = ?", QStringLiteral("u1")),
              QVariantList{QStringLiteral("final")});

    // u2 now has two full-text rows and no metadata row, none of it written by the manager, and a
    // single remove must clear both.
    raw->exec("INSERT INTO search_index (item_uuid, body) VALUES ('u2', 'again')");
    index.remove(QStringLiteral("u2"));
    EXPECT_EQ(column("SELECT body FROM search_index WHERE item_uuid = ?", QStringLiteral("u2")), QVariantList());
    EXPECT_EQ(index.stats().totalItems, 1);
}

TEST_F(SearchIndexFixture, UpdateMetadataOfAnIndexedItemKeepsBodyAndOCR)
{
    // The first version gives body and OCR text that the metadata update is never handed, so their
    // survival below shows they were left in place.
    index.index(makeEntry(QStringLiteral("u1"), QStringLiteral("Old title")),
                body(QStringLiteral("body words"), QStringLiteral("ocr words")));
    IndexEntry changed = makeEntry(QStringLiteral("u1"), QStringLiteral("Fresh heading"), QStringLiteral("new.example"));
    changed.tags = {QStringLiteral("gardening")};
    changed.capturedAt = QDateTime::fromMSecsSinceEpoch(2500, Qt::UTC);
    changed.isPinned = true;
    EXPECT_TRUE(index.updateMetadata(changed));

    const QString u1 = QStringLiteral("u1");
    // In SQL, joining with NULL gives NULL, so one lost column would blank the whole string and
    // fail the comparison. The date reads 2.5 because 2500 ms is kept as fractional seconds.
    EXPECT_EQ(value("SELECT title || '|' || domain || '|' || date || '|' || tags || '|' || body || '|' || ocr_text "
                    "FROM search_index WHERE item_uuid = ?", u1),
              QStringLiteral("Fresh heading|new.example|2.5|[\"gardening\"]|body words|ocr words"));
    EXPECT_EQ(value("SELECT is_pinned FROM item_metadata WHERE item_uuid = ?", u1), QVariant(qint64(1)));
    EXPECT_EQ(index.searchIDs(QStringLiteral("gardening")), QSet<QString>{u1});
    // The old title's words must leave the search index too, not just the title column.
    EXPECT_EQ(index.searchIDs(QStringLiteral("Old")), QSet<QString>());
}

TEST_F(SearchIndexFixture, UpdateMetadataOfAnItemWithoutFullTextRowWritesNothing)
{
    // A metadata row alone (the full-text row was lost) does not count as indexed.
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("text")));
    // Removes the full-text row through the second connection and leaves the metadata row, so the
    // manager has to look at the table instead of relying on having indexed u1 earlier.
    raw->exec("DELETE FROM search_index");
    IndexEntry changed = makeEntry(QStringLiteral("u1"));
    changed.url = QStringLiteral("https://changed.example/");
    EXPECT_FALSE(index.updateMetadata(changed));
    // An item that was never indexed gets the same answer, false, and the count of 1 below shows
    // that no metadata row was created for it.
    EXPECT_FALSE(index.updateMetadata(makeEntry(QStringLiteral("never"))));
    EXPECT_EQ(value("SELECT url FROM item_metadata WHERE item_uuid = ?", QStringLiteral("u1")),
              QStringLiteral("https://example.org/u1"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(1)));
}

TEST_F(SearchIndexFixture, OCRTextIsSearchableAndLeavesOcrDoneAlone)
{
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("page")));
    index.updateOCR(QStringLiteral("u1"), QStringLiteral("invoice total"));
    // OCR text for an unknown item is ignored without an error; an exception here would end the
    // test.
    index.updateOCR(QStringLiteral("absent"), QStringLiteral("nothing"));
    EXPECT_EQ(index.searchIDs(QStringLiteral("invoice")), QSet<QString>{QStringLiteral("u1")});
    // Storing OCR text does not set the flag. ocr_done follows the entry given to index(), so the
    // statistics still count no processed items.
    EXPECT_EQ(value("SELECT ocr_done FROM item_metadata WHERE item_uuid = ?", QStringLiteral("u1")), QVariant(qint64(0)));
    EXPECT_EQ(index.stats().ocrProcessedItems, 0);

    // nullopt clears the column to NULL and must also take the old OCR words out of the search.
    index.updateOCR(QStringLiteral("u1"), std::nullopt);
    EXPECT_EQ(value("SELECT ocr_text FROM search_index WHERE item_uuid = ?", QStringLiteral("u1")), QVariant());
    EXPECT_EQ(index.searchIDs(QStringLiteral("invoice")), QSet<QString>());
}

TEST_F(SearchIndexFixture, RemoveAndRemoveAll)
{
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("alpha")));
    index.index(makeEntry(QStringLiteral("u2")), body(QStringLiteral("alpha")));
    // Removing an unknown id is a quiet no-op that leaves the other rows alone.
    index.remove(QStringLiteral("not-indexed"));
    EXPECT_EQ(index.stats().totalItems, 2);

    index.remove(QStringLiteral("u1"));
    EXPECT_EQ(index.searchIDs(QStringLiteral("alpha")), QSet<QString>{QStringLiteral("u2")});
    EXPECT_EQ(column("SELECT item_uuid FROM item_metadata"), QVariantList{QStringLiteral("u2")});
    // Indexing again after a removal must not trip over the removed row.
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("alpha")));
    EXPECT_EQ(index.stats().totalItems, 2);

    index.removeAll();
    EXPECT_EQ(value("SELECT COUNT(*) FROM search_index"), QVariant(qint64(0)));
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(0)));
    // u1 existed before removeAll, so this shows that the manager also dropped whatever it
    // remembered about the deleted rows.
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("alpha")));
    EXPECT_EQ(index.stats().totalItems, 1);
}

TEST_F(SearchIndexFixture, Stats)
{
    // Totals over an empty index must come back as zeros, not as an error caused by a missing
    // result.
    IndexStats empty = index.stats();
    EXPECT_EQ(empty.totalItems, 0);
    EXPECT_EQ(empty.totalSizeBytes, 0);
    EXPECT_EQ(empty.ocrProcessedItems, 0);

    IndexEntry first = makeEntry(QStringLiteral("u1"));
    first.sizeBytes = 300;
    first.ocrDone = true;
    IndexEntry second = makeEntry(QStringLiteral("u2"));
    second.sizeBytes = 700;
    index.index(first, body(QStringLiteral("a")));
    index.index(second, body(QStringLiteral("b")));
    // From here the tables disagree. The full-text table holds u1, u2 and orphan, which makes 3
    // items, while the metadata holds just u1, which gives 300 bytes and one OCR item; the 700
    // bytes of u2 are gone.
    raw->exec("DELETE FROM item_metadata WHERE item_uuid = 'u2'");
    raw->exec("INSERT INTO search_index (item_uuid, body) VALUES ('orphan', 'c')");

    const IndexStats stats = index.stats();
    EXPECT_EQ(stats.totalItems, 3); // full-text rows, whatever the metadata holds
    EXPECT_EQ(stats.totalSizeBytes, 300);
    EXPECT_EQ(stats.ocrProcessedItems, 1);
}

TEST_F(SearchIndexFixture, ReopeningKeepsRowsAndASecondLibrarySwitches)
{
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("library one")));
    // Opening the file that is already open must keep its rows.
    index.open(path);
    EXPECT_EQ(index.searchIDs(QStringLiteral("one")), QSet<QString>{QStringLiteral("u1")});

    index.open(folder.filePath(QStringLiteral("other.db")));
    EXPECT_EQ(index.searchIDs(QStringLiteral("one")), QSet<QString>());
    // The same id goes into the second library on purpose, so any row knowledge carried over from
    // the first file would point at the wrong row.
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("library two")));
    EXPECT_EQ(index.stats().totalItems, 1);
    // These helpers read through the fixture's own connection, which stays on the first file, so
    // this shows that the write above did not reach it.
    EXPECT_EQ(column("SELECT body FROM search_index"), QVariantList{QStringLiteral("library one")});

    index.open(path);
    // Back in the first file, u1 must be recognised as present there; otherwise a second row would
    // appear beside 'library one'.
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("replaced")));
    EXPECT_EQ(column("SELECT body FROM search_index"), QVariantList{QStringLiteral("replaced")});
}

TEST_F(SearchIndexFixture, TransactionCommitsOrLeavesNothing)
{
    index.index(makeEntry(QStringLiteral("kept")), body(QStringLiteral("before")));

    const QString failure = failureOf([&] {
        index.inTransaction([&] {
            index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("inside")));
            index.remove(QStringLiteral("kept"));
            // The inner transaction ends normally, yet u2 must vanish with the outer rollback.
            // Nested calls therefore join the outer transaction and must not commit on their own.
            index.inTransaction([&] { index.index(makeEntry(QStringLiteral("u2")), body(QStringLiteral("nested"))); });
            throw std::runtime_error("body failed");
        });
    });
    // The caller's own exception comes through with its message unchanged after the rollback.
    EXPECT_EQ(failure, QStringLiteral("body failed"));
    EXPECT_EQ(column("SELECT item_uuid FROM search_index"), QVariantList{QStringLiteral("kept")});
    EXPECT_EQ(column("SELECT item_uuid FROM item_metadata"), QVariantList{QStringLiteral("kept")});
    // The manager's knowledge of rows must follow the rollback too.
    index.index(makeEntry(QStringLiteral("kept")), body(QStringLiteral("after")));
    EXPECT_EQ(column("SELECT body FROM search_index"), QVariantList{QStringLiteral("after")});

    index.inTransaction([&] {
        index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("committed")));
        // The update has to see the row indexed a moment ago, although nothing has been committed
        // yet.
        EXPECT_TRUE(index.updateMetadata(makeEntry(QStringLiteral("u1"), QStringLiteral("Renamed"))));
    });
    // One word is in the body and the other in the new title, so a query of several words matches
    // across columns.
    EXPECT_EQ(index.searchIDs(QStringLiteral("committed Renamed")), QSet<QString>{QStringLiteral("u1")});
    // Not inside a transaction any more: a plain operation commits on its own.
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(2)));
}

TEST_F(SearchIndexFixture, AnotherThreadWaitsForAnOpenTransaction)
{
    // Both flags are atomic because one thread writes them while the other polls them without a
    // lock.
    std::atomic<long> otherThread = 0;
    std::atomic<bool> otherFinished = false;
    std::thread other;
    // Starts as true so that the check below fails if the transaction body never gets as far as
    // recording the real value.
    bool otherFinishedDuringBody = true;

    EXPECT_NE(failureOf([&] {
        index.inTransaction([&] {
            index.index(makeEntry(QStringLiteral("inside")), body(QStringLiteral("rolled")));
            // Assigned to a variable outside the body so that it can be joined after the rollback.
            // Joining inside the body would deadlock, since this thread waits for the transaction
            // to end.
            other = std::thread([&] {
                otherThread = currentThreadId();
                index.index(makeEntry(QStringLiteral("outside")), body(QStringLiteral("kept")));
                otherFinished = true;
            });
            // Its write is under way once it sleeps on the connection's lock
            // (or, were there no lock, once it is done).
            while (!otherFinished && !(otherThread && threadIsAsleep(otherThread)))
                std::this_thread::yield();
            // Recorded before the throw, because the rollback releases the other thread and the
            // flag may turn true at any moment after that.
            otherFinishedDuringBody = otherFinished;
            throw std::runtime_error("roll back");
        });
    }), QString());
    // Must come before the queries below, which would otherwise race with the other thread's
    // write.
    other.join();

    EXPECT_FALSE(otherFinishedDuringBody);
    // The other thread's write ran after the rollback, so it survived it.
    EXPECT_EQ(column("SELECT item_uuid FROM search_index"), QVariantList{QStringLiteral("outside")});
    EXPECT_EQ(column("SELECT item_uuid FROM item_metadata"), QVariantList{QStringLiteral("outside")});
}

TEST_F(SearchIndexFixture, AFailedWriteLeavesTheItemAsItWas)
{
    struct Case {
        const char *name;
        const char *refusal; // a trigger that makes the operation's metadata statement fail
        std::function<void()> operation;
    };
    // The message passed to RAISE ends up in SQLite's error text, which is how the loop recognises
    // that the failure came from this trigger. BEFORE INSERT also covers the updateMetadata case,
    // so that call is expected to write its metadata with an INSERT.
    const char *refuseInsert = "CREATE TRIGGER refuse BEFORE INSERT ON item_metadata BEGIN SELECT RAISE(ABORT, 'refused'); END";
    const char *refuseDelete = "CREATE TRIGGER refuse BEFORE DELETE ON item_metadata BEGIN SELECT RAISE(ABORT, 'refused'); END";
    const QString u1 = QStringLiteral("u1");
    const QList<Case> cases = {
        {"re-index", refuseInsert, [&] { index.index(makeEntry(u1, QStringLiteral("Renamed")), body(QStringLiteral("replacement"))); }},
        {"new metadata", refuseInsert, [&] { index.updateMetadata(makeEntry(u1, QStringLiteral("Renamed"))); }},
        {"remove", refuseDelete, [&] { index.remove(u1); }},
    };
    for (const Case &c : cases) {
        // Gives each case the same start, replacing the 'Again' row left by the previous round.
        index.index(makeEntry(u1, QStringLiteral("Original")), body(QStringLiteral("original")));
        // The trigger is created through the second connection but belongs to the database file,
        // so it also applies to the manager's statements.
        raw->exec(c.refusal);
        EXPECT_TRUE(failureOf(c.operation).contains(QStringLiteral("refused"))) << c.name;
        // Dropped before the checks because the re-index at the end of the round must succeed, and
        // because the next case creates a trigger of the same name.
        raw->exec("DROP TRIGGER refuse");

        // The refused statement touches only the metadata table, so an unchanged full-text row
        // shows that both writes share one transaction.
        EXPECT_EQ(index.searchIDs(QStringLiteral("original")), QSet<QString>{u1}) << c.name;
        EXPECT_EQ(index.searchIDs(QStringLiteral("replacement")), QSet<QString>()) << c.name;
        EXPECT_EQ(column("SELECT title FROM search_index"), QVariantList{QStringLiteral("Original")}) << c.name;
        EXPECT_EQ(column("SELECT item_uuid FROM item_metadata"), QVariantList{u1}) << c.name;
        // What the manager knows of the rows followed the rollback.
        index.index(makeEntry(u1, QStringLiteral("Again")), body(QStringLiteral("again")));
        EXPECT_EQ(column("SELECT title FROM search_index"), QVariantList{QStringLiteral("Again")}) << c.name;
    }
}

TEST_F(SearchIndexFixture, AnOpenReaderDoesNotBlockWrites)
{
    index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("first")));
    EXPECT_EQ(value("PRAGMA journal_mode"), QStringLiteral("wal"));
    // Another connection in the middle of reading, as a backup or a second look would be.
    raw->exec("BEGIN");
    // This read is needed for the test: a plain BEGIN takes no snapshot, and SQLite fixes one at
    // the first SELECT. Without it the count after the write could already be 2.
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(1)));
    // An empty message means the write went through while the reader's transaction was still open,
    // which write-ahead logging allows.
    EXPECT_EQ(failureOf([&] { index.index(makeEntry(QStringLiteral("u2")), body(QStringLiteral("second"))); }), QString());
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(1))); // its snapshot stays
    raw->exec("COMMIT");
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(2)));
}

TEST_F(SearchIndexFixture, AWriteWaitsForAnotherConnectionsWrite)
{
    std::atomic<bool> locked = false;
    std::atomic<bool> writeEnded = false;
    // Taken on the test's own thread, so the holder can watch this thread rather than itself.
    const long writer = currentThreadId();
    std::thread holder([&] {
        SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
        // IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait until the first
        // write.
        other.exec("BEGIN IMMEDIATE");
        other.exec("INSERT INTO item_metadata (item_uuid, url, captured_at, updated_at, size_bytes, formats) "
                   "VALUES ('other', 'https://other.example/', 0, 0, 0, '{}')");
        // Set once the lock is held and the row is written, so the main thread's write is sure to
        // collide with it.
        locked = true;
        // Lets go once the write below waits for it (or has given up).
        while (!writeEnded && !threadIsAsleep(writer))
            std::this_thread::yield();
        other.exec("COMMIT");
    });
    while (!locked)
        std::this_thread::yield();
    const QString failure = failureOf([&] { index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("waited"))); });
    // Must be set before join(). If the write ended without the holder ever seeing this thread
    // asleep, the holder would keep looping and join() would not return.
    writeEnded = true;
    holder.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(index.searchIDs(QStringLiteral("waited")), QSet<QString>{QStringLiteral("u1")});
    // Two rows, 'other' from the holder and u1 from the manager: the waiting write neither failed
    // nor displaced the first.
    EXPECT_EQ(value("SELECT COUNT(*) FROM item_metadata"), QVariant(qint64(2)));
}

TEST_F(SearchIndexFixture, SQLiteFailuresReachTheCaller)
{
    // Dropping the table behind the manager's back makes its next metadata statement fail inside
    // SQLite.
    raw->exec("DROP TABLE item_metadata");
    const QString failure = failureOf([&] { index.index(makeEntry(QStringLiteral("u1")), body(QStringLiteral("t"))); });
    // The table name in the message shows that SQLite's own error text reaches the caller rather
    // than a general failure notice.
    EXPECT_TRUE(failure.contains(QStringLiteral("item_metadata"))) << failure.toStdString();
    EXPECT_NE(failureOf([&] { index.stats(); }), QString());
}
