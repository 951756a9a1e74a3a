// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SQLiteFile.h"

#include <sqlite3.h>

Expected<std::unique_ptr<SQLiteFile>, QString> SQLiteFile::open(const QString &path)
{
    sqlite3 *db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return unexpected(path + QStringLiteral(": ") + message);
    }
    sqlite3_busy_timeout(db, 5000);
    // Switching the journal mode writes the header, so the file exists from now on,
    // and a file that is not a database is refused here rather than on first use.
    char *error = nullptr;
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        sqlite3_close(db);
        return unexpected(path + QStringLiteral(": ") + message);
    }
    return std::unique_ptr<SQLiteFile>(new SQLiteFile(db, path));
}

SQLiteFile::~SQLiteFile()
{
    sqlite3_close(m_db);
}
