// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SchemaSetup.h"

#include "StoreConnection.h"
#include "StoredValue.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QSet>
#include <QUuid>

#include <vector>

using StoredValue::quoted;

namespace SchemaSetup {

namespace {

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
    SQLite::Statement info(connection.database(), ("PRAGMA table_info(" + quoted(table) + ")").toStdString());
    while (info.executeStep())
        names.insert(QString::fromUtf8(info.getColumn(1).getText()));
    return names;
}

int majorVersion(const QString &version)
{
    return version.section(QLatin1Char('.'), 0, 0).toInt();
}

} // namespace

QString selectColumns(const EntityDescription &entity)
{
    QString columns = quoted(QString::fromLatin1(rowIdColumn));
    for (const auto &a : entity.attributes)
        columns += QLatin1String(", ") + quoted(a.name);
    for (const auto &r : entity.relationships)
        columns += QLatin1String(", ") + quoted(r.name);
    return columns;
}

Expected<QString, ObjectStoreError> prepare(StoreConnection &connection, const Schema &schema)
{
    using Code = ObjectStoreError::Code;
    const QString metadata = QString::fromLatin1(metadataTable);
    const QString rowId = QString::fromLatin1(rowIdColumn);
    try {
        StoreTransaction transaction(connection);

        QSet<QString> tables;
        {
            SQLite::Statement list(connection.database(), "SELECT name FROM sqlite_master WHERE type = 'table'");
            while (list.executeStep())
                tables.insert(QString::fromUtf8(list.getColumn(0).getText()));
        }
        if (!tables.isEmpty() && !tables.contains(metadata))
            return unexpected(ObjectStoreError(
                Code::incompatibleSchema, QStringLiteral("the file holds tables but no store metadata")));

        connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
                               .arg(quoted(metadata)));

        QString storeIdentifier;
        QString storedVersion;
        {
            SQLite::Statement read(connection.database(), ("SELECT key, value FROM " + quoted(metadata)).toStdString());
            while (read.executeStep()) {
                const QString key = QString::fromUtf8(read.getColumn(0).getText());
                const QString value = QString::fromUtf8(read.getColumn(1).getText());
                if (key == QLatin1String("storeIdentifier"))
                    storeIdentifier = value;
                else if (key == QLatin1String("schemaVersion"))
                    storedVersion = value;
            }
        }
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
                for (const auto &r : entity->relationships)
                    columns.append(quoted(r.name) + QLatin1String(" INTEGER"));
                connection.execute(
                    QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QLatin1String(", "))));
            } else {
                const QSet<QString> existing = columnsOf(connection, entity->name);
                if (!existing.contains(rowId))
                    return unexpected(ObjectStoreError(
                        Code::incompatibleSchema, QStringLiteral("table %1 has no row id column").arg(entity->name)));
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
                for (const auto &r : entity->relationships)
                    if (!existing.contains(r.name))
                        connection.execute(
                            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER").arg(table, quoted(r.name)));
            }

            if (!entity->uniqueAttribute.isEmpty()) {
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
            for (const auto &r : entity->relationships)
                indexed.append(r.name);
            QSet<QString> declaredIndexes;
            for (const auto &column : indexed)
                declaredIndexes.insert(entity->name + QLatin1Char('_') + column + QLatin1String("_index"));
            for (const QStringList &columns : entity->compoundIndexes)
                declaredIndexes.insert(entity->name + QLatin1Char('_') + columns.join(QLatin1Char('_')) + QLatin1String("_index"));
            // An index an earlier schema made and this one no longer declares
            // (a compound index took its place) would only slow writes and
            // mislead the query planner.
            {
                QStringList stale;
                SQLite::Statement list(connection.database(),
                                       "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?");
                list.bind(1, entity->name.toStdString());
                while (list.executeStep()) {
                    const QString name = QString::fromUtf8(list.getColumn(0).getText());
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
        if (storedVersion != schema.version())
            changed.emplace_back(QStringLiteral("schemaVersion"), schema.version());
        if (storeIdentifier.isEmpty()) {
            storeIdentifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
            changed.emplace_back(QStringLiteral("storeIdentifier"), storeIdentifier);
        }
        SQLite::Statement write(connection.database(),
            ("INSERT OR REPLACE INTO " + quoted(metadata) + " (key, value) VALUES (?, ?)").toStdString());
        for (const auto &[key, value] : changed) {
            write.reset();
            write.bind(1, key.toStdString());
            write.bind(2, value.toStdString());
            write.exec();
        }
        transaction.commit();
        return storeIdentifier;
    } catch (const std::exception &e) {
        return unexpected(StoreConnection::errorFrom(e, Code::openFailed, QStringLiteral("preparing the schema")));
    }
}

} // namespace SchemaSetup
