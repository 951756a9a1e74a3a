// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TestEntities.h"

#include "TestHelpers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Runs SQL on a file the way an older program (or another one) would have left it.
void runSql(const QString &path, const char *sql)
{
    // ASSERT_EQ returns from the function it stands in, so a failed open ends this helper but not
    // the test that called it. It can be used here because the helper returns void.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    // sqlite3_exec runs the statements of the string one after another and stops at the first that
    // fails, so one call can lay out a complete file.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message stays null when the SQL succeeds, and a null char pointer must not be streamed,
    // hence the fallback to an empty string. sqlite3_free accepts null, so the message is released
    // without a check.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

qint64 dataVersion(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr);
    // The column belongs to the current row of the statement, so it is copied out before the
    // statement is finalized.
    const qint64 version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return version;
}

// Opens the file with the test schema, expects that to fail and hands back the error's code. If
// the open succeeds, the EXPECT records it and invalidRequest is returned, a code that no caller
// here expects, so the caller's comparison fails as well.
ObjectStoreError::Code openFailure(const QString &path)
{
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
    EXPECT_FALSE(container);
    return container ? ObjectStoreError::Code::invalidRequest : container.error().code();
}

} // namespace

// Builds a file with only part of the Note columns, opens it with the current schema and checks
// three things: the old row and store identifier are kept, the added columns read as their
// declared defaults, and the recorded version moves from 0.9.0 to 1.0.0.
TEST(SchemaSetup, OlderFileGetsDeclaredDefaultsAndKeepsItsRows)
{
    TempFolder folder;
    const QString path = folder.filePath("Model.sqlite");
    // An earlier version of the store: no rating, flag, labels or comment columns, and no Part table.
    runSql(path, R"(
        CREATE TABLE _metadata (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        INSERT INTO _metadata VALUES ('schemaVersion', '0.9.0'), ('storeIdentifier', 'old-store');
        CREATE TABLE Note (_pk INTEGER PRIMARY KEY, key TEXT, title TEXT, score INTEGER, "when" INTEGER, blob BLOB);
        INSERT INTO Note (key, title, score, "when", blob) VALUES ('old', 'kept', 7, 0, X'00');
    )");
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
    ASSERT_TRUE(container) << container.error().message().toStdString();
    // The identifier has to come from the file's own metadata. A store that had been created anew
    // would not carry 'old-store'.
    EXPECT_EQ((*container)->storeIdentifier(), QStringLiteral("old-store"));
    auto notes = (*container)->mainContext().fetch(FetchDescriptor<Note> {});
    ASSERT_EQ(notes->size(), 1u);
    const auto &note = notes->front();
    EXPECT_EQ(note->titleText(), QStringLiteral("kept"));
    EXPECT_EQ(note->value(Note::score).toLongLong(), 7);
    // The row was written before the rating column existed, so 0.5 can only come from the default
    // that Note::entityDescription() declares. The same holds for the false flag and the empty
    // label list.
    EXPECT_DOUBLE_EQ(note->value(Note::rating).toDouble(), 0.5);
    EXPECT_EQ(note->value(Note::flag).toBool(), false);
    EXPECT_EQ(note->value(Note::labels).toStringList(), QStringList());
    // The comment attribute is optional and declares no default, so the old row reads as having no
    // comment, which is not the same as an empty one.
    EXPECT_FALSE(note->commentText().has_value());
    // Fetches on the added columns work too.
    EXPECT_EQ(*(*container)->mainContext().fetchCount(FetchDescriptor<Note> { Note::Key::rating == 0.5 }), 1);

    // The file now records the current schema version.
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM _metadata WHERE key = 'schemaVersion'", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // "1.0.0" is the version given in testSchema(). The text pointer belongs to the statement, so
    // the comparison comes before the finalize.
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "1.0.0");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// An earlier schema indexed score alone; now score leads a compound index.
TEST(SchemaSetup, IndexesFollowTheSchemaAndLeaveOthersAlone)
{
    TempFolder folder;
    const QString path = folder.filePath("Model.sqlite");
    runSql(path, R"(
        CREATE TABLE _metadata (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        INSERT INTO _metadata VALUES ('schemaVersion', '0.9.0'), ('storeIdentifier', 'old-store');
        CREATE TABLE Note (_pk INTEGER PRIMARY KEY, key TEXT, title TEXT, score INTEGER, "when" INTEGER, blob BLOB);
        CREATE INDEX Note_score_index ON Note (score);
        CREATE INDEX someone_elses ON Note (blob);
    )");
    {
        // The container lives in its own block so that it is released before the raw connection
        // looks at the indexes it left.
        auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
        ASSERT_TRUE(container) << container.error().message().toStdString();
    }
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QStringList indexes;
    sqlite3_stmt *list = nullptr;
    // The names are sorted by the query so that they can be compared with a fixed list. The _pk
    // column adds no entry, because an INTEGER PRIMARY KEY is the table's row id and needs no
    // index of its own.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Note' ORDER BY name",
        -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        indexes.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0))));
    sqlite3_finalize(list);
    sqlite3_close(db);
    // Note_score_index is gone, since the schema now declares score and flag together. The key,
    // title and compound indexes were added, and someone_elses, which the schema does not know, is
    // still there.
    EXPECT_EQ(indexes,
        (QStringList { QStringLiteral("Note_key_unique"), QStringLiteral("Note_score_flag_index"),
            QStringLiteral("Note_title_index"), QStringLiteral("someone_elses") }));
}

