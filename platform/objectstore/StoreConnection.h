// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ModelConfiguration.h"
#include "ObjectStoreError.h"
#include "platform/core/Expected.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

struct sqlite3_stmt;

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// One SQLite connection with its prepared statements. A file store gives every
// context a connection of its own (WAL lets readers run beside the writer, the
// busy timeout waits out the writer's lock); a store in memory has just one,
// shared by its contexts, and the mutex keeps their transactions apart.
class StoreConnection {
public:
    static constexpr int busyTimeoutMs = 10000;
    static constexpr size_t maxCachedStatements = 200;

    static Expected<std::shared_ptr<StoreConnection>, ObjectStoreError> open(const ModelConfiguration &configuration);
    ~StoreConnection();

    SQLite::Database &database() { return *m_db; }
    std::recursive_mutex &mutex() { return m_mutex; }

    // A prepared statement for `sql` with its bindings cleared, reset again when
    // the lease ends so that no half-read statement keeps a read snapshot open.
    class Lease {
    public:
        Lease(StoreConnection &connection, SQLite::Statement &statement)
            : m_connection(&connection)
            , m_statement(&statement)
        {
            ++m_connection->m_activeLeases;
        }

        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        ~Lease();
        SQLite::Statement &operator*() const { return *m_statement; }
        SQLite::Statement *operator->() const { return m_statement; }

    private:
        StoreConnection *m_connection;
        SQLite::Statement *m_statement;
    };
    Lease statement(const QString &sql);
    // A kept statement as SQLite's own handle, for a loop that binds and
    // steps it row after row (a large save); only for statements made from
    // the schema. Reset and unbound when given, reset when the RawLease ends.
    class RawLease {
    public:
        explicit RawLease(sqlite3_stmt *statement) : m_statement(statement) {}
        RawLease(RawLease &&other) noexcept : m_statement(std::exchange(other.m_statement, nullptr)) {}
        RawLease(const RawLease &) = delete;
        RawLease &operator=(const RawLease &) = delete;
        ~RawLease();
        sqlite3_stmt *get() const { return m_statement; }
        // Runs a statement that returns no rows and readies it for the next
        // bindings; the rows it changed. Throws SQLite::Exception on failure.
        int execute();

    private:
        sqlite3_stmt *m_statement;
    };
    RawLease rawStatement(const QString &sql);
    void bind(SQLite::Statement &statement, int index, const QVariant &storedValue);
    QVariant column(SQLite::Statement &statement, int index);
    void execute(const QString &sql);

    // The store error an SQLite failure stands for.
    static ObjectStoreError errorFrom(const std::exception &e, ObjectStoreError::Code fallback, const QString &what);

private:
    StoreConnection() = default;

    std::unique_ptr<SQLite::Database> m_db;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
    struct Finalize {
        void operator()(sqlite3_stmt *statement) const;
    };
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> m_rawStatements;
    int m_activeLeases = 0;
    int m_cacheReleaser = 0; // FreeMemory's ticket for this connection's page cache
    std::recursive_mutex m_mutex;
};

// A transaction that rolls back unless committed.
class StoreTransaction {
public:
    explicit StoreTransaction(StoreConnection &connection); // BEGIN IMMEDIATE: take the write lock up front
    ~StoreTransaction();
    void commit();

private:
    StoreConnection &m_connection;
    bool m_done = false;
};

#include "Schema.h"

// What the contexts of one container share.
struct StoreCore {
    Schema schema;
    ModelConfiguration configuration;
    QString storeIdentifier;
    std::shared_ptr<StoreConnection> sharedConnection; // the one connection of a store in memory
};
