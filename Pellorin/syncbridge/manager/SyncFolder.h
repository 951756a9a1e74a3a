// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

// The folder the user keeps in step between machines with their own sync
// tool (the setting "syncFolderPath"), and the sync root "pellorin-sync"
// inside it. Checking never creates the root: an unmounted share leaves an
// empty mount point behind, and a journal started there would split the
// devices into two journals.
namespace SyncFolder {

inline constexpr const char *rootName = "pellorin-sync";

// The sync root's path when the folder can be used with the library at
// `libraryRoot`: a writable folder, neither inside the library nor holding
// it (links resolved), with the root in it. Else the text shown to the user.
// May block on a network share: call it off the main thread.
Expected<QString, QString> usableRoot(const QString &folder, const QString &libraryRoot);

} // namespace SyncFolder