// Each block prepares a separate file with a different obstacle and checks the code that open()
// reports for it, so callers can tell an unusable schema from a newer one, from a file that is no
// database and from a path that cannot be opened.
TEST(SchemaSetup, FilesOurSchemaCannotUseAreReportedByKind)
{
    using Code = ObjectStoreError::Code;
    TempFolder folder;

    // Score, when and blob are missing here. They are neither optional nor given a default, so
    // there is no value to add them with, and the file is refused even though its Note table has
    // no rows.
    const QString missingRequired = folder.filePath("missing-required.sqlite");
    runSql(missingRequired, R"(
        CREATE TABLE _metadata (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        CREATE TABLE Note (_pk INTEGER PRIMARY KEY, key TEXT, title TEXT);
    )");
    EXPECT_EQ(openFailure(missingRequired), Code::incompatibleSchema);

    // A valid SQLite database of another program: it has neither a _metadata table nor a table of
    // our entities.
    const QString foreign = folder.filePath("foreign.sqlite");
    runSql(foreign, "CREATE TABLE ZITEM (Z_PK INTEGER PRIMARY KEY, ZTITLE TEXT);");
    EXPECT_EQ(openFailure(foreign), Code::incompatibleSchema);

    // Version 2.0.0 is above the schema's 1.0.0. The file has no Note table either, yet the answer
    // must be newerSchema, so the version decides before the tables do.
    const QString newer = folder.filePath("newer.sqlite");
    runSql(newer, R"(
        CREATE TABLE _metadata (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        INSERT INTO _metadata VALUES ('schemaVersion', '2.0.0');
    )");
    EXPECT_EQ(openFailure(newer), Code::newerSchema);

    // The columns without a default are present, but two rows share the value 'same' in key, the
    // attribute Note declares as unique.
    const QString duplicates = folder.filePath("duplicates.sqlite");
    runSql(duplicates, R"(
        CREATE TABLE _metadata (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        CREATE TABLE Note (_pk INTEGER PRIMARY KEY, key TEXT, title TEXT, score INTEGER, "when" INTEGER, blob BLOB);
        INSERT INTO Note (key) VALUES ('same'), ('same');
    )");
    EXPECT_EQ(openFailure(duplicates), Code::incompatibleSchema);

    // 8192 bytes of 'x' do not begin with the header of a SQLite file, so the failure is about the
    // content and not about the path.
    const QString garbage = folder.filePath("garbage.sqlite");
    writeTestFile(garbage, QByteArray(8192, 'x'));
    EXPECT_EQ(openFailure(garbage), Code::notADatabase);

    // A folder that cannot hold the file (a path under a regular file) is no reason to set anything aside.
    writeTestFile(folder.filePath("plain-file"), "x");
    EXPECT_EQ(openFailure(folder.filePath("plain-file/Model.sqlite")), Code::openFailed);
}

// Write-ahead mode is recorded in the database file itself, so a second, plain connection can ask
// for it while the container is still open.
TEST(SchemaSetup, FileStoreRunsInWriteAheadLogMode)
{
    TempFolder folder;
    const QString path = folder.filePath("Model.sqlite");
    auto container = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
    ASSERT_TRUE(container);
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Opening a store as it already is commits nothing: another connection sees
// no change, and the log an earlier run left waits for a later write.
TEST(SchemaSetup, OpeningAStoreAsItIsWritesNothing)
{
    TempFolder folder;
    const QString path = folder.filePath("Model.sqlite");
    QString identifier;
    {
        // This first open creates the store. The block ends before the watching connection opens,
        // so nothing of the creation counts as a later change.
        auto first = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
        ASSERT_TRUE(first);
        identifier = (*first)->storeIdentifier();
    }
    // This connection stays open to the end of the test, because data_version values mean nothing
    // across connections.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const qint64 before = dataVersion(db);
    {
        auto again = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
        ASSERT_TRUE(again);
        // The same identifier shows that the existing store was opened and not replaced by a new
        // one.
        EXPECT_EQ((*again)->storeIdentifier(), identifier);
        EXPECT_EQ(dataVersion(db), before);
    }
    // A file of an older version is brought up to date, and says so.
    runSql(path, "UPDATE _metadata SET value = '0.9.0' WHERE key = 'schemaVersion'");
    // The baseline is read again because runSql has just committed through its own connection.
    // With the earlier value the check below would pass even if the upgrade wrote nothing.
    const qint64 older = dataVersion(db);
    {
        auto upgraded = ModelContainer::open(testSchema(), ModelConfiguration::file(path));
        ASSERT_TRUE(upgraded);
        EXPECT_EQ((*upgraded)->storeIdentifier(), identifier);
        EXPECT_NE(dataVersion(db), older);
    }
    sqlite3_close(db);
}
