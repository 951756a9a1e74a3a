// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "IndexEntry.h"
#include "SearchQuery.h"
#include "SearchResult.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace Corlith {

// The single owner of a library's search database (Database/search.db): a
// full-text table of each item's searchable text and a table of per-item
// metadata, tied together only by the item's identifier.
//
// Every operation runs on the caller's thread. Failures are thrown:
// SearchIndexError::notInitialized before the first successful open(), and
// SQLite's own exception (a std::runtime_error) for database failures.
//
// The one connection is shared between threads. Each operation holds the
// connection's lock for its whole run, and inTransaction() holds it from begin
// to commit or rollback, so another thread's statements wait instead of
// landing in (and rolling back with) someone else's transaction.
class SearchIndexManager
{
public:
    SearchIndexManager();
    virtual ~SearchIndexManager();
    SearchIndexManager(const SearchIndexManager &) = delete;
    SearchIndexManager &operator=(const SearchIndexManager &) = delete;

    static SearchIndexManager &shared();

    bool isOpen() const;
    // Whether the last open() found an index of an older form and emptied it;
    // the library's items must be indexed again.
    bool replacedOlderForm() const;

    // Opens or creates the file and makes it the connection, then creates the
    // tables that are missing. When the file cannot be opened the earlier
    // connection stays.
    virtual void open(const QString &databasePath);

    // Runs `body` inside one deferred transaction; when the body or the commit
    // throws, rolls back and rethrows. Operations called from the body (an
    // inner inTransaction() too) run inside the same transaction.
    virtual void inTransaction(const std::function<void()> &body);

    // Replaces the item's full-text row and its metadata row.
    virtual void index(const IndexEntry &entry, const SearchContent &content);
    // Updates the searchable metadata (body and OCR text stay) and the metadata
    // row of an indexed item; false, and nothing written, when it is not indexed.
    bool updateMetadata(const IndexEntry &entry);
    // Sets the item's OCR text; the metadata row's ocr_done is left to the next
    // index() or updateMetadata().
    virtual void updateOCR(const QString &itemUuid, const std::optional<QString> &ocrText);
    virtual void remove(const QString &itemUuid);
    virtual void removeAll();

    virtual QList<SearchResult> search(const SearchQuery &query);
    // Identifiers of items whose full-text row matches; no limit, no order.
    virtual QSet<QString> searchIDs(const QString &searchText);
    // The same identifiers as a JSON array of texts, straight from the
    // index's bytes (an item with several rows may be named more than once):
    // what an SQL condition on thousands of them binds, with no string made
    // per item. "[]" when nothing matches.
    virtual QByteArray searchIDsArray(const QString &searchText);
    // Those of `itemUuids` that the same search finds, each with the part of
    // its page text around the searched words (marked as in SearchResult), or
    // an empty text when the words were found only outside the page text
    // (title, domain, tags, OCR). A snippet costs far more than a match, so
    // only the items a list shows are asked for; the index is held for a few
    // items at a time.
    virtual QHash<QString, QString> searchPageSnippets(const QString &searchText, const QStringList &itemUuids);
    virtual IndexStats stats();
    // Every item the index holds a full-text or metadata row of.
    QSet<QString> indexedItemIDs();

protected:
    // One row of the statement that search() builds.
    virtual SearchResult makeResult(const SQLite::Statement &row);

private:
    void upsertMetadata(const IndexEntry &entry, qint64 fullTextRowid);
    SQLite::Database &connection();
    // A statement of `sql` (a literal) on the connection, reset with no values bound.
    SQLite::Statement &statement(const char *sql);
    QList<qint64> rowsOf(const QString &itemUuid);
    void deleteFullTextRows(const QString &itemUuid);
    // Runs `body` in a transaction of its own, or in the caller's when one is open.
    void writeTransaction(const std::function<void()> &body);
    // Opens the outermost transaction with `begin`; nested calls join it.
    void runTransaction(const char *begin, const std::function<void()> &body);
    void forgetRowids();

    mutable std::recursive_mutex m_mutex;
    std::unique_ptr<SQLite::Database> m_connection;
    // The statements every indexed item runs, prepared once per connection
    // (by their text's address); declared after the connection, so that they
    // go before it.
    std::vector<std::pair<const char *, std::unique_ptr<SQLite::Statement>>> m_statements;
    int m_transactionDepth = 0;
    bool m_replacedOlderForm = false;
    int m_cacheReleaser = 0; // FreeMemory's ticket for the connection's page cache

    // The full-text rows of each item, by rowid. The item identifier is not a
    // full-text column, so finding an item's rows in SQL alone means reading
    // every row; this map is filled by one such pass and then kept up to date.
    // Another connection's commit (seen through data_version) or a rollback
    // makes it stale, and it is read again when next needed.
    std::optional<QHash<QString, QList<qint64>>> m_rowids;
    qint64 m_dataVersion = -1;
};

} // namespace Corlith
