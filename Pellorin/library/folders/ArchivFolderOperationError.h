// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolderError.h"

#include <QString>

#include <optional>

class ItemOperationError;
class ObjectStoreError;

// Why a folder operation stopped: one of its refusals, a folder it will not
// touch (no library, or a path that is not a user folder below Archiv), or
// the failure of a step (file system, store, item move), passed on with the
// system's own description.
class ArchivFolderOperationError
{
public:
    enum class Kind { refused, noLibrary, notAUserFolder, fileSystem, store, itemOperation };

    ArchivFolderOperationError(ArchivFolderError refusal);
    ArchivFolderOperationError(ArchivFolderError::Kind refusal) : ArchivFolderOperationError(ArchivFolderError(refusal)) {}

    static ArchivFolderOperationError noLibrary();
    static ArchivFolderOperationError notAUserFolder(const QString &path);
    static ArchivFolderOperationError fileSystem(const QString &description);
    static ArchivFolderOperationError store(const ObjectStoreError &error);
    static ArchivFolderOperationError itemOperation(const ItemOperationError &error);
    static ArchivFolderOperationError itemOperation(const QString &description);

    Kind kind() const { return m_kind; }
    const std::optional<ArchivFolderError> &refusal() const { return m_refusal; }
    bool isRefusal(ArchivFolderError::Kind kind) const { return m_refusal && m_refusal->kind() == kind; }
    // The user-facing text.
    QString message() const;

private:
    ArchivFolderOperationError(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

    Kind m_kind;
    std::optional<ArchivFolderError> m_refusal;
    QString m_message;
};
