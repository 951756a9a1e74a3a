// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A small library for one test device: item folders on disk, written when an
// operation is applied, and a real SQLite file of rows written at each flush.
// The later subject date wins (whole seconds), a deletion wins a tie, else the
// canonical tie-break picks; applying an operation again changes nothing.
// Collections and memberships are subjects of their own, kept as rows only;
// their removals count as deletions.
#include "Tarvane/journal/SyncApplier.h"
#include "Tarvane/packaging/CanonicalTiebreak.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace EngineTest {

// A deletion stays in the map as a row with `deleted` set, so a later-arriving but older upsert
// still has something to lose against.
struct LibraryRow {
    // Fractions are dropped when this is filled from the operation's date, so edits at 10.2 s and
    // 10.9 s both count as 10 and go on to the tie rules.
    qint64 updatedAt = 0; // seconds
    bool deleted = false;
    QByteArray meta;
    QString contentHash;

    friend bool operator==(const LibraryRow &, const LibraryRow &) = default;
};

// `apply` changes the item folders and the rows in memory at once, while the database changes only
// at `flush`. After a kill between the two, a new object starts from the last flushed rows,
// although folders may already be newer.
class LibraryApplier : public SyncApplier {
public:
    LibraryApplier(QString libraryFolder, QString databaseFile)
        : m_folder(std::move(libraryFolder))
        , m_database(std::move(databaseFile))
    {
        QDir().mkpath(m_folder);
        m_rows = readRows(m_database);
    }

    // Optional faults: a failing apply for the operations it picks, a failing flush.
    std::function<std::optional<SyncApplyError>(const SyncOp &)> failApply;
    // The flag and the counters are atomic because they are used outside `m_mutex`, so a test can
    // set or read them while another thread applies or flushes.
    std::atomic<bool> failFlush { false };
    std::atomic<int> flushes { 0 };
    std::atomic<int> applies { 0 };

    Expected<SyncApplyResult, SyncApplyError> apply(const SyncOp &op, const std::optional<QString> &payload) override
    {
        ++applies;
        // The hook runs before the lock is taken, so it may itself call `rows()`, which would
        // deadlock on this non-recursive mutex otherwise. A failure picked here still counts in
        // `applies`, but changes no folder or row.
        if (failApply) {
            if (auto failure = failApply(op))
                return unexpected(*failure);
        }
        std::lock_guard guard(m_mutex);
        const bool deletion = isRemoval(op.kind);
        const bool item = op.kind == SyncOp::Kind::itemUpsert || op.kind == SyncOp::Kind::itemDelete;
        // A deletion drops its meta, so two deletions that differ only there compare equal and the
        // second one is reported as unchanged.
        LibraryRow incoming { op.subjectUpdatedAt.toSecsSinceEpoch(), deletion, deletion ? QByteArray() : op.metaJSON,
            op.payloadRef ? op.payloadRef->contentHash : QString() };
        const auto current = m_rows.constFind(op.subjectID);
        if (current != m_rows.cend()) {
            // Equality has to be tested before `wins`, which only answers whether to replace and
            // could not tell a repeated operation from one that lost.
            if (*current == incoming)
                return SyncApplyResult::unchanged;
            if (!wins(incoming, *current))
                return SyncApplyResult::skippedLocalNewer;
        }
        const QString folder = itemFolder(op.subjectID);
        // The old folder goes first so that files missing from the new payload do not linger. For
        // an item deletion this is all the disk work; collection and membership operations skip
        // it.
        if (item)
            QDir(folder).removeRecursively();
        if (item && !deletion) {
            QDir().mkpath(folder);
            if (payload)
                copyTree(*payload, folder);
            // Written after the payload is copied, so the operation's meta replaces a `meta.json`
            // that came with the payload.
            QFile meta(folder + QStringLiteral("/meta.json"));
            if (!meta.open(QIODevice::WriteOnly) || meta.write(op.metaJSON) != op.metaJSON.size())
                return unexpected(SyncApplyError { QStringLiteral("cannot write meta.json"), false });
        }
        // The row is recorded last. Had it gone in before a failed write of `meta.json`, the same
        // operation tried again would be taken as unchanged.
        m_rows.insert(op.subjectID, incoming);
        return SyncApplyResult::applied;
    }

    // Dates play no part here: only a live row with the same meta and content hash matches. An
    // operation without a payload reference is never up to date.
    bool isUpToDate(const SyncOp &op) override
    {
        std::lock_guard guard(m_mutex);
        const auto current = m_rows.constFind(op.subjectID);
        return current != m_rows.cend() && !current->deleted && current->meta == op.metaJSON && op.payloadRef
            && current->contentHash == op.payloadRef->contentHash;
    }

    Expected<bool, QString> flush() override
    {
        ++flushes;
        if (failFlush)
            return unexpected(QStringLiteral("the library cannot be written"));
        // Held through the whole write, so the database gets the rows of one moment and an `apply`
        // meanwhile waits.
        std::lock_guard guard(m_mutex);
        return writeRows(m_database, m_rows);
    }

