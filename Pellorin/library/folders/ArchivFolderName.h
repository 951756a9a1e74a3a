// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolderError.h"

#include "platform/core/Expected.h"

#include <QString>

// The one rule for a name the user gives a folder under Archiv, shared by
// sub-folder creation, renaming and the new-folder sheet. Beyond what the
// file system refuses it refuses every name the folder tree never lists
// (hidden names, Inbox, Collections, names taken for item folders): a
// folder so named would vanish from the sidebar and could not be renamed back.
namespace ArchivFolderName {

// The name trimmed of white space and line breaks, or `invalidName`.
Expected<QString, ArchivFolderError> validated(const QString &typed);

} // namespace ArchivFolderName
