// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StoreConnection.h"

#include "PathText.h"
#include "SearchFold.h"
#include "StoredValue.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace {

// pellorin_fold(text): Unicode case folding for case-blind matches, the same
// folding the in-memory predicate evaluation uses.
void foldFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    const QByteArray folded = QString::fromUtf8(text, size).toCaseFolded().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// The texts of `argc` values whose kinds `kinds` names one letter each: 't' a
// text, 'l' a list of texts as stored. A null value holds no text.
QStringList searchedTexts(const char *kinds, int argc, sqlite3_value **argv)
{
    QStringList texts;
    for (int i = 0; i < argc && kinds[i]; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            continue;
        const QString value = QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_value_text(argv[i])), sqlite3_value_bytes(argv[i]));
        if (kinds[i] == 'l')
            texts.append(StoredValue::decodeTextList(value));
        else
            texts.append(value);
    }
    return texts;
}

const char *kindsOf(sqlite3_value *value)
{
    const auto *kinds = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return kinds ? kinds : "";
}

// pellorin_search_fields(kinds, value...): what a row's search table keeps of
// its searched attributes (SearchFold::fieldsText).
void searchFieldsFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc < 1) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray text = SearchFold::fieldsText(searchedTexts(kindsOf(argv[0]), argc - 1, argv + 1)).toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// pellorin_search_contains(kinds, searched, value...): whether one of the
// texts holds the searched text (SearchFold::contains), for the searched
// texts the search table cannot answer.
void searchContainsFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc < 2 || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QString searched = QString::fromUtf8(
        reinterpret_cast<const char *>(sqlite3_value_text(argv[1])), sqlite3_value_bytes(argv[1]));
    for (const QString &text : searchedTexts(kindsOf(argv[0]), argc - 2, argv + 2)) {
        if (SearchFold::contains(text, searched)) {
            sqlite3_result_int(context, 1);
            return;
        }
    }
    sqlite3_result_int(context, 0);
}

// pellorin_last_path_component(path): PathText::lastPathComponent.
void lastPathComponentFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray last = PathText::lastPathComponent(QString::fromUtf8(
        reinterpret_cast<const char *>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(context, last.constData(), int(last.size()), SQLITE_TRANSIENT);
}

} // namespace

