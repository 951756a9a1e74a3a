// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/backup/BackupItemApplier.h"

// A restore's items applied by sync's own applier, so a merge, a restore
// from the mirror and a change from another device are decided alike. The
// applier's work runs on a worker thread and reaches the store on the main
// thread, which each apply leaves free while it waits. A restore brings back
// what the user deleted since the backup: the backup is what they asked for.
// The applier is known only through the interface it implements.
namespace SyncRestoreApplier {

BackupItemApplierFactory factory();

} // namespace SyncRestoreApplier
