// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EntityDescription.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

struct sqlite3_stmt;

// One row handed out by ModelContext::readValues: the attributes asked for,
// by their position in that list, read straight from the statement into the
// values an object of the entity would hold (the declared default for a
// missing value, an invalid date for none). Valid only inside the visit.
class StoredRow
{
public:
    QString text(int index) const;
    std::optional<QString> optionalText(int index) const;
    qint64 integer(int index) const;
    bool boolean(int index) const;
    QDateTime timestamp(int index) const;
    QStringList textList(int index) const;
    // Any attribute, as ModelObject::value gives it.
    QVariant value(int index) const;
    // The UTF-8 bytes of a value stored as text, for a reader that keeps one
    // copy of texts that repeat (folders, domains); none for any other value.
    std::optional<QByteArrayView> textBytes(int index) const;

private:
    friend class ModelContext;
    StoredRow(sqlite3_stmt *statement, const std::vector<const AttributeDescription *> &attributes)
        : m_statement(statement)
        , m_attributes(attributes)
    {
    }
    int typeOf(int index) const;

    sqlite3_stmt *m_statement;
    const std::vector<const AttributeDescription *> &m_attributes;
};
