// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionError.h"

#include <QCoreApplication>

// Turns the kind of an error into the text shown to the user, looked up in the "CollectionError"
// translation context. A file system error instead returns its stored detail untranslated, since
// that text is put together where the failure happens.
QString CollectionError::message() const
{
    switch (m_kind) {
    case Kind::collectionNotEmpty:
        // The count is passed as the number so that a translation can choose its plural form;
        // untranslated, notEmpty(3) reads "Collection contains 3 items and cannot be deleted".
        return QCoreApplication::translate("CollectionError", "Collection contains %Ln items and cannot be deleted", nullptr,
                                           int(m_itemCount));
    case Kind::noLibrary:
        return QCoreApplication::translate("CollectionError", "No library is currently loaded");
    case Kind::collectionNotFound:
        return QCoreApplication::translate("CollectionError", "Collection not found");
    case Kind::collectionExists:
        return QCoreApplication::translate("CollectionError", "A collection with that name already exists");
    case Kind::collectionHasChildren:
        return QCoreApplication::translate("CollectionError", "Collection has subfolders and cannot be deleted");
    case Kind::invalidName:
        return QCoreApplication::translate("CollectionError", "Invalid collection name (empty, too long, or contains forbidden characters)");
    case Kind::invalidPath:
        return QCoreApplication::translate("CollectionError", "Invalid collection path");
    case Kind::itemAlreadyInCollection:
        return QCoreApplication::translate("CollectionError", "Item is already in this collection");
    case Kind::itemNotInCollection:
        return QCoreApplication::translate("CollectionError", "Item is not in this collection");
    case Kind::fileSystemError:
        return m_detail;
    }
    // Reached for a value outside the enum. Leaving out a default lets the compiler warn about a
    // kind without a case.
    return m_detail;
}
