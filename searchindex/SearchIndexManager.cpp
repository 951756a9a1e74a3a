// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchIndexManager.h"

#include "SearchIndexError.h"
#include "SearchQueryBuilder.h"
#include "WordTokenizer.h"

#include "platform/core/FreeMemory.h"
#include "platform/core/LibraryJson.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>


#include <sqlite3.h>

#include <algorithm>

namespace Corlith {

namespace {

constexpr const char *createSearchTable =
    "CREATE VIRTUAL TABLE IF NOT EXISTS search_index USING fts5(\n"
    "    item_uuid UNINDEXED,\n"
    "    title,\n"
    "    body,\n"
    "    domain,\n"
    "    date UNINDEXED,\n"
    "    tags,\n"
    "    ocr_text,\n"
    "    tokenize = 'corlith_words'\n"
    ")";

constexpr const char *createMetadataTable =
    "CREATE TABLE IF NOT EXISTS item_metadata (\n"
    "    item_uuid TEXT PRIMARY KEY,\n"
    "    url TEXT NOT NULL,\n"
    "    canonical_url TEXT,\n"
    "    authors TEXT, -- JSON array\n"
    "    captured_at INTEGER NOT NULL,\n"
    "    updated_at INTEGER NOT NULL,\n"
    "    size_bytes INTEGER NOT NULL,\n"
    "    is_favorite INTEGER NOT NULL DEFAULT 0,\n"
    "    is_pinned INTEGER NOT NULL DEFAULT 0,\n"
    "    is_read INTEGER NOT NULL DEFAULT 0,\n"
    "    ocr_done INTEGER NOT NULL DEFAULT 0,\n"
    "    formats TEXT NOT NULL -- JSON object\n"
    ")";

void bindText(SQLite::Statement &statement, int index, const QString &text)
{
    statement.bind(index, text.toStdString());
}

void bindOptionalText(SQLite::Statement &statement, int index, const std::optional<QString> &text)
{
    if (text)
        bindText(statement, index, *text);
    else
        statement.bind(index);
}

void bindVariant(SQLite::Statement &statement, int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        statement.bind(index, value.toDouble());
        break;
    case QMetaType::LongLong:
        statement.bind(index, int64_t(value.toLongLong()));
        break;
    default:
        bindText(statement, index, value.toString());
        break;
    }
}

// Whole seconds since 1970, truncated toward zero (-1.9 s is -1).
int64_t wholeSeconds(const QDateTime &date)
{
    return date.isValid() ? int64_t(date.toMSecsSinceEpoch() / 1000) : 0;
}

QString jsonText(const QByteArray &bytes, const char *fallback)
{
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return QString::fromLatin1(fallback);
    return text;
}

// A list as one line of JSON, written straight from the texts: each item
// indexed has three of these.
QString listText(const QStringList &texts)
{
    LibraryJson::Writer out({ .compact = true });
    out.value(texts);
    return jsonText(out.take(), "[]");
}

QString tagsText(const IndexEntry &entry)
{
    return listText(entry.tags);
}

std::optional<QString> optionalTextColumn(const SQLite::Statement &row, int index)
{
    const SQLite::Column column = row.getColumn(index);
    if (column.getType() != SQLITE_TEXT)
        return std::nullopt;
    return QString::fromUtf8(column.getText(), column.getBytes());
}

constexpr int busyTimeoutMs = 5000;

bool hasColumn(SQLite::Database &db, const char *table, const char *column)
{
    SQLite::Statement columns(db, std::string("SELECT 1 FROM pragma_table_info('") + table + "') WHERE name = ?");
    columns.bind(1, column);
    return columns.executeStep();
}

// A search must not read a full-text row to filter it: any of its columns
// brings the row's whole page text along. So the metadata row keeps a copy
// of the full-text row's domain and date, and the full-text row's rowid as
// its own. An index written before that gets both, from its full-text rows, once.
void addFilterColumns(SQLite::Database &db)
{
    if (hasColumn(db, "item_metadata", "domain") && hasColumn(db, "item_metadata", "date"))
        return;
    db.exec("BEGIN IMMEDIATE TRANSACTION");
    try {
        if (!hasColumn(db, "item_metadata", "domain"))
            db.exec("ALTER TABLE item_metadata ADD COLUMN domain TEXT");
        if (!hasColumn(db, "item_metadata", "date"))
            db.exec("ALTER TABLE item_metadata ADD COLUMN date REAL");
        db.exec("CREATE TEMP TABLE full_text_rows AS "
                "SELECT max(rowid) AS id, item_uuid, domain, date FROM search_index GROUP BY item_uuid");
        db.exec("UPDATE item_metadata SET domain = f.domain, date = f.date "
                "FROM temp.full_text_rows AS f WHERE f.item_uuid = item_metadata.item_uuid");
        // Through negative rowids, so that no two rows ever meet on one.
        db.exec("UPDATE item_metadata SET rowid = -rowid - 1");
        db.exec("UPDATE item_metadata SET rowid = f.id "
                "FROM temp.full_text_rows AS f WHERE f.item_uuid = item_metadata.item_uuid");
        db.exec("UPDATE item_metadata SET rowid = (SELECT max(rowid) FROM item_metadata) - rowid WHERE rowid < 0");
        db.exec("DROP TABLE temp.full_text_rows");
        db.exec("COMMIT TRANSACTION");
    } catch (...) {
        try {
            db.exec("ROLLBACK TRANSACTION");
        } catch (const std::exception &) {
        }
        throw;
    }
}

// The full-text table of an index written before words of every script were
// tokenized: its tokens cannot be read with today's queries. It is derived
// data, so it goes, with the metadata rows tied to its rows, and the library
// load finds the index empty and indexes every item again.
bool replaceOlderForm(SQLite::Database &db)
{
    SQLite::Statement schema(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'search_index'");
    if (!schema.executeStep())
        return false;
    const std::string sql = schema.getColumn(0).getString();
    schema.reset();
    if (sql.find(std::string("'") + WordTokenizer::name + "'") != std::string::npos)
        return false;
    db.exec("BEGIN IMMEDIATE TRANSACTION");
    try {
        db.exec("DROP TABLE search_index");
        if (db.tableExists("item_metadata"))
            db.exec("DELETE FROM item_metadata");
        db.exec("COMMIT TRANSACTION");
    } catch (...) {
        try {
            db.exec("ROLLBACK TRANSACTION");
        } catch (const std::exception &) {
        }
        throw;
    }
    return true;
}

qint64 singleValue(SQLite::Database &db, const char *sql)
{
    SQLite::Statement statement(db, sql);
    if (!statement.executeStep())
        return 0;
    return statement.getColumn(0).getInt64(); // NULL reads as 0
}

} // namespace

SearchIndexManager::SearchIndexManager()
{
    // An index build leaves the connection's page cache full; a finished job
    // empties it. An index busy at that moment keeps its cache: it is in use.
    m_cacheReleaser = FreeMemory::addCacheReleaser([this] {
        std::unique_lock lock(m_mutex, std::try_to_lock);
        if (lock && m_connection)
            sqlite3_db_release_memory(m_connection->getHandle());
    });
}

SearchIndexManager::~SearchIndexManager()
{
    FreeMemory::removeCacheReleaser(m_cacheReleaser);
}

SearchIndexManager &SearchIndexManager::shared()
{
    static SearchIndexManager instance;
    return instance;
}

bool SearchIndexManager::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_connection != nullptr;
}

