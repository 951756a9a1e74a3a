// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/ArchivFolderName.h"

#include "Pellorin/library/folders/FolderHierarchyService.h"

namespace ArchivFolderName {

// Trims the typed name first and tests only the trimmed text, so " .x " is refused as hidden and a
// name of blanks counts as empty.
Expected<QString, ArchivFolderError> validated(const QString &typed)
{
    const QString name = typed.trimmed();
    // A slash would turn one name into several path components.
    const bool refused = name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(u'\0'))
        || name.startsWith(QLatin1Char('.')) || FolderHierarchyService::isReservedName(name)
        || FolderHierarchyService::isItemDirectoryName(name);
    if (refused)
        return unexpected(ArchivFolderError(ArchivFolderError::Kind::invalidName));
    return name;
}

} // namespace ArchivFolderName
