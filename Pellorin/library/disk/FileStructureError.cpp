// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/FileStructureError.h"

#include <QCoreApplication>

// Turns an error's kind into translated text for the user. The two kinds that carry a detail put
// it in place of %1, so a fileSystemError with detail "disk full" reads "File system error: disk
// full"; the other kinds ignore the detail even when it is set.
QString FileStructureError::message() const
{
    switch (m_kind) {
    case Kind::fileSystemError:
        return QCoreApplication::translate("FileStructureError", "File system error: %1").arg(m_detail);
    case Kind::invalidCollectionPath:
        return QCoreApplication::translate("FileStructureError", "Invalid collection path: %1").arg(m_detail);
    case Kind::libraryNotInitialized:
        return QCoreApplication::translate("FileStructureError", "Library root URL not set");
    case Kind::itemDirectoryNotFound:
        return QCoreApplication::translate("FileStructureError", "Item directory not found");
    case Kind::invalidMetadata:
        return QCoreApplication::translate("FileStructureError", "Invalid or corrupted metadata");
    case Kind::collectionManagerNotInitialized:
        return QCoreApplication::translate(
            "FileStructureError", "The library is not open yet.");
    }
    return {};
}
