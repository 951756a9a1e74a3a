// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "searchindex/IndexEntry.h"
#include "searchindex/SearchIndexManager.h"
#include "searchindex/WordTokenizer.h"

#include "TestHelpers.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QVariant>

#include <gtest/gtest.h>

// An entry with every field filled, so a test changes only what it is about.
inline Corlith::IndexEntry makeEntry(const QString &uuid, const QString &title = QStringLiteral("A title"),
                                     const QString &domain = QStringLiteral("example.org"))
{
    Corlith::IndexEntry entry;
    entry.uuid = uuid;
    entry.title = title;
    entry.domain = domain;
    entry.capturedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    entry.updatedAt = QDateTime::fromSecsSinceEpoch(1'700'000'100, Qt::UTC);
    entry.url = QStringLiteral("https://") + domain + QStringLiteral("/") + uuid;
    entry.sizeBytes = 1000;
    entry.formats = {{QStringLiteral("html"), true}, {QStringLiteral("pdf"), false}};
    return entry;
}

inline Corlith::SearchContent body(const QString &text, std::optional<QString> ocr = std::nullopt)
{
    return Corlith::SearchContent{text, std::move(ocr)};
}

// A manager on a fresh search.db, and a second, independent connection to the
// same file for looking at (or tampering with) the stored rows.
class SearchIndexFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = folder.filePath(QStringLiteral("search.db"));
        index.open(path);
        raw = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE);
        Corlith::WordTokenizer::registerWith(raw->getHandle());
    }

    // The first column of every row of `sql`, as QVariants (NULL is invalid).
    QVariantList column(const char *sql, const QString &parameter = {})
    {
        SQLite::Statement statement(*raw, sql);
        if (!parameter.isNull())
            statement.bind(1, parameter.toStdString());
        QVariantList values;
        while (statement.executeStep()) {
            const SQLite::Column value = statement.getColumn(0);
            switch (value.getType()) {
            case SQLITE_NULL:
                values.append(QVariant());
                break;
            case SQLITE_INTEGER:
                values.append(QVariant(qint64(value.getInt64())));
                break;
            case SQLITE_FLOAT:
                values.append(QVariant(value.getDouble()));
                break;
            default:
                values.append(QVariant(QString::fromStdString(value.getString())));
            }
        }
        return values;
    }

    QVariant value(const char *sql, const QString &parameter = {})
    {
        const QVariantList values = column(sql, parameter);
        return values.isEmpty() ? QVariant(QStringLiteral("<no row>")) : values.first();
    }

    TempFolder folder;
    QString path;
    Corlith::SearchIndexManager index;
    std::unique_ptr<SQLite::Database> raw;
};