bool SearchIndexManager::replacedOlderForm() const
{
    std::lock_guard lock(m_mutex);
    return m_replacedOlderForm;
}

SQLite::Database &SearchIndexManager::connection()
{
    if (!m_connection)
        throw SearchIndexError::notInitialized();
    return *m_connection;
}

void SearchIndexManager::open(const QString &databasePath)
{
    auto database = std::make_unique<SQLite::Database>(
        databasePath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);

    std::lock_guard lock(m_mutex);
    m_statements.clear();
    m_connection = std::move(database);
    forgetRowids();
    // Readers (a backup, a second look at the file) never block a write, and
    // a write that meets another connection's waits for it instead of failing.
    m_connection->exec("PRAGMA journal_mode = WAL");
    m_connection->setBusyTimeout(busyTimeoutMs);
    WordTokenizer::registerWith(m_connection->getHandle());
    m_replacedOlderForm = replaceOlderForm(*m_connection);
    m_connection->exec(createSearchTable);
    m_connection->exec(createMetadataTable);
    addFilterColumns(*m_connection);
}

SQLite::Statement &SearchIndexManager::statement(const char *sql)
{
    SQLite::Database &db = connection();
    for (auto &[text, prepared] : m_statements) {
        if (text == sql) {
            // A step that failed last time answers its reset with that
            // failure again: it was reported then.
            prepared->tryReset();
            prepared->clearBindings();
            return *prepared;
        }
    }
    m_statements.emplace_back(sql, std::make_unique<SQLite::Statement>(db, sql));
    return *m_statements.back().second;
}

