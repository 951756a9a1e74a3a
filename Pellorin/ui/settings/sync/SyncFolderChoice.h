// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

// The check of a folder the user picks to sync through: the journal needs a
// writable folder apart from the library, and sync must never see the
// library's own files as journal files or the other way round.
namespace SyncFolderChoice {

// The folder as stored (links resolved) once its sync root exists (made
// 0700 when missing); else the text that tells the user why not.
Expected<QString, QString> accept(const QString &folder, const QString &libraryRoot);

} // namespace SyncFolderChoice
