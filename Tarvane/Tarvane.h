// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Tarvane keeps several machines' libraries in step through a shared journal
// folder. This header gathers the module's public parts for convenience.
#include "Tarvane/engine/SyncEngine.h"
#include "Tarvane/journal/AckFile.h"
#include "Tarvane/journal/EpochFile.h"
#include "Tarvane/journal/HLC.h"
#include "Tarvane/journal/HLCClock.h"
#include "Tarvane/journal/JournalJson.h"
#include "Tarvane/journal/SyncApplier.h"
#include "Tarvane/journal/SyncClock.h"
#include "Tarvane/journal/SyncDevice.h"
#include "Tarvane/journal/SyncOp.h"
#include "Tarvane/journal/SyncResults.h"
#include "Tarvane/journal/SyncState.h"
#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "Tarvane/packaging/ItemPackager.h"
#include "Tarvane/packaging/MirrorPolicy.h"
#include "Tarvane/packaging/PlatformExceptionGuard.h"
#include "Tarvane/transport/DirectoryTransport.h"
#include "Tarvane/transport/RemotePath.h"
#include "Tarvane/transport/SyncTransport.h"
#include "Tarvane/transport/SharedFolderChangeMonitor.h"
#include "Tarvane/transport/SharedFolderTransport.h"
