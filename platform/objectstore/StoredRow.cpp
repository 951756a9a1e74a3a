// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StoredRow.h"

#include "StoredValue.h"

#include <sqlite3.h>

#include <cstring>

// Each accessor reads the common stored form directly and leaves anything
// unusual (a value stored under another type, a missing one) to the same
// conversion objects get, so both ways give equal values.

int StoredRow::typeOf(int index) const
{
    // The type must be asked before any accessor converts the column: SQLite leaves the reported
    // type undefined after a conversion.
    return sqlite3_column_type(m_statement, index);
}

// Rebuilds the variant SQLite stored, then lets fromStored apply the attribute's type and its rule
// for NULL. The typed accessors fall back on this.
QVariant StoredRow::value(int index) const
{
    QVariant stored;
    switch (typeOf(index)) {
    case SQLITE_NULL:
        // NULL stays an invalid QVariant, the form fromStored takes for absence.
        break;
    case SQLITE_INTEGER:
        stored = qint64(sqlite3_column_int64(m_statement, index));
        break;
    case SQLITE_FLOAT:
        stored = sqlite3_column_double(m_statement, index);
        break;
    case SQLITE_BLOB:
        // The bytes are copied, since SQLite's pointer dies with the row. An empty blob still
        // makes a valid QVariant, so it is not mistaken for NULL.
        stored = QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, index)),
                            sqlite3_column_bytes(m_statement, index));
        break;
    default:
        stored = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index)),
                                   sqlite3_column_bytes(m_statement, index));
        break;
    }
    // One index serves both the statement's column and the attribute list, so the two must be in
    // the same order.
    return StoredValue::fromStored(*m_attributes[size_t(index)], stored);
}

QString StoredRow::text(int index) const
{
    if (typeOf(index) != SQLITE_TEXT)
        return value(index).toString();
    // The text is fetched before its length, so that the count belongs to the UTF-8 form the
    // pointer refers to.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, index));
}

std::optional<QString> StoredRow::optionalText(int index) const
{
    // Only an invalid result becomes nullopt, as for NULL in an optional attribute; an empty text
    // is still a value.
    if (typeOf(index) == SQLITE_TEXT)
        return text(index);
    const QVariant v = value(index);
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

qint64 StoredRow::integer(int index) const
{
    if (typeOf(index) != SQLITE_INTEGER)
        return value(index).toLongLong();
    // The direct read does not consult the attribute's type, so the caller must pick the accessor
    // that suits the attribute.
    return sqlite3_column_int64(m_statement, index);
}

bool StoredRow::boolean(int index) const
{
    if (typeOf(index) != SQLITE_INTEGER)
        return value(index).toBool();
    return sqlite3_column_int64(m_statement, index) != 0;
}

QDateTime StoredRow::timestamp(int index) const
{
    if (typeOf(index) != SQLITE_INTEGER)
        return value(index).toDateTime();
    return QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(m_statement, index), Qt::UTC);
}

QStringList StoredRow::textList(int index) const
{
    if (typeOf(index) != SQLITE_TEXT)
        return value(index).toStringList();
    // Most lists are empty: no text to make for them.
    if (sqlite3_column_bytes(m_statement, index) == 2
        && std::memcmp(sqlite3_column_text(m_statement, index), "[]", 2) == 0)
        return {};
    // Other spellings of an empty list, such as "[ ]", still come out empty through the parser.
    return StoredValue::decodeTextList(text(index));
}

std::optional<QByteArrayView> StoredRow::textBytes(int index) const
{
    if (typeOf(index) != SQLITE_TEXT)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index));
    // This is a view into SQLite's memory, not a copy: it ends when the statement steps or is
    // reset, so a reader that keeps the text must copy it.
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, index));
}