void SearchIndexManager::forgetRowids()
{
    m_rowids.reset();
    m_dataVersion = -1;
}

QList<qint64> SearchIndexManager::rowsOf(const QString &itemUuid)
{
    SQLite::Database &db = connection();
    qint64 version = 0;
    {
        SQLite::Statement &dataVersion = statement("PRAGMA data_version");
        if (dataVersion.executeStep())
            version = dataVersion.getColumn(0).getInt64();
        // A statement left on its row would hold a read of the file open.
        dataVersion.tryReset();
    }
    if (version != m_dataVersion)
        m_rowids.reset();
    if (!m_rowids) {
        // The full-text table keeps each row's columns in its content table,
        // under the same rowid. Reading the identifier column from there skips
        // the page text; a scan of the full-text table itself reads every row
        // whole, about five times the work, and is only the fallback.
        std::unique_ptr<SQLite::Statement> scan;
        try {
            scan = std::make_unique<SQLite::Statement>(db, "SELECT id, c0 FROM search_index_content");
        } catch (const SQLite::Exception &) {
            scan = std::make_unique<SQLite::Statement>(db, "SELECT rowid, item_uuid FROM search_index");
        }
        QHash<QString, QList<qint64>> rowids;
        while (scan->executeStep()) {
            if (const std::optional<QString> uuid = optionalTextColumn(*scan, 1))
                rowids[*uuid].append(scan->getColumn(0).getInt64());
        }
        m_rowids = std::move(rowids);
        m_dataVersion = version;
    }
    return m_rowids->value(itemUuid);
}

void SearchIndexManager::inTransaction(const std::function<void()> &body)
{
    std::lock_guard lock(m_mutex);
    runTransaction("BEGIN DEFERRED TRANSACTION", body);
}

void SearchIndexManager::writeTransaction(const std::function<void()> &body)
{
    // Immediate: the write lock is taken (or waited for) before the first
    // read, so the transaction never has to give up half-way for another writer.
    runTransaction("BEGIN IMMEDIATE TRANSACTION", body);
}

void SearchIndexManager::runTransaction(const char *begin, const std::function<void()> &body)
{
    SQLite::Database &db = connection();
    if (m_transactionDepth > 0) {
        body();
        return;
    }
    db.exec(begin);
    ++m_transactionDepth;
    try {
        body();
        db.exec("COMMIT TRANSACTION");
        --m_transactionDepth;
    } catch (...) {
        --m_transactionDepth;
        forgetRowids();
        // A failed COMMIT can leave the transaction already ended; the
        // rollback's own failure must not hide the first one.
        try {
            db.exec("ROLLBACK TRANSACTION");
        } catch (const std::exception &) {
        }
        throw;
    }
}

void SearchIndexManager::deleteFullTextRows(const QString &itemUuid)
{
    const QList<qint64> rows = rowsOf(itemUuid);
    if (rows.isEmpty())
        return;
    SQLite::Statement &remove = statement("DELETE FROM search_index WHERE rowid = ? AND item_uuid = ?");
    for (qint64 rowid : rows) {
        remove.bind(1, int64_t(rowid));
        bindText(remove, 2, itemUuid);
        remove.exec();
        remove.reset();
    }
    m_rowids->remove(itemUuid);
}

void SearchIndexManager::index(const IndexEntry &entry, const SearchContent &content)
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    const QString tags = tagsText(entry);
    // One transaction: a failed insert must not leave the item without its old rows.
    try {
        writeTransaction([&] {
            deleteFullTextRows(entry.uuid);

            SQLite::Statement &insert = statement(
                "INSERT INTO search_index (item_uuid, title, body, domain, date, tags, ocr_text) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)");
            bindText(insert, 1, entry.uuid);
            bindText(insert, 2, entry.title);
            bindText(insert, 3, content.bodyText);
            bindText(insert, 4, entry.domain);
            insert.bind(5, SearchQueryBuilder::secondsSince1970(entry.capturedAt));
            bindText(insert, 6, tags);
            bindOptionalText(insert, 7, content.ocrText);
            insert.exec();
            const qint64 rowid = db.getLastInsertRowid();
            (*m_rowids)[entry.uuid].append(rowid);

            upsertMetadata(entry, rowid);
        });
    } catch (...) {
        // A failed statement can take a surrounding transaction down with it;
        // what is known of the rows is read again when next needed.
        forgetRowids();
        throw;
    }
}

