// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Entries of the shared folder that sync passes over (a symbolic link, a
// folder where an operation file belongs) are logged once per name and
// process: the folder is listed every cycle, and the same line each time
// would bury every other.
namespace SkippedEntryLog {

// Logs "Sync folder: skipping <name> (<reason>)" unless `name` was logged before.
void note(const QString &name, const QString &reason);

} // namespace SkippedEntryLog
