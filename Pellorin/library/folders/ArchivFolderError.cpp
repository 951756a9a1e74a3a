// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/ArchivFolderError.h"

#include <QCoreApplication>

namespace {

// Supplies the wording for a folder refusal, which message() gives translated and sourceText()
// gives in English. The texts are literals, so the returned pointer stays valid for the whole run.
// QT_TRANSLATE_NOOP only marks each text for the translation tools and returns it unchanged; its
// context must equal the one message() looks up.
const char *englishText(ArchivFolderError::Kind kind)
{
    using Kind = ArchivFolderError::Kind;
    // Without a default case the compiler can warn when a new kind has no text here.
    switch (kind) {
    case Kind::sameNameProvided:
        return QT_TRANSLATE_NOOP("ArchivFolderError", "The new name is the same as the current name");
    case Kind::folderAlreadyExists:
        return QT_TRANSLATE_NOOP("ArchivFolderError", "A folder with this name already exists");
    case Kind::invalidName:
        return QT_TRANSLATE_NOOP("ArchivFolderError", "Invalid folder name provided");
    case Kind::cannotRenameInbox:
        return QT_TRANSLATE_NOOP("ArchivFolderError", "The Inbox folder cannot be renamed or moved");
    case Kind::cannotDeleteInbox:
        return QT_TRANSLATE_NOOP("ArchivFolderError", "The Inbox folder cannot be deleted");
    case Kind::cannotMoveIntoItself:
        return QT_TRANSLATE_NOOP("ArchivFolderError", "A folder cannot be moved into itself or one of its subfolders");
    case Kind::alreadyInTargetFolder:
        return QT_TRANSLATE_NOOP("ArchivFolderError", "The folder is already in this location");
    }
    return "";
}

} // namespace

QString ArchivFolderError::message() const
{
    // Without an installed translation this yields the English text itself.
    return QCoreApplication::translate("ArchivFolderError", englishText(m_kind));
}

QString ArchivFolderError::sourceText() const
{
    return QString::fromUtf8(englishText(m_kind));
}
