// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionError.h"

QString CollectionError::message() const
{
    switch (m_kind) {
    case Kind::collectionNotEmpty:
        return QStringLiteral("Collection contains %1 items and cannot be deleted").arg(m_itemCount);
    case Kind::noLibrary:
        return QStringLiteral("No library is currently loaded");
    case Kind::collectionNotFound:
        return QStringLiteral("Collection not found");
    case Kind::collectionExists:
        return QStringLiteral("A collection with that name already exists");
    case Kind::collectionHasChildren:
        return QStringLiteral("Collection has subfolders and cannot be deleted");
    case Kind::invalidName:
        return QStringLiteral("Invalid collection name (empty, too long, or contains forbidden characters)");
    case Kind::invalidPath:
        return QStringLiteral("Invalid collection path");
    case Kind::itemAlreadyInCollection:
        return QStringLiteral("Item is already in this collection");
    case Kind::itemNotInCollection:
        return QStringLiteral("Item is not in this collection");
    case Kind::fileSystemError:
        return m_detail;
    }
    return m_detail;
}