bool SearchIndexManager::updateMetadata(const IndexEntry &entry)
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    const QString tags = tagsText(entry);

    int changed = 0;
    writeTransaction([&] {
        const QList<qint64> rows = rowsOf(entry.uuid);
        if (rows.isEmpty())
            return;
        SQLite::Statement update(db,
            "UPDATE search_index SET title = ?, domain = ?, date = ?, tags = ? "
            "WHERE rowid = ? AND item_uuid = ?");
        for (qint64 rowid : rows) {
            bindText(update, 1, entry.title);
            bindText(update, 2, entry.domain);
            update.bind(3, SearchQueryBuilder::secondsSince1970(entry.capturedAt));
            bindText(update, 4, tags);
            update.bind(5, int64_t(rowid));
            bindText(update, 6, entry.uuid);
            changed += update.exec();
            update.reset();
        }
        if (changed > 0)
            upsertMetadata(entry, rows.last());
    });
    return changed > 0;
}

void SearchIndexManager::upsertMetadata(const IndexEntry &entry, qint64 fullTextRowid)
{
    const QString authors = listText(entry.authors);
    // The map's order is the sorted order of keys that the encoding writes.
    LibraryJson::Writer formatObject({ .compact = true });
    formatObject.beginObject();
    for (auto it = entry.formats.cbegin(); it != entry.formats.cend(); ++it) {
        formatObject.key(it.key());
        formatObject.value(it.value());
    }
    formatObject.endObject();
    const QString formats = jsonText(formatObject.take(), "{}");

    // The metadata row takes the full-text row's rowid, so that a search
    // finds it from a match without reading the full-text row. A row of
    // another item that holds that rowid (its text went) moves aside.
    //
    // Written as a look, a delete and a plain insert of one row each rather
    // than a replace: a statement that may change several rows opens a
    // savepoint, and each savepoint makes the full-text table write out the
    // words it holds in memory, which gives every item of a batch a segment
    // of its own to write and merge.
    SQLite::Statement &holder = statement("SELECT 1 FROM item_metadata WHERE rowid = ? AND item_uuid <> ?");
    holder.bind(1, int64_t(fullTextRowid));
    bindText(holder, 2, entry.uuid);
    const bool taken = holder.executeStep();
    holder.tryReset();
    if (taken) {
        SQLite::Statement &moveAside = statement(
            "UPDATE item_metadata SET rowid = (SELECT max(rowid) FROM item_metadata) + 1 "
            "WHERE rowid = ? AND item_uuid <> ?");
        moveAside.bind(1, int64_t(fullTextRowid));
        bindText(moveAside, 2, entry.uuid);
        moveAside.exec();
    }
    SQLite::Statement &previous = statement("DELETE FROM item_metadata WHERE item_uuid = ?");
    bindText(previous, 1, entry.uuid);
    previous.exec();

    SQLite::Statement &upsert = statement(
        "INSERT INTO item_metadata (item_uuid, url, canonical_url, authors, "
        "captured_at, updated_at, size_bytes, is_favorite, is_pinned, is_read, ocr_done, formats, domain, date, rowid) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindText(upsert, 1, entry.uuid);
    bindText(upsert, 2, entry.url);
    bindOptionalText(upsert, 3, entry.canonicalUrl);
    bindText(upsert, 4, authors);
    upsert.bind(5, wholeSeconds(entry.capturedAt));
    upsert.bind(6, wholeSeconds(entry.updatedAt));
    upsert.bind(7, int64_t(entry.sizeBytes));
    upsert.bind(8, entry.isFavorite ? 1 : 0);
    upsert.bind(9, entry.isPinned ? 1 : 0);
    upsert.bind(10, entry.isRead ? 1 : 0);
    upsert.bind(11, entry.ocrDone ? 1 : 0);
    bindText(upsert, 12, formats);
    bindText(upsert, 13, entry.domain);
    upsert.bind(14, SearchQueryBuilder::secondsSince1970(entry.capturedAt));
    upsert.bind(15, int64_t(fullTextRowid));
    upsert.exec();
}

void SearchIndexManager::updateOCR(const QString &itemUuid, const std::optional<QString> &ocrText)
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    writeTransaction([&] {
        const QList<qint64> rows = rowsOf(itemUuid);
        if (rows.isEmpty())
            return;
        SQLite::Statement update(db, "UPDATE search_index SET ocr_text = ? WHERE rowid = ? AND item_uuid = ?");
        for (qint64 rowid : rows) {
            bindOptionalText(update, 1, ocrText);
            update.bind(2, int64_t(rowid));
            bindText(update, 3, itemUuid);
            update.exec();
            update.reset();
        }
    });
}

