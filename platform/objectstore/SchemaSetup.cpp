// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SchemaSetup.h"

#include "StoreConnection.h"
#include "StoredValue.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QHash>
#include <QSet>
#include <QUuid>

#include <vector>

using StoredValue::quoted;

namespace SchemaSetup {

namespace {

// CREATE TABLE and ALTER TABLE ADD COLUMN both take their attribute columns from here, so a column
// added to an older file is defined exactly as in a new one. The default is written out as a
// literal because SQLite accepts no bound parameters in a schema statement.
QString columnDefinition(const AttributeDescription &a)
{
    QString def = quoted(a.name) + QLatin1Char(' ') + StoredValue::sqlType(a.type);
    if (a.defaultValue.isValid())
        def += QLatin1String(" DEFAULT ") + StoredValue::sqlLiteral(a.type, a.defaultValue);
    return def;
}

QSet<QString> columnsOf(StoreConnection &connection, const QString &table)
{
    QSet<QString> names;
    // Column 1 of a table_info row is the column's name. A table that does not exist gives no
    // rows, hence an empty set, not an error.
    SQLite::Statement info(connection.database(), ("PRAGMA table_info(" + quoted(table) + ")").toStdString());
    while (info.executeStep())
        names.insert(QString::fromUtf8(info.getColumn(1).getText()));
    return names;
}

int majorVersion(const QString &version)
{
    // "2.10.1" gives 2. Text that does not start with a number before the first dot gives 0, which
    // never counts as newer than a schema whose major version is 0 or more.
    return version.section(QLatin1Char('.'), 0, 0).toInt();
}

QString searchSignatureKey(const EntityDescription &entity)
{
    // One metadata key per entity, so a change to one entity's searched attributes rebuilds that
    // entity's search table alone: "Item" is recorded under "searchedAttributes.Item".
    return QStringLiteral("searchedAttributes.") + entity.name;
}

// The search table of `entity` and the triggers that keep it in step with
// the entity's table on every insert, update and delete, whoever writes. The
// table is filled from the rows when it is missing, when the searched
// attributes changed, or when it lost step (a file written without the
// triggers). Returns the signature to record, or an empty text when the
// recorded one stands.
Expected<QString, ObjectStoreError> prepareSearchTable(StoreConnection &connection, const EntityDescription &entity,
    const QSet<QString> &tables, const QHash<QString, QString> &storedMetadata)
{
    using Code = ObjectStoreError::Code;
    // One letter per searched attribute, in the same order as the values passed after it;
    // searchedTexts in StoreConnection.cpp pairs them by position. A text attribute followed by a
    // list of texts gives "tl".
    QString kinds;
    QStringList newValues;
    QStringList rowValues;
    // The row id is watched along with the searched columns, since an entry filed under an old id
    // would no longer belong to its row. Updates that set none of these columns do not fire the
    // trigger and cost no folding.
    QStringList watched { quoted(QString::fromLatin1(rowIdColumn)) };
    for (const QString &name : entity.searchedAttributes) {
        const int index = entity.attributeIndex(name);
        // A name the entity lacks is given a type that is not searchable, so the check below
        // rejects it together with attributes of the wrong type, before attributes is indexed with
        // -1.
        const AttributeType type = index < 0 ? AttributeType::integer : entity.attributes[index].type;
        if (type != AttributeType::text && type != AttributeType::textList)
            return unexpected(ObjectStoreError(Code::incompatibleSchema,
                QStringLiteral("%1.%2 is searched but is neither a text nor a list of texts").arg(entity.name, name)));
        kinds += type == AttributeType::text ? QLatin1Char('t') : QLatin1Char('l');
        newValues.append(QLatin1String("new.") + quoted(name));
        rowValues.append(quoted(name));
        watched.append(quoted(name));
    }
    // The names are joined in order, so a reordering counts as a change as well: "title,tags" and
    // "tags,title" are different signatures, just as they give differently ordered texts.
    const QString signature = entity.searchedAttributes.join(QLatin1Char(','));
    const QString table = quoted(searchTableName(entity));
    const QString source = quoted(entity.name);
    const QString rowId = quoted(QString::fromLatin1(rowIdColumn));
    // This arg() fills %1 and leaves %2 open for the column list: new.* values in the triggers,
    // plain column names in the bulk fill. The function is registered by StoreConnection::open,
    // and a connection without it cannot run the insert and update triggers.
    const QString fields = QStringLiteral("pellorin_search_fields('%1', %2)").arg(kinds);
    const QString insertTrigger = quoted(searchTableName(entity) + QLatin1String("_insert"));
    const QString updateTrigger = quoted(searchTableName(entity) + QLatin1String("_update"));
    const QString deleteTrigger = quoted(searchTableName(entity) + QLatin1String("_delete"));

    const bool sameAttributes = storedMetadata.value(searchSignatureKey(entity)) == signature;
    if (!sameAttributes) {
        // The triggers sit on the entity's table, so dropping the search table would not remove
        // them. Left in place, they would survive the CREATE TRIGGER IF NOT EXISTS below and go on
        // writing the old set of attributes.
        for (const QString &trigger : { insertTrigger, updateTrigger, deleteTrigger })
            connection.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger));
        connection.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    }
    connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 INTEGER PRIMARY KEY, \"text\" TEXT NOT NULL)")
                           .arg(table, rowId));
    connection.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN "
                                      "INSERT OR REPLACE INTO %3 (%4, \"text\") VALUES (new.%4, %5); END")
                           .arg(insertTrigger, source, table, rowId, fields.arg(newValues.join(QLatin1String(", ")))));
    // The entry is deleted under the old id before one is written under the new id. If an update
    // moves a row from id 5 to 9, entry 5 goes and entry 9 appears; when the id stays the same,
    // the entry is simply rewritten.
    connection.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %2 ON %3 BEGIN "
                                      "DELETE FROM %4 WHERE %5 = old.%5; "
                                      "INSERT OR REPLACE INTO %4 (%5, \"text\") VALUES (new.%5, %6); END")
                           .arg(updateTrigger, watched.join(QLatin1String(", ")), source, table, rowId,
                               fields.arg(newValues.join(QLatin1String(", ")))));
    connection.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %2 BEGIN "
                                      "DELETE FROM %3 WHERE %4 = old.%4; END")
                           .arg(deleteTrigger, source, table, rowId));

    // `tables` was read before this run created anything, so a search table made a few lines above
    // is not in it and gets filled, although it exists by now.
    bool inStep = sameAttributes && tables.contains(searchTableName(entity));
    if (inStep) {
        // Being in step is judged by the number of rows: 500 rows against 498 entries yields 0 and
        // leads to a refill, equal counts yield 1.
        SQLite::Statement counts(connection.database(),
            QStringLiteral("SELECT (SELECT count(*) FROM %1) = (SELECT count(*) FROM %2)").arg(source, table).toStdString());
        inStep = counts.executeStep() && counts.getColumn(0).getInt() == 1;
    }
    if (!inStep) {
        // Emptied first because the plain INSERT would fail on a row id that still has an entry,
        // and entries of rows that are gone would stay.
        connection.execute(QStringLiteral("DELETE FROM %1").arg(table));
        connection.execute(QStringLiteral("INSERT INTO %1 (%2, \"text\") SELECT %2, %3 FROM %4")
                               .arg(table, rowId, fields.arg(rowValues.join(QLatin1String(", "))), source));
    }
    return sameAttributes ? QString() : signature;
}

} // namespace

