// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The refusals of the folder operations and of their callers' checks. Each
// is decided before anything changes.
class ArchivFolderError
{
public:
    enum class Kind {
        sameNameProvided,
        folderAlreadyExists,
        invalidName,
        cannotRenameInbox,
        cannotDeleteInbox,
        cannotMoveIntoItself,
        alreadyInTargetFolder,
    };

    ArchivFolderError(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    // The user-facing text in the current language (the English text is the key).
    QString message() const;
    // The English text.
    QString sourceText() const;

    bool operator==(const ArchivFolderError &) const = default;

private:
    Kind m_kind;
};
