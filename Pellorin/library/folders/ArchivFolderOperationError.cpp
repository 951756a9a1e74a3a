// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/ArchivFolderOperationError.h"

#include "Pellorin/library/operations/ItemOperationError.h"

#include "platform/objectstore/ObjectStoreError.h"

#include <QCoreApplication>

// Builds the two shapes of a folder operation error: a refusal fills m_refusal and leaves
// m_message empty, while the named constructors below fill m_message and leave m_refusal unset.
// message() tells them apart by m_refusal alone.
ArchivFolderOperationError::ArchivFolderOperationError(ArchivFolderError refusal)
    : m_kind(Kind::refused), m_refusal(refusal)
{
}

ArchivFolderOperationError ArchivFolderOperationError::noLibrary()
{
    // Translated at creation, so this text keeps the language of that moment; a refusal is
    // translated anew at each message() call.
    return {Kind::noLibrary, QCoreApplication::translate("ArchivFolderError", "No library is currently loaded")};
}

ArchivFolderOperationError ArchivFolderOperationError::notAUserFolder(const QString &path)
{
    // Shows the path as the caller gave it, not a cleaned form.
    return {Kind::notAUserFolder,
            QCoreApplication::translate("ArchivFolderError", "Not a folder of the library's Archiv: %1").arg(path)};
}

ArchivFolderOperationError ArchivFolderOperationError::fileSystem(const QString &description)
{
    return {Kind::fileSystem, description};
}

ArchivFolderOperationError ArchivFolderOperationError::store(const ObjectStoreError &error)
{
    return {Kind::store, error.message()};
}

ArchivFolderOperationError ArchivFolderOperationError::itemOperation(const ItemOperationError &error)
{
    return {Kind::itemOperation, error.message()};
}

ArchivFolderOperationError ArchivFolderOperationError::itemOperation(const QString &description)
{
    return {Kind::itemOperation, description};
}

QString ArchivFolderOperationError::message() const
{
    return m_refusal ? m_refusal->message() : m_message;
}