void SearchIndexManager::remove(const QString &itemUuid)
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    try {
        writeTransaction([&] {
            deleteFullTextRows(itemUuid);
            SQLite::Statement metadata(db, "DELETE FROM item_metadata WHERE item_uuid = ?");
            bindText(metadata, 1, itemUuid);
            metadata.exec();
        });
    } catch (...) {
        forgetRowids();
        throw;
    }
}

void SearchIndexManager::removeAll()
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    forgetRowids();
    writeTransaction([&] {
        db.exec("DELETE FROM search_index");
        db.exec("DELETE FROM item_metadata");
    });
}

QList<SearchResult> SearchIndexManager::search(const SearchQuery &query)
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    const SearchQueryBuilder::Statement built = SearchQueryBuilder::searchStatement(query);
    SQLite::Statement statement(db, built.sql.toStdString());
    for (int i = 0; i < built.parameters.size(); ++i)
        bindVariant(statement, i + 1, built.parameters.at(i));

    const QStringList runs = WordTokenizer::unspacedRuns(query.searchText);
    QList<SearchResult> results;
    while (statement.executeStep()) {
        SearchResult result = makeResult(statement);
        if (!runs.isEmpty()) {
            if (result.titleSnippet)
                result.titleSnippet = SearchQueryBuilder::narrowedMarks(*result.titleSnippet, runs);
            if (result.bodySnippet)
                result.bodySnippet = SearchQueryBuilder::narrowedMarks(*result.bodySnippet, runs);
        }
        results.append(std::move(result));
    }
    return results;
}

QSet<QString> SearchIndexManager::searchIDs(const QString &searchText)
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    const QString expression = SearchQueryBuilder::matchExpression(searchText);
    if (expression.isEmpty())
        return {};
    SQLite::Statement statement(db, SearchQueryBuilder::idsStatement);
    bindText(statement, 1, expression);

    QSet<QString> ids;
    while (statement.executeStep()) {
        if (const std::optional<QString> uuid = optionalTextColumn(statement, 0))
            ids.insert(*uuid);
    }
    return ids;
}

QByteArray SearchIndexManager::searchIDsArray(const QString &searchText)
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    const QString expression = SearchQueryBuilder::matchExpression(searchText);
    if (expression.isEmpty())
        return QByteArrayLiteral("[]");
    SQLite::Statement statement(db, SearchQueryBuilder::idsStatement);
    bindText(statement, 1, expression);

    QByteArray array = "[";
    while (statement.executeStep()) {
        const SQLite::Column column = statement.getColumn(0);
        if (column.getType() != SQLITE_TEXT)
            continue;
        if (array.size() > 1)
            array += ',';
        array += '"';
        const char *text = column.getText();
        const int size = column.getBytes();
        const bool plain = std::none_of(text, text + size, [](char c) {
            return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        });
        if (plain) {
            array.append(text, size);
            array += '"';
            continue;
        }
        for (int i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '"' || c == '\\') {
                array += '\\';
                array += char(c);
            } else if (c < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                array += "\\u00";
                array += hex[c >> 4];
                array += hex[c & 0xf];
            } else {
                array += char(c);
            }
        }
        array += '"';
    }
    array += ']';
    return array;
}

