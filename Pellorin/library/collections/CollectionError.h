// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The error of every collection operation. The nine cases of the collection
// store, plus `fileSystemError` for a failed read, write or move of the
// folders, whose `detail` names what failed.
class CollectionError
{
public:
    enum class Kind {
        collectionNotEmpty,
        noLibrary,
        collectionNotFound,
        collectionExists,
        collectionHasChildren,
        invalidName,
        invalidPath,
        itemAlreadyInCollection,
        itemNotInCollection,
        fileSystemError,
    };

    CollectionError(Kind kind, QString detail = {}, qint64 itemCount = 0)
        : m_kind(kind), m_detail(std::move(detail)), m_itemCount(itemCount)
    {
    }

    static CollectionError notEmpty(qint64 itemCount) { return {Kind::collectionNotEmpty, {}, itemCount}; }
    static CollectionError fileSystem(QString description) { return {Kind::fileSystemError, std::move(description)}; }

    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }
    qint64 itemCount() const { return m_itemCount; }

    // The user-facing English text, which is also the localisation key.
    QString message() const;

    bool operator==(const CollectionError &) const = default;

private:
    Kind m_kind;
    QString m_detail;
    qint64 m_itemCount;
};
