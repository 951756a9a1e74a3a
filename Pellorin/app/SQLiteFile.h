// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

#include <memory>

struct sqlite3;

// One open SQLite database file (or ":memory:"), in WAL mode, closed with the object.
class SQLiteFile
{
public:
    static Expected<std::unique_ptr<SQLiteFile>, QString> open(const QString &path);
    ~SQLiteFile();

    const QString &path() const { return m_path; }

private:
    SQLiteFile(sqlite3 *db, QString path) : m_db(db), m_path(std::move(path)) {}

    sqlite3 *m_db;
    QString m_path;
};