Expected<std::shared_ptr<StoreConnection>, ObjectStoreError> StoreConnection::open(
    const ModelConfiguration &configuration)
{
    std::shared_ptr<StoreConnection> connection(new StoreConnection);
    const QString where = configuration.isStoredInMemoryOnly ? QStringLiteral("memory") : configuration.path;
    try {
        const std::string name
            = configuration.isStoredInMemoryOnly ? std::string(":memory:") : configuration.path.toStdString();
        connection->m_db = std::make_unique<SQLite::Database>(
            name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX, busyTimeoutMs);
        // Reading the header here makes a file that is no database fail now, not at the first fetch.
        connection->m_db->exec("SELECT count(*) FROM sqlite_master");
        if (!configuration.isStoredInMemoryOnly) {
            SQLite::Statement mode(*connection->m_db, "PRAGMA journal_mode=WAL");
            mode.executeStep();
            connection->m_db->exec("PRAGMA synchronous=NORMAL");
            // A large save touches every index of the item table; SQLite's
            // default page cache (2 MiB) spills them at a few thousand rows.
            connection->m_db->exec("PRAGMA cache_size=-16384");
            // That cache stays full of what a crawl or an import wrote for as
            // long as the connection is open: a finished job empties it.
            sqlite3 *handle = connection->m_db->getHandle();
            connection->m_cacheReleaser = FreeMemory::addCacheReleaser([handle] { sqlite3_db_release_memory(handle); });
        }
        sqlite3_create_function_v2(connection->m_db->getHandle(), "pellorin_fold", 1,
            SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, foldFunction, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(connection->m_db->getHandle(), "pellorin_last_path_component", 1,
            SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, lastPathComponentFunction, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(connection->m_db->getHandle(), "pellorin_search_fields", -1,
            SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, searchFieldsFunction, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(connection->m_db->getHandle(), "pellorin_search_contains", -1,
            SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, searchContainsFunction, nullptr, nullptr, nullptr);
    } catch (const std::exception &e) {
        return unexpected(errorFrom(e, ObjectStoreError::Code::openFailed, where));
    }
    return connection;
}

StoreConnection::~StoreConnection()
{
    if (m_cacheReleaser)
        FreeMemory::removeCacheReleaser(m_cacheReleaser);
    // Statements go before the database they belong to.
    m_statements.clear();
    m_rawStatements.clear();
    m_db.reset();
}

StoreConnection::Lease::~Lease()
{
    m_statement->tryReset();
    --m_connection->m_activeLeases;
}

StoreConnection::Lease StoreConnection::statement(const QString &sql)
{
    const std::string key = sql.toStdString();
    auto it = m_statements.find(key);
    // Predicates of many shapes (in-sets of every length) would grow the cache
    // without end; start over now and then, when no statement is out.
    if (it == m_statements.end() && m_statements.size() >= maxCachedStatements && m_activeLeases == 0) {
        m_statements.clear();
        it = m_statements.end();
    }
    if (it == m_statements.end())
        it = m_statements.emplace(key, std::make_unique<SQLite::Statement>(*m_db, key)).first;
    SQLite::Statement &s = *it->second;
    // tryReset: reset() would rethrow the failure of the statement's last run.
    s.tryReset();
    s.clearBindings();
    return Lease(*this, s);
}

void StoreConnection::Finalize::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

StoreConnection::RawLease::~RawLease()
{
    if (m_statement)
        sqlite3_reset(m_statement);
}

int StoreConnection::RawLease::execute()
{
    const int rc = sqlite3_step(m_statement);
    sqlite3 *db = sqlite3_db_handle(m_statement);
    if (rc == SQLITE_ROW) {
        sqlite3_reset(m_statement);
        throw SQLite::Exception("a statement that changes rows returned some", rc);
    }
    if (rc != SQLITE_DONE) {
        SQLite::Exception failure(db, rc);
        sqlite3_reset(m_statement);
        throw failure;
    }
    sqlite3_reset(m_statement);
    return sqlite3_changes(db);
}

StoreConnection::RawLease StoreConnection::rawStatement(const QString &sql)
{
    std::string key = sql.toStdString();
    // Only statements made from the schema come here, a few per entity: the
    // cache stays small without a bound (and leases stay valid).
    auto it = m_rawStatements.find(key);
    if (it == m_rawStatements.end()) {
        sqlite3_stmt *raw = nullptr;
        const int rc = sqlite3_prepare_v3(
            m_db->getHandle(), key.c_str(), int(key.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        if (rc != SQLITE_OK)
            throw SQLite::Exception(m_db->getHandle(), rc);
        it = m_rawStatements.emplace(std::move(key), std::unique_ptr<sqlite3_stmt, Finalize>(raw)).first;
    }
    sqlite3_reset(it->second.get());
    sqlite3_clear_bindings(it->second.get());
    return RawLease(it->second.get());
}

void StoreConnection::bind(SQLite::Statement &statement, int index, const QVariant &value)
{
    if (!value.isValid()) {
        statement.bind(index);
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        statement.bind(index, static_cast<int64_t>(value.toLongLong()));
        break;
    case QMetaType::Double:
        statement.bind(index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        statement.bind(index, bytes.constData(), int(bytes.size()));
        break;
    }
    default:
        statement.bind(index, value.toString().toStdString());
        break;
    }
}

QVariant StoreConnection::column(SQLite::Statement &statement, int index)
{
    const SQLite::Column c = statement.getColumn(index);
    switch (c.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(c.getInt64());
    case SQLITE_FLOAT:
        return c.getDouble();
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(c.getBlob()), c.getBytes());
    default:
        return QString::fromUtf8(c.getText(), c.getBytes());
    }
}

void StoreConnection::execute(const QString &sql)
{
    m_db->exec(sql.toStdString());
}

ObjectStoreError StoreConnection::errorFrom(
    const std::exception &e, ObjectStoreError::Code fallback, const QString &what)
{
    ObjectStoreError::Code code = fallback;
    if (const auto *sqlite = dynamic_cast<const SQLite::Exception *>(&e)) {
        const int primary = sqlite->getErrorCode() & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
            code = ObjectStoreError::Code::notADatabase;
    }
    return ObjectStoreError(code, what + QStringLiteral(": ") + QString::fromUtf8(e.what()));
}

StoreTransaction::StoreTransaction(StoreConnection &connection)
    : m_connection(connection)
{
    m_connection.database().exec("BEGIN IMMEDIATE");
}

StoreTransaction::~StoreTransaction()
{
    // A full disk, an I/O error or a lost lock make SQLite end the transaction
    // itself; a ROLLBACK then only adds a second, misleading failure.
    if (!m_done && !sqlite3_get_autocommit(m_connection.database().getHandle())) {
        try {
            m_connection.database().exec("ROLLBACK");
        } catch (const std::exception &e) {
            Log::error(QStringLiteral("ObjectStore: rollback failed: ") + QString::fromUtf8(e.what()));
        }
    }
}

void StoreTransaction::commit()
{
    m_connection.database().exec("COMMIT");
    m_done = true;
}