QHash<QString, QString> SearchIndexManager::searchPageSnippets(const QString &searchText, const QStringList &itemUuids)
{
    const QString expression = SearchQueryBuilder::matchExpression(searchText);
    if (expression.isEmpty())
        return {};
    static const QString mark = QStringLiteral("<mark>");
    const QStringList runs = WordTokenizer::unspacedRuns(searchText);
    QHash<QString, QString> snippets;
    QSet<QString> asked;
    // A few items at a time: the match runs once for each group (a prefix
    // that stands for many words costs as much for one row as for all of
    // them), and a list of many matches still leaves room between groups for
    // the indexing that waits on the same lock.
    constexpr qsizetype groupSize = 25;
    for (qsizetype first = 0; first < itemUuids.size(); first += groupSize) {
        std::lock_guard lock(m_mutex);
        SQLite::Database &db = connection();
        std::vector<std::pair<QString, QList<qint64>>> group;
        QByteArray rowids = "[";
        for (const QString &uuid : itemUuids.mid(first, groupSize)) {
            if (asked.contains(uuid))
                continue;
            asked.insert(uuid);
            QList<qint64> rows = rowsOf(uuid);
            if (rows.isEmpty())
                continue;
            for (qint64 rowid : rows) {
                if (rowids.size() > 1)
                    rowids += ',';
                rowids += QByteArray::number(rowid);
            }
            group.emplace_back(uuid, std::move(rows));
        }
        if (group.empty())
            continue;
        rowids += ']';
        SQLite::Statement statement(db, SearchQueryBuilder::pageSnippetsStatement);
        bindText(statement, 1, expression);
        statement.bind(2, rowids.constData());
        QHash<qint64, QString> byRow;
        while (statement.executeStep()) {
            QString snippet = optionalTextColumn(statement, 1).value_or(QString());
            if (!runs.isEmpty())
                snippet = SearchQueryBuilder::narrowedMarks(snippet, runs);
            // Without a mark the snippet is only the start of the page, not where the words are.
            if (!snippet.contains(mark))
                snippet.clear();
            byRow.insert(statement.getColumn(0).getInt64(), snippet);
        }
        // An item with several rows shows the first of them that marks the words.
        for (const auto &[uuid, rows] : group) {
            std::optional<QString> found;
            for (qint64 rowid : rows) {
                const auto it = byRow.constFind(rowid);
                if (it != byRow.constEnd() && (!found || found->isEmpty()))
                    found = *it;
            }
            if (found)
                snippets.insert(uuid, *found);
        }
    }
    return snippets;
}

QSet<QString> SearchIndexManager::indexedItemIDs()
{
    std::lock_guard lock(m_mutex);
    SQLite::Statement statement(connection(),
                                "SELECT item_uuid FROM search_index UNION SELECT item_uuid FROM item_metadata");
    QSet<QString> ids;
    while (statement.executeStep()) {
        if (const std::optional<QString> uuid = optionalTextColumn(statement, 0))
            ids.insert(*uuid);
    }
    return ids;
}

SearchResult SearchIndexManager::makeResult(const SQLite::Statement &row)
{
    SearchResult result;
    result.itemUuid = optionalTextColumn(row, 0).value_or(QString());
    result.title = optionalTextColumn(row, 1).value_or(QString());
    result.domain = optionalTextColumn(row, 2).value_or(QString());
    const SQLite::Column date = row.getColumn(3);
    const bool isNumber = date.getType() == SQLITE_FLOAT || date.getType() == SQLITE_INTEGER;
    const double seconds = isNumber ? date.getDouble() : 0;
    result.date = QDateTime::fromMSecsSinceEpoch(qRound64(seconds * 1000), Qt::UTC);
    result.url = optionalTextColumn(row, 4).value_or(QString());
    result.canonicalUrl = optionalTextColumn(row, 5);
    result.titleSnippet = optionalTextColumn(row, 12);
    result.bodySnippet = optionalTextColumn(row, 13);
    return result;
}

IndexStats SearchIndexManager::stats()
{
    std::lock_guard lock(m_mutex);
    SQLite::Database &db = connection();
    IndexStats stats;
    stats.totalItems = singleValue(db, "SELECT COUNT(*) FROM search_index");
    stats.totalSizeBytes = singleValue(db, "SELECT SUM(size_bytes) FROM item_metadata");
    stats.ocrProcessedItems = singleValue(db, "SELECT COUNT(*) FROM item_metadata WHERE ocr_done = 1");
    return stats;
}

} // namespace Corlith