QString searchTableName(const EntityDescription &entity)
{
    // The triggers extend this name further: "Item" gives the table "Item_search" and the trigger
    // "Item_search_insert".
    return entity.name + QLatin1String("_search");
}

QString selectColumns(const EntityDescription &entity)
{
    // The order is fixed, so results can be read by position: the row id is column 0, attributes
    // start at 1 and relationships follow them. With three attributes, the first relationship is
    // column 4.
    QString columns = quoted(QString::fromLatin1(rowIdColumn));
    for (const auto &a : entity.attributes)
        columns += QLatin1String(", ") + quoted(a.name);
    for (const auto &r : entity.relationships)
        columns += QLatin1String(", ") + quoted(r.name);
    return columns;
}

// Works in one transaction: it lists the tables, checks metadata and version, brings each entity's
// table and indexes up to date, then the search tables, and last records what changed. The search
// tables come after the columns because their fill reads columns that may just have been added.
Expected<QString, ObjectStoreError> prepare(StoreConnection &connection, const Schema &schema)
{
    using Code = ObjectStoreError::Code;
    const QString metadata = QString::fromLatin1(metadataTable);
    const QString rowId = QString::fromLatin1(rowIdColumn);
    try {
        // Takes the write lock at once, so two openers cannot both find a table missing and both
        // create it. Each early return below leaves without commit, and the destructor then rolls
        // back whatever was created so far.
        StoreTransaction transaction(connection);

        QSet<QString> tables;
        {
            SQLite::Statement list(connection.database(), "SELECT name FROM sqlite_master WHERE type = 'table'");
            while (list.executeStep())
                tables.insert(QString::fromUtf8(list.getColumn(0).getText()));
        }
        // A new file has no tables and passes. The test uses the list read above, so it has to
        // stand on what the file held before the metadata table is created.
        if (!tables.isEmpty() && !tables.contains(metadata))
            return unexpected(ObjectStoreError(
                Code::incompatibleSchema, QStringLiteral("the file holds tables but no store metadata")));

        connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
                               .arg(quoted(metadata)));

        QString storeIdentifier;
        QString storedVersion;
        QHash<QString, QString> storedMetadata;
        {
            SQLite::Statement read(connection.database(), ("SELECT key, value FROM " + quoted(metadata)).toStdString());
            while (read.executeStep()) {
                const QString key = QString::fromUtf8(read.getColumn(0).getText());
                const QString value = QString::fromUtf8(read.getColumn(1).getText());
                storedMetadata.insert(key, value);
                if (key == QLatin1String("storeIdentifier"))
                    storeIdentifier = value;
                else if (key == QLatin1String("schemaVersion"))
                    storedVersion = value;
            }
        }
        // Major versions alone decide: a file at 3.0 is refused by a schema at 2.9, while a file
        // at 2.9 is accepted by one at 2.1.
        if (!storedVersion.isEmpty() && majorVersion(storedVersion) > majorVersion(schema.version()))
            return unexpected(ObjectStoreError(Code::newerSchema,
                QStringLiteral("the file has schema version %1, this version reads up to %2")
                    .arg(storedVersion, schema.version())));

        for (const EntityDescription *entity : schema.entities()) {
            const QString table = quoted(entity->name);
            if (!tables.contains(entity->name)) {
                QStringList columns { quoted(rowId) + QLatin1String(" INTEGER PRIMARY KEY") };
                for (const auto &a : entity->attributes)
                    columns.append(columnDefinition(a));
                // A relationship is stored as the target's row id, without a foreign key
                // constraint, so SQLite itself does not check that the target exists.
                for (const auto &r : entity->relationships)
                    columns.append(quoted(r.name) + QLatin1String(" INTEGER"));
                connection.execute(
                    QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QLatin1String(", "))));
            } else {
                const QSet<QString> existing = columnsOf(connection, entity->name);
                // The id column cannot be added afterwards, as SQLite's ALTER TABLE cannot add a
                // primary key, and selectColumns and the search triggers both name it.
                if (!existing.contains(rowId))
                    return unexpected(ObjectStoreError(
                        Code::incompatibleSchema, QStringLiteral("table %1 has no row id column").arg(entity->name)));
                // Columns are matched by name. A column of the same name is kept with whatever
                // type it has, and columns the entity does not declare stay untouched.
                for (const auto &a : entity->attributes) {
                    if (existing.contains(a.name))
                        continue;
                    // Rows written before the property existed take its declared
                    // default; without one there is no value they could take.
                    if (!a.defaultValue.isValid() && !a.optional)
                        return unexpected(ObjectStoreError(Code::incompatibleSchema,
                            QStringLiteral("%1.%2 is missing and has no default").arg(entity->name, a.name)));
                    connection.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, columnDefinition(a)));
                }
                // Rows already in the table get NULL here, meaning no target, so a relationship
                // needs no default.
                for (const auto &r : entity->relationships)
                    if (!existing.contains(r.name))
                        connection.execute(
                            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER").arg(table, quoted(r.name)));
            }

            if (!entity->uniqueAttribute.isEmpty()) {
                // Caught here so that duplicates are reported as incompatibleSchema; the outer
                // handler would turn them into openFailed. SQLite treats NULLs as distinct in a
                // unique index, so several rows without a value do not collide.
                try {
                    connection.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                           .arg(quoted(entity->name + QLatin1Char('_') + entity->uniqueAttribute
                                                    + QLatin1String("_unique")),
                                               table, quoted(entity->uniqueAttribute)));
                } catch (const SQLite::Exception &e) {
                    return unexpected(ObjectStoreError(Code::incompatibleSchema,
                        QStringLiteral("%1.%2 holds duplicates: %3")
                            .arg(entity->name, entity->uniqueAttribute, QString::fromUtf8(e.what()))));
                }
            }
            QStringList indexed;
            for (const auto &a : entity->attributes)
                if (a.indexed)
                    indexed.append(a.name);
            // Relationships are indexed without being marked, as finding the rows that point at an
            // object means searching by this column.
            for (const auto &r : entity->relationships)
                indexed.append(r.name);
            // These names must be put together exactly as in the CREATE INDEX statements below. If
            // they differed, each open would drop the index as stale and build it again.
            QSet<QString> declaredIndexes;
            for (const auto &column : indexed)
                declaredIndexes.insert(entity->name + QLatin1Char('_') + column + QLatin1String("_index"));
            for (const QStringList &columns : entity->compoundIndexes)
                declaredIndexes.insert(entity->name + QLatin1Char('_') + columns.join(QLatin1Char('_')) + QLatin1String("_index"));
            // An index an earlier schema made and this one no longer declares
            // (a compound index took its place) would only slow writes and
            // mislead the query planner.
            {
                // Names are collected first and dropped after the loop, since SQLite refuses to
                // drop an index while a SELECT is still being stepped.
                QStringList stale;
                SQLite::Statement list(connection.database(),
                                       "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?");
                list.bind(1, entity->name.toStdString());
                while (list.executeStep()) {
                    const QString name = QString::fromUtf8(list.getColumn(0).getText());
                    // The prefix and suffix limit this to names of the form made here, which
                    // leaves out the "_unique" index and the ones SQLite creates itself.
                    if (name.startsWith(entity->name + QLatin1Char('_')) && name.endsWith(QLatin1String("_index"))
                        && !declaredIndexes.contains(name))
                        stale.append(name);
                }
                for (const QString &name : std::as_const(stale))
                    connection.execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoted(name)));
            }
            for (const auto &column : indexed)
                connection.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                       .arg(quoted(entity->name + QLatin1Char('_') + column + QLatin1String("_index")),
                                           table, quoted(column)));
            // Column order matters: an index on (a, b) helps conditions on a, or on a and b, but
            // hardly one on b alone. The order is part of the name, so reordering the columns
            // makes a new index and drops the old one.
            for (const QStringList &columns : entity->compoundIndexes) {
                QStringList quotedColumns;
                for (const QString &column : columns)
                    quotedColumns.append(quoted(column));
                connection.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                       .arg(quoted(entity->name + QLatin1Char('_') + columns.join(QLatin1Char('_'))
                                                + QLatin1String("_index")),
                                           table, quotedColumns.join(QLatin1String(", "))));
            }
        }

        // Written only when they change: a store opened as it was writes
        // nothing, so its open neither grows the log nor sets off a checkpoint
        // of what an earlier run left in it.
        std::vector<std::pair<QString, QString>> changed;
        for (const EntityDescription *entity : schema.entities()) {
            if (entity->searchedAttributes.isEmpty())
                continue;
            const auto kept = prepareSearchTable(connection, *entity, tables, storedMetadata);
            if (!kept)
                return unexpected(kept.error());
            if (!kept->isEmpty())
                changed.emplace_back(searchSignatureKey(*entity), *kept);
        }
        if (storedVersion != schema.version())
            changed.emplace_back(QStringLiteral("schemaVersion"), schema.version());
        // Missing on the first open, so an identifier is made then; later opens find it in the
        // metadata and return the same one.
        if (storeIdentifier.isEmpty()) {
            storeIdentifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
            changed.emplace_back(QStringLiteral("storeIdentifier"), storeIdentifier);
        }
        SQLite::Statement write(connection.database(),
            ("INSERT OR REPLACE INTO " + quoted(metadata) + " (key, value) VALUES (?, ?)").toStdString());
        for (const auto &[key, value] : changed) {
            // SQLite rejects binding to a statement that has been stepped and not reset, so the
            // reset comes before the binds on each round.
            write.reset();
            write.bind(1, key.toStdString());
            write.bind(2, value.toStdString());
            write.exec();
        }
        // Last step before the return, so a caller receives an identifier only once it is in the
        // file. If the commit throws, the handler below reports the failure instead.
        transaction.commit();
        return storeIdentifier;
    } catch (const std::exception &e) {
        return unexpected(StoreConnection::errorFrom(e, Code::openFailed, QStringLiteral("preparing the schema")));
    }
}

} // namespace SchemaSetup