    static bool isRemoval(SyncOp::Kind kind)
    {
        return kind == SyncOp::Kind::itemDelete || kind == SyncOp::Kind::collectionDelete
            || kind == SyncOp::Kind::itemRemovedFromCollection || kind == SyncOp::Kind::folderDelete;
    }

    // The rows as they are now, flushed or not.
    QMap<QString, LibraryRow> rows()
    {
        std::lock_guard guard(m_mutex);
        return m_rows;
    }
    // The row that `incoming` would meet, and whether it would replace it.
    static bool replaces(const LibraryRow &incoming, const LibraryRow &current)
    {
        return incoming != current && wins(incoming, current);
    }

    QString itemFolder(const QString &subjectID) const
    {
        // The digest keeps the characters of the ID, such as a slash, out of the path.
        return m_folder + QLatin1Char('/') + SHA256Digest::of(subjectID.toUtf8());
    }

    static QMap<QString, LibraryRow> readRows(const QString &database)
    {
        QMap<QString, LibraryRow> rows;
        // Checked first because `sqlite3_open` would create a missing database file.
        if (!QFile::exists(database))
            return rows;
        sqlite3 *db = nullptr;
        if (sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK) {
            sqlite3_stmt *statement = nullptr;
            if (sqlite3_prepare_v2(
                    db, "SELECT subject, updated, deleted, meta, content FROM items", -1, &statement, nullptr)
                == SQLITE_OK) {
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    const auto text = [&](int column) {
                        return QString::fromUtf8(
                            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
                    };
                    LibraryRow row;
                    row.updatedAt = sqlite3_column_int64(statement, 1);
                    row.deleted = sqlite3_column_int(statement, 2) != 0;
                    // The bytes are copied, since SQLite's pointer holds only until the next step
                    // or finalize.
                    row.meta = QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, 3)),
                        sqlite3_column_bytes(statement, 3));
                    row.contentHash = text(4);
                    rows.insert(text(0), row);
                }
            }
            // Finalizing comes before closing, as `sqlite3_close` refuses a connection with open
            // statements. A null statement, left by a failed prepare, is harmless here.
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return rows;
    }

private:
    // With a deletion stored at 100, an upsert at 100 loses and one at 101 wins. If both date and
    // deletion flag match, meta and hash joined decide, and no answer from the tie-break keeps the
    // current row.
    static bool wins(const LibraryRow &incoming, const LibraryRow &current)
    {
        if (incoming.updatedAt != current.updatedAt)
            return incoming.updatedAt > current.updatedAt;
        if (incoming.deleted != current.deleted)
            return incoming.deleted;
        return CanonicalTiebreak::prefers(
            incoming.meta + incoming.contentHash.toUtf8(), current.meta + current.contentHash.toUtf8())
            .value_or(false);
    }

    static void copyTree(const QString &from, const QString &to)
    {
        // Hidden entries must be asked for, or they would be left out of the copy. A directory is
        // listed before its contents, so it exists by the time `QFile::copy`, which makes no
        // parents, needs it.
        QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
            if (it.fileInfo().isDir())
                QDir().mkpath(target);
            else
                QFile::copy(path, target);
        }
    }

    static Expected<bool, QString> writeRows(const QString &database, const QMap<QString, LibraryRow> &rows)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open(database.toUtf8().constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return unexpected(QStringLiteral("cannot open the library database"));
        }
        // The table is emptied and refilled inside one transaction, so a reader or a kill midway
        // finds the previous flush's rows, not a partial set.
        bool ok = sqlite3_exec(db,
                      "BEGIN; CREATE TABLE IF NOT EXISTS items(subject TEXT PRIMARY KEY, updated INTEGER, "
                      "deleted INTEGER, meta BLOB, content TEXT); DELETE FROM items;",
                      nullptr, nullptr, nullptr)
            == SQLITE_OK;
        sqlite3_stmt *insert = nullptr;
        ok = ok && sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?, ?, ?, ?, ?)", -1, &insert, nullptr) == SQLITE_OK;
        for (auto it = rows.cbegin(); ok && it != rows.cend(); ++it) {
            const QByteArray subject = it.key().toUtf8();
            const QByteArray content = it->contentHash.toUtf8();
            // `SQLITE_TRANSIENT` makes SQLite keep its own copy, because bindings outlive the
            // reset while these byte arrays end with each pass.
            sqlite3_bind_text(insert, 1, subject.constData(), int(subject.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 2, it->updatedAt);
            sqlite3_bind_int(insert, 3, it->deleted ? 1 : 0);
            sqlite3_bind_blob(insert, 4, it->meta.constData(), int(it->meta.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, content.constData(), int(content.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
        // Closing without a commit rolls the transaction back, so after a failed insert the rows
        // of the last good flush remain.
        sqlite3_close(db);
        if (!ok)
            return unexpected(QStringLiteral("cannot write the library database"));
        return true;
    }

    const QString m_folder;
    const QString m_database;
    // Guards `m_rows` and, during `apply`, the item folders, so a folder and its row change
    // together as seen by other callers.
    std::mutex m_mutex;
    QMap<QString, LibraryRow> m_rows;
};

} // namespace EngineTest
